/*
 * Shows the election winner between two star pictures, the fixed "has been elected President."
 * line, an optional row with a money picture and the fund amount, and a Close button. The window
 * is built once; SetResults fills the texts, hides the fund row when no fund text is given, and
 * refits the fixed-size window.
 */
#include "flow/frmElectionResults.h"

#include "ui/ArtIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kStar = 40;
constexpr int kMoney = 28;

// The pixmap is drawn at size for the parent's device pixel ratio, so parent must not be null.
QLabel* Picture(const QString& art, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ArtPixmap(art, size, parent->devicePixelRatioF()));
    return label;
}
} // namespace

// Fixed size with a close button: Close accepts, while the title-bar close goes through QDialog's
// usual reject.
frmElectionResults::frmElectionResults(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmElectionResults"));
    setWindowTitle(QStringLiteral("Election Results"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The window follows the layout's size exactly, so hiding the fund row shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 16, 24, 14);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    // The stretches on both sides centre the stars and the name however long the name is.
    top->addStretch();
    top->addWidget(Picture(QStringLiteral("table/star"), kStar, this));
    lblWinner = new QLabel(this);
    lblWinner->setObjectName(QStringLiteral("lblWinner"));
    // The winner's name is shown literally, even if it contains markup characters.
    lblWinner->setTextFormat(Qt::PlainText);
    lblWinner->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: #1d3f6e;"));
    top->addWidget(lblWinner);
    top->addWidget(Picture(QStringLiteral("table/star"), kStar, this));
    top->addStretch();
    layout->addLayout(top);

    lblElected = new QLabel(QStringLiteral("has been elected President."), this);
    lblElected->setObjectName(QStringLiteral("lblElected"));
    lblElected->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblElected);

    // A single panel holds the money picture and the amount, so one setVisible call shows or hides
    // both together.
    pnlFund = new QWidget(this);
    pnlFund->setObjectName(QStringLiteral("pnlFund"));
    auto* fund = new QHBoxLayout(pnlFund);
    fund->setContentsMargins(0, 6, 0, 0);
    fund->addStretch();
    fund->addWidget(Picture(QStringLiteral("table/money"), kMoney, pnlFund));
    lblFund = new QLabel(pnlFund);
    lblFund->setObjectName(QStringLiteral("lblFund"));
    lblFund->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold; color: #2f5d1f;"));
    fund->addWidget(lblFund);
    fund->addStretch();
    layout->addWidget(pnlFund);

    layout->addSpacing(8);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdClose->setMinimumWidth(84);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
}

void frmElectionResults::SetResults(const QString& winner, const QString& fund)
{
    lblWinner->setText(winner);
    lblFund->setText(fund);
    // An empty fund hides the whole row; adjustSize then refits the window with or without it.
    pnlFund->setVisible(!fund.isEmpty());
    adjustSize();
}
