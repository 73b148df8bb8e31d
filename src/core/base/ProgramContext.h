#pragma once
// Program-wide state. Each area keeps its own state struct in the one
// context object and reaches it through free accessor functions; tests
// reset the whole context between cases.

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
        auto it = fIndex.find(std::type_index(typeid(T)));
        if (it != fIndex.end())
            return *static_cast<T*>(fSlots[it->second].object.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        fIndex.emplace(std::type_index(typeid(T)), fSlots.size());
        fSlots.push_back(Slot{std::move(holder)});
        return *raw;
    }

    // Destroys every state, newest first. The next access creates it anew.
    void reset();

private:
    struct Slot {
        std::shared_ptr<void> object;
    };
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
