#include "finance/GenerationFinance.h"

// Loans, taxes, auctions and the distribution are not built yet: until they are, the
// generation end moves no money here.
void CollectInterest(MainFlow&) {}
void CollectTaxes(MainFlow&, const TaxBases&) {}
void DistributeGovernmentFund(MainFlow&) {}
