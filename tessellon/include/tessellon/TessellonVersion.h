#pragma once

#include <tessellon/TessellonExport.h>

namespace tessellon {
// Version of the library the program runs with (not the one it was built against).
TESSELLON_EXPORT const char* Version();
}
