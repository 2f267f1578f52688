/*
 * Replaces the lithology value of each voxel by a conductivity from the type table, for one field
 * or two at once, and can average the columns into grids. The two public classes copy their
 * settings into a TK_Run and leave the work to Run_K. That function checks the fields, loads,
 * converts, averages, smooths, saves and reports, in that order. The grids are therefore averaged
 * from raw voxels, while the saved solids and the report show smoothed ones where smoothing is on.
 * Composite_K holds the averaging and depends on its arguments alone.
 */
#include "compilers/solid/Lith_To_K.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "database/VnDmF.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/GetOps.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Smooth.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double Null_Below = -9.99999e26;
constexpr double No_Data = -1e27;
const char* Section = "LITH2K";

void Log(const std::string& line) { Current_Logger->Add(line); }

// Serves two purposes: matching a voxel to a type's G and guarding the division in the harmonic
// mean.
bool Near_Zero_K(double v) { return std::fabs(v) <= 1e-7; }

// One lithology type of the table: its G as the solid stores it and its conductivities.
struct TK_Type {
    double G = 0;
    float K[2] = {0, 0};
    // Tells a value that could not be read from a true conductivity of 0. An unread one is not
    // written, so the voxel stays null in that field.
    bool Read[2] = {false, false};
};

// What one run converts: one or two fields, the descriptions of its loads and saves.
struct TK_Run {
    bool Anisotropic = false;
    int Command = 0;
    TSuperGrid* Ledger = nullptr;
    // In the paired arrays, index 0 is the HK field and index 1 the VK field. A run with one field
    // leaves index 1 at its defaults.
    std::string Solid_Name, Field[2];
    bool Upper = false, Lower = false;
    std::string Upper_Name, Lower_Name;
    bool Create_Solid[2] = {}, Solid_Smooth[2] = {}, Create_Grid[2] = {}, Grid_Smooth[2] = {};
    std::string Solid_File[2], Grid_File[2];
    // 0 is the mean weighted by thickness, 1 the geometric mean and 2 the harmonic mean. For other
    // values Composite_K picks one by the kind of run.
    int Method = 0;
    bool Report = false;
    // Descriptions.
    std::string Lith_Solid, Lith_Check, Upper_Grid, Lower_Grid, Template[2], Template_Check[2], Out_Solid[2],
        Out_Grid[2];
};

// Returns true, after logging, when the field is absent. The query is opened just to see its
// columns, and no database or no query counts as absent too.
bool Missing_Field(const std::string& Field)
{
    std::unique_ptr<TFDQuery> q = dmf ? dmf->GetUnits(lttLith, false, "Name") : nullptr;
    if (q && q->FindField(Field)) return false;
    Log("Error: Unable to locate \"" + Field + "\" field within the LithoTypes table.");
    return true;
}

// The types in Name order with their conductivities; a field that cannot be read leaves that
// type unconverted when Guarded, else raises.
std::vector<TK_Type> Read_Types(const TK_Run& r, int Fields, bool Guarded)
{
    std::vector<TK_Type> types;
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, false, "Name");
    for (q->First(); !q->Eof(); q->Next()) {
        TK_Type t;
        // Voxels are singles: the G they can hold is the G rounded to a single.
        t.G = static_cast<double>(static_cast<float>(q->FieldByName("GValue").AsFloat()));
        for (int f = 0; f < Fields; ++f) {
            const auto read = [&] {
                const TField& field = q->FieldByName(r.Field[f]);
                // An empty cell counts as read and gives 0, which later drops the voxel from
                // geometric and harmonic means.
                t.K[f] = field.IsNull() ? 0.0f : static_cast<float>(field.AsFloat());
                // Set last, so an exception in either line above leaves the flag false.
                t.Read[f] = true;
            };
            if (!Guarded) {
                read();
                continue;
            }
            // The type stays in the list without this value. It still matches its voxels and ends
            // their search, so no later type with the same G takes over.
            try {
                read();
            } catch (const std::exception&) {
                t.Read[f] = false;
            }
        }
        types.push_back(t);
    }
    return types;
}

bool Load_Template(TSolid& s, const TK_Run& r, int f)
{
    // Loads the lithology solid again for its shape, so the conductivity solid has the same nodes
    // and one set of indices serves both.
    if (!Load_Solid_Logged(&s, r.Solid_Name, r.Template[f], nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&s, r.Template_Check[f], 1, 1, 1, message)) {
        Log(message);
        return false;
    }
    // Clears the lithology values. Voxels that the conversion passes over stay null, and this
    // keeps them out of the averages and the report.
    s.Initialize(Null_Voxel);
    return true;
}

bool Run_K(const TK_Run& r)
{
    const int fields = r.Anisotropic ? 2 : 1;
    Log("Converting lithology model to hydraulic conductivity models ...");
    if (!dmf) {
        Log("Error: Unable to locate \"" + r.Field[0] + "\" field within the LithoTypes table.");
        return false;
    }
    // Field names are checked before the first model is loaded, so a misspelt one fails early.
    for (int f = 0; f < fields; ++f)
        if (Missing_Field(r.Field[f])) return false;

    TSolid lith;
    if (!Load_Solid_Logged(&lith, r.Solid_Name, r.Lith_Solid, nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&lith, r.Lith_Check, 1, 1, 1, message)) {
        Log(message);
        return false;
    }
    TVN_Grid upper, lower;
    // The grid must match the solid in X and Y, because its nodes are read below with the solid's
    // own indices. The name and description come into use just when the filter is on.
    if (r.Upper && (!Load_Grid_Logged(&upper, r.Upper_Name, r.Upper_Grid, nullptr, false) ||
                    !Grid_Solid_Same_XY(upper, r.Upper_Name, lith, r.Solid_Name)))
        return false;
    if (r.Lower && (!Load_Grid_Logged(&lower, r.Lower_Name, r.Lower_Grid, nullptr, false) ||
                    !Grid_Solid_Same_XY(lower, r.Lower_Name, lith, r.Solid_Name)))
        return false;
    // In a run with one field the second solid is never loaded, so the loops below must stop at
    // fields and not at 2.
    TSolid k[2];
    for (int f = 0; f < fields; ++f)
        if (!Load_Template(k[f], r, f)) return false;

    // Conversion.
    const double half = lith.Z_Spacing / 2;
    // With one field an unreadable value is tolerated; with two it raises out of the run.
    const std::vector<TK_Type> types = Read_Types(r, fields, !r.Anisotropic);
    // A voxel is dropped when any part of it rises above the upper surface. With a Z spacing of 2
    // and a surface at 10.5, the node at 10 reaches 11 and is dropped, while the node at 8 reaches
    // 9 and stays. A null surface node clips nothing, and touching the surface exactly is allowed.
    const auto clipped_top = [&](int i, int j, double z) {
        if (!r.Upper) return false;
        const double u = upper.Node(i, j);
        return u > Null_Below && z + half > u;
    };
    // The mirror case: the voxel's lower face must not lie below the lower surface.
    const auto clipped_base = [&](int i, int j, double z) {
        if (!r.Lower) return false;
        const double w = lower.Node(i, j);
        return w > Null_Below && w > z - half;
    };
    for (int i = 0; i < lith.X_Nodes; ++i) {
        for (int j = 0; j < lith.Y_Nodes; ++j)
            for (int l = 0; l < lith.Z_Nodes; ++l) {
                const double z = lith.Z_Global(l);
                if (clipped_top(i, j, z) || clipped_base(i, j, z)) continue;
                const double g = lith.Node(i, j, l);
                // The first type in Name order whose G matches wins, and the search ends there. A
                // voxel that matches none stays null.
                for (const TK_Type& t : types) {
                    if (!Near_Zero_K(g - t.G)) continue;
                    for (int f = 0; f < fields; ++f)
                        if (t.Read[f]) k[f].Save_Node(i, j, l, t.K[f]);
                    break;
                }
            }
        Current_Logger->Percent(i, lith.X_Nodes);
    }

    // Composite grids from the unsmoothed solids.
    const bool any_grid = r.Create_Grid[0] || (r.Anisotropic && r.Create_Grid[1]);
    TVN_Grid grid[2];
    if (any_grid) {
        for (int f = 0; f < fields; ++f)
            if (r.Create_Grid[f]) {
                // Takes the X and Y layout from the solid, so grid nodes and voxel columns share i
                // and j. Nodes are null until a column yields an average.
                Copy_Solid_XY_To_Grid(lith, grid[f]);
                grid[f].Initialize(No_Data);
            }
        std::vector<double> values[2], thickness;
        for (int i = 0; i < lith.X_Nodes; ++i) {
            for (int j = 0; j < lith.Y_Nodes; ++j) {
                // The lists are kept outside the loops and emptied for each column, otherwise the
                // column before would leak into the average.
                values[0].clear(), values[1].clear(), thickness.clear();
                for (int l = 0; l < lith.Z_Nodes; ++l) {
                    double v[2] = {0, 0};
                    // One flag serves both fields, so their averages cover the same voxels. With
                    // the harmonic method, a voxel with 5 in one field and 0 in the other is left
                    // out of both.
                    bool skip = false;
                    for (int f = 0; f < fields; ++f) {
                        v[f] = k[f].Node(i, j, l);
                        if (v[f] <= Null_Below) skip = true;
                        // The geometric mean takes a logarithm and the harmonic mean a reciprocal,
                        // and neither can use a value of 0 or less.
                        if ((r.Method == 1 || r.Method == 2) && v[f] <= 0) skip = true;
                    }
                    if (skip) continue;
                    const double z = lith.Z_Global(l);
                    double top = z + half, bottom = z - half;
                    if (r.Upper) {
                        const double u = upper.Node(i, j);
                        if (u > Null_Below && u < top) top = u;
                    }
                    if (r.Lower) {
                        const double w = lower.Node(i, j);
                        if (w > Null_Below && w > bottom) bottom = w;
                    }
                    for (int f = 0; f < fields; ++f) values[f].push_back(v[f]);
                    thickness.push_back(top - bottom);
                }
                double sum_t = 0;
                for (double t : thickness) sum_t += t;
                // A column without usable voxels is passed over and its grid node stays null.
                if (!(sum_t > 0) || thickness.empty()) continue;
                for (int f = 0; f < fields; ++f) {
                    double result = 0;
                    // Create_Grid is tested first because a grid that was not asked for has no
                    // dimensions to save into. When Composite_K returns false the node stays null.
                    if (r.Create_Grid[f] && Composite_K(values[f].data(), thickness.data(),
                                                        static_cast<int>(thickness.size()), r.Method,
                                                        r.Anisotropic, result))
                        grid[f].Save_Node(i, j, result);
                }
            }
            Current_Logger->Percent(i, lith.X_Nodes);
        }
    }

    for (int f = 0; f < fields; ++f)
        if (r.Solid_Smooth[f]) {
            // The smoothing options are shared, so they are reset before each solid; settings left
            // by other work cannot carry over.
            SmoothOps.Initialize_To_Defaults();
            Smooth_Solid(r.Command, k[f], false);
        }
    // The solids are saved one after the other, so a failure at the second leaves the first on
    // disk.
    for (int f = 0; f < fields; ++f)
        if (r.Create_Solid[f] && !Save_Solid_Logged(&k[f], r.Solid_File[f], r.Out_Solid[f], nullptr)) return false;
    for (int f = 0; f < fields; ++f) {
        if (!r.Create_Grid[f]) continue;
        if (r.Grid_Smooth[f]) grid[f].Smooth(0, 1, 1, false, 0, 0, true, false);
        if (!Save_Grid_Logged(&grid[f], r.Grid_File[f], r.Out_Grid[f], nullptr, false)) return false;
    }

    if (r.Report && r.Ledger) {
        Log("Creating report ...");
        TSuperGrid& ledger = *r.Ledger;
        // A first pass counts the rows so that the sheet can be sized before it is filled. The
        // first field alone decides which voxels are listed.
        int count = 0;
        for (int i = 0; i < lith.X_Nodes; ++i)
            for (int j = 0; j < lith.Y_Nodes; ++j)
                for (int l = 0; l < lith.Z_Nodes; ++l)
                    if (k[0].Node(i, j, l) > Null_Below) ++count;
        const TVN_Units xy = Project_Out_XY_Units(), zu = Project_Out_Z_Units();
        ledger.Define_Column(2, "X (Easting)", 21, xy, 120, taRightJustify);
        ledger.Define_Column(3, "Y (Northing)", 21, xy, 120, taRightJustify);
        ledger.Define_Column(4, "Z (Elevation)", 23, zu, 120, taRightJustify);
        ledger.Define_Column(5, "G (Lithology)", 18, Units_Undefined, 200, taRightJustify);
        for (int f = 0; f < fields; ++f)
            ledger.Define_Column(6 + f, r.Field[f], 18, Units_Undefined, 200, taRightJustify);
        // Data starts at row 2, so 100 voxels fill rows 2 to 101 of the 110 made here.
        ledger.SetRowCount(count + 10);
        const int xy_dec = Default_Decimals_For_Units(xy), z_dec = Default_Decimals_For_Units(zu);
        int row = 2;
        for (int i = 0; i < lith.X_Nodes; ++i) {
            for (int j = 0; j < lith.Y_Nodes; ++j)
                for (int l = 0; l < lith.Z_Nodes; ++l) {
                    // Must stay the same test as in the counting pass, or the rows written would
                    // no longer fit the size set above.
                    if (!(k[0].Node(i, j, l) > Null_Below)) continue;
                    ledger.Add(2, row, Float_To_Text(lith.X_Global(i), xy_dec));
                    ledger.Add(3, row, Float_To_Text(lith.Y_Global(j), xy_dec));
                    ledger.Add(4, row, Float_To_Text(lith.Z_Global(l), z_dec));
                    ledger.Add(5, row, Float_To_Text(lith.Node(i, j, l), 3));
                    // The fields follow from column 6 on, in the order of the headings defined
                    // above.
                    for (int f = 0; f < fields; ++f) ledger.Add(6 + f, row, Float_To_Text(k[f].Node(i, j, l), 5));
                    ++row;
                }
            Current_Logger->Percent(i, lith.X_Nodes);
        }
        ledger.Update_Status(false, false, true);
    }
    return true;
}

}  // namespace

// Averages n conductivities k with thicknesses t and returns false, with Result untouched, when no
// mean exists. For methods 1 and 2 the values should be above 0, which the caller ensures by
// leaving others out. Take k of 10 and 1 with t of 3 and 1: method 0 gives 31 / 4 = 7.75, method 1
// the square root of 10, about 3.16, and method 2 gives 2 / 1.1, about 1.82. Thickness weighs in
// method 0 alone.
bool Composite_K(const double* k, const double* t, int n, int Method, bool Harmonic_Other, double& Result)
{
    if (n < 1) return false;
    double sum_kt = 0, sum_t = 0, sum_log = 0, sum_inv = 0;
    for (int i = 0; i < n; ++i) {
        sum_kt += k[i] * t[i];
        sum_t += t[i];
        // The mean of logarithms neither overflows nor underflows as a long product does.
        sum_log += k[i] > 0 ? std::log(k[i]) : 0;
        // For a k of 0 this becomes infinite, which does no harm in method 0 because the sum is
        // not used there.
        sum_inv += 1 / k[i];
    }
    if (!(sum_t > 0)) return false;
    // A method outside 0 to 2 becomes harmonic when Harmonic_Other is set and arithmetic
    // otherwise, so a setting of 5 still gives a result.
    const int method = Method >= 0 && Method <= 2 ? Method : Harmonic_Other ? 2 : 0;
    switch (method) {
    case 0:
        Result = sum_kt / sum_t;
        return true;
    case 1:
        Result = std::exp(sum_log / n);
        return true;
    default:
        // Very large conductivities can bring the sum of reciprocals near 0, and the division
        // would then yield a meaningless figure.
        if (Near_Zero_K(sum_inv)) return false;
        Result = n / sum_inv;
        return true;
    }
}

// ---- TLith2AniK

TLith2AniK::TLith2AniK()
    : Lithology_Solid_Name(Read_Opt_Filename(Section, "LITHOLOGY_SOLID_NAME", "")),
      HK_Field_Name(Read_Opt_String(Section, "HK_FIELD_NAME", "")),
      VK_Field_Name(Read_Opt_String(Section, "VK_FIELD_NAME", "")),
      Upper_Grid_Filter(Read_Opt_Bool(Section, "UPPER_GRID_FILTER", false)),
      Upper_Grid_Name(Read_Opt_Filename(Section, "UPPER_GRID_NAME", "")),
      Lower_Grid_Filter(Read_Opt_Bool(Section, "LOWER_GRID_FILTER", false)),
      Lower_Grid_Name(Read_Opt_Filename(Section, "LOWER_GRID_NAME", "")),
      Create_HK_Solid(Read_Opt_Bool(Section, "CREATE_HK_SOLID", false)),
      HK_Solid_Name(Read_Opt_Filename(Section, "HK_SOLID_NAME", "")),
      HK_Solid_Smooth(Read_Opt_Bool(Section, "HK_SOLID_SMOOTH", false)),
      Create_VK_Solid(Read_Opt_Bool(Section, "CREATE_VK_SOLID", false)),
      VK_Solid_Name(Read_Opt_Filename(Section, "VK_SOLID_NAME", "")),
      VK_Solid_Smooth(Read_Opt_Bool(Section, "VK_SOLID_SMOOTH", false)),
      Create_HK_Grid(Read_Opt_Bool(Section, "CREATE_HK_GRID", false)),
      HK_Grid_Name(Read_Opt_Filename(Section, "HK_GRID_NAME", "")),
      HK_Grid_Smooth(Read_Opt_Bool(Section, "HK_GRID_SMOOTH", false)),
      Create_VK_Grid(Read_Opt_Bool(Section, "CREATE_VK_GRID", false)),
      VK_Grid_Name(Read_Opt_Filename(Section, "VK_GRID_NAME", "")),
      VK_Grid_Smooth(Read_Opt_Bool(Section, "VK_GRID_SMOOTH", false)),
      Method(Read_Opt_Int(Section, "METHOD", 0)),
      Create_Report(Read_Opt_Bool(Section, "REPORT", false))
{
}

bool TLith2AniK::Process(int Command)
{
    TK_Run r;
    // This flag makes Run_K handle two fields, lets an unreadable conductivity raise, and makes
    // the harmonic mean the fallback for an unknown method.
    r.Anisotropic = true;
    r.Command = Command;
    r.Ledger = Ledger;
    r.Solid_Name = Lithology_Solid_Name;
    // The horizontal field takes index 0, so it is the one that decides which voxels the report
    // lists.
    r.Field[0] = HK_Field_Name, r.Field[1] = VK_Field_Name;
    r.Upper = Upper_Grid_Filter, r.Upper_Name = Upper_Grid_Name;
    r.Lower = Lower_Grid_Filter, r.Lower_Name = Lower_Grid_Name;
    r.Create_Solid[0] = Create_HK_Solid, r.Create_Solid[1] = Create_VK_Solid;
    r.Solid_File[0] = HK_Solid_Name, r.Solid_File[1] = VK_Solid_Name;
    r.Solid_Smooth[0] = HK_Solid_Smooth, r.Solid_Smooth[1] = VK_Solid_Smooth;
    r.Create_Grid[0] = Create_HK_Grid, r.Create_Grid[1] = Create_VK_Grid;
    r.Grid_File[0] = HK_Grid_Name, r.Grid_File[1] = VK_Grid_Name;
    r.Grid_Smooth[0] = HK_Grid_Smooth, r.Grid_Smooth[1] = VK_Grid_Smooth;
    r.Method = Method;
    r.Report = Create_Report;
    r.Lith_Solid = "anisotropic K lithology solid";
    r.Lith_Check = "Anisotropic K lithology solid";
    r.Upper_Grid = "anisotropic K upper filter grid";
    r.Lower_Grid = "anisotropic K lower filter grid";
    r.Template[0] = "anisotropic K HK template solid", r.Template[1] = "anisotropic K VK template solid";
    r.Template_Check[0] = "Anisotropic K HK template solid", r.Template_Check[1] = "Anisotropic K VK template solid";
    r.Out_Solid[0] = "anisotropic HK solid", r.Out_Solid[1] = "anisotropic VK solid";
    r.Out_Grid[0] = "anisotropic HK grid", r.Out_Grid[1] = "anisotropic VK grid";
    return Run_K(r);
}

// ---- TLith2IsoK

TLith2IsoK::TLith2IsoK()
    : Lithology_Solid_Name(Read_Opt_Filename(Section, "LITHOLOGY_SOLID_NAME", "")),
      HK_Field_Name(Read_Opt_String(Section, "HK_FIELD_NAME", "")),
      Upper_Grid_Filter(Read_Opt_Bool(Section, "UPPER_GRID_FILTER", false)),
      Upper_Grid_Name(Read_Opt_Filename(Section, "UPPER_GRID_NAME", "")),
      Lower_Grid_Filter(Read_Opt_Bool(Section, "LOWER_GRID_FILTER", false)),
      Lower_Grid_Name(Read_Opt_Filename(Section, "LOWER_GRID_NAME", "")),
      Create_HK_Solid(Read_Opt_Bool(Section, "CREATE_HK_SOLID", false)),
      HK_Solid_Name(Read_Opt_Filename(Section, "HK_SOLID_NAME", "")),
      HK_Solid_Smooth(Read_Opt_Bool(Section, "HK_SOLID_SMOOTH", false)),
      Create_HK_Grid(Read_Opt_Bool(Section, "CREATE_HK_GRID", false)),
      HK_Grid_Name(Read_Opt_Filename(Section, "HK_GRID_NAME", "")),
      HK_Grid_Smooth(Read_Opt_Bool(Section, "HK_GRID_SMOOTH", false)),
      Method(Read_Opt_Int(Section, "METHOD", 0)),
      Create_Report(Read_Opt_Bool(Section, "REPORT", false))
{
}

bool TLith2IsoK::Process(int Command)
{
    // Anisotropic keeps its default of false: one field is converted, an unreadable conductivity
    // skips its type, and an unknown method falls back to the arithmetic mean.
    TK_Run r;
    r.Command = Command;
    r.Ledger = Ledger;
    r.Solid_Name = Lithology_Solid_Name;
    r.Field[0] = HK_Field_Name;
    r.Upper = Upper_Grid_Filter, r.Upper_Name = Upper_Grid_Name;
    r.Lower = Lower_Grid_Filter, r.Lower_Name = Lower_Grid_Name;
    r.Create_Solid[0] = Create_HK_Solid, r.Solid_File[0] = HK_Solid_Name, r.Solid_Smooth[0] = HK_Solid_Smooth;
    r.Create_Grid[0] = Create_HK_Grid, r.Grid_File[0] = HK_Grid_Name, r.Grid_Smooth[0] = HK_Grid_Smooth;
    r.Method = Method;
    r.Report = Create_Report;
    r.Lith_Solid = "isotropic K lithology solid";
    r.Lith_Check = "Isotropic K lithology solid";
    r.Upper_Grid = "isotropic K upper filter grid";
    r.Lower_Grid = "isotropic K lower filter grid";
    r.Template[0] = "isotropic K HK template solid";
    r.Template_Check[0] = "Isotropic K template solid";
    r.Out_Solid[0] = "isotropic K solid";
    r.Out_Grid[0] = "isotropic K grid";
    return Run_K(r);
}
