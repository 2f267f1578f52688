#include "import/tabular/Overwrite_Options.h"

#include "import/tabular/Input_Block.h"

namespace {
TOverwrite_Options_Maker& Maker()
{
    static TOverwrite_Options_Maker maker;
    return maker;
}
}  // namespace

TOverwrite_Options_Maker Set_Overwrite_Options_Maker(TOverwrite_Options_Maker Value)
{
    std::swap(Maker(), Value);
    return Value;
}

std::unique_ptr<TOverwrite_Options> New_Overwrite_Options()
{
    if (!Maker()) throw EImportException("The duplicate-borehole dialog is not built yet");
    return Maker()();
}
