/*
 * Turns a command's options into a menu settings file and back, and answers the questions the
 * launcher has to settle before it closes or loads an example. Saving goes from option lines to a
 * complete script text to disk, while loading brings the script up to date on disk before its
 * settings are applied. The remaining functions keep no state here: they take what they need as
 * arguments or read the project and DNA globals, either of which may be null.
 */
#include "commands/Launcher_Rules.h"

#include "commands/Legacy_Script_Update.h"
#include "commands/dmCommand.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/Web_Endpoints.h"

#include <QFileInfo>

std::vector<std::string> Menu_Settings_File_Lines(unsigned Command, const std::vector<std::string>& Option_Lines)
{
    const int number = static_cast<int>(Command);
    const std::string title = Command_Long_Title_Of(number);
    std::vector<std::string> lines{"EXECUTE: " + Command_Name_Of(number, false) + " " + title};
    lines.insert(lines.end(), Option_Lines.begin(), Option_Lines.end());
    lines.push_back("END: " + title);
    return lines;
}

bool Write_Menu_Settings_File(const std::string& File_Name, unsigned Command,
                              const std::vector<std::string>& Option_Lines)
{
    if (Save_Text_Array(File_Name, Menu_Settings_File_Lines(Command, Option_Lines), QStringConverter::Utf8))
        return true;
    Message_Dlg("The menu settings could not be written to " + File_Name + ".", mtError, {mbOK});
    return false;
}

bool Load_Menu_Settings_File(const std::string& File_Name)
{
    // suffix() gives the text after the last dot without the dot, so "a.b.VnMnu" passes. The
    // extension is asked about before existence is checked, so a missing file with another
    // extension brings up both messages.
    if (!Same_Text(QFileInfo(QString::fromStdString(File_Name)).suffix().toStdString(), "VnMnu") &&
        Message_Dlg("The file is not a VnMenu file.  Do you wish to try to import anyway?", mtWarning, mbYesNo) !=
            mrYes)
        return false;
    if (!QFileInfo::exists(QString::fromStdString(File_Name))) {
        Message_Dlg("The file does not exist.\r" + File_Name, mtWarning, {mbOK});
        return false;
    }
    // Must come before the load, which reads the same file by name; when the update fails no
    // setting has been applied yet.
    if (!Update_Legacy_Script_File(File_Name)) return false;
    std::string command_name;
    Load_Script_Settings(nullptr, File_Name, command_name);
    return true;
}

void Reset_Menu_Settings(const std::vector<std::string>& Option_Lines)
{
    const std::string tables = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    const TMemIniFile defaults(Include_Trailing_Separator(tables) + "ProjectDefaults.ini");
    for (const std::string& line : Option_Lines) {
        std::string section, key, value;
        if (!Split_Script_Line(line, section, key, value) || Same_Text(section, "SYS")) continue;
        // An empty string stands for "no default", so a default that is present but empty cannot
        // blank an option.
        const std::string preset = defaults.ReadString(section, key, "");
        if (!preset.empty()) Write_Opt_String(nullptr, section, key, preset);
    }
}

TClose_Decision Launcher_Close_Decision(bool Force_Close_On_Finish, bool Force_Stay_Open, bool Close_After_Process,
                                        bool Close_Upon_Completion)
{
    // The order is the priority: finishing beats staying open, and staying open beats both
    // ordinary close wishes. With Force_Stay_Open and Close_After_Process both set, the window
    // stays.
    if (Force_Close_On_Finish) return {true, true};
    if (Force_Stay_Open) return {false, false};
    return {Close_After_Process || Close_Upon_Completion, false};
}

bool Launcher_Close_Query(const std::vector<TClosing_Page>& Pages, TSaveOpts& SaveOpts, std::vector<int>& Pages_To_Close)
{
    Pages_To_Close.clear();
    SaveOpts |= soShowReminders;
    int open = static_cast<int>(Pages.size());
    if (open > 1) SaveOpts |= soShowAllOpt;
    bool all_decided = false;
    try {
        // Going backwards yields descending indexes, for three pages 2, 1, 0, so removing pages in
        // that order does not shift the ones still to be removed.
        for (int i = static_cast<int>(Pages.size()) - 1; i >= 0; --i) {
            const TClosing_Page& page = Pages[static_cast<std::size_t>(i)];
            if ((SaveOpts & soShowReminders) && page.Activate) page.Activate();
            bool can_close = true;
            if (!all_decided) {
                if (page.Close_Query) page.Close_Query(can_close, SaveOpts);
                if (SaveOpts & soShowAllOpt) all_decided = true;
            }
            // A page without a Close_Query keeps the initial true and counts as agreeing.
            if (can_close) {
                Pages_To_Close.push_back(i);
                --open;
            }
        }
    } catch (const std::exception& e) {
        Pages_To_Close.clear();
        Message_Dlg(std::string("FormCloseQuery Failure: ") + e.what(), mtError, {mbOK});
        return false;
    }
    // One refusal keeps the whole window: if two of three pages agree, open is 1 and the two
    // collected indexes are dropped, so no page is closed alone.
    if (open > 0) {
        Pages_To_Close.clear();
        Message_Dlg("Form close canceled, " + std::to_string(open) + " frames still open.", mtWarning, {mbOK});
        return false;
    }
    return true;
}

int Ctrl_Digit_Page(int Digit, int Page_Count)
{
    if (Digit < 1 || Digit > 9 || Digit > Page_Count) return -1;
    return Digit - 1;
}

namespace {

std::string Samples_Folder()
{
    const std::string root = DNA ? DNA->User_Root_Folder : std::string();
    return Include_Trailing_Separator(Include_Trailing_Separator(root) + "Samples");
}

}  // namespace

std::vector<std::string> Launcher_Samples(unsigned Command)
{
    std::vector<std::string> found;
    for (const std::string& name : Command_Samples_Of(static_cast<int>(Command)))
        if (QFileInfo::exists(QString::fromStdString(Samples_Folder() + name))) found.push_back(name);
    return found;
}

std::vector<std::string> Launcher_Videos(unsigned Command)
{
    std::vector<std::string> found;
    for (const std::string& name : Command_Videos_Of(static_cast<int>(Command))) {
        // The pages are tried one after another and the time limits add up, so three that do not
        // answer can take about 15 seconds.
        const std::string address = Knowledge_Base_Video_Address(name);
        if (!address.empty() && Web_Page_Answers(address, 5000)) found.push_back(name);
    }
    return found;
}

std::string Example_File_To_Load(const std::string& Sample_Name)
{
    const std::string folder = Samples_Folder();
    const std::string project = Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
    // Both sides carry a trailing separator, so the folders compare in the same form; without a
    // project the right side is empty and the question is asked.
    if (Same_Text(folder, project)) return Sample_Name;
    if (Message_Dlg("Sample files may not work correctly if they reference files\r\nin the Samples folder.\r\n"
                    "Do you want to continue?",
                    mtConfirmation, mbYesNo) != mrYes)
        return std::string();
    return folder + Sample_Name;
}
