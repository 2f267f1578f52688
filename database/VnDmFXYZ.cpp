// Stored downhole positions: the out-of-date flag, the path table rebuilt from the survey, the
// per-borehole transactional recalculation, batches with progress and cancel, the positions
// of single edited rows, and the paths handed to commands.

#include "database/VnDmF.h"

#include "boreholes/WormAziFilter.h"
#include "core/Cancellation.h"
#include "database/Output_Depth_Factor.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <set>

namespace {

// Lets the window repaint and take a cancel click during long work. Event handlers can therefore
// run in the middle of a calculation. Without an application object it does nothing.
void Pump_Messages()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// A warning through the progress window when there is one, else a log line.
void Warn(const std::string& text)
{
    if (Devavu) Devavu_Warning(text, 0);
    else Current_Logger->Add("Warning: " + text);
}

// Shows the wait cursor for the lifetime of the object, also when an exception leaves the scope.
// Qt stacks override cursors, so "on" makes sure that a restore happens only after a matching set.
struct TBusyCursor {
    bool on = false;
    TBusyCursor()
    {
        // A console run has just a QCoreApplication, or none, and then there is no cursor to
        // change.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            on = true;
        }
    }
    ~TBusyCursor()
    {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

}  // namespace

// ---- the flag ----

void Tdmf::SetNeedXYZCalc(int BhId, bool Value)
{
    // Prepared on first use and kept for later calls. UpdateXYZValues calls this inside its
    // transaction, so the flag is committed or undone together with the positions.
    if (!qUpLocXYZ.Prepared()) qUpLocXYZ.Prepare();
    qUpLocXYZ.ParamByName("Vald").SetAsBoolean(Value);
    qUpLocXYZ.ParamByName("BhId").SetAsInteger(BhId);
    qUpLocXYZ.Execute();
}

void Tdmf::SetNeedXYZCalc(const std::vector<int>& BhIds, bool Value)
{
    if (BhIds.empty()) return;
    // A negative first entry, as in {-1}, stands for the whole table; the remaining entries are
    // not looked at.
    if (BhIds.front() < 0) {
        dmConnection.ExecSQL("UPDATE {id Location} SET {id NeedXYZCalc}=:Vald", {TVariant(Value)});
        return;
    }
    TFDCommand cmd(&dmConnection);
    cmd.SetCommandText("UPDATE {id Location} SET {id NeedXYZCalc}=:Vald WHERE {id BhId}=:BhId");
    cmd.ParamByName("Vald").DataType = ftBoolean;
    cmd.ParamByName("BhId").DataType = ftInteger;
    // The command runs once with an array of parameter values, one element per borehole. The array
    // size must be set before the elements are filled.
    cmd.Params().SetArraySize(static_cast<int>(BhIds.size()));
    for (size_t i = 0; i < BhIds.size(); ++i) {
        cmd.ParamByName("Vald").SetAsBooleans(static_cast<int>(i), Value);
        cmd.ParamByName("BhId").SetAsIntegers(static_cast<int>(i), BhIds[i]);
    }
    cmd.Execute(static_cast<int>(BhIds.size()));
}

void Tdmf::SetNeedXYZCalcForDeviated()
{
    // BuildSnake stores the orientation of the path plus one in this column, so 3 here matches the
    // orientation value 2.
    dmConnection.ExecSQL("UPDATE {id Location} SET {id NeedXYZCalc} = {l True} WHERE {id Orientation} = 3");
}

// ---- paths ----

namespace {

// The project's path increment (output Z units) in the stored Z units.
double Database_Increment(const TProjectData& p)
{
    // The increment is entered in output units, but the path is built in stored units. With output
    // in feet and storage in metres, 10 becomes 3.048. If the units are equal or one is undefined,
    // the number is used unchanged.
    const double r = p.Vertical_Resolution();
    const TVN_Units out = p.OutZUnits();
    if (out == p.ZUnits() || out == Units_Undefined || p.ZUnits() == Units_Undefined) return r;
    return Convert_Units_Value(r, out, p.ZUnits());
}

}  // namespace

// Rebuilds the path from the survey and replaces its stored rows. The caller owns the result,
// which is not null even when the borehole has no Location row or no survey.
std::unique_ptr<TWorm> Tdmf::BuildSnake(int BhId)
{
    // The collar record is loaded again only when it is closed, empty or on another borehole.
    if (!qLocCollar.Active() || qLocCollar.IsEmpty() || qLocCollar.FieldByName("BhId").AsInteger() != BhId) SetLocCollar(BhId);
    const double s = Database_Increment(Proj());
    const bool found = !qLocCollar.IsEmpty();
    auto worm = std::make_unique<TWorm>(s, found ? qLocCollar.FieldByName("TotalDepth").AsFloat() : 0);
    worm->SetOnAdjustAzimuths(Filter_Survey_Azimuths);
    worm->SetBhId(BhId);
    if (found) {
        const TField& ce = qLocCollar.FieldByName("CollarElevation");
        // The stick-up is the collar elevation less Elevation: 101.5 and 100 give 1.5. A null
        // collar elevation counts as no stick-up, not as a collar at zero.
        worm->SetStickup(ce.IsNull() ? 0 : ce.AsFloat() - qLocCollar.FieldByName("Elevation").AsFloat());
        worm->SetBhName(qLocCollar.FieldByName("Name").AsString());
    }
    // Old rows go before the survey is looked at, so a borehole whose survey was removed does not
    // keep an outdated path.
    Delete_From_Table("Ouroboros", BhId);

    std::vector<TSurveyRec> survey;
    Orientation_Survey(BhId, survey);
    if (survey.empty()) {
        // Without stations the orientation is set to 1 and the path is returned with no rows
        // stored for it.
        dmConnection.ExecSQL("UPDATE {id Location} SET {id Orientation} = 1 WHERE {id BhId} = :BhId", {TVariant(BhId)});
        return worm;
    }
    for (const TSurveyRec& r : survey) worm->Add_Survey_Point(r.Depth, r.Azimuth, r.Inclination);
    worm->BuildWorm();

    // Inside a caller's transaction a nested one is opened, except with the MSAcc driver. Its
    // rollback covers the insert and the orientation; the delete above is left to the outer
    // transaction.
    const bool nested = dmConnection.InTransaction() && dmConnection.DriverName() != "MSAcc";
    if (nested) dmConnection.StartTransaction();
    try {
        const int n = worm->WormCount();
        if (n > 0) {
            TFDCommand insert(&dmConnection);
            insert.SetCommandText("INSERT INTO {id Ouroboros}( {id BhId}, {id X}, {id Y}, {id Z}, {id Depth}, {id Azimuth}, "
                                  "{id Inclination} )  VALUES( :BhId, :X, :Y, :Z, :Depth, :Azimuth, :Inclination )");
            TFDParams& p = insert.Params();
            // The types are declared before the array is sized and filled, because the values are
            // then set element by element.
            for (const char* name : {"X", "Y", "Z", "Depth", "Azimuth", "Inclination"}) p.ParamByName(name).DataType = ftFloat;
            p.ParamByName("BhId").DataType = ftInteger;
            p.SetArraySize(n);
            for (int i = 0; i < n; ++i) {
                const TWormRec r = worm->GetWormRec(i);
                p.ParamByName("BhId").SetAsIntegers(i, BhId);
                p.ParamByName("X").SetAsFloats(i, r.x);
                p.ParamByName("Y").SetAsFloats(i, r.y);
                p.ParamByName("Z").SetAsFloats(i, r.z);
                p.ParamByName("Depth").SetAsFloats(i, r.Depth);
                p.ParamByName("Azimuth").SetAsFloats(i, r.Azimuth);
                p.ParamByName("Inclination").SetAsFloats(i, r.Inclination);
            }
            insert.Execute(n);
        }
        dmConnection.ExecSQL("UPDATE {id Location} SET {id Orientation} = :Kind WHERE {id BhId} = :BhId",
                             {TVariant(static_cast<int>(worm->Orientation()) + 1), TVariant(BhId)});
        if (nested) dmConnection.Commit();
    } catch (...) {
        if (nested) dmConnection.Rollback();
        throw;
    }
    return worm;
}

// Builds a path in memory and, unlike BuildSnake, stores nothing. A negative Resolution selects
// the project's increment in stored units.
std::unique_ptr<TWorm> Tdmf::MakeAWorm(int BoreId, double BoreTD, TWormType Control, double Direction, double Resolution)
{
    const double s = Resolution < 0 ? Database_Increment(Proj()) : Resolution;
    auto worm = std::make_unique<TWorm>(s, BoreTD);
    worm->SetOnAdjustAzimuths(Filter_Survey_Azimuths);
    worm->SetBhId(BoreId);
    worm->SetBhName(GetBhName(BoreId));
    worm->SetStickup(GetBhStickup(BoreId));
    // A vertical path is built without survey points, so the stations are not even read.
    if (Control != wtVertical) {
        std::vector<TSurveyRec> survey;
        Orientation_Survey(BoreId, survey);
        // For wtUnwind each station takes the azimuth Direction and keeps its own inclination,
        // which lays the path out in one vertical plane. With Direction 90, stations at 40 and 55
        // degrees both become 90.
        for (const TSurveyRec& r : survey)
            worm->Add_Survey_Point(r.Depth, Control == wtUnwind ? Direction : r.Azimuth, r.Inclination);
    }
    worm->BuildWorm();
    // The conversion works on the finished path, so it has to follow BuildWorm.
    if (Control == wtVerticalTVD) worm->Convert_To_TVD();
    return worm;
}

// Factor multiplies a stored depth to give an output depth: 10 feet times 0.3048 is 3.048 metres.
// Equal units return first, so they are accepted with factor 1 whatever the unit is. On failure
// Factor is also 1, so the return value must be checked.
bool Output_Depth_Factor(const TProjectData& p, double& Factor)
{
    Factor = 1;
    if (p.OutZUnits() == p.ZUnits()) return true;
    if (p.ZUnits() == Linear_Feet) Factor = 0.3048;
    else if (p.ZUnits() == Linear_Meters) Factor = 3.2808399;
    else return false;
    return true;
}

std::unique_ptr<TWorm> Tdmf::GetAnOutputWorm(double& zConversion, int BhId, double Resolution)
{
    // -1 stands for the current borehole.
    if (BhId == -1) BhId = Current_Log();
    SetLocCollar(BhId);
    const TProjectData& p = Proj();
    if (!Output_Depth_Factor(p, zConversion)) {
        const std::string text = Format_Args("Invalid units (%s)", {Units_Caption(p.ZUnits())});
        if (Devavu) Devavu_Error(text, 0);
        else Current_Logger->Add("Error: " + text);
        return nullptr;
    }
    std::unique_ptr<TWorm> worm;
    // An outdated borehole is recalculated and stored before its path is handed out, so this call
    // can write to the database. A null path afterwards means the calculation was cancelled or
    // failed, and that is raised instead of returned.
    if (!qLocCollar.IsEmpty() && qLocCollar.FieldByName("NeedXYZCalc").AsBoolean()) {
        UpdateXYZValues(BhId, nullptr, worm);
        if (!worm) throw ECancelledXYZCalc(kCancelledXYZCalc);
    } else {
        // The vertical resolution is in output units, so dividing by the factor brings it to
        // stored units: 1 metre over storage in feet is 1 / 0.3048, about 3.28 feet.
        if (Resolution == -1) Resolution = p.Vertical_Resolution() / zConversion;
        worm = MakeAWorm(BhId, qLocCollar.IsEmpty() ? 0 : qLocCollar.FieldByName("TotalDepth").AsFloat(), wtNormal, 0, Resolution);
    }
    double x = 0, y = 0, z = 0, td = 0, ce = 0;
    // The recalculation above may have left the collar dataset closed, so it is checked again
    // before the origin is computed. Without a Location row the origin and the collar offset stay
    // 0.
    if (!qLocCollar.Active()) SetLocCollar(BhId);
    if (!qLocCollar.IsEmpty()) Proj().Compute_Collar(qLocCollar, x, y, z, td, ce);
    worm->Convert_Worm(zConversion, {x, y, z}, ce - z);
    return worm;
}

// ---- one borehole ----

void Tdmf::UpdateXYZValues(int BhId, TUpdateQueryList* oList)
{
    std::unique_ptr<TWorm> worm;
    UpdateXYZValues(BhId, oList, worm);
}

// Recalculates one borehole in one transaction: the path, the downhole rows and the flag are kept
// together or undone together. A null oList means that the update queries are made here, while a
// batch passes one list and reuses it for its boreholes.
void Tdmf::UpdateXYZValues(int BhId, TUpdateQueryList* oList, std::unique_ptr<TWorm>& worm)
{
    // Cleared first, so that an abort requested earlier leaves a null path, which GetAnOutputWorm
    // takes as cancelled.
    worm.reset();
    if (Global_Abort_Requested()) return;
    TUpdateQueryList own;
    const bool owned = oList == nullptr;
    if (owned) {
        own = GetXYZUpdateQueries();
        oList = &own;
    }
    dmConnection.StartTransaction();
    try {
        // The inner try turns an Exception into an abort request and a message, and the rollback
        // follows further down. The outer try takes other exception types, which are rolled back
        // and passed on.
        try {
            // The path is wanted even when no downhole row needs a position.
            worm = BuildSnake(BhId);
            if (!oList->empty()) {
                if (!fSuppressXYZProgress) Current_Logger->Percent(0, 0);
                const int count = static_cast<int>(oList->size());
                int done = 0;
                for (auto& q : *oList) {
                    // BuildSnake has to come first, because each query places its rows along the
                    // path it returned.
                    q->UpdateXYZRecs(BhId, *worm);
                    ++done;
                    if (!fSuppressXYZProgress && !Global_Abort_Requested()) {
                        // The percentage counts finished queries: 2 of 8 gives 25. Pumping
                        // messages afterwards lets a cancel request arrive between two queries.
                        Current_Logger->SetProgress(done * 100 / count);
                        Pump_Messages();
                    }
                }
            }
            // The flag is cleared last and only without an abort, so a borehole is not marked as
            // up to date when its rows were not finished.
            if (!Poll_Global_Abort()) SetNeedXYZCalc(BhId, false);
        } catch (const Exception& e) {
            Request_Global_Abort();
            Message_Dlg(e.Message(), mtError, {mbOK});
        }
    } catch (...) {
        // Not an error of ours (a test's unexpected question): undo and pass it on.
        worm.reset();
        dmConnection.Rollback();
        throw;
    }
    // This covers both a cancel by the user and the error caught above. The path is dropped along
    // with the rollback, so the caller does not get one that was not stored.
    if (Global_Abort_Requested()) {
        worm.reset();
        dmConnection.Rollback();
        Warn(Format_Args("Operation Canceled. No XYZ Values were changed for '%s'.", {GetBhName(BhId)}));
    } else {
        dmConnection.Commit();
    }
    if (owned) Current_Logger->Hide_Gauges();
    Pump_Messages();
}

// ---- batches ----

void Tdmf::UpdateXYZForBoreholes(const std::vector<int>& BhIds, bool OnlyIfNeeded, TUpdateQueryList* oList, bool& Success)
{
    Success = false;
    // A new run starts without the abort request of an earlier one.
    Clear_Global_Abort();
    TBusyCursor busy;
    // The current borehole is remembered because finish closes the connection, and the list of
    // names has to be positioned again afterwards.
    const int remembered = qLocNames.Active() ? Current_Log() : -1;
    // In a batch the progress is reported per borehole, so the gauge for the queries inside a
    // borehole is switched off until finish.
    fSuppressXYZProgress = true;
    // Runs after success and after an exception alike. The connection is opened again and
    // announced before the optional fields are added and the list of names is opened. If the
    // remembered borehole cannot be located, the first one becomes current.
    auto finish = [&] {
        fSuppressXYZProgress = false;
        Current_Logger->Hide_Gauges();
        if (Hooks.ConfigureToAbort) Hooks.ConfigureToAbort(false);
        dmConnection.Close();
        dmConnection.Open();
        Notify(coConnected);
        if (Hooks.AddOptionalFields) Hooks.AddOptionalFields();
        qLocNames.Open();
        if (!(remembered > 0 && qLocNames.Locate("BhId", TVariant(remembered)))) qLocNames.First();
    };
    try {
        // Only a list of exactly one -1 means all boreholes; beside other numbers, -1 is just an
        // id to match.
        const bool all = BhIds.size() == 1 && BhIds.front() == -1;
        // The set drops duplicates, and boreholes run in order of name, not in the order of the
        // list. With OnlyIfNeeded, a listed borehole whose flag is not set is left out.
        const std::set<int> wanted(BhIds.begin(), BhIds.end());
        std::unique_ptr<TDataSet> rows;
        dmConnection.ExecSQL(OnlyIfNeeded ? "SELECT {id BhId}, {id Name} FROM {id Location} WHERE {id NeedXYZCalc} = {l True}  ORDER BY {id Name} "
                                          : "SELECT {id BhId}, {id Name} FROM {id Location} ORDER BY {id Name} ",
                             rows);
        std::vector<int> ids;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            if (rows->Fields()[0].IsNull()) continue;
            const int id = rows->Fields()[0].AsInteger();
            if (all || wanted.count(id)) ids.push_back(id);
        }
        // The ids are collected and the result set released before the loop, because the loop
        // updates the same Location table in transactions of its own.
        rows.reset();
        if (Hooks.ConfigureToAbort) Hooks.ConfigureToAbort(true);
        if (Hooks.OverallPercent) Hooks.OverallPercent(0, 0);
        const int count = static_cast<int>(ids.size());
        for (int i = 0; i < count; ++i) {
            // A cancel ends the batch between boreholes. Those already finished stay committed.
            if (Poll_Global_Abort()) break;
            if (Hooks.OverallPercent) Hooks.OverallPercent(i, count);
            UpdateXYZValues(ids[static_cast<size_t>(i)], oList);
        }
        // With no borehole to process this is still true, since nothing was aborted.
        Success = !Global_Abort_Requested();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Tdmf::Calculate_XYZ(bool OnlyIfNeeded, bool OnlyDoNulls, TDataTrackType TrackType)
{
    PostConnection();
    TUpdateQueryList list;
    // dttUnknown selects the update queries of GetXYZUpdateQueries; another type gets one query
    // for its own table.
    if (TrackType == dttUnknown) list = GetXYZUpdateQueries();
    else list.push_back(GetXYZUpdateQuery(DataTrackTable[TrackType]));
    // Adjusted once here, because the batch uses the same query objects for each borehole.
    if (OnlyDoNulls)
        for (auto& q : list) q->AdjustQueryForNulls();
    Current_Logger->Add(std::string("Calculating XYZ Values") + (OnlyIfNeeded ? " only as needed" : ""));
    bool success = false;
    try {
        UpdateXYZForBoreholes({-1}, OnlyIfNeeded, &list, success);
    } catch (...) {
        // The queries are freed before messages are pumped, so event handlers do not run while the
        // list still holds them.
        list.clear();
        Pump_Messages();
        throw;
    }
    list.clear();
    Pump_Messages();
}

bool Tdmf::CheckXYZValues(bool ShowDlg)
{
    Calculate_XYZ(true, false, dttUnknown);
    // After an abort, ShowDlg chooses between a warning with the answer false and an exception. A
    // caller that passes false therefore gets no false answer, only true or ECancelledXYZCalc.
    if (Global_Abort_Requested()) {
        if (ShowDlg) Warn(kCancelledXYZCalc);
        else throw ECancelledXYZCalc(kCancelledXYZCalc);
        return false;
    }
    return true;
}

void Tdmf::CalculateXYZValues(TDataTrackType TrackType, const std::vector<int>& BhIds, const std::vector<int>& Tracks, bool& Success)
{
    Success = false;
    // No table belongs to dttUnknown here, so the call ends with Success still false, and
    // CalcXYZValues then marks the boreholes as outdated.
    if (TrackType == dttUnknown) return;
    PostConnection();
    TUpdateQueryList list;
    list.push_back(GetXYZUpdateQuery(DataTrackTable[TrackType]));
    list.front()->SetForTracks(Tracks);
    Current_Logger->Add(Format_Args("Calculating XYZ Values in the table '%s'.", {list.front()->TableName()}));
    // OnlyIfNeeded is false, so the given boreholes are recalculated whatever their flag says.
    UpdateXYZForBoreholes(BhIds, false, &list, Success);
}

void Tdmf::CalculateXYZValues(const std::string& TableName, const std::vector<int>& BhIds, bool& Success)
{
    Success = false;
    PostConnection();
    TUpdateQueryList list;
    list.push_back(GetXYZUpdateQuery(TableName));
    Devavu_Log(Format_Args("Calculating XYZ Values for the table '%s'.", {TableName}));
    UpdateXYZForBoreholes(BhIds, false, &list, Success);
}

void Tdmf::CalcXYZValues(TDataTrackType TrackType, const std::vector<int>& BhIds, const std::vector<int>& Tracks)
{
    bool success = false;
    CalculateXYZValues(TrackType, BhIds, Tracks, success);
    // After a failure the whole list is flagged, including boreholes finished before the cancel. A
    // list of {-1} flags the entire table.
    if (!success) SetNeedXYZCalc(BhIds, true);
}

void Tdmf::CalcXYZValues(const std::string& TableName, const std::vector<int>& BhIds)
{
    bool success = false;
    CalculateXYZValues(TableName, BhIds, success);
    if (!success) SetNeedXYZCalc(BhIds, true);
}

std::unique_ptr<TUpdateQueryCustom> Tdmf::GetXYZUpdateQuery(const std::string& TableName)
{
    // One row is fetched just to learn the table's columns; an empty table serves as well. SQLite
    // limits rows with LIMIT, the other engines with TOP.
    TFDQuery q(&dmConnection);
    if (dmConnection.RDBMSKind() == mkSQLite) q.SetSQL("SELECT * FROM " + Id_Macro(TableName) + " LIMIT 1 ");
    else q.SetSQL("SELECT TOP 1 * FROM " + Id_Macro(TableName));
    q.Open();
    // The first column is taken as the key, so tables with positions must keep their key column
    // first.
    const std::string key = q.Fields()[0].FieldName();
    // A column X1 marks a table of intervals with two ends; without it, rows have a single
    // position.
    const bool range = q.FindField("X1") != nullptr;
    q.Close();
    const bool offset = UseDepthOffset(TableName);
    if (range) return std::make_unique<TUpdateQueryRange>(key, TableName, &dmConnection, offset);
    return std::make_unique<TUpdateQueryPoint>(key, TableName, &dmConnection, offset);
}

// ---- single rows ----

std::unique_ptr<TWorm> Tdmf::Stored_Worm(int BhId)
{
    std::unique_ptr<TDataSet> nodes;
    dmConnection.ExecSQL("SELECT {id Depth}, {id Azimuth}, {id Inclination}, {id X}, {id Y}, {id Z} FROM {id Ouroboros} WHERE "
                         "{id BhId} = :BhId ORDER BY {id Depth} ",
                         nodes, {TVariant(BhId)});
    if (!nodes->IsEmpty()) {
        std::vector<TWormRec> recs;
        // The record wants the position first and then depth and angles, while the SELECT delivers
        // depth and angles first, hence the indexes 3, 4, 5, 0, 1, 2.
        for (nodes->First(); !nodes->Eof(); nodes->Next())
            recs.push_back({nodes->Fields()[3].AsFloat(), nodes->Fields()[4].AsFloat(), nodes->Fields()[5].AsFloat(),
                            nodes->Fields()[0].AsFloat(), nodes->Fields()[1].AsFloat(), nodes->Fields()[2].AsFloat()});
        // The spacing is read from the first two nodes: depths 0 and 5 give 5. A single node has
        // no spacing, so 1 is used.
        const double inc = recs.size() > 1 ? recs[1].Depth - recs[0].Depth : 1;
        auto worm = std::make_unique<TWorm>(inc, recs.back().Depth);
        for (const TWormRec& r : recs) worm->Add_Worm_Rec(r);
        return worm;
    }
    auto worm = std::make_unique<TWorm>(1, 0);
    std::vector<TSurveyRec> survey;
    Orientation_Survey(BhId, survey);
    if (!survey.empty()) {
        // One straight line from the collar in the direction of the first station.
        TWormRec o = worm->Origin();
        o.Azimuth = survey.front().Azimuth;
        o.Inclination = survey.front().Inclination;
        worm->SetOrigin(o);
        worm->SetOrientation(otInclined);
    }
    return worm;
}

std::string Tdmf::Table_Of(TDataSet& DataSet) const
{
    if (auto* q = dynamic_cast<TFDQuery*>(&DataSet)) {
        // A query whose table name cannot be determined gives an empty name, which
        // Row_Depth_Offset treats as having no depth offset.
        try {
            return q->UpdateTableName();
        } catch (const Exception&) {
            return std::string();
        }
    }
    return std::string();
}

bool Tdmf::Row_Depth_Offset(TDataSet& DataSet, const std::string& TableName)
{
    const std::string table = TableName.empty() ? Table_Of(DataSet) : TableName;
    return !table.empty() && UseDepthOffset(table);
}

void Tdmf::SetRowXYZ(TDataSet& DataSet, int BhId, const std::string& TableName)
{
    // Fills the fields of the current row without calling Edit or Post, which is left to the
    // caller. An Exception is logged and not passed on.
    try {
        const std::unique_ptr<TWorm> worm = Stored_Worm(BhId);
        // Depths measured from the collar lose the stick-up, as the batch recalculation does.
        const double stickup = Row_Depth_Offset(DataSet, TableName) ? GetBhStickup(BhId) : 0;
        auto place = [&](const char* depthName, const char* x, const char* y, const char* z) {
            const TField& depth = DataSet.FieldByName(depthName);
            if (depth.IsNull()) {
                for (const char* n : {x, y, z}) SetReadOnlyFieldValue(DataSet.FieldByName(n), TVariant());
                return;
            }
            // With a depth of 10 and a stick-up of 1.5, the position is taken at 8.5 along the
            // path.
            const TWormRec p = worm->Depth_To_XYZ(depth.AsFloat() - stickup);
            SetReadOnlyFieldValue(DataSet.FieldByName(x), TVariant(p.x));
            SetReadOnlyFieldValue(DataSet.FieldByName(y), TVariant(p.y));
            SetReadOnlyFieldValue(DataSet.FieldByName(z), TVariant(p.z));
        };
        if (!DataSet.FindField("Depth1")) {
            place("Depth", "X", "Y", "Z");
        } else {
            // The two ends are handled separately, so an interval with just one depth still gets
            // the position of that end.
            if (DataSet.FieldByName("Depth1").IsNull()) ClearEndXYZ(DataSet, 1);
            else place("Depth1", "X1", "Y1", "Z1");
            if (DataSet.FieldByName("Depth2").IsNull()) ClearEndXYZ(DataSet, 2);
            else place("Depth2", "X2", "Y2", "Z2");
        }
    } catch (const Exception& e) {
        Current_Logger->Add(e.Message());
    }
}

void Tdmf::UpdateRowsXYZ(TDataSet& DataSet, const std::string& TableName)
{
    std::unique_ptr<TWorm> worm;
    // The positions are worked out once, from the row that is current on entry, and written to
    // that row and those after it. The dataset must therefore hold rows of one borehole with equal
    // depths.
    const bool interval = DataSet.FindField("Depth1") != nullptr;
    struct End {
        bool null = true;
        TWormRec p;
    } ends[2];
    const auto savedBefore = DataSet.BeforePost;
    const auto savedAfter = DataSet.AfterPost;
    DataSet.DisableControls();
    // The handlers are detached so that the posts in the loop do not trigger them, and they are
    // put back at the end.
    DataSet.BeforePost = nullptr;
    DataSet.AfterPost = nullptr;
    bool started = false;
    try {
        const int bhId = DataSet.FieldByName("BhId").AsInteger();
        worm = Stored_Worm(bhId);
        const double stickup = Row_Depth_Offset(DataSet, TableName) ? GetBhStickup(bhId) : 0;
        const char* depthNames[2] = {interval ? "Depth1" : "Depth", "Depth2"};
        for (int e = 0; e < (interval ? 2 : 1); ++e) {
            const TField& d = DataSet.FieldByName(depthNames[e]);
            ends[e].null = d.IsNull();
            if (!ends[e].null) ends[e].p = worm->Depth_To_XYZ(d.AsFloat() - stickup);
        }
        const char* names[3][3] = {{"X", "Y", "Z"}, {"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}};
        dmConnection.StartTransaction();
        // Tells the handler below whether there is a transaction to roll back; an error while
        // reading the depths comes before it.
        started = true;
        for (; !DataSet.Eof(); DataSet.Next()) {
            DataSet.Edit();
            for (int e = 0; e < (interval ? 2 : 1); ++e) {
                // Row 0 holds the names for a single depth; for intervals, end 0 uses X1, Y1, Z1
                // and end 1 uses X2, Y2, Z2.
                const auto& n = names[interval ? e + 1 : 0];
                const End& end = ends[e];
                SetReadOnlyFieldValue(DataSet.FieldByName(n[0]), end.null ? TVariant() : TVariant(end.p.x));
                SetReadOnlyFieldValue(DataSet.FieldByName(n[1]), end.null ? TVariant() : TVariant(end.p.y));
                SetReadOnlyFieldValue(DataSet.FieldByName(n[2]), end.null ? TVariant() : TVariant(end.p.z));
            }
            DataSet.Post();
        }
        dmConnection.Commit();
        started = false;
    } catch (const Exception& e) {
        Current_Logger->Add(e.Message());
        // An unfinished edit is dropped before the rollback. Rows posted earlier may still show
        // the undone values in the dataset, so a query is refreshed, and a failed refresh is
        // ignored.
        if (Editing(DataSet)) DataSet.Cancel();
        if (started) {
            dmConnection.Rollback();
            if (dynamic_cast<TFDQuery*>(&DataSet)) {
                try {
                    DataSet.Refresh();
                } catch (const Exception&) {
                }
            }
        }
    }
    DataSet.BeforePost = savedBefore;
    DataSet.AfterPost = savedAfter;
    DataSet.EnableControls();
}
