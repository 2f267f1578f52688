// The data solids of the diagram engine (interval, time, point, XYZG, rock colour, fracture and
// discontinuity data), the cave solid of the borehole vectors and the aquifer grids, and their
// entries in the builder registry.
#include "modelling/Engine2.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/Time_Filter.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/FracMan.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Modeler.h"
#include "modelling/Solid_Smooth.h"
#include "modelling/Vpics2Particles.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// An option that is absent reads as false, so a section without CREATE_NEW_SOLID makes the
// builders below load a stored solid instead of modelling one.
bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }

// The path the builders take when no new solid is wanted. The caller owns the result; null means
// the load failed, and What only names the solid for the logged load.
std::unique_ptr<TSolid> Load_Existing(const std::string& Name, const std::string& What)
{
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), Name, What, nullptr, false)) return nullptr;
    return solid;
}

// The builder's result with its g range copied into the engine.
std::unique_ptr<TSolid> With_Range(E2_Object& E, std::unique_ptr<TSolid> Solid)
{
    // The comma joins both assignments under the one test, so a null solid leaves the engine's
    // range untouched and passes through as the builder's failure.
    if (Solid) E.g_min = Solid->g_min, E.g_max = Solid->g_max;
    return Solid;
}

// Looks up the track named by the section's TRACK option among those of the given kind. Without an
// open dmf the id is 0.
int Track_Id(const std::string& Section, TDataTrackType Kind)
{
    return dmf ? dmf->GetTrackId(Read_Opt_String(Section, "TRACK", ""), Kind) : 0;
}

// The XYZG_INPUT filters, with duplicate removal from SPATIAL_FILTER.
TXYZG_Rules XYZG_Rules()
{
    // Cutoffs and replacements are read even when their flags are off, so a value alone means
    // nothing without its flag. Both the datasheet and the ASCII input of Get_Generic_Solid use
    // these rules.
    const char* const in = "XYZG_INPUT";
    TXYZG_Rules r;
    r.remove_duplicates = Flag("SPATIAL_FILTER", "REMOVE_DUPLICATES");
    r.filter_g = Flag(in, "G_FILTER");
    r.discard_lows = Flag(in, "DISCARD_LOWS");
    r.discard_lows_cutoff = Read_Opt_Float(in, "DISCARD_LOWS_CUTOFF", 0.0);
    r.discard_highs = Flag(in, "DISCARD_HIGHS");
    r.discard_highs_cutoff = Read_Opt_Float(in, "DISCARD_HIGHS_CUTOFF", 0.0);
    r.replace_lows = Flag(in, "REPLACE_LOWS");
    r.replace_lows_cutoff = Read_Opt_Float(in, "REPLACE_LOWS_CUTOFF", 0.0);
    r.replace_lows_replacement = Read_Opt_Float(in, "REPLACE_LOWS_REPLACEMENT", 0.0);
    r.replace_highs = Flag(in, "REPLACE_HIGHS");
    r.replace_highs_cutoff = Read_Opt_Float(in, "REPLACE_HIGHS_CUTOFF", 0.0);
    r.replace_highs_replacement = Read_Opt_Float(in, "REPLACE_HIGHS_REPLACEMENT", 0.0);
    r.decimation_interval = Read_Opt_Int(in, "DECIMATION_INTERVAL", 0);
    r.show_report = Flag("XYZG_REPORT", "SHOW_REPORT");
    return r;
}

// The fracture or discontinuity points as a disk solid saved under Name.
std::unique_ptr<TSolid> Disk_Solid(std::uint32_t Command, const TParticles& Points, const std::string& Name,
                                   const std::string& What)
{
    // Shared last stage of the fracture and discontinuity builders. The solid is handed back only
    // once it has been saved: a failed save destroys it and gives null, just as a failed build
    // does. An empty point set is not caught here but goes on to the maker.
    TFracs_To_Block maker;
    std::unique_ptr<TSolid> solid = maker.Process(Command, Points);
    if (!solid) {
        Current_Logger->Add("ERROR: Unable to create block model.");
        return nullptr;
    }
    if (!Save_Solid_Logged(solid.get(), Name, What, nullptr)) return nullptr;
    return solid;
}

}  // namespace

// Interval and time data share one path: the particle type picks the option section, the track
// kind and the save section, and the rest is common. Points are extracted from the boreholes
// through the section's filter, then modelled into Solid_Name. Null stands for each failure.
std::unique_ptr<TSolid> E2_Object::Get_Idata_Solid(std::uint32_t Command, TParticle_Type Particle_Type, TSuperGrid* Grid)
{
    // Tested before any option is read, so an unsupported type leaves Solid_Name as it was.
    if (Particle_Type != IData_Particles && Particle_Type != TData_Particles) return nullptr;
    const bool interval = Particle_Type == IData_Particles;
    const std::string section = interval ? "IDATA_0" : "TDATA_0";
    const int track = Track_Id(section, interval ? dttIData : dttTData);
    if (!Flag(section, "CREATE_NEW_SOLID")) {
        // Solid_Name is set on both paths, to the input file here and to the output file below, so
        // that the engine knows which file the returned solid belongs to.
        Solid_Name = Read_Opt_Filename(section, "INPUT_SOLID", "");
        return With_Range(*this, Load_Existing(Solid_Name, "existing I-data solid"));
    }
    Solid_Name = Read_Opt_Filename(section, "OUTPUT_SOLID", "");
    Devavu_Say("Loading/resampling input particles ...");
    TG_Filter filter;
    filter.Load_Filter(section);
    TParticles points;
    if (!Borehole_IData_To_Particles(Particle_Type, ibhEnabled, "", track, extract_all_g_data, filter, false, nullptr,
                                     false, 0, 0, 0, 0, 0, points))
        return nullptr;
    // The point-saving options live in a section of their own: for interval data the track and
    // filter come from IDATA_0, but SAVE_VNDAT and POINT_FILE from IDATA_SOLID.
    const std::string save = interval ? "IDATA_SOLID" : "TDATA_SOLID";
    const bool save_points = Flag(save, "SAVE_VNDAT");
    const std::string point_file = Read_Opt_Filename(save, "POINT_FILE", "");
    // Extraction can succeed and still give no points, for instance when the filter rejects them
    // all. Stopping here gives the user a reason that names the track, rather than the general
    // modelling error below.
    if (points.Population == 0) {
        Current_Logger->Add("Warning: Unable to create block model because the selected data track contains no usable points.");
        return nullptr;
    }
    std::unique_ptr<TSolid> solid;
    // Both the return value and the solid are tested, since the solid comes back through a
    // reference and is dereferenced afterwards. ALGORITHM falls back to 10.
    if (!Model_Solid_From_Points(static_cast<int>(Command), Generic_Flavor, points, save_points, point_file, Solid_Name,
                                 Read_Opt_Int("MOD", "ALGORITHM", 10), solid, Grid) ||
        !solid) {
        Current_Logger->Add("ERROR: Unable to create block model.");
        return nullptr;
    }
    return With_Range(*this, std::move(solid));
}

// Follows the same steps as Get_Idata_Solid for point data, with PDATA_0 for track and filter and
// PDATA_SOLID for saving the points. A modelling failure adds no message of its own here.
std::unique_ptr<TSolid> E2_Object::Get_Pdata_Solid(std::uint32_t Command, TSuperGrid* Grid)
{
    const char* const section = "PDATA_0";
    const int track = Track_Id(section, dttPData);
    if (!Flag(section, "CREATE_NEW_SOLID")) {
        Solid_Name = Read_Opt_Filename(section, "INPUT_SOLID", "");
        return With_Range(*this, Load_Existing(Solid_Name, "existing P-data solid"));
    }
    Solid_Name = Read_Opt_Filename(section, "OUTPUT_SOLID", "");
    Devavu_Say("Loading/resampling input particles ...");
    TG_Filter filter;
    filter.Load_Filter(section);
    TParticles points;
    if (!Borehole_PData_To_Particles(ibhEnabled, "", track, extract_all_g_data, filter, false, nullptr, false, 0, 0, 0,
                                     0, 0, points))
        return nullptr;
    // The modeller itself reports an empty set.
    std::unique_ptr<TSolid> solid;
    if (!Model_Solid_From_Points(static_cast<int>(Command), Generic_Flavor, points, Flag("PDATA_SOLID", "SAVE_VNDAT"),
                                 Read_Opt_Filename("PDATA_SOLID", "POINT_FILE", ""), Solid_Name,
                                 Read_Opt_Int("MOD", "ALGORITHM", 10), solid, Grid) ||
        !solid)
        return nullptr;
    return With_Range(*this, std::move(solid));
}

// Models XYZG points from the datasheet or a text file. Unlike most builders here it does not go
// through With_Range, so it does not copy the solid's range into the engine's g_min and g_max;
// code that needs the range must take it from the solid.
std::unique_ptr<TSolid> E2_Object::Get_Generic_Solid(std::uint32_t Command, TSuperGrid* Grid)
{
    const int algorithm = Read_Opt_Int("MOD", "ALGORITHM", 10);
    const char* const section = "GENERIC_SOLID";
    if (!Flag(section, "CREATE_NEW_SOLID")) {
        Solid_Name = Read_Opt_Filename(section, "INPUT_SOLID", "");
        return Load_Existing(Solid_Name, "existing generic solid");
    }
    Solid_Name = Read_Opt_Filename(section, "OUTPUT_SOLID", "");
    const char* const in = "XYZG_INPUT";
    TParticles points;
    // 0 reads the points from datasheet columns, 1 from a delimited text file. Any other value
    // extracts nothing.
    const int type = Read_Opt_Int(in, "TYPE_OF_INPUT", 0);
    if (type == 0) {
        if (!Datasheet_XYZG_To_Particles(Grid, Read_Opt_Int(in, "X_COLUMN", 0), Read_Opt_Int(in, "Y_COLUMN", 0),
                                         Read_Opt_Int(in, "Z_COLUMN", 0), Read_Opt_Int(in, "G_COLUMN", 0), XYZG_Rules(),
                                         1, false, points, ""))
            return nullptr;
    } else if (type == 1) {
        // An Exception thrown while reading the text file is logged and turned into a null result,
        // so it ends this builder only. Exceptions of unrelated types still pass through.
        try {
            if (!Extract_ASCII_XYZG(Read_Opt_Int(in, "ASCII_X_COLUMN", 0), Read_Opt_Int(in, "ASCII_Y_COLUMN", 0),
                                    Read_Opt_Int(in, "ASCII_Z_COLUMN", 0), Read_Opt_Int(in, "ASCII_G_COLUMN", 0),
                                    Read_Opt_Filename(in, "ASCII_FILE", ""), Read_Opt_Int(in, "ASCII_DELIMITER", 0),
                                    XYZG_Rules(), 1, false, points))
                return nullptr;
        } catch (const Exception& e) {
            Current_Logger->Add(std::string("Error: ") + e.what());
            return nullptr;
        }
    } else {
        // Gives the set its particle kind although no points are read, so the modeller below
        // receives an initialised set.
        points.Initialize(XYZG_Particles);
    }
    // The flavor tells the modeller whether G holds colours or ordinary values.
    const TSolid_Algorithmic_Flavor flavor = Flag("MOD", "G_EQUALS_COLOR") ? Color_Flavor : Generic_Flavor;
    std::unique_ptr<TSolid> solid;
    if (!Model_Solid_From_Points(static_cast<int>(Command), flavor, points, false, "", Solid_Name, algorithm, solid,
                                 Grid) ||
        !solid)
        return nullptr;
    return solid;
}

// The points come from vertical panels when V_Panels is set, otherwise from the colour intervals
// of the project; either way they are modelled with the colour flavor.
std::unique_ptr<TSolid> E2_Object::Get_Color_Solid(std::uint32_t Command, bool V_Panels, TSuperGrid* Grid)
{
    // This command loads the solid named in SOLID_FENCE whatever CREATE_NEW_SOLID says, so the
    // test has to precede the choice of section.
    if (Command == 698) {
        Solid_Name = Read_Opt_Filename("SOLID_FENCE", "INPUT_SOLID", "");
        return With_Range(*this, Load_Existing(Solid_Name, "existing color solid"));
    }
    const std::string section = V_Panels ? "VPANELS_2_SOLID" : "COLOR_SOLID";
    if (!Flag(section, "CREATE_NEW_SOLID")) {
        Solid_Name = Read_Opt_Filename(section, "INPUT_SOLID", "");
        return With_Range(*this, Load_Existing(Solid_Name, "existing color solid"));
    }
    Solid_Name = Read_Opt_Filename(section, "OUTPUT_SOLID", "");
    TParticles points;
    if (V_Panels) {
        if (!Vpics_To_Particles(static_cast<int>(Command), Grid, points)) return nullptr;
    } else {
        // The probe below takes its extents from the project, so this branch cannot run without
        // one; the panel branch does not need it.
        if (!Project) return nullptr;
        // Only the lattice's layer spacing is wanted: the colour intervals are sampled at it.
        std::unique_ptr<TSolid> probe = Create_Solid_With_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min,
                                                                     Project->Y.Max, Project->Z.Min, Project->Z.Max, 0);
        if (!probe) return nullptr;
        const double interval = probe->Z_Spacing;
        // Frees the probe's lattice once its spacing is known, so that it does not take up memory
        // while the points are extracted and the real solid is built.
        probe.reset();
        if (!Color_To_Particles(true, interval, 1, false, points)) return nullptr;
    }
    std::unique_ptr<TSolid> solid;
    if (!Model_Solid_From_Points(static_cast<int>(Command), Color_Flavor, points, false, "", Solid_Name,
                                 Read_Opt_Int("COLOR_SOLID", "ALGORITHM", 10), solid, Grid) ||
        !solid)
        return nullptr;
    return With_Range(*this, std::move(solid));
}

// Builds disks from the borehole fractures, optionally limited by an upper and a lower grid.
// Disk_Solid does the saving, so Solid_Name must be final before it is called.
std::unique_ptr<TSolid> E2_Object::Get_Frac_Solid(std::uint32_t Command)
{
    const char* const section = "FRAC_SOLID";
    if (!Flag(section, "CREATE_NEW_SOLID")) {
        Solid_Name = Read_Opt_Filename(section, "INPUT_SOLID", "");
        return With_Range(*this, Load_Existing(Solid_Name, "existing fracture solid"));
    }
    const bool perpendicular = Flag(section, "PERPENDICULAR_MODE");
    const bool upper = Flag(section, "UPPER_GRID_FILTER"), lower = Flag(section, "LOWER_GRID_FILTER");
    const std::string upper_file = Read_Opt_Filename(section, "UPPER_GRID_FILE_NAME", "");
    const std::string lower_file = Read_Opt_Filename(section, "LOWER_GRID_FILE_NAME", "");
    TParticles points;
    // A failed extraction is only a warning: the run goes on with whatever the set holds, and the
    // outcome then depends on Disk_Solid.
    if (!Fractures_To_Particles(1, false, perpendicular, upper, upper_file, lower, lower_file, points))
        Current_Logger->Add("Warning: No fractures extracted.");
    Solid_Name = Read_Opt_Filename(section, "OUTPUT_SOLID", "");
    // A bare name lies in the project folder, as every option file name does.
    if (Solid_Name.empty()) Solid_Name = (Project ? Project->Folder() : std::string()) + "Frac_Solid.VnMod";
    return With_Range(*this, Disk_Solid(Command, points, Solid_Name, "fracture solid"));
}

// Has no path for an existing solid: each call extracts the dips and builds anew. In contrast to
// the fractures, a failed extraction ends the build. The engine's g range is not updated here.
std::unique_ptr<TSolid> E2_Object::Get_DiscMod_Solid(std::uint32_t Command)
{
    Solid_Name = Read_Opt_Filename("DISCMOD", "OUTPUT_SOLID", "");
    TParticles points;
    if (!Dips_To_Particles(static_cast<int>(Command), "DISCMOD", SuperGrid, true, points)) return nullptr;
    return Disk_Solid(Command, points, Solid_Name, "discontinuity solid");
}

// Works in two steps per node. The node must first lie within G plus half a cell diagonal of some
// vector's third point; it then gets the shortest distance to any vector's segment from first to
// second point, not just to those that were near. Other nodes keep the value they had, so the
// caller must fill the solid beforehand. The work grows with nodes times vectors.
void Fill_Cave_Distances(TSolid& Solid, const TParticles& V)
{
    // Half the diagonal of the first cell, which stands for all cells on a regular lattice. With
    // spacings of 10, 10 and 5 the diagonal is 15 and h is 7.5, so a vector with G of 2 reaches
    // nodes up to 9.5 away. The margin keeps a small G from slipping between nodes.
    const double h = Distance_3D(Solid.X_Global(0), Solid.Y_Global(0), Solid.Z_Global(0), Solid.X_Global(1),
                                 Solid.Y_Global(1), Solid.Z_Global(1)) /
                     2;
    const int n = V.Population;
    for (int x = 0; x < Solid.X_Nodes; ++x) {
        for (int y = 0; y < Solid.Y_Nodes; ++y)
            for (int z = 0; z < Solid.Z_Nodes; ++z) {
                const xyz_type p{Solid.X_Global(x), Solid.Y_Global(y), Solid.Z_Global(z)};
                bool near = false;
                // Stops at the first vector in reach, as one is enough to qualify the node.
                for (int i = 0; i < n && !near; ++i)
                    near = Distance_3D(p.X, p.Y, p.Z, V.X3.Dat[i], V.Y3.Dat[i], V.Z3.Dat[i]) <= V.G.Dat[i] + h;
                if (!near) continue;
                // Starts above any real distance, so the first usable segment replaces it.
                double best = 1e27;
                for (int m = 0; m < n; ++m) {
                    double d = 0;
                    // A segment for which no distance can be given is skipped rather than counted
                    // as 0, the value d starts with.
                    if (Distance_To_Segment_3D({V.X1.Dat[m], V.Y1.Dat[m], V.Z1.Dat[m]},
                                               {V.X2.Dat[m], V.Y2.Dat[m], V.Z2.Dat[m]}, p, d))
                        best = std::min(best, d);
                }
                // If no segment gave a distance, best is still 1e27 and the node is left
                // unwritten.
                if (best < 1e26) Solid.Save_Node(x, y, z, static_cast<float>(best));
            }
        Devavu_Percent(x, Solid.X_Nodes);
    }
}

// The order of the steps matters: the vectors set the extents, the nodes get their distances,
// smoothing and negation follow, and only then is the solid saved, so the file holds the final
// values. A failure on the way returns null without reaching the save.
std::unique_ptr<TSolid> E2_Object::Get_Cave_Solid(std::uint32_t Command)
{
    const char* const section = "CAVE_SOLID";
    const bool create = Flag(section, "CREATE_NEW_SOLID");
    const std::string output = Read_Opt_Filename(section, "OUTPUT_SOLID_NAME", "");
    const std::string input = Read_Opt_Filename(section, "INPUT_SOLID_NAME", "");
    if (!create) {
        Solid_Name = input;
        return With_Range(*this, Load_Existing(Solid_Name, "existing cave solid"));
    }
    Solid_Name = output;
    const bool negate = Flag(section, "NEGATE_NODES");
    const bool smooth = Flag("SOLID_SMOOTH", "ACTIVE");
    TParticles vectors;
    if (!Vector_To_Particles(1, false, vectors)) return nullptr;
    // The limits start reversed so that the first vector replaces both. Only the third points
    // count, the same ones that Fill_Cave_Distances tests for nearness.
    double lo[3] = {1e27, 1e27, 1e27}, hi[3] = {-1e27, -1e27, -1e27};
    for (int i = 0; i < vectors.Population; ++i) {
        const double v[3] = {vectors.X3.Dat[i], vectors.Y3.Dat[i], vectors.Z3.Dat[i]};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
    }
    // Nodes start at -1e27, which marks them as having no value; those that no vector reaches keep
    // it.
    std::unique_ptr<TSolid> solid = Create_Solid_With_Dimensions(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], -1e27);
    if (!solid) return nullptr;
    Devavu_Say("Interpolating model based on vectors ...");
    Fill_Cave_Distances(*solid, vectors);
    // Smoothing sees the positive distances, since the sign is changed only afterwards.
    if (smooth && !Smooth_Solid(static_cast<int>(Command), *solid, true)) return nullptr;
    if (negate)
        for (int x = 0; x < solid->X_Nodes; ++x)
            for (int y = 0; y < solid->Y_Nodes; ++y)
                for (int z = 0; z < solid->Z_Nodes; ++z) {
                    const float v = solid->Node(x, y, z);
                    // Turns a distance of 3.5 into -3.5 but leaves nodes without a value alone,
                    // which would otherwise become +1e27 and look like huge distances. The limit
                    // lies slightly above -1e27 because a float cannot hold that number exactly,
                    // so a test for equality could miss it.
                    if (static_cast<double>(v) > -9.99999e26) solid->Save_Node(x, y, z, -v);
                }
    if (!Save_Solid_Logged(solid.get(), Solid_Name, "cave solid", nullptr)) return nullptr;
    return With_Range(*this, std::move(solid));
}

// Makes and saves three grids in turn: superface, subface and the isopach computed from them. The
// three file names are set before any work, so the caller gets them even when false is returned,
// and grids saved before a failure stay on disk.
bool E2_Object::Aquifer_Grids(std::uint32_t Command, const std::string& aquifer_name, std::string& superface_file_name,
                              std::string& subface_file_name, std::string& isopach_file_name, bool Remove_Duplicates,
                              int Duplicate_Solution)
{
    std::string stem = aquifer_name + "_" + Time_Filter_Caption();
    // Slashes from the aquifer name or the time caption would be taken as folders in the file
    // names: "A/B" becomes "A_B".
    std::replace(stem.begin(), stem.end(), '/', '_');
    std::replace(stem.begin(), stem.end(), '\\', '_');
    superface_file_name = Project_Grid_Filename(stem, "top");
    subface_file_name = Project_Grid_Filename(stem, "base");
    isopach_file_name = Project_Grid_Filename(stem, "isopach");
    TParticles points;
    // The 1 asks for the superface points; the second extraction passes 2 for the subface.
    if (!Aquifer_To_Particles(false, aquifer_name, 1, 3, false, points, Remove_Duplicates, Duplicate_Solution))
        return false;
    std::unique_ptr<TVN_Grid> top;
    {
        TGrid_Maker maker(Command, SuperGrid);
        // On for the superface and off for the subface, so the two grids cannot simply be made in
        // the other order.
        maker.Set_Dimensions = true;
        top = maker.Create_Grid_Model(points, superface_file_name);
    }
    if (!top || !Save_Grid_Logged(top.get(), superface_file_name, "aquifer superface grid", nullptr, true)) return false;
    // Starts the second extraction from an empty set, so that no superface point can end up in the
    // subface.
    points = TParticles{};
    if (!Aquifer_To_Particles(false, aquifer_name, 2, 3, false, points, Remove_Duplicates, Duplicate_Solution))
        return false;
    std::unique_ptr<TVN_Grid> base;
    {
        TGrid_Maker maker(Command, SuperGrid);
        maker.Set_Dimensions = false;
        base = maker.Create_Grid_Model(points, subface_file_name);
    }
    if (!base || !Save_Grid_Logged(base.get(), subface_file_name, "aquifer subface grid", nullptr, true)) return false;
    // The result is written into base itself, so the subface must already be saved by now; from
    // here on base holds the isopach.
    if (!Grid_Math(*top, superface_file_name, 4, 0, base.get(), subface_file_name, base.get(), 0, 0, 0)) return false;
    return Save_Grid_Logged(base.get(), isopach_file_name, "aquifer isopach grid", nullptr, true);
}

// Binds each builder to the name it is requested by. The entries pass the engine's SuperGrid where
// the method takes a grid, put the solid into the build record and report success by whether there
// is one.
void Register_Data_Solid_Builders()
{
    Register_E2_Builder("Get_Idata_Solid", [](E2_Object& e, TE2_Build& b) {
        // The pointer form of any_cast gives null instead of throwing when the arguments are empty
        // or of another type; interval data is then assumed.
        const TParticle_Type* kind = std::any_cast<TParticle_Type>(&b.Arguments);
        b.Solid = e.Get_Idata_Solid(b.Command, kind ? *kind : IData_Particles, e.SuperGrid);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_Pdata_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Pdata_Solid(b.Command, e.SuperGrid);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_Generic_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Generic_Solid(b.Command, e.SuperGrid);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_Color_Solid", [](E2_Object& e, TE2_Build& b) {
        // Without a bool in the arguments the panels count as off, and the solid is built from
        // COLOR_SOLID.
        const bool* panels = std::any_cast<bool>(&b.Arguments);
        b.Solid = e.Get_Color_Solid(b.Command, panels && *panels, e.SuperGrid);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_Frac_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Frac_Solid(b.Command);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_DiscMod_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_DiscMod_Solid(b.Command);
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_Cave_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Cave_Solid(b.Command);
        return b.Solid != nullptr;
    });
    // Arguments: the request (TAquifer_Grids_Request*), whose file names are filled in.
    Register_E2_Builder("Aquifer_Grids", [](E2_Object& e, TE2_Build& b) {
        // The arguments must hold exactly a TAquifer_Grids_Request*, as any_cast does not convert
        // between types. Both a missing and a null pointer are refused.
        TAquifer_Grids_Request* const* request = std::any_cast<TAquifer_Grids_Request*>(&b.Arguments);
        if (!request || !*request) return false;
        // The request stays the caller's and is changed in place. Success is the returned flag
        // alone: b.Solid is not set by this entry.
        TAquifer_Grids_Request& r = **request;
        return e.Aquifer_Grids(b.Command, r.Aquifer_Name, r.Superface, r.Subface, r.Isopach, r.Remove_Duplicates,
                               r.Duplicate_Solution);
    });
}
