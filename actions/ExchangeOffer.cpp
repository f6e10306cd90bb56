/*
 * Text turns a barter or trade deal into an offer message. Gifts compares each city's current
 * stock with the deal's counts to list what each side gives. For trade, the difference in the
 * first owner's money tells who pays whom. Compose wraps the parts with the proposer's name and
 * the answer line. The texts are right only while the deal is still unaccepted, because the gifts
 * are read against stocks the exchange has not yet changed.
 */
#include "actions/ExchangeOffer.h"

#include "actions/BarterDeal.h"
#include "actions/TradeDeal.h"
#include "game/MoneyText.h"
#include "game/MutuMod.h"

#include <QStringList>

#include <cstdlib>

namespace exchangeoffer {
namespace {

// The units each side gives, read against the cities' stocks: the deal holds the counts after
// the offer, the records those before it.
template <class Deal>
QStringList Gifts(const MutuMod& mod, const Deal& deal)
{
    QStringList parts;
    for (int s = 0; s < 2; ++s) {
        const CCity* city = mod.CityAt(deal.Location(s));
        QStringList units;
        for (int r = 0; r < 5; ++r) {
            // For example, a stock of 4 and a deal count of 1 lists 3 units given. Units a side
            // receives show up as the other side's gifts, so only positive differences are listed.
            const int given = (city ? city->Resources(r) : 0) - deal.Count(s, r);
            if (given > 0)
                units << QStringLiteral("%1 %2").arg(given).arg(vocab::ResourceName(r));
        }
        // A side that gives nothing is left out.
        if (!units.isEmpty())
            parts << deal.CityName(s) + QStringLiteral(" gives ") + units.join(QStringLiteral(", "));
    }
    return parts;
}

QString Compose(const QString& proposer, const QString& what, const QStringList& parts)
{
    QString text = QStringLiteral("%1 offers this %2.").arg(proposer, what);
    // With no parts, the text is just the opening sentence and the answer line.
    if (!parts.isEmpty())
        text += QLatin1Char('\n') + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    return text + QStringLiteral("\nOK accepts it, Cancel refuses it.");
}

} // namespace

QString Text(const MutuMod& mod, const QString& proposer, const BarterDeal& deal)
{
    return Compose(proposer, QStringLiteral("barter"), Gifts(mod, deal));
}

QString Text(const MutuMod& mod, const QString& proposer, const TradeDeal& deal)
{
    QStringList parts = Gifts(mod, deal);
    // Money changes hands between the two owners; the first side's change says which way.
    const CPlayer* first = mod.Players(mod.CityOwnerAt(deal.Location(0)));
    const CPlayer* second = mod.Players(mod.CityOwnerAt(deal.Location(1)));
    // A positive value means the first owner pays, a negative one that the second does. For
    // example, 500 held against 300 in the deal means the first pays the second 200.
    const int paid = (first ? first->Money() : 0) - deal.Money(0);
    // No money line is written when no money moves or when either owner is missing.
    if (paid != 0 && first && second) {
        const CPlayer* payer = paid > 0 ? first : second;
        const CPlayer* payee = paid > 0 ? second : first;
        parts << payer->Name() + QStringLiteral(" pays ") + payee->Name() + QLatin1Char(' ') +
                     MoneyText(mod.CurrencySymbol, std::abs(paid));
    }
    return Compose(proposer, QStringLiteral("trade"), parts);
}

} // namespace exchangeoffer
