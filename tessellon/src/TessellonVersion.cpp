/*
 * Returns the library's version as a fixed string literal.
 */
#include <tessellon/TessellonVersion.h>

namespace tessellon {
const char* Version() { return "1.0.0"; }
}
