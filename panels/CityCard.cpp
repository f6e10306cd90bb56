/*
 * Draws a city summary card as a fixed-size frame of labels built once in the constructor. Fill
 * copies a CityCardView into them and remembers the last view, so an unchanged refill returns at
 * once. Colours, pictures and tooltips are redone only when their inputs change. Every label has
 * the card as its event filter. The filter turns entering any part into Entered, left-button
 * press, drag and release on the title into the title signals, and a release on a clickable
 * harvest box into HarvestClicked.
 */
#include "panels/CityCard.h"

#include "game/Vocabulary.h"
#include "panels/PanelArt.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
// Layout in pixels: card width, title height, the height of one text row, the top of the five
// resource rows, the picture size and the side of a work icon.
constexpr int kWidth = 184;
constexpr int kTitle = 20;
constexpr int kRow = 17;
constexpr int kResTop = 116;
constexpr QSize kPicture(56, 48);
constexpr int kIcon = 13;

// An invalid back colour falls back to the palette's Button colour, which resource boxes use when
// they are not coloured.
void SetColours(QLabel* label, const QColor& back, const QColor& text)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back.isValid() ? back : pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
}
} // namespace

CityCard::CityCard(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlCityInfo"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The height leaves room for the five resource rows below kResTop: 116 + 5*17 + 4 = 205.
    setFixedSize(kWidth, kResTop + 5 * kRow + 4);

    lblCityName = Make(QStringLiteral("lblCityName"), QRect(1, 1, kWidth - 2, kTitle));
    lblCityName->setAlignment(Qt::AlignCenter);
    lblBack = Make(QStringLiteral("lblBack"), QRect(1, kTitle + 1, kWidth - 2, kPicture.height() + 8));
    SetColours(lblBack, QColor(236, 232, 220), Qt::black);
    imgCity = Make(QStringLiteral("imgCity"), QRect(QPoint(6, kTitle + 5), kPicture));
    imgCity->setAutoFillBackground(false);
    imgCity->setAlignment(Qt::AlignCenter);
    // The upgrade mark overlaps the picture's top-right corner and fills no background of its own,
    // so the picture shows around it.
    lblUpgradePlus = Make(QStringLiteral("lblUpgradePlus"), QRect(6 + kPicture.width() - 16, kTitle + 2, 26, 14));
    lblUpgradePlus->setAutoFillBackground(false);
    QFont mark = lblUpgradePlus->font();
    mark.setBold(true);
    lblUpgradePlus->setFont(mark);
    SetColours(lblUpgradePlus, QColor(), Qt::red);
    // There are eight icons a row, 14 pixels apart from x = 70; Fill shows as many as the view
    // counts and hides the rest.
    for (int i = 0; i < 8; ++i) {
        icnTrans[size_t(i)] = Make(QStringLiteral("icnTrans%1").arg(i), QRect(70 + i * (kIcon + 1), kTitle + 8, kIcon, kIcon));
        icnEduc[size_t(i)] = Make(QStringLiteral("icnEduc%1").arg(i), QRect(70 + i * (kIcon + 1), kTitle + 32, kIcon, kIcon));
        icnTrans[size_t(i)]->setAutoFillBackground(false);
        icnEduc[size_t(i)]->setAutoFillBackground(false);
        icnTrans[size_t(i)]->setToolTip(QStringLiteral("Building transportation: one icon per crew of this "
                                                       "city's people at work on lines this generation"));
        icnEduc[size_t(i)]->setToolTip(QStringLiteral("Educating: one icon per crew of this city's people "
                                                      "teaching this generation"));
    }

    // The wealth row starts at 20+48+12 = 80, just below the band behind the picture, which ends
    // at 77; the free-time row sits one row lower.
    const int y = kTitle + kPicture.height() + 12;
    WealthMoney = Make(QStringLiteral("WealthMoney"), QRect(6, y, 60, kRow));
    Wealth = Make(QStringLiteral("Wealth"), QRect(66, y, kWidth - 72, kRow));
    Wealth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = Wealth->font();
    bold.setBold(true);
    Wealth->setFont(bold);
    Free = Make(QStringLiteral("Free"), QRect(6, y + kRow, 50, kRow));
    Free->setFont(bold);
    PeopleFree = Make(QStringLiteral("PeopleFree"), QRect(56, y + kRow, kWidth - 60, kRow));
    PeopleFree->setText(QStringLiteral("People with free time"));
    for (QLabel* free : {Free, PeopleFree})
        free->setToolTip(QStringLiteral("People with free time: neither employed on harvests, on lines "
                                        "nor teaching"));
    lblUpgradePlus->setToolTip(citycard::UpgradeMarkTip());
    PeopleFree->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = PeopleFree->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    PeopleFree->setFont(small);

    // Each resource row holds the name box, the units held and the harvest box; only the harvest
    // box may take clicks.
    for (int r = 0; r < 5; ++r) {
        const int top = kResTop + r * kRow;
        Res[size_t(r)] = Make(QStringLiteral("Res%1").arg(r), QRect(6, top, 62, kRow - 2));
        Res[size_t(r)]->setText(QString::fromLatin1(vocab::Resources[size_t(r)].Name));
        Res[size_t(r)]->setFrameShape(QFrame::Box);
        Res[size_t(r)]->setAlignment(Qt::AlignCenter);
        ResAvail[size_t(r)] = Make(QStringLiteral("ResAvail%1").arg(r), QRect(72, top, 44, kRow - 2));
        ResAvail[size_t(r)]->setAlignment(Qt::AlignCenter);
        ResAvail[size_t(r)]->setToolTip(QStringLiteral("Units of %1 the city holds")
                                            .arg(QString::fromLatin1(vocab::Resources[size_t(r)].Name)));
        Res[size_t(r)]->setToolTip(QStringLiteral("%1: coloured while the city holds or plans some; "
                                                  "Food in red when none is held or coming")
                                       .arg(QString::fromLatin1(vocab::Resources[size_t(r)].Name)));
        Harvest[size_t(r)] = Make(QStringLiteral("Harvest%1").arg(r), QRect(120, top, kWidth - 126, kRow - 2));
        Harvest[size_t(r)]->setAlignment(Qt::AlignCenter);
        Harvest[size_t(r)]->setFrameShape(QFrame::Panel);
        Harvest[size_t(r)]->setFrameShadow(QFrame::Sunken);
    }
}

// Every label fills its own background and reports its events to the card through eventFilter;
// that filter is what turns label clicks and entries into the card's signals.
QLabel* CityCard::Make(const QString& name, QRect geometry)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    label->installEventFilter(this);
    return label;
}

void CityCard::Fill(const citycard::CityCardView& v)
{
    // Refills come after every change of the game and on every hover step: what did not
    // change is not laid out and painted again.
    if (shown_ && v == *shown_)
        return;
    // The previous view is kept aside so the steps below can compare each part with it; when there
    // is no previous view, every part is set.
    const std::optional<citycard::CityCardView> was = shown_;
    shown_ = v;
    key_ = v.Key;
    // The key also goes to the dynamic property Tag, where code that holds only the widget can
    // read it.
    setProperty("Tag", v.Key);
    lblCityName->setText(v.Title);
    // Only the back colour is compared, because citycard::CityCard derives the title text colour
    // from it with TextOn.
    if (!was || was->TitleBack != v.TitleBack)
        SetColours(lblCityName, v.TitleBack, v.TitleText);
    const qreal dpr = devicePixelRatioF();
    // The picture is rebuilt only when its kind or the skill it depends on changes; a skill
    // outside 0..2 is clamped before its tooltip name is looked up.
    if (!was || was->Pic != v.Pic || was->Skill != v.Skill) {
        imgCity->setPixmap(panelart::CardPicture(v.Pic, v.Skill, imgCity->size(), dpr));
        imgCity->setToolTip(v.Pic == citycard::Picture::Bank      ? QStringLiteral("The Bank")
                            : v.Pic == citycard::Picture::Capitol ? QStringLiteral("The Capitol")
                                                                  : QString::fromLatin1(vocab::Skills[size_t(qBound(0, v.Skill, 2))].Name));
    }
    lblUpgradePlus->setText(v.Upgrade);
    lblUpgradePlus->setVisible(!v.Upgrade.isEmpty());
    for (int i = 0; i < 8; ++i) {
        // The icons are drawn once; the counts only show or hide them.
        if (icnTrans[size_t(i)]->pixmap().isNull())
            icnTrans[size_t(i)]->setPixmap(panelart::TransIcon(kIcon, dpr));
        if (icnEduc[size_t(i)]->pixmap().isNull())
            icnEduc[size_t(i)]->setPixmap(panelart::EducIcon(kIcon, dpr));
        // With a count of 3, the first three icons show and the other five hide; a count of 8 or
        // more shows all of them.
        icnTrans[size_t(i)]->setVisible(i < v.TransIcons);
        icnEduc[size_t(i)]->setVisible(i < v.EducIcons);
    }
    WealthMoney->setText(v.WealthCaption);
    Wealth->setText(v.Wealth);
    // An empty caption still gives a readable tip, because Wealth is used in its place.
    if (!was || was->WealthCaption != v.WealthCaption) {
        const QString tip = QStringLiteral("%1 of this city this generation")
                                .arg(v.WealthCaption.isEmpty() ? QStringLiteral("Wealth") : v.WealthCaption);
        WealthMoney->setToolTip(tip);
        Wealth->setToolTip(tip);
    }
    Free->setText(v.Free);
    for (int r = 0; r < 5; ++r) {
        const citycard::ResourceBox& box = v.Res[size_t(r)];
        // Colours are reapplied only when the back, text or coloured flag of this row differs from
        // the previous view; an uncoloured box passes an invalid back, so SetColours uses the
        // Button colour.
        if (!was || !(was->Res[size_t(r)].Back == box.Back && was->Res[size_t(r)].Text == box.Text &&
                      was->Res[size_t(r)].Coloured == box.Coloured))
            SetColours(Res[size_t(r)], box.Coloured ? box.Back : QColor(), box.Text);
        ResAvail[size_t(r)]->setText(box.Avail);
        QLabel* h = Harvest[size_t(r)];
        h->setText(box.Harvest);
        // The font is replaced only when its bold state differs from what the label already shows.
        if (h->font().bold() != box.Bold) {
            QFont f = h->font();
            f.setBold(box.Bold);
            h->setFont(f);
        }
        // The flag is stored for eventFilter, which checks it on each release before emitting
        // HarvestClicked.
        clickable_[size_t(r)] = box.Clickable;
        if (box.Clickable) {
            h->setCursor(Qt::PointingHandCursor);
            h->setToolTip(QStringLiteral("Harvests planned / possible: click to add one"));
        } else {
            h->unsetCursor();
            h->setToolTip(QString());
        }
    }
}

// Only the cursor and tooltip change; eventFilter emits the title's press, drag and click signals
// whatever this setting is.
void CityCard::SetTitleTearable(bool on)
{
    if (on) {
        lblCityName->setCursor(Qt::OpenHandCursor);
        lblCityName->setToolTip(QStringLiteral("Drag or click to keep this city in a window of its own"));
    } else {
        lblCityName->unsetCursor();
        lblCityName->setToolTip(QString());
    }
}

void CityCard::SetTitleBold(bool bold)
{
    QFont f = lblCityName->font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    lblCityName->setFont(f);
}

bool CityCard::TitleBold() const { return lblCityName->font().bold(); }

// Entered fires here for the card itself and again from eventFilter for each label entered, so
// receivers can see it several times during one visit.
void CityCard::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    emit Entered();
}

bool CityCard::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::Enter) {
        emit Entered();
        // Returning false lets the label still handle its own Enter event.
        return false;
    }
    if (watched == lblCityName) {
        // Only mouse events may be taken as such; the title also sees polish, paint and others.
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                           type == QEvent::MouseButtonRelease;
        if (!mouse)
            return false;
        auto* me = static_cast<QMouseEvent*>(event);
        // A left press on the title starts a possible drag and is consumed, so the label itself
        // never sees it.
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            titlePressed_ = true;
            emit TitlePressed(me->globalPosition().toPoint());
            return true;
        }
        // Moves count as a drag only after a left press on the title and only while the left
        // button is still held.
        if (type == QEvent::MouseMove && titlePressed_ && (me->buttons() & Qt::LeftButton)) {
            emit TitleDragged(me->globalPosition().toPoint());
            return true;
        }
        // Any release after a press ends it; it counts as a click only if the pointer is still
        // over the title, so a drag that ends elsewhere emits no TitleClicked.
        if (type == QEvent::MouseButtonRelease && titlePressed_) {
            titlePressed_ = false;
            if (lblCityName->rect().contains(me->position().toPoint()))
                emit TitleClicked();
            return true;
        }
        return false;
    }
    // Harvest boxes react to the release alone, with no matching press: it must be the left
    // button, over the box, on a row that Fill marked clickable.
    if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        for (int r = 0; r < 5; ++r)
            if (watched == Harvest[size_t(r)] && me->button() == Qt::LeftButton && clickable_[size_t(r)] &&
                Harvest[size_t(r)]->rect().contains(me->position().toPoint())) {
                emit HarvestClicked(r);
                return true;
            }
    }
    return false;
}
