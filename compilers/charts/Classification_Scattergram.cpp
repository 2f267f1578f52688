/*
 * Plots samples from two datasheet columns on a classification diagram, writes the name of the
 * polygon each falls in back to the sheet, or does both, as two settings decide. The constructor
 * takes the columns from the settings, and a caller may replace them before calling Process.
 * Process reads the samples once through Samples, and both stages work from that list. Drawing
 * goes through TGrafplot into Zb2D, naming through TGraftype into SuperGrid, with the rows that
 * received a name collected in Written_Rows.
 */
#include "compilers/charts/Classification_Scattergram.h"

#include "compilers/charts/Graph_Template.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {
constexpr TColor Black = 0, White = 0xFFFFFF;
// Marks a cell whose text is not a number. It is stored unchanged, so the later == tests against
// it are exact.
constexpr double Not_A_Number = -1.7e308;
}  // namespace

TSpecialized_Scattergram::TSpecialized_Scattergram()
    : classification_type("Nb/Y vs Zr/TiO2 Volcanic Rock Classification")
{
    x_column = Read_Opt_Int("SCATCLASS_1", "X_COLUMN", 0);
    y_column = Read_Opt_Int("SCATCLASS_1", "Y_COLUMN", 0);
    output_column = Read_Opt_Int("SCATCLASS_1", "OUTPUT_COLUMN", 0);
}

// Collects the enabled data rows in sheet order, each with its row number so that symbols and
// names can be matched to it later. Without a grid the list is empty.
std::vector<TSpecialized_Scattergram::TSample> TSpecialized_Scattergram::Samples() const
{
    std::vector<TSample> out;
    if (!SuperGrid) return out;
    for (int row = SuperGrid->FixedRows(); row < SuperGrid->RowCount(); ++row) {
        if (!SuperGrid->RowEnabled(row)) continue;  // disabled rows take no part
        const std::string& x = SuperGrid->Cells(x_column, row);
        const std::string& y = SuperGrid->Cells(y_column, row);
        // A row with either cell empty is dropped here, whereas unreadable text is kept with the
        // marker value and skipped by each stage.
        if (x.empty() || y.empty()) continue;
        const double vx = Text_To_Float_Def(x, Not_A_Number), vy = Text_To_Float_Def(y, Not_A_Number);
        out.push_back({row, vx, vy});
    }
    return out;
}

// Returns false, with the error logged, as soon as a template fails to process. Drawing comes
// first, so a failure there leaves the sheet without new names. With both stages switched off it
// does nothing and returns true.
bool TSpecialized_Scattergram::Process()
{
    const std::string S = "SCATCLASS";
    const bool create_diagram = Read_Opt_Bool(S, "CREATE_DIAGRAM", false);
    const bool show_polygons = Read_Opt_Bool(S, "SHOW_POLYGONS", false);
    const bool plot_symbols = Read_Opt_Bool(S, "PLOT_SYMBOLS", false);
    const bool uniform_symbols = Read_Opt_Bool(S, "UNIFORM_SYMBOLS", false);
    const std::string symbol_text = Read_Opt_String(S, "SYMBOL", "");
    int symbol_column = Read_Opt_Int(S, "SYMBOL_COLUMN", 0);
    // A column set by the caller wins over the setting; a negative value means none was set.
    if (External_Symbol >= 0) symbol_column = External_Symbol;
    const double symbol_size = Read_Opt_Float(S, "SYMBOL_SIZE", 0);
    const int symbol_thickness = Read_Opt_Int(S, "SYMBOL_THICKNESS", 0);
    const bool connect_points = Read_Opt_Bool(S, "CONNECT_POINTS", false);
    const LType connection = Read_Opt_LType(S, "CONNECTION_LTYPE");
    const bool classify = Read_Opt_Bool(S, "CLASSIFY", false);
    const std::vector<TSample> samples = Samples();

    if (create_diagram && Zb2D) {
        Current_Logger->Add("Creating diagram ...");
        const Symbol_Rec uniform = Parse_Symbol_Rec(symbol_text);
        TGrafplot plotter;
        plotter.plt = Zb2D;
        if (show_polygons && !plotter.process(classification_type, true)) {
            Current_Logger->Add(plotter.Error);
            return false;
        }
        // This pass always runs, the one above only with SHOW_POLYGONS. The size, scale and
        // logarithm flags used below are read after it.
        if (!plotter.process(classification_type, false)) {
            Current_Logger->Add(plotter.Error);
            return false;
        }
        // SYMBOL_SIZE is a percentage of the diagram size: a size of 8 and a setting of 2 give
        // 0.16.
        const double size = plotter.size * symbol_size * 0.01;
        // Samples without a logarithm or a number are neither drawn nor joined.
        std::vector<std::pair<int, xy_type>> at;
        for (const TSample& s : samples) {
            if (s.X == Not_A_Number || s.Y == Not_A_Number) continue;
            xy_type p{plotter.x_logarithmic ? std::log10(s.X) : s.X, plotter.y_logarithmic ? std::log10(s.Y) : s.Y};
            // On a logarithmic axis zero gives minus infinity and a negative value gives NaN, and
            // both are dropped here.
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
            // The scale applies after the logarithm: 100 on a logarithmic axis becomes 2, and with
            // a scale of 3 is plotted at 6.
            p.X *= plotter.x_scale;
            at.push_back({s.Row, p});
        }
        if (connect_points) {
            // The vertex list belongs to the diagram, so it is emptied first to keep earlier
            // vertices out of this line, which joins the samples in row order.
            Zb2D->XyList.Clear();
            for (const auto& a : at) Zb2D->XyList.Add(a.second);
            TZbObjectFactory::Save_Polyline(Zb2D, 0, connection,
                                            {.Caption_Font_Size = 1.0,
                                             .Caption_Opaque = true,
                                             .Caption_Spacing = 100.0,
                                             .Appendage_Size = 1.0,
                                             .Appendage_Spacing = 10.0,
                                             .Symbol_Number = 14});
        }
        if (plot_symbols)
            for (const auto& a : at) {
                const Symbol_Rec s = uniform_symbols ? uniform : Parse_Symbol_Rec(SuperGrid->Cells(symbol_column, a.first));
                TZbObjectFactory::Save_Symbol(Zb2D, 0, New_LType(s.Color, symbol_thickness, psSolid), a.second.X,
                                              a.second.Y, s.Number, size, size, 0, true);
            }
    }

    if (classify && SuperGrid) {
        Current_Logger->Add("Classifying Points ...");
        TGraftype classifier;
        if (!classifier.process(classification_type, true)) {
            Current_Logger->Add(classifier.Error);
            return false;
        }
        for (const TSample& s : samples) {
            if (s.X == Not_A_Number || s.Y == Not_A_Number) continue;
            const std::string name = classifier.point_in_polygon({s.X * classifier.x_scale, s.Y});
            // A sample with no polygon name keeps whatever its output cell held and is not counted
            // as written.
            if (name.empty()) continue;
            SuperGrid->Add(output_column, s.Row, name);
            // The command's row copies this list into Context.Written_Rows after success.
            Written_Rows.push_back(s.Row);
        }
    }
    return true;
}
