#include "compilers/solid/Soundings_To_Bool.h"

#include "commands/Command_Data_Source.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Delaunay.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const std::string Section = "SOUNDINGS2BOOL";

// One surface over the columns, with the column and row indexes as X and Y.
bool Triangulate_Columns(const TReductor_Map& Columns, bool Upper, TTriangle_Type_List& Triangles)
{
    TParticles points;
    points.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& [key, range] : Columns)
        points.Add_XYZ(id++, key.first, key.second, Upper ? range.second : range.first);
    if (!Check_Minimum_Points(points, 3, "Soundings-to-boolean")) return false;
    Triangulate_Subdivided(points, 0, Triangles);
    return true;
}

}  // namespace

TReductor_Map Reduce_Soundings(const TSolid& Solid, const TParticles& Points)
{
    TReductor_Map columns;
    for (int i = 0; i < Points.Population; ++i) {
        const double z = Points.Z3.Dat[static_cast<std::size_t>(i)];
        const TReductor_Key key{Solid.X_Loc(Points.X3.Dat[static_cast<std::size_t>(i)]),
                                Solid.Y_Loc(Points.Y3.Dat[static_cast<std::size_t>(i)])};
        auto [it, added] = columns.try_emplace(key, z, z);
        if (added) continue;
        it->second.first = std::min(it->second.first, z);
        it->second.second = std::max(it->second.second, z);
    }
    return columns;
}

void Grow_By_One_Voxel(TSolid& Solid)
{
    const int nx = Solid.X_Nodes, ny = Solid.Y_Nodes, nz = Solid.Z_Nodes;
    if (nx < 1 || ny < 1 || nz < 1) return;
    std::vector<char> mark(static_cast<std::size_t>(nx) * ny * nz, 0);
    auto at = [&](int x, int y, int z) -> char& { return mark[(static_cast<std::size_t>(x) * ny + y) * nz + z]; };
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                if (!Solid.Inside(x, y, z) || TSolid::Is_Null(Solid.Model[x][y][z])) continue;
                for (int i = std::max(x - 1, 0); i <= std::min(x + 1, nx - 1); ++i)
                    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, ny - 1); ++j)
                        for (int k = std::max(z - 1, 0); k <= std::min(z + 1, nz - 1); ++k) at(i, j, k) = 1;
            }
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z)
                if (at(x, y, z)) Solid.Save_Node(x, y, z, 1.0f);
}

bool Fill_Between_Soundings(TSolid& Solid, const TReductor_Map& Columns)
{
    // Both surfaces are built over the same points in the same order, so triangle i of each
    // has the same corners in plan.
    TTriangle_Type_List lower, upper;
    if (!Triangulate_Columns(Columns, false, lower) || !Triangulate_Columns(Columns, true, upper)) return false;
    if (upper.size() < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const triangle_type& lo = lower[i];
        const triangle_type& hi = upper[i];
        const double xs[3] = {std::round(lo.x1), std::round(lo.x2), std::round(lo.x3)};
        const double ys[3] = {std::round(lo.y1), std::round(lo.y2), std::round(lo.y3)};
        const int c0 = static_cast<int>(*std::min_element(xs, xs + 3)), c1 = static_cast<int>(*std::max_element(xs, xs + 3));
        const int r0 = static_cast<int>(*std::min_element(ys, ys + 3)), r1 = static_cast<int>(*std::max_element(ys, ys + 3));
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) {
                if (!Point_In_Triangle(lo.x1, lo.y1, lo.x2, lo.y2, lo.x3, lo.y3, c, r)) continue;
                const xy_type p{static_cast<double>(c), static_cast<double>(r)};
                double z_low = 0, z_high = 0;
                if (!Triangle_Z_At_Point({lo.x1, lo.y1, lo.z1}, {lo.x2, lo.y2, lo.z2}, {lo.x3, lo.y3, lo.z3}, p, z_low) ||
                    !Triangle_Z_At_Point({hi.x1, hi.y1, hi.z1}, {hi.x2, hi.y2, hi.z2}, {hi.x3, hi.y3, hi.z3}, p, z_high))
                    continue;
                const int first = Solid.Z_Local(z_low), last = Solid.Z_Local(z_high);
                for (int k = first; k <= last; ++k) Solid.Save_Node(c, r, k, 1.0f);
            }
    }
    Grow_By_One_Voxel(Solid);
    return true;
}

void TSoundings_2_Bool_Compiler::Create()
{
    X_Column = Read_Opt_Int(Section, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(Section, "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int(Section, "Z_COLUMN", 0);
    Output_File_Name = Read_Opt_Filename(Section, "OUTPUT_FILE_NAME", "");
}

bool TSoundings_2_Bool_Compiler::Gather_Points()
{
    switch (Read_Opt_Int(Section, "DATA_SOURCE", 0)) {
    case 1:
        try {
            return Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 1), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2),
                                     Read_Opt_Int(Section, "ASCII_Z_COLUMN", 3), -1, -1,
                                     Read_Source_File_Option(Section, "ASCII_FILE"),
                                     Read_Opt_Int(Section, "ASCII_DELIMITER", 32), 0, false, Particles);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error reading Soundings to Boolean Solid ASCII input: ") + e.what());
            return false;
        }
    case 2: return Load_XYZ_Source_To_Particles(Section, 0, Particles, false);
    default:
        return Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, Z_Column, -1, -1, 0, false, Particles,
                                          "Soundings-to-boolean");
    }
}

bool TSoundings_2_Bool_Compiler::Process()
{
    if (!Gather_Points()) return false;
    if (Particles.Population < 3) {
        Current_Logger->Add("Error: Soundings-to-boolean requires at least 3 non-duplicate points.");
        return false;
    }
    std::unique_ptr<TSolid> solid =
        Create_Solid_With_Dimensions(Particles.X3.Min, Particles.X3.Max, Particles.Y3.Min, Particles.Y3.Max,
                                     Particles.Z3.Min, Particles.Z3.Max, No_Data_Value);
    if (!solid) return false;
    if (!Fill_Between_Soundings(*solid, Reduce_Soundings(*solid, Particles))) return false;
    return Save_Solid_Logged(solid.get(), Output_File_Name, "soundings-to-boolean output solid", nullptr);
}
