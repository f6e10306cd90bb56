/*
 * Shows an auction invitation for an AuctionNotice. The dialog has a title, a five-row lot, the
 * question, and six rows of name with a Yes/No strip. Ask fills these from the notice, shows only
 * the asked seats and runs the dialog modally. Afterwards it passes every seat's strip back to the
 * notice as its answer.
 */
#include "finance/frmAuctionNotice.h"

#include "ui/SeatMark.h"

#include "finance/AuctionArt.h"
#include "finance/Collections.h"
#include "ui/EvenTabs.h"
#include "ui/Stacking.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

frmAuctionNotice::frmAuctionNotice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmAuctionNotice"));
    setWindowTitle(QStringLiteral("Auction"));
    setModal(true);
    setStyleSheet(AuctionStyle());

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setProperty("role", "title");
    lblTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblTitle);

    auto* lot = new QFrame(this);
    lot->setProperty("role", "side");
    auto* grid = new QGridLayout(lot);
    grid->setContentsMargins(14, 8, 14, 8);
    grid->setVerticalSpacing(4);
    // Lot rows here start at grid row 0, as this panel has no heading.
    for (int r = 0; r < 5; ++r) {
        AddLotName(grid, r, 0, r, lot);
        lblRes[size_t(r)] = CountLabel(QStringLiteral("lblRes"), r, lot);
        grid->addWidget(lblRes[size_t(r)], r, 2, Qt::AlignCenter);
    }
    auto* lotRow = new QHBoxLayout;
    lotRow->addStretch();
    lotRow->addWidget(lot);
    lotRow->addStretch();
    layout->addLayout(lotRow);

    lblAsk = new QLabel(this);
    lblAsk->setObjectName(QStringLiteral("lblAsk"));
    lblAsk->setWordWrap(true);
    // The fixed width makes a long question wrap instead of widening the dialog.
    lblAsk->setFixedWidth(300);
    lblAsk->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblAsk, 0, Qt::AlignCenter);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    for (int i = 0; i < 6; ++i) {
        lblPlayer[size_t(i)] = new QLabel(this);
        lblPlayer[size_t(i)]->setObjectName(QStringLiteral("lblPlayer%1").arg(i));
        lblPlayer[size_t(i)]->setProperty("role", "name");
        tabResponse[size_t(i)] = new EvenTabs(56, this);
        tabResponse[size_t(i)]->setObjectName(QStringLiteral("tabResponse%1").arg(i));
        // Tab 0 is Yes and tab 1 is No; Ask and the answers it reads rely on this order.
        tabResponse[size_t(i)]->Bar()->addTab(QStringLiteral("Yes"));
        tabResponse[size_t(i)]->Bar()->addTab(QStringLiteral("No"));
        tabResponse[size_t(i)]->Place();
        rows->addWidget(lblPlayer[size_t(i)], i, 0, Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(tabResponse[size_t(i)], i, 1, Qt::AlignLeft);
    }
    // Stretches on both sides keep the name and strip grid centred.
    auto* rowsCentre = new QHBoxLayout;
    rowsCentre->addStretch();
    rowsCentre->addLayout(rows);
    rowsCentre->addStretch();
    layout->addLayout(rowsCentre);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setMinimumWidth(84);
    cmdOK->setDefault(true);
    layout->addWidget(cmdOK, 0, Qt::AlignCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAuctionNotice::Ask(AuctionNotice& notice)
{
    lblTitle->setText(notice.Title());
    lblAsk->setText(notice.Question());
    for (int r = 0; r < 5; ++r)
        lblRes[size_t(r)]->setText(QString::number(notice.Lot()[size_t(r)]));
    for (int i = 0; i < 6; ++i) {
        const bool computer = ComputerSeat && ComputerSeat(i + 1);
        lblPlayer[size_t(i)]->setText(seatmark::Named(notice.Name(i + 1), computer));
        lblPlayer[size_t(i)]->setVisible(notice.Asked(i + 1));
        tabResponse[size_t(i)]->setVisible(notice.Asked(i + 1));
        // A computer seat shows Yes only if the notice says it takes part, and every person starts
        // on No and must choose Yes.
        tabResponse[size_t(i)]->Bar()->setCurrentIndex(computer && notice.TakesPart(i + 1) ? 0 : 1);
        // Computer strips are disabled so their answers cannot be changed.
        tabResponse[size_t(i)]->setEnabled(!computer);
    }
    cmdOK->setFocus();
    ExecModal(this);
    // All six seats are answered, hidden ones too, with whatever their strip shows: No, unless a
    // computer seat takes part.
    for (int i = 0; i < 6; ++i)
        notice.Answer(i + 1, tabResponse[size_t(i)]->Bar()->currentIndex() == 0);
}
