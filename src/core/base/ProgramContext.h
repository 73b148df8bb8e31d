#pragma once
// Program-wide state. Each area keeps its own state struct in the one
// context object and reaches it through free accessor functions; tests
// reset the whole context between cases.

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lamivex {

class ProgramContext {
public:
    ProgramContext() = default;
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;
    ~ProgramContext();

    // The state of type T, default-constructed on first use.
    template <class T> T& state()
    {
        // Hot accessors ask many times per value read: after the first ask
        // a type finds its state through a fixed array, not by hashing its
        // name. A type seen from two libraries may hold two numbers; both
        // lead to the one state.
        static const std::size_t number = nextCacheNumber();
        if (number < kCached)
            if (void* cached = fCache[number].load(std::memory_order_acquire))
                return *static_cast<T*>(cached);
        T* raw = nullptr;
        auto it = fIndex.find(std::type_index(typeid(T)));
        if (it != fIndex.end()) {
            raw = static_cast<T*>(fSlots[it->second].object.get());
        } else {
            auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
            raw = static_cast<T*>(holder.get());
            fIndex.emplace(std::type_index(typeid(T)), fSlots.size());
            fSlots.push_back(Slot{std::move(holder)});
        }
        if (number < kCached)
            fCache[number].store(raw, std::memory_order_release);
        return *raw;
    }

    // Destroys every state, newest first. The next access creates it anew.
    void reset();

private:
    static constexpr std::size_t kCached = 128;
    static std::size_t nextCacheNumber();
    struct Slot {
        std::shared_ptr<void> object;
    };
    std::array<std::atomic<void*>, kCached> fCache{};
    std::vector<Slot> fSlots;
    std::unordered_map<std::type_index, std::size_t> fIndex;
};

ProgramContext& programContext();

// Ending the program. Core code never calls exit: it calls terminateProgram,
// which runs the installed terminator. Without one it throws
// ProgramTerminated, so a test or an embedding caller can catch it.
struct ProgramTerminated {
    int status;
};

using Terminator = std::function<void(int status)>;

void setTerminator(Terminator aTerminator);
[[noreturn]] void terminateProgram(int status);

// The process exit status for an error number: POSIX keeps 8 bits, so the
// number itself when it lies in 1..255 and 255 otherwise (never 0).
int exitStatusForError(long long errorNumber);

} // namespace lamivex
