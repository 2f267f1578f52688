/*
 * Turns fracture disks into a voxel model. The constructor takes the settings into public fields;
 * Process then builds a lattice over the disk centres, copies an existing model into it for the
 * overprint types, marks the nodes outside the filter surfaces and measures the remaining nodes
 * against the disks with Distance_To_Disk. Output_Type decides what a node receives: a fixed value
 * after one hit or after two, or a distance. The finished lattice can be smoothed before it passes
 * to the caller.
 */
#include "modelling/FracMan.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Point_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Ghost.h"
#include "modelling/Solid_Smooth.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Moves P into the disk's own frame, where the disk lies flat at z2 = 0 around the origin. The
// first rotation turns the azimuth onto the y axis, the second takes out the dip. With the centre
// at the origin, azimuth 90, dip 45 and P (1, 0, -1), y1 is 1, y2 is 1.41 and z2 is 0: P lies in
// the disk's plane, down the dip.
double Distance_To_Disk(const xyz_type& P, const xyz_type& Centre, double Azimuth, double Dip, double Radius)
{
    const double a = Azimuth * M_PI / 180, d = Dip * M_PI / 180;
    const double x = P.X - Centre.X, y = P.Y - Centre.Y, z = P.Z - Centre.Z;
    const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
    const double y2 = y1 * std::cos(d) - z * std::sin(d), z2 = y1 * std::sin(d) + z * std::cos(d);
    const double rho2 = x1 * x1 + y2 * y2;
    // Over the disk's face the nearest point is straight across, so the height off the plane is
    // the distance.
    if (Radius * Radius > rho2) return std::fabs(z2);
    const double q = std::fabs(rho2 - z2 * z2);
    if (q <= 1e-7) return 0;
    const double r = std::sqrt(q) - Radius;
    return std::sqrt(r * r + z2 * z2);
}

namespace {
const char* const Section = "FRAC_SOLID";
}

// The options are read once, here, so a caller can change the fields before Process; the smoothing
// switch is read later, at the end of Process.
TFracs_To_Block::TFracs_To_Block()
    : Output_Type(Read_Opt_Int(Section, "OUTPUT_TYPE", 0)),
      Output_Solid(Read_Opt_Filename(Section, "OUTPUT_SOLID", "")),
      Input_Solid(Read_Opt_Filename(Section, "SOURCE_SOLID", "")),
      Fracture_Value(Read_Opt_Float(Section, "FRACTURE_VALUE", 0)),
      Null_Default(Read_Opt_Bool(Section, "NULL_DEFAULT", false)),
      Default_Value(Read_Opt_Float(Section, "DEFAULT_VALUE", 0)),
      Variable_Radii(Read_Opt_Bool(Section, "VARIABLE_RADII", false)),
      Fixed_Radii(Read_Opt_Float(Section, "FIXED_RADII", 0)),
      Upper_Grid_Filter(Read_Opt_Bool(Section, "UPPER_GRID_FILTER", false)),
      Upper_Grid_File_Name(Read_Opt_Filename(Section, "UPPER_GRID_FILE_NAME", "")),
      Lower_Grid_Filter(Read_Opt_Bool(Section, "LOWER_GRID_FILTER", false)),
      Lower_Grid_File_Name(Read_Opt_Filename(Section, "LOWER_GRID_FILE_NAME", ""))
{
}

std::unique_ptr<TSolid> TFracs_To_Block::Process(std::uint32_t Command, const TParticles& Particles)
{
    Devavu_Say("Interpolating model based on fracture disks ...");
    // The background becomes the null value, so a node that no disk changes stays null.
    if (Null_Default) Default_Value = -1e27;
    const int n = Particles.Population;
    // Only the disk centres shape this box; the radii do not widen it.
    double lo[3] = {1e27, 1e27, 1e27}, hi[3] = {-1e27, -1e27, -1e27};
    for (int i = 0; i < n; ++i) {
        const double v[3] = {Particles.X3.Dat[i], Particles.Y3.Dat[i], Particles.Z3.Dat[i]};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
    }
    std::unique_ptr<TSolid> model = Create_Solid_With_Dimensions(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], Default_Value);
    if (!model) return nullptr;
    TSolid& m = *model;
    if (Output_Type == 1 || Output_Type == 3) {
        TSolid source;
        if (!Load_Solid_Logged(&source, Input_Solid, "fracture overprint source solid", nullptr, false)) return nullptr;
        for (int x = 0; x < source.X_Nodes; ++x)
            for (int y = 0; y < source.Y_Nodes; ++y)
                for (int z = 0; z < source.Z_Nodes; ++z) m.Save_Node(x, y, z, source.Node(x, y, z));
    }
    TGhost_Options filters;
    filters.Superface_Filter = Upper_Grid_Filter;
    filters.Superface_name = Upper_Grid_File_Name;
    filters.Subface_Filter = Lower_Grid_Filter;
    filters.Subface_name = Lower_Grid_File_Name;
    if (!Initialize_Ghost(m, TPoints{}, filters)) return nullptr;
    // Nodes marked by the surface filters are passed over in both passes, so they keep their
    // background or copied value.
    const auto skipped = [&m](int x, int y, int z) {
        const TNode_Status s = m.Ghost[x][y][z];
        return s == Subface_Node || s == Superface_Node;
    };
    // Disks met so far at each node, with z running fastest. Counting stops at two, so a byte
    // cannot overflow.
    std::vector<std::uint8_t> counter(static_cast<std::size_t>(m.X_Nodes) * m.Y_Nodes * m.Z_Nodes, 0);
    Devavu_Say("Processing fractures ...");
    // Half the voxel diagonal: a disk no farther than this from the node counts as cutting its
    // voxel. Spacings 3, 4 and 12 give a diagonal of 13 and h = 6.5.
    const double h = Distance_3D(0, 0, 0, m.X_Spacing, m.Y_Spacing, m.Z_Spacing) / 2;
    const bool radii = Variable_Radii && Particles.Radius.Defined;
    std::vector<xyz_type> meetings;
    const float value = static_cast<float>(Fracture_Value);
    for (int x = 0; x < m.X_Nodes; ++x) {
        for (int y = 0; y < m.Y_Nodes; ++y)
            for (int z = 0; z < m.Z_Nodes; ++z) {
                if (skipped(x, y, z)) continue;
                // An overprint changes only voxels that hold a value; nulls of the source model
                // stay null.
                if ((Output_Type == 1 || Output_Type == 3) && TSolid::Is_Null(m.Node(x, y, z))) continue;
                if (Output_Type < 0 || Output_Type > 5) continue;
                const xyz_type p{m.X_Global(x), m.Y_Global(y), m.Z_Global(z)};
                std::uint8_t& count = counter[(static_cast<std::size_t>(x) * m.Y_Nodes + y) * m.Z_Nodes + z];
                double best = 1e27;
                for (int k = 0; k < n; ++k) {
                    const double d =
                        Distance_To_Disk(p, {Particles.X3.Dat[k], Particles.Y3.Dat[k], Particles.Z3.Dat[k]},
                                         Particles.Azi1.Dat[k], Particles.Dip1.Dat[k],
                                         radii ? Particles.Radius.Dat[k] : Fixed_Radii);
                    // The nearest disk is known only after the whole list, so this type never
                    // leaves the loop early.
                    if (Output_Type == 4) {
                        best = std::min(best, d);
                        continue;
                    }
                    if (d > h) continue;
                    if (Output_Type == 0 || Output_Type == 1) {
                        m.Save_Node(x, y, z, value);
                        break;
                    }
                    // Types 2, 3 and 5 wait for a second disk; one disk alone leaves the node
                    // unchanged.
                    if (++count < 2) continue;
                    if (Output_Type == 5)
                        meetings.push_back(p);
                    else
                        m.Save_Node(x, y, z, value);
                    break;
                }
                if (Output_Type == 4) m.Save_Node(x, y, z, static_cast<float>(best));
            }
        Devavu_Percent(x, m.X_Nodes);
    }
    Devavu_Say("Processing intersections ...");
    // This needs a pass of its own: the nearest meeting may lie anywhere in the lattice, so the
    // list must be complete before distances are taken.
    if (Output_Type == 5) {
        for (int x = 0; x < m.X_Nodes; ++x) {
            for (int y = 0; y < m.Y_Nodes; ++y)
                for (int z = 0; z < m.Z_Nodes; ++z) {
                    if (skipped(x, y, z)) continue;
                    double best = 1e27;
                    for (const xyz_type& q : meetings)
                        best = std::min(best, Distance_3D(m.X_Global(x), m.Y_Global(y), m.Z_Global(z), q.X, q.Y, q.Z));
                    m.Save_Node(x, y, z, static_cast<float>(best));
                }
            Devavu_Percent(x, m.X_Nodes);
        }
    }
    // Smoothing comes last so that it works on final values; if it fails, the model is dropped.
    if (Read_Opt_Bool("SOLID_SMOOTH", "ACTIVE", false) && !Smooth_Solid(static_cast<int>(Command), m, true)) return nullptr;
    return model;
}
