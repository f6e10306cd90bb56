/*
 * Checks the city-picture helpers: picture and mask indices and sizes, the colours of the wealth
 * label, and StampCityLabel on a picture and on a mask. The last test stamps a white mask, runs
 * CleanPair on it with a red picture, and expects the picture to be black wherever the mask stays
 * white.
 */
#include "ui/CityStamp.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace citypic;

TEST(CityStamp, PictureAndMaskIndices)
{
    // An up-down board, a Pioneer city of colour 3.
    EXPECT_EQ(PictureIndex(1, 3, 1), 21);
    EXPECT_EQ(MaskIndex(21), 3);
    EXPECT_EQ(PictureIndex(0, 0, 2), 0);
    EXPECT_EQ(PictureIndex(1, 5, 0), 35);
    EXPECT_EQ(Width(0), 58);
    EXPECT_EQ(Height(1), 58);
}

namespace {
// A city picture: black around a grey figure.
QImage Figure()
{
    QImage img(58, 50, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.fillRect(10, 5, 38, 40, QColor(90, 90, 90));
    return img;
}
bool HasColor(const QImage& img, QRgb c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF))
                return true;
    return false;
}
} // namespace

TEST(CityStamp, WealthColours)
{
    // Negative wealth gets a red shadow with black text on a picture and black on black in a mask.
    // Zero and positive values get a black shadow with orange text.
    struct Case {
        QString text;
        bool mask;
        QColor shadow, text_;
    } cases[] = {
        {"12", false, Qt::black, QColor(255, 128, 0)},
        {"-5", false, QColor(255, 0, 0), Qt::black},
        {"-5", true, Qt::black, Qt::black},
        {"0", false, Qt::black, QColor(255, 128, 0)},
    };
    for (const Case& c : cases) {
        const StampColors s = ColorsFor(c.text, c.mask);
        EXPECT_EQ(s.Shadow, c.shadow) << c.text.toStdString();
        EXPECT_EQ(s.Text, c.text_) << c.text.toStdString();
    }

    // Figure holds only black and grey, so any orange or red found must come from the stamped
    // label.
    const QImage twelve = StampCityLabel(QStringLiteral("12"), Figure());
    EXPECT_TRUE(HasColor(twelve, qRgb(255, 128, 0)));
    const QImage minus = StampCityLabel(QStringLiteral("-5"), Figure());
    EXPECT_TRUE(HasColor(minus, qRgb(255, 0, 0)));
    EXPECT_FALSE(HasColor(minus, qRgb(255, 128, 0)));
    // Stamping keeps the picture's 58 × 50 size.
    EXPECT_EQ(minus.size(), QSize(58, 50));
}

TEST(CityStamp, MaskCarriesTheTextInBlackAndStaysExact)
{
    QImage mask(58, 50, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QImage stamped = StampCityLabel(QStringLiteral("37"), mask);
    int black = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 58; ++x) {
            const QRgb v = stamped.pixel(x, y) & 0xFFFFFF;
            // Every pixel of a stamped mask stays pure black or pure white, and more than 10 black
            // pixels show that the text was drawn.
            EXPECT_TRUE(v == 0 || v == 0xFFFFFF);
            black += v == 0;
        }
    EXPECT_GT(black, 10);

    QImage pic(58, 50, QImage::Format_RGB32);
    pic.fill(QColor(200, 10, 10));
    // Wherever the mask is white, the paired picture must be black afterwards.
    CleanPair(stamped, pic);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 58; ++x) {
            if ((stamped.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                ASSERT_EQ(pic.pixel(x, y) & 0xFFFFFF, 0u);
            }
        }
}
