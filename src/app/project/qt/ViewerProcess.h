#pragma once
// Starts programs detached through QProcess with an argument list, so no
// shell ever parses a file name.

namespace lamivex {

// Installs the process starter of the viewer start.
void installQtProcessStarter();

} // namespace lamivex
