/*
 * Holds the pieces that the auction windows share: one style sheet for their panels and labels,
 * and two builders for a lot row and a count box. The style rules match on a dynamic "role"
 * property, so AddLotName and CountLabel set that property to take on the look.
 */
#include "finance/AuctionArt.h"

#include "ui/ResourceArt.h"

#include <QGridLayout>
#include <QLabel>

QString AuctionStyle()
{
    return QStringLiteral(
        "QFrame[role=\"side\"] { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "QLabel[role=\"title\"] { font-weight: bold; font-size: 15px; color: #2f5d1f; }"
        "QLabel[role=\"heading\"] { font-weight: bold; color: #5a4e33; }"
        "QLabel[role=\"name\"] { font-weight: bold; }"
        "QLabel[role=\"count\"] { font-size: 15px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; min-width: 36px; min-height: 24px; }"
        "QLabel[role=\"money\"] { font-weight: bold; background: white; border: 1px solid #9aa4ad;"
        "  border-radius: 3px; min-width: 76px; min-height: 22px; padding: 0 6px; }");
}

void AddLotName(QGridLayout* grid, int row, int column, int resource, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    // Asks for a 24-pixel picture at the widget's device pixel ratio so it stays sharp on
    // high-density screens; resource must be 0 to 4 to index kLotNames.
    picture->setPixmap(ResourcePixmap(resource, 24, parent->devicePixelRatioF()));
    auto* name = new QLabel(kLotNames[size_t(resource)], parent);
    name->setProperty("role", "name");
    name->setContentsMargins(6, 0, 8, 0);
    grid->addWidget(picture, row, column);
    grid->addWidget(name, row, column + 1);
}

QLabel* CountLabel(const QString& name, int index, QWidget* parent)
{
    // Starts at "0"; its role gives it the white count box.
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name + QString::number(index));
    label->setProperty("role", "count");
    label->setAlignment(Qt::AlignCenter);
    return label;
}
