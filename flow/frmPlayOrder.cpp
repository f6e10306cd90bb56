/*
 * Builds a fixed-size modal dialog that lists the turn order, with an optional Banker banner above
 * the list. The constructor lays out the banner panel, a heading, the order label and an "&OK"
 * button that accepts the dialog. SetOrder then fills in the text and decides whether the banner
 * shows. It is meant to be called before each showing, because it also resizes the window to the
 * new text and puts focus on the button.
 */
#include "flow/frmPlayOrder.h"

#include "ui/ArtIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPlayOrder::frmPlayOrder(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPlayOrder"));
    setWindowTitle(QStringLiteral("Order of Game Play"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the window take the layout's size hint, so hiding the banner or changing
    // the list shrinks or grows the window to match.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(22, 18, 22, 14);
    layout->setSpacing(12);

    // The Banker between two money pictures; hidden, the list below moves up.
    pnlBanker = new QWidget(this);
    pnlBanker->setObjectName(QStringLiteral("pnlBanker"));
    auto* banker = new QHBoxLayout(pnlBanker);
    banker->setContentsMargins(0, 0, 0, 6);
    banker->setSpacing(14);
    lblBanker = new QLabel(pnlBanker);
    lblBanker->setObjectName(QStringLiteral("lblBanker"));
    lblBanker->setAlignment(Qt::AlignCenter);
    QFont big = lblBanker->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    lblBanker->setFont(big);
    lblBanker->setStyleSheet(QStringLiteral("color: #2f6b3a;"));
    // One pixmap, rendered at the screen's device pixel ratio, is shared by both money labels.
    const QPixmap money = ArtPixmap(QStringLiteral("gameinfo/banknote"), 64, devicePixelRatioF());
    for (size_t k = 0; k < 2; ++k) {
        picMoney[k] = new QLabel(pnlBanker);
        picMoney[k]->setObjectName(QStringLiteral("picMoney%1").arg(k));
        picMoney[k]->setPixmap(money);
    }
    banker->addWidget(picMoney[0]);
    banker->addWidget(lblBanker, 1);
    banker->addWidget(picMoney[1]);
    layout->addWidget(pnlBanker);

    lblHeading = new QLabel(QStringLiteral("The order of play for this generation is:"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont heading = lblHeading->font();
    heading.setBold(true);
    lblHeading->setFont(heading);
    lblHeading->setStyleSheet(QStringLiteral("color: #1d4e89;"));
    layout->addWidget(lblHeading);
    lblOrder = new QLabel(this);
    lblOrder->setObjectName(QStringLiteral("lblOrder"));
    // Plain text, so a player name that contains markup characters is shown exactly as typed.
    lblOrder->setTextFormat(Qt::PlainText);
    lblOrder->setContentsMargins(24, 0, 0, 0);
    QFont order = lblOrder->font();
    order.setPointSizeF(order.pointSizeF() * 1.1);
    lblOrder->setFont(order);
    layout->addWidget(lblOrder);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addSpacing(4);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPlayOrder::SetOrder(const QStringList& lines, const QString& banker)
{
    // Each entry goes on its own line; an empty list leaves the label empty.
    lblOrder->setText(lines.join(QLatin1Char('\n')));
    // An empty banker name hides the whole banner, pictures included, and the label is cleared so
    // no earlier name lingers.
    pnlBanker->setVisible(!banker.isEmpty());
    lblBanker->setText(banker.isEmpty() ? QString() : banker + QStringLiteral(" has been selected Banker!"));
    // Recomputes the window size now, because the line count and the banner's visibility may
    // differ from the last showing.
    adjustSize();
    cmdOK->setFocus();
}
