#pragma once
// A key line handed to the ini layer as views of its key and its value.

#include <string_view>

namespace lamivex {

struct TIniKeyLine {
    std::string_view key;
    std::string_view value;
};

} // namespace lamivex
