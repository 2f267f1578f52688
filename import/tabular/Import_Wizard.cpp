/*
 * Keeps the installed wizard maker in a function-local static, built on first use, and calls it
 * for each new wizard; an empty maker raises.
 */
#include "import/tabular/Import_Wizard.h"

#include "import/tabular/Input_Block.h"

#include <utility>

namespace {

TImport_Wizard_Maker& Maker()
{
    static TImport_Wizard_Maker maker;
    return maker;
}

}  // namespace

TImport_Wizard_Maker Set_Import_Wizard_Maker(TImport_Wizard_Maker Value)
{
    std::swap(Maker(), Value);
    return Value;
}

std::unique_ptr<TImport_Wizard> New_Import_Wizard()
{
    if (!Maker()) throw EImportException("The import wizard is not built yet.");
    return Maker()();
}
