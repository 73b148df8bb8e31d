// Feeds arbitrary bytes as a field value file with arbitrary counts: the
// first 20 bytes are the five counts (or, with the top bit of byte 0 set,
// small counts), the rest is the file. A file shorter than the counts need
// must be refused before a store is sized; one at least as long must read
// back as its first 10 bytes per value.
#include "data/fields/FieldValueStore.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

std::filesystem::path workFile(const char* name)
{
    return std::filesystem::temp_directory_path() /
           ("lamivex_fuzz_value_file_" + std::to_string(::getpid()) + "_" + name);
}

std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 20)
        return 0;
    std::int32_t counts[5];
    std::memcpy(counts, data, sizeof counts);
    if (data[0] & 0x80) // small counts that often fit the file
        for (int i = 0; i < 5; ++i)
            counts[i] = data[4 * i + 1] % 9 - (data[4 * i + 2] == 0xFF ? 1 : 0);
    const std::string file(reinterpret_cast<const char*>(data + 20), size - 20);
    const auto path = workFile("in.rdat");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    const auto count = fieldValueCount(counts[0], counts[1], counts[2], counts[3], counts[4]);
    bool fits = true;
    try {
        checkFieldValueFile(path, counts[0], counts[1], counts[2], counts[3], counts[4]);
    } catch (const FieldValueFileError&) {
        fits = false;
    }
    // It fits when it holds the described values, or more by whole steps.
    const std::uint64_t stepBytes =
        count ? static_cast<std::uint64_t>(counts[0]) * static_cast<std::uint64_t>(counts[1]) *
                    static_cast<std::uint64_t>(counts[2]) * static_cast<std::uint64_t>(counts[3]) * 10
              : 0;
    check(fits == (count && static_cast<std::uint64_t>(*count) * 10 <= file.size() &&
                   (stepBytes == 0 || file.size() % stepBytes == 0)));
    if (fits) {
        TQVFieldDataExtended store;
        check(store.initField(counts[0], counts[1], counts[2], counts[3], counts[4]) == 0);
        store.loadValuesFromFile(path);
        double sum = 0;
        for (int x = 1; *count > 0 && x <= counts[1]; ++x)
            for (int y = 1; y <= counts[2]; ++y)
                for (int z = 1; z <= counts[3]; ++z)
                    for (int s = 0; s <= counts[4]; ++s)
                        for (int c = 1; c <= counts[0]; ++c)
                            sum += store.getValue(x, y, z, s, c);
        (void)sum;
        const auto back = workFile("out.rdat");
        store.writeValuesToFile(back);
        // The described steps of each point, the later steps of a longer file left out.
        std::string expected = file.substr(0, static_cast<std::size_t>(*count) * 10);
        if (stepBytes > 0 && file.size() > expected.size()) {
            const std::size_t points = static_cast<std::size_t>(stepBytes / 10 / counts[0]);
            const std::size_t fileBlock = file.size() / points;
            const std::size_t storeBlock = expected.size() / points;
            expected.clear();
            for (std::size_t p = 0; p < points; ++p)
                expected += file.substr(p * fileBlock, storeBlock);
        }
        check(readAll(back) == expected);
        std::filesystem::remove(back);
    } else {
        // A store of other counts refuses the file and keeps its values.
        TQVFieldDataExtended store;
        check(store.initField(2, 1, 1, 1, 0) == 0);
        store.setValue(1, 1, 1, 0, 2, 3.5);
        if (file.size() < 20) {
            bool refused = false;
            try {
                store.loadValuesFromFile(path);
            } catch (const FieldValueFileError&) {
                refused = true;
            }
            check(refused && store.getValue(1, 1, 1, 0, 2) == 3.5);
        }
    }
    std::filesystem::remove(path);
    return 0;
}
