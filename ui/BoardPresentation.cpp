/*
 * Passes the rules' board requests on to MainBoard, and paints the strip icon of a player's next
 * city. The picture is chosen by orientation, colour and skill from the board's pictures. Every
 * pixel its mask marks as background is then cleared.
 */
#include "ui/BoardPresentation.h"

#include "game/MutuMod.h"
#include "ui/CityStamp.h"
#include "ui/MainBoard.h"

#include <QLabel>
#include <QPixmap>

void BoardPresentation::UpdateCityPic(int x, int y, int player, int skill)
{
    board_.UpdateCityPic(x, y, player, skill);
}

void BoardPresentation::RemoveCityPicture(int x, int y) { board_.RemoveCityPicture(x, y); }

void BoardPresentation::SetCityIcon(int player, int skill)
{
    const CPlayer* p = mod_.Players(player);
    // Players 1 to 6 map to the six strip labels. An unknown player, a number out of range or an
    // empty label slot changes nothing.
    if (!p || player < 1 || player > 6 || !icons_[size_t(player - 1)])
        return;
    // Any orientation other than 1 uses the left-right pictures.
    const int orientation = mod_.Board.Orientation() == 1 ? 1 : 0;
    const int i = citypic::PictureIndex(orientation, p->Color(), skill);
    // The strip shows the figure on the panel's own background.
    QImage icon = board_.Pictures().Pic(i).convertToFormat(QImage::Format_ARGB32);
    const QImage& mask = board_.Pictures().Mask(citypic::MaskIndex(i));
    // Mask pixels of grey 128 or more lie outside the figure and become fully transparent.
    for (int y = 0; y < icon.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if (qGray(m[x]) >= 128)
                line[x] = 0;
    }
    QLabel* label = icons_[size_t(player - 1)];
    // The label takes the logical picture size for the board's orientation.
    label->setFixedSize(citypic::Width(orientation), citypic::Height(orientation));
    label->setPixmap(QPixmap::fromImage(icon));
    label->setToolTip(p->Name());
}
