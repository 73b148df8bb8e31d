#pragma once
// What a path names, told without opening it: opening a FIFO waits for a
// writer, and a device or socket never ends like a file.

#include <string>

namespace lamivex {

// "The file is no regular file (a folder, FIFO, device or socket) and cannot be read: "
inline constexpr int kMsgNoRegularFile = 712;
// "The project file cannot be opened: "
inline constexpr int kMsgProjectNotOpened = 713;

// "a folder", "a FIFO", "a device" or "a socket" when the path (symbolic
// links followed) names one of those; "" for a regular file, for nothing,
// and for a path whose kind cannot be told (its open then fails as usual).
std::string specialFileKind(const std::string& aPath);

// The added text of the message for such a path: the name and its kind.
std::string specialFileText(const std::string& aPath, const std::string& aKind);

} // namespace lamivex
