#pragma once

// City pictures on the board: which of the 36 pictures and 6 masks a city uses, and the wealth
// stamped into its centre.

#include <QColor>
#include <QImage>
#include <QString>

namespace citypic {

inline constexpr int PictureCount = 36;
inline constexpr int MaskCount = 6;

// orientation 0 left-right / 1 up-down, colour 0..5, skill 0 Privileged .. 2 Primitive.
constexpr int PictureIndex(int orientation, int color, int skill)
{
    return 6 * orientation + color + (24 - 12 * skill);
}
constexpr int MaskIndex(int picture) { return picture / 6; }
// Logical size in pixels: 58 x 50 for left-right boards, 50 x 58 for up-down ones.
constexpr int Width(int orientation) { return orientation == 1 ? 50 : 58; }
constexpr int Height(int orientation) { return orientation == 1 ? 58 : 50; }

struct StampColors {
    QColor Shadow;
    QColor Text;
};
// A mask (top-left pixel not black) gets black on black so the text shows through; a picture
// gets orange on black, or black on red for a negative value.
StampColors ColorsFor(const QString& text, bool isMask);

// A copy of the picture with the text in its centre: bold, with a three-pixel shadow.
QImage StampCityLabel(const QString& text, const QImage& picture);

// Makes a (mask, picture) pair exact: the mask only black or white, the picture black wherever
// the mask lets the board show through.
void CleanPair(QImage& mask, QImage& picture);

} // namespace citypic
