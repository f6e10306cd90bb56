/*
 * Shows an auction driven by an AuctionBids object. The dialog has a lot panel, six rows of name,
 * bid slider and amount, and the highest bidder. Run binds the bids, shows only the rows of seats
 * that bid, and runs the dialog modally. Each slider move goes to the bids, and Refresh then reads
 * every bid back, so a refused lower value snaps back to the standing bid.
 */
#include "finance/frmAuction.h"

#include "ui/SeatMark.h"

#include "finance/AuctionArt.h"
#include "finance/Collections.h"
#include "game/MoneyText.h"
#include "ui/Stacking.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("role", "heading");
    return label;
}

QFrame* Panel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("role", "side");
    return frame;
}

} // namespace

frmAuction::frmAuction(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmAuction"));
    setWindowTitle(QStringLiteral("Auction"));
    setModal(true);
    setStyleSheet(AuctionStyle());

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    QFrame* lot = Panel(this);
    auto* lotGrid = new QGridLayout(lot);
    lotGrid->setContentsMargins(14, 8, 14, 10);
    lotGrid->setVerticalSpacing(4);
    lotGrid->addWidget(Heading(QStringLiteral("Available Resources"), lot), 0, 0, 1, 3, Qt::AlignCenter);
    // Resource rows start at grid row 1, below the heading, and row 6 takes the spare height.
    for (int r = 0; r < 5; ++r) {
        AddLotName(lotGrid, r + 1, 0, r, lot);
        lblRes[size_t(r)] = CountLabel(QStringLiteral("lblRes"), r, lot);
        lotGrid->addWidget(lblRes[size_t(r)], r + 1, 2, Qt::AlignCenter);
    }
    lotGrid->setRowStretch(6, 1);
    layout->addWidget(lot);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    QFrame* bidding = Panel(this);
    auto* grid = new QGridLayout(bidding);
    grid->setContentsMargins(14, 8, 14, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(Heading(QStringLiteral("Player"), bidding), 0, 0);
    grid->addWidget(Heading(QStringLiteral("Bid"), bidding), 0, 1, 1, 2, Qt::AlignCenter);
    for (int i = 0; i < 6; ++i) {
        lblPlayer[size_t(i)] = new QLabel(bidding);
        lblPlayer[size_t(i)]->setObjectName(QStringLiteral("lblPlayer%1").arg(i));
        lblPlayer[size_t(i)]->setProperty("role", "name");
        sldPlayer[size_t(i)] = new QSlider(Qt::Horizontal, bidding);
        sldPlayer[size_t(i)]->setObjectName(QStringLiteral("sldPlayer%1").arg(i));
        sldPlayer[size_t(i)]->setFixedWidth(160);
        // Bids are held in hundreds, so one arrow step of 10 is shown as 1000 after the
        // multiplication by 100 in Refresh.
        sldPlayer[size_t(i)]->setSingleStep(10);
        lblMoney[size_t(i)] = new QLabel(bidding);
        lblMoney[size_t(i)]->setObjectName(QStringLiteral("lblMoney%1").arg(i));
        lblMoney[size_t(i)]->setProperty("role", "money");
        lblMoney[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(lblPlayer[size_t(i)], i + 1, 0);
        grid->addWidget(sldPlayer[size_t(i)], i + 1, 1);
        grid->addWidget(lblMoney[size_t(i)], i + 1, 2);
        const int seat = i + 1;
        connect(sldPlayer[size_t(i)], &QSlider::valueChanged, this, [this, seat](int v) {
            // Moves that arrive while no bids are bound are ignored.
            if (!bids_)
                return;
            bids_->Place(seat, v); // a lower value is refused: bids only rise
            Refresh();
        });
    }
    right->addWidget(bidding);
    right->addStretch(); // the rows of those who stay out leave no gap

    auto* bottom = new QHBoxLayout;
    QFrame* win = Panel(this);
    auto* winBox = new QHBoxLayout(win);
    winBox->setContentsMargins(14, 6, 14, 6);
    winBox->addWidget(Heading(QStringLiteral("Highest Bidder"), win));
    lblWin = new QLabel(win);
    lblWin->setObjectName(QStringLiteral("lblWin"));
    lblWin->setProperty("role", "title");
    lblWin->setMinimumWidth(90);
    winBox->addWidget(lblWin);
    bottom->addWidget(win);
    bottom->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setMinimumWidth(84);
    cmdOK->setDefault(true);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
    right->addLayout(bottom);
    layout->addLayout(right);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAuction::ShowLot(const std::array<int, 5>& lot)
{
    for (int r = 0; r < 5; ++r)
        lblRes[size_t(r)]->setText(QString::number(lot[size_t(r)]));
}

void frmAuction::Run(AuctionBids& bids)
{
    bids_ = &bids;
    for (int i = 0; i < 6; ++i) {
        const int seat = i + 1;
        lblPlayer[size_t(i)]->setText(seatmark::Named(bids.Name(seat), ComputerSeat && ComputerSeat(seat)));
        for (QWidget* w : std::initializer_list<QWidget*>{lblPlayer[size_t(i)], sldPlayer[size_t(i)], lblMoney[size_t(i)]})
            w->setVisible(bids.Bidding(seat));
        // The blocker keeps a range change that clamps the value from being placed as a bid.
        const QSignalBlocker quiet(sldPlayer[size_t(i)]);
        // The maximum is at least 1 so the range is never empty. The page step is a tenth of the
        // maximum but at least 10: a maximum of 500 gives 50, and 60 gives 10.
        sldPlayer[size_t(i)]->setRange(0, std::max(1, bids.MaxBid(seat)));
        sldPlayer[size_t(i)]->setPageStep(std::max(10, bids.MaxBid(seat) / 10));
    }
    Refresh();
    cmdOK->setFocus();
    ExecModal(this);
    // Unbinding stops slider signals after the dialog closes from reaching the bids.
    bids_ = nullptr;
}

void frmAuction::Refresh()
{
    const AuctionBids& bids = *bids_;
    for (int i = 0; i < 6; ++i) {
        const int seat = i + 1;
        // Setting the value back with signals blocked does not call Place again.
        const QSignalBlocker quiet(sldPlayer[size_t(i)]);
        sldPlayer[size_t(i)]->setValue(bids.Bid(seat));
        // Computer seats keep a disabled slider even while their bids may still rise.
        sldPlayer[size_t(i)]->setEnabled(bids.Enabled(seat) && !(ComputerSeat && ComputerSeat(seat)));
        // The label shows the full amount, 100 times the stored bid.
        lblMoney[size_t(i)]->setText(GroupedNumber(qint64(bids.Bid(seat)) * 100));
    }
    const int best = bids.HighestBidder();
    // No name is shown while HighestBidder returns 0 or less.
    lblWin->setText(best > 0 ? bids.Name(best) : QString());
}
