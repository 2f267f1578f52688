/*
 * Builds a coloured triangle surface from two grids and hands it to a 3D scene. The constructor
 * reads both grid names from the options; Process loads the grids, checks that they fit together
 * and splits each usable cell round a centre point averaged from its corners. A TMesh merges
 * corners shared by neighbouring cells and carries the value range, which scales the colours and
 * is stored for the 3D legend. Zb3D has to be set before Process, or the mesh is built without
 * being drawn.
 */
#include "compilers/surfaces/Drape_Grid.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/surfaces/Mesh.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <vector>

namespace {

// Sits just above -1e27, so a null marker of that size still counts as null after rounding to
// single precision.
constexpr double Null_Below = -9.99999e26;
const char* const Colors = "MODPLOT";

// A NaN also fails this comparison and is treated as null.
bool Valid(double v) { return v > Null_Below; }

}  // namespace

TDrape_Grid_Compiler::TDrape_Grid_Compiler()
{
    Color_Grid_Name = Read_Opt_Filename("DRAPE_GRID", "COLOR_GRID", "");
    Elevation_Grid_Name = Read_Opt_Filename("DRAPE_GRID", "ELEVATION_GRID", "");
}

bool TDrape_Grid_Compiler::Process()
{
    TVN_Grid colors, elevations;
    if (!Load_Grid_Logged(&colors, Color_Grid_Name, "drape color grid", nullptr, false)) return false;
    if (!Load_Grid_Logged(&elevations, Elevation_Grid_Name, "drape elevation grid", nullptr, false)) return false;
    // The loops below index both grids with the elevation grid's node counts, so the color grid
    // must have the same ones.
    if (!Grids_Same_Dimensions(colors, Color_Grid_Name, elevations, Elevation_Grid_Name)) return false;
    if (elevations.X_Nodes < 2 || elevations.Y_Nodes < 2) {
        Current_Logger->Add("Error: Draped elevation grid \"" + Elevation_Grid_Name +
                            "\" must contain at least 2 X nodes and 2 Y nodes.");
        return false;
    }
    Current_Logger->Add("Creating triangle mesh ...");
    TMesh mesh;
    struct TCorner {
        double X, Y, Z, G;
    };
    for (int i = 0; i + 1 < elevations.X_Nodes; ++i) {
        for (int j = 0; j + 1 < elevations.Y_Nodes; ++j) {
            // The corners run round the cell: neighbours in this list share an edge, and 0 and 2
            // are diagonal. The centre and the sides table rely on this order.
            const int at[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
            TCorner c[4];
            bool z_ok = true;
            for (int k = 0; k < 4; ++k) {
                c[k] = {elevations.X_Global(at[k][0]), elevations.Y_Global(at[k][1]),
                        elevations.Node(at[k][0], at[k][1]), colors.Node(at[k][0], at[k][1])};
                z_ok = z_ok && Valid(c[k].Z);
            }
            // One null elevation drops the whole cell, because the centre Z is the mean of all
            // four corners.
            if (!z_ok) continue;
            int valid = 0;
            double g_sum = 0;
            for (const TCorner& k : c)
                if (Valid(k.G)) {
                    ++valid;
                    g_sum += k.G;
                }
            // One null color is tolerated. Colors 10, 20, 30 and null give a centre of 60 / 3 = 20
            // and two triangles, as the two sides touching the null corner are skipped.
            if (valid < 3) continue;
            // Only cells that produce triangles widen the range. The centre needs no entry of its
            // own, since a mean lies between its corners.
            for (const TCorner& k : c)
                if (Valid(k.G)) Update_Real_Range(mesh.G_Min, mesh.G_Max, k.G);
            const TCorner centre{(c[0].X + c[2].X) / 2, (c[0].Y + c[2].Y) / 2,
                                 (c[0].Z + c[1].Z + c[2].Z + c[3].Z) / 4, g_sum / valid};
            // A-B, B-C, C-D, A-D.
            const int sides[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
            for (const auto& s : sides) {
                const TCorner &p = c[s[0]], &q = c[s[1]];
                if (!Valid(p.G) || !Valid(q.G)) continue;
                mesh.Add_Triangle(centre.X, centre.Y, centre.Z, centre.G, p.X, p.Y, p.Z, p.G, q.X, q.Y, q.Z, q.G);
            }
        }
        Current_Logger->Overall_Percent("", i, elevations.X_Nodes);
    }
    Current_Logger->Add("Rendering triangle matrix ...");
    if (Zb3D && !mesh.Triangle_Array.empty()) {
        std::vector<triangle_type> tin;
        tin.reserve(mesh.Triangle_Array.size());
        for (int t = 0; t < static_cast<int>(mesh.Triangle_Array.size()); ++t) {
            TMesh::TVertex a, b, c;
            mesh.Load_Triangle(t, a, b, c);
            tin.push_back({a.X, a.Y, a.Z, a.G, b.X, b.Y, b.Z, b.G, c.X, c.Y, c.Z, c.G});
        }
        Zb3D->Triangle_Net(Zb3D->DataNode, Extract_File_Name(Color_Grid_Name), tin,
                           {.Color_Scheme = Read_Opt_Int(Colors, "COLOR_SCHEME", 0),
                            .Min_Color = Read_Opt_Color(Colors, "MIN_COLOR", 0),
                            .Max_Color = Read_Opt_Color(Colors, "MAX_COLOR", 0),
                            .MMM_Min_Color = Read_Opt_Color(Colors, "MMM_MIN_COLOR", 0),
                            .MMM_Mid_Color = Read_Opt_Color(Colors, "MMM_MID_COLOR", 0),
                            .MMM_Max_Color = Read_Opt_Color(Colors, "MMM_MAX_COLOR", 0),
                            .True_Color = Read_Opt_Color(Colors, "TRUE_COLOR", 0),
                            .False_Color = Read_Opt_Color(Colors, "FALSE_COLOR", 0),
                            .Cycles = Read_Opt_Int(Colors, "CYCLES", 0),
                            .Table_Name = Read_Opt_String(Colors, "COLOR_TABLE", "")},
                           mesh.G_Min, mesh.G_Max, {.Fill_Color = 255});
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", mesh.G_Min);
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", mesh.G_Max);
    }
    return true;
}
