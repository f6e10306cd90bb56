#pragma once

// The money steps of a Making Money generation's end, in the order the generation end runs
// them: interest on loans (with auctions of what debtors cannot pay), taxes (with auctions),
// and the President's distribution of the government fund.

#include "game/Upkeep.h"

class MainFlow;

void CollectInterest(MainFlow& flow);
void CollectTaxes(MainFlow& flow, const TaxBases& bases);
void DistributeGovernmentFund(MainFlow& flow);
