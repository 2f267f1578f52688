/*
 * Turns a route across the map into a section diagram. Construction reads the options and fills
 * the project's Section table from the SECLOC list or a named table; Process may replace those
 * rows from a traverse file. The later steps (point count, nonvertical check, route length) read
 * that table rather than a list in memory, so the route must be in place before them. Process then
 * picks a builder by command number and runs it from the engine's registry. An index map, if
 * wanted, is made before the section and placed beside it at the end.
 */
#include "compilers/sections/Section_Compiler.h"

#include "compilers/common/Diagram_Extras.h"
#include "compilers/sections/Append_Map.h"
#include "compilers/common/LocMap_Compiler.h"
#include "compilers/sections/Log_Section.h"
#include "core/VNFiles_OS.h"

#include "commands/Command_Features.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

bool Flag(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }

// Messages are dropped when no logger is set, so callers need not check for one.
void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values, which a plain char above 127 can give.
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Database access in this class mostly goes through here, so a missing data module ends in an
// exception rather than a null dereference.
TFDConnection& Connection()
{
    if (!dmf) throw std::logic_error("Assertion failure");
    return dmf->dmConnection;
}

// Appends and does not clear: callers empty Section first, since numbering restarts at 1 on each
// call. SectionId follows the order of Points, and that order is the route.
void Insert_Rows(const std::vector<xy_type>& Points)
{
    // One transaction spans all the points; an exception inside the loop leaves before Commit is
    // reached.
    TFDConnection& c = Connection();
    TTransaction_Guard tx(c);
    int id = 0;
    for (const xy_type& p : Points)
        c.ExecSQL("INSERT INTO {id Section} ({id SectionId}, {id X}, {id Y}) VALUES (:Id, :X, :Y)",
                  {TVariant(++id), TVariant(p.X), TVariant(p.Y)});
    tx.Commit();
}

// True when the project lists a table with exactly this name and type. The scalar query answers
// null when no row matches.
bool Table_Of_Kind(const std::string& Name, const char* Kind)
{
    return !Connection()
                .ExecSQLScalar("SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
                               {TVariant(Name), TVariant(std::string(Kind))})
                .IsNull();
}

}  // namespace

// Needs an open project database, as Connection throws without one. Creating a compiler already
// replaces the route stored in Section, even if Process is never called.
TSection_Compiler::TSection_Compiler(TLayerTrackType aLayerType) : E2_2D_Object(aLayerType)
{
    Exaggeration = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0);
    Append_Index_Map = Flag("INDEX_MAP", "APPEND");
    infrastructure_before = Flag("SLICE_INFRASTRUCTURE", "BEFORE_LOGS");
    Use_Faults = Flag("MODPLOT", "USE_FAULTS");
    Plot_Horizontal_Reference_Lines = Flag("PROFILE_OPTIONS", "PLOT_HORIZONTAL_REFERENCE_LINES");
    Horizontal_Reference_Lines_Automatic = Flag("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_AUTOMATIC");
    Horizontal_Reference_Lines_Interval = Read_Opt_Float("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_INTERVAL", 0);
    Horizontal_Reference_Lines_Ltype = Read_Opt_LType("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_LTYPE");
    Horizontal_Reference_Lines_Background = Flag("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_BACKGROUND");
    WellPicks = std::make_unique<TWellPick>(Connection());
    // Rows of an earlier section would otherwise be joined to the new route.
    Connection().ExecSQL("DELETE FROM {id Section}");
    Load_Route();
}

// Tests dmf itself instead of calling Connection, because an exception thrown from a destructor
// would end the program.
TSection_Compiler::~TSection_Compiler()
{
    if (dmf && dmf->qSection.Active()) dmf->qSection.Close();
}

// Takes the typed list unless USE_TABLE is set. A table name may belong to a section route or to a
// coordinate table, and the two are read differently.
void TSection_Compiler::Load_Route()
{
    if (!Flag("SECLOC", "USE_TABLE")) {
        Insert_Rows(Parse_XY_List(Read_Opt_String("SECLOC", "XY_LIST", "")));
        return;
    }
    const std::string name = Read_Opt_String("SECLOC", "TABLE_NAME", "");
    const std::string type = Lower(Read_Opt_String("SECLOC", "TABLE_TYPE", ""));
    // With no type given, the route reading is chosen only if the name exists as a SectionRoute
    // and not as an XYCoordinate; when both exist, the coordinate table wins.
    const bool route = type == "sectionroute" || type == "sectionline" ||
                       (type.empty() && Table_Of_Kind(name, "SectionRoute") && !Table_Of_Kind(name, "XYCoordinate"));
    // A type that says route but a name that is no SectionRoute falls through to the coordinate
    // query below, which inserts nothing if the name is unknown there too.
    if (route && Table_Of_Kind(name, "SectionRoute")) {
        std::unique_ptr<TDataSet> rows;
        // SortOrder sets the sequence and Id settles ties. Insert_Rows then renumbers from 1, so
        // gaps in SortOrder do no harm: 10, 20, 40 become 1, 2, 3.
        Connection().ExecSQL("SELECT r.{id X}, r.{id Y} FROM {id tSectionRoute} r JOIN {id ProjectTables} t ON "
                             "t.{id ProjectTablesId} = r.{id ProjectTablesId} WHERE t.{id TableName} = :n AND t.{id TableType} = "
                             "'SectionRoute' ORDER BY r.{id SortOrder}, r.{id Id}",
                             rows, {TVariant(name)});
        std::vector<xy_type> points;
        for (rows->First(); !rows->Eof(); rows->Next()) points.push_back(xy_type{rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat()});
        Insert_Rows(points);
        return;
    }
    // Here the source Id is kept as SectionId, so the route follows the Ids of the coordinate rows
    // and its numbers need not start at 1.
    Connection().ExecSQL("INSERT INTO {id Section} ({id SectionId}, {id X}, {id Y}) SELECT c.{id Id}, c.{id X}, c.{id Y} FROM "
                         "{id tXYCoordinate} c JOIN {id ProjectTables} t ON t.{id ProjectTablesId} = c.{id ProjectTablesId} WHERE "
                         "t.{id TableName} = :n AND t.{id TableType} = 'XYCoordinate'",
                         {TVariant(name)});
}

// Sums the straight distances between successive rows. Points (0,0), (3,4) and (3,10) give 5 + 6 =
// 11; an empty or one-point table gives 0.
void TSection_Compiler::Initialize_Section(double& Length)
{
    Say("Initializing section ...");
    Length = 0;
    TFDQuery& q = dmf->qSection;
    // The query is shared, so it is left open or closed as it was found. An open one is refreshed,
    // since the rows may have been rewritten since it was opened.
    const bool was_open = q.Active();
    if (was_open) q.Refresh(); else q.Open();
    bool first = true;
    double x = 0, y = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const double nx = q.FieldByName("X").AsFloat(), ny = q.FieldByName("Y").AsFloat();
        if (!first) Length += std::hypot(nx - x, ny - y);
        first = false;
        x = nx;
        y = ny;
    }
    if (!was_open) q.Close();
    // The length is worked out even without a diagram; only the diagram setup depends on Zb2D.
    if (Zb2D) Start_Profile_Or_Section(*Zb2D);
}

// Girth is filled in whether or not plotting succeeded, so a caller must look at the result before
// relying on it.
bool TSection_Compiler::Plot_Section_Logs(TLog_Girth& Girth)
{
    TLog_Section steps(*this);
    const bool ok = steps.Plot_Route_Logs();
    Girth = steps.Log_Girth;
    return ok;
}

int TSection_Compiler::Section_Rows() { return Connection().ExecSQLScalar("SELECT COUNT(*) FROM {id Section}").AsInteger(); }

// A missing or unreadable file returns false before the delete, leaving the earlier route
// untouched. Once the file is read the old route is gone, and the result is true even if no line
// gave a point; Process catches that case by counting rows.
bool TSection_Compiler::Load_Traverse_File(const std::string& FileName, int Kind)
{
    if (!Locate_Input_File_Logged(FileName, "section traverse file")) {
        Say("Warning: Traverse file (" + FileName + ") does not exist.");
        return false;
    }
    TText_Lines lines;
    if (!Load_Text_List(FileName, &lines)) {
        Say("Error: Unable to read traverse file (" + FileName + ").");
        return false;
    }
    TFDConnection& c = Connection();
    c.ExecSQL("DELETE FROM {id Section}");
    static const TFormatSettings invariant;
    std::vector<xy_type> points;
    if (Kind == 1) {
        // Collars come in project units; the route is in output units.
        std::unique_ptr<TDataSet> rows;
        c.ExecSQL("SELECT {id Name}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}, {id CollarElevation} FROM "
                  "{id Location} ORDER BY {id Name}",
                  rows);
        for (const std::string& raw : lines) {
            const std::string name = Lower(Trim(raw));
            // The route follows the order of the file, not of the query. Names compare without
            // regard to case, the first match is used, a name listed twice gives two points, and
            // an unknown name is passed over without a message.
            for (rows->First(); !rows->Eof(); rows->Next()) {
                if (Lower(rows->Fields()[0].AsString()) != name) continue;
                double x = rows->Fields()[1].AsFloat(), y = rows->Fields()[2].AsFloat(), z = 0, td = 0, ce = 0;
                // A borehole whose collar cannot be computed is left out. Without a project, the
                // stored easting and northing are used unchanged.
                if (Project && !Project->Compute_Collar(*rows, x, y, z, td, ce)) break;
                points.push_back(xy_type{x, y});
                break;
            }
        }
    } else {
        // Splits each line at its first gap. For "  500 1200", a is 2 and b is 5, giving "500" and
        // "1200". Blank lines, single values and text that does not parse are skipped.
        for (const std::string& raw : lines) {
            size_t a = raw.find_first_not_of(" \t");
            if (a == std::string::npos) continue;
            const size_t b = raw.find_first_of(" \t", a);
            if (b == std::string::npos) continue;
            const std::string first = raw.substr(a, b - a);
            const std::string rest = Trim(raw.substr(b));
            double x = 0, y = 0;
            if (rest.empty() || !Try_Str_To_Float_Lenient(first, x, invariant) || !Try_Str_To_Float_Lenient(rest, y, invariant)) continue;
            points.push_back(xy_type{x, y});
        }
    }
    if (!points.empty()) Insert_Rows(points);
    return true;
}

// Asks for the closest borehole to each vertex, then looks up its orientation. The answer
// therefore concerns boreholes near the vertices, not those lying along the legs between them.
std::vector<std::string> TSection_Compiler::Nonvertical_Boreholes()
{
    std::vector<std::string> names;
    std::vector<int> seen;
    std::unique_ptr<TDataSet> route;
    TFDConnection& c = Connection();
    c.ExecSQL("SELECT {id X}, {id Y} FROM {id Section} ORDER BY {id SectionId}", route);
    for (route->First(); !route->Eof(); route->Next()) {
        const int id = dmf->GetClosestPoint(route->Fields()[0].AsFloat(), route->Fields()[1].AsFloat());
        // A negative id means no borehole was found. Ids are remembered before the orientation is
        // known, so vertical and disabled boreholes are not looked up again either.
        if (id < 0 || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        std::unique_ptr<TDataSet> row;
        c.ExecSQL("SELECT {id Name}, {id Orientation}, {id Enabled} FROM {id Location} WHERE {id BhId} = :id", row, {TVariant(id)});
        row->First();
        // A disabled borehole is dropped without trying the next nearest one.
        if (row->Eof() || !row->Fields()[2].AsBoolean()) continue;
        // A missing orientation counts as 0 and so is not reported.
        const int orientation = row->Fields()[1].IsNull() ? 0 : row->Fields()[1].AsInteger();
        if (orientation == 2 || orientation == 3) names.push_back(row->Fields()[0].AsString());
    }
    return names;
}

bool TSection_Compiler::Confirm_Nonvertical_Boreholes()
{
    // A message box would stall a run that has nobody to answer it.
    if (DNA && (DNA->Batch_Mode() || DNA->Playlist_Mode)) return true;
    // These two commands can be drawn without borehole logs; the question matters for them only
    // when logs are switched on and the command allows them.
    if ((Command == 314 || Command == 722) &&
        !(Flag("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(static_cast<int>(Command))))
        return true;
    const std::vector<std::string> names = Nonvertical_Boreholes();
    if (names.empty()) return true;
    std::string text = "The following boreholes selected for this section are nonvertical:\r\n\r\n";
    for (const std::string& n : names) text += n + "\r\n";
    text += "\r\nNonvertical boreholes may produce misleading section geometry or correlations.\r\nContinue creating the section?";
    // Anything other than OK stops the section.
    return Message_Box("Nonvertical Boreholes in Section", text, mtWarning, {mbOK, mbCancel}) == mrOk;
}

// The outputs are zeroed first, so the early return leaves defined values. A single pick gives the
// same point at both ends. Elevation and depths are fetched only because the call returns them.
void TSection_Compiler::Get_Wellpick_Endpoints(double& x1, double& y1, double& x2, double& y2)
{
    x1 = y1 = x2 = y2 = 0;
    if (!WellPicks || WellPicks->empty()) return;
    double z = 0, td = 0, ce = 0;
    dmf->GetXYZValues(WellPicks->front(), x1, y1, z, td, ce);
    dmf->GetXYZValues(WellPicks->back(), x2, y2, z, td, ce);
}

// The strings are lookup keys and must match the names the builders are registered under. Commands
// that share a builder are told apart by the arguments Process passes.
std::string TSection_Compiler::Builder_Name(std::uint32_t Command)
{
    switch (Command) {
    case 80: return "Aquifer_Section";
    case 155: return "Color_Solid_Section";
    case 236: return "Frac_Solid_Section";
    case 314: return "Grid_Section";
    case 346: case 789: return "Idata_Solid_Section";
    case 449: return "Lithology_Section";
    case 470: case 851: case 853: case 855: case 857: return "Build_Log_Section";
    case 513: return "Pdata_Solid_Section";
    case 722: return "Solid_File_Section";
    case 761: return "Stratigraphy_Section";
    default: return {};
    }
}

// Order matters: the traverse file may replace the route, so counting points and checking
// boreholes come after it, and the diagram is set up only once a builder is known to exist.
bool TSection_Compiler::Process()
{
    const int command = static_cast<int>(Command);
    Include_Index_Map = Flag("EXTRAS", "2D_SLICE_MAP") && Command_Has_Slice_Index_Map(command);
    plot_infrastructure = Flag("EXTRAS", "2D_INFRA_SLICE") && Command_Allows_2D_Infra_Slice(command);
    // With 0 the route loaded by the constructor stands; 1 and 2 replace it from a file of names
    // or of coordinates.
    const int traverse = Read_Opt_Int("TRAVERSE", "INPUT_TYPE", 0);
    if (traverse == 1 && !Load_Traverse_File(Read_Opt_Filename("TRAVERSE", "NAME_FILE", ""), 1)) return false;
    if (traverse == 2 && !Load_Traverse_File(Read_Opt_Filename("TRAVERSE", "XY_FILE", ""), 2)) return false;
    Say("Creating section ...");
    if (Section_Rows() < 2) {
        Say("Warning: At least 2 points must be selected on Section Location tab.");
        return false;
    }
    if (!Confirm_Nonvertical_Boreholes()) {
        Zb2D = nullptr;
        return false;
    }
    const std::string builder = Builder_Name(Command);
    if (builder.empty()) return false;
    const bool logs = Flag("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(command);
    const bool all = Flag("STRATMOD", "ALL_STRATA_TYPES");
    TE2_Build build;
    build.Command = Command;
    switch (Command) {
    // Logs are the content of command 470, so they are on whatever 2D_LOGS says; the other four
    // log commands follow the option.
    case 470: build.Arguments = TSection_Build_Arguments{true, scNone, true}; break;
    case 851: build.Arguments = TSection_Build_Arguments{logs, scStratigraphy, all}; break;
    case 853: build.Arguments = TSection_Build_Arguments{logs, scIData, all}; break;
    case 855: build.Arguments = TSection_Build_Arguments{logs, scPData, all}; break;
    case 857: build.Arguments = TSection_Build_Arguments{logs, scTData, all}; break;
    // 346 and 789 run the same builder and differ by this number.
    case 346: build.Arguments = 5; break;
    case 789: build.Arguments = 12; break;
    // A bare bool here, not the struct used above; the builder has to read the same type.
    case 761: build.Arguments = all; break;
    default: break;
    }
    if (!E2_Builder_Registered(builder)) {
        Say("Error: " + builder + " is not built yet.");
        Zb2D = nullptr;
        return false;
    }
    // Owned here and released when Process returns, so it has to be placed beside the section
    // before then.
    std::unique_ptr<Zb2D_Object> index_map;
    if (Include_Index_Map && Append_Index_Map) index_map = Appended_Index_Map();
    if (Zb2D) Start_Profile_Or_Section(*Zb2D);
    if (!Run_Builder(builder, build)) {
        Zb2D = nullptr;
        return false;
    }
    return Append_Index_Map_Beside(index_map.get());
}

// No map counts as success, which lets a section go on after its index map could not be made.
bool TSection_Compiler::Append_Index_Map_Beside(Zb2D_Object* Index_Map)
{
    if (!Index_Map) return true;
    Append_Map_Object appender;
    if (appender.Process(Zb2D, Index_Map, Exaggeration)) return true;
    // Most often a size of 0 (INDEX_MAP SIZE and CUSTOM_SIZE): the run must not fail unexplained.
    Say("Error: Unable to append section index map.");
    return false;
}

std::unique_ptr<Zb2D_Object> TSection_Compiler::Appended_Index_Map(TMapType Map_Type)
{
    // Held in memory only: a named temporary file would outlive the run.
    auto map = std::make_unique<Zb2D_Object>(zbMap);
    if (Flag("LOCMAP", "2D_FILES")) Append_2D_Files(*map, false, "APPEND_2D_LOCMAP");
    // The compiler borrows the map through a raw pointer; the map is declared first and so
    // outlives it.
    TLocMap_Compiler compiler(Map_Type);
    compiler.Zb2D = map.get();
    if (!compiler.Process()) {
        // Only a warning: the null result makes Append_Index_Map_Beside leave the section as it
        // is.
        Say("Warning: Unable to create section index map.");
        return nullptr;
    }
    Embellish_Location_Map(*map, static_cast<int>(Command), SuperGrid);
    return map;
}
