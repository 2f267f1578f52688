// The build driver of solids interpolated from points.

#include "modelling/Solid_Modeler.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Faults.h"
#include "modelling/Borehole_Grids.h"
#include "modelling/GetOps.h"
#include "modelling/Grid_Size.h"
#include "modelling/Grid_Stats.h"
#include "modelling/Gridding_Backup.h"
#include "modelling/Harmonize.h"
#include "modelling/Load_XYZG.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Estimators.h"
#include "modelling/Solid_Ghost.h"
#include "modelling/Solid_Smooth.h"
#include "modelling/TrendSolid.h"
#include "modelling/VnWarper.h"
#include "platform/Dialogs.h"
#include "settings/Clock.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>

namespace {

// The position in this table is the algorithm code, so the order must not change: code 10 gives
// "Inverse Distance - Anisotropic" and code 23 is the last entry. The empty entry at 0 keeps codes
// and positions equal. A name here does not mean the code can be built: 3 has one, yet
// Estimator_Name rejects it.
const char* const Algorithm_Names[] = {"",
                                       "Cave Approximation",
                                       "Solid Color",
                                       "Distance To Fracture",
                                       "Distance To Point",
                                       "Directional Weighting",
                                       "Horz Bias",
                                       "Inverse Distance Table Based",
                                       "Inverse Distance - Advanced",
                                       "Inverse Distance",
                                       "Inverse Distance - Anisotropic",
                                       "Litho-Blending",
                                       "Polyhedral",
                                       "Lateral Extrusion",
                                       "Highest Probability",
                                       "Lateral Blending",
                                       "Kriging",
                                       "Trend Solid",
                                       "Trend Solid Residuals",
                                       "Inverse Distance Layered",
                                       "Triangulation",
                                       "Radial Basis Function",
                                       "3D ABOS",
                                       "Tetrahedralization"};

// The text is cut to 255 characters, since snprintf keeps one byte of the buffer for the
// terminator. The arguments go through unconverted, so their types must match the format, an int
// for %d and a double for %f.
template <class... Args>
std::string Fmt(const char* format, Args... args)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// The two vectors must be different objects, because insert may not read from the vector it is
// growing.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

// The estimator an algorithm code calls for: its registry name, or empty with the build
// failing (after the message the code calls for).
std::string Estimator_Name(int Algorithm)
{
    switch (Algorithm) {
    case 4: return "TModeler_Distance_To_Point";
    case 5: {
        // Flavours 0 to 2 share one estimator, which receives no flavour in its call record, and 3
        // has its own. Another value returns an empty name without a message of its own, so the
        // caller sees just a failed build.
        const int flavor = Read_Opt_Int("MOD", "DWEIGHT_FLAVOR", 0);
        if (flavor >= 0 && flavor <= 2) return "TBiased_Path";
        if (flavor == 3) return "TModeler_Dweight";
        return "";
    }
    case 7: return "TModeler_IDWTB";
    case 8:
        // The variation comes from the options in memory, so ModOps must be loaded for the right
        // command before this is called.
        switch (ModOps.IDW_Search_Method) {
        case 0: return "TModeler_IDW_Advanced_Fast";
        case 1: return "TModeler_IDW_Sector_Based";
        case 2: return "TModeler_IDW_Advanced_Classic";
        default: Show_Message("Unrecognized algorithm variation."); return "";
        }
    case 9: return "TModeler_IDW2";
    case 10: return "TModeler_Anisotropic";
    case 12: return "TModeler_Closest_Point";
    case 13: return "TLateral_Extrusion";
    case 14: return "THighest_Probability";
    case 15: return "TLateral_Blending";
    case 16: return "TKriging3D";
    case 17: return "TModeler_Trend_Solid";
    case 18: return "TModeler_Trend_Residuals";
    case 19: return "Run_Layer_Stacker";
    case 20: return "TTriLayering";
    case 21: return "TRBF";
    case 22: return "Interpolate_ABOS_Solid";
    case 23: return "Interpolate_Tetrahedral_Solid";
    default: Show_Message("Error: Unrecognized Algorithm"); return "";
    }
}

// The surface switches and names are arguments instead of being read from ModOps, because Build
// switches the cuts off for a warped model and passes harmonized copies of the grid names. The
// rest is copied from ModOps as it stands, so Build's adjustments, such as Faulted turned off for
// algorithm 4, must be made first.
TGhost_Options Full_Ghost_Options(bool Superface, const std::string& Superface_Name, bool Subface,
                                  const std::string& Subface_Name)
{
    TGhost_Options o;
    o.Distance_Filter = ModOps.Distance_Filter;
    o.distance_cutoff = ModOps.Distance_Cutoff;
    o.Superface_Filter = Superface;
    o.Superface_name = Superface_Name;
    o.Superface_buffer_size = ModOps.Superface_Filter_Buffer_Size;
    o.Subface_Filter = Subface;
    o.Subface_name = Subface_Name;
    o.Subface_buffer_size = ModOps.Subface_Filter_Buffer_Size;
    o.Poly_Filter = ModOps.Polygon_Filter;
    o.Polygon_Type = ModOps.Polygon_Type;
    o.Polygon_Table = ModOps.Polygon_Table;
    o.Polygon_file = ModOps.Polygon_File;
    o.Polygon_zb2d = ModOps.Polygon_VN2D;
    o.poly_ignore_exterior = ModOps.Polygon_Ignore_Exterior;
    o.poly_convex_hull_offset = ModOps.Polygon_Convex_Hull_Offset;
    o.Faulted = ModOps.Faulted;
    o.Constrained = ModOps.Constrained;
    o.Constrainer_Solid = ModOps.Constrainer_Solid;
    o.Envelope = ModOps.Envelope;
    o.Envelope_Expansion = ModOps.Envelope_Expansion;
    o.Envelope_Depth_Offset = ModOps.Envelope_Depth_Offset;
    o.Envelope_Capped = ModOps.Envelope_Capped;
    return o;
}

// A solid with no defined voxel is recognised by an inverted range: the low end lies above 1000000
// while the high end lies below No_Data_Limit. One defined voxel of ordinary size brings the two
// ends together and makes the test false.
bool All_Null(const TSolid& s)
{
    double lo = 0, hi = 0;
    s.Get_G_Range(lo, hi);
    return lo > 1000000 && hi < No_Data_Limit;
}

}  // namespace

std::string Solid_Algorithm_Name(int Algorithm)
{
    // The limits follow the size of Algorithm_Names. A new entry at 24 would stay unreachable
    // until the upper limit is raised with it.
    if (Algorithm < 1 || Algorithm > 23) return "";
    return Algorithm_Names[Algorithm];
}

std::string Solid_Flavor_Name(TSolid_Algorithmic_Flavor Flavor)
{
    switch (Flavor) {
    case Color_Flavor: return "Color";
    case Lithologic_Flavor: return "Lithologic";
    default: return "Generic";
    }
}

TModeler::TModeler() = default;

// After a normal build the list is already empty, so this matters for names made through Temp_Name
// outside a build.
TModeler::~TModeler() { Remove_Temp_Files(); }

std::string TModeler::Temp_Name(const std::string& Prefix, const std::string& Extension)
{
    std::string name = Unique_Temp_File_Name(Prefix, Extension);
    // The name is recorded before the caller writes to the file, so a step that fails halfway
    // still has its file removed.
    Temp_Files.push_back(name);
    return name;
}

void TModeler::Remove_Temp_Files()
{
    for (const std::string& f : Temp_Files) {
        // Each deletion has its own guard. A file that cannot be deleted does not keep the later
        // ones from being tried, and no exception leaves the destructors that call this.
        try {
            Delete_File_If_Exists(f);
        } catch (...) {
        }
    }
    Temp_Files.clear();
}

bool TModeler::Interpolate_Block_Model(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles,
                                       const std::string& Solid_Name, TSuperGrid* SuperGrid)
{
    // The build's temporary files go whatever the outcome, exceptions included.
    struct TCleanup {
        TModeler& m;
        ~TCleanup()
        {
            // Build can return early with the warper still set, for example when Setup_Warp fails
            // on a limiting grid, so it is released here as well as on the successful path.
            m.Warper.reset();
            m.Trend_Solid.reset();
            m.Remove_Temp_Files();
        }
    } cleanup{*this};
    // The result is settled before the cleanup object is destroyed, so whatever Build reads from
    // its temporary files has been read by the time they are removed.
    return Build(Command, Flavor, Particles, Solid_Name, SuperGrid);
}

bool TModeler::Limiting_Filter(bool Upper, TSuperGrid* SuperGrid)
{
    // This is a reference into ModOps, so an automatic grid's temporary name replaces the
    // configured one in memory. Build's harmonizing and Setup_Warp then pick up the generated grid
    // with no special case.
    std::string& grid = Upper ? ModOps.Superface_Filter_Grid_Name : ModOps.Subface_Filter_Grid_Name;
    const bool automatic = Upper ? ModOps.Superface_Filter_Automatic : ModOps.Subface_Filter_Automatic;
    const std::string kind = Upper ? "Superface" : "Subface";
    if (automatic) {
        grid = Temp_Name(Upper ? "SuperfaceFilter" : "SubfaceFilter");
        bool made = false;
        {
            // The inner block ends the settings override as soon as the grid has been made, before
            // an error is reported or the build goes on. The grid takes the solid's own X and Y
            // limits, spacing and node counts.
            TGridding_Override backup;
            made = Make_Limiting_Grid(grid, Solid->X_Min, Solid->Y_Min, Solid->X_Max, Solid->Y_Max, Solid->X_Spacing,
                                      Solid->Y_Spacing, Solid->X_Nodes, Solid->Y_Nodes, Upper, SuperGrid);
        }
        if (!made) {
            Devavu_Error_Or_Log(Upper ? "Unable to create superface filter (" + grid + ")."
                                      : "Unable to create subface filter ( " + grid + ").");
            return false;
        }
        templist->push_back(kind + " Filter - Automatic");
    } else {
        // The name stored after this is the one from before harmonizing and warping. Setup_Warp
        // later changes the name in ModOps but leaves the stored one alone, so it still refers to
        // the surface in unwarped space.
        templist->push_back(kind + " Filter - " + Extract_File_Name(grid));
    }
    (Upper ? Superface_Grid_Name : Subface_Grid_Name) = grid;
    return true;
}

bool TModeler::Setup_Warp()
{
    Warper = std::make_unique<TWarper>();
    // When the warping grid cannot be used, the warper is dropped before the points or the solid
    // have been touched.
    if (!Warper->Initialize(ModOps.Warping_Grid)) {
        Warper.reset();
        return false;
    }
    // The points move first because the solid's new vertical range is read from them below. With
    // the order reversed, the model would keep the unwarped Z range while its points lie
    // elsewhere.
    Warper->Offset_Points(Control_Points);
    // The unwarped range must be saved before it is overwritten. Build hands it to Offset_Solid to
    // bring the finished model back, and Run_Estimator passes the former node count to the
    // estimator.
    former_z_min = Solid->Z_Min;
    former_z_max = Solid->Z_Max;
    former_z_nodes = Solid->Z_Nodes;
    Solid->Z_Min = Control_Points.Z_Min;
    Solid->Z_Max = Control_Points.Z_Max;
    Solid->Z_Nodes = Grid_Nodes_From_Spacing(Solid->Z_Min, Solid->Z_Max, Solid->Z_Spacing);
    if (ModOps.Faulted && Faults && !Faults->Offset_TriList_Based_On_Grid(ModOps.Warping_Grid)) return false;
    // The limiting surfaces have to follow the points into warped space. The moved grid goes to a
    // new temporary file, and ModOps is pointed at it after the move has succeeded.
    if (ModOps.Superface_Filter) {
        const std::string out = Temp_Name("SUPERFACE");
        if (!Warper->Offset_Grid(ModOps.Superface_Filter_Grid_Name, out)) return false;
        ModOps.Superface_Filter_Grid_Name = out;
    }
    if (ModOps.Subface_Filter) {
        const std::string out = Temp_Name("SUBFACE");
        if (!Warper->Offset_Grid(ModOps.Subface_Filter_Grid_Name, out)) return false;
        ModOps.Subface_Filter_Grid_Name = out;
    }
    return true;
}

bool TModeler::Run_Estimator(TSolid_Algorithmic_Flavor Flavor, const std::string& Solid_Name)
{
    const std::string name = Estimator_Name(Algorithm);
    // An empty name means the code or its variation was refused. Estimator_Name has shown its
    // message where there is one, so nothing is added here.
    if (name.empty()) return false;
    const TEstimator_Run* run = Find_Solid_Estimator(name);
    // A known name can still have no entry in the registry. That is logged and fails the build,
    // leaving the voxels as they were.
    if (!run) {
        Current_Logger->Add("Error: " + Solid_Algorithm_Name(Algorithm) + " is not built yet.");
        return false;
    }
    TEstimator_Call call;
    call.Algorithm = Algorithm;
    call.Flavor = Flavor;
    call.Solid = Solid;
    // The estimator gets the address of the member, so Build must fill IntCube from the final node
    // counts first. Those counts change when the model is warped.
    call.IntCube = &IntCube;
    call.Former_Z_Nodes = former_z_nodes;
    call.Solid_Name = Solid_Name;
    return (*run)(call);
}

void TModeler::Add_Estimator_Lines()
{
    std::vector<std::string>& d = Solid->MetaData;
    // Runs after the estimator has succeeded and records the settings it worked with. Algorithms
    // without a case here add no lines.
    switch (Algorithm) {
    case 7:
        d.push_back("  Table: " + Read_Opt_String("MOD", "IDWTB_SECTOR_TABLE", ""));
        d.push_back("  Distance Multiplier: " + Float_To_Text(ModOps.IDWTB_Distance_Multiplier, 2));
        d.push_back("  Minimum Points: " + Int_To_Text(ModOps.IDWTB_Minimum_Points));
        d.push_back("  Weighting Exponent: " + Float_To_Text(ModOps.IDWTB_Weighting_Exponent, 2));
        break;
    case 8:
        if (ModOps.IDW_Search_Method == 0) {
            d.push_back("  Search Method: Fast");
            d.push_back("    Maximum Points per Sector: " + Int_To_Text(ModOps.IDW_Max_Points));
            d.push_back("    Maximum Points per Borehole: " + Int_To_Text(ModOps.IDW_Max_Points_BH));
        } else if (ModOps.IDW_Search_Method == 1) {
            d.push_back("  Search Method: Closest Within Sector");
            if (Read_Opt_Bool("MOD", "IDW_SEARCH_RADIUS_MODE", false))
                d.push_back("    Search Radius Project Percent: " +
                            Float_To_Text(Read_Opt_Float("MOD", "IDW_SEARCH_RADIUS_PERCENT", 0) / 100, 2));
            d.push_back("    Search Radius: " + Float_To_Text(ModOps.IDW_Max_Radius, 1));
        } else if (ModOps.IDW_Search_Method == 2) {
            d.push_back("  Search Method: All Points");
        }
        break;
    case 14:
        if (ModOps.Cutoff_Horizontal)
            d.push_back("  Horizontal Cutoff: " + Float_To_Text(ModOps.Cutoff_Horizontal_Distance, 2));
        if (ModOps.Cutoff_Vertical) d.push_back("  Vertical Cutoff: " + Float_To_Text(ModOps.Cutoff_Vertical_Distance, 2));
        break;
    case 15:
        if (ModOps.Fully_Random) d.push_back("  Fully Random");
        break;
    default: break;
    }
}

// Build calls this up to twice. The first call loads the options, writes the description and
// smooths unless smoothing is to come last; the second, with Last set, does the postponed
// smoothing and writes nothing, so the description is not repeated.
bool TModeler::Smoothing_Step(int Command, TSolid_Algorithmic_Flavor Flavor, bool Last)
{
    // The options loaded by the first call are used again without a reload, so its Use_Faults
    // setting still holds.
    if (Last) return Smooth_Solid(Command, *Solid, false);
    SmoothOps.Load(Command);
    // Smoothing that is switched off counts as success; false is kept for a smoothing run that
    // failed.
    if (!SmoothOps.Active) return true;
    SmoothOps.Use_Faults = ModOps.Faulted;
    std::vector<std::string>& d = Solid->MetaData;
    if (SmoothOps.Smooth_Last) {
        d.push_back("Smoothing Performed Last");
    } else {
        // Lithologic values are codes, so averaging them would invent rock types: codes 2 and 4
        // average to 3, which may be a different type altogether. Method 2 classifies instead.
        if (Flavor == Lithologic_Flavor) SmoothOps.Method = 2;
        if (!Smooth_Solid(Command, *Solid, false)) return false;
    }
    d.push_back("Smoothing On");
    d.push_back("  Iterations: " + Int_To_Text(SmoothOps.Iterations));
    if (SmoothOps.SmType != sfBox) {
        d.push_back("  Smoothing Type: Cylinder");
        if (SmoothOps.Auto_Dimensions) {
            d.push_back("  Radius: " + Float_To_Text(SmoothOps.Radius, 2));
            d.push_back("  Height: " + Float_To_Text(SmoothOps.Height, 2));
        }
    } else {
        d.push_back("  Smoothing Type: Box");
        // The casts match the %d in the format and drop any fraction, so a width of 3.0 is written
        // as 3.
        d.push_back(Fmt("    Box Dimensions: %d x %d", int(SmoothOps.Box_Width), int(SmoothOps.Box_Height)));
    }
    if (SmoothOps.Warp) {
        d.push_back("  Warped Smoothing On");
        d.push_back("    Surface Grid: " + Extract_File_Name(SmoothOps.Surface_Grid));
        d.push_back("    Warping Grid: " + Extract_File_Name(SmoothOps.Warping_Grid));
    }
    if (SmoothOps.Method == 2) {
        d.push_back("  Smoothing Method: Classification");
        d.push_back(SmoothOps.High_Value_Bias ? "    Tie-Break Method: Highest G Value"
                                              : "    Tie-Break Method: Lowest G Value");
    } else {
        d.push_back("  Smoothing Method: Averaging");
    }
    if (!SmoothOps.All) d.push_back(Fmt("  Don't Smooth Values between %.2f and %.2f", SmoothOps.Min, SmoothOps.Max));
    return true;
}

bool TModeler::Build(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles,
                     const std::string& Solid_Name, TSuperGrid* SuperGrid)
{
    All_Nodes_Undefined = false;
    // A caller without a line list gets one for the build.
    std::vector<std::string> own_lines;
    // When the list belongs to this call, the member pointer is cleared before own_lines goes out
    // of scope, on early returns too; otherwise it would dangle. The flag is taken while templist
    // is still null, so it must be initialised before the assignment below. A caller's own list
    // stays attached.
    struct TOwn_Lines {
        std::vector<std::string>*& list;
        bool own;
        ~TOwn_Lines()
        {
            if (own) list = nullptr;
        }
    } own{templist, templist == nullptr};
    if (!templist) templist = &own_lines;
    // 1, 2: the options, adjusted in memory for the algorithm.
    Aborted = false;
    // Loading again replaces what an earlier build changed in memory, such as temporary grid names
    // or a switched-off option, so builds do not affect one another through ModOps.
    ModOps.Load(Command);
    SmoothOps.Load(Command);
    // Logarithmic has to be settled before the control points are converted. The same flag decides
    // whether the model is converted back near the end, and the two must agree.
    if (Algorithm == 4) ModOps.Faulted = ModOps.Logarithmic = false;
    if (Algorithm == 12) ModOps.Logarithmic = false;
    if (Algorithm == 13 || Algorithm == 15 || Algorithm == 20)
        ModOps.Cutoff_Horizontal = ModOps.Cutoff_Vertical = ModOps.High_Fidelity = ModOps.Logarithmic = false;

    // 3-6: the control points.
    if (ModOps.Add_Points && SuperGrid) {
        // The extra points join before the save and the logarithm, so they appear in the point
        // file and are converted like the others.
        TLoad_XYZG loader(SuperGrid);
        loader.ProcessMe();
        for (const TLoad_XYZG::TLoader_Point& p : loader.List) Control_Points.Add({p.X, p.Y, p.Z, p.G});
    }
    // Saving comes before the logarithm so that the file holds the G values as supplied.
    if (Save_Points) Control_Points.Save_To_VnDat_File(Point_File);
    if (ModOps.Logarithmic) Control_Points.Convert_G_To_Natural_Log();
    if (ModOps.Faulted && Faults) Faults->Load_TriList();

    // 7-9: the limiting surfaces.
    if (ModOps.Superface_Filter && !Limiting_Filter(true, SuperGrid)) return false;
    if (ModOps.Subface_Filter && !Limiting_Filter(false, SuperGrid)) return false;
    // The names are copied after Limiting_Filter, which may have replaced them with temporary
    // ones. Harmonizing then changes the copies alone, and ModOps keeps the names that Setup_Warp
    // needs.
    std::string superface = ModOps.Superface_Filter_Grid_Name, subface = ModOps.Subface_Filter_Grid_Name;
    const auto harmonize = [&](std::string& name) {
        const std::string before = name;
        if (!Harmonize_Grid_File_To_Solid(name, false, "", *Solid)) return false;
        // A changed name means harmonizing produced a new file, which is then listed for removal.
        // An unchanged name may be the user's own grid and must never enter that list, or it would
        // be deleted.
        if (name != before) Temp_Files.push_back(name);
        return true;
    };
    if (ModOps.Superface_Filter && !harmonize(superface)) return false;
    if (ModOps.Subface_Filter && !harmonize(subface)) return false;

    // 10: tilt or warp.
    const bool warped = ModOps.Tilt || ModOps.Warp;
    // Tilt takes precedence when both options are on. It is carried out as a warp: a plane with
    // the given direction and inclination, placed by the average X, Y and Z of the points, becomes
    // the warping grid.
    if (ModOps.Tilt) {
        const std::string plane = Temp_Name("TILTGRID");
        TParticles none;
        if (!Initialize_Grid_From_Points(none, plane, false, 0, ModOps.Tilt_Direction, ModOps.Tilt_Inclination, true,
                                         Particles.X3.Average, Particles.Y3.Average, Particles.Z3.Average))
            return false;
        ModOps.Warping_Grid = plane;
        templist->push_back("Tilt On");
        templist->push_back("  Direction: " + Float_To_Text(ModOps.Tilt_Direction, 1));
        templist->push_back("  Inclination: " + Float_To_Text(ModOps.Tilt_Inclination, 1));
    } else if (ModOps.Warp) {
        templist->push_back("Warp On");
    }
    // This must come before the voxel states and the model are set up, because it changes the
    // solid's Z range and number of levels.
    if (warped && !Setup_Warp()) return false;

    // 11: voxel states.
    const bool superface_cut = ModOps.Superface_Filter && !warped;
    const bool subface_cut = ModOps.Subface_Filter && !warped;
    const TGhost_Options ghost = Full_Ghost_Options(superface_cut, superface, subface_cut, subface);
    // Algorithms 13 and 20 run over an unfiltered model and have their filters applied to the
    // result afterwards.
    const bool unfiltered_ghost = Algorithm == 13 || Algorithm == 20;
    if (!(unfiltered_ghost ? Initialize_Ghost(*Solid) : Initialize_Ghost(*Solid, Control_Points, ghost))) {
        Devavu_Error_Or_Log("Unable to initialize \"ghost\" model ...");
        return false;
    }

    // 12-15.
    Solid->Initialize(Null_Voxel);
    // Each axis is given as first index, last index and count, so 50 nodes become 0, 49 and 50.
    IntCube = TIntCube{0, Solid->X_Nodes - 1, Solid->X_Nodes, 0, Solid->Y_Nodes - 1, Solid->Y_Nodes,
                       0, Solid->Z_Nodes - 1, Solid->Z_Nodes};
    Count_Undefined_Nodes(*Solid, IntCube, Undefined_Nodes, Defined_Nodes);
    if (ModOps.Polyenhance) Prepare_Polyenhancement();
    // The product is formed in 64 bits because a large model exceeds an int: 2000 x 2000 x 1000 is
    // 4,000,000,000, above the 2,147,483,647 limit of 32 bits.
    Current_Logger->Add("Interpolating " +
                        Int64_To_Grouped_Text(static_cast<std::int64_t>(Solid->X_Nodes) * Solid->Y_Nodes *
                                              Solid->Z_Nodes) +
                        " voxel values ...");

    // 16-19: the estimator.
    const bool ok = Run_Estimator(Flavor, Solid_Name);
    // The switch is turned off after the estimator has run, so the estimator still sees the loaded
    // value while the high fidelity step below is skipped.
    if (Algorithm == 12 && Flavor == Lithologic_Flavor) ModOps.High_Fidelity = false;
    if (Aborted || !ok) return false;
    if (unfiltered_ghost) {
        // The postponed filters are now classified with the full options, using the same cuts as
        // the other algorithms.
        if (!Initialize_Ghost(*Solid, Control_Points, ghost)) {
            Devavu_Error_Or_Log("Unable to initialize \"ghost\" model ...");
            return false;
        }
        for (int x = 0; x < Solid->X_Nodes; ++x)
            for (int y = 0; y < Solid->Y_Nodes; ++y)
                for (int z = 0; z < Solid->Z_Nodes; ++z) {
                    TNode_Status& st = Solid->Ghost[x][y][z];
                    // Voxels outside a filter lose the value the estimator gave them. The state
                    // must be tested before it is overwritten, since afterwards the whole model is
                    // marked as defined.
                    if (st == Clipped_Node || st == Distance_Node || st == Subface_Node || st == Superface_Node)
                        Solid->Model[x][y][z] = Null_Voxel;
                    st = Defined_Node;
                }
    }
    Add_Estimator_Lines();

    // 20-23: the description.
    std::vector<std::string>& d = Solid->MetaData;
    Append(d, {"", "Additional Options", "------------------"});
    if (ModOps.Faulted) {
        d.push_back("Faulting On");
        if (Faults) Append(d, Faults->GetFaultMetadata(false));
        if (ModOps.Fault_Assign) {
            Assign_G_Values_To_Fault_Nodes(*Solid, false, ModOps.Fault_Assignment_Type, ModOps.Fault_Other_Value);
            d.push_back("  Assign G-Values to Faults");
        }
    }
    // Algorithm 19 is left out of both smoothing calls. The lines gathered in templist follow the
    // smoothing lines, so tilt, limiting grids and declustering come after them in the
    // description.
    if (Algorithm != 19 && !Smoothing_Step(Command, Flavor, false)) return false;
    Append(d, *templist);

    // 24-27: refinements.
    if (ModOps.Polyenhance) Apply_Polyenhancement();
    if (ModOps.High_Fidelity) {
        high_fidelity_filter();
        Solid->MetaData.push_back("High Fidelity On");
    }
    // The control points are emptied here, so a refinement that needs them has to run above this
    // line.
    Control_Points.Initialize();
    if (ModOps.Add_Points) Solid->MetaData.push_back("Points Added");
    if (ModOps.Logarithmic) {
        for (int x = 0; x < Solid->X_Nodes; ++x)
            for (int y = 0; y < Solid->Y_Nodes; ++y)
                for (int z = 0; z < Solid->Z_Nodes; ++z) {
                    float& v = Solid->Model[x][y][z];
                    // Undoes a logarithm that keeps the sign: the magnitude becomes exp(|v|) - 1
                    // and the sign is put back. A value of 2.3026 returns to about 9, -0.6931 to
                    // about -1, and 0 stays 0. Nulls are skipped, as the exponential would destroy
                    // the marker.
                    if (static_cast<double>(v) > No_Data_Limit)
                        v = static_cast<float>((v < 0 ? -1.0 : 1.0) * (std::exp(std::fabs(static_cast<double>(v))) - 1));
                }
        Solid->MetaData.push_back("Logarithmic On");
    }

    // 28-31.
    if (warped) {
        // The model returns to its saved Z range and node count before the surfaces cut it.
        // Gradational filtering and last-step smoothing follow, so they work in true space and on
        // values already converted from logarithms.
        Warper->Offset_Solid(*Solid, former_z_min, former_z_max, former_z_nodes);
        Warper.reset();
        Apply_Surface_Filters();
    }
    if (ModOps.Gradational_Filter) Gradational_Filter();
    if (Algorithm != 19 && SmoothOps.Active && SmoothOps.Smooth_Last && !Smoothing_Step(Command, Flavor, true))
        return false;
    // The voxel states are dropped at this point, so later steps must judge a voxel by its value
    // alone.
    Solid->Ghost = TGhost();
    if (!ModOps.Set_Undefined_To_Null) Fill_Undefined_Nodes();

    // 32: nothing is saved for a solid without one defined voxel.
    if (All_Null(*Solid)) {
        // The flag lets Model_Solid_From_Points tell an empty result from other failures and log
        // its own error instead of showing the general message.
        All_Nodes_Undefined = true;
        return false;
    }
    if (!Save_Solid_Logged(Solid, Solid_Name, "interpolated solid", nullptr)) return false;
    Current_Logger->Add("Model has been saved as \"" + Solid_Name + "\".");
    return true;
}

bool TModeler::Interpolate_Color_Model(int Command, TParticles& Particles, const std::string& Solid_Name,
                                       TSuperGrid* SuperGrid)
{
    const TColor_Build* build = Find_Color_Build();
    if (!build) {
        Current_Logger->Add("Error: The colour solid build is not built yet.");
        return false;
    }
    struct TCleanup {
        TModeler& m;
        ~TCleanup() { m.Remove_Temp_Files(); }
    } cleanup{*this};
    TColor_Build_Call call;
    call.Command = Command;
    call.Particles = &Particles;
    call.Solid_Name = Solid_Name;
    call.SuperGrid = SuperGrid;
    // The address of the pointer is passed, so the colour build can put another solid in its
    // place. Model_Solid_From_Points compares the pointer afterwards and takes over the new one.
    call.Solid = &Solid;
    call.Algorithm = Algorithm;
    return (*build)(call);
}

void TModeler::Replace_Null_Values()
{
    const double undefined = ModOps.Undefined_G_Value;
    for (int z = 0; z < Solid->Z_Nodes; ++z)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int x = 0; x < Solid->X_Nodes; ++x) {
                double v;
                // Works from the voxel states, so it needs a filled Ghost, which Build has emptied
                // by the time it succeeds. Voxels in a state not listed keep their value.
                switch (Solid->Ghost[x][y][z]) {
                case Clipped_Node: v = ModOps.PolyClip_Replacement; break;
                case Distance_Node: v = ModOps.Distance_Replacement; break;
                case Subface_Node: v = ModOps.Subface_Replacement; break;
                case Superface_Node: v = ModOps.Superface_Replacement; break;
                case Undefined_Node: v = undefined; break;
                default: continue;
                }
                Solid->Model[x][y][z] = static_cast<float>(v);
            }
}

bool Model_Solid_From_Points(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles, bool Save_Points,
                             const std::string& Point_File, const std::string& Solid_Name, int Algorithm,
                             std::unique_ptr<TSolid>& Solid, TSuperGrid* SuperGrid)
{
    // The caller's previous solid is released at once, so an early failure leaves a null pointer
    // and not an old model. A failure after the solid is created leaves the new one with the
    // caller.
    Solid.reset();
    ModOps.Load(Command);
    // An empty set is refused first, because the extents used to size the solid mean nothing
    // without points.
    if (Particles.Population <= 0) {
        Devavu_Error_Or_Log("Zero points extracted.  Check data and filter options.");
        return false;
    }
    if (!Particles.XYZ_Within_Project_Window()) return false;
    Solid = Create_Solid_With_Dimensions(Particles.X3.Min, Particles.X3.Max, Particles.Y3.Min, Particles.Y3.Max,
                                         Particles.Z3.Min, Particles.Z3.Max, 0);
    if (!Solid) return false;
    Solid->MetaData.push_back("File: " + Solid_Name + " - " + DateTime_To_Text(Now_DateTime(), User_Format));
    Solid->MetaData.push_back("Method: " + Solid_Algorithm_Name(Algorithm));
    Solid->MetaData.push_back("Type: " + Solid_Flavor_Name(Flavor));

    std::vector<std::string> templist;
    if (ModOps.Decluster) {
        // Declustering cells follow the new solid's origin and spacing unless a project is loaded,
        // whose own grid then takes their place.
        TDecluster_Grid cells{Solid->X_Min, Solid->X_Spacing, Solid->Y_Min, Solid->Y_Spacing, Solid->Z_Min,
                              Solid->Z_Spacing};
        if (Project)
            cells = {Project->X.Min, Project->X.Spacing, Project->Y.Min, Project->Y.Spacing, Project->Z.Min,
                     Project->Z.Spacing};
        if (!Particles.Decluster_XYZG(ModOps.Decluster_Method, ModOps.Decluster_Horizontal_Resolution,
                                      ModOps.Decluster_Vertical_Resolution, ModOps.Decluster_Report, SuperGrid, cells))
            return false;
        static const char* const methods[] = {"Average", "Closest Point", "Distance Weighted", "Highest Value",
                                              "Lowest Value"};
        const int m = ModOps.Decluster_Method;
        templist.push_back("Declustering On");
        // A method code outside 0 to 4 leaves the name blank instead of reading past the table.
        templist.push_back(std::string("  Method: ") + (m >= 0 && m <= 4 ? methods[m] : ""));
        templist.push_back("  Horizontal Resolution: " + Float_To_Text(ModOps.Decluster_Horizontal_Resolution, 1));
        templist.push_back("  Vertical Resolution: " + Float_To_Text(ModOps.Decluster_Vertical_Resolution, 2));
        templist.push_back("");
    } else if (!Particles.Finalize(0, false, true, "")) {
        return false;
    }
    Current_Logger->Add("Interpolating model ...");

    TModeler modeler;
    // The modeler borrows the solid and the line list. Both are declared ahead of it and outlive
    // it.
    modeler.Solid = Solid.get();
    modeler.Save_Points = Save_Points;
    modeler.Point_File = Point_File;
    modeler.templist = &templist;
    modeler.Algorithm = Algorithm;
    if (Flavor != Color_Flavor) {
        Control_Points.Import_Particles(Particles);
        if (!modeler.Interpolate_Block_Model(Command, Flavor, Particles, Solid_Name, SuperGrid)) {
            if (modeler.All_Nodes_Undefined) {
                Current_Logger->Add("ERROR: All nodes are undefined.");
            } else {
                Show_Message("Model interpolation failed.");
            }
            return false;
        }
    } else {
        Control_Points.Import_Color_Particles(Particles);
        TSolid* current = Solid.get();
        modeler.Solid = current;
        const bool ok = modeler.Interpolate_Color_Model(Command, Particles, Solid_Name, SuperGrid);
        // A replaced solid is adopted even when the build failed, otherwise it would leak. The
        // reset deletes the former solid, so the colour build must not delete that one itself.
        if (modeler.Solid != current) Solid.reset(modeler.Solid);
        if (!ok) return false;
    }
    return true;
}
