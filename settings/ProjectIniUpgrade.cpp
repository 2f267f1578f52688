/*
 * Moves settings stored under legacy section and key names of a project INI file to their current
 * places, or deletes them where no place is left. Update_Project_Ini starts one TUpgrade_Run,
 * which first folds the builder sections into DOCUMENT_BUILDER and then passes the keys of each
 * remaining section through Key, where special cases come before the general rename table. The
 * edits are made on the in-memory INI object and written by UpdateFile once at the end. A copy of
 * the file on disk is taken before the first edit, so a failed backup stops the run with nothing
 * changed. The change count decides whether there is anything to save.
 */
#include "settings/ProjectIniUpgrade.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/Conversions.h"
#include "platform/DbVariant.h"
#include "platform/IniFile.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <climits>
#include <cstdio>
#include <vector>

namespace {

struct TRename_Entry {
    std::string Old_Group;
    std::string Old_Item;
    std::string New_Group;   // empty: the key is dropped
    std::string New_Item;
};

// Lookup from a legacy section and key to its new place. The search is linear and the first match
// wins, so an earlier entry hides a later one with the same old pair.
class TRename_Table {
public:
    void Add_Rename_Entry(const std::string& og, const std::string& oi, const std::string& ng, const std::string& ni)
    {
        entries_.push_back({Upper_Case(og), Upper_Case(oi), Upper_Case(ng), Upper_Case(ni)});
    }
    const TRename_Entry* Find_Rename_Entry(const std::string& section, const std::string& key) const
    {
        for (const auto& e : entries_)
            if (Same_Text(e.Old_Group, section) && Same_Text(e.Old_Item, key)) return &e;
        return nullptr;
    }
    void Build_Rename_Table();

private:
    // A list of "OLD" or "OLD>NEW" names of one legacy section moving to one new section.
    void Add_Group(const std::string& og, const std::string& ng, std::initializer_list<const char*> items)
    {
        for (const char* item : items) {
            std::string text = item;
            const std::size_t arrow = text.find('>');
            // Without an arrow the key keeps its name in the new section, unless that section is
            // empty, in which case both new fields stay blank and the key is dropped. With one,
            // "HIGH_CUTOFF>HIGH_CONTOUR_CUTOFF" splits into the old and the new name.
            if (arrow == std::string::npos) Add_Rename_Entry(og, text, ng, ng.empty() ? std::string() : text);
            else Add_Rename_Entry(og, text.substr(0, arrow), ng, text.substr(arrow + 1));
        }
    }
    std::vector<TRename_Entry> entries_;
};

// No entry may map a key to its own section and name, because Move deletes the old key after
// writing the new one. A target must not be listed as an old name either: sections are read as the
// run reaches them, so a value just moved into MODPLOT can be looked up here again.
void TRename_Table::Build_Rename_Table()
{
    entries_.clear();
    // COPY_DISPLAY and CROP_DISPLAY share one target, so if a file has both, the one processed
    // later overwrites the other.
    Add_Group("ZB2D_OPTIONS", "ZB",
              {"COPY_DISPLAY>CROP_DISPLAY", "CROP_DISPLAY", "REMOVE_WHITESPACE", "INNER_BORDER", "INNER_COLOR", "INNER_THICKNESS",
               "OUTER_BORDER", "OUTER_COLOR", "OUTER_THICKNESS"});
    Add_Group("DENDROGRAM", "DENDROGRAM", {"TITLE>TITLE_COLUMN"});
    Add_Group("MODPLOT", "MODPLOT", {"CONTOUR_INTERVAL>MINOR_INTERVAL"});
    // Holds just the colorfill keys that are absent from kColorfillKeys. They move to MODPLOT even
    // in a 3D-only project, whereas those in the array depend on which colorfill section is
    // active.
    Add_Group("COLORFILL_2D", "MODPLOT",
              {"COLORFILL_CONTOUR_INTERVAL>BAND_INTERVAL", "COLORFILL_OPACITY>BAND_OPACITY",
               "COLORFILL_CONFIRM_INTERVAL>CONFIRM_BAND_INTERVAL", "COLORFILL_ILLUMINATION_ANGLE>ILLUMINATION_ANGLE",
               "COLORFILL_ILLUMINATION_INTENSITY>ILLUMINATION_INTENSITY", "COLORFILL_INCLUDE>INCLUDE_BANDS"});
    Add_Group("CONTOURS", "MODPLOT",
              {"CONFIRM>CONFIRM_CONTOUR_INTERVALS", "CONTOURING_STYLE>CONTOUR_INTERVAL_METHOD",
               "LABEL_DECIMALS>CONTOUR_LABEL_DECIMALS", "FAULT_OMISSION_DISTANCE>FAULT_GAP", "FONT_COLOR", "FONT_SIZE",
               "HIGH_CUTOFF>HIGH_CONTOUR_CUTOFF", "INCLUDE_CONTOURS", "INCLUDE_LABELS>LABEL_CONTOURS", "LABEL_SPACING",
               "LOGARITHMIC_SUBDIVISIONS", "LOW_CUTOFF>LOW_CONTOUR_CUTOFF", "LABELED_LTYPE>MAJOR_CONTOUR_LTYPE",
               "LABELING_INTERVAL>MAJOR_INTERVAL", "MANUAL_DECIMALS", "UNLABELED_LTYPE>MINOR_CONTOUR_LTYPE",
               "CONTOUR_INTERVAL>MINOR_INTERVAL", "OMIT_HIGHS>OMIT_HIGH_CONTOURS", "OMIT_LOWS>OMIT_LOW_CONTOURS", "OPAQUE",
               "SKIP_ZERO_LEVEL>SKIP_ZERO_CONTOUR", "SMOOTHING_FACTOR>SMOOTHING_PASSES", "USE_FAULTS"});
    Add_Group("CONTOURS", "", {"OMIT_FAULTED_SEGMENTS"});
    // In a 3D-only project with a contouring style, Map_Contours3D_Key takes the keys it knows
    // first. What it refuses, such as LINE_COLOR, falls through to these entries and is dropped.
    Add_Group("CONTOURS3D", "",
              {"CONFIRM", "CONTOUR_INTERVAL", "CONTOUR_LINE_TABLE", "CONTOURING_STYLE", "FAULT_OMISSION_DISTANCE",
               "INCLUDE_CONTOURS", "LINE_COLOR", "LINE_WIDTH", "LOGARITHMIC_SUBDIVISIONS", "OMIT_FAULTED_SEGMENTS",
               "SMOOTHING_FACTOR"});
    Add_Group("GRIDMAP", "", {"PLOT_3D_CONTOURS", "PLOT_3D_DRAPE", "PLOT_3D_FLOAT", "PLOT_3D_MESH", "PLOT_3D_SURFACE"});
    Add_Group("MODPLOT", "",
              {"COLOR_HIGH", "COLOR_LOW", "INTERVAL", "LEGEND", "LINE_STYLE", "LOG_SCALE", "MAX_Z", "MIN_Z", "PALETTE",
               "PLOT_BORDER", "PLOT_FAULTS", "PLOT_LABELS", "PLOT_SYMBOLS", "TABLE_NAME"});
    Add_Group("VN2D_PROJ", "", {"COORDINATE_SYSTEM"});
}

struct TColorfill_Key {
    const char* Old;
    const char* New;
};
// Kept apart from the rename table because the same names occur in COLORFILL_2D and COLORFILL_3D,
// and only the section in use may supply the MODPLOT value. Two old names lead to
// BAND_INTERVAL_METHOD.
constexpr TColorfill_Key kColorfillKeys[] = {
    {"COLORFILL_INTERVAL_METHOD", "BAND_INTERVAL_METHOD"}, {"COLORFILL_GRADATIONAL_METHOD", "BAND_INTERVAL_METHOD"},
    {"COLORFILL_SCHEME", "COLOR_SCHEME"},                  {"COLORFILL_TABLE", "COLOR_TABLE"},
    {"COLORFILL_CYCLES", "CYCLES"},                        {"COLORFILL_FALSE_COLOR", "FALSE_COLOR"},
    {"COLORFILL_HIGH_CUTOFF", "HIGH_BAND_CUTOFF"},         {"COLORFILL_LOW_CUTOFF", "LOW_BAND_CUTOFF"},
    {"COLORFILL_MAX_COLOR", "MAX_COLOR"},                  {"COLORFILL_MIN_COLOR", "MIN_COLOR"},
    {"COLORFILL_MMM_MAX_COLOR", "MMM_MAX_COLOR"},          {"COLORFILL_MMM_MID_COLOR", "MMM_MID_COLOR"},
    {"COLORFILL_MMM_MIN_COLOR", "MMM_MIN_COLOR"},          {"COLORFILL_OMIT_HIGHS", "OMIT_HIGH_BANDS"},
    {"COLORFILL_OMIT_LOWS", "OMIT_LOW_BANDS"},             {"COLORFILL_SHADED_RELIEF", "SHADED_RELIEF"},
    {"COLORFILL_TRUE_COLOR", "TRUE_COLOR"},
};

// New MODPLOT names whose values are rewritten as plain numbers when a key is moved there; values
// already stored under these names are not touched.
constexpr const char* kNumericModplotKeys[] = {"FAULT_GAP",          "FONT_SIZE",         "HIGH_BAND_CUTOFF",
                                               "HIGH_CONTOUR_CUTOFF", "LABEL_SPACING",     "LOW_BAND_CUTOFF",
                                               "LOW_CONTOUR_CUTOFF",  "MAJOR_INTERVAL",    "MINOR_INTERVAL"};

// CONTOURS keys that give way to the CONTOURS3D section when that section is the one in use.
constexpr const char* kContoursSharedKeys[] = {"CONFIRM",          "CONTOURING_STYLE",        "CONTOUR_INTERVAL",
                                               "CONTOUR_LINE_TABLE", "INCLUDE_CONTOURS", "LOGARITHMIC_SUBDIVISIONS"};

bool Is_Contours_Shared_Key(const std::string& section, const std::string& key)
{
    if (!Same_Text(section, "CONTOURS")) return false;
    for (const char* k : kContoursSharedKeys)
        if (Same_Text(k, key)) return true;
    return false;
}

// Translates the old style number to the new numbering; text that is not a number, or a number
// outside 0 to 4, comes back unchanged. It must run only once per value: 4 becomes 1, and a second
// pass would turn that into 0.
std::string Map_Contouring_Style(const std::string& value)
{
    switch (Str_To_Int_Or(Trim(value), -1)) {
    case 0: case 1: return "0";
    case 2: return "2";
    case 3: return "3";
    case 4: return "1";
    default: return value;
    }
}

// The new place of a "CONTOURS3D" key in a 3D-only project; false for keys without one.
bool Map_Contours3D_Key(const std::string& key, std::string& value, std::string& section, std::string& newKey)
{
    // Set before any key is matched, so the output arguments mean something only when the result
    // is true.
    section = "MODPLOT";
    if (Same_Text(key, "CONTOURING_STYLE")) {
        newKey = "CONTOUR_INTERVAL_METHOD";
        value = Map_Contouring_Style(value);
    } else if (Same_Text(key, "CONTOUR_INTERVAL")) {
        newKey = "MINOR_INTERVAL";
    } else if (Same_Text(key, "CONFIRM")) {
        newKey = "CONFIRM_CONTOUR_INTERVALS";
    } else if (Same_Text(key, "INCLUDE_CONTOURS")) {
        newKey = "INCLUDE_CONTOURS";
    } else if (Same_Text(key, "LOGARITHMIC_SUBDIVISIONS")) {
        // A blank table name is refused here, which leaves the key to the rename table, where it
        // is dropped instead of writing an empty entry to TABLES.
        newKey = "LOGARITHMIC_SUBDIVISIONS";
    } else if (Same_Text(key, "CONTOUR_LINE_TABLE") && !Trim(value).empty()) {
        section = "TABLES";
        newKey = "CONTOUR_LINE_TABLE";
    } else {
        return false;
    }
    return true;
}

bool Is_Numeric_Modplot_Key(const std::string& section, const std::string& key)
{
    if (!Same_Text(section, "MODPLOT")) return false;
    for (const char* k : kNumericModplotKeys)
        if (Same_Text(k, key)) return true;
    return false;
}

// Returns a number in uniform text form for the numeric MODPLOT keys, and the untouched original
// for other keys, blanks and text that cannot be parsed.
std::string Normalize_Numeric_Value(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string t = Trim(value);
    if (!Is_Numeric_Modplot_Key(section, key) || t.empty()) return value;
    double v = 0;
    if (TryInvariantToFloat(t, v)) return Float_To_General_Text(v, Fixed_Format);
    // Accepts a decimal comma once the invariant reading has failed: "12,5" is retried as "12.5".
    // Text that also holds a point is left alone, since the role of its comma is unclear.
    if (t.find(',') != std::string::npos && t.find('.') == std::string::npos) {
        std::string swapped = t;
        for (char& c : swapped)
            if (c == ',') c = '.';
        if (TryInvariantToFloat(swapped, v)) return Float_To_General_Text(v, Fixed_Format);
    }
    return value;
}

// The project folder of a settings file kept in "<project>/System/", else the file's folder.
std::string Default_Backup_Folder(const std::string& fileName)
{
    std::string folder = Extract_File_Path(fileName);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Trailing slashes are gone by now, so the last folder name can be compared. For
    // "/p/System/Project.Ini" the folder is "/p/System", which is cut to "/p" and gives
    // "/p/Backup/".
    if (Same_Text(TProjectData::FolderName(folder), "System")) {
        const std::size_t slash = folder.rfind('/');
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    }
    return folder + "/Backup/";
}

// State of a single upgrade. It keeps a reference to the INI object, which must outlive it.
class TUpgrade_Run {
public:
    TUpgrade_Run(TMemIniFile& ini, std::string backupFolder) : ini_(ini), backupFolder_(std::move(backupFolder)) {}

    bool Run();
    const std::string& Backup() const { return backup_; }

private:
    bool Ensure_Project_Ini_Backup();
    bool Migrate_Builder_Section(const std::string& section, bool pdf);
    // false: the backup failed and the run stops
    bool Key(const std::string& section, const std::string& key);
    bool Move(const std::string& section, const std::string& key, const std::string& value, const std::string& newSection,
              const std::string& newKey);

    TMemIniFile& ini_;
    std::string backupFolder_;
    // Stays empty until a backup has been written, and so also tells whether one exists.
    std::string backup_;
    TRename_Table table_;
    // Number of changes made in memory; zero at the end means the file is not rewritten.
    int count_ = 0;
    bool threeDOnly_ = false;
    bool contours3D_ = false;
};

// Must be called before every edit; only the first call copies the file, later ones return at
// once. The copy is taken from disk, which still holds the old settings because UpdateFile has not
// run yet.
bool TUpgrade_Run::Ensure_Project_Ini_Backup()
{
    if (count_ > 0 || !backup_.empty()) return true;
    const std::string name = Project_Ini_Backup_Name(ini_.FileName(), backupFolder_);
    if (name.empty()) {
        Current_Logger->Add("Error: Could not create Project.Ini backup because all 999 backup slots are occupied.");
        return false;
    }
    if (!Copy_File_Logged(ini_.FileName(), name, "Project.Ini backup file", false)) {
        Current_Logger->Add("Error: Could not create Project.Ini backup file.");
        return false;
    }
    backup_ = name;
    return true;
}

// Copies a builder section key by key into DOCUMENT_BUILDER and then erases it. An existing
// section raises the count by at least one even when it is empty, so its removal is saved.
bool TUpgrade_Run::Migrate_Builder_Section(const std::string& section, bool pdf)
{
    if (!ini_.SectionExists(section)) return true;
    if (!Ensure_Project_Ini_Backup()) return false;
    const std::vector<std::string> keys = ini_.ReadSection(section);
    bool hasOutputType = false;
    for (const std::string& key : keys) {
        ini_.WriteString("DOCUMENT_BUILDER", key, ini_.ReadString(section, key, ""));
        if (Same_Text(key, "OUTPUT_TYPE")) hasOutputType = true;
        ++count_;
    }
    // Written after the copy loop so that it replaces an OUTPUT_TYPE carried over from the
    // section.
    if (pdf) {
        ini_.WriteInteger("DOCUMENT_BUILDER", "OUTPUT_TYPE", 2);
        ++count_;
    } else if (!hasOutputType) {
        // A missing or unreadable HTML_OUTPUT counts as set.
        const std::string html = Trim(ini_.ReadString(section, "HTML_OUTPUT", ""));
        // "0" gives output type 1; "1" or a blank gives 0.
        const bool htmlOutput = Str_To_Int_Or(html, 1) != 0;
        ini_.WriteInteger("DOCUMENT_BUILDER", "OUTPUT_TYPE", htmlOutput ? 0 : 1);
        ++count_;
    }
    ini_.EraseSection(section);
    return true;
}

// Carries one value to its new place, or just deletes the key when the new section is empty. False
// means the backup failed and nothing was changed.
bool TUpgrade_Run::Move(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& newSection, const std::string& newKey)
{
    if (!Ensure_Project_Ini_Backup()) return false;
    if (!newSection.empty()) ini_.WriteString(newSection, newKey, Normalize_Numeric_Value(newSection, newKey, value));
    ini_.DeleteKey(section, key);
    ++count_;
    return true;
}

// Handles one key, and the order of the tests matters: the 3D contour and colorfill rules depend
// on the project type and must come before the fixed table. A key that no rule matches stays as it
// is and yields true.
bool TUpgrade_Run::Key(const std::string& section, const std::string& key)
{
    std::string value = ini_.ReadString(section, key, "");
    // INT_MAX stands for "not a number" here. The mapped style is only held in the local value and
    // reaches the file if a later step moves the key.
    if (Same_Text(section, "CONTOURS") && Same_Text(key, "CONTOURING_STYLE") && Str_To_Int_Or(value, INT_MAX) != INT_MAX)
        value = Map_Contouring_Style(value);
    // Dropped because the CONTOURS3D counterpart would otherwise compete for the same target;
    // CONTOUR_INTERVAL of either section, for example, maps to MINOR_INTERVAL.
    if (contours3D_ && Is_Contours_Shared_Key(section, key)) {
        if (!Ensure_Project_Ini_Backup()) return false;
        ini_.DeleteKey(section, key);
        ++count_;
        return true;
    }
    if (contours3D_ && Same_Text(section, "CONTOURS3D")) {
        std::string v = value, ns, nk;
        if (Map_Contours3D_Key(key, v, ns, nk)) return Move(section, key, v, ns, nk);
    }
    if ((Same_Text(section, "COLORFILL_2D") || Same_Text(section, "COLORFILL_3D")) && !Colorfill_Rename(key).empty()) {
        // Keys of the inactive colorfill section get an empty target and are deleted, so they
        // cannot overwrite those of the active one.
        const bool active = Same_Text(section, threeDOnly_ ? "COLORFILL_3D" : "COLORFILL_2D");
        return Move(section, key, value, active ? "MODPLOT" : "", active ? Colorfill_Rename(key) : "");
    }
    const TRename_Entry* entry = table_.Find_Rename_Entry(section, key);
    if (!entry) return true;
    return Move(section, key, value, entry->New_Group, entry->New_Item);
}

bool TUpgrade_Run::Run()
{
    table_.Build_Rename_Table();
    threeDOnly_ = Script_Text_Is_True(ini_.ReadString("GENERAL", "CREATE_3D", "")) &&
                  !Script_Text_Is_True(ini_.ReadString("GENERAL", "CREATE_2D", ""));
    // Must be settled before the loop, which deletes CONTOURING_STYLE from CONTOURS3D while later
    // keys still depend on this answer.
    contours3D_ = threeDOnly_ && !ini_.ReadString("CONTOURS3D", "CONTOURING_STYLE", "").empty();
    // PDF goes first, so where both sections exist the HTML values, including the output type,
    // replace the PDF ones.
    if (!Migrate_Builder_Section("PDF_BUILDER", true) || !Migrate_Builder_Section("HTML_BUILDER", false)) return false;
    // Section and key names are held in separate lists, so deleting and adding keys does not
    // disturb the loops. Sections are listed after the builder step, when the erased ones are
    // gone.
    const std::vector<std::string> sections = ini_.ReadSections();
    for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
        const std::vector<std::string> keys = ini_.ReadSection(*s);
        for (auto k = keys.rbegin(); k != keys.rend(); ++k)
            if (!Key(*s, *k)) return false;
    }
    // False covers both nothing to migrate and a failed backup; in either case the INI object is
    // unchanged and Backup() is empty.
    if (count_ == 0) return false;
    ini_.UpdateFile();
    Current_Logger->Add("Updated Project.Ini: %d legacy setting(s) were migrated. Backup: %s", {count_, backup_});
    return true;
}

}  // namespace

bool Script_Text_Is_True(const std::string& Text)
{
    const std::string t = Upper_Case(Trim(Text));
    return t == "1" || t == "TRUE" || t == "YES" || t == "ON";
}

// An empty result means the key has no entry, which Key uses as its test before treating a
// colorfill key specially.
std::string Colorfill_Rename(const std::string& Key)
{
    for (const auto& k : kColorfillKeys)
        if (Same_Text(k.Old, Key)) return k.New;
    return std::string();
}

// Returns the first unused name, such as "Project.Ini.Backup001", creating the folder if needed
// but not the file. Empty means the folder could not be created or all 999 names are taken.
std::string Project_Ini_Backup_Name(const std::string& FileName, const std::string& BackupFolder)
{
    std::string folder = BackupFolder.empty() ? Default_Backup_Folder(FileName) : BackupFolder;
    if (folder.back() != '/') folder += '/';
    if (!Directory_Exists(folder) && !Force_Folder_Logged(folder.substr(0, folder.size() - 1), "project backup folder"))
        return std::string();
    const std::string name = Extract_File_Name(FileName);
    for (int i = 1; i <= 999; ++i) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".Backup%.3d", i);
        const std::string candidate = folder + name + suffix;
        if (!File_Exists(candidate)) return candidate;
    }
    return std::string();
}

// True only if settings were migrated and UpdateFile was called. When the file exists, Backup
// receives the copy's path, or an empty string if none was made; when it does not, Backup is left
// untouched.
bool Update_Project_Ini(TMemIniFile& Ini, const std::string& BackupFolder, std::string* Backup)
{
    if (!File_Exists(Ini.FileName())) return false;
    TUpgrade_Run run(Ini, BackupFolder);
    const bool done = run.Run();
    if (Backup) *Backup = run.Backup();
    return done;
}

bool Update_Project_Ini()
{
    if (!Project || !Project->Ini()) return false;
    // The backups belong to the project that owns the file, which during a folder change is not
    // yet the open project.
    return Update_Project_Ini(*Project->Ini(), std::string());
}
