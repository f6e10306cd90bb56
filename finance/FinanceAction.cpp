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
    SetCostTag(mod, paying);

    FinanceDeal deal(mod, banker, customer);
    Permitters permitters = Permitters::Nobody();
    if (customer != banker) {
        // Every route from any of the customer's cities to the Bank, as one list of routes.
        TransportRoutes all;
        for (int k = 1; k <= mod.Generation && k <= 3; ++k)
            if (const CCity* city = mod.Cities(customer, k))
                if (const auto routes = mod.Transport.GetPath(city->Location(), mod.BankLocation))
                    all += *routes;
        if (all.isEmpty()) {
            mod.Ask()->ShowMessage(QStringLiteral("You are not connected to the banker!"),
                                   int(msg::Exclamation), QStringLiteral("App.Title"));
            return;
        }
        permitters = IndicesToNames(mod, all, banker, customer);
    }
    if (!mod.Ask()->ManageFinances(deal))
        return;
    deal.Commit();
    const QString lines = deal.Summary();
    if (lines.isEmpty())
        return;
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
