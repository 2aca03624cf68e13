// The routines of the syntax stage that the homogeneous-member checks use:
// simplified codes, the folding of code runs and the feature groups of a position.
// They are defined by the syntax stage's units.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

void SadeKodlariTeyinEt(TCumle& words);
bool TerkibleriBirleshdir(TTerkibler& items);
bool ElametQrupunuYoxla(const TCumle& words, int position, int priorityClass, int category,
                        const TBirleshmeler& combinations, bool flag);

}  // namespace enaz
