#pragma once

// The main window's 36 city pictures and 6 masks, drawn from our artwork: a Primitive
// village, a Pioneer town and a Privileged city in the six player colours, for left-right
// (58 x 50) and up-down (50 x 58) boards. They are drawn at several device pixels per logical
// pixel so the board stays crisp at 200 % and on high-density screens.

#include <QImage>
#include <array>

class CityPictures {
public:
    // scale: device pixels per logical pixel of the pictures (at least 1).
    explicit CityPictures(int scale = 4);

    // Pic(i), i = 6 x orientation + colour + (24 - 12 x skill); Mask(i \ 6). Drawn on first use;
    // null outside the range.
    const QImage& Pic(int i);
    const QImage& Mask(int i);
    // Picture i with what its mask hides made transparent: the figure alone, for the strip of
    // cities to place and for the pointer while a city is dragged. Made on first use.
    QImage Figure(int i);
    int Scale() const { return scale_; }

private:
    void Draw(int maskIndex);
    QImage MakeFigure(int i);

    int scale_;
    std::array<QImage, 36> pics_;
    std::array<QImage, 36> figures_;
    std::array<QImage, 6> masks_;
    QImage none_;
};
