/*
 * Writes digitised points to the database, either as new rows in the Location table or as the
 * points of an XY table. The borehole path gathers points from the records, takes a collar from
 * the grid or the fixed elevation, finds an unused name and inserts row by row; positions are then
 * recalculated and the dimensions question follows. The polyline path has two steps: the name is
 * asked and confirmed first, and the points are then written under it. Failures of the inserts or
 * the table save are caught here and shown as warnings, so callers judge by the returned names or
 * flag.
 */
#include "plot2d/ui/Zb2d_Data_Destinations.h"

#include "boreholes/Project_Dimensions_Prompt.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <exception>

namespace {

// The name is bound as a parameter, so quotes in it cannot break the statement. One fetched row is
// enough to answer: Eof straight after Open means that no borehole has the name.
bool Borehole_Exists(TFDConnection& Conn, const std::string& Name)
{
    TFDQuery q(&Conn);
    q.SetSQL("SELECT {id Name} FROM {id Location} WHERE {id Name} = :Name");
    q.ParamByName("Name").SetAsString(Name);
    q.Open();
    const bool found = !q.Eof();
    q.Close();
    return found;
}

std::string Trim(const std::string& s)
{
    // Only spaces and tabs are cut, and a blank text gives an empty one. For "  A B " b is 2 and
    // the last kept index 4, so the length is 4 - 2 + 1 = 3.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

std::vector<std::string> Export_Records_To_Boreholes(const std::vector<TZb2D_Data_Record>& Records, Tdmf& Dm,
                                                     const TBorehole_Export_Options& Options)
{
    std::vector<std::string> added;
    if (Records.empty()) {
        Message_Dlg("No data was found. Digitize some points.", mtWarning, {mbOK});
        return added;
    }
    TVN_Grid grid;
    // A surface that cannot be loaded ends the export before any row is inserted, and the empty
    // list tells the caller so.
    if (Options.Use_Surface && !Load_Grid_Logged(&grid, Options.Surface_Grid, "Surface Grid", nullptr, false))
        return added;
    std::vector<xy_type> points;
    for (const TZb2D_Data_Record& r : Records) {
        if (r.Kind == 0 || r.Kind == 1 || r.Kind == 3 || r.Kind == 6) points.push_back({r.X1, r.Y1});
        if (r.Kind == 1) points.push_back({r.X2, r.Y2});
    }
    try {
        int counter = 1;
        // The statement is set once and its parameters are bound anew for each point, so every
        // parameter must be given a value on every pass or it would keep the previous point's.
        TFDQuery insert(&Dm.dmConnection);
        insert.SetSQL("INSERT INTO {id Location} ( {id Name}, {id Easting}, {id Northing}, {id Elevation}, "
                      "{id CollarElevation}, {id TotalDepth}, {id pls_fwl}, {id pls_fsl} ) VALUES ( :Name, :Easting, "
                      ":Northing, :Elevation, :Collar, :TotalDepth, {l False}, {l False} )");
        for (xy_type p : points) {
            // The fixed elevation is the fallback: a point outside the grid keeps it even when a
            // surface was chosen.
            double collar = Options.Fixed_Elevation;
            if (Options.Use_Surface) {
                // The node is looked up before the unit conversion below changes p, so the grid
                // sees the point as it was digitised.
                const int c = grid.X_Local(p.X), row = grid.Y_Local(p.Y);
                if (grid.Inside(c, row)) collar = grid.Node(c, row);
            }
            if (Project && Project->OutXYUnits() != Project->XYUnits()) {
                xy_type q{};
                // The converted pair replaces p only when the conversion succeeds; otherwise the
                // point is stored with its original coordinates.
                if (Convert_XY_Unitz(p.X, p.Y, Project->OutUnitZ(), Project->UnitZ(), q.X, q.Y)) p = q;
            }
            const std::string name =
                Next_Borehole_Name(counter, [&Dm](const std::string& n) { return Borehole_Exists(Dm.dmConnection, n); });
            // A node at or below -9.99999e26 counts as no value: -1e27 is null, -50 is a real
            // collar. Elevation then becomes 0 while CollarElevation is stored as a database null.
            const bool null_collar = collar <= -9.99999e26;
            insert.ParamByName("Name").SetAsString(name);
            insert.ParamByName("Easting").SetAsFloat(p.X);
            insert.ParamByName("Northing").SetAsFloat(p.Y);
            insert.ParamByName("Elevation").SetAsFloat(null_collar ? 0 : collar);
            if (null_collar) insert.ParamByName("Collar").SetValue(TVariant());
            else insert.ParamByName("Collar").SetAsFloat(collar);
            insert.ParamByName("TotalDepth").SetAsFloat(Options.Total_Depth);
            insert.ExecSQL();
            // Reached only after the insert succeeded, so when a later point fails the list still
            // names the rows that went in before it.
            added.push_back(name);
        }
    } catch (const std::exception& e) {
        Message_Dlg(std::string("Unable to add the boreholes.\n\n") + e.what(), mtWarning, {mbOK});
    }
    // Whatever happened, the positions follow the new rows.
    try {
        Dm.Calculate_XYZ(true, false, dttUnknown);
    } catch (const std::exception&) {
    }
    Ask_Update_Project_Dimensions(false);
    return added;
}

bool Ask_Polyline_Table_Name(std::string& Name)
{
    std::string answer = Read_Opt_String("ZB2D_DATA_EXPORT", "POLYLINE_TABLE", "");
    if (!Input_Query("Polyline Table", "Enter polyline table name:", answer)) return false;
    // Name is overwritten before the checks, so a caller must not use it when the answer is false.
    Name = Trim(answer);
    if (Name.empty()) {
        Message_Dlg("No polyline table name was specified.", mtWarning, {mbOK});
        return false;
    }
    if (Lookup_Table_Exists(Name, mttXy) &&
        Message_Dlg("The polyline table \"" + Name + "\" already exists.\n\nDo you want to replace its existing points?",
                    mtConfirmation, {mbYes, mbNo}) != mrYes)
        return false;
    // The name is remembered only after the replace question is passed, so a refused name is not
    // offered next time.
    Write_Opt_String(nullptr, "ZB2D_DATA_EXPORT", "POLYLINE_TABLE", Name);
    return true;
}

bool Export_Points_To_Polyline_Table(const std::vector<xy_type>& Points, const std::string& Name,
                                     TFDConnection* Connection)
{
    // Tested before the table is opened, so an empty export cannot wipe the points of an existing
    // table.
    if (Points.empty()) {
        Message_Dlg("No polyline points were found. Digitize a polyline before exporting to a polyline table.",
                    mtWarning, {mbOK});
        return false;
    }
    try {
        TMTableMaker maker(Connection);
        std::unique_ptr<TCustomMiscTable> table = maker.CreateMiscTable(mttXy);
        table->LoadTableDefinition(Name, Connection);
        table->Open();
        TDataSet& rows = *table->DataSet;
        // Delete moves the cursor to the following row, so the loop needs no Next; adding one
        // would skip rows and leave old points behind.
        rows.First();
        while (!rows.Eof()) rows.Delete();
        for (const xy_type& p : Points) {
            rows.Append();
            rows.FieldByName("X").SetAsFloat(p.X);
            rows.FieldByName("Y").SetAsFloat(p.Y);
            rows.Post();
        }
        table->Save();
        return true;
    } catch (const std::exception& e) {
        Message_Dlg("Unable to save the polyline table \"" + Name + "\".\n\n" + e.what(), mtWarning, {mbOK});
        return false;
    }
}
