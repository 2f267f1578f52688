#include "commands/dmCommand.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"

#include <QCoreApplication>
#include <QObject>

#include <filesystem>
#include <system_error>
#include <unistd.h>

TdmCommand* dmCommand = nullptr;

namespace {

const char* const kScriptName = "CommandDDL.txt";
const char* const kCatalogueName = "Commands.sdb";
const char* const kArrow = "\xE2\x86\x92";  // U+2192

std::string& Program_Folder_Override()
{
    static std::string folder;
    return folder;
}

std::string With_Delimiter(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

std::string Arrows(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '>') out += kArrow;
        else out += c;
    }
    return out;
}

bool Variant_Bool(const TVariant& v)
{
    switch (v.Kind()) {
    case vkNull: return false;
    case vkBoolean: return v.RawBool();
    case vkInteger: return v.RawInt() != 0;
    case vkFloat: return v.RawFloat() != 0.0;
    case vkString: {
        bool b = false;
        return TryTextToBool(v.RawText(), b) && b;
    }
    default: return false;
    }
}

int Variant_Int(const TVariant& v)
{
    if (v.IsNull()) return 0;
    try {
        return v.AsInteger();
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

TdmCommand::TdmCommand()
    : qCommandData(&CmdConn), qSamples(&CmdConn), qVideos(&CmdConn)
{
    CmdConn.Name = "CmdConn";
    CmdConn.LoginPrompt = false;
    qCommandData.Name = "qCommandData";
    qCommandData.SetSQL("SELECT * FROM CommandName WHERE OrdValue = :OrdValue");
    qCommandData.AfterOpen = [this](TDataSet&) { ++dataRuns_; };
    qSamples.Name = "qSamples";
    qSamples.SetSQL("SELECT * FROM Sample WHERE NameId = :NameId ORDER BY Name");
    qSamples.AfterOpen = [this](TDataSet&) { ++sampleRuns_; };
    qVideos.Name = "qVideos";
    qVideos.SetSQL("SELECT * FROM Video WHERE NameId = :NameId ORDER BY Name");
}

TdmCommand::~TdmCommand()
{
    qCommandData.Close();
    qSamples.Close();
    qVideos.Close();
    CmdConn.Close();
}

void TdmCommand::Set_Params(const std::string& Path)
{
    CmdConn.Params().Clear();
    CmdConn.Params().Add("DriverId=SQLite");
    CmdConn.Params().Add("Database=" + Path);
    CmdConn.Params().Add("LockingMode=Normal");
    CmdConn.Params().Add("Synchronous=Normal");
    CmdConn.Params().Add("StringFormat=Unicode");
}

void TdmCommand::Open(const std::string& Folder)
{
    const std::string path = With_Delimiter(Folder) + kCatalogueName;
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    if (existed) {
        Set_Params(path);
        CmdConn.Open();
        Add_Missing_Tags();
        return;
    }
    std::string script;
    for (const std::string& candidate : Command_Script_Candidates(Folder)) {
        if (std::filesystem::is_regular_file(candidate, ec)) {
            script = candidate;
            break;
        }
    }
    if (script.empty()) throw Exception("Cannot open CommandDDL.txt");
    Create_From_Script(script, path);
    Set_Params(path);
    CmdConn.Open();
}

void TdmCommand::Add_Missing_Tags()
{
    std::unique_ptr<TDataSet> info;
    CmdConn.ExecSQL("PRAGMA table_info('CommandName')", info);
    bool found = false;
    if (info) {
        TField* name = info->FindField("name");
        for (info->First(); name && !info->Eof(); info->Next()) {
            if (SameTextNoCase(name->AsString(), "Tags")) {
                found = true;
                break;
            }
        }
        info->Close();
    }
    if (!found) CmdConn.ExecSQL("ALTER TABLE CommandName ADD COLUMN Tags NVARCHAR(255)");
}

// The catalogue is built beside its final name and renamed into place only when the whole
// script ran, so a failed build leaves no catalogue that the next start would take as whole.
void TdmCommand::Create_From_Script(const std::string& Script, const std::string& Path)
{
    TText_Lines lines;
    bool loaded = false;
    try {
        loaded = Load_Text_List(Script, &lines);
    } catch (const Exception&) {
        loaded = false;
    }
    if (!loaded) throw Exception("Cannot open CommandDDL.txt");
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }

    const std::string temp = Path + ".build-" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    try {
        Set_Params(temp);
        CmdConn.Open();
        CmdConn.StartTransaction();
        CmdConn.ExecSQL(text);
        CmdConn.Commit();
        CmdConn.Close();
        std::filesystem::rename(temp, Path);
    } catch (...) {
        if (CmdConn.Connected()) {
            if (CmdConn.InTransaction()) {
                try {
                    CmdConn.Rollback();
                } catch (...) {
                }
            }
            CmdConn.Close();
        }
        std::filesystem::remove(temp, ec);
        std::filesystem::remove(temp + "-journal", ec);
        throw;
    }
}

std::vector<std::string> Command_Script_Candidates(const std::string& Folder)
{
    std::string program = Program_Folder_Override();
    if (program.empty()) {
        if (DNA) program = DNA->Vantrel_Folder;
        else if (QCoreApplication::instance()) program = QCoreApplication::applicationDirPath().toStdString();
    }
    std::vector<std::string> list;
    if (!program.empty()) list.push_back(With_Delimiter(program) + kScriptName);
    list.push_back(With_Delimiter(Folder) + kScriptName);
    if (DNA && !DNA->Vantrel_Tables_Folder.empty()) list.push_back(With_Delimiter(DNA->Vantrel_Tables_Folder) + kScriptName);
    return list;
}

void Set_Command_Script_Program_Folder(const std::string& Folder) { Program_Folder_Override() = Folder; }

// ---- Reading one command

void TdmCommand::Select_Command(int Number)
{
    if (qCommandData.Active()) {
        TField* key = qCommandData.FindField("OrdValue");
        const bool same = key && !qCommandData.IsEmpty() && !key->IsNull() && key->AsInteger() == Number;
        if (!same) qCommandData.Close();
    }
    if (!qCommandData.Active()) {
        qCommandData.ParamByName("OrdValue").SetAsInteger(Number);
        qCommandData.Open();
    }
}

TVariant TdmCommand::Read_Column(int Number, const char* Column)
{
    Select_Command(Number);
    TField* field = qCommandData.FindField(Column);
    if (!field || qCommandData.IsEmpty()) return TVariant();
    return field->Value();
}

std::string TdmCommand::Read_Text(int Number, const char* Column)
{
    const TVariant v = Read_Column(Number, Column);
    return v.IsNull() ? std::string() : v.AsString();
}

bool TdmCommand::Read_Bool(int Number, const char* Column) { return Variant_Bool(Read_Column(Number, Column)); }

std::string TdmCommand::Command_Name(int Number) { return Read_Text(Number, "Name"); }

int TdmCommand::Command_Number(const std::string& Name)
{
    const TVariant v = CmdConn.ExecSQLScalar("SELECT OrdValue FROM CommandName WHERE Name = :Name", {TVariant(Name)});
    if (v.IsNull()) throw EConvertError("No command named " + Name + " in the command catalogue");
    return v.AsInteger();
}

std::string TdmCommand::Description(int Number) { return Arrows(Read_Text(Number, "Description")); }

std::string TdmCommand::Location(int Number)
{
    const std::string text = Read_Text(Number, "Description");
    const std::string::size_type at = text.find("Location:");
    if (at == std::string::npos) return std::string();
    const std::string::size_type from = at + 9 + 1;
    if (from >= text.size()) return std::string();
    return Arrows(text.substr(from));
}

std::string TdmCommand::Long_Title(int Number) { return Arrows(Read_Text(Number, "Long_Title")); }
std::string TdmCommand::Short_Title(int Number) { return Arrows(Read_Text(Number, "Short_Title")); }
std::string TdmCommand::Tags(int Number) { return Read_Text(Number, "Tags"); }
std::string TdmCommand::URL(int Number) { return Read_Text(Number, "Help_URL"); }
int TdmCommand::Icon(int Number) { return Variant_Int(Read_Column(Number, "Icon")); }
int TdmCommand::Image(int Number) { return Variant_Int(Read_Column(Number, "Image")); }

std::vector<std::string> TdmCommand::Name_List(TFDQuery& Query, int NameId)
{
    std::vector<std::string> list;
    if (NameId <= 0) return list;
    if (Query.Active() && Query.ParamByName("NameId").AsInteger() == NameId && !Query.ParamByName("NameId").IsNull()) {
        Query.First();
    } else {
        Query.Close();
        Query.ParamByName("NameId").SetAsInteger(NameId);
        Query.Open();
        Query.FetchAll();
    }
    if (Query.IsEmpty()) return list;
    list.reserve(static_cast<size_t>(Query.RecordCount()));
    TField& name = Query.FieldByName("Name");
    for (Query.First(); !Query.Eof(); Query.Next()) list.push_back(name.AsString());
    return list;
}

std::vector<std::string> TdmCommand::Get_Samples(int NameId) { return Name_List(qSamples, NameId); }
std::vector<std::string> TdmCommand::Get_Videos(int NameId) { return Name_List(qVideos, NameId); }
std::vector<std::string> TdmCommand::Sample(int Number) { return Get_Samples(Variant_Int(Read_Column(Number, "NameId"))); }
std::vector<std::string> TdmCommand::Video(int Number) { return Get_Videos(Variant_Int(Read_Column(Number, "NameId"))); }

bool TdmCommand::Close_Upon_Completion(int Number) { return Read_Bool(Number, "Close_Fin"); }

void TdmCommand::Set_Close_Upon_Completion(int Number, bool Value)
{
    Select_Command(Number);
    TField* field = qCommandData.FindField("Close_Fin");
    if (!field || qCommandData.IsEmpty()) return;
    if (qCommandData.State() != dsEdit && qCommandData.State() != dsInsert) qCommandData.Edit();
    field->SetAsBoolean(Value);
    qCommandData.Post();
}

bool TdmCommand::Disable_Boreholes(int Number) { return Read_Bool(Number, "Disable_Boreholes"); }
bool TdmCommand::Flyout(int Number) { return Read_Bool(Number, "Flyout"); }
bool TdmCommand::Modal(int Number) { return Read_Bool(Number, "Modal"); }
bool TdmCommand::KvclAble(int Number) { return Read_Bool(Number, "Kvcl_Able"); }
bool TdmCommand::SpatialFilter(int Number) { return Read_Bool(Number, "Spatial_Filters"); }
bool TdmCommand::StratRules(int Number) { return Read_Bool(Number, "Strat_Rules"); }
bool TdmCommand::TimeFilter(int Number) { return Read_Bool(Number, "Time_Filters"); }
bool TdmCommand::Log2D(int Number) { return Read_Bool(Number, "Log2D"); }
bool TdmCommand::Log3D(int Number) { return Read_Bool(Number, "Log3D"); }
bool TdmCommand::Section(int Number) { return Read_Bool(Number, "Section"); }
bool TdmCommand::ProSection(int Number) { return Read_Bool(Number, "ProSection"); }
bool TdmCommand::Profile(int Number) { return Read_Bool(Number, "Profile"); }
bool TdmCommand::Fence(int Number) { return Read_Bool(Number, "Fence"); }

bool TdmCommand::Represents_Group(int Number)
{
    const std::string name = UpperCaseText(Command_Name(Number));
    return !name.empty() && (name.find("_GRP_CMD") != std::string::npos || name[0] == '_');
}

// ---- Creation

void Open_Command_Catalogue(QObject* Owner, const std::string& Folder)
{
    Close_Command_Catalogue();
    auto catalogue = std::make_unique<TdmCommand>();
    catalogue->Open(Folder);
    dmCommand = catalogue.release();
    if (Owner) {
        TdmCommand* made = dmCommand;
        QObject::connect(Owner, &QObject::destroyed, [made]() {
            if (dmCommand == made) Close_Command_Catalogue();
        });
    }
}

void Close_Command_Catalogue()
{
    delete dmCommand;
    dmCommand = nullptr;
}

// ---- Wrappers

// Without an open catalogue every number reads as one the catalogue lacks.

std::string Command_Name_Of(int Number, bool Strip_CMD)
{
    std::string name = UpperCaseText(dmCommand ? dmCommand->Command_Name(Number) : std::string());
    if (Strip_CMD) {
        const std::string::size_type at = name.find("_CMD");
        if (at != std::string::npos) name.erase(at, 4);
    }
    return name;
}

int Command_Number_Of(const std::string& Name, std::string& Error)
{
    Error.clear();
    std::string name = UpperCaseText(Trim(Name));
    if (name.empty()) return 0;
    if (name.find("_CMD") == std::string::npos) name += "_CMD";
    if (!dmCommand) {
        Error = "The command catalogue is not open.";
        return 0;
    }
    try {
        return dmCommand->Command_Number(name);
    } catch (const std::exception& e) {
        Error = e.what();
        return 0;
    }
}

bool Command_Close_Upon_Completion(int Number) { return dmCommand && dmCommand->Close_Upon_Completion(Number); }
std::string Command_Description_Of(int Number) { return dmCommand ? dmCommand->Description(Number) : std::string(); }
bool Command_Disable_Boreholes(int Number) { return dmCommand && dmCommand->Disable_Boreholes(Number); }
bool Command_Flyout(int Number) { return dmCommand && dmCommand->Flyout(Number); }
int Command_Icon_Of(int Number) { return dmCommand ? dmCommand->Icon(Number) : 0; }
int Command_Image_Of(int Number) { return dmCommand ? dmCommand->Image(Number) : 0; }
std::string Command_Long_Title_Of(int Number) { return dmCommand ? dmCommand->Long_Title(Number) : std::string(); }
bool Command_Modal(int Number) { return dmCommand && dmCommand->Modal(Number); }
bool Command_Kvcl_Able(int Number) { return dmCommand && dmCommand->KvclAble(Number); }
bool Command_Is_Group(int Number) { return dmCommand && dmCommand->Represents_Group(Number); }
std::vector<std::string> Command_Samples_Of(int Number)
{
    return dmCommand ? dmCommand->Sample(Number) : std::vector<std::string>();
}
std::string Command_Short_Title_Of(int Number) { return dmCommand ? dmCommand->Short_Title(Number) : std::string(); }
std::string Command_Tags_Of(int Number) { return dmCommand ? dmCommand->Tags(Number) : std::string(); }
std::string Command_URL_Of(int Number) { return dmCommand ? dmCommand->URL(Number) : std::string(); }
std::vector<std::string> Command_Videos_Of(int Number)
{
    return dmCommand ? dmCommand->Video(Number) : std::vector<std::string>();
}

void Command_Frame_Flags(int Number, bool& SpatialFilter, bool& StratRules, bool& TimeFilter, bool& Log2D,
                         bool& Log3D, bool& Section, bool& ProSection, bool& Profile, bool& Fence)
{
    if (!dmCommand) {
        SpatialFilter = StratRules = TimeFilter = Log2D = Log3D = Section = ProSection = Profile = Fence = false;
        return;
    }
    SpatialFilter = dmCommand->SpatialFilter(Number);
    StratRules = dmCommand->StratRules(Number);
    TimeFilter = dmCommand->TimeFilter(Number);
    Log2D = dmCommand->Log2D(Number);
    Log3D = dmCommand->Log3D(Number);
    Section = dmCommand->Section(Number);
    ProSection = dmCommand->ProSection(Number);
    Profile = dmCommand->Profile(Number);
    Fence = dmCommand->Fence(Number);
}
