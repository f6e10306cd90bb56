/*
 * Lays out six fixed rows of colour box, name and cash, plus a hidden government panel, at set
 * pixel positions. Fill shows the rows the view marks visible, sizes the window to end just below
 * the row the view names as last, and places the government panel there when the view asks for it.
 * Closing is refused and reported through CloseRefused.
 */
#include "ui/frmMoney.h"

#include "panels/MoneyView.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

namespace {
constexpr int kRowTop = 8;
constexpr int kRowPitch = 20; // 300 twips
constexpr int kWidth = 230;
constexpr int kGap = 4;       // 60 twips

QLabel* Make(QWidget* parent, const QString& name, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}
} // namespace

frmMoney::frmMoney(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmMoney"));
    setWindowTitle(QStringLiteral("View Money"));
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 6; ++i) {
        const int y = kRowTop + i * kRowPitch;
        // The 14-pixel colour box sits 2 pixels lower than the 18-pixel text so the two are
        // centred on each other.
        lblColor[size_t(i)] = Make(this, QStringLiteral("lblColor%1").arg(i), QRect(8, y + 2, 14, 14));
        lblColor[size_t(i)]->setFrameShape(QFrame::Box);
        lblColor[size_t(i)]->setAutoFillBackground(true);
        lblPlayer[size_t(i)] = Make(this, QStringLiteral("lblPlayer%1").arg(i), QRect(28, y, 110, 18));
        // The cash column runs from x 140 to 8 pixels short of the window's right edge, 82 pixels
        // wide, right-aligned.
        lblCash[size_t(i)] = Make(this, QStringLiteral("lblCash%1").arg(i), QRect(140, y, kWidth - 148, 18));
        lblCash[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblCash[size_t(i)]->setFont(bold);
    }
    pnlGovernment = new QFrame(this);
    pnlGovernment->setObjectName(QStringLiteral("pnlGovernment"));
    pnlGovernment->setFrameShape(QFrame::StyledPanel);
    pnlGovernment->setGeometry(4, 0, kWidth - 8, 48);
    Make(pnlGovernment, QString(), QRect(6, 4, 120, 18))->setText(QStringLiteral("National Debt"));
    Make(pnlGovernment, QString(), QRect(6, 24, 130, 18))->setText(QStringLiteral("Estimated Gov. Fund"));
    lblDebt = Make(pnlGovernment, QStringLiteral("lblDebt"), QRect(130, 4, pnlGovernment->width() - 136, 18));
    lblGovFund = Make(pnlGovernment, QStringLiteral("lblGovFund"), QRect(130, 24, pnlGovernment->width() - 136, 18));
    for (QLabel* l : {lblDebt, lblGovFund}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(bold);
    }
    pnlGovernment->hide();
    // Until Fill runs, the window is one row tall.
    setFixedSize(kWidth, kRowTop + kRowPitch + kGap);
}

void frmMoney::Fill(const money::MoneyView& v)
{
    for (int i = 0; i < 6; ++i) {
        const money::Row& row = v.Rows[size_t(i)];
        // A row's three labels are shown or hidden together; a hidden row keeps its old text.
        for (QLabel* l : {lblColor[size_t(i)], lblPlayer[size_t(i)], lblCash[size_t(i)]})
            l->setVisible(row.Visible);
        if (!row.Visible)
            continue;
        lblPlayer[size_t(i)]->setText(row.Name);
        QPalette pal = lblColor[size_t(i)]->palette();
        pal.setColor(QPalette::Window, row.Color);
        lblColor[size_t(i)]->setPalette(pal);
        lblCash[size_t(i)]->setText(row.Cash);
    }
    // Rows of empty seats keep their place; the window ends a little below the last one shown.
    const QLabel* last = lblPlayer[size_t(v.LastRow)];
    // LastRow must be 0..5. With LastRow 3 the name label runs from 68 to 86, so y is 90; the
    // window is then 90 + 48 + 4 = 142 tall with the government panel, 90 without.
    const int y = last->y() + last->height() + kGap;
    pnlGovernment->setVisible(v.Government);
    if (v.Government) {
        pnlGovernment->move(pnlGovernment->x(), y);
        lblDebt->setText(v.Debt);
        lblGovFund->setText(v.GovFund);
        setFixedSize(kWidth, y + pnlGovernment->height() + kGap);
    } else {
        setFixedSize(kWidth, y);
    }
}

void frmMoney::closeEvent(QCloseEvent* event)
{
    // The window stays open; what to do about it is left to whoever receives CloseRefused.
    event->ignore();
    emit CloseRefused();
}
