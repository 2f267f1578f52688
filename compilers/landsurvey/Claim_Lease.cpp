/*
 * Four commands turn each row into one polygon held in Poly and then write its area, draw it, or
 * write its corners back to the sheet. A command body builds its compiler on the stack, sets the
 * external columns and output targets, runs ProcessMe and copies the results into the context
 * before the compiler goes away. Every derived Initialize calls the base one first, because the
 * column definitions and area units depend on the units it sets. Poly is reused from row to row,
 * so a row must be loaded before it is drawn or written.
 */
#include "compilers/landsurvey/Claim_Lease.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Lease_Polygon.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <utility>

namespace {

constexpr TColor White = 16777215;

// Progress lines and the skipped leases go to the history (and the progress window).
void Say(const std::string& Line)
{
    // Without a logger the line is simply dropped.
    if (Current_Logger) Current_Logger->Add(Line);
}

// The order is X then Y for SW, NW, NE, SE. Corner_Keys, the column arrays of TSpot_Lease_Compiler
// and the result titles of 739 all use the same index, so a change of order has to be made in all
// of them.
const char* const Corner_Titles[] = {"X-SW", "Y-SW", "X-NW", "Y-NW", "X-NE", "Y-NE", "X-SE", "Y-SE"};
const char* const Corner_Keys[] = {"X_SW_COLUMN", "Y_SW_COLUMN", "X_NW_COLUMN", "Y_NW_COLUMN",
                                   "X_NE_COLUMN", "Y_NE_COLUMN", "X_SE_COLUMN", "Y_SE_COLUMN"};

// A list shorter than expected gives -1 instead of a read past its end. Define_Drawing relies on
// this to tell that an optional column was not supplied.
int Entry(const std::vector<int>& Columns, std::size_t i) { return i < Columns.size() ? Columns[i] : -1; }

}  // namespace

// ---- TGU_QuadStuff

void TGU_QuadStuff::Initialize()
{
    TDataGator::Initialize();
    TUnitz out;
    // Without a project the units stay as TUnitz sets them up.
    if (Project) Project->SetUnitZFromProjectOut(out);
    // The converter is a global object, so this setting is seen by its other users too.
    Global_Coordinate_Converter->OutDat = out;
    OutXYUnits = out.XY_Units;
    Decimals = Units_Decimals(OutXYUnits);
    // A project without area units still measures its parcels.
    Output_Area_Units = Project ? Project->AreaUnits() : Units_Undefined;
    if (Output_Area_Units == Units_Undefined) Output_Area_Units = Area_Square_Meters;
}

// Turns a size given in percent of the project's 2D size into map units, in place: 2 with a size
// of 5000 becomes 100. Without a project the result is 0. A second call on the same value would
// scale it again.
void TGU_QuadStuff::Adjust_Label_Dimensions(double& label_size) const
{
    label_size = (Project ? Project->Size2D() : 0) * label_size / 100;
}

// A pattern cell that holds text replaces the whole record, including the number 0 and white
// background set just before. A blank cell keeps those defaults, so no pattern carries over from
// the previous row.
void TGU_QuadStuff::load_title_and_pattern()
{
    Poly.Title = Title && Title->Found ? Title->Value : std::string();
    Poly.Pattern = Default_Pattern;
    Poly.Pattern.Number = 0;
    Poly.Pattern.Background = White;
    if (Pattern && Pattern->Found && !Trim(Pattern->Value).empty()) Poly.Pattern = Parse_Pattern_Rec(Pattern->Value);
}

// Needs the four corner columns that Define_Corners sets up. They are defined in OutXYUnits, which
// is why the same unit is passed as both input and output unit.
void TGU_QuadStuff::load_quadrilateral()
{
    std::vector<double> x, y;
    Quad_To_Polygon({xy1->X, xy1->Y}, {xy2->X, xy2->Y}, {xy3->X, xy3->Y}, {xy4->X, xy4->Y}, OutXYUnits, OutXYUnits,
                    Output_Area_Units, Poly.Particles, Poly.Area, x, y);
    // The label point is the plain mean of the four corners, not the centroid of the area. Corners
    // (0,0), (0,10), (10,10) and (10,0) give (5,5).
    Poly.Midpoint = {(xy1->X + xy2->X + xy3->X + xy4->X) / 4, (xy1->Y + xy2->Y + xy3->Y + xy4->Y) / 4};
}

// Returns false when the lease cannot be located. Poly then already holds the new description but
// no usable polygon, so the caller must not draw or write it.
bool TGU_QuadStuff::load_pls_data(int GatorRow)
{
    const TGator_PLSS& p = Lease->PLS_Def;
    Poly.PLS_Def.Meridian = p.Meridian;
    Poly.PLS_Def.Range = static_cast<float>(p.Range);
    Poly.PLS_Def.Township = static_cast<float>(p.Township);
    Poly.PLS_Def.Section = p.Section;
    Poly.PLS_Def.Description = p.Legal;
    std::vector<double> x, y;
    // An empty outline counts as a failure as well, which also keeps the averaging below from
    // dividing by zero.
    if (!Lease_To_Polygon(Poly.PLS_Def, OutXYUnits, Output_Area_Units, Poly.Particles, Poly.Area, x, y) ||
        x.empty()) {
        Say("Error: Row Number: " + std::to_string(GatorRow) +
                   " Unable to locate lease.  This lease will be skipped.");
        return false;
    }
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i];
    Poly.Midpoint = {sx / static_cast<double>(x.size()), sy / static_cast<double>(y.size())};
    return true;
}

void TGU_QuadStuff::save_zb2d_polygon()
{
    if (!Zb2D) return;
    // The map object outlives the row, so the vertices of the previous parcel have to go before
    // new ones are added.
    Zb2D->XyList.Clear();
    const std::vector<double>& x = Poly.Particles.X3.Dat;
    const std::vector<double>& y = Poly.Particles.Y3.Dat;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) Zb2D->XyList.Add(xy_type{x[i], y[i]});
    // Patterns are drawn only on filled polygons. The option itself is switched off here and stays
    // off for the following rows, which share the same fill setting.
    if (!zb_fill_polygons) zb_plot_patterns = false;
    LType pattern_line{psSolid, Poly.Pattern.Thickness, Poly.Pattern.Foreground};
    TZbObjectFactory::Save_Polyfill(Zb2D, 0,
                                    {.Fill = zb_fill_polygons,
                                     .Fill_Color = Poly.Pattern.Background,
                                     .Border = true,
                                     .Border_Style = zb_perimeter_ltype,
                                     .Pattern = zb_plot_patterns,
                                     .Pattern_Number = static_cast<std::int16_t>(Poly.Pattern.Number),
                                     .Pattern_Style = pattern_line,
                                     .Pattern_Size = Poly.Pattern.Size});
    if (!zb_titles) return;
    std::string title = Poly.Title;
    // Leading blanks are removed from the start of the title only. A title of nothing but blanks
    // becomes empty.
    title.erase(0, title.find_first_not_of(' ') == std::string::npos ? title.size() : title.find_first_not_of(' '));
    double y_anchor = Poly.Midpoint.Y;
    // Each '^' starts a new line, 1.05 text sizes below the one before. The first line sits on the
    // midpoint, so the block grows downward: "A^B" with size 100 at Y 500 puts A at 500 and B at
    // 395.
    for (std::size_t cut = title.find('^'); cut != std::string::npos; cut = title.find('^')) {
        TZbObjectFactory::Save_Txt(
            Zb2D, 0, Poly.Midpoint.X, y_anchor, title.substr(0, cut),
            {.Size = zb_text_size, .Horz_Align = 1, .Vert_Align = 1, .Foreground = zb_text_color});
        title.erase(0, cut + 1);
        y_anchor -= zb_text_size * 1.05;
    }
    // What is left after the last '^', or the whole title when there is none.
    TZbObjectFactory::Save_Txt(Zb2D, 0, Poly.Midpoint.X, y_anchor, title,
                               {.Size = zb_text_size, .Horz_Align = 1, .Vert_Align = 1, .Foreground = zb_text_color});
}

void TGU_QuadStuff::Define_Corners(const std::string& Section)
{
    // Pointers to the members, so that DefCol can set each of them in the loop. For i = 2 the
    // settings keys are X3_COLUMN and Y3_COLUMN, and the external entries are 4 and 5.
    TGatorXY** corners[4] = {&xy1, &xy2, &xy3, &xy4};
    for (int i = 0; i < 4; ++i) {
        if (External_Columns.empty()) {
            const std::string n = std::to_string(i + 1);
            DefCol(*corners[i], Section, "X" + n + "_COLUMN", "Y" + n + "_COLUMN", true, true, OutXYUnits);
        } else {
            DefCol(*corners[i], Entry(External_Columns, 2 * i), Entry(External_Columns, 2 * i + 1), true, true,
                   OutXYUnits);
        }
    }
}

void TGU_QuadStuff::Define_Lease(const std::string& Section)
{
    // The external list must be ordered meridian, range, township, section, legal description,
    // with range ahead of township.
    if (External_Columns.empty())
        DefCol(Lease, Section, "MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN",
               true);
    else
        DefCol(Lease, Entry(External_Columns, 0), Entry(External_Columns, 1), Entry(External_Columns, 2),
               Entry(External_Columns, 3), Entry(External_Columns, 4), true);
}

void TGU_QuadStuff::Define_Drawing(const std::string& Section, int First)
{
    if (External_Columns.empty()) {
        DefCol(Title, Section, "TITLE_COLUMN", false);
        DefCol(Pattern, Section, "PATTERN_COLUMN", false);
    } else {
        // An optional column that is absent leaves its pointer null, which load_title_and_pattern
        // takes as no title or the default pattern.
        if (Entry(External_Columns, First) > 0) DefCol(Title, Entry(External_Columns, First), false);
        if (Entry(External_Columns, First + 1) > 0) DefCol(Pattern, Entry(External_Columns, First + 1), false);
    }
    zb_titles = Read_Opt_Bool(Section, "ZB_TITLES", false);
    zb_text_size = Read_Opt_Float(Section, "ZB_TEXT_SIZE", 0);
    // The setting is a percentage and is converted once here, so drawing can use zb_text_size
    // directly as map units.
    Adjust_Label_Dimensions(zb_text_size);
    zb_text_color = Read_Opt_Color(Section, "ZB_TEXT_COLOR", 0);
    zb_perimeter_ltype = Read_Opt_LType(Section, "ZB_PERIMETER_LTYPE");
    zb_fill_polygons = Read_Opt_Bool(Section, "ZB_FILL_POLYGONS", false);
    zb_plot_patterns = Read_Opt_Bool(Section, "ZB_PLOT_PATTERNS", false);
}

// ---- 141

void TClaim_Area_Compiler::Initialize()
{
    TGU_QuadStuff::Initialize();
    const std::string s = "CLAIM_AREA";
    Show_Total_Area = Read_Opt_Bool(s, "COMPUTE_TOTAL", false);
    Define_Corners(s);
    area_column = Read_Opt_Int(s, "OUTPUT_COLUMN", 0);
    // With an external source the area goes to the first free column instead of the configured
    // one. The sheet is widened before the column is defined: with column 6 free and 6 columns
    // present it grows to 7.
    if (External_Source && GatorGrid) {
        area_column = GatorGrid->First_Free_Column();
        if (GatorGrid->ColCount() < area_column + 1) GatorGrid->SetColCount(area_column + 1);
        Output_Columns = {area_column};
        Written_Rows.clear();
    }
    if (GatorGrid) GatorGrid->Define_Column(area_column, "Area", 1, Output_Area_Units, taRightJustify);
    Total_Area = 0;
}

void TClaim_Area_Compiler::Process_Row(int GatorRow)
{
    load_quadrilateral();
    if (External_Source) Written_Rows.push_back(GatorRow);
    if (GatorGrid) GatorGrid->Add(area_column, GatorRow, Poly.Area, Units_Decimals(Output_Area_Units));
    // The sum takes the area as computed, not the text rounded for the cell, so rounding does not
    // build up in the total.
    Total_Area += Poly.Area;
}

bool TClaim_Area_Compiler::Finalize()
{
    if (Show_Total_Area)
        Say("Total Area = " + Float_To_Text(Total_Area, Units_Decimals(Output_Area_Units)) + " " +
                   Units_Caption(Output_Area_Units));
    TGU_QuadStuff::Finalize();
    return true;
}

// ---- 142

void TClaim_Map_Compiler::Initialize()
{
    TGU_QuadStuff::Initialize();
    Define_Corners("CLAIM_MAP");
    // Title and pattern follow the eight corner entries, hence 8. The lease map passes 5, since
    // its description takes five entries.
    Define_Drawing("CLAIM_MAP", 8);
}

void TClaim_Map_Compiler::Process_Row(int)
{
    load_title_and_pattern();
    load_quadrilateral();
    save_zb2d_polygon();
}

// ---- 424

void TLease_Map_Compiler::Initialize()
{
    TGU_QuadStuff::Initialize();
    Define_Lease("LEASE_MAP");
    Define_Drawing("LEASE_MAP", 5);
}

void TLease_Map_Compiler::Process_Row(int GatorRow)
{
    load_title_and_pattern();
    // A lease that cannot be located is reported and left off the map, and the run goes on with
    // the next row.
    if (load_pls_data(GatorRow)) save_zb2d_polygon();
}

// ---- 739

void TSpot_Lease_Compiler::Initialize()
{
    TGU_QuadStuff::Initialize();
    const std::string s = "SPOT_LEASE";
    Say("Converting PLSS Data ...");
    if (GatorGrid) GatorGrid->SetModified(true);
    // Same order as Corner_Titles and Corner_Keys, so that one index picks the member, its key and
    // its title.
    int* columns[8] = {&x_sw_column, &y_sw_column, &x_nw_column, &y_nw_column,
                       &x_ne_column, &y_ne_column, &x_se_column, &y_se_column};
    // Five external columns mean a lease description from the loaded sheet. The output columns
    // then come from Output_Columns, which the command body must have filled before the run;
    // otherwise they are read from the settings.
    const bool external = External_Columns.size() == 5;
    Define_Lease(s);
    for (int i = 0; i < 8; ++i)
        *columns[i] = external ? Entry(Output_Columns, static_cast<std::size_t>(i)) : Read_Opt_Int(s, Corner_Keys[i], 0);
    if (!GatorGrid) return;
    for (int i = 0; i < 8; ++i)
        GatorGrid->Define_Column(*columns[i], Corner_Titles[i], 21, OutXYUnits, taRightJustify);
    if (!External_Source) GatorGrid->Update_MetaData(false, true);
}

void TSpot_Lease_Compiler::Process_Row(int GatorRow)
{
    // Vertex 3 is read below, so at least four vertices are required. Rows with fewer are left
    // unwritten.
    if (!load_pls_data(GatorRow) || Poly.Particles.X3.Dat.size() <= 3 || !GatorGrid) return;
    const int columns[8] = {x_sw_column, y_sw_column, x_nw_column, y_nw_column,
                            x_ne_column, y_ne_column, x_se_column, y_se_column};
    // The polygon runs SW, SE, NE, NW: each corner goes to the columns of its name.
    const std::size_t point[4] = {0, 3, 2, 1};
    // For i = 1 the target is the NW pair, columns[2] and columns[3], and point[1] = 3 selects the
    // fourth vertex.
    for (int i = 0; i < 4; ++i) {
        GatorGrid->Add(columns[2 * i], GatorRow, Poly.Particles.X3.Dat[point[i]], Decimals);
        GatorGrid->Add(columns[2 * i + 1], GatorRow, Poly.Particles.Y3.Dat[point[i]], Decimals);
    }
    // Reached only after the corners were written, so skipped leases are not listed for the
    // write-back.
    if (External_Source) Written_Rows.push_back(GatorRow);
}

// ---- rows

namespace Claim_Lease_Commands {

namespace {

template <class T>
bool Run_Parcels(T& Compiler, TCommand_Context& Context)
{
    // An empty External_Columns is the sign for the Define methods to read the columns from the
    // settings, so it is filled only for an external source.
    if (Context.External_Source) Compiler.External_Columns = Context.Columns;
    return Compiler.ProcessMe();
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row area;
    area.Commands = {141};
    area.Data_Source_Section = "CLAIM_AREA";
    area.Loader = TData_Source_Loader::Command_Columns;
    area.Results_Written_Back = true;
    area.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        TClaim_Area_Compiler c(141, Context.Grid, false);
        // Has to be set before the run, because Initialize chooses the output column by it and
        // Process_Row records rows by it.
        c.External_Source = Context.External_Source;
        if (!Run_Parcels(c, Context)) return false;
        if (Context.External_Source) {
            Context.Written_Rows = c.Written_Rows;
            Context.Result_Columns = c.Output_Columns;
            Context.Result_Titles = {"Area"};
        }
        return true;
    };
    Registry.Register(std::move(area));

    TCommand_Row claims;
    claims.Commands = {142};
    claims.Outputs = {5};
    claims.Data_Source_Section = "CLAIM_MAP";
    claims.Loader = TData_Source_Loader::Command_Columns;
    claims.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TClaim_Map_Compiler c(142, Context.Grid, false);
        c.Zb2D = Run.Zb2D.get();
        // The map stays owned by the run and is only borrowed here. Without one the command fails
        // before any row is read.
        return c.Zb2D && Run_Parcels(c, Context);
    };
    Registry.Register(std::move(claims));

    TCommand_Row leases;
    leases.Commands = {424};
    leases.Outputs = {5};
    leases.Data_Source_Section = "LEASE_MAP";
    leases.Loader = TData_Source_Loader::Command_Columns;
    leases.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TLease_Map_Compiler c(424, Context.Grid, false);
        c.Zb2D = Run.Zb2D.get();
        return c.Zb2D && Run_Parcels(c, Context);
    };
    Registry.Register(std::move(leases));

    TCommand_Row spot;
    spot.Commands = {739};
    spot.Data_Source_Section = "SPOT_LEASE";
    spot.Loader = TData_Source_Loader::Command_Columns;
    spot.Results_Written_Back = true;
    spot.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        TSpot_Lease_Compiler c(739, Context.Grid, false);
        c.External_Source = Context.External_Source;
        if (Context.External_Source && Context.Grid) {
            TSuperGrid& sheet = *Context.Grid;
            int first = sheet.ColCount();
            // With data source 2 the eight results go after the last column. Otherwise they start
            // at the first free column, moved right past every input column so that none is
            // overwritten: with column 4 free and 6 the highest input, they fill 7 to 14 and the
            // sheet needs 15 columns.
            if (Read_Opt_Int("SPOT_LEASE", "DATA_SOURCE", 0) != 2) {
                first = sheet.First_Free_Column();
                for (int column : Context.Columns) first = std::max(first, column + 1);
            }
            if (sheet.ColCount() < first + 8) sheet.SetColCount(first + 8);
            for (int i = 0; i < 8; ++i) c.Output_Columns.push_back(first + i);
        }
        if (!Run_Parcels(c, Context)) return false;
        if (Context.External_Source) {
            Context.Written_Rows = c.Written_Rows;
            Context.Result_Columns = c.Output_Columns;
            // The titles match Output_Columns one for one, both in corner order.
            Context.Result_Titles.assign(std::begin(Corner_Titles), std::end(Corner_Titles));
        }
        return true;
    };
    Registry.Register(std::move(spot));
}

}  // namespace Claim_Lease_Commands
