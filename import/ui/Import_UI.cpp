/*
 * Registers the import dialogs as makers, an editor and hooks, so that the code which needs a
 * window can get one without including the dialog classes.
 */
#include "import/ui/Import_UI.h"

#include "commands/Import_Item_Editor.h"
#include "import/tabular/Asc_Import.h"
#include "import/ui/DlgAscImport.h"
#include "import/ui/DlgOverwriteOpt.h"
#include "import/ui/DlgRestore.h"
#include "settings/Project_Backup.h"

void Install_Import_UI()
{
    Set_Overwrite_Options_Maker(
        [](TFDConnection& Connection) -> std::unique_ptr<TOverwrite_Options> { return std::make_unique<TdlgOverwriteOpt>(Connection); });
    Set_Import_Wizard_Maker([]() -> std::unique_ptr<TImport_Wizard> { return std::make_unique<TdlgAscImport>(); });
    Set_Import_Item_Editor(Show_Asc_Import);
    // Starts from the current hooks, so that any hook besides these three keeps its value when the
    // set is stored.
    TProject_Backup_Hooks backups = Project_Backup_Hooks();
    backups.Ask_Backup_Description = Ask_Backup_Description;
    backups.Select_Backup_To_Restore = Select_Backup_To_Restore;
    backups.Ask_Pre_Restore_Backup = Ask_Pre_Restore_Backup;
    Set_Project_Backup_Hooks(std::move(backups));
}
