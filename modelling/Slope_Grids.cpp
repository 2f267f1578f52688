/*
 * Fits a plane through each grid node and two of its neighbours and stores the plane's dip and dip
 * direction as slope and aspect grids. The second derivative is the same plane fit run over the
 * finished slope grid, so the slope pass has to be complete before it starts. The file version
 * loads a grid, passes it to the in-memory version and saves the grids that were asked for.
 */
#include "modelling/Slope_Grids.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"

#include <cmath>

void Node_Slope_Aspect(const TVN_Grid& Grid, int X, int Y, double& Dip, double& Direction)
{
    // In the last column the neighbour is the one before: with 50 columns, X = 49 pairs with 48.
    // The grid therefore needs at least two columns and two rows, or the index becomes -1.
    const int x1 = X == Grid.X_Nodes - 1 ? X - 1 : X + 1;
    const int y2 = Y == Grid.Y_Nodes - 1 ? Y - 1 : Y + 1;
    const xyz_type p0{Grid.X_Global(X), Grid.Y_Global(Y), Grid.Node(X, Y)};
    const xyz_type p1{Grid.X_Global(x1), Grid.Y_Global(Y), Grid.Node(x1, Y)};
    const xyz_type p2{Grid.X_Global(X), Grid.Y_Global(y2), Grid.Node(X, y2)};
    Three_Point_Dip_Direction(p0, p1, p2, Dip, Direction);
}

namespace {

std::unique_ptr<TVN_Grid> Null_Grid_Like(const TVN_Grid& model)
{
    auto g = std::make_unique<TVN_Grid>();
    g->Copy_Attributes(model);
    g->Initialize(No_Data_Value);
    return g;
}

bool Valid(double v) { return v > No_Data_Limit; }

}  // namespace

bool Slope_Aspect_Grids(TVN_Grid& Grid, bool Normalize, bool Auto_Normalize, double Normalize_Min,
                        double Normalize_Max, int Slope_Units, std::unique_ptr<TVN_Grid>& Slope_Grid,
                        std::unique_ptr<TVN_Grid>& Aspect_Grid, std::unique_ptr<TVN_Grid>& Deriv_Grid, bool Want_Slope,
                        bool Want_Aspect, bool Want_Deriv)
{
    Model_Say("Computing slope, aspect, and second-derivative...");
    // Clears results of an earlier call, so a grid not requested this time comes back empty.
    Slope_Grid.reset();
    Aspect_Grid.reset();
    Deriv_Grid.reset();
    std::unique_ptr<TVN_Grid> copy;
    if (Normalize) {
        copy = std::make_unique<TVN_Grid>();
        copy->Copy_Everything(Grid);
    }
    // From here on everything reads work, so rescaling touches the copy and the caller's grid
    // keeps its values.
    TVN_Grid& work = copy ? *copy : Grid;
    if (Want_Slope || Want_Deriv) Slope_Grid = Null_Grid_Like(work);
    if (Want_Aspect) Aspect_Grid = Null_Grid_Like(work);
    if (Want_Deriv) Deriv_Grid = Null_Grid_Like(work);
    if (Normalize) {
        if (Auto_Normalize)
            work.Normalize(0, Distance_2D(work.X_Min, work.Y_Min, work.X_Max, work.Y_Max));
        else
            work.Normalize(Normalize_Min, Normalize_Max);
    }
    for (int i = 0; i < work.X_Nodes; ++i) {
        for (int j = 0; j < work.Y_Nodes; ++j) {
            double s = 0, d = 0;
            Node_Slope_Aspect(work, i, j, s, d);
            // Null results skip the conversion and are stored as they are. A dip of 45 degrees
            // becomes 100 percent or about 0.785 radians.
            if (Valid(s) && Valid(d)) {
                if (Slope_Units == 1)
                    s = std::tan(s * Deg_To_Rad) * 100;
                else if (Slope_Units == 2)
                    s = s * Deg_To_Rad;
            }
            // Tests the pointer, not Want_Slope, because the derivative pass needs these values
            // even when no slope grid was requested.
            if (Slope_Grid) Slope_Grid->Save_Node(i, j, s);
            if (Aspect_Grid) Aspect_Grid->Save_Node(i, j, d);
        }
        Model_Percent(i, work.X_Nodes);
    }
    if (Want_Deriv) {
        for (int i = 0; i < Slope_Grid->X_Nodes; ++i) {
            for (int j = 0; j < Slope_Grid->Y_Nodes; ++j) {
                double s2 = 0, d2 = 0;
                Node_Slope_Aspect(*Slope_Grid, i, j, s2, d2);
                // Scales the dip of the slope surface from degrees, so 45 becomes 0.5. The surface
                // holds slopes in Slope_Units, so the derivative depends on that choice too.
                if (Valid(s2) && Valid(d2)) s2 = s2 / 90;
                Deriv_Grid->Save_Node(i, j, s2);
            }
            Model_Percent(i, Slope_Grid->X_Nodes);
        }
    }
    return true;
}

bool Slope_Aspect_Grid_Files(const std::string& Input, bool Normalize, bool Auto_Normalize, double Normalize_Min,
                             double Normalize_Max, bool Want_Slope, const std::string& Slope_File, bool Want_Aspect,
                             const std::string& Aspect_File, bool Want_Deriv, const std::string& Deriv_File,
                             int Slope_Units)
{
    TVN_Grid grid;
    if (!grid.Load(Input, "", true)) return false;
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    bool result = Slope_Aspect_Grids(grid, Normalize, Auto_Normalize, Normalize_Min, Normalize_Max, Slope_Units, slope,
                                     aspect, deriv, Want_Slope, Want_Aspect, Want_Deriv);
    // Each save runs only while the result is still true, so a failed slope save also skips the
    // aspect and derivative files.
    if (result && Want_Slope) result = Save_Grid_Logged(slope.get(), Slope_File, "slope grid", nullptr, true);
    if (result && Want_Aspect) result = Save_Grid_Logged(aspect.get(), Aspect_File, "aspect grid", nullptr, true);
    if (result && Want_Deriv) result = Save_Grid_Logged(deriv.get(), Deriv_File, "derivative grid", nullptr, true);
    return result;
}
