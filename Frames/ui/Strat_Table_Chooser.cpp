/*
 * Keeps one maker function for the whole process in a function-local static, created at first use,
 * and builds choosers through it on request.
 */
#include "Frames/ui/Strat_Table_Chooser.h"

namespace {
TStrat_Table_Chooser_Maker& Maker()
{
    static TStrat_Table_Chooser_Maker m;
    return m;
}
}  // namespace

TStrat_Table_Chooser_Maker Set_Strat_Table_Chooser_Maker(TStrat_Table_Chooser_Maker Value)
{
    TStrat_Table_Chooser_Maker old = std::move(Maker());
    Maker() = std::move(Value);
    return old;
}

std::unique_ptr<TStrat_Table_Chooser> Make_Strat_Table_Chooser(QWidget* Owner)
{
    return Maker() ? Maker()(Owner) : nullptr;
}
