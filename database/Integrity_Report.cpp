/*
 * Runs the data checks on the open project and turns their findings into reports, and also
 * provides the statistics file, the drilled total and the XML export. The entry points that work
 * on the global project first make sure that database, dictionary and project are all there. Both
 * check runs collect their lines in one list object, which holds HTML lines in its view and is
 * linked to a plain-text memo. The full run then saves both forms and prepares a possibly
 * shortened view, while the structure check only returns HTML.
 */
#include "database/Integrity_Report.h"

#include "boreholes/DeDup_INI_Converter.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "database/DictData.h"
#include "database/Total_Depth_Check.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "settings/Clock.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <tuple>

namespace {

bool Project_Ready()
{
    // The order matters: dmf is tested for null before its connection is asked.
    if (dmf && dmf->dmConnection.Connected() && dmDict && Project) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

std::string Now_Text()
{
    return Format_Date_Time(User_Format.ShortDateFormat + " " + User_Format.LongTimeFormat, Now_DateTime(), User_Format);
}

// Cuts at most Count bytes without splitting a UTF-8 character.
std::string Utf8_Head(const std::string& Text, std::size_t Count)
{
    // Past this test Count is below the size, so the loop may read Text[Count]. It steps back
    // while that byte is a UTF-8 continuation byte: for the bytes 61 C3 A9 and Count 2, A9 is one,
    // so Count drops to 1 and only the first letter is kept.
    if (Text.size() <= Count) return Text;
    while (Count > 0 && (static_cast<unsigned char>(Text[Count]) & 0xC0) == 0x80) --Count;
    return Text.substr(0, Count);
}

// Every line gets a line break, the last one included, and these two bytes count towards the
// length limit of the view.
std::string Joined(const std::vector<std::string>& Lines)
{
    std::string all;
    for (const std::string& l : Lines) all += l + "\r\n";
    return all;
}

void Update_Dictionary() { dmDict->UpdateDictionary(std::string(), nullptr, Project->ExecuteScripts); }

}  // namespace

TData_Integrity_Options Read_Data_Integrity_Options()
{
    TData_Integrity_Options o;
    const auto rd = [](const char* key, bool def) { return Read_Opt_Bool("DATA_INTEGRITY", key, def); };
    o.DBSTRUCT = rd("DBSTRUCT", false);
    o.DUPINI = rd("DUPINI", false);
    // This is the one switch that is on by default; it has an effect only when a duplicate check
    // is switched on too.
    o.FIX_DUPS = rd("FIX_DUPS", true);
    o.CHKTD = rd("CHKTD", false);
    o.LITH = rd("LITH", false);
    o.STRAT = rd("STRAT", false);
    o.ZEREZIVIRI = rd("ZEREZIVIRI", false);
    o.DUPTDATA = rd("DUPTDATA", false);
    o.DUPIDATA = rd("DUPIDATA", false);
    o.DUPITEXT = rd("DUPITEXT", false);
    o.DUPPDATA = rd("DUPPDATA", false);
    o.DUPPTEXT = rd("DUPPTEXT", false);
    return o;
}

std::string Integrity_Report_View(const std::string& Html, bool Saved, const std::string& Saved_Line)
{
    // Lengths are in bytes: 10000 are shown whole, 10001 are cut.
    if (Html.size() < 10001) return Html;
    if (!Saved) return "<strong>Partial list...</strong><br><hr>" + Utf8_Head(Html, 10000);
    // The saved line stands at the end of the full text and is lost in the cut, so it is added
    // again here.
    return "<strong>Partial list... (see \"CheckDataIntegrityResults.txt\" file)</strong><br><hr>" + Utf8_Head(Html, 10000) +
           Saved_Line;
}

// Returns true once the checks have run; whether the text file was written is told by Text_Saved.
// The steps append to the list as they go, so their order is the order of the report.
bool Check_Database_Full_Run(const TData_Integrity_Options& Options, TIntegrity_Report& Report)
{
    if (!Project_Ready()) return false;
    TVector_Lines memo;
    TLst list;
    // The list keeps only the address of the memo, so the memo has to outlive it; declaring it
    // first ensures that.
    list.Lst = &memo;
    list.AddLn("<b><u>Check Data Integrity Results</u></b>");
    list.AddLn("<b><u>Project: " + Project->Name() + "</u> - Date: " + Now_Text() + "</b>");
    // The dictionary is updated even when the structure check is off, and before that check, which
    // compares the database against it.
    Update_Dictionary();
    if (Options.DBSTRUCT) dmDict->CheckDb(dmf->dmConnection, &list, Project->ExecuteScripts);
    if (Options.DUPINI && Project->Ini()) DeDup_Ini_Logged(*Project->Ini());
    dmf->CheckTypeTables(list);
    dmf->CheckLocationSymbol(list);
    // Cancelling this calculation is only noted in the report; the checks after it still run.
    if (!dmf->CheckXYZValues(true)) list.AddLn("Calculation of XYZ Values was canceled.");
    if (Options.CHKTD) {
        list.AddLn("");
        std::vector<std::string> lines;
        Check_Total_Depths(*dmf, *dmDict, lines, 2, true);
        // These lines arrive in a vector of their own, so each is added to both forms by hand:
        // with its tags to the view, without them to the memo.
        for (const std::string& l : lines) {
            list.View.push_back(l);
            memo.Add(TLst::StripHTMLTags(l));
        }
    }
    if (Options.LITH) dmf->CheckLithology(list);
    if (Options.STRAT) dmf->CheckStratigraphy(list, lttStrat);
    if (Options.ZEREZIVIRI) dmf->CheckStratigraphy(list, lttZerezIviri);
    const bool fix = Options.FIX_DUPS;
    if (Options.DUPTDATA) dmf->CheckDupTData(list, fix);
    if (Options.DUPIDATA) dmf->CheckDupIData(list, fix);
    if (Options.DUPITEXT) dmf->CheckDupITData(list, fix);
    if (Options.DUPPDATA) dmf->CheckDupPData(list, fix);
    if (Options.DUPPTEXT) dmf->CheckDupPTData(list, fix);
    list.AddLn("");
    const std::string version = Project->VersionStr();
    // The version goes to the two forms separately because only the view carries the italic
    // markup.
    list.View.push_back("<br><i>" + version + "</i>");
    memo.Add(version);

    const std::string folder = Project->Folder();
    const std::string text_file = folder + "CheckDataIntegrityResults.txt";
    Report.Text_Lines = memo.Lines;
    // The text must be complete by now. The line about saving cannot be part of it, since it
    // depends on the result of this call.
    Report.Text_Saved = Save_Text_Array(text_file, memo.Lines, QStringConverter::Utf8);
    const std::string saved_line = "<br><b>Saved to file: <br>&#160;&#160;<i>" + text_file + "</i></b>";
    if (Report.Text_Saved) list.View.push_back(saved_line);
    Report.Shown = Integrity_Report_View(Joined(list.View), Report.Text_Saved, saved_line);
    // The saved line is in the view only while the shown text is built. It is removed before the
    // view is copied for the HTML file, under the same condition that added it, so that no line of
    // the report is popped instead.
    if (Report.Text_Saved) list.View.pop_back();

    std::vector<std::string>& html = Report.Html_Lines;
    html = list.View;
    // The document head and closing tag are put around the copy, so Html_Lines holds exactly what
    // is written, while the shown text has neither.
    html.insert(html.begin(), "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><html><head><title>Check Data Integrity "
                              "Results</title></head><body>");
    html.push_back("</body>");
    Save_Text_Array(folder + "CheckDataIntegrityResults.html", html, QStringConverter::Utf8);
    if (Devavu)
        for (const std::string& l : memo.Lines) Devavu->Add_Memo_Line(l);
    return true;
}

// Unlike the full run, this one does the structure check whatever the options say, and it neither
// shortens the HTML nor saves it. Html is left untouched when no project is open.
bool Check_Database_Run(std::string& Html)
{
    if (!Project_Ready()) return false;
    TVector_Lines memo;
    TLst list;
    list.Lst = &memo;
    list.AddLn("<b><u>Check Database Integrity Results for \"" + Project->Name() + "\"</u></b>");
    list.AddLn(" Date: " + Now_Text());
    Update_Dictionary();
    dmDict->CheckDb(dmf->dmConnection, &list, Project->ExecuteScripts);
    dmf->CheckTypeTables(list);
    list.AddLn("");
    list.AddLn(Project->VersionStr());
    Html = Joined(list.View);
    return true;
}

bool Write_Statistics_File(std::string& File)
{
    if (!Project_Ready()) return false;
    // The path is set before writing, so the caller has it even when the write fails.
    File = Project->Folder() + "Statistics.txt";
    if (Save_Text_Array(File, dmf->Statistics(), QStringConverter::Utf8)) return true;
    if (Current_Logger) Current_Logger->Add("Error: Unable to write " + File);
    return false;
}

std::string Total_Drilled_Thickness_Text(TFDConnection& Connection)
{
    const TVariant sum = Connection.ExecSQLScalar(
        "SELECT Sum( TotalDepth ) FROM {id Location} WHERE Enabled = {l True} AND (\"TotalDepth\" > 0)");
    // In SQL a sum over no rows is NULL, not 0, so a project without matching boreholes gives an
    // empty text.
    return sum.IsNull() ? std::string() : sum.AsString();
}

bool Export_Xml_Execute()
{
    if (!Project_Ready()) return false;
    TSaveDialog dlg;
    dlg.Title = "Select the file to save.";
    dlg.Filter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*";
    dlg.DefaultExt = "xml";
    dlg.InitialDir = Project->Folder();
    dlg.Options = ofPathMustExist;
    if (!dlg.Execute()) return false;
    std::string file = dlg.FileName;
    // The comparison ignores case, so "model.XML" keeps its name while "model.txt" becomes
    // "model.xml".
    if (!Same_Text(Extract_File_Ext(file), ".xml")) file = Change_File_Ext(file, ".xml");
    // Derived from the corrected name, so the two files always share folder and base name.
    const std::string xsd = Change_File_Ext(file, ".xsd");
    // Both names are cleared before the export starts; refusing either question ends it with
    // nothing written.
    for (const auto& [name, kind, label] : {std::tuple{file, std::string("XML"), std::string("database XML file")},
                                            std::tuple{xsd, std::string("XSD"), std::string("database XSD file")}}) {
        if (!File_Exists(name)) continue;
        if (Message_Dlg("The " + kind + " file '" + name + "' exists, delete it?", mtConfirmation, {mbOK, mbCancel}) != mrOk)
            return false;
        Delete_File_Logged(name, label);
    }
    if (Current_Logger) Current_Logger->Add("Export Vantrel Data Structure to XML");
    dmDict->ExportXML(file, true, true, dmf->dmConnection, true, true);
    return true;
}
