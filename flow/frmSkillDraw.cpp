/*
 * Runs the skill-card draw in a modal window: a name badge and the deck on the left, the slot for
 * the drawn card on the right, and a result line and "&OK" below. Run hands in a SkillDraw. A
 * click, Space or Enter on an enabled deck, or a single-shot timer for computer players, leads to
 * Draw. Draw takes the next card, shows it with the result line, then either brings up the next
 * name or, once the draw is done, hides the deck and enables "&OK". draw_ is set only while Run is
 * inside its modal loop, and Escape and closing stay blocked until "&OK" is enabled.
 */
#include "flow/frmSkillDraw.h"

#include "flow/SkillDraw.h"
#include "game/Vocabulary.h"
#include "ui/SeatMark.h"
#include "ui/SkillCardPanel.h"
#include "ui/Stacking.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The card face size; the deck picture and the caption placed on it are both computed from it.
constexpr QSize kCard(150, 200);
constexpr int kStackOffset = 4;
constexpr int kStackDepth = 3;

// The deck: a few card backs stacked a little apart, a hexagon pattern on each.
QPixmap DeckPicture(qreal dpr)
{
    // Room for kStackDepth cards, each shifted by kStackOffset, plus one pixel on each side for
    // the pen: with 150x200, offset 4 and depth 3 this gives 160x210.
    const QSize size(kCard.width() + kStackOffset * (kStackDepth - 1) + 2,
                     kCard.height() + kStackOffset * (kStackDepth - 1) + 2);
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Paints from the bottom card (k = 2, offset 8) up to the top card at offset 0, so the top
    // card is drawn last and covers the others.
    for (int k = kStackDepth - 1; k >= 0; --k) {
        const QRectF card(1 + k * kStackOffset, 1 + k * kStackOffset, kCard.width(), kCard.height());
        p.setPen(QPen(QColor(0x12, 0x26, 0x3a), 1.5));
        p.setBrush(QColor(0xfd, 0xfb, 0xf3));
        p.drawRoundedRect(card, 10, 10);
        const QRectF inner = card.adjusted(7, 7, -7, -7);
        QLinearGradient back(inner.topLeft(), inner.bottomRight());
        back.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
        back.setColorAt(1, QColor(0x15, 0x36, 0x60));
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRoundedRect(inner, 6, 6);
        // Only the top card gets the hexagon pattern and the gold border; the cards beneath show
        // just their edges.
        if (k != 0)
            continue;
        // Hexagons across the top card's back.
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(inner, 6, 6);
        p.setClipPath(clip);
        p.setPen(QPen(QColor(255, 255, 255, 50), 1.2));
        p.setBrush(Qt::NoBrush);
        // w is the width of a pointy-top hexagon of circumradius r, which is r times the square
        // root of 3. Rows lie 1.5r apart, and odd rows shift by half a width so the cells
        // interlock.
        const double r = 11, w = r * 1.7320508;
        // Both loops run one cell past the far edge, and columns start at -1, so partial hexagons
        // reach every border; the clip path trims them to the rounded back.
        for (int row = 0; row * r * 1.5 < inner.height() + r; ++row)
            for (int col = -1; col * w < inner.width() + w; ++col) {
                const QPointF c(inner.left() + col * w + (row % 2 ? w / 2 : 0),
                                inner.top() + row * r * 1.5);
                QPolygonF hex;
                for (int i = 0; i < 6; ++i) {
                    // Angles of -30, 30, ... 270 degrees place a vertex at the top and at the
                    // bottom of each hexagon.
                    const double a = (60.0 * i - 30) * 3.14159265358979 / 180;
                    hex << c + QPointF(r * std::cos(a), r * std::sin(a));
                }
                p.drawPolygon(hex);
            }
        // Restoring the painter drops the clip before the gold inner border is drawn.
        p.restore();
        p.setPen(QPen(QColor(0xf4, 0xd0, 0x3f), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inner.adjusted(5, 5, -5, -5), 4, 4);
    }
    return pixmap;
}

QColor TextOn(const QColor& back)
{
    // Weighted brightness decides the text colour: pure yellow (255, 255, 0) gives about 226 and
    // so black text, while pure blue gives about 29 and so white text.
    const double luma = 0.299 * back.red() + 0.587 * back.green() + 0.114 * back.blue();
    return luma > 140 ? Qt::black : Qt::white;
}

} // namespace

frmSkillDraw::frmSkillDraw(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSkillDraw"));
    setWindowTitle(QStringLiteral("Draw Skill Cards"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(14);

    // The deck on the left, the card drawn on the right; once everyone has drawn, the card alone
    // in the middle.
    auto* table = new QHBoxLayout;
    table->setSpacing(28);
    table->addStretch();
    pnlDraw = new QFrame(this);
    pnlDraw->setObjectName(QStringLiteral("pnlDraw"));
    auto* draw = new QVBoxLayout(pnlDraw);
    draw->setContentsMargins(0, 0, 0, 0);
    draw->setSpacing(12);
    lblName = new QLabel(pnlDraw);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setFixedHeight(40);
    QFont bold = lblName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblName->setFont(bold);
    // Kept as the starting size for ShowName, which shrinks a copy for long names so that one
    // player's reduction never carries over to the next.
    nameFont_ = bold;
    draw->addWidget(lblName);
    picDeck = new QLabel(pnlDraw);
    picDeck->setObjectName(QStringLiteral("picDeck"));
    picDeck->setPixmap(DeckPicture(devicePixelRatioF()));
    // Sizing the label to the pixmap's logical size keeps the deck from stretching or shifting in
    // the layout.
    picDeck->setFixedSize(picDeck->pixmap().deviceIndependentSize().toSize());
    picDeck->setCursor(Qt::PointingHandCursor);
    // StrongFocus lets the deck hold keyboard focus, so Space and Enter reach keyPressEvent.
    picDeck->setFocusPolicy(Qt::StrongFocus);
    lblDeck = new QLabel(QStringLiteral("SKILL CARD"), picDeck);
    lblDeck->setObjectName(QStringLiteral("lblDeck"));
    lblDeck->setAlignment(Qt::AlignCenter);
    // Centres a band 36 pixels high vertically on the top card's face.
    lblDeck->setGeometry(8, 1 + kCard.height() / 2 - 18, kCard.width() - 14, 36);
    QFont deck = lblDeck->font();
    deck.setBold(true);
    deck.setLetterSpacing(QFont::PercentageSpacing, 115);
    lblDeck->setFont(deck);
    lblDeck->setStyleSheet(QStringLiteral("color: #f4d03f; background: rgba(18, 38, 58, 190);"));
    lblDeck->setCursor(Qt::PointingHandCursor);
    draw->addWidget(picDeck, 0, Qt::AlignHCenter);
    // Nothing on the deck says it is clicked, so the window tells how to draw.
    lblHint = new QLabel(QStringLiteral("Click the deck or press Space to draw a card."), pnlDraw);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setAlignment(Qt::AlignCenter);
    lblHint->setWordWrap(true);
    lblHint->setFixedWidth(picDeck->width()); // its text changes: the wrap stays the same
    draw->addWidget(lblHint, 0, Qt::AlignHCenter);
    // Clicks on the deck and on the caption lying over it both go to eventFilter.
    picDeck->installEventFilter(this);
    lblDeck->installEventFilter(this);
    table->addWidget(pnlDraw, 0, Qt::AlignTop);

    // Where the card will lie: an outline until the first draw.
    pnlSlot = new QFrame(this);
    pnlSlot->setObjectName(QStringLiteral("pnlSlot"));
    pnlCard = new SkillCardPanel(pnlSlot);
    // The slot keeps the card's size even while the card is hidden, so the layout does not jump on
    // the first draw.
    pnlSlot->setFixedSize(pnlCard->size());
    pnlSlot->setStyleSheet(QStringLiteral(
        "#pnlSlot { border: 2px dashed #b8c4cc; border-radius: 10px; }"));
    table->addWidget(pnlSlot, 0, Qt::AlignBottom);
    table->addStretch();
    layout->addLayout(table);

    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setAlignment(Qt::AlignCenter);
    lblResult->setMinimumHeight(lblResult->fontMetrics().height() + 8);
    QFont result = lblResult->font();
    result.setPointSizeF(result.pointSizeF() * 1.1);
    lblResult->setFont(result);
    layout->addWidget(lblResult);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setMinimumWidth(88);
    // Not auto-default, so Enter pressed with focus on the deck draws a card instead of pressing
    // "&OK".
    cmdOK->setAutoDefault(false);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        pnlCard->hide();
        accept();
    });
    computerDraw_ = new QTimer(this);
    computerDraw_->setSingleShot(true);
    connect(computerDraw_, &QTimer::timeout, this, &frmSkillDraw::Draw);
    // The size with everything shown, kept while parts come and go.
    ensurePolished();
    // Activating the layout after polishing makes sizeHint reflect every widget with its style
    // applied.
    layout->activate();
    setFixedSize(sizeHint());
}

bool frmSkillDraw::ComputersDraw() const
{
    // False outside Run, once everyone has drawn, or when no ComputerDraws callback is set;
    // otherwise the callback decides for the current name.
    return draw_ && !draw_->Done() && ComputerDraws && ComputerDraws(draw_->CurrentName());
}

bool frmSkillDraw::DeckEnabled() const
{
    // isVisibleTo(this) checks visibility within the dialog, so it can be true even before the
    // dialog itself is on screen.
    return picDeck->isEnabled() && picDeck->isVisibleTo(this) && !ComputersDraw();
}

// Resets everything a previous Run changed: the draw panel shown and enabled, the card hidden, the
// result cleared and "&OK" switched off.
void frmSkillDraw::Prepare(SkillDraw& draw)
{
    draw_ = &draw;
    pnlDraw->setVisible(true);
    pnlDraw->setEnabled(true);
    pnlCard->hide();
    lblResult->clear();
    cmdOK->setEnabled(false);
    cmdOK->setDefault(false);
    ShowName();
}

void frmSkillDraw::ShowName()
{
    const QColor color = vocab::PlayerColor(draw_->CurrentColor());
    // A long name gets a smaller type rather than being cut off.
    const bool computer = ComputersDraw();
    const QString name = seatmark::Named(draw_->CurrentName(), computer);
    lblName->setToolTip(computer ? seatmark::Tip : QString());
    QFont font = nameFont_;
    // Shrinks the type by half a point until the name fits the badge less 20 pixels of padding,
    // never going below 7 points; from 12 points this takes at most ten steps.
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(name) > lblName->width() - 20)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    lblName->setFont(font);
    lblName->setText(name);
    // The badge fills with the player's colour, uses TextOn for contrasting text, and draws its
    // border 160 percent darker.
    lblName->setStyleSheet(QStringLiteral("#lblName { background: %1; color: %2; border: 2px solid %3;"
                                          " border-radius: 8px; padding: 0 14px; }")
                               .arg(color.name(), TextOn(color).name(), color.darker(160).name()));
    // A computer player's turn: it draws by itself after a moment, the deck is not the person's.
    lblHint->setText(computer ? QStringLiteral("The computer draws this card.")
                              : QStringLiteral("Click the deck or press Space to draw a card."));
    const Qt::CursorShape cursor = computer ? Qt::ArrowCursor : Qt::PointingHandCursor;
    picDeck->setCursor(cursor);
    lblDeck->setCursor(cursor);
    // Each computer name restarts the single-shot timer, and a negative ComputerDrawMs counts as
    // zero. The timeout calls Draw directly, bypassing DeckEnabled.
    if (computer)
        computerDraw_->start(std::max(0, ComputerDrawMs));
}

void frmSkillDraw::Run(SkillDraw& draw)
{
    Prepare(draw);
    // A draw that is already finished skips the deck entirely and leaves only "&OK".
    if (draw.Done()) {
        pnlDraw->hide();
        cmdOK->setEnabled(true);
        cmdOK->setDefault(true);
    }
    picDeck->setFocus();
    ExecModal(this);
    // Once the modal loop ends, the timer is stopped so a pending computer draw cannot fire later,
    // and draw_ is cleared because the SkillDraw belongs to the caller.
    computerDraw_->stop();
    draw_ = nullptr;
}

// The person's click or key.
void frmSkillDraw::DrawCard()
{
    // Ignored while a computer is drawing or while the deck is hidden or disabled.
    if (DeckEnabled())
        Draw();
}

void frmSkillDraw::Draw()
{
    // Also guards the timer path: a timeout arriving outside Run, or after the draw has finished,
    // does nothing.
    if (!draw_ || draw_->Done() || !pnlDraw->isEnabled())
        return;
    const int s = draw_->Draw();
    pnlCard->SetSkill(s, true);
    pnlCard->show();
    lblResult->setText(draw_->ResultLine());
    // More players are still to draw, so the badge moves to the next name, which may start the
    // computer timer again.
    if (!draw_->Done()) {
        ShowName();
        return;
    }
    cmdOK->setEnabled(true);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    pnlDraw->setEnabled(false);
    pnlDraw->hide();
    layout()->activate(); // the card moves to the middle now, not on the next pass
}

bool frmSkillDraw::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button presses count; returning true consumes the event so the label does not
    // handle it as well.
    if ((watched == picDeck || watched == lblDeck) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        DrawCard();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSkillDraw::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Other keys, and these three keys when the deck is not the person's, go on to QDialog, so
    // Escape still reaches reject.
    if (DeckEnabled() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        DrawCard();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Without a close box the window closes only through "&OK".
void frmSkillDraw::closeEvent(QCloseEvent* event)
{
    // While "&OK" is disabled, every request to close the window is refused.
    if (!cmdOK->isEnabled())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Left empty so Escape, which QDialog routes to reject, does nothing; "&OK" calling accept is the
// only way out.
void frmSkillDraw::reject() {}
