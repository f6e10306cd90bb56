/*
 * Runs each money step of the generation end. Debts are collected, the display is refreshed and
 * debtors' goods are auctioned. The proceeds go to the Banker for interest and to the government
 * fund for taxes.
 */
#include "finance/GenerationFinance.h"

#include "finance/Collections.h"
#include "finance/FundDistribution.h"
#include "flow/EndPhase.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"

void CollectInterest(MainFlow& flow)
{
    const Debtors debtors = CollectInterestFrom(flow);
    flow.UpdateEverything();
    const int paid = RunAuctions(flow, debtors);
    if (CPlayer* banker = flow.Mod().Players(flow.Mod().Flow.Banker))
        banker->SetMoney(banker->Money() + paid);
    ClearCityMarks(flow);
}

void CollectTaxes(MainFlow& flow, const TaxBases& bases)
{
    const Debtors debtors = CollectTaxesFrom(flow, bases);
    flow.UpdateEverything();
    flow.Mod().GovernmentFund += RunAuctions(flow, debtors);
    ClearCityMarks(flow);
}

void DistributeGovernmentFund(MainFlow& flow) { DistributeFund(flow); }
