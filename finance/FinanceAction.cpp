#include "finance/FinanceAction.h"

#include "actions/Permission.h"
#include "finance/FinanceDeal.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "flow/TutorialCards.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Presentation.h"
#include "scoring/UpdateScores.h"

#include <stdexcept>

namespace {

Permitters WithBanker(const Permitters& permitters, const QString& banker)
{
    if (permitters.kind != Permitters::Kind::Groups)
        return Permitters::Of({QStringList{banker}});
    QList<PermitterGroup> groups;
    for (const PermitterGroup& group : permitters.Groups) {
        QStringList names = group ? *group : QStringList();
        groups << PermitterGroup(names << banker);
    }
    return Permitters::Of(groups);
}

} // namespace

void FinanceAction(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    if (!mod.Ask())
        throw std::logic_error("the finance action needs a table to ask the players at");
    ShowTutorialCard(mod, vocab::TutorialCardTitle(10), 10);
    const FlowState& f = mod.Flow;
    const int customer = f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
    const int banker = f.Banker;
    CPlayer* c = mod.Players(customer);
    CPlayer* b = mod.Players(banker);
    if (!c || !b)
        return;
    QString paying;
    for (int k = 1; k <= mod.Generation && k <= 3 && paying.isEmpty(); ++k)
        if (const CCity* city = mod.Cities(customer, k))
            paying = city->Location();

    FinanceDeal deal(mod, banker, customer);
    Permitters permitters = Permitters::Nobody();
    if (customer != banker) {
        // Every route from any of the customer's cities to the Bank, as one list of routes. The
        // first city that has one pays: the owners asked, the Banker too, have cities joined
        // to it, which their payment needs.
        TransportRoutes all;
        QString joined;
        for (int k = 1; k <= mod.Generation && k <= 3; ++k)
            if (const CCity* city = mod.Cities(customer, k))
                if (const auto routes = mod.Transport.GetPath(city->Location(), mod.BankLocation)) {
                    all += *routes;
                    if (joined.isEmpty() && !routes->isEmpty())
                        joined = city->Location();
                }
        if (!joined.isEmpty())
            paying = joined;
        if (all.isEmpty()) {
            mod.Ask()->ShowMessage(QStringLiteral("You are not connected to the banker!"),
                                   int(msg::Exclamation), QStringLiteral("App.Title"));
            return;
        }
        permitters = IndicesToNames(mod, all, banker, customer);
    }
    SetCostTag(mod, paying);
    if (!mod.Ask()->ManageFinances(deal))
        return;
    deal.Commit();
    const QString lines = deal.Summary();
    if (lines.isEmpty())
        return;
    // Issuing money is the Banker's: a customer's visit that issues any needs his yes too,
    // whichever way to the Bank it takes.
    if (customer != banker && deal.Issued() > 0)
        permitters = WithBanker(permitters, b->Name());
    // Road-use prices are paid from the money the customer holds after the visit: a loan can
    // pay them, and money repaid cannot pay them a second time.
    if (AskPermission(flow, c->Name() + QStringLiteral(" is managing finances.\r\n") + lines, permitters, 0, 0,
                      0, deal.CustMoneyChange())) {
        // Applied as changes: the round may have moved the customer's money already (a price
        // for the roads to the Bank), and the Banker may be the customer himself.
        c->SetBalance(num::ToInt32(qint64(c->Balance()) + deal.CustBalanceChange()));
        c->SetMoney(num::ToInt32(qint64(c->Money()) + deal.CustMoneyChange()));
        b->SetMoney(num::ToInt32(qint64(b->Money()) + deal.BankChange()));
    }
    UpdateScores(mod);
    mod.View().UpdateMoneyWindow();
    mod.View().RefreshCityPanels();
}
