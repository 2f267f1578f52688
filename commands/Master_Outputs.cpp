/*
 * Makes, finishes and exports what a command produces: 2D diagrams, 3D scenes, Google Earth
 * documents and ledgers, chosen by a small kind number. Prepare_Output creates the object, the
 * command draws into it, and Finish_Output adds the extras, then writes, shows and frees it. The
 * 2D kinds meet in Finalize_2D_Diagram, which replaces the diagram and its pictures together
 * before the viewer opens. Its helpers share Root, Diagram_File, Extents and the pixel sizes and
 * scales, so Save_2D_Outputs must set these before Export_2D_Diagram runs. Google Earth data from
 * a file is loaded with a list of column keys per command.
 */
#include "commands/Master_Outputs.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Data_Source.h"
#include "commands/Command_Features.h"
#include "commands/Committed_Outputs.h"
#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "Zembra3D/Zb3D_Object.h"

#include <cmath>

namespace {

void Log(const std::string& line) { Current_Logger->Add(line); }

// Without a project this is empty, and names built on it are relative to the current directory.
std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

// Turns away NaN and infinity as well as zero and negative numbers, so a value that passes can
// serve as a divisor.
bool Finite_Positive(double v) { return std::isfinite(v) && v > 0; }

// Puts the shared export sizing back however the step ends.
struct TSizing_Keeper {
    // Only a reference, so a keeper must not outlive the outputs object whose sizes it holds.
    TMaster_Outputs& Owner;
    int w, h, r;
    double s, vs;
    explicit TSizing_Keeper(TMaster_Outputs& o)
        : Owner(o), w(o.Pixel_Width), h(o.Pixel_Height), r(o.Resolution), s(o.Scale), vs(o.VScale)
    {
    }
    ~TSizing_Keeper()
    {
        Owner.Pixel_Width = w;
        Owner.Pixel_Height = h;
        Owner.Resolution = r;
        Owner.Scale = s;
        Owner.VScale = vs;
    }
};

// The preview is no picture of the report; Ready is false when the pause is not built.
struct TCapture_Suspension {
    TCapture_Suspension() : Ready(Suspend_Report_Images(true)) {}
    // The pause ends with the scope, also when the export throws.
    ~TCapture_Suspension() { Suspend_Report_Images(false); }
    bool Ready;
};


// ---- Google Earth: the data of a file source

struct TKey {
    // The option key without its EXCEL_ or ASCII_ prefix.
    const char* Name;
    // A missing optional column is stored as -1; a missing required one stops the load.
    bool Optional;
    // The column holds lengths in the project's output Z units. It is looked at only from the
    // fifth key on, since the first four get their units by position.
    bool Z_Units;
};

// The key lists of the value-column (input kind 8) and image (input kind 9) sources.
const std::vector<TKey>* Source_Keys(int Command)
{
    // The order within a list carries meaning. The position gives the default column and the
    // number in EXCEL_EXTRA_COLUMN_, and Line_Columns comes out in the same order, so a key
    // inserted in the middle shifts all that follow. The first four places hold the X, Y, Z and G
    // keys in every list.
    static const TKey X{"X_COLUMN", false, false}, Y{"Y_COLUMN", false, false}, Z{"Z_COLUMN", false, false},
        G{"G_COLUMN", false, false}, Zz{"Z_COLUMN", false, true}, Gz{"G_COLUMN", false, true},
        Name{"NAME_COLUMN", true, false}, File{"FILE_NAME_COLUMN", false, false},
        Image{"IMAGE_COLUMN", false, false}, Elevation{"ELEVATION_COLUMN", false, true};
    static const std::vector<TKey> lines = {X, Y, Z, G, Name, {"COLOR_COLUMN", true, false},
                                            {"WIDTH_COLUMN", true, false}, {"Z1_COLUMN", true, true},
                                            {"Z2_COLUMN", true, true}};
    static const std::vector<TKey> parabolas = {X, Y, Z, G, Name, {"COLOR_COLUMN", false, false},
                                                {"HEIGHT_COLUMN", false, true}, {"RADIUS_COLUMN", false, true}};
    static const std::vector<TKey> parabola = {X, Y, Z, G, Name, {"COLOR_COLUMN", false, false},
                                               {"HEIGHT_COLUMN", false, true}};
    static const std::vector<TKey> tubes = {X, Y, Z, G, {"Z1_COLUMN", false, true}, {"Z2_COLUMN", false, true},
                                            {"RADIUS_1_COLUMN", false, true}, {"RADIUS_2_COLUMN", false, true},
                                            Name, {"COLOR_COLUMN", true, false}};
    static const std::vector<TKey> disks = {X, Y, Z, G, {"RADIUS_COLUMN", false, true},
                                            {"THICKNESS_COLUMN", false, true}, {"COLOR_COLUMN", true, false}};
    static const std::vector<TKey> symbols = {X, Y, Z, G, {"LABEL_COLUMN", true, false}};
    static const std::vector<TKey> ninety = {X, Y, Zz, Gz, Image};
    static const std::vector<TKey> drape_animation = {X, Y, Z, G, File, Name, {"START_DATE_COLUMN", false, false},
                                                      {"END_DATE_COLUMN", false, false}};
    static const std::vector<TKey> float_animation = {X,    Y,
                                                      Z,    G,
                                                      File, Name,
                                                      {"START_DATE_COLUMN", false, false},
                                                      {"END_DATE_COLUMN", false, false},
                                                      Elevation};
    static const std::vector<TKey> drape_centred = {X, Y, Zz, Gz, File, Name};
    static const std::vector<TKey> drape_rect = {X, Y, Z, G, File, Name};
    static const std::vector<TKey> float_centred = {X, Y, Zz, Gz, File, Name, Elevation};
    static const std::vector<TKey> float_rect = {X, Y, Z, G, File, Name, Elevation};
    static const std::vector<TKey> fly1 = {{"X_COLUMN", true, false},         {"Y_COLUMN", true, false},
                                           {"Z_COLUMN", true, true},          Gz,
                                           {"HEADING_COLUMN", true, false},   {"INCLINATION_COLUMN", true, false},
                                           {"FLY_DURATION", true, false}};
    static const std::vector<TKey> fly5 = {X, Y, Zz, Gz, {"TILT_COLUMN", false, false},
                                           {"TRANSITION_COLUMN", false, false}, {"ROTATION_COLUMN", false, false}};
    static const std::vector<TKey> raster_labels = {X, Y, Z, G, {"SIZE_COLUMN", false, true}};
    static const std::vector<TKey> tour = {X, Y, Zz, Gz, {"NAME_COLUMN", false, false}, {"URL_COLUMN", true, false}};
    static const std::vector<TKey> vpics2 = {X, Y, Z, G, Image, Name, {"Z1_COLUMN", false, true},
                                             {"Z2_COLUMN", false, true}};
    static const std::vector<TKey> vpics3 = {X, Y, Zz, Gz, Image, {"DIRECTION_COLUMN", false, false}};
    static const std::vector<TKey> vpics1 = {X, Y, Z, G, Image, {"HEIGHT_COLUMN", false, true}};
    switch (Command) {
    case 393: return &lines;
    case 394:
    case 396: return &parabolas;
    case 395: return &parabola;
    case 412: return &tubes;
    case 375: return &disks;
    case 376: return &symbols;
    case 366: return &ninety;
    case 377: return &drape_animation;
    case 380: return &float_animation;
    case 378: return &drape_centred;
    case 379: return &drape_rect;
    case 381: return &float_centred;
    case 382: return &float_rect;
    case 384: return &fly1;
    case 388: return &fly5;
    case 409: return &raster_labels;
    case 413: return &tour;
    case 414: return &vpics2;
    case 415: return &vpics3;
    case 416: return &vpics1;
    // Null is no error: it sends Load_KML_Source on to the loaders that work without a list.
    default: return nullptr;
    }
}

// Image sources whose third and fourth columns are not coordinates (they take Z units, but 409).
bool Image_Source_Third_Not_XY(int Command)
{
    switch (Command) {
    case 366: case 378: case 381: case 384: case 388: case 409: case 413: case 415: return true;
    default: return false;
    }
}

// A grid column from option value v (1-based in the file), or -1 outside the data columns.
int Data_Column(const TSuperGrid& grid, int v)
{
    // Option value 1 is grid column 2. In a grid of 6 columns the value 4 gives column 5, while 5
    // would give 6 and is answered with -1, as are zero and negative values.
    const int c = v + 1;
    return v >= 1 && c < grid.ColCount() ? c : -1;
}

void Mark_Units(TSuperGrid& grid, int column, TVN_Units unit)
{
    // The -1 of a missing optional column is passed over here, so callers need not test for it.
    if (column >= 0 && column <= TSuperGrid::Max_Columns) grid.ColUnit[static_cast<std::size_t>(column)] = unit;
}

// Without a project the columns are marked as having undefined units.
TVN_Units Out_XY() { return Project ? Project->OutXYUnits() : Units_Undefined; }
TVN_Units Out_Z() { return Project ? Project->OutZUnits() : Units_Undefined; }

// Reads the command's file source into Grid; false (with the loader's or our warning) when no
// writer can be made from it.
bool Load_KML_Source(int Command, const std::string& Section, std::unique_ptr<TSuperGrid>& Grid,
                     TKML_Source_Columns& Columns)
{
    Columns.From_File = true;
    const bool excel = Read_Opt_Int(Section, "DATA_SOURCE", 0) == 2;
    const std::string prefix = excel ? "EXCEL_" : "ASCII_";
    // Input kind 10 has its own loader, which fills Line_Columns itself; the key lists are not
    // consulted.
    if (Command_Input_Kind(Command) == 10) return Load_Command_Data_Source(Command, Section, Grid, Columns.Line_Columns);
    if (const std::vector<TKey>* keys = Source_Keys(Command)) {
        const bool image = Command_Input_Kind(Command) == 9;
        // 384 starts from its G column, every other from X.
        const std::size_t lead = Command == 384 ? 3 : 0;
        int first = -1;
        // This call loads the file and finds the leading column, whose default is counted from 1:
        // place 3 of command 384 asks for column 4. The remaining columns are then looked up in
        // the loaded grid.
        if (!Load_Value_Column_Source(Section, Grid, first, (*keys)[lead].Name, static_cast<int>(lead) + 1)) return false;
        if (Project) Project->SetUnitZFromProjectOut(Grid->Unitz);
        Columns.Line_Columns.assign(keys->size(), -1);
        Columns.Line_Columns[lead] = first;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if (i == lead) continue;
            const int p = static_cast<int>(i);
            const TKey& key = (*keys)[i];
            // An Excel source names its first four columns and numbers the rest from 1, while a
            // text source uses the key's name throughout. For command 393 the color key has p = 5,
            // so it reads EXCEL_EXTRA_COLUMN_2 or ASCII_COLOR_COLUMN, with column 6 as the
            // default.
            const std::string option =
                excel ? (p < 4 ? "EXCEL_" + std::string(key.Name) : "EXCEL_EXTRA_COLUMN_" + std::to_string(p - 3))
                      : "ASCII_" + std::string(key.Name);
            const int c = Data_Column(*Grid, Read_Opt_Int(Section, option, p + 1));
            bool optional = key.Optional;
            // With one uniform radius for all disks the column may be missing, although the list
            // calls it required; the thickness below works the same way.
            if (Command == 375 && std::string(key.Name) == "RADIUS_COLUMN")
                optional = Read_Opt_Bool("DISKS", "UNIFORM_RADIUS", false);
            if (Command == 375 && std::string(key.Name) == "THICKNESS_COLUMN")
                optional = Read_Opt_Bool("DISKS", "UNIFORM_THICKNESS", false);
            if (c < 0 && !optional) {
                Log(image ? "Warning: Choose all required image columns within the source file."
                          : "Warning: Choose all required columns within the source file.");
                return false;
            }
            // May be -1 here for an optional column, so a writer has to test before it reads such
            // a column.
            Columns.Line_Columns[i] = c;
        }
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const int c = Columns.Line_Columns[i];
            // The first two columns take XY units. The third and fourth do too, except in the
            // image sources singled out by Image_Source_Third_Not_XY, which take Z units or, for
            // 409, none, and in value-column sources of the section GE_STRIKE_DIP, where they stay
            // unmarked. Later columns follow the Z_Units flag of their key.
            if (i < 2) {
                Mark_Units(*Grid, c, Out_XY());
            } else if (i < 4) {
                if (image && Image_Source_Third_Not_XY(Command)) {
                    if (Command != 409) Mark_Units(*Grid, c, Out_Z());
                } else if (image || Section != "GE_STRIKE_DIP") {
                    Mark_Units(*Grid, c, Out_XY());
                }
            } else if ((*keys)[i].Z_Units) {
                Mark_Units(*Grid, c, Out_Z());
            }
        }
        return true;
    }
    // These commands have no key list. X comes through the loader and the others by number; 406
    // stops after Y, and 404 accepts a missing third or fourth column.
    if (Command == 401 || Command == 404 || Command == 406) {
        if (!Load_Value_Column_Source(Section, Grid, Columns.X, "X_COLUMN", 1)) return false;
        Columns.Y = Data_Column(*Grid, Read_Opt_Int(Section, prefix + "Y_COLUMN", 2));
        if (Command != 406) {
            Columns.Z = Data_Column(*Grid, Read_Opt_Int(Section, prefix + "Z_COLUMN", 3));
            Columns.G = Data_Column(*Grid, Read_Opt_Int(Section, prefix + "G_COLUMN", 4));
        }
        // For 401 the third and fourth columns are the pipeline's color and radius whatever their
        // keys say, which is why G is marked with Z units below.
        if (Command == 401 && (Columns.Z < 0 || Columns.G < 0)) {
            Log("Warning: Choose valid pipeline color and radius columns.");
            return false;
        }
        Mark_Units(*Grid, Columns.X, Out_XY());
        Mark_Units(*Grid, Columns.Y, Out_XY());
        if (Command == 401) Mark_Units(*Grid, Columns.G, Out_Z());
        return true;
    }
    // Command 405 can do without Z when its objects are clamped to the ground or stand at fixed
    // elevations; 369 cannot.
    const bool z_required =
        Command == 369 || (Command == 405 && !Read_Opt_Bool(Section, "CLAMPED_TO_GROUND", false) &&
                           !Read_Opt_Bool(Section, "FIXED_ELEVATIONS", false));
    int g = -1;
    if (!Load_XYZ_Source(Section, false, Grid, Columns.X, Columns.Y, Columns.Z, g, false, "DATA_SOURCE")) return false;
    if (z_required && Columns.Z < 0) {
        Log("Warning: Choose all required columns within the source file.");
        return false;
    }
    return true;
}

}  // namespace

// Prepare_Output does not look at the answer. A failure shows up later, when Finish_Output(3)
// finds KML empty while KML_Expected is true; with KML_Expected false an empty KML is a plain
// success.
bool TMaster_Outputs::Prepare_KML()
{
    KML.reset();
    KML_Expected = false;
    if (!Is_Google_Earth_Table_Command(Command)) return true;  // no row: nothing to make or finish
    // Set before any step that can fail, so that each failure below is still seen at the finish.
    KML_Expected = true;
    const TKML_Writer_Entry* entry = Find_KML_Writer(Command);
    if (!entry) return Report_Not_Built("The KML writer of command " + std::to_string(Command));
    TSuperGrid* grid = SuperGrid;
    std::unique_ptr<TSuperGrid> source;
    TKML_Source_Columns columns;
    // An entry without a section has no data source option and works on SuperGrid.
    const int kind = entry->Section.empty() ? 0 : Read_Opt_Int(entry->Section, "DATA_SOURCE", 0);
    if (kind == 1 || kind == 2) {
        if (!Load_KML_Source(Command, entry->Section, source, columns)) return false;
        grid = source.get();
    }
    // A loaded source is freed when this method returns, so a writer must not hold on to the grid
    // pointer.
    KML = entry->Make(Command, grid, entry->Folder_Title, columns);
    return KML != nullptr;
}

namespace {
}  // namespace

bool PDF_Export_Size_Valid(double Width, double Height, double VertExag, int Pixel_Width, int& Pixel_Height)
{
    // Callers see a height of 0 after every refusal.
    Pixel_Height = 0;
    if (!Finite_Positive(Width) || !Finite_Positive(Height) || !Finite_Positive(VertExag)) return false;
    if (Pixel_Width < 256 || Pixel_Width > 20000) return false;
    // Keeps the shape of the area, stretched by the exaggeration: 4800 pixels for 200 by 100 units
    // at exaggeration 2 give 4800 * 0.5 * 2 = 4800 rows.
    const double h = Pixel_Width * (Height / Width) * VertExag;
    if (!std::isfinite(h) || h > 20000) return false;
    // A very flat area would round to 0 rows; one row is the least.
    const double rounded = std::max(1.0, std::round(h));
    // The area limit bites before both sides reach their own: at the full width of 20,000 pixels
    // no more than 5,000 rows pass.
    if (static_cast<double>(Pixel_Width) * rounded > 100000000.0) return false;
    Pixel_Height = static_cast<int>(rounded);
    return true;
}

std::string Numbered_Output_Name(const std::string& Folder, const std::string& Stem, const std::string& Extension)
{
    // Takes the first free number, so with _1 and _3 present it answers _2. A folder of that name
    // counts as taken. Nothing is created here, so a second call before the file is written gives
    // the same name.
    for (int n = 1;; ++n) {
        const std::string candidate = Folder + Stem + "_" + std::to_string(n) + Extension;
        if (!File_Exists(candidate) && !Directory_Exists(candidate)) return candidate;
    }
}

// ================================================================== the outputs

TMaster_Outputs::~TMaster_Outputs() { Release_Ledger(); }

std::string TMaster_Outputs::Root_Name() const { return Command_Name_Of(Command, true); }

std::vector<std::string> TMaster_Outputs::Chosen_Output_Files(int Kind, const std::string& Suffix) const
{
    // The same section name that Finish_Output builds. A file that the finishing steps learn to
    // write has to be added here as well, or the overwrite question will not mention it.
    const std::string name = Root_Name() + Suffix;
    std::vector<std::string> files;
    auto add = [&](const std::string& Section, const std::string& Key) {
        const std::string file = Read_Opt_Filename(Section, Key, "");
        if (!file.empty()) files.push_back(file);
    };
    switch (Kind) {
    case 0:
    case 1:
    case 5:
    case 6:
        // An automatic name is chosen among free numbers and cannot replace a file, so it is not
        // listed.
        if (Read_Opt_Bool(name, "OUTPUT_2D_SAVE", false) && !Read_Opt_Bool(name, "OUTPUT_2D_AUTOMATIC", false))
            add(name, "OUTPUT_2D_FILE");
        if (Read_Opt_Bool(name, "OUTPUT_2D_EXPORT", false)) {
            if (Read_Opt_Bool(name, "OUTPUT_2D_EXPORT_PDF", false)) add(name, "OUTPUT_2D_PDF_FILE_NAME");
            if (Read_Opt_Bool(name, "OUTPUT_2D_EXPORT_PNG", false)) add(name, "OUTPUT_2D_PNG_FILE_NAME");
            if (Read_Opt_Bool(name, "OUTPUT_2D_EXPORT_DXF", false)) add(name, "OUTPUT_2D_DXF_FILE_NAME");
        }
        break;
    case 2:
        if (Read_Opt_Bool(name, "OUTPUT_3D_SAVE", false) && !Read_Opt_Bool(name, "OUTPUT_3D_AUTOMATIC", false))
            add(name, "OUTPUT_3D_FILE");
        if (Read_Opt_Bool(name, "OUTPUT_3D_EXPORT", false)) {
            // The scene's picture settings live in sections shared by all commands, not in the
            // command's own.
            if (Read_Opt_Bool("ZB3D_PNG", "ACTIVE", false)) add("ZB3D_PNG", "FILE_NAME");
            if (Read_Opt_Bool("ZB3D_PDF", "ACTIVE", false)) add("ZB3D_PDF", "PDF_NAME");
        }
        break;
    default: break;
    }
    return files;
}

// Kinds: 0 chart, 1 diagram without a set type, 2 scene, 3 Google Earth document, 4 ledger, 5 map,
// 6 section. Charts, maps and sections all use Zb2D, so preparing one frees an unfinished other
// and only one can be open at a time.
void TMaster_Outputs::Prepare_Output(int Kind)
{
    TOutput_Services& s = Output_Services();
    const bool files_2d = Read_Opt_Bool("EXTRAS", "2D_FILES", false);
    // Runs right after the diagram is created and before the body draws, so the appended files
    // come first in it. It does nothing while EXTRAS 2D_FILES is off or the command does not allow
    // them.
    auto append_beneath = [&](bool allowed) {
        if (!files_2d || !allowed || !Zb2D) return;
        if (Service_Ready(s.Append_2D_Files, "Appending 2D files")) s.Append_2D_Files(*Zb2D, false, "APPEND_2D");
    };
    switch (Kind) {
    case 0:
        Zb2D = std::make_unique<Zb2D_Object>(zbChart);
        append_beneath(Command_Allows_Chart_Extras(Command) && Command_Allows_Chart_2D_Files(Command));
        break;
    case 1:
        Zb2D = std::make_unique<Zb2D_Object>(zbUnknown);
        append_beneath(Command_Allows_Map_2D_Files(Command));
        break;
    case 2:
        // These options outlive a run, so without the clearing a legend file and range from an
        // earlier scene would still be in force.
        Write_Opt_String(nullptr, "LEGEND_3D_GENERIC", "FILE_NAME", "");
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", 0);
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", 0);
        Zb3D = std::make_unique<Zb3D_Object>("", true, static_cast<std::uint32_t>(Command));
        break;
    case 3:
        Prepare_KML();
        break;
    case 4:
        // Ledger is a plain owning pointer, so the old grid has to be released before it is
        // overwritten.
        Release_Ledger();
        Ledger = new TSuperGrid(Generic_Personality);
        Ledger->Ledger_Y = 1;
        break;
    case 5:
        Zb2D = std::make_unique<Zb2D_Object>(zbMap);
        // The background goes in ahead of the appended files and of everything the body draws.
        if (Read_Opt_Bool("EXTRAS", "2D_BACKGROUND", false) && Command_Allows_2D_Background(Command) &&
            Service_Ready(s.Add_Map_Background, "The map background"))
            s.Add_Map_Background(*Zb2D);
        append_beneath(Command_Allows_Map_2D_Files(Command));
        break;
    case 6:
        Zb2D = std::make_unique<Zb2D_Object>(zbSection);
        append_beneath(Command_Allows_Section_2D_Files(Command));
        break;
    default: break;
    }
}

bool TMaster_Outputs::Finish_Output(int Kind, const std::string& Suffix, TSuperGrid* Data_Grid, int X_Column,
                                    int Y_Column)
{
    const std::string name = Root_Name() + Suffix;
    TOutput_Services& s = Output_Services();
    // A 2D kind whose diagram is missing has nothing to finish and fails.
    auto diagram = [&]() -> bool {
        if (Zb2D) return true;
        Log("Error: No 2D diagram was made for " + name + ".");
        return false;
    };
    switch (Kind) {
    case 0: {
        if (!diagram()) return false;
        // Missing or failed extras only turn the answer false. Finalize_2D_Diagram stands left of
        // && below so that the diagram is saved and shown all the same.
        const bool extras = Service_Ready(s.Embellish_Chart, "Adding the chart extras") && s.Embellish_Chart(*Zb2D, Command);
        return Finalize_2D_Diagram(name) && extras;
    }
    case 1: {
        if (!diagram()) return false;
        bool extras = true;
        if (Command_Allows_Border_Only_Extras(Command)) {
            extras = Service_Ready(s.Embellish_Border_Only, "The diagram border") &&
                     s.Embellish_Border_Only(*Zb2D, Command);
        }
        return Finalize_2D_Diagram(name) && extras;
    }
    case 2: {
        if (!Zb3D) {
            Log("Error: No 3D scene was made for " + name + ".");
            return false;
        }
        if (!Service_Ready(s.Add_3D_Extras, "Adding the 3D scene extras")) {
            // The scene is still saved and shown; the run fails for the missing extras.
            Finish_3D_Output(name);
            return false;
        }
        // Unlike a missing service, extras that fail drop the scene: it is neither saved nor
        // shown.
        if (!s.Add_3D_Extras(*Zb3D, Command, SuperGrid, !Suppress_3D_Fault_Embellishment)) {
            Zb3D.reset();
            return false;
        }
        Log("3D diagram embellishments completed.");
        return Finish_3D_Output(name);
    }
    case 3: {
        // A command without a row of the Google Earth table has nothing to finish; one whose
        // writer could not be made fails.
        if (!KML) {
            if (!KML_Expected) return true;
            Log("Error: No Google Earth document was made for " + name + ".");
            return false;
        }
        const bool ok = KML->Zip_And_Display();
        // Freed whether or not the document was written, so a second finish without a new
        // Prepare_Output reports a missing document.
        KML.reset();
        return ok;
    }
    case 4:
        if (!Ledger) {
            Log("Error: No ledger was made for " + name + ".");
            return false;
        }
        return Write_Ledger_Outputs(name);
    case 5: {
        if (!diagram()) return false;
        // X_Column and Y_Column count only together with a Data_Grid; without one SuperGrid goes
        // out with -1 for both.
        const bool extras = Service_Ready(s.Embellish_Map, "Adding the map extras") &&
                            (Data_Grid ? s.Embellish_Map(*Zb2D, Command, Data_Grid, X_Column, Y_Column)
                                       : s.Embellish_Map(*Zb2D, Command, SuperGrid, -1, -1));
        return Finalize_2D_Diagram(name) && extras;
    }
    case 6: {
        if (!diagram()) return false;
        const bool extras =
            Service_Ready(s.Embellish_Section, "Adding the section extras") && s.Embellish_Section(*Zb2D, Command);
        return Finalize_2D_Diagram(name) && extras;
    }
    // Prepare_Output ignores an unknown kind as well, so there is nothing that could have failed.
    default: return true;
    }
}

bool TMaster_Outputs::Finish_Profile(std::unique_ptr<Zb2D_Object> AnZb2D)
{
    // Takes over a section drawn elsewhere, in place of Prepare_Output(6): a diagram still held is
    // freed, and no 2D files are appended beneath the new one.
    Zb2D = std::move(AnZb2D);
    return Finish_Output(6);
}

double TMaster_Outputs::Diagram_VertExag() const
{
    // Callers divide the scale by this, so a missing diagram, a missing surface and a value that
    // is not finite and positive all count as 1.
    const double ve = Zb2D && Zb2D->VNSurface ? Zb2D->VNSurface->VertExag : 1;
    return Finite_Positive(ve) ? ve : 1;
}

// ================================================================== 2D

bool TMaster_Outputs::Finalize_2D_Diagram(const std::string& ARoot)
{
    if (!Zb2D) {
        Log("Error: No 2D diagram was made for " + ARoot + ".");
        return false;
    }
    // The saving, exporting and viewing steps read their options under Root and do not get the
    // name as an argument, so it must be set before them.
    Root = ARoot;
    bool ok = true;
    // An animation run makes frames in place of files: nothing is saved, exported or shown, and
    // the diagram is freed.
    if (Run_Animation_Compiler) {
        TOutput_Services& s = Output_Services();
        if (Service_Ready(s.Animate_2D_Diagram, "Making 2D animation frames"))
            s.Animate_2D_Diagram(Command, *Zb2D);
        else
            ok = false;
        Zb2D.reset();
        return ok;
    }
    // Stands for a diagram that is in no file. Each failure to save puts it back, and the viewer
    // then gets the diagram from memory.
    std::string name = "untitled";
    const bool exports = Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT", false) ||
                         (Command_Allows_HyperMap(Command) && Read_Opt_Bool(Root, "OUTPUT_2D_HYPERMAP", false));
    {
        // The diagram and its pictures are replaced together at the end: a run stopped on the
        // way leaves the older set whole.
        std::vector<std::string> set;
        const bool save = Read_Opt_Bool(Root, "OUTPUT_2D_SAVE", false);
        if (save) {
            if (Read_Opt_Bool(Root, "OUTPUT_2D_AUTOMATIC", false))
                name = Numbered_Output_Name(Project_Folder(), Root, ".Vn2D");
            else
                name = Read_Opt_Filename(Root, "OUTPUT_2D_FILE", "untitled");
            // After an automatic save the option holds the numbered name that was really used.
            Write_Opt_Filename(nullptr, Root, "OUTPUT_2D_FILE", name);
            set.push_back(name);
        }
        // A picture takes part in the joint replacement only if its name is in the set before the
        // group is built. The names are added without a look at each format's own switch.
        if (exports)
            for (const char* key : {"OUTPUT_2D_PDF_FILE_NAME", "OUTPUT_2D_PNG_FILE_NAME", "OUTPUT_2D_DXF_FILE_NAME"})
                set.push_back(Read_Opt_Filename(Root, key, ""));
        // Until the commit, files of the set are written under pending names, which is why later
        // steps ask Atomic_Pending_Name when they need to read one.
        TAtomic_Replace_Group together(set);
        if (save) {
            std::string reason;
            if (!Check_Output_File_Logged(name, "2D diagram file", reason)) {
                Log("Warning: " + reason);
                name = "untitled";
                ok = false;
            } else if (!Save_Diagram_Logged(Zb2D.get(), name, "2D diagram file", nullptr)) {
                Log("Warning: Unable to save 2D diagram file " + name + ".");
                name = "untitled";
                ok = false;
            } else if (Read_Opt_Bool("SYS", "CREATE_PREVIEW", false)) {
                // The preview takes its file name from Diagram_File, so this must be set first.
                Diagram_File = name;
                ok = Save_2D_Outputs(true) && ok;
            }
        }
        // After a failed save this is "untitled", and Save_2D_Outputs then works from a temporary
        // diagram file.
        Diagram_File = name;
        if (exports) ok = Save_2D_Outputs(false) && ok;
        const auto failures = together.Commit();
        for (const auto& [file, message] : failures) {
            ok = false;
            // If the diagram itself could not be put in place, it is shown from memory; a picture
            // that failed only costs a warning and the answer.
            if (file == name) {
                Log("Warning: Unable to save 2D diagram file " + name + ". " + message);
                name = "untitled";
            } else {
                Log("Warning: Unable to export 2D diagram file: " + file + " - " + message);
            }
        }
        // Opens what Open_When_Written has queued. The failures go along, so that files which were
        // not put in place can be told apart.
        Open_Committed_Outputs(Opened_After_Commit, failures);
    }
    // Shown once the files are in place; a diagram that is not in a file is shown from memory,
    // and the viewer then takes it over.
    if (Read_Opt_Bool(Root, "OUTPUT_2D_DISPLAY", false)) ok = Show_Diagram(name, name == "untitled") && ok;
    // Show_Diagram may have moved the diagram out already; resetting an empty pointer does
    // nothing.
    Zb2D.reset();
    return ok;
}

void TMaster_Outputs::Open_When_Written(const std::string& File_Name)
{
    // A different pending name means that a replace group still holds the new content. Opening the
    // file now would show the older one or none, so it waits for the commit.
    if (Atomic_Pending_Name(File_Name) != File_Name)
        Opened_After_Commit.push_back(File_Name);
    else
        Open_Output_File(File_Name);
}

bool TMaster_Outputs::Show_Diagram(const std::string& Name, bool In_Memory)
{
    // A null site asks for a floating window.
    TOutput_Page_Control* site =
        Read_Opt_Bool(Root, "OUTPUT_2D_NEW_WINDOW", false) ? nullptr : Output_Page_Control;
    const bool batch = DNA && DNA->Batch_Mode();
    // In batch mode a window that would float is not made unless GENERAL DISPLAY_2D asks for it.
    if (batch && !site && !Read_Opt_Bool("GENERAL", "DISPLAY_2D", false)) return true;
    TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Show_2D_Viewer, "The 2D viewer")) return false;
    T2D_View_Request q;
    q.File_Name = Name;
    // Must be read before the move below, which leaves Zb2D empty.
    q.VertExag = Zb2D ? Zb2D->Header().VExag : 1;
    q.Title = Output_Title;
    q.Dock_Site = site;
    // The ownership passes to the request for good: it is not handed back when the viewer fails.
    if (In_Memory) q.Diagram = std::move(Zb2D);
    if (s.Show_2D_Viewer(q)) return true;
    std::string reason = s.Last_2D_Viewer_Failure ? s.Last_2D_Viewer_Failure() : std::string();
    // The viewer's reason is recognised by its wording, so this text and the viewer's message must
    // stay alike.
    if (batch && reason.find("Display suppressed because batch mode is active") != std::string::npos) return true;
    if (!reason.empty()) reason = ". Reason: " + reason;
    Log("Warning: Unable to display Zembra2D diagram: " + Output_Title + (In_Memory ? "" : " (" + Name + ")") +
        reason);
    // A viewer that could not show the diagram costs a warning but not the run; only a missing
    // viewer answers false.
    return true;
}

bool TMaster_Outputs::Save_2D_Outputs(bool Preview)
{
    if (!Zb2D) return false;
    bool ok = true;
    // Diagram_File may be switched to a temporary name below, and every return after this point
    // puts the caller's name back.
    const std::string kept_file = Diagram_File;
    if (Diagram_File.empty() || Diagram_File == "untitled") {
        // The DXF export reads a file and not the diagram in memory, so a diagram that was not
        // saved gets a temporary one.
        const std::string temp = Program_Temp_Folder() + "Temp.Vn2D";
        if (!Save_Diagram_Logged(Zb2D.get(), temp, "temporary 2D diagram file", nullptr))
            Log("Error: Unable to save temporary 2D diagram file \"" + temp + "\".");
        Diagram_File = temp;
    }
    Zb2D->GetExtents(Extents.X_Min, Extents.Y_Min, Extents.X_Max, Extents.Y_Max);
    const double w = Extents.X_Max - Extents.X_Min, h = Extents.Y_Max - Extents.Y_Min;
    const double ve = Diagram_VertExag();
    if (!Finite_Positive(w) || !Finite_Positive(h)) {
        Log("Warning: The 2D diagram has no extents to export (width and height must be above zero); " +
            std::string(Preview ? "no preview was made." : "its exports were skipped."));
        Diagram_File = kept_file;
        return false;
    }
    if (Preview) {
        const std::string folder = Project_Folder() + "System/Previews";
        if (!Force_Folder_Logged(folder, "previews folder")) {
            Log("Warning: Unable to create the previews folder " + folder + ".");
            Diagram_File = kept_file;
            return false;
        }
        const std::string preview = folder + "/" + Extract_File_Name(Diagram_File) + ".jpg";
        Pixel_Width = 361;
        Resolution = Screen_Metrics().Dpi;
        // Scale is diagram units per inch. For an area of 722 by 361 units at 96 dots per inch and
        // exaggeration 2, Scale is 722 / (361 / 96) = 192 and VScale is 96, and the height becomes
        // 361 * 96 / 96 = 361 pixels.
        Scale = w / (361.0 / Resolution);
        VScale = Scale / ve;
        Pixel_Height = static_cast<int>(std::lround(h * Resolution / VScale));
        TCapture_Suspension suspended;
        // When the pause is not built the preview is still made, but the answer is false.
        ok = Export_2D_Diagram(preview, 4, false, false, "") && suspended.Ready;
        Diagram_File = kept_file;
        return ok;
    }
    Scale = Screen_Fit_Factor(w, h);
    VScale = Scale / ve;
    // Also fills Pixel_Width and Pixel_Height. An answer of 0 means that no usable resolution was
    // found, and all exports are skipped.
    Resolution = Fit_Export_Resolution(w, h, Scale, VScale, 60, Pixel_Width, Pixel_Height);
    if (Resolution == 0) {
        Log("Warning: The exports of the 2D diagram were skipped.");
        Diagram_File = kept_file;
        return false;
    }
    // In each of these steps the export stands left of &&, so one that fails does not keep the
    // others from running.
    if (Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_PDF", false)) ok = Export_2D_PDF() && ok;
    if (Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_PNG", false))
        ok = Export_2D_Diagram(Read_Opt_Filename(Root, "OUTPUT_2D_PNG_FILE_NAME", ""), 6,
                               Read_Opt_Bool(Root, "OUTPUT_2D_PNG_DISPLAY", false), Read_Opt_Bool(Root, "ADJOIN", false),
                               Read_Opt_Filename(Root, "ADJOIN_FILE", "")) &&
             ok;
    if (Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_DXF", false)) {
        TOutput_Services& s = Output_Services();
        const std::string dxf = Read_Opt_Filename(Root, "OUTPUT_2D_DXF_FILE_NAME", "");
        if (!Service_Ready(s.Export_2D_File_To_DXF, "The DXF export of 2D diagrams")) {
            ok = false;
        } else {
            try {
                // A diagram saved in this run is still under its pending name here, because the
                // commit comes after the exports.
                if (!s.Export_2D_File_To_DXF(Atomic_Pending_Name(Diagram_File), dxf)) {
                    Log("Error: Unable to export the 2D diagram to DXF.");
                    ok = false;
                } else if (Read_Opt_Bool(Root, "OUTPUT_2D_DXF_DISPLAY", false)) {
                    Open_When_Written(dxf);
                }
            } catch (const std::exception& e) {
                // An exception fails this export alone; the HyperMap below still gets its turn.
                Log(std::string("Error exporting DXF: ") + e.what());
                ok = false;
            }
        }
    }
    if (Command_Allows_HyperMap(Command) && Read_Opt_Bool(Root, "OUTPUT_2D_HYPERMAP", false))
        ok = Export_HyperMap() && ok;
    Diagram_File = kept_file;
    return ok;
}

// Writes the diagram as one picture with the current pixel size, scales and extents, which the
// caller must have set. Within this file Format is 4 for the JPEG preview, 6 for PNG and 10 for
// PDF. Scale, VScale and Resolution are changed on the way and stay changed.
bool TMaster_Outputs::Export_2D_Diagram(const std::string& File_Name, int Format, bool Display, bool Adjoin,
                                        const std::string& Adjoin_File)
{
    std::string reason;
    if (!Check_Output_File_Logged(File_Name, "2D diagram file", reason)) {
        Log("Warning: " + reason);
        return false;
    }
    const TRaster_Exporter_Ref exporter = Create_Raster_Exporter(Format, "", File_Name);
    if (!exporter || !Zb2D) return false;
    // The image keeps its pixel size and is rendered at 300 pixels per inch.
    Scale = Scale * 300 / Resolution;
    // Resolution has to change last, as both scales divide by its old value. A Scale of 192 at 96
    // per inch becomes 600 at 300, and 722 units still cover 722 * 300 / 600 = 361 pixels.
    VScale = VScale * 300 / Resolution;
    Resolution = 300;
    TRaster_Job job;
    job.Columns = Pixel_Width;
    job.Rows = Pixel_Height;
    // The rows were counted at the vertical scale: the drawing is exaggerated to fill them.
    job.X_Scale = Scale;
    job.Y_Scale = VScale;
    job.Resolution = Resolution;
    job.Extents = Extents;
    job.VertExag = Diagram_VertExag();
    job.Dynamic_Pattern_Scaling = Read_Opt_Bool("ZB2D_OPTIONS", "DYNAMIC_PATTERN_SCALING", false);
    job.Horz_Pattern_Scaler = Read_Opt_Float("ZB2D_OPTIONS", "HORIZONTAL_PATTERN_SCALER", 0.0);
    job.Vert_Pattern_Scaler = Read_Opt_Float("ZB2D_OPTIONS", "VERTICAL_PATTERN_SCALER", 0.0);
    job.Border_Percent = 5;
    bool saved = false;
    try {
        saved = Export_Diagram_Raster(*Zb2D, exporter, job, false, false);
    } catch (const std::exception& e) {
        Log("Warning: Unable to export 2D diagram file: " + File_Name + " - " + e.what());
        return false;
    }
    if (!saved) {
        Log("Warning: Unable to export 2D diagram file: " + File_Name);
        return false;
    }
    bool ok = true;
    // The merge reads the new picture under its pending name and writes to File_Name. If it fails,
    // the answer is false but the picture is still opened when asked for.
    if (Adjoin) {
        TOutput_Services& s = Output_Services();
        if (!Service_Ready(s.Merge_PNGs, "Merging images"))
            ok = false;
        else if (!s.Merge_PNGs(Atomic_Pending_Name(File_Name), Adjoin_File, File_Name, false)) {
            Log("Warning: Unable to adjoin " + Adjoin_File + " to " + File_Name + ".");
            ok = false;
        }
    }
    if (Display) Open_When_Written(File_Name);
    return ok;
}

bool TMaster_Outputs::Export_2D_PDF()
{
    // A custom width and Export_2D_Diagram both change the shared sizes. The PNG export that may
    // follow needs the fitted ones, so they are put back on every way out.
    TSizing_Keeper keep(*this);
    if (Read_Opt_Bool(Root, "OUTPUT_2D_PDF_CUSTOM_WIDTH", false)) {
        const int w = Read_Opt_Int(Root, "OUTPUT_2D_PDF_WIDTH_PIXELS", 4800);
        const double ve = Diagram_VertExag();
        int h = 0;
        // Gives the height that belongs to the chosen width and keeps a zero or oversized width
        // out of the division below.
        if (!PDF_Export_Size_Valid(Extents.X_Max - Extents.X_Min, Extents.Y_Max - Extents.Y_Min, ve, w, h)) {
            Log("Warning: PDF image size is invalid or exceeds the image limit (20,000 pixels per side, 100 million "
                "pixels). PDF export skipped.");
            return false;
        }
        Pixel_Width = w;
        Pixel_Height = h;
        // Spreads the whole width over w pixels at the current resolution: 722 units at 96 per
        // inch over 4800 pixels give 14.44 units per inch.
        Scale = (Extents.X_Max - Extents.X_Min) * Resolution / w;
        VScale = Scale / ve;
    }
    return Export_2D_Diagram(Read_Opt_Filename(Root, "OUTPUT_2D_PDF_FILE_NAME", ""), 10,
                             Read_Opt_Bool(Root, "OUTPUT_2D_PDF_DISPLAY", false), Read_Opt_Bool(Root, "ADJOIN", false),
                             Read_Opt_Filename(Root, "ADJOIN_FILE", ""));
}
