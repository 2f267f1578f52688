/*
 * Carries out the two ways of changing a project's coordinate system: one only relabels it, the
 * other also converts the stored data inside a database transaction. Both fill a
 * TProject_Units_Request, hand it to the installed units window and, once it is accepted, write
 * the answer back to the project and refresh the main window. The window, backup, point conversion
 * and refreshes are reached through one shared hook set, so the window must be installed before
 * either operation can succeed. The reprojection also relies on the program-wide converter, whose
 * InDat and OutDat it fills before the conversion hook runs.
 */
#include "settings/Project_System_Change.h"

#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <memory>

namespace {

TProject_System_Hooks& Hooks()
{
    // Built on first use, so hooks can be installed from any start-up code without depending on
    // the order of static initialisation.
    static TProject_System_Hooks hooks;
    return hooks;
}

void Refresh_Main_Window()
{
    const TProject_System_Hooks& h = Hooks();
    if (h.Scan_Project_Dimensions) h.Scan_Project_Dimensions();
    if (h.Update_Borehole_Manager) h.Update_Borehole_Manager();
    if (h.Update_Summary) h.Update_Summary();
}

// The units window of both operations, on the project's own system.
bool Ask_Units(const TProjectData& Proj, TProject_Units_Request& Request)
{
    const TProject_System_Hooks& h = Hooks();
    if (!h.Units_Window) {
        Current_Logger->Add("Error: The units window is not built yet.");
        return false;
    }
    // Only the request is filled here. The project stays as it is until the caller stores the
    // answer, so a cancelled window changes none of its settings.
    Proj.SetUnitZFromProject(Request.Units);
    Request.Out_Agree_Horz = Proj.OutAgreeHorz();
    Request.Out_XY_Units = Proj.OutXYUnits();
    return h.Units_Window(Request);
}

bool Backup_First()
{
    const TProject_System_Hooks& h = Hooks();
    if (!h.Backup_Database) {
        Current_Logger->Add("Error: The database backup is not built yet.");
        return false;
    }
    return h.Backup_Database();
}

// The Location positions from the converter's InDat into its OutDat, as one array command.
void Reproject_Locations(TFDConnection& Connection, const std::string& Project_Name)
{
    std::unique_ptr<TDataSet> rows;
    // The fields are read by index below, so the column order matters. The three vectors stay
    // parallel: index i is the same borehole in each.
    Connection.ExecSQL("SELECT {id BhId}, {id Easting}, {id Northing} FROM {id Location} ", rows);
    std::vector<int> ids;
    std::vector<double> x, y;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ids.push_back(rows->Fields()[0].AsInteger());
        x.push_back(rows->Fields()[1].AsFloat());
        y.push_back(rows->Fields()[2].AsFloat());
    }
    // A project without boreholes has nothing to convert and succeeds even when no conversion hook
    // is installed.
    if (ids.empty()) return;
    const TProject_System_Hooks& h = Hooks();
    std::string message = "The coordinate reprojection is not built yet.";
    // The arrays go through in one call, which does not say which point failed: the message
    // names the project's boreholes as a whole.
    if (!h.Reproject_XY_Arrays || !h.Reproject_XY_Arrays(x, y, message))
        throw Exception(Format_Args("Coordinate conversion error for %s: \r\n%s", {"the boreholes of " + Project_Name, message}));
    TFDCommand update(&Connection);
    update.SetCommandText("UPDATE {id Location} SET {id Easting} = :East, {id Northing} = :North WHERE {id BhId} = :BhId");
    // Parameters go by position, in the order the command text names them: 0 is East, 1 is North,
    // 2 is BhId.
    TFDParams& p = update.Params();
    const int n = static_cast<int>(ids.size());
    p.SetArraySize(n);
    for (int i = 0; i < n; ++i) {
        p[0].SetAsFloats(i, x[static_cast<std::size_t>(i)]);
        p[1].SetAsFloats(i, y[static_cast<std::size_t>(i)]);
        p[2].SetAsIntegers(i, ids[static_cast<std::size_t>(i)]);
    }
    update.Execute(n);
    Current_Logger->Add(Format_Args("%d Location records converted (Easting and Northing values).", {update.RowsAffected()}));
}

}  // namespace

TProject_System_Hooks Set_Project_System_Hooks(TProject_System_Hooks New_Hooks)
{
    TProject_System_Hooks old = std::move(Hooks());
    Hooks() = std::move(New_Hooks);
    return old;
}

const TProject_System_Hooks& Project_System_Hooks() { return Hooks(); }

bool TProjectData::GetProjUnitsReassign()
{
    TProject_Units_Request r;
    r.Caption = "Reassign Coordinate System";
    r.Header_Prefix = "Reassign ";
    r.Help_Context = 352;
    r.Extra_Warning = "This will change the coordinate system or units without changing any data.";
    if (!Ask_Units(*this, r)) return false;
    SetProjectFromUnitZ(r.Units);
    SetOutXYUnits(r.Out_XY_Units);
    Refresh_Main_Window();
    return true;
}

// Answers true only once the commit has gone through. A cancelled window, a refused backup, a
// missing connection and a rolled-back error all answer false, and the database is still reopened
// at the end in each of these cases.
bool TProjectData::GetProjUnitsReproject()
{
    TProject_Units_Request r;
    r.Caption = "Reproject Coordinate System";
    r.Header_Prefix = "Reproject ";
    r.Help_Context = 353;
    r.Extra_Warning = "This will change the coordinate system or units and convert the data in the database.";
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    cc.InDat = UnitZ();
    bool changed = false;
    // The backup is offered only after the window was accepted, so cancelling the window asks
    // nothing more.
    if (Ask_Units(*this, r) && Backup_First()) {
        IProjectDatabase* db = Project_Database();
        TFDConnection* connection = db && db->Connected() ? db->Live_Connection() : nullptr;
        if (!connection) {
            Devavu_Error_Or_Log("Error occured: all updates were cancelled!\r\nThe project database is not connected.");
        } else {
            TTransaction_Guard transaction(*connection);
            try {
                cc.OutDat = r.Units;
                // Set aside because OutDat borrows the input's vertical unit for the comparison.
                // If only metres change to feet, Easting and Northing are left alone and just the
                // depths and elevations are scaled.
                const TVN_Units out_z = cc.OutDat.Z_Units;
                // The horizontal systems are compared alone.
                cc.OutDat.Z_Units = cc.InDat.Z_Units;
                if (!(cc.InDat == cc.OutDat)) Reproject_Locations(*connection, Name());
                cc.OutDat.Z_Units = out_z;
                if (cc.InDat.Z_Units != out_z) {
                    // Only feet and metres occur as vertical units.
                    const double factor = cc.InDat.Z_Units == Linear_Meters ? 3.2808398950131235 : 0.3048;
                    // A depth of 10 becomes about 32.81 from metres to feet, and 3.048 the other
                    // way.
                    connection->ExecSQL("UPDATE {id Orientation} SET {id Depth} = {id Depth} * " + Float_To_Invariant_Text(factor));
                    std::string error;
                    if (!db->Convert_Elevations_And_Depths(factor, 3, error)) throw Exception(error);
                }
                // Reached only when no conversion above has thrown, so a failed conversion leaves
                // the project's own system unchanged.
                SetProjectFromUnitZ(cc.OutDat);
                SetOutXYUnits(r.Out_XY_Units);
                transaction.Commit();
                changed = true;
            } catch (const std::exception& e) {
                transaction.Rollback();
                Devavu_Error_Or_Log(std::string("Error occured: all updates were cancelled!\r\n") + e.what());
            }
        }
    }
    if (changed) Refresh_Main_Window();
    if (IProjectOpener* opener = Project_Opener()) opener->Open_Database();
    if (Devavu) Devavu->Hides();
    return changed;
}
