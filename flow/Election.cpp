#include "flow/Election.h"

// The election window and the count are not built yet: until they are, nobody is elected.
int RunElection(MainFlow&, const QString&) { return 0; }
