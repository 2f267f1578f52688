// Project information items, the subsite table and the list of XYZ update queries.

#include "database/DictData.h"
#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// Reserved name of the ProjectDesc row for the whole project. The INSERT in qProjectDescAfterOpen
// spells the same text inside its SQL, so the two must be changed together.
constexpr const char* kFullProject = "Full Project";

// Gives ReadFloat's default and WriteFloat's value one common text form.
std::string Float_Item_Text(double v) { return Float_To_General_Text(v, Fixed_Format); }

// Disables a dataset's controls for a scope.
struct TControlsGuard {
    // Held by reference, so the dataset must outlive the guard.
    TDataSet& ds;
    explicit TControlsGuard(TDataSet& d) : ds(d) { ds.DisableControls(); }
    // Being in the destructor, this also runs on an early return or an exception, which keeps each
    // disable paired with an enable.
    ~TControlsGuard() { ds.EnableControls(); }
};

}  // namespace

// Default is used only when the row is missing; a stored empty value comes back as empty text. The
// shared query is closed again before returning, ready for new parameters.
std::string Tdmf::ReadString(const std::string& Section, const std::string& Name, const std::string& Default)
{
    qProjectInfoVal.Close();
    qProjectInfoVal.ParamByName("Item").SetAsString(Name);
    qProjectInfoVal.ParamByName("Category").SetAsString(Section);
    qProjectInfoVal.Open();
    std::string result = Default;
    if (!qProjectInfoVal.IsEmpty()) result = qProjectInfoVal.FieldByName("Value").AsString();
    qProjectInfoVal.Close();
    return result;
}

// Updates the row for this category and item, or appends it if there is none.
void Tdmf::WriteString(const std::string& Section, const std::string& Name, const std::string& Value)
{
    if (!dmConnection.Connected()) dmConnection.Open();
    qProjectInfoVal.Close();
    qProjectInfoVal.ParamByName("Item").SetAsString(Name);
    qProjectInfoVal.ParamByName("Category").SetAsString(Section);
    qProjectInfoVal.Open();
    try {
        if (!qProjectInfoVal.IsEmpty()) {
            // An unchanged value is not posted, which spares a needless database write.
            if (qProjectInfoVal.FieldByName("Value").AsString() != Value) {
                qProjectInfoVal.Edit();
                qProjectInfoVal.FieldByName("Value").SetAsString(Value);
                qProjectInfoVal.Post();
            }
        } else {
            qProjectInfoVal.Append();
            qProjectInfoVal.FieldByName("Category").SetAsString(Section);
            qProjectInfoVal.FieldByName("Item").SetAsString(Name);
            qProjectInfoVal.FieldByName("Value").SetAsString(Value);
            qProjectInfoVal.Post();
        }
    } catch (...) {
        // The shared query must not stay in edit or insert state after a failed post, since later
        // reads and writes use it too.
        if (Editing(qProjectInfoVal)) qProjectInfoVal.Cancel();
        qProjectInfoVal.Close();
        throw;
    }
    qProjectInfoVal.Close();
}

// Replaces the contents of Strings with "Item=Value" lines. A database error is logged and not
// passed on, so the caller gets whatever was read before it.
void Tdmf::ReadSection(const std::string& Section, std::vector<std::string>& Strings)
{
    Strings.clear();
    TFDQuery q(&dmConnection);
    try {
        q.SetSQL("SELECT {id Item}, {id Value} FROM {id ProjectInfo} WHERE ({id Category} = :cat)");
        q.ParamByName("cat").SetAsString(Section);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) Strings.push_back(q.Fields()[0].AsString() + "=" + q.Fields()[1].AsString());
    } catch (const EDatabaseError& e) {
        Current_Logger->Add(std::string("[ProjectInfo] ") + e.what());
    }
}

// Text that does not parse as a number falls back to Default without an error, unlike ReadInteger,
// which throws.
double Tdmf::ReadFloat(const std::string& Section, const std::string& Name, double Default)
{
    const std::string text = ReadString(Section, Name, Float_Item_Text(Default));
    double v = 0;
    return TryInvariantToFloat(text, v) ? v : Default;
}

void Tdmf::WriteFloat(const std::string& Section, const std::string& Name, double Value)
{
    WriteString(Section, Name, Float_Item_Text(Value));
}

int Tdmf::ReadInteger(const std::string& Section, const std::string& Name, int Default)
{
    const std::string text = ReadString(Section, Name, std::to_string(Default));
    if (text.empty()) return Default;
    std::int64_t v = 0;
    // Parsing in 64 bits lets the range be checked before narrowing: "3000000000" parses but
    // exceeds 2147483647, so it throws and does not wrap.
    if (!TryTextToInt64(text, v) || v < INT32_MIN || v > INT32_MAX) throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(v);
}

void Tdmf::WriteInteger(const std::string& Section, const std::string& Name, int Value)
{
    WriteString(Section, Name, std::to_string(Value));
}

// ---- subsites ----

void Tdmf::qProjectDescAfterOpen(TDataSet&)
{
    // With these flags the key identifies the row in generated statements but is not itself
    // written by an update.
    if (TField* key = qProjectDesc.FindField("ProjectDescId")) key->SetProviderFlags(pfInWhere | pfInKey);
    bool rebuild = false;

    // Fetches the name of the selected subsite. ReadString would not do here, because a missing
    // row has to be told apart from an empty value.
    qProjectInfoVal.Close();
    qProjectInfoVal.ParamByName("Item").SetAsString("Subsite");
    qProjectInfoVal.ParamByName("Category").SetAsString("Dimensions");
    qProjectInfoVal.Open();
    std::string subsite;
    const bool missing = qProjectInfoVal.IsEmpty();
    if (!missing) subsite = qProjectInfoVal.FieldByName("Value").AsString();
    qProjectInfoVal.Close();
    if (missing) {
        dmConnection.ExecSQL("INSERT INTO {id ProjectInfo} ({id Item}, {id Category}, {id Value}) VALUES ( {s Subsite}, "
                             "{s Dimensions}, {s Full Project} )");
        subsite = kFullProject;
        rebuild = true;
    }

    TControlsGuard guard(qProjectDesc);
    // Makes sure a "Full Project" row exists and is current. If it has to be made, a row without a
    // name is reused before a new one is appended.
    if (!qProjectDesc.Locate("ProjName", TVariant(kFullProject), loCaseInsensitive)) {
        rebuild = true;
        if (qProjectDesc.IsEmpty()) {
            qProjectDesc.Append();
        } else {
            for (qProjectDesc.First(); !qProjectDesc.Eof(); qProjectDesc.Next())
                if (qProjectDesc.FieldByName("ProjName").IsNull()) {
                    qProjectDesc.Edit();
                    break;
                }
            // The loop leaves the dataset in edit state only if it found an unnamed row.
            if (!Editing(qProjectDesc)) qProjectDesc.Append();
        }
        qProjectDesc.FieldByName("ProjName").SetAsString(kFullProject);
    }

    // The usual path: setting and row both exist, so the selected subsite's dimensions are loaded.
    // If that subsite is no longer in the table, the Full Project row is used instead.
    if (!rebuild && !Editing(qProjectDesc)) {
        if (!qProjectDesc.Locate("ProjName", TVariant(subsite), loCaseInsensitive))
            qProjectDesc.Locate("ProjName", TVariant(kFullProject), loCaseInsensitive);
        Proj().LoadDimFromSubsite(qProjectDesc);
        return;
    }

    // Dimensions of older projects live in the project values; they seed the "Full Project" row.
    TDimSet seed;
    seed.LoadDimFromDB(*this);
    // The current row is the Full Project one at this point, either located above or just put into
    // edit or insert state.
    seed.SaveToSubsite(qProjectDesc, kFullProject);
    qProjectDesc.Refresh();
    TProjectData& p = Proj();
    // Observers are muted while the dimensions are replaced, and the former setting is put back,
    // not simply switched on.
    const bool notify = p.NotifyObservers();
    p.SetNotifyObservers(false);
    p.Assign(seed);
    p.SetNotifyObservers(notify);
}

// Full Project stays first whatever its place in the alphabet: rows "Area A" with id 2 and "Full
// Project" with id 1 give Full Project 1, then Area A 2.
void Tdmf::LoadSubsites(TSubsiteList* List)
{
    if (!List) return;
    if (!qProjectDesc.Active()) qProjectDesc.Open();
    std::unique_ptr<TDataSet> rows;
    dmConnection.ExecSQL("SELECT {id ProjectDescId}, {id ProjName} FROM {id ProjectDesc} ORDER BY {id ProjName}", rows);
    List->clear();
    // Id 0 is a placeholder until the row is met below or created at the end.
    List->push_back({kFullProject, 0});
    bool seen = false;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string name = rows->Fields()[1].AsString();
        const int id = rows->Fields()[0].AsInteger();
        if (SameTextNoCase(name, kFullProject)) {
            seen = true;
            List->front().ProjectDescId = id;
        } else {
            List->push_back({name, id});
        }
    }
    if (seen) return;
    // No such row exists, so one is added with the project's present dimensions.
    qProjectDesc.Append();
    qProjectDesc.FieldByName("ProjName").SetAsString(kFullProject);
    Proj().SaveDimToSubsite(qProjectDesc);
    // After the refresh the row is searched for again, so that the id is read from the stored
    // record.
    qProjectDesc.Refresh();
    if (!qProjectDesc.Locate("ProjName", TVariant(kFullProject), loCaseInsensitive))
        throw Exception("The entry for the Full Project does not exist and cannot be added.");
    List->front().ProjectDescId = qProjectDesc.FieldByName("ProjectDescId").AsInteger();
}

// ---- XYZ update queries ----

TUpdateQueryList Tdmf::GetXYZUpdateQueries()
{
    // Builds one update query for each known table that exists and has rows, in the order of
    // kTables. Each gets an offset flag from the DepthsMeasure settings.
    std::vector<std::string> lines, tables;
    ReadSection("DepthsMeasure", lines);
    std::map<std::string, std::string, TNoCaseLess> measure;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        // Splits at the first equals sign, so the value may contain others. If an item occurs
        // twice, the first one wins.
        if (eq != std::string::npos) measure.emplace(l.substr(0, eq), l.substr(eq + 1));
    }
    List_Connection_Tables(dmConnection, tables);

    struct TTableKind {
        const char* table;
        const char* key;
        // True for tables handled as a single depth point, false for those handled as a depth
        // range; it selects the query class below.
        bool point;
    };
    static const TTableKind kTables[] = {
        {"Fracture", "FractureId", true},        {"Symbol", "SymbolId", true},
        {"Vector", "VectorId", true},            {"Aquifer", "AquiferId", false},
        {"Bitmap", "BitmapId", false},           {"RockColor", "RockColorId", false},
        {"Lithology", "LithId", false},          {"Stratigraphy", "StratId", false},
        {"ZerezIviriigraphy", "ZerezIviriId", false}, {"Pattern", "PatternId", false},
        {"WellConstruction", "WellConstructionId", false}, {"TmInterval", "TmIntervalId", false},
        {"TText", "TTextId", false},             {"Interval", "IntervalId", false},
        {"IText", "ITextId", false},             {"Point", "PointId", true},
        {"PText", "PTextId", true},
    };
    TUpdateQueryList result;
    for (const TTableKind& t : kTables) {
        const bool present = std::any_of(tables.begin(), tables.end(), [&](const std::string& n) { return SameTextNoCase(n, t.table); });
        if (!present) continue;
        // The count runs only after the table is known to exist, as it would fail on a missing
        // one.
        if (dmConnection.ExecSQLScalar("SELECT Count(*) FROM " + Id_Macro(t.table)).AsInteger() <= 0) continue;
        bool offset = false;
        const auto it = measure.find(t.table);
        // A number above 0 turns the offset on: "1" gives true, while "0" or text that is no
        // number gives false.
        if (it != measure.end() && !Trim(it->second).empty()) {
            int v = 0;
            if (!Try_Str_To_Int_Lenient(it->second, v)) v = 0;
            offset = v > 0;
        } else {
            Current_Logger->Add(std::string("No 'DepthsMeasure' found for '") + t.table + "'");
            // A missing or blank setting is stored as 0, so the next call finds it and does not
            // log the message again.
            WriteInteger("DepthsMeasure", t.table, 0);
            measure[t.table] = "0";
        }
        if (t.point) result.push_back(std::make_unique<TUpdateQueryPoint>(t.key, t.table, &dmConnection, offset));
        else result.push_back(std::make_unique<TUpdateQueryRange>(t.key, t.table, &dmConnection, offset));
    }
    return result;
}
