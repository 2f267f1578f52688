#include "import/ui/Import_UI.h"

#include "import/ui/DlgOverwriteOpt.h"

void Install_Import_UI()
{
    Set_Overwrite_Options_Maker(
        [](TFDConnection& Connection) -> std::unique_ptr<TOverwrite_Options> { return std::make_unique<TdlgOverwriteOpt>(Connection); });
}
