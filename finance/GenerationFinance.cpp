#include "finance/GenerationFinance.h"

#include "finance/FundDistribution.h"

// Interest, taxes and auctions are not built yet: until they are, the generation end collects
// nothing here.
void CollectInterest(MainFlow&) {}
void CollectTaxes(MainFlow&, const TaxBases&) {}

void DistributeGovernmentFund(MainFlow& flow) { DistributeFund(flow); }
