#include "azen/TransferAzPhrases.h"

// Stands in until the word-combination rules are built: the arrays stay as they are.
void azen::TransferAzPhrases(mywidearray&, mywidearray&, mywidearray&, myarray&, myarray&,
                             myarray&, myarray&, myarray&, myarray&, myarray&, myarray&,
                             myarray&, myarray&, myarray&, myarray&, myarray&, DictIndexArray&,
                             int&) {}
