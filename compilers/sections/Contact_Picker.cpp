/*
 * Runs the contact picker commands: a route becomes boreholes, the boreholes are spaced and
 * optionally hung on a datum, their logs are drawn into a section, and a session with the picks
 * goes to the installed window. Constructing a TPicker empties and refills the Section table, so
 * Process finds the route in place. The session borrows the datasets and diagrams that Process
 * owns, while it owns the pick lists itself. Checks that fail end the command early, but a refused
 * or unfound background just switches that option off.
 */
#include "compilers/sections/Contact_Picker.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/BorePlot2D.h"
#include "core/File_Paths.h"
#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <utility>

namespace {

// The window sits in a function-local static, so it is constructed on first use, even when
// Set_Picker_Window is called during start-up of another unit.
TPicker_Window& Window()
{
    static TPicker_Window window;
    return window;
}

TFDConnection& Connection()
{
    if (!dmf) throw std::logic_error("The borehole database is not open.");
    return dmf->dmConnection;
}

std::string Picker_Name(TLayerTrackType Layer)
{
    return Layer == lttLith ? "Lithology" : Layer == lttStrat ? "Stratigraphy" : "ZerezIviriigraphy";
}

// Every datum-unit top at elevation 0; boreholes without the unit are disabled and named.
std::string Hang_On_Datum(TDataSet& Boreholes, TLayerTrackType Layer, const std::string& Datum)
{
    // With no datum chosen, the elevations stay as they are and no borehole counts as missing.
    if (Datum.empty()) return {};
    // A lithology section also hangs on a stratigraphic unit, so its datum is looked up in the
    // stratigraphy tables.
    const TPick_Table t = Pick_Table_Of(Layer == lttLith ? lttStrat : Layer);
    std::string missing;
    for (Boreholes.First(); !Boreholes.Eof(); Boreholes.Next()) {
        const int bh = Boreholes.FieldByName("BhId").AsInteger();
        // The aggregate gives one row even when the borehole lacks the unit; its value is then
        // null, which is the test for missing below. When the unit occurs several times, its
        // shallowest top counts.
        const TVariant top = Connection().ExecSQLScalar(
            "SELECT min(s.{id Depth1}) FROM " + Id_Macro(t.Table) + " s JOIN " + Id_Macro(t.Type_Table) + " u ON u." +
                Id_Macro(t.Type_Column) + " = s." + Id_Macro(t.Type_Column) +
                " WHERE s.{id BhId} = :b AND u.{id Name} = :n",
            {TVariant(bh), TVariant(Datum)});
        Boreholes.Edit();
        if (top.IsNull()) {
            Boreholes.FieldByName("Enabled").SetAsBoolean(false);
            missing += (missing.empty() ? "" : ", ") + Boreholes.FieldByName("Name").AsString();
        } else {
            const double total = Boreholes.FieldByName("TotalDepth").AsFloat();
            // Stored depths are scaled to the projected length of the hole. A total depth of
            // practically zero would make the division meaningless, so the scale is then 1.
            const double z = std::fabs(total) <= 1e-7 ? 1 : Boreholes.FieldByName("ProjectTD").AsFloat() / total;
            // With a top at 200, a scale of 0.5 and ProjectZ 40, the shift is 100 - 40 = 60.
            // ProjectZ becomes 100, and the top 100 below it lands at elevation 0. ProjectCE moves
            // by the same amount, which keeps its distance to ProjectZ.
            const double shift = top.AsFloat() * z - Boreholes.FieldByName("ProjectZ").AsFloat();
            Boreholes.FieldByName("ProjectZ").SetAsFloat(Boreholes.FieldByName("ProjectZ").AsFloat() + shift);
            Boreholes.FieldByName("ProjectCE").SetAsFloat(Boreholes.FieldByName("ProjectCE").AsFloat() + shift);
        }
        Boreholes.Post();
    }
    return missing;
}

}  // namespace

// Returns the window installed before, so a caller can put it back later.
TPicker_Window Set_Picker_Window(TPicker_Window window) { return std::exchange(Window(), std::move(window)); }

TPicker::TPicker(TLayerTrackType aLayerType) : E2_Object(aLayerType)
{
    // The inserts in Load_Route add to what the table holds, so the former route must go first.
    Connection().ExecSQL("DELETE FROM {id Section}");
    Load_Route();
}

void TPicker::Load_Route()
{
    TFDConnection& c = Connection();
    // A stored coordinate table is copied by one statement and keeps its own ids; the typed list
    // below is numbered from 1 in list order.
    if (Read_Opt_Bool("SECLOC", "USE_TABLE", false)) {
        c.ExecSQL("INSERT INTO {id Section} ({id SectionId}, {id X}, {id Y}) SELECT c.{id Id}, c.{id X}, c.{id Y} FROM "
                  "{id tXYCoordinate} c JOIN {id ProjectTables} t ON t.{id ProjectTablesId} = c.{id ProjectTablesId} WHERE "
                  "t.{id TableName} = :n AND t.{id TableType} = 'XYCoordinate'",
                  {TVariant(Read_Opt_String("SECLOC", "TABLE_NAME", ""))});
        return;
    }
    // The points are inserted one by one but committed together, after the last one.
    TTransaction_Guard tx(c);
    int id = 0;
    for (const xy_type& p : Parse_XY_List(Read_Opt_String("SECLOC", "XY_LIST", "")))
        c.ExecSQL("INSERT INTO {id Section} ({id SectionId}, {id X}, {id Y}) VALUES (:Id, :X, :Y)",
                  {TVariant(++id), TVariant(p.X), TVariant(p.Y)});
    tx.Commit();
}

std::string TPicker::Background_Refusal(int Vertical_Alignment, int Log_Spacing)
{
    std::string reasons;
    if (Vertical_Alignment != 0) reasons = "- It is not possible to \"hang\" logs in combination with a Background Section.";
    if (Log_Spacing != 0)
        reasons += (reasons.empty() ? "" : "\r\r") +
                   std::string("- Only proportionally-spaced logs can be plotted in combination with a Background Section.");
    return reasons;
}

bool TPicker::Process(int Command, TSuperGrid* aSuperGrid)
{
    (void)Command;
    // This must precede BoreHolePicks, which reads the boreholes found along the route.
    if (!Vertices_To_Boreholes()) return false;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreHolePicks();
    if (!boreholes || boreholes->RecordCount() < 2) {
        Devavu_Error("At least two boreholes are required to use the " + Picker_Name(LayerType) +
                         " Picker program.  Please select the Section Location tab at the top of this menu and select at "
                         "least two boreholes.",
                     0);
        return false;
    }
    // Not constant, because the two checks below may turn it off; the command then goes on without
    // a background.
    bool background = Read_Opt_Bool("PICK_CONTACTS", "BACKGROUND", false);
    const int alignment = Read_Opt_Int("PICK_CONTACTS", "VERTICAL_ALIGNMENT", 0);
    const int spacing = Read_Opt_Int("PICK_CONTACTS", "LOG_SPACING", 0);
    if (background) {
        const std::string reasons = Background_Refusal(alignment, spacing);
        if (!reasons.empty()) {
            Devavu_Error("Sorry, but ... \r\r" + reasons + "\r\rConsequently, the Background option has been disabled.", 0);
            background = false;
        }
    }
    std::unique_ptr<Zb2D_Object> backdrop;
    if (background) {
        const std::string file = Read_Opt_String("PICK_CONTACTS", "BACKGROUND_FILE", "");
        if (File_Exists(file)) {
            backdrop = std::make_unique<Zb2D_Object>(zbSection, false, file);
        } else {
            if (Devavu) Devavu->Add("ERROR: Unable to find the background file (" + file + ").");
            background = false;
        }
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const TTweakSpacing kind = spacing == 1 ? tsAutomatic : spacing == 2 ? tsManual : tsNormal;
    if (!Tweak_Logs(alignment == 1, x1, y1, x2, y2, kind, Read_Opt_Float("PICK_CONTACTS", "MANUAL_SPACING", 0), *boreholes))
        return false;
    // Hanging overwrites ProjectZ and ProjectCE, so it has to come before the logs are drawn and
    // before the wells copy these fields.
    if (alignment == 2) {
        const std::string missing = Hang_On_Datum(*boreholes, LayerType, Read_Opt_String("PICK_CONTACTS", "DATUM_INDEX", ""));
        if (!missing.empty()) {
            Devavu_Error("The selected stratigraphic datum is missing from these boreholes:\r\r" + missing +
                             "\r\rPlease select another datum or remove these boreholes from the section.",
                         0);
            return false;
        }
    }
    // Whatever the window does, the module shows the saved picks afterwards.
    struct TReopen {
        // Runs on each way out from here on, including the early returns and exceptions. It is
        // declared before the session, so the session is destroyed first. Standard exceptions are
        // logged, since one leaving a destructor would end the program.
        ~TReopen()
        {
            try {
                if (dmf) dmf->OpenDataBase();
            } catch (const std::exception& e) {
                if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
            }
        }
    } reopen;
    // The negated test below replaces not only zero and negative values but also NaN, which fails
    // any comparison.
    double exag = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0);
    // The sizing divides by it.
    if (!(exag > 0)) exag = 1;
    exaggeration = exag;
    auto section = std::make_unique<Zb2D_Object>(zbSection);
    Start_Profile_Or_Section(*section);
    TPicker_Session session;
    {
        // The plot borrows the borehole dataset and is needed just for drawing; its extent is
        // copied out before it goes.
        TBorePlot2D plot;
        plot.Location = boreholes.get();
        if (!plot.Initialize(false, wtVertical)) return false;
        plot.Exaggeration = exag;
        plot.Plot_Logs(section.get(), 3, "", x1, y1, x2, y2, false, "", false);
        session.Log_Girth = plot.Log_Girth;
        // An inverted range holds no usable extent, so the window gets zero for both ends.
        if (session.Log_Girth.X_Min > session.Log_Girth.X_Max) session.Log_Girth = TLog_Girth{0, 0};
    }
    session.Layer = LayerType;
    // The plain pointers set here stay valid while the window is open, because boreholes, section
    // and backdrop are declared before the session and so outlive it.
    session.SuperGrid = aSuperGrid;
    session.qLoc = boreholes.get();
    session.Zb2D = section.get();
    session.Include_Background = background;
    session.Background = backdrop.get();
    const TPick_Table names = Pick_Table_Of(LayerType);
    // Decides which elevation a well's depths are measured from: ProjectCE with a depth offset,
    // ProjectZ otherwise.
    const bool offset = dmf->UseDepthOffset(names.Table);
    const TWellPick picks(dmf->dmConnection);
    for (const std::int32_t id : picks) {
        // Locate also moves the cursor, so the field reads below belong to this borehole. An id
        // without a row in the dataset is left out of the section.
        if (!boreholes->Locate("BhId", TVariant(id))) continue;
        TWell w;
        w.BhId = id;
        w.Name = boreholes->FieldByName("Name").AsString();
        w.x = boreholes->FieldByName("ProjectX").AsFloat();
        w.kb = boreholes->FieldByName(offset ? "ProjectCE" : "ProjectZ").AsFloat();
        w.td = boreholes->FieldByName("ProjectTD").AsFloat();
        const double total = boreholes->FieldByName("TotalDepth").AsFloat();
        // A hole 600 deep drawn 300 long gives 0.5.
        w.zFactor = std::fabs(total) <= 1e-7 ? 1 : w.td / total;
        session.Wells.push_back(w);
    }
    if (LayerType == lttLith) {
        session.Lith = std::make_unique<TLith_Picks>(*dmf);
        session.Lith->Load_Legend();
        session.Lith->Load_Boreholes(session.Wells);
    } else {
        session.Strat = std::make_unique<TStrat_Picks>(*dmf, LayerType);
        // The units come first because the grid's columns are laid out from them; likewise the
        // lithology legend must exist before its first entry can be ticked.
        session.Strat->Load_Units();
        session.Strat->Load_Boreholes(session.Wells);
    }
    // Calling an empty std::function would throw, so this is turned into a logged failure.
    if (!Window()) {
        if (Current_Logger) Current_Logger->Add("Error: The contact picker window is not built yet.");
        return false;
    }
    return Window()(session);
}

TLayerTrackType Picker_Layer_Of(int Command)
{
    switch (Command) {
    case 528: return lttLith;
    // The same command serves two layer types, and the option is read at the time of the call.
    case 529: return Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
    case 781: return lttZerezIviri;
    default: return lttUnknown;
    }
}

void Register_Picker_Commands(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {528, 529, 781};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // Each run builds a new picker, so the route is read again from the current settings.
        TPicker picker(Picker_Layer_Of(Run.Command));
        return picker.Process(Run.Command, Run.SuperGrid);
    };
    Registry.Register(std::move(row));
}
