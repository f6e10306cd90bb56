/*
 * Paints a city hex panel from its HexPanelView, either as the full miniature card or as a compact
 * band of the owner's colour over the bottom figure. Arrange works out every rectangle and font
 * from the widget's current size, and both paintEvent and TipAt use it, so drawing and tooltips
 * agree on where each part lies. Show and SetCompact repaint only when the view or the mode
 * actually changes. Tooltip events are answered with TipAt's text at the pointer, and an empty
 * text hides the tip.
 */
#include "panels/HexPanel.h"

#include "panels/PanelArt.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

HexPanel::HexPanel(QWidget* board, int index) : QWidget(board), index_(index)
{
    setObjectName(QStringLiteral("pnlHex%1").arg(index));
    // paintEvent starts by filling the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void HexPanel::Show(const hexpanel::HexPanelView& view)
{
    // Equal views skip the repaint; HexPanelView compares member by member.
    if (view == view_)
        return;
    view_ = view;
    update();
}

void HexPanel::SetCompact(bool compact)
{
    if (compact == compact_)
        return;
    compact_ = compact;
    update();
}

QSize HexPanel::SkillPictureSize() const
{
    // Two sevenths of the panel's height, at least 8 px, with width to height 58:50: a 70 px panel
    // gives 20 px high and 23 px wide.
    const int h = qMax(8, height() * 2 / 7);
    return {h * 58 / 50, h};
}

HexPanel::Layout HexPanel::Arrange() const
{
    const hexpanel::HexPanelView& v = view_;
    const int W = width(), H = height();
    Layout L;
    L.TitleFont = font();
    L.TitleFont.setPixelSize(qMax(7, H / 7));
    L.TitleFont.setBold(true);
    // The band's height is the full title font's line height plus one pixel, and it stays so when
    // the title text shrinks.
    const int band = QFontMetrics(L.TitleFont).height() + 1;
    L.Title = QRect(0, 0, W, band);
    // The title's type shrinks to fit the hexagon's top side and the slopes beside the band;
    // the band keeps its height, where the work icons' click targets start.
    L.TitleTextFont = L.TitleFont;
    // Steps down one pixel at a time, to no less than 6 px, until the title fits in half the width
    // plus half the band: W 100 and band 12 allow 56 px.
    for (int px = L.TitleFont.pixelSize(); px > 6; --px) {
        const QFontMetrics metrics(L.TitleTextFont);
        if (metrics.horizontalAdvance(v.Title) <= W / 2 + band / 2)
            break;
        L.TitleTextFont.setPixelSize(px - 1);
    }

    // The skill picture in the middle, the work icons left of it, the free people right.
    const QSize pic = SkillPictureSize();
    const int w = pic.width(), f = pic.height();
    // The picture is centred across and starts one pixel below the title band.
    const int l = (W - w) / 2, m = band + 1;
    L.Skill = QRect(QPoint(l, m), pic);
    L.SmallFont = L.TitleFont;
    L.SmallFont.setBold(false);
    L.SmallFont.setPixelSize(qMax(7, f / 2));
    L.Icon = f / 2;
    // Transport and education share the column left of the picture, half its height each; the free
    // people fill the rest of the width on the right.
    L.Trans = QRect(l - w, m, w, f / 2);
    L.Educ = QRect(l - w, m + f / 2, w, f / 2);
    L.Free = QRect(l + w, m, W - l - w, f);

    // The Bank and the Capitol, and the wealth or taxes along the bottom.
    L.BottomFont = L.TitleFont;
    // Money is smaller and plain, an eighth of the height; wealth is a sixth and bold.
    L.BottomFont.setPixelSize(qMax(7, v.BottomMoney ? H / 8 : H / 6));
    L.BottomFont.setBold(!v.BottomMoney);
    const int bh = QFontMetrics(L.BottomFont).height();
    const int by = H - bh;
    const int mark = qMax(8, bh);
    L.Bottom = QRect(0, by, W, bh);
    // Square marks of at least 8 px, centred at 22% and 78% of the width on the bottom band.
    L.Bank = QRect(int(W * 0.22) - mark / 2, by, mark, mark);
    L.Capitol = QRect(int(W * 0.78) - mark / 2, by, mark, mark);
    return L;
}

void HexPanel::paintEvent(QPaintEvent*)
{
    const hexpanel::HexPanelView& v = view_;
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 247, 238));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (compact_) {
        PaintCompact(p);
        return;
    }
    const Layout L = Arrange();

    // Only the title text uses the shrunken font; the full title font comes back for the upgrade
    // mark.
    p.setFont(L.TitleTextFont);
    p.fillRect(L.Title, v.TitleBack);
    p.setPen(v.TitleTextColor);
    p.drawText(L.Title.adjusted(0, 1, 0, 1), Qt::AlignHCenter | Qt::AlignVCenter, v.Title);
    p.setFont(L.TitleFont);

    p.drawPixmap(L.Skill, panelart::SkillPicture(v.Skill, L.Skill.size(), dpr));
    if (!v.Upgrade.isEmpty()) {
        p.setPen(Qt::red);
        const int tw = p.fontMetrics().horizontalAdvance(v.Upgrade);
        // The upgrade mark sits right-aligned at the picture's top right corner.
        p.drawText(L.Skill.right() - tw, L.Skill.top() + p.fontMetrics().ascent() - 2, v.Upgrade);
    }
    p.setFont(L.SmallFont);
    p.setPen(Qt::black);
    const int icon = L.Icon;
    p.drawPixmap(L.Trans.topLeft(), panelart::TransIcon(icon, dpr));
    p.drawPixmap(L.Educ.topLeft(), panelart::EducIcon(icon, dpr));
    // The counts are centred in the space right of each icon.
    p.drawText(L.Trans.adjusted(icon, 0, 0, 0), Qt::AlignCenter, QStringLiteral("×%1").arg(v.TransCount));
    p.drawText(L.Educ.adjusted(icon, 0, 0, 0), Qt::AlignCenter, QStringLiteral("×%1").arg(v.EducCount));
    p.drawPixmap(L.Free.left() + 1, L.Free.top(), panelart::PersonIcon(icon, dpr));
    p.drawText(QRect(L.Free.left(), L.Free.top() + icon, L.Free.width(), icon), Qt::AlignLeft | Qt::AlignVCenter,
               v.Free);

    p.setFont(L.BottomFont);
    if (v.Bank)
        p.drawPixmap(L.Bank.topLeft(), panelart::BankPicture(L.Bank.height(), dpr));
    if (v.Capitol)
        p.drawPixmap(L.Capitol.topLeft(), panelart::CapitolPicture(L.Capitol.height(), dpr));
    p.setPen(v.BottomRed ? Qt::red : Qt::black);
    p.drawText(L.Bottom, Qt::AlignHCenter | Qt::AlignVCenter, v.Bottom);
}

bool HexPanel::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const QPoint at = static_cast<QHelpEvent*>(e)->pos();
    const QString tip = TipAt(at);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this);
    return true;
}

QString HexPanel::TipAt(QPoint at) const
{
    using hexpanel::Part;
    const hexpanel::HexPanelView& v = view_;
    if (compact_)
        return hexpanel::Tip(v, at.y() < height() / 3 ? Part::Title : Part::Bottom);
    const Layout L = Arrange();
    // Bank and Capitol come first because they lie on the bottom band.
    if (v.Bank && L.Bank.contains(at))
        return hexpanel::Tip(v, Part::Bank);
    if (v.Capitol && L.Capitol.contains(at))
        return hexpanel::Tip(v, Part::Capitol);
    const std::pair<QRect, Part> parts[] = {{L.Title, Part::Title}, {L.Skill, Part::Skill}, {L.Trans, Part::Transport},
                                            {L.Educ, Part::Education}, {L.Free, Part::Free},
                                            {L.Bottom, Part::Bottom}};
    // The first rectangle holding the point wins, so the list's order settles overlaps.
    for (const auto& [r, part] : parts)
        if (r.contains(at))
            return hexpanel::Tip(v, part);
    return {};
}

void HexPanel::PaintCompact(QPainter& p)
{
    // Too small for the whole card: the owner's colour and the city's wealth (or taxes) only.
    const hexpanel::HexPanelView& v = view_;
    const int W = width(), H = height();
    p.fillRect(QRect(0, 0, W, H / 3), v.TitleBack);
    p.setPen(v.TitleBack.darker(170)); // a white owner's band still shows
    p.drawLine(0, H / 3, W, H / 3);
    QFont font = this->font();
    // The bottom figure at two fifths of the height, at least 6 px.
    font.setPixelSize(qMax(6, H * 2 / 5));
    font.setBold(true);
    p.setFont(font);
    p.setPen(v.BottomRed ? Qt::red : Qt::black);
    p.drawText(QRect(0, H / 3, W, H - H / 3), Qt::AlignCenter, v.Bottom);
}
