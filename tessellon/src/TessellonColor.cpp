/*
 * Converts the control's integer colour codes to QColor and back: -1 gives an invalid colour,
 * system codes are looked up by role in the widget's active palette, and any other code is read as
 * a packed RGB value made opaque.
 */
#include <tessellon/TessellonColor.h>

namespace tessellon {

namespace {
// The low byte of a system code picks a palette role, and codes not listed fall back to Button.
QPalette::ColorRole RoleOf(int n)
{
    switch (n) {
    case 0x05: return QPalette::Base;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x10: return QPalette::Dark;
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;
    case 0x06: return QPalette::Shadow;
    case 0x11: return QPalette::PlaceholderText;
    case 0x09: return QPalette::WindowText;
    case 0x17: return QPalette::ToolTipText;
    case 0x18: return QPalette::ToolTipBase;
    case 0x0F:
    default: return QPalette::Button;
    }
}
} // namespace

QColor ToQColor(int32_t code, const QPalette& palette)
{
    if (code == -1)
        return {};
    if (IsSystemColor(code))
        return palette.color(QPalette::Active, RoleOf(code & 0xFF));
    // Setting the top byte makes the colour fully opaque.
    return QColor::fromRgb(QRgb(uint32_t(code) | 0xFF000000u));
}

int32_t FromQColor(const QColor& c)
{
    // The alpha channel is dropped.
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace tessellon
