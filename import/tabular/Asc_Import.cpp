/*
 * Imports text, Excel and penetrometer files into the project's tables, and lets the user edit a
 * playlist item for such an import. DoImport prepares the error log, table list and settings, then
 * gets a reader from the wizard, a template, automatic mapping or a penetrometer file. Blocks are
 * mapped while the reader's ReadData is off; DoImport settles units and the depth factor, turns it
 * on, and Save_Blocks writes everything in one transaction. ShowImport runs only the wizard,
 * between ReadScriptContent and WriteScriptLines. The wizard works on the shared table list, so it
 * is released first.
 */
#include "import/tabular/Asc_Import.h"
#include "import/tabular/Penetrometer.h"

#include "commands/Launch_Command.h"
#include "commands/Menu_Settings.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/Borehole_Records.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "import/tabular/Ado_Import_Template.h"
#include "import/tabular/BM_Exchange_Settings.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Report.h"
#include "import/tabular/Import_Tables.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/ErrorObj.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <map>

namespace {

const char* const kSection = "BM_EXCHANGE";
const char* const kCancelled = "Info: Import cancelled.";
const char* const kErrorLog = "ImportError.log";

// An abort can come from the global poll or from the logger's own flag; either one stops the run.
bool Aborted() { return Poll_Global_Abort() || Current_Logger->GetAborted(); }

// Without a DNA object the run counts as interactive.
bool Batch_Mode() { return DNA && DNA->Batch_Mode(); }

bool Reader_Type_Of(std::uint32_t Command, TImportReaderType& Type)
{
    // Two commands lead to the text reader and two to Excel. An unknown command leaves Type
    // unchanged, and DoImport then returns false.
    switch (Command) {
    case 810: case 881: Type = irtAscii; return true;
    case 831: case 880: Type = irtExcel; return true;
    case 520: Type = irtPenetrometer; return true;
    default: return false;
    }
}

// Every type but Excel gets REPORT_NAME, so callers must deal with a penetrometer before asking
// for the key.
const char* Input_File_Key(TImportReaderType Type) { return Type == irtExcel ? "XLS_FILE_NAME" : "REPORT_NAME"; }

void Check_Replace_Mode(int Mode)
{
    if (Mode < 0 || Mode > 3) throw EImportException("Invalid Replace Mode option.");
}

// A settings Boolean: any integer other than 0, or a word beginning with T or Y.
bool Script_Bool(const std::string& Text)
{
    int v = 0;
    return Try_Settings_Int(Text, v) ? v != 0 : Text_To_Bool(Text);
}

// The items of a comma text: commas and blanks separate them, except inside double quotes.
std::vector<std::string> Split_Comma_Text(const std::string& Text)
{
    // Empty items are kept because ApplyLocFieldsMap uses an item's position as a column number.
    // The text A,"B C",,D, gives five items: A, B C, an empty one, D and an empty one, so D has
    // position 3.
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = Text.size();
    // The cast keeps bytes above 127 from turning negative where char is signed, which would make
    // them count as blanks.
    auto blank = [&](std::size_t k) { return k < n && static_cast<unsigned char>(Text[k]) <= ' '; };
    while (blank(i)) ++i;
    while (i < n) {
        std::string item;
        if (Text[i] == '"') {
            for (++i; i < n; ++i) {
                // A doubled quote inside quotes stands for one quote character and does not end
                // the item.
                if (Text[i] == '"' && i + 1 < n && Text[i + 1] == '"') item += Text[++i];
                else if (Text[i] == '"') break;
                else item += Text[i];
            }
            // Steps past the closing quote. Text that follows it directly joins the same item, so
            // "A"B gives AB. If the quote was never closed, i is already past the end and the
            // loops below stop at once.
            ++i;
            while (i < n && Text[i] != ',' && !blank(i)) item += Text[i++];
        } else {
            while (i < n && Text[i] != ',' && !blank(i)) item += Text[i++];
        }
        items.push_back(item);
        while (blank(i)) ++i;
        if (i < n && Text[i] == ',') {
            ++i;
            while (blank(i)) ++i;
            // A comma at the very end means one more item, an empty one, which the outer loop
            // would no longer reach.
            if (i >= n) items.emplace_back();
        }
    }
    return items;
}

// Where the run keeps the penetrometer target: appended to the list as "Penetrometer", its
// block "Field Scout SC900", with the reader's depth increment and metric flag.
void Add_Penetrometer_Target(TTableList& List, TPenReader& Reader)
{
    // The fields are filled in before Append, because the move leaves target empty and List owns
    // the table from then on.
    auto target = std::make_unique<TvnPenetrometer>("Penetrometer", &List);
    target->BlockName = "Field Scout SC900";
    target->depth_increment = Reader.depth_increment;
    target->Metric = Reader.Metric;
    List.Append(std::move(target));
}

// The question at the end of an interactive run that had errors.
void Offer_Error_Log()
{
    TErrorObj* err = Global_Error_Obj;
    if (!err || err->ErrorCount <= 0) return;
    const std::string text = "There were " + std::to_string(err->ErrorCount) +
                             " import errors. Would you like to view the error log: \r" + err->ErrFilename();
    // No is the default, and any answer other than Yes ends here without showing the log.
    if (Message_Dlg(text, mtInformation, {mbYes, mbNo}, mrNo) != mrYes) return;
    err->CloseErrFile();
    TText_Lines lines;
    Load_Text_List(err->ErrFilename(), &lines);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    Devavu_Warning(all, 0);
}

}  // namespace

TAscImport::TAscImport(std::uint32_t aCommand, std::int32_t aCurInclin) : CurInclin(aCurInclin), fCommand(aCommand) {}

TAscImport::~TAscImport() = default;

// Project is used without a check, so both callers test it before they create the scope.
TAscImport::TRun_Scope::TRun_Scope(TAscImport& Run) : fRun(Run) { Project->LoadErrObj(kErrorLog); }

TAscImport::TRun_Scope::~TRun_Scope()
{
    // The wizard was set up with a reference to the table list, so it goes first. The error object
    // is cleared last, so it is still there while the other two are released.
    fRun.fWizard.reset();
    fRun.fVnTables.reset();
    if (Project) Project->ClearErrObj();
}

// ---------------------------------------------------------------- options

void TAscImport::ReadSettings()
{
    // ReaderType and fVnTables must be set before this is called: the first selects the file
    // setting, the second receives the overwrite mode.
    ReplaceMode = Read_Opt_Int(kSection, "REPLACE_MODE", 0);
    Check_Replace_Mode(ReplaceMode);
    fVnTables->DupDlg().SetOverwriteOption(ReplaceMode);
    // The penetrometer keeps its input file in a settings section of its own; the other readers
    // share BM_EXCHANGE with one key per type.
    fImportFilename = ReaderType == irtPenetrometer ? Read_Opt_Filename("SC9000_IMPORT", "INPUT_FILE", "")
                                                    : Read_Opt_Filename(kSection, Input_File_Key(ReaderType), "");
    ReaderHasColTitles = Read_Opt_Bool(kSection, "INCLUDE_COLUMN_TITLES", false);
    AddBHAsNeeded = Read_Opt_Bool(kSection, "ADD_BOREHOLES", true);
    MultDepth = Read_Opt_Bool(kSection, "MULTIPLY_DEPTHS", false);
    // A stored factor has no effect while MULTIPLY_DEPTHS is off.
    DepthMultiplier = MultDepth ? Read_Opt_Float(kSection, "DEPTH_MULTIPLIER", 1.0) : 1.0;
}

void TAscImport::ReadScriptContent(const std::vector<std::string>& Lines)
{
    // Keys are looked up without regard to case, and when a key occurs twice the later line wins.
    std::map<std::string, std::string, TNoCaseLess> values;
    for (const std::string& line : Lines) {
        if (Trim(line).empty()) continue;
        std::string section, key, value;
        Parse_Define_Line(line, section, key, value);
        if (!Same_Text(section, kSection))
            throw EImportException("Playlist content contains a value not in the \"BM_EXCHANGE\" grouping.");
        values[key] = value;
    }
    // A missing key and an empty value both come back as "", so flag and file treat them alike.
    auto text = [&](const char* key) {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    auto flag = [&](const char* key, bool def) { return text(key).empty() ? def : Script_Bool(text(key)); };
    // Turns a path stored relative to the project into a full one, the reverse of the stripping in
    // WriteScriptLines.
    auto file = [&](const char* key) { return text(key).empty() ? std::string() : Add_Project_Folder(text(key)); };
    int mode = 1;
    // Text that is not an integer gives mode 1, but an integer outside 0 to 3 is refused by the
    // check below. ReadSettings uses 0 when the setting is absent.
    if (!Try_Settings_Int(text("REPLACE_MODE"), mode)) mode = 1;
    Check_Replace_Mode(mode);
    ReplaceMode = mode;
    fImportFilename = ReaderType == irtAscii || ReaderType == irtExcel ? file(Input_File_Key(ReaderType)) : std::string();
    fTemplate = file("TEMPLATE");
    if (!Try_Settings_Int(text("USE_INCLUDES"), fUseIncludes)) fUseIncludes = 0;
    // Column titles default to true for a playlist item, while ReadSettings takes false when the
    // setting is absent.
    ReaderHasColTitles = flag("INCLUDE_COLUMN_TITLES", true);
    AddBHAsNeeded = flag("ADD_BOREHOLES", true);
    MultDepth = flag("MULTIPLY_DEPTHS", false);
    // Written invariant; items saved by earlier versions hold the user's format.
    const std::string factor = Trim(text("DEPTH_MULTIPLIER"));
    double v = 1.0;
    if (!Try_Val_Text_To_Float(factor, v) && !Try_Text_To_Float(factor, v)) v = 1.0;
    DepthMultiplier = MultDepth ? v : 1.0;
}

void TAscImport::WriteScriptLines(std::vector<std::string>& Lines) const
{
    Lines.clear();
    auto put = [&](const char* key, const std::string& value) { Record_Script_Line(&Lines, kSection, key, value); };
    put("USE_INCLUDES", std::to_string(fUseIncludes));
    put("MULTIPLY_DEPTHS", MultDepth ? "1" : "0");
    put("INCLUDE_COLUMN_TITLES", ReaderHasColTitles ? "1" : "0");
    put("ADD_BOREHOLES", AddBHAsNeeded ? "1" : "0");
    if (!fImportFilename.empty() && (ReaderType == irtAscii || ReaderType == irtExcel))
        put(Input_File_Key(ReaderType), Strip_Project_Folder(fImportFilename));
    // A template is required because ShowImport refuses to open an item without one.
    if (fTemplate.empty()) throw EImportException("No Template was specified.");
    put("TEMPLATE", Strip_Project_Folder(fTemplate));
    put("REPLACE_MODE", std::to_string(ReplaceMode));
    put("DEPTH_MULTIPLIER", Settings_Float_Text(DepthMultiplier));
}

// ---------------------------------------------------------------- opening the input

std::unique_ptr<TCustomReader> TAscImport::OpenReader(const std::string& fileName)
{
    if (fileName.empty() || !File_Exists(fileName)) throw EImportException("Invalid filename\r\n[" + fileName + "]");
    std::unique_ptr<TCustomReader> reader = New_Import_Reader(ReaderType);
    // Set before the file is opened and its blocks are listed, so the reader already knows whether
    // to expect a title line.
    reader->Current().hasColTitles = ReaderHasColTitles;
    reader->SetFilename(fileName);
    reader->GetAvailableBlocks();
    // ReadData stays off while blocks are being mapped. DoImport turns it on just before
    // Save_Blocks.
    reader->ReadData = false;
    return reader;
}

std::unique_ptr<TCustomReader> TAscImport::OpenTemplate(const std::string& templateFile)
{
    IXMLAdoImportTemplateType tmpl = Load_Ado_Import_Template(templateFile);
    std::string input = Trim(tmpl->ConnectionString());
    // Takes off one pair of enclosing quotes and the blanks inside them. The length test keeps a
    // lone quote character from being treated as a pair.
    if (input.size() >= 2 && input.front() == '"' && input.back() == '"') input = Trim(input.substr(1, input.size() - 2));
    // A file named by the template goes before the one from the settings, which is used only when
    // the template names none and the file exists.
    if (!input.empty()) {
        input = Add_Project_Folder(input);
    } else if (File_Exists(fImportFilename)) {
        input = fImportFilename;
    } else {
        Global_Error_Obj->ReportErrorWReturn(esError, "Missing Import file",
                                             "The template does not contain an import filename and none has been defined.\r\n"
                                             "Please set the import filename then open the template.",
                                             {mbOK}, mrOk);
        // The null reader makes DoImport log the run as cancelled and return false.
        return nullptr;
    }
    fImportFilename = input;
    std::unique_ptr<TCustomReader> reader = OpenReader(input);
    fVnTables->OpenFromTemplate(*tmpl, *reader, fUnitz);
    // The template's coordinate system is used only when the mapped Units table leaves CoordType
    // undefined. GetUnitz then lays the template's values over those in own before they go back to
    // the table.
    if (auto* units = dynamic_cast<TvnUnitsTable*>(fVnTables->FindTable("Units"));
        units && units->FieldByName("CoordType").AsVnUnit() == Units_Undefined) {
        TUnitz own;
        units->UpdateVnUnits(own);
        tmpl->GetUnitz(own);
        units->InitializeVnUnits(own);
    }
    return reader;
}

std::unique_ptr<TCustomReader> TAscImport::OpenFromSettings()
{
    fUseIncludes = Read_Opt_Int(kSection, "USE_INCLUDES", 0);
    fTemplate = Read_Opt_Filename(kSection, "TEMPLATE", "");
    // USE_INCLUDES 0 needs a template that exists, and 1 selects automatic mapping. Any other
    // value, or 0 without the template file, gives no reader, so the run ends as cancelled.
    if (fUseIncludes == 0 && !fTemplate.empty() && File_Exists(fTemplate)) return OpenTemplate(fTemplate);
    if (fUseIncludes != 1) return nullptr;
    std::unique_ptr<TCustomReader> reader = OpenReader(fImportFilename);
    TBMExchangeSettings exchange(kSection);
    exchange.Initialize(kSection);
    AutoMapBlocks(*reader);
    const std::string synonyms = Read_Opt_String(kSection, "SYNONYM_TABLE", "");
    if (!synonyms.empty()) ApplySynonymTable(*reader, synonyms);
    // The second pass is needed because the synonyms have just changed the expected block names,
    // which the first pass matched in their old form.
    AutoMapBlocks(*reader);
    // Clearing BlockName makes Save_Blocks pass over a table that is switched off. This has to
    // follow both mapping passes, since either could set the name again.
    for (const auto& [key, table] : Exchange_Table_Keys())
        if (!exchange.GetValue(key))
            if (TvnTableCustom* t = fVnTables->FindTable(table)) t->BlockName.clear();
    const std::string map = Trim(Read_Opt_String(kSection, "LOC_FIELDS_MAP", ""));
    // Comes last because it replaces the Location mapping made above. If Location was switched
    // off, its BlockName is empty and the map is ignored.
    if (!map.empty()) ApplyLocFieldsMap(map);
    return reader;
}

std::unique_ptr<TCustomReader> TAscImport::OpenPenetrometerFile()
{
    TOpenDialog dialog;
    dialog.Title = "Open a Field Scout Penetrometer file";
    dialog.Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    dialog.DefaultExt = ".txt";
    dialog.FileName = fImportFilename;
    dialog.InitialDir = Extract_File_Path(fImportFilename);
    dialog.Options = ofPathMustExist | ofFileMustExist;
    // Cancelling the dialog returns no reader, which DoImport reports as a cancelled import.
    if (!dialog.Execute()) return nullptr;
    fImportFilename = dialog.FileName;
    return OpenPenetrometerInput();
}

std::unique_ptr<TCustomReader> TAscImport::OpenPenetrometerInput()
{
    // These three values override what ReadSettings took from the settings, for the dialog and the
    // batch path alike.
    fVnTables->DupDlg().SupressDlg = true;
    ReaderHasColTitles = false;
    AddBHAsNeeded = true;
    std::unique_ptr<TCustomReader> reader = OpenReader(fImportFilename);
    // The cast relies on ReaderType being irtPenetrometer, which DoImport checks before it calls
    // either penetrometer method.
    auto& pen = static_cast<TPenReader&>(*reader);
    Add_Penetrometer_Target(*fVnTables, pen);
    // With MultDepth on, DoImport keeps the factor set here instead of working one out from the
    // input units. For a project in metres a metric file gives 0.01; for one in feet, inches give
    // 1/12.
    MultDepth = true;
    DepthMultiplier = Convert_Units_Value(1, pen.Metric ? Linear_Centimeters : Linear_Inches, Project->ZUnits());
    return reader;
}

TCustomReader* TAscImport::RunWizard()
{
    fWizard = New_Import_Wizard();
    InitWizard();
    // The handler captures this, which is sound as long as the wizard belongs to this object and
    // is released with it or earlier.
    fWizard->OnSaveToPlaylist = [this](TImport_Wizard& w) { SaveToPlaylist(w); };
    return ShowWizard(0);
}

void TAscImport::InitWizard()
{
    fWizard->Init(fCommand, *fVnTables, ReaderType);
    TImport_Wizard_Options o;
    o.WarnOnExisting = !(Global_Error_Obj && Global_Error_Obj->SuppressDlg());
    o.HasColTitles = ReaderHasColTitles;
    o.AddBoreholes = AddBHAsNeeded;
    o.MultDepth = MultDepth;
    o.DepthMultiplier = DepthMultiplier;
    // The overwrite mode comes from the duplicate dialog, so SetOverwriteOption must have been
    // called before the wizard is set up.
    o.OverWrite = fVnTables->DupDlg().OverwriteOption();
    o.InputFile = fImportFilename;
    o.TemplateFile = fTemplate;
    fWizard->SetOptions(o);
}

TCustomReader* TAscImport::ShowWizard(int Page)
{
    // On acceptance the wizard stays alive, because the returned reader comes from it and is
    // needed until the blocks are saved. On cancel the added fields are dropped, the wizard is
    // released and null is returned.
    if (fWizard->Show(Page)) {
        if (fVnTables->FieldAdded) fVnTables->Dict().CheckDb(fVnTables->Connection(), nullptr, true);
        ReadWizardOptions();
        return fWizard->Reader();
    }
    fVnTables->ClearAddedFields();
    fWizard.reset();
    return nullptr;
}

// The input file is left out on purpose: ReadWizardOptions takes it only under a condition,
// SaveToPlaylist takes it each time.
void TAscImport::Take_Wizard_Options(const TImport_Wizard_Options& o)
{
    ReaderHasColTitles = o.HasColTitles;
    AddBHAsNeeded = o.AddBoreholes;
    MultDepth = o.MultDepth;
    DepthMultiplier = o.DepthMultiplier;
    fTemplate = o.TemplateFile;
    ReplaceMode = o.OverWrite;
}

void TAscImport::ReadWizardOptions()
{
    const TImport_Wizard_Options o = fWizard->Options();
    fWarnOnExisting = o.WarnOnExisting;
    if (Global_Error_Obj) Global_Error_Obj->SetSuppressDlg(!o.WarnOnExisting);
    Take_Wizard_Options(o);
    fVnTables->DupDlg().SetOverwriteOption(o.OverWrite);
    // With IncludeInputFile set, fImportFilename keeps the value it had before the wizard was
    // shown.
    if (!o.IncludeInputFile) fImportFilename = o.InputFile;
}

void TAscImport::SaveToPlaylist(TImport_Wizard& Wizard)
{
    std::string title = Command_Long_Title_Of(static_cast<int>(fCommand));
    // Cancelling the title question leaves this object and the playlist as they were.
    if (!Input_Query("Playlist Item Title", "Item Title:", title)) return;
    const TImport_Wizard_Options o = Wizard.Options();
    Take_Wizard_Options(o);
    fImportFilename = o.InputFile;
    std::vector<std::string> lines;
    // Raises when no template is chosen, before the playlist is touched.
    WriteScriptLines(lines);
    TPlaylist_Items* items = Launch_Services().Main_Playlist ? Launch_Services().Main_Playlist() : nullptr;
    if (!items) throw EImportException("No playlist is open.");
    items->Add_Ingredient_To_List(fCommand, title, title, true, lines);
}

void TAscImport::AutoMapBlocks(TCustomReader& Reader)
{
    try {
        for (const auto& block : Reader.AvailableBlocks) {
            if (TvnTableCustom* t = fVnTables->FindVnTable(block.first)) {
                t->BlockName = block.first;
                // A block whose own name finds a table is settled here; the expected names are
                // tried only for the others.
                continue;
            }
            for (const auto& [table, name] : Reader.ExpectedBlocks)
                if (Same_Text(name, block.first))
                    if (TvnTableCustom* t = fVnTables->FindVnTable(table)) {
                        t->BlockName = block.first;
                        break;
                    }
        }
        for (int i = 0; i < fVnTables->Count(); ++i) {
            TvnTableCustom& t = fVnTables->Items(i);
            // The order of the tests matters: FindBlock positions the reader, and MoveNext must
            // succeed before Current is used for mapping.
            if (t.BlockName.empty() || !Reader.FindBlock(t.BlockName) || !Reader.MoveNext()) continue;
            t.MapFields(Reader.Current());
            // The Units line is parsed already during mapping, so that DoImport knows the input's
            // units before any depth is saved.
            if (t.TableName == "Units" && Reader.Current().LineCount() > 0) t.ParseString(Reader.Current().Lines[0]);
        }
    } catch (const std::exception& e) {
        // An error is shown but does not end the run. Mappings made before it remain.
        Devavu_Error(e.what(), 0);
    }
}

void TAscImport::ApplySynonymTable(TCustomReader& Reader, const std::string& Name)
{
    TFDConnection& c = fVnTables->Connection();
    if (!Lookup_Table_Exists(Name, "Synonym", &c)) return;
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT s.{id Target}, s.{id Replacement} FROM {id tSynonym} s JOIN {id ProjectTables} p ON "
              "s.{id ProjectTablesId} = p.{id ProjectTablesId} WHERE p.{id TableName} = :Name AND p.{id TableType} = "
              ":Kind ORDER BY s.{id SortOrder}",
              rows, {TVariant(Name), TVariant(std::string("Synonym"))});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string target = rows->Fields()[0].AsString();
        // Only the expected names change here, so AutoMapBlocks must run afterwards. If a target
        // occurs in several rows, the last one in SortOrder wins.
        for (auto& pair : Reader.ExpectedBlocks)
            if (Same_Text(pair.first, target)) pair.second = rows->Fields()[1].AsString();
    }
}

void TAscImport::ApplyLocFieldsMap(const std::string& Map)
{
    TvnTableCustom* loc = fVnTables->FindTable("Location");
    if (!loc || loc->BlockName.empty()) return;
    // The map replaces the automatic mapping as a whole; earlier mappings do not survive for
    // fields it leaves out.
    loc->ClearFieldMappings();
    const std::vector<std::string> items = Split_Comma_Text(Map);
    for (std::size_t n = 0; n < items.size(); ++n) {
        const std::string name = Trim(items[n]);
        // An empty item is skipped but still counts as a column: for the map X,,Y the field X gets
        // input field 0 and Y gets 2.
        if (name.empty()) continue;
        if (TvnFieldCustom* f = loc->FindField(name)) f->InputFieldNo = static_cast<int>(n);
        else Report_Reader_Error(esWarning, "Missing Field Map", "Field Map fieldname \"" + name + "\" was not found.");
    }
}

// ---------------------------------------------------------------- the run

void TAscImport::Save_Blocks(TCustomReader& Reader)
{
    auto stop_on_abort = [] {
        if (Aborted()) throw EAbort("Import aborted: nothing was imported.");
    };
    // The whole run is one transaction, so leaving this method by an exception keeps none of the
    // blocks already saved.
    TTransaction_Guard transaction(fVnTables->Connection());
    bool orientation = false;
    try {
        // Tables derived from TvnFkTable are saved in a first pass, so their records are already
        // written when the second pass saves the other tables.
        for (int i = 0; i < fVnTables->Count(); ++i) {
            TvnTableCustom& t = fVnTables->Items(i);
            if (!dynamic_cast<TvnFkTable*>(&t)) continue;
            // Set before the block test, so Location has the choice even when the input holds no
            // Location block of its own.
            if (auto* loc = dynamic_cast<TvnLocTable*>(&t)) loc->AddBHAsNeeded = AddBHAsNeeded;
            if (t.BlockName.empty() || !Reader.FindBlock(t.BlockName) || !Reader.MoveNext()) continue;
            t.SaveBlock(Reader.Current());
            stop_on_abort();
        }
        for (int i = 0; i < fVnTables->Count(); ++i) {
            TvnTableCustom& t = fVnTables->Items(i);
            if (dynamic_cast<TvnFkTable*>(&t) || t.BlockName.empty()) continue;
            // Unlike the first pass, this one takes every block with the table's name. The search
            // starts from -1, ahead of the first block, and at carries the position from one call
            // to the next.
            for (int at = -1; Reader.FindBlockN(t.BlockName, at) && Reader.MoveNext();) {
                t.SaveBlock(Reader.Current());
                stop_on_abort();
                if (dynamic_cast<TvnDimTable*>(&t)) Dimensions_Imported = true;
                if (Same_Text(t.TableName, "Orientation")) orientation = true;
            }
        }
        // An abort between blocks ends the reader's blocks early: nothing of the run is kept.
        stop_on_abort();
        // Still inside the transaction, so a failure here undoes the import as well.
        Purge_Unused_Types(fVnTables->Connection());
    } catch (...) {
        // Pending comments are written before the transaction ends, so they go with it.
        fWizard.reset();
        fVnTables.reset();
        throw;
    }
    // The counts live in the tables, so the line is built before they are released, but it is
    // logged only after the commit.
    const std::string counts = Count_Line();
    // On success too, releasing the tables writes pending comments, so it must come before Commit.
    // Reader may have come from the wizard and must not be used after this line.
    fWizard.reset();
    fVnTables.reset();
    transaction.Commit();
    // Set only after the commit; a run that fails or is aborted leaves the false that DoImport
    // assigned.
    OnlyDoNulls = !orientation;
    Current_Logger->Add(counts);
}

std::string TAscImport::Count_Line() const
{
    std::string text;
    for (int i = 0; i < fVnTables->Count(); ++i) {
        const TvnTableCustom& t = fVnTables->Items(i);
        // Tables that saw no line are left out. A table with 12 lines taken and 1 refused adds its
        // caption and "12 taken, 1 refused"; if no table is listed the text says "none".
        if (t.LinesTaken + t.LinesRefused == 0) continue;
        text += (text.empty() ? "" : "; ") + t.Caption + " " + std::to_string(t.LinesTaken) + " taken, " +
                std::to_string(t.LinesRefused) + " refused";
    }
    return "Info: Lines imported: " + (text.empty() ? std::string("none") : text) + ".";
}

bool TAscImport::DoImport()
{
    OnlyDoNulls = false;
    Dimensions_Imported = false;
    if (!Project) throw EImportException("No project is open.");
    const TRun_Scope scope(*this);
    // A destructor does the hiding so that the progress display goes away on each way out,
    // exceptions included.
    struct THide_Progress {
        ~THide_Progress() { Current_Logger->Hides(); }
    } hide;
    Global_Error_Obj->ShowDisableMsgCbx = true;
    Global_Error_Obj->SetSuppressDlg(Batch_Mode());
    Global_Error_Obj->SetMode(elmScreenAndFile);
    // The list must exist before ReadSettings, which passes the overwrite mode on to its duplicate
    // dialog.
    fVnTables = Build_Import_Table_List(CurInclin, true, false);
    if (!Reader_Type_Of(fCommand, ReaderType)) return false;
    ReadSettings();
    // A first value for the time of opening and mapping. It is set again below, because the wizard
    // or the penetrometer may change the factor.
    fVnTables->DepthMultiplier = DepthMultiplier;
    std::unique_ptr<TCustomReader> own;
    TCustomReader* reader = nullptr;
    if (Batch_Mode()) {
        fVnTables->DupDlg().SupressDlg = true;
        // A penetrometer file has no template or blocks to map: a playlist's run takes the
        // settings' file as the user's choice would be taken.
        own = ReaderType == irtPenetrometer ? OpenPenetrometerInput() : OpenFromSettings();
        reader = own.get();
    } else if (ReaderType == irtPenetrometer) {
        own = OpenPenetrometerFile();
        reader = own.get();
    } else {
        reader = RunWizard();
    }
    if (!reader) {
        Current_Logger->Add(kCancelled);
        if (!Batch_Mode()) Offer_Error_Log();
        return false;
    }
    fVnTables->ImportFilePath = Extract_File_Path(reader->Filename());
    Project->SetCCOutDatFromProject();
    // The input units must be settled before the depth factor, which is worked out from InDat.
    // Without a Units table the project's own units stand in.
    if (auto* units = dynamic_cast<TvnUnitsTable*>(fVnTables->FindTable("Units"))) units->UpdateVnUnits();
    else Project->SetUnitZFromProject(Global_Coordinate_Converter->InDat);
    if (!MultDepth) {
        const TVN_Units in = Global_Coordinate_Converter->InDat.Z_Units;
        double factor = 1.0;
        // Converts one input unit into the project's: input in feet and a project in metres give
        // 0.3048. If either unit is undefined, the factor stays 1.
        if (in != Units_Undefined && Project->ZUnits() != Units_Undefined) Convert_Units(1.0, in, Project->ZUnits(), factor);
        fVnTables->DepthMultiplier = factor;
    } else {
        fVnTables->DepthMultiplier = DepthMultiplier;
    }
    reader->ReadData = true;
    try {
        Save_Blocks(*reader);
    } catch (const EAbort& e) {
        // Only an abort is handled here, as a cancelled import. Other exceptions pass on to
        // Run_Asc_Import, which logs them as errors.
        Current_Logger->Add(std::string(kCancelled) + "  " + e.what());
        return false;
    }
    if (!Batch_Mode()) Offer_Error_Log();
    return true;
}

bool TAscImport::ShowImport(std::uint32_t aCommand, std::vector<std::string>& aContent)
{
    fCommand = aCommand;
    // Accepts only the two playlist commands, not 880, 881 or the penetrometer command that
    // Reader_Type_Of also knows.
    if (aCommand == 810) ReaderType = irtAscii;
    else if (aCommand == 831) ReaderType = irtExcel;
    else return false;
    ReadScriptContent(aContent);
    if (!Project) throw EImportException("No project is open.");
    const TRun_Scope scope(*this);
    fVnTables = Build_Import_Table_List(CurInclin, true, false);
    fVnTables->DupDlg().SetOverwriteOption(ReplaceMode);
    fVnTables->DepthMultiplier = DepthMultiplier;
    if (fUseIncludes != 0 || fTemplate.empty() || !File_Exists(fTemplate))
        throw EImportException("This import is only configured for using a Template file.");
    fWizard = New_Import_Wizard();
    InitWizard();
    // A file that no longer exists is cleared in the wizard, so the user starts with an empty name
    // instead of a dead path.
    if (!File_Exists(fImportFilename)) {
        TImport_Wizard_Options o = fWizard->Options();
        o.InputFile.clear();
        fWizard->SetOptions(o);
    }
    fWizard->SetForPlaylist();
    // On cancel aContent stays as it was passed in. On acceptance it is rewritten from the options
    // that ShowWizard has read back.
    if (!ShowWizard(0)) return false;
    WriteScriptLines(aContent);
    return true;
}

bool Run_Asc_Import(std::uint32_t aCommand, std::int32_t CurInclin, bool& OnlyDoNulls, bool& Dimensions_Imported)
{
    // No standard exception leaves this function. After one, the caller's two flags keep their old
    // values, since they are copied only when DoImport returns.
    try {
        TAscImport run(aCommand, CurInclin);
        const bool done = run.DoImport();
        OnlyDoNulls = run.OnlyDoNulls;
        Dimensions_Imported = run.Dimensions_Imported;
        return done;
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
}

bool Show_Asc_Import(std::uint32_t aCommand, std::vector<std::string>& aContent)
{
    // As in Run_Asc_Import, an exception becomes a log line and false, so the caller cannot tell
    // it from a cancelled wizard by the result alone.
    try {
        TAscImport run(aCommand, 0);
        return run.ShowImport(aCommand, aContent);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
}
