/*
 * Gives tests file and environment state that is undone by destructors: a folder is created or a
 * variable changed on construction, then removed or put back at scope end.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace lamivex::test {

TempDir::TempDir()
{
    std::random_device rd;
    std::mt19937_64 gen(rd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("lamivex-test-" + std::to_string(gen()));
        // False means the name already exists; another number is then tried, so the destructor
        // deletes only a folder created here.
        if (std::filesystem::create_directory(candidate)) {
            fPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(fPath, ec);
}

std::string readFileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFileBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : fName(name)
{
    // Copied, because setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name))
        fOld = old;
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (fOld)
        ::setenv(fName, fOld->c_str(), 1);
    else
        ::unsetenv(fName);
}

} // namespace lamivex::test
