/*
 * Draws a regular net of diagrams that show how much of each lithology type surrounds a model
 * column. Process fills the element table from the type table once and fetches the model. For each
 * diagram node it then clears the counters, gathers the voxels of nearby columns, turns counts
 * into fractions and calls Plot_Diagram. The element table, its count and the largest radius are
 * inherited state, so they must be ready before the first diagram. The registration function at
 * the end ties the compiler to its command.
 */
#include "compilers/solid/Lith_MultiMap.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "modelling/Engine2.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double Null_Below = -9.99999e26;
constexpr double Tiny = 1e-7;
constexpr double G_Match = 0.0001;
// Slot 0 of the table stays unused, so one type fewer than the array size fits.
constexpr int Max_Types = TMultiMap_Compiler::Max_Elements - 1;

// A column absent from the table and a null value both give the fallback, so types without pattern
// settings still load.
double Field_Or(TFDQuery& q, const char* Name, double Fallback)
{
    TField* f = q.FindField(Name);
    return f && !f->IsNull() ? f->AsFloat() : Fallback;
}

}  // namespace

TLith_MultiMap_Compiler::TLith_MultiMap_Compiler(std::uint32_t aCommand) : TMultiMap_Compiler(aCommand)
{
    const std::string S = "LITH_MULTIMAP";
    G_Filter = Read_Opt_Bool(S, "G_FILTER", false);
    G_Min = Read_Opt_Float(S, "G_MIN", 0);
    G_Max = Read_Opt_Float(S, "G_MAX", 0);
}

bool TLith_MultiMap_Compiler::Process(TSuperGrid* SuperGrid)
{
    // A step below 1 never advances the diagram nodes; refused before the model is made.
    if (Diagram_Radii < 1) {
        Current_Logger->Add("Error: DIAGRAM_RADII must be at least 1 (it is " + std::to_string(Diagram_Radii) + ").");
        return false;
    }
    // Holds the next free slot, not the number of types: after three types it is 4 and n below is
    // 3. Starting again at 1 keeps a second run from adding to the first. Without a database n is
    // 0 and no voxel is counted.
    Elements = 1;
    if (dmf) {
        std::unique_ptr<TFDQuery> types = dmf->GetUnits(lttLith, true, "Name");
        if (types)
            for (types->First(); !types->Eof(); types->Next()) {
                // Tested before the slot is touched, so the reference below stays inside the
                // array.
                if (Elements > Max_Types) {
                    Current_Logger->Add("Error: Maximum multivariate elements (" + std::to_string(Max_Types) +
                                        ") exceeded.");
                    return false;
                }
                TElement& e = Element[static_cast<std::size_t>(Elements)];
                e.Title = types->FieldByName("Name").AsString();
                e.Pattern.Number = static_cast<std::int32_t>(Field_Or(*types, "PatternTypeId", 0));
                e.Pattern.Size = Field_Or(*types, "PatternSize", 1);
                e.Pattern.Thickness = static_cast<std::int32_t>(Field_Or(*types, "PatternThick", 1));
                e.Pattern.Background = static_cast<TColor>(Field_Or(*types, "Background", 16777215));
                e.Pattern.Foreground = static_cast<TColor>(Field_Or(*types, "Foreground", 0));
                e.G = Field_Or(*types, "GValue", 0);
                e.Layer_Number = Zb2D ? Zb2D->LayerNumber(e.Title) : 0;
                ++Elements;
            }
    }
    std::unique_ptr<TSolid> model;
    std::string model_name;
    if (!Get_Lithology_Solid(Command, Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false), model, model_name,
                             SuperGrid) ||
        !model)
        return false;
    const TSolid& m = *model;
    // The negated comparisons refuse NaN as well as zero and negative spacing.
    if (!(m.X_Spacing > 0) || !(m.Y_Spacing > 0) || !(m.Z_Spacing > 0)) {
        Current_Logger->Add("Error: Lithology multimap solid spacing must be greater than zero.");
        return false;
    }
    // Half the distance between diagrams, so neighbours in X can touch but not overlap. With a
    // spacing of 10 and a step of 4 they stand 40 apart and the radius is at most 20.
    Max_Radius = m.X_Spacing * Diagram_Radii / 2;
    const double voxel_volume = m.X_Spacing * m.Y_Spacing * m.Z_Spacing;
    const int n = Elements - 1;
    const int reach = std::max(0, Search_Radius);
    for (int X = 0; X < m.X_Nodes; X += Diagram_Radii) {
        for (int Y = 0; Y < m.Y_Nodes; Y += Diagram_Radii) {
            // The counters belong to one diagram; without clearing, the voxels of the node before
            // would be added in.
            for (int i = 1; i <= n; ++i) {
                TElement& e = Element[static_cast<std::size_t>(i)];
                e.Population = 0;
                e.Thickness = 0;
                e.Volume = 0;
            }
            // Columns farther than the search radius in X or Y are never within it.
            for (int ci = std::max(0, X - reach); ci <= std::min(m.X_Nodes - 1, X + reach); ++ci)
                for (int cj = std::max(0, Y - reach); cj <= std::min(m.Y_Nodes - 1, Y + reach); ++cj) {
                    // The distance is in nodes, not map units. With a radius of 2, the column one
                    // step off in both directions is 1.41 away and counts, while two steps by one
                    // is 2.24 and does not.
                    const double d = Distance_2D(X, Y, ci, cj);
                    if (d > Search_Radius) continue;
                    // Thickness comes from the column under the diagram alone, while population
                    // and volume gather over the whole radius.
                    const bool own_column = std::fabs(d) < Tiny;
                    for (int k = 0; k < m.Z_Nodes; ++k) {
                        const double g = m.Node(ci, cj, k);
                        if (g < Null_Below) continue;
                        if (G_Filter && !(G_Min <= g && g <= G_Max)) continue;
                        for (int i = 1; i <= n; ++i) {
                            TElement& e = Element[static_cast<std::size_t>(i)];
                            if (!(std::fabs(e.G - g) < G_Match)) continue;
                            ++e.Population;
                            if (own_column) e.Thickness += m.Z_Spacing;
                            e.Volume += voxel_volume;
                        }
                    }
                }
            // The sum counts matches, not voxels, so the fractions add up to 1 even when a voxel
            // matched two types. Counts of 3 and 1 give 0.75 and 0.25. Where nothing matched the
            // sum is 0, and the test below avoids dividing by it.
            double sum = 0;
            for (int i = 1; i <= n; ++i) sum += Element[static_cast<std::size_t>(i)].Population;
            for (int i = 1; i <= n; ++i) {
                TElement& e = Element[static_cast<std::size_t>(i)];
                e.Percent = std::fabs(sum) < Tiny ? 0 : e.Population / sum;
            }
            Plot_Diagram(m.X_Global(X), m.Y_Global(Y));
        }
        Devavu_Percent(X, m.X_Nodes);
        // The abort flag is looked at once per step in X, and diagrams drawn up to then remain in
        // the map.
        if (Current_Logger->GetAborted()) return false;
    }
    return true;
}

void Add_Lith_MultiMap_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {443};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TLith_MultiMap_Compiler compiler(443);
        // The compiler borrows the map; the run keeps ownership.
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process(Context.Grid);
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        std::vector<std::string> files;
        // The solid is an output just when a new one is interpolated. The test reads the same
        // option that Process passes on, so the two agree.
        if (Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false))
            files.push_back(Read_Opt_Filename("LITHOMOD", "OUTPUT_SOLID", ""));
        return files;
    };
    Registry.Register(std::move(row));
}
