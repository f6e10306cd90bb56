#pragma once

// Checked 16/32-bit arithmetic and rounding: a result out of range raises error 6.

#include <tessellon/TessellonError.h>

#include <cmath>
#include <cstdint>

namespace tessellon::checked {

inline int16_t I16(long long v)
{
    if (v < INT16_MIN || v > INT16_MAX)
        throw RuntimeError::Overflow();
    return int16_t(v);
}

inline int32_t I32(long long v)
{
    if (v < INT32_MIN || v > INT32_MAX)
        throw RuntimeError::Overflow();
    return int32_t(v);
}

// Round half to even, then narrow to 32 bits.
inline int32_t CLng(double v)
{
    if (!std::isfinite(v))
        throw RuntimeError::Overflow();
    const double r = std::nearbyint(v);
    if (r < double(INT32_MIN) || r > double(INT32_MAX))
        throw RuntimeError::Overflow();
    return int32_t(r);
}

} // namespace tessellon::checked
