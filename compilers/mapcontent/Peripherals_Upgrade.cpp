/*
 * Moves the peripherals keys of the project's settings from their old names to the new ones and
 * gives the items fixed default positions. Upgrade_Peripherals_Settings decides from one old key
 * whether there is work to do, upgrades both sections through Rename_Settings_Key and
 * Write_Values, and then saves once. The upgrade moves that old key away, so a later call finds
 * nothing to do and leaves positions changed since then alone.
 */
#include "compilers/mapcontent/Peripherals_Upgrade.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <utility>
#include <vector>

namespace {

TMemIniFile* Project_Ini() { return Project ? Project->Ini() : nullptr; }

void Write_Values(TMemIniFile& Ini, const std::string& Section,
                  const std::vector<std::pair<const char*, double>>& Values)
{
    for (const auto& [key, value] : Values) Ini.WriteString(Section, key, Float_To_Invariant_Text(value));
}

}  // namespace

void Rename_Settings_Key(const std::string& Old_Section, const std::string& Old_Key, const std::string& New_Section,
                         const std::string& New_Key)
{
    TMemIniFile* ini = Project_Ini();
    // Existence is tested, not the text, so a key with an empty value still moves, while a missing
    // old key leaves the new one as it stands.
    if (!ini || !ini->ValueExists(Old_Section, Old_Key)) return;
    const std::string value = ini->ReadString(Old_Section, Old_Key, "");
    // Replaces whatever the new key held. The old and new places must differ, or the delete below
    // would remove the value just written.
    ini->WriteString(New_Section, New_Key, value);
    ini->DeleteKey(Old_Section, Old_Key);
}

void Upgrade_Peripherals_Section(const std::string& S)
{
    TMemIniFile* ini = Project_Ini();
    if (!ini) return;
    const auto move = [&](const std::string& from, const std::string& to) { Rename_Settings_Key(S, from, S, to); };
    move("TITLE_BLOCK", "BLOCK");
    move("TITLE_BLOCK_PLOT_LOGO", "BLOCK_PLOT_LOGO");
    move("TITLE_BLOCK_LOGO_FILE", "BLOCK_LOGO_FILE");
    for (int i = 1; i <= 6; ++i) move("TITLE_BLOCK_COMPANY_" + std::to_string(i), "BLOCK_COMPANY_" + std::to_string(i));
    move("TITLE_BLOCK_PROJECT", "BLOCK_PROJECT");
    for (int i = 1; i <= 8; ++i) move("TITLE_BLOCK_REVISION_" + std::to_string(i), "BLOCK_REVISION_" + std::to_string(i));
    // Write_Values overwrites without looking, so positions already in the section are replaced by
    // these.
    Write_Values(*ini, S, {{"BLOCK_X", 101}, {"BLOCK_Y", 42}, {"BLOCK_W", 125.6}, {"BLOCK_H", 42.4}});
    move("COLOR_LEGEND", "COLORKEY");
    Write_Values(*ini, S, {{"COLORKEY_X", 101}, {"COLORKEY_Y", 100}, {"COLORKEY_W", 15}, {"COLORKEY_H", 56}});
    Write_Values(*ini, S, {{"IMAGE_X", -16}, {"IMAGE_Y", 100}, {"IMAGE_W", 15}, {"IMAGE_H", 100}});
    move("NORTH_ARROW", "NORTH");
    move("NORTH_ARROW_IMAGE", "NORTH_IMAGE");
    Write_Values(*ini, S, {{"NORTH_X", 90.3}, {"NORTH_Y", -1}, {"NORTH_W", 10}, {"NORTH_H", 10}});
    Write_Values(*ini, S, {{"SCALEBAR_X", 0}, {"SCALEBAR_Y", -0.7}, {"SCALEBAR_W", 89}, {"SCALEBAR_H", 10}});
    move("SYMBOL_KEY", "SYMKEY");
    move("SYMBOL_KEY_TITLE", "SYMKEY_TITLE");
    move("SYMBOL_KEY_TITLE_SIZE", "SYMKEY_TITLE_SIZE");
    // Both moves must stay ahead of the write below: in the other order an old TITLE_WIDTH would
    // replace the default width of 100.
    move("TITLE_WIDTH", "TITLE_W");
    move("TITLE_HEIGHT", "TITLE_H");
    Write_Values(*ini, S, {{"TITLE_X", 0}, {"TITLE_Y", 111}, {"TITLE_W", 100}, {"TITLE_H", 10}});
    Write_Values(*ini, S, {{"LITHKEY_X", 110}, {"LITHKEY_Y", 100}, {"LITHKEY_W", 18}, {"LITHKEY_H", 57},
                           {"LITHKEY_BOX_WIDTH", 28}});
    Write_Values(*ini, S, {{"STRATKEY_X", 121}, {"STRATKEY_Y", 100}, {"STRATKEY_W", 18}, {"STRATKEY_H", 57},
                           {"STRATKEY_BOX_WIDTH", 28}});
    Write_Values(*ini, S, {{"AQUAKEY_X", 144}, {"AQUAKEY_Y", 100}, {"AQUAKEY_W", 18}, {"AQUAKEY_H", 57},
                           {"AQUAKEY_BOX_WIDTH", 28}});
    Write_Values(*ini, S, {{"CONSTKEY_X", 132}, {"CONSTKEY_Y", 100}, {"CONSTKEY_W", 18}, {"CONSTKEY_H", 57},
                           {"CONSTKEY_BOX_WIDTH", 28}});
}

void Upgrade_Peripherals_Settings()
{
    TMemIniFile* ini = Project_Ini();
    if (!ini || !ini->ValueExists("PERI2D", "NORTH_ARROW")) return;
    // Asked before the sections are upgraded, because the upgrade itself creates NORTH. Without
    // DNA the run counts as interactive and the message is shown.
    if (!ini->ValueExists("PERI2D", "NORTH") && !(DNA && DNA->Batch_Mode()))
        Show_Message("The Peripherals menu settings for this project were generated\r"
                     "with an older version of Vantrel that pre-dates a redesign\r"
                     "of the Peripherals designer.  As a consequence, you may need\r"
                     "to re-adjust the Peripherals settings.\r"
                     "\r" +
                     std::string(33, ' ') + "Sorry for the inconvenience.");
    Upgrade_Peripherals_Section("PERI2D");
    // Depends on PERI2D alone: the location map section gets its default positions even when it
    // held no old keys.
    Upgrade_Peripherals_Section("PERI2D_LOCMAP");
    Project->UpdateProjectIniFile();
}
