/*
 * Runs a track computation borehole by borehole: Process lets Init accept or refuse the run, walks
 * the chosen rows of the Location table and gives each one to Process_Log inside its own
 * transaction guard. Process_Log works through shared state: qLocations tells the clear functions
 * which borehole is current, and an insert command has to be prepared before records are added
 * through it. reset_xyz_recalc_flag collects boreholes in BhIds, from which the two track classes
 * recalculate coordinates in Finish. The reporting methods raise the failed flag, which Process
 * turns into its result.
 */
#include "compilers/downhole/Log_Analyses.h"

#include "core/Cancellation.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <filesystem>
#include <exception>

namespace {

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

bool Track_Exists(TFDConnection& c, const std::string& Table, int Track)
{
    // Table is a bare stem: Point leads to the table PointType and its key PointTypeId, so a new
    // kind of track has to follow that naming.
    const std::string key = Id_Macro(Table + "TypeId");
    return !c.ExecSQLScalar("SELECT " + key + " FROM " + Id_Macro(Table + "Type") + " WHERE " + key + " = :Id",
                            {TVariant(Track)})
                .IsNull();
}

bool Check_Tracks(TLog_Analyses& Run, TFDConnection& c, const std::string& Table, const std::string& Kind, int Input,
                  int Output)
{
    if (Input == Output) {
        Run.Analysis_Error("Input and output tracks cannot be the same.");
        return false;
    }
    if (!Track_Exists(c, Table, Input)) {
        Run.Analysis_Error("Input " + Kind + " track does not exist.");
        return false;
    }
    if (!Track_Exists(c, Table, Output)) {
        Run.Analysis_Error("Output " + Kind + " track has not been defined.");
        return false;
    }
    return true;
}

double Convert_Depth(double depth, TVN_Units from, TVN_Units to)
{
    // Starting from the input value means that equal or undefined units, as without an open
    // project, hand the depth back unchanged.
    double out = depth;
    if (from != to && from != Units_Undefined && to != Units_Undefined) Convert_Units(depth, from, to, out);
    return out;
}

}  // namespace

TLog_Analyses::TLog_Analyses(Tdmf& Database)
    : LocFields("[BhId], [Name], [NeedXYZCalc], [Easting], [Northing], [Elevation]"), db(Database)
{
    if (Project) {
        zin = Project->ZUnits();
        zout = Project->OutZUnits();
    }
}

TLog_Analyses::~TLog_Analyses() = default;

TFDConnection& TLog_Analyses::Connection() { return db.dmConnection; }

double TLog_Analyses::Depth_In(double stored) const { return Convert_Depth(stored, zin, zout); }

bool TLog_Analyses::Process()
{
    failed = false;
    if (!Init()) return false;
    std::string sql = "SELECT " + LocFields + " FROM {id Location} \n";
    switch (All_Boreholes) {
    case ibhCurrent: sql += "WHERE {id BhId} = :BhId"; break;
    case ibhEnabled: sql += "WHERE {id Enabled} = {l True}"; break;
    case ibhAll: break;
    }
    TFDQuery locations(&Connection());
    locations.SetSQL(sql);
    if (All_Boreholes == ibhCurrent) {
        locations.ParamByName("BhId").DataType = ftInteger;
        locations.ParamByName("BhId").SetAsInteger(db.GetBoreholeByName(Read_Current_Borehole_Name("")));
    }
    Say("Processing boreholes ...");
    locations.Open();
    // From here until the pointer is reset, the clear functions and reset_xyz_recalc_flag take
    // their borehole from the current row of this query.
    qLocations = &locations;
    bool aborted = false;
    try {
        for (; !locations.Eof(); locations.Next()) {
            if (Poll_Global_Abort()) {
                aborted = true;
                break;
            }
            const std::string name = locations.FieldByName("Name").AsString();
            Say("Processing Borehole " + name);
            const std::int32_t id = locations.FieldByName("BhId").AsInteger();
            // The length of BhIds before this borehole, so that a rollback can drop what it added:
            // if the list holds 3 ids and the next borehole fails, it goes back to 3.
            const std::size_t written = BhIds.size();
            TTransaction_Guard replace(Connection());
            try {
                Process_Log(id);
                replace.Commit();
            } catch (const std::exception& e) {
                // Rows and bookkeeping go back together; otherwise Finish would recalculate a
                // borehole whose new rows are gone. The insert commands are dropped too, as they
                // are bound to this borehole's id.
                replace.Rollback();
                BhIds.resize(written);
                qInsertPData.reset();
                qInsertIData.reset();
                Report_Error("Borehole " + name + " was left as it was: " + e.what());
                break;
            }
        }
    } catch (...) {
        // The query is a local object, so the shared pointer must be cleared before the exception
        // leaves. Finish is not reached on this path.
        qLocations = nullptr;
        throw;
    }
    // With the pointer cleared before Finish, the clear functions and reset_xyz_recalc_flag do
    // nothing when called from there.
    qLocations = nullptr;
    locations.Close();
    Finish();
    if (aborted) {
        Say("Error: The run was aborted; the boreholes not reached were left as they were.");
        failed = true;
    }
    return !failed;
}

// The add functions do not note the borehole themselves, so a Process_Log that writes rows must
// also call this, or Finish leaves the borehole out.
void TLog_Analyses::reset_xyz_recalc_flag()
{
    if (!qLocations) return;
    const std::int32_t id = qLocations->FieldByName("BhId").AsInteger();
    if (std::find(BhIds.begin(), BhIds.end(), id) == BhIds.end()) BhIds.push_back(id);
}

void TLog_Analyses::Clear_Track(const std::string& Table, int track_number)
{
    if (!qLocations) return;
    Connection().ExecSQL("DELETE FROM " + Id_Macro(Table) + " WHERE {id BhId} = :BhId and " + Id_Macro(Table + "TypeId") +
                             " = :TypeId",
                         {TVariant(qLocations->FieldByName("BhId").AsInteger()), TVariant(track_number)});
}

void TLog_Analyses::clear_idata_track(int track_number) { Clear_Track("Interval", track_number); }
void TLog_Analyses::clear_pdata_track(int track_number) { Clear_Track("Point", track_number); }

namespace {

// TypeId and BhId are bound once and serve every row; the float parameters get only their type
// here and their values from the add functions. Another borehole or track therefore needs a new
// command.
std::unique_ptr<TFDCommand> Insert_Command(TFDConnection& c, const std::string& Text, std::int32_t Track, std::int32_t BhId,
                                           std::initializer_list<const char*> Floats)
{
    auto cmd = std::make_unique<TFDCommand>(&c);
    cmd->SetCommandText(Text);
    cmd->ParamByName("TypeId").DataType = ftInteger;
    cmd->ParamByName("TypeId").SetAsInteger(Track);
    cmd->ParamByName("BhId").DataType = ftInteger;
    cmd->ParamByName("BhId").SetAsInteger(BhId);
    for (const char* f : Floats) cmd->ParamByName(f).DataType = ftFloat;
    return cmd;
}

}  // namespace

void TLog_Analyses::Prepare_PData_Insert(int track, std::int32_t BhId)
{
    qInsertPData = Insert_Command(Connection(),
                                  "INSERT INTO {id Point}( {id PointTypeId}, {id BhId}, {id Depth}, {id Value} )  VALUES( "
                                  ":TypeId, :BhId, :Depth, :Value ) ",
                                  track, BhId, {"Depth", "Value"});
}

void TLog_Analyses::Prepare_IData_Insert(int track, std::int32_t BhId)
{
    qInsertIData = Insert_Command(Connection(),
                                  "INSERT INTO {id Interval}( {id IntervalTypeId}, {id BhId}, {id Depth1}, {id Depth2}, {id Value} "
                                  ")  VALUES( :TypeId, :BhId, :Depth1, :Depth2, :Value ) ",
                                  track, BhId, {"Depth1", "Depth2", "Value"});
}

// Prepare_PData_Insert must have run for this borehole first: the pointer is used without a check,
// and the command holds the id under which the row is stored.
void TLog_Analyses::add_pdata_record(double depth, double value)
{
    qInsertPData->ParamByName("Depth").SetAsFloat(Convert_Depth(depth, zout, zin));
    qInsertPData->ParamByName("Value").SetAsFloat(value);
    qInsertPData->Execute();
}

void TLog_Analyses::add_idata_record(double depth_1, double depth_2, double value)
{
    qInsertIData->ParamByName("Depth1").SetAsFloat(Convert_Depth(depth_1, zout, zin));
    qInsertIData->ParamByName("Depth2").SetAsFloat(Convert_Depth(depth_2, zout, zin));
    qInsertIData->ParamByName("Value").SetAsFloat(value);
    qInsertIData->Execute();
}

void TLog_Analyses::Analysis_Error(const std::string& Text)
{
    failed = true;
    if (!DNA || DNA->Batch_Or_Playlist_Mode()) Say("Warning: " + Text);
    else Devavu_Error(Text, 0);
}

void TLog_Analyses::Report_Error(const std::string& Text)
{
    failed = true;
    Say("Error: " + Text);
}

void TLog_Analyses::Show_Error(const std::string& Text)
{
    failed = true;
    Devavu_Error_Or_Log(Text);
}

void TLog_Analyses::Report_Warning(const std::string& Text)
{
    failed = true;
    Say("Warning: " + Text);
}

bool TPdata_Log::Init() { return Check_Tracks(*this, Connection(), "Point", "P-Data", input_track, output_track); }

void TPdata_Log::Finish()
{
    if (!BhIds.empty()) db.CalcXYZValues(dttPData, BhIds, {output_track});
}

bool TIdata_Log::Init() { return Check_Tracks(*this, Connection(), "Interval", "I-Data", input_track, output_track); }

void TIdata_Log::Finish()
{
    if (!BhIds.empty()) db.CalcXYZValues(dttIData, BhIds, {output_track});
}

TIncludeBoreholes Boreholes_To_Include()
{
    switch (Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 0)) {
    case 1: return ibhEnabled;
    case 2: return ibhAll;
    default: return ibhCurrent;
    }
}

std::string Project_Data_File(const std::string& Name, const std::string& Project_Folder)
{
    namespace fs = std::filesystem;
    if (Name.empty() || Project_Folder.empty()) return {};
    std::error_code ec;
    // Both paths are made canonical, so that symbolic links and .. parts are resolved before the
    // comparison.
    const fs::path folder = fs::weakly_canonical(fs::path(Project_Folder), ec);
    if (ec) return {};
    const fs::path file = fs::weakly_canonical(folder / fs::path(Name), ec);
    if (ec) return {};
    // The comparison goes by whole path components, so a sibling folder that only shares a prefix
    // is refused: with the folder /p/a, the name ../ab/x.png becomes /p/ab/x.png and differs at
    // ab. The folder must be used up and something must be left over, so the folder itself gives
    // an empty result too.
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (end != folder.end() || rest == file.end()) return {};
    return file.string();
}
