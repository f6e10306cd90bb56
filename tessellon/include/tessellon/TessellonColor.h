#pragma once

// Colour values of the control: 32-bit codes 0x00RRGGBB, so 0 is black and tsClear (-1) means
// "no colour". Codes 0x80000000 | n name a colour of the desktop palette (n as in the table of
// SystemColor below), resolved when drawn; the control's default colours are such codes.

#include <tessellon/TessellonExport.h>

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tessellon {

constexpr int32_t RGB(int r, int g, int b)
{
    return int32_t((uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF));
}

// Palette colours by number: 5 window background, 8 window text, 15 button face, 16 button
// shadow, 18 button text, 20 button highlight, 13 selection, 14 selected text.
constexpr int32_t SystemColor(int n) { return int32_t(0x80000000u | uint32_t(n & 0xFF)); }
constexpr int32_t ButtonTextColor = SystemColor(0x12);
constexpr int32_t ButtonFaceColor = SystemColor(0x0F);

constexpr bool IsSystemColor(int32_t code) { return code != -1 && (uint32_t(code) & 0x80000000u); }

// The colour a code stands for; palette codes are looked up in `palette`. tsClear gives an
// invalid QColor.
TESSELLON_EXPORT QColor ToQColor(int32_t code, const QPalette& palette = QPalette());
// The code of an opaque colour (alpha is dropped).
TESSELLON_EXPORT int32_t FromQColor(const QColor& c);

} // namespace tessellon
