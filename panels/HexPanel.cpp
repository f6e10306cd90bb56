#include "panels/HexPanel.h"

#include "panels/PanelArt.h"

#include <QPainter>

HexPanel::HexPanel(QWidget* board, int index) : QWidget(board), index_(index)
{
    setObjectName(QStringLiteral("pnlHex%1").arg(index));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void HexPanel::Show(const hexpanel::HexPanelView& view)
{
    if (view == view_)
        return;
    view_ = view;
    update();
}

QSize HexPanel::SkillPictureSize() const
{
    const int h = qMax(8, height() * 2 / 7);
    return {h * 58 / 50, h};
}

void HexPanel::paintEvent(QPaintEvent*)
{
    const hexpanel::HexPanelView& v = view_;
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 247, 238));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int W = width(), H = height();

    // Title band in the owner's colour.
    QFont font = this->font();
    font.setPixelSize(qMax(7, H / 7));
    font.setBold(true);
    p.setFont(font);
    const int band = p.fontMetrics().height() + 1;
    p.fillRect(QRect(0, 0, W, band), v.TitleBack);
    p.setPen(v.TitleTextColor);
    p.drawText(QRect(0, 1, W, band), Qt::AlignHCenter | Qt::AlignTop, v.Title);

    // The skill picture in the middle, the work icons left of it, the free people right.
    const QSize pic = SkillPictureSize();
    const int w = pic.width(), f = pic.height();
    const int l = (W - w) / 2, m = band + 1;
    p.drawPixmap(QRect(QPoint(l, m), pic), panelart::SkillPicture(v.Skill, pic, dpr));
    if (!v.Upgrade.isEmpty()) {
        p.setPen(Qt::red);
        const int tw = p.fontMetrics().horizontalAdvance(v.Upgrade);
        p.drawText(l + w - tw - 1, m + p.fontMetrics().ascent() - 2, v.Upgrade);
    }
    QFont small = font;
    small.setBold(false);
    small.setPixelSize(qMax(7, f / 2));
    p.setFont(small);
    p.setPen(Qt::black);
    const int icon = f / 2;
    p.drawPixmap(l - w, m, panelart::TransIcon(icon, dpr));
    p.drawPixmap(l - w, m + f / 2, panelart::EducIcon(icon, dpr));
    p.drawText(QRect(l - w + icon, m, w - icon, f / 2), Qt::AlignCenter, QStringLiteral("×%1").arg(v.TransCount));
    p.drawText(QRect(l - w + icon, m + f / 2, w - icon, f / 2), Qt::AlignCenter, QStringLiteral("×%1").arg(v.EducCount));
    p.drawPixmap(l + w + 1, m, panelart::PersonIcon(icon, dpr));
    p.drawText(QRect(l + w, m + f / 2, W - l - w, f / 2), Qt::AlignLeft | Qt::AlignVCenter, v.Free);

    // The Bank and the Capitol, and the wealth or taxes along the bottom.
    QFont bottom = font;
    bottom.setPixelSize(qMax(7, v.BottomMoney ? H / 8 : H / 6));
    bottom.setBold(!v.BottomMoney);
    p.setFont(bottom);
    const int bh = p.fontMetrics().height();
    const int by = H - bh;
    const int mark = qMax(8, bh);
    if (v.Bank)
        p.drawPixmap(int(W * 0.22) - mark / 2, by, panelart::BankPicture(mark, dpr));
    if (v.Capitol)
        p.drawPixmap(int(W * 0.78) - mark / 2, by, panelart::CapitolPicture(mark, dpr));
    p.setPen(v.BottomRed ? Qt::red : Qt::black);
    p.drawText(QRect(0, by, W, bh), Qt::AlignHCenter | Qt::AlignVCenter, v.Bottom);
}
