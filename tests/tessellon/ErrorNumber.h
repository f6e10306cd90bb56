#pragma once

// The number of the board control's run-time error that f raises, or 0 when it raises none.

#include <tessellon/TessellonError.h>

template <class F>
int ErrorNumber(F f)
{
    try {
        f();
    } catch (const tessellon::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
