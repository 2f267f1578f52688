#include "import/ui/Import_UI.h"

#include "import/ui/DlgOverwriteOpt.h"
#include "import/ui/DlgRestore.h"
#include "settings/Project_Backup.h"

void Install_Import_UI()
{
    Set_Overwrite_Options_Maker(
        [](TFDConnection& Connection) -> std::unique_ptr<TOverwrite_Options> { return std::make_unique<TdlgOverwriteOpt>(Connection); });
    TProject_Backup_Hooks backups = Project_Backup_Hooks();
    backups.Ask_Backup_Description = Ask_Backup_Description;
    backups.Select_Backup_To_Restore = Select_Backup_To_Restore;
    backups.Ask_Pre_Restore_Backup = Ask_Pre_Restore_Backup;
    Set_Project_Backup_Hooks(std::move(backups));
}
