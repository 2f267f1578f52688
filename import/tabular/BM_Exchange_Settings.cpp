/*
 * Holds the key=value lines of one project settings section in memory and answers lookups from
 * that snapshot. The constructor reads just the borehole choice; Initialize must run before the
 * lookups find the section's lines. Changes go through Set into the snapshot and are not written
 * back to the settings file. With no open project both steps return early and the defaults of the
 * fields stand.
 */
#include "import/tabular/BM_Exchange_Settings.h"

#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"

// The first text of each pair is the settings key without its "INCLUDE_" prefix, as Initialize
// leaves it in Values; the second is the project table. The list is built on the first call and
// lives as long as the program, so the returned reference stays valid.
const std::vector<std::pair<std::string, std::string>>& Exchange_Table_Keys()
{
    static const std::vector<std::pair<std::string, std::string>> keys{
        {"PROJECT_UNITS", "Units"},         {"PROJECT_DIMENSIONS", "Dimensions"},   {"MISC_TABLES", "ProjectTables"},
        {"FAULTS", "Fault"},                {"AQUIFER_UNITS", "AquiferType"},       {"BITMAP_UNITS", "BitmapType"},
        {"LITHOLOGY_TABLE", "LithType"},    {"STRAT_UNITS", "StratType"},           {"ZEREZIVIRI_UNITS", "ZerezIviriType"},
        {"WELLCONST_UNITS", "WellConstructionType"}, {"IDAT_TITLES", "IntervalType"}, {"ITXT_TITLES", "ITextType"},
        {"TDAT_TITLES", "TmIntervalType"},  {"PDAT_TITLES", "PointType"},           {"PTXT_TITLES", "PTextType"},
        {"TTXT_TITLES", "TTextType"},       {"LOCATIONS", "Location"},              {"ORIENTATIONS", "Orientation"},
        {"LITHOLOGY", "Lithology"},         {"STRATIGRAPHY", "Stratigraphy"},       {"ZEREZIVIRIIGRAPHY", "ZerezIviriigraphy"},
        {"PRODUCTION", "Production"},       {"WELLCONSTRUCTION", "WellConstruction"}, {"IDAT", "Interval"},
        {"ITXT", "IText"},                  {"TDAT", "TmInterval"},                 {"TTXT", "TText"},
        {"PDAT", "Point"},                  {"PTXT", "PText"},                      {"FRACTURES", "Fracture"},
        {"COLORS", "RockColor"},            {"VECTORS", "Vector"},                  {"AQUIFERS", "Aquifer"},
        {"SYMBOLS", "Symbol"},              {"PATTERNS", "Pattern"},                {"BITMAPS", "Bitmap"}};
    return keys;
}

namespace {
const TMemIniFile* Project_Ini() { return Project ? Project->Ini() : nullptr; }
}  // namespace

TBMExchangeSettings::TBMExchangeSettings(const std::string& Section)
{
    const TMemIniFile* ini = Project_Ini();
    if (!ini) return;
    Current_BhName = ini->ReadString("GENERAL", "BOREHOLE_NAME", "");
    // The id stays -1 when no database is open or no borehole name is set.
    Current_BhId = dmf && !Current_BhName.empty() ? dmf->GetBoreholeByName(Current_BhName) : -1;
    const int include = ini->ReadInteger(Section, "BOREHOLES_TO_INCLUDE", ibhAll);
    // The number is checked before the cast, so a value outside ibhCurrent to ibhAll in the file
    // counts as ibhAll and never becomes an invalid enum value.
    IncludeBoreholes = include >= ibhCurrent && include <= ibhAll ? static_cast<TIncludeBoreholes>(include) : ibhAll;
}

void TBMExchangeSettings::Initialize(const std::string& Section)
{
    Values.clear();
    const TMemIniFile* ini = Project_Ini();
    if (!ini) return;
    for (std::string line : ini->ReadSectionValues(Section)) {
        // The prefix is 8 characters long, so "INCLUDE_FAULTS=1" is kept as "FAULTS=1". At most
        // 999 characters after the prefix are kept.
        if (Starts_With_Text(line, "INCLUDE_")) line = line.substr(8, 999);
        Values.push_back(line);
    }
}

std::string TBMExchangeSettings::GetStrValue(const std::string& Ident) const
{
    for (const std::string& line : Values) {
        const std::size_t eq = line.find('=');
        // The first matching line wins and lines without "=" are passed over. The split is at the
        // first "=", so a value may contain further ones.
        if (eq != std::string::npos && Same_Text(line.substr(0, eq), Ident)) return line.substr(eq + 1);
    }
    return {};
}

bool TBMExchangeSettings::GetValue(const std::string& Ident) const
{
    int v = 0;
    return Try_Str_To_Int_Lenient(GetStrValue(Ident), v) && v != 0;
}

// Replaces the value of the first matching line and keeps the key as it is spelled there; a key
// not found is appended.
void TBMExchangeSettings::Set(const std::string& Ident, const std::string& Value)
{
    for (std::string& line : Values) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && Same_Text(line.substr(0, eq), Ident)) {
            line = line.substr(0, eq + 1) + Value;
            return;
        }
    }
    Values.push_back(Ident + "=" + Value);
}

std::string TBMExchangeSettings::GetFilename(const std::string& Ident, const std::string& DefaultName)
{
    std::string name = GetStrValue(Ident);
    if (name.empty()) name = DefaultName;
    if (name.empty()) return name;
    // Only a bare file name gets the project folder; a name with any path is left alone.
    if (Extract_File_Path(name).empty()) {
        std::string folder = Project ? Project->Folder() : std::string();
        if (!folder.empty() && folder.back() != '/') folder += '/';
        name = folder + name;
    }
    // Storing the completed name makes later GetStrValue calls return the same path this call
    // returned.
    Set(Ident, name);
    return name;
}

void TBMExchangeSettings::SetForArchive()
{
    IncludeBoreholes = ibhAll;
    Current_BhId = 0;
    for (const char* key : {"COMMENTS=1", "EXPORT_TO_ONE_FILE=1", "COLUMN_TITLES=1", "XYZ=0", "EDIT_FILE=0"}) {
        const std::string kv = key;
        Set(kv.substr(0, kv.find('=')), kv.substr(kv.find('=') + 1));
    }
    // Sets all exchange tables to "1", whatever the section said, so the archive leaves none out.
    for (const auto& [key, table] : Exchange_Table_Keys()) Set(key, "1");
    Set("REPORT_NAME", (Project ? Project->BackupFolder() : std::string()) + "Archive.txt");
}
