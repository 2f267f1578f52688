#pragma once
// E2_Object, the diagram engine that sections, profiles, plan maps, fences and solid diagrams
// share: the kind of borehole layer they model, its unit-type table (ordered by GValue, so a
// unit's row is its stratigraphic order), the datasheet, the last solid handled, the vertical
// exaggeration and the missing-grid prompt; and the model builders they call. E2_2D_Object adds
// the 2D document and the command number of the commands that draw a 2D diagram.
//
// Builders of other units (data, fracture, cave and aquifer solids, two-surface slices, section
// routes, fences) are reached through the builder registry: until a unit registers its builder,
// the call reports "Error: <builder> is not built yet." and fails. Register_Diagram_Builders,
// called once by the program's start-up, registers the builders of this unit. Solids returned
// by builders belong to the caller. Main thread only.

#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "datasheet/Particle_Core.h"
#include "platform/DataSet.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;
class TFDQuery;

struct TStrat_Status {
    std::string Name;
    bool OK = false;
};

enum TTweakSpacing { tsNormal, tsAutomatic, tsManual };

// The 2D layer id of each lithology type by its place in the lithology type table ordered by
// Name; written by define_lith_layers, read by lithology_slice.
extern std::vector<std::int64_t> Lith_Layer_Ids;

class E2_Object;

// ---- the lithology solid (module routines)
// Loads "LITHOMOD" "INPUT_SOLID", or with Create_New interpolates "OUTPUT_SOLID" from the
// borehole lithology through the solid build driver. On false Solid is empty.
bool Get_Lithology_Solid(std::uint32_t Command, bool Create_New, std::unique_ptr<TSolid>& Solid, std::string& Solid_Name,
                         TSuperGrid* SuperGrid);
// The top (Highest) or base of the voxels holding code G, saved to File_Name; none after a
// failure or an abort.
std::unique_ptr<TVN_Grid> Extract_Lithology_Surface(const TSolid& Solid, double G, const std::string& File_Name,
                                                    bool Highest);

// ---- lithology profile cells
// One corner of a profile cell: its voxel value, the layer of its lithology type (-1 without
// one) and that type's pattern.
struct TLith_Corner {
    double Value = -1e27;
    std::int64_t Layer = -1;
    std::int32_t Pattern = 0;
    double Pattern_Size = 0;
    std::int32_t Background = 0, Foreground = 0, Thickness = 0;
};
enum TLith_Corner_Index { lcLB, lcLT, lcRT, lcRB };
struct TLith_Polygon {
    TLith_Corner_Index Corner;
    std::vector<std::pair<double, double>> Points;  // (distance along the segment, z)
};
// The polygons of one cell by which neighbouring corners share a layer, in drawing order.
std::vector<TLith_Polygon> Lith_Cell_Polygons(const TLith_Corner Corners[4], double Lx, double Rx, double Zlo,
                                              double Zhi);

// The samples of a vertical band between two surfaces above a map panel, for the scene's
// strips: one per step of the upper grid's smaller spacing from the panel's start, and the end
// point when both surfaces are defined there. Where either surface is null both samples are
// null (Z -1e27); each smoothing pass ("Smoothing: Pass #k") averages every inner defined
// sample with its defined neighbours, both ends kept.
void Sample_Formation_Profile(const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, double panel_x1, double panel_y1,
                              double panel_x2, double panel_y2, int smoothing_passes, std::vector<xyz_type>& Upper,
                              std::vector<xyz_type>& Lower);

// One call of a registered builder: the command, the builder's own arguments, and what it hands
// back (a solid for solid builders, owned by the caller).
struct TE2_Build {
    std::uint32_t Command = 0;
    std::any Arguments;
    std::unique_ptr<TSolid> Solid;
};
using TE2_Builder = std::function<bool(E2_Object& Engine, TE2_Build& Build)>;

void Register_E2_Builder(const std::string& Name, TE2_Builder Builder);
void Unregister_E2_Builder(const std::string& Name);
bool E2_Builder_Registered(const std::string& Name);
// Registers the builders of this unit (the solid diagram's stratigraphy, lithology, project
// manager and geologic-map rows, the data, fracture, cave solids and aquifer grids).
void Register_Diagram_Builders();
void Register_Data_Solid_Builders();
// The grid builders of the surface displays: "Strat_Mod" (the unit surfaces and block model
// the STRATMOD / EXTRAS options ask for), "Isopach_Surfaces" (the ISOPACH unit pair) and
// "Extract_Lithology_Surface" (the LITH_ISOPACH_3D type's surfaces, into a TLith_Surface_Request).
void Register_Surface_Builders();

// What "Extract_Lithology_Surface" hands back (TE2_Build Arguments, by pointer): the type's
// colour and its upper and lower surfaces, both saved.
struct TLith_Surface_Request {
    std::string Unit;
    TColor Color = 0xFFFFFF;
    std::unique_ptr<TVN_Grid> Upper, Lower;
};

// Every voxel of the solid near a vector (start X1/Y1/Z1, end X2/Y2/Z2, midpoint X3/Y3/Z3,
// length G) set to its perpendicular distance to the nearest segment; voxels near none, or
// whose feet fall outside every segment, are left as they are.
void Fill_Cave_Distances(TSolid& Solid, const TParticles& Vectors);

class E2_Object {
public:
    explicit E2_Object(TLayerTrackType aLayerType);
    virtual ~E2_Object();
    E2_Object(const E2_Object&) = delete;
    E2_Object& operator=(const E2_Object&) = delete;

    bool include_contours = false;
    double exaggeration = 0;
    bool PromptForMissingGrid = false;
    TLayerTrackType LayerType;
    TSuperGrid* SuperGrid = nullptr;
    std::string Solid_Name;
    double g_min = 0, g_max = 0;
    std::unique_ptr<TFDQuery> StratUnitData;
    double Scene_Scaler = 0;

    // ---- shared operations
    bool Set_Dimensions_For_All_Grids();
    void Start_Profile_Or_Section(Zb2D_Object& Zb2D);
    // 0 loaded, 1 skip this unit, 2 stop.
    int Load_Contacts(const std::string& StratUnitName, std::unique_ptr<TVN_Grid>& Upper_Grid,
                      std::unique_ptr<TVN_Grid>& Lower_Grid);
    std::unique_ptr<TSolid> Get_Project_Manager_Solid();
    bool Get_GeoMap_Solid(std::unique_ptr<TSolid>& Solid);

    // ---- data solids: each loads the solid its section names or builds and saves a new one;
    // nil after the reason was reported. The g range is copied into g_min / g_max.
    // Particle_Type IData_Particles or TData_Particles; any other gives nil.
    std::unique_ptr<TSolid> Get_Idata_Solid(std::uint32_t Command, TParticle_Type Particle_Type, TSuperGrid* Grid);
    std::unique_ptr<TSolid> Get_Pdata_Solid(std::uint32_t Command, TSuperGrid* Grid);
    std::unique_ptr<TSolid> Get_Generic_Solid(std::uint32_t Command, TSuperGrid* Grid);
    std::unique_ptr<TSolid> Get_Color_Solid(std::uint32_t Command, bool V_Panels, TSuperGrid* Grid);
    std::unique_ptr<TSolid> Get_Frac_Solid(std::uint32_t Command);
    std::unique_ptr<TSolid> Get_DiscMod_Solid(std::uint32_t Command);
    // The distance of every voxel near a borehole vector to the nearest vector.
    std::unique_ptr<TSolid> Get_Cave_Solid(std::uint32_t Command);
    // The aquifer's top, base and isopach grids, saved under names of the aquifer and the time
    // filter (set first, whatever the outcome); true when all three were saved.
    bool Aquifer_Grids(std::uint32_t Command, const std::string& aquifer_name, std::string& superface_file_name,
                       std::string& subface_file_name, std::string& isopach_file_name, bool Remove_Duplicates,
                       int Duplicate_Solution);

    // ---- the solid diagram's builder by command number; nil after "Error: Solid model was not
    // created." (and the builder's own reason).
    std::unique_ptr<TSolid> Solid_For_Command(std::uint32_t Command);
    // A registered builder by name. Without one: false, "<Name> is not built yet." in the run log
    // and "Error: The model builder of this command is not available yet." for the user.
    bool Run_Builder(const std::string& Name, TE2_Build& Build);

    // The share of each datasheet code in every column of the solid file, into Ledger.
    bool lithology_xy_analysis(const std::string& lith_solid, int gvalue_col, int decimals, TSuperGrid& grid,
                               TSuperGrid& Ledger, int First_Data_Row);

    // ---- profile slices
    bool define_lith_layers(Zb2D_Object& Zb2D);
    bool lithology_slice(const TSolid& lith_solid, Zb2D_Object& Zb2D, double& x_start, double x1, double y1, double x2,
                         double y2);
    bool generic_slice(std::uint32_t Command, const TSolid& Solid, Zb2D_Object& Zb2D, const std::string& layer_name,
                       double& x_start, double x1, double y1, double x2, double y2, bool Use_Faults, double Z_Min,
                       double Z_Max);

    // ---- stratigraphic surface grids
    bool Create_Strata(std::uint32_t Command, const std::string& Superface, bool Top_of_Top, const std::string& Subface,
                       bool Top_of_Base, bool Allow_Baseplate);
    bool Strat_Grids(std::uint32_t Command, bool allow_baseplate, bool Model_All_StrataTypes);

    // ---- stratigraphic block model
    bool Strat_Mod(std::uint32_t Command, bool create_grids, bool save_model, const std::string& ModelName,
                   bool Model_All_StrataTypes, bool Add_Fault_Nodes);
    std::unique_ptr<TSolid> Get_Strat_Solid(std::uint32_t Command);
    bool fill_gaps(TDataSet& StratData);

    // ---- the unit passes of the surface constraints (each may move the table's cursor)
    bool Ground_Surface_Filter(const std::string& Unit, const std::string& Ground_Grid, bool Truncate_Above);
    bool Onlap(const std::string& Unit, bool Model_All_StrataTypes);
    bool Underlap(const std::string& Unit, bool Model_All_StrataTypes);
    bool Polygon_Filter(const std::string& Unit, const std::function<bool(double X, double Y)>& Inside,
                        bool Ignore_Exterior);
    // The base of the unit lowered to its top wherever it lies above it.
    bool Truncate_Base_To_Top(const std::string& Unit);

    // The unit's "Top" / "Base" grid file.
    static std::string Top_File(const std::string& Unit);
    static std::string Base_File(const std::string& Unit);
    // The table's cursor on the unit (Name, case-insensitive).
    bool Locate_Unit(const std::string& Unit);

    // ---- the picked boreholes of a section
    // Replaces the WellPick list by the boreholes of the route: the rows of the SECLOC
    // TABLE_NAME section-route table when SECLOC USE_TABLE is on and that table exists (a row
    // without a borehole, or with a missing or disabled one, takes the enabled borehole nearest
    // its X, Y), else the enabled borehole nearest each Section vertex. Each borehole once, at
    // its first vertex; a vertex without any borehole is left out. Always true.
    bool Vertices_To_Boreholes();
    // Lays the picked boreholes of Boreholes out along the X axis in WellPick order (real
    // distances, even spacing from the deepest hole, or ManualSpacing) and answers the
    // straightened section's ends (0, 0) and (length, 0). A picked borehole the dataset lacks is
    // left where it is, with a warning. False, with a warning, without the ProjectX, ProjectY,
    // ProjectZ and ProjectCE fields.
    // ---- bands between two surfaces
    // The band between the two grids along the segment as filled polygons on the layer, one per
    // run of samples where both surfaces are defined, at x_start plus the distance along the
    // segment; with truncate, a run wholly outside the elevation window is dropped and the
    // others clamped to it. STRAT_PROFILE FILL_BACKGROUND, PLOT_PATTERNS, PLOT_OUTLINES and
    // OUTLINE_WIDTH style the polygons. x_start grows by the segment's length; false, with
    // x_start kept, when either surface cannot be sampled along the segment.
    bool Two_Surface_Slice_2D(Zb2D_Object& Zb2D, std::int64_t layer, double& x_start, double x1, double y1, double x2,
                              double y2, const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, const Pattern_Rec& pattern,
                              int smoothing_passes, bool truncate, double truncation_z_max, double truncation_z_min);

    bool Tweak_Logs(bool set_collars_to_zero, double& x1, double& y1, double& x2, double& y2, TTweakSpacing SpacingType,
                    double ManualSpacing, TDataSet& Boreholes);

private:
    int Check_Missing_Grid(const std::string& file_name, bool& Prompt);
};

class E2_2D_Object : public E2_Object {
public:
    using E2_Object::E2_Object;
    std::intptr_t FTag = 0;
    Zb2D_Object* Zb2D = nullptr;
    std::uint32_t Command = 0;
    virtual bool Process() = 0;
};
