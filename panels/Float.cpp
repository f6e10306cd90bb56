/*
 * A frameless tool window kept above others that holds one CityCard, with a close button at its
 * top right and dragging by the card's title. Harvest clicks go out with the card's key, and Fill
 * shows a view or closes the window when there is none. Closing sets closed_ before the window is
 * deleted (WA_DeleteOnClose), so holders of the pointer can tell it is gone. Dragging uses the
 * window system's move where it is offered, and otherwise follows TitleDragged by the offset kept
 * at the press.
 */
#include "panels/Float.h"

#include "panels/CityCard.h"
#include "panels/PanelArt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>
#include <QWindow>

Float::Float(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The stacking rule finds the floating windows by this name.
    setObjectName(QStringLiteral("Float"));
    // Deletion after closing is what turns the owners' QPointers null.
    setAttribute(Qt::WA_DeleteOnClose);
    card_ = new CityCard(this);
    card_->setObjectName(QStringLiteral("cardFloat"));
    setFixedSize(card_->size());
    Close = new QToolButton(card_);
    Close->setObjectName(QStringLiteral("Close"));
    Close->setIcon(panelart::CloseIcon(14, devicePixelRatioF()));
    // Readable on every player's colour.
    Close->setStyleSheet(QStringLiteral("QToolButton#Close { background: rgba(255, 255, 255, 200);"
                                        " border: 1px solid #555; border-radius: 3px; }"));
    Close->setToolTip(QStringLiteral("Close"));
    // A 16 px button, 3 px in from the card's top and right edges.
    Close->setGeometry(card_->width() - 19, 3, 16, 16);
    Close->raise();
    connect(Close, &QToolButton::clicked, this, &QWidget::close);
    connect(card_, &CityCard::HarvestClicked, this, [this](int r) { emit HarvestClicked(Key(), r); });
    connect(card_, &CityCard::TitlePressed, this, &Float::StartDrag);
    connect(card_, &CityCard::TitleDragged, this, &Float::DragTo);
    card_->SetTitleTearable(true);
    card_->lblCityName->setToolTip(QStringLiteral("Drag to move this window"));
}

QString Float::Key() const { return card_->Key(); }

void Float::Fill(const std::optional<citycard::CityCardView>& view)
{
    if (!view) {
        close();
        return;
    }
    card_->Fill(*view);
    setProperty("Tag", view->Key);
    // Kept above the card's widgets after every fill.
    Close->raise();
}

void Float::StartDrag(QPoint globalPos)
{
    // The window system moves the window when it can; otherwise it follows the pointer here.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        // DragTo then ignores the pointer while the system moves the window.
        dragging_ = false;
        return;
    }
    dragging_ = true;
    // The press's offset from the window's top-left, kept for the whole drag.
    dragOffset_ = globalPos - pos();
}

void Float::DragTo(QPoint globalPos)
{
    if (dragging_)
        move(globalPos - dragOffset_);
}

void Float::closeEvent(QCloseEvent* event)
{
    // Set before the base handler, so Closed() is true even before the deletion.
    closed_ = true;
    QWidget::closeEvent(event);
}
