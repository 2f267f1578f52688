#pragma once
// What a command number owns besides its row in the command registry, declared by the family
// that owns the number (see TCommand_Registry::Declare_Pages, Declare_Features,
// Declare_Columns):
//   - its option pages: the entries that the options window's mother frame adds as the
//     command's own pages, in tab order. An entry is a page holding a frame of a TFrame_Type, a
//     page holding a manifold frame of a TManifold layout, a call of one of the option sets of
//     the frame base, or the model-source radio pair; some hold only while the window's
//     OmitInputFile flag is off, or only while it is on;
//   - its feature flags, which the predicates of Command_Features.h combine with their own
//     rules;
//   - its datasheet input columns and their layout code (Command_Columns.h).
// Texts are string literals: an entry keeps pointers to them. Pure data, any thread.

#include <cstdint>
#include <string>
#include <vector>

enum class TPage_Entry_Kind : std::uint8_t { Page, Manifold_Page, Method, Model_Source };

enum class TPage_Method : std::uint8_t {
    None, Add_3D_Options, Add_Chart_Options, Add_Fault_Display_Options, Add_Fence_Options, Add_Grid_Display_Options,
    Add_KMZ_Options, Add_Ledger_Options, Add_Map_Options, Add_Slice_Options, Add_Slice_Preamble,
    Add_Solid_Display_Options, Add_LocMap_Options
};

enum class TOmit_Condition : std::uint8_t { Always, Omit_Off, Omit_On };

struct TPage_Entry {
    TPage_Entry_Kind Kind = TPage_Entry_Kind::Page;
    const char* Title = "";
    int Tab_Type = 0;
    const char* Primary = "";
    const char* Secondary = "";
    // A TFrame_Type for a page, a TManifold for a manifold page (commands/Frame_Type_Values.h).
    int Frame = 0;
    const char* Parameter = "";
    // The page takes the mother frame's own Parameter_1.
    bool Own_Parameter = false;
    // The section is the command's name (catalogue name in capitals less its first "_CMD").
    bool Command_Section = false;
    // A check tab whose switch has a key of its own (the page's frame keeps Secondary, a file
    // name): the tab's key. Empty: the tab uses Secondary.
    const char* Tab_Key = "";
    TPage_Method Method = TPage_Method::None;
    TOmit_Condition Condition = TOmit_Condition::Always;
};

// The entry that calls one of the frame base's option sets.
inline TPage_Entry Method_Entry(TPage_Method Method, TOmit_Condition Condition = TOmit_Condition::Always)
{
    TPage_Entry e;
    e.Kind = TPage_Entry_Kind::Method;
    e.Method = Method;
    e.Condition = Condition;
    return e;
}

// The model-source radio pair.
inline TPage_Entry Model_Source_Entry(TOmit_Condition Condition = TOmit_Condition::Always)
{
    TPage_Entry e;
    e.Kind = TPage_Entry_Kind::Model_Source;
    e.Condition = Condition;
    return e;
}

// The numbers that share one list of page entries.
struct TCommand_Pages_Row {
    std::vector<int> Numbers;
    std::vector<TPage_Entry> Entries;
};

// The feature flags of a command: what the option pages offer and the producers draw.
enum class TCommand_Feature : std::uint8_t {
    Faulted_Grids,            // grids may be faulted
    Faulted_Contours,         // contours may be faulted
    Faulted_Solids,           // solid models may be faulted
    Map_Extras,               // the 2D map extras (and the faulting page)
    Scene_Extras,             // the 3D scene extras (and the faulting page)
    Profile_Options,          // the profile options (and the faulting page)
    No_2D_Fault_Map,          // no fault map over the 2D map
    Symbol_Map_Columns,       // the point-symbol overlay keeps its columns in SYMAP
    Slice_Index_Map,          // a slice with an index map
    Vertical_Logs,            // logs forced vertical in slices
    No_Collar_Distances,      // no collar distances on slices
    No_3D_Output,             // no 3D output
    No_Keys,                  // no aquifer, constant, lithology or stratigraphy keys
    No_North_Arrow,           // no north arrow
    No_Scale_Bar,             // no scale bar
    Color_Key,                // a colour key
    Vertical_Exaggeration,    // the vertical exaggeration applies
    No_Grid_Cells,            // no grid cells or vectors
    No_3D_Group_Name,         // the 3D output page has no group name
    Azimuth_Convention,       // asks the azimuth convention
    Column_Page,              // a data column page
    Abstract_Docks_Left,      // the abstract pane docks left
    Not_Searchable,           // left out of the command search
    Multivar_Point_Map,       // the point-symbol overlay keeps its columns in MULTIVAR
    Dip_Point_Map,            // the point-symbol overlay keeps its columns in DIPS
    Map_Point_Map,            // the point-symbol overlay keeps its columns in MAP
    Res2D_Point_Map,          // the point-symbol overlay keeps its columns in RES2D
    No_Grid_Export,           // its file page offers no grid export of what it writes
    No_Map_Background,        // no map background
    No_2D_Border,             // no 2D border
    No_2D_Boremap,            // no borehole map over the 2D map
    No_2D_Infra_Map,          // no infrastructure over the 2D map
    No_2D_Axis_Labels,        // no 2D axis labels
    No_2D_Files,              // no other 2D files
    No_2D_Peripherals,        // no 2D peripherals
    No_2D_Polygons,           // no polygons over the 2D map
    No_2D_PLS_Map,            // no land-grid map over the 2D map
    No_2D_Background,         // no 2D background
    No_Map_2D_Files,          // no other 2D files beneath the map
    No_2D_Logs,               // no 2D logs on slices
    No_Slice_Annotation,      // no slice annotation
    No_2D_Grid_Profile,       // no grid profile on slices
    Parallel_Profiles,        // parallel profiles and the 2D strip map
    No_2D_Infra_Slice,        // no infrastructure on slices
    No_Section_2D_Files,      // no other 2D files on slices and sections
    No_Slice_Peripherals,     // no slice peripherals
    No_Slice_Border,          // no slice border
    Companion_Location_Map,   // a companion location map
    Profile_Swath,            // a profile swath instead of the log projection
    Unwind_Projection,        // the unwound projection
    Snip,                     // snipping even without 2D logs
    Snip_Warning,             // warns about snipping
    No_Surface_Fence,         // no surface fence
    No_Chart_Extras,          // no chart extras
    No_Chart_2D_Files,        // no other 2D files beneath the chart
    No_Border_Only_Extras,    // no border-only extras
    No_3D_Cage,               // no 3D cage
    Skirt,                    // a skirt
    No_3D_Drape,              // no 3D drape
    No_3D_Float,              // no 3D float
    No_3D_Infra,              // no 3D infrastructure
    No_3D_Legend,             // no 3D legend
    No_3D_Model_Legend,       // no 3D model legend
    Scene_Points,             // 3D points
    No_3D_Files,              // no other 3D files
    No_3D_Logs,               // no 3D logs
    No_3D_Title,              // no 3D title
    No_3D_Extras,             // no 3D extras at all
    Lith_Key,                 // the lithology key even with No_Keys
    Strat_Keys,               // the stratigraphy keys even with No_Keys
    Symbol_Key,               // a symbol key
    Color_Key_Scheme,         // a colour-key scheme (and so a colour key)
    No_2D_Grid_Map,           // no 2D grid map
    Mandatory_Grid_Map,       // the grid map is not optional
    Mandatory_3D_Grid,        // the 3D grid is not optional
    No_Contour_Smoothing,     // no contour smoothing
    No_Grid_Vectors,          // no grid vectors
    Solid_Volumetrics,        // solid volumetrics
    Mandatory_3D_Solid,       // the 3D solid is not optional
    Solid_Diagram,            // always draws the 3D solid diagram
    Solid_Scene,              // always draws the 3D solid scene
    No_Omit_Ranges,           // no omitted ranges
    No_Palette_Intervals,     // no palette intervals
    No_Shaded_Relief,         // no shaded relief
    No_Block_Color_Scheme,    // no block colour scheme
    No_Voxel_Page,            // hides the voxel page
    Block_Filter_Only,        // the block tabs only filter
    Dip_Gridding,             // dip gridding
    Inclination_Convention,   // asks the inclination convention
    Map_Animation,            // a 2D animation
    Scene_Animation,          // a 3D animation
    Survey_Output,            // a survey output
    No_Map_Output_Options,    // no map output options
    Grid_Statistics,          // grid statistics
    HyperMap,                 // a hyper-map
    Shape_Null_Options,       // the shapefile null options and shape-type choice
    No_Label_Images,          // no label images
    Slice_Coordinate_Labels,  // labels slice coordinates
    Scene_Setup_Page,         // a 3D setup page
    No_Exact_Time_Filter,     // no exact time filter
    XY_Column_Page,           // an XY column page
    Terrain_Notice,           // shows the terrain notice
    Not_From_Launcher,        // not run from the launcher
    No_Location_Map_Page,     // no location-map page beside its location pages
    Flag_Count  // how many flags there are; not a flag
};

// A set of feature flags; flags combine with |.
class TCommand_Features {
public:
    constexpr TCommand_Features() = default;
    constexpr TCommand_Features(TCommand_Feature Feature) { words[Word(Feature)] = Bit(Feature); }
    constexpr bool Has(TCommand_Feature Feature) const { return (words[Word(Feature)] & Bit(Feature)) != 0; }
    constexpr bool Empty() const { return words[0] == 0 && words[1] == 0; }
    constexpr TCommand_Features operator|(TCommand_Features Other) const
    {
        TCommand_Features out;
        for (int i = 0; i < 2; ++i) out.words[i] = words[i] | Other.words[i];
        return out;
    }
    constexpr bool operator==(const TCommand_Features&) const = default;

private:
    static_assert(static_cast<int>(TCommand_Feature::Flag_Count) <= 128, "two words hold the flags");
    static constexpr int Word(TCommand_Feature Feature) { return static_cast<int>(Feature) / 64; }
    static constexpr std::uint64_t Bit(TCommand_Feature Feature)
    {
        return std::uint64_t{1} << (static_cast<int>(Feature) % 64);
    }
    std::uint64_t words[2] = {};
};

constexpr TCommand_Features operator|(TCommand_Feature A, TCommand_Feature B)
{
    return TCommand_Features(A) | TCommand_Features(B);
}

// The datasheet input columns of a command that needs columns other than plain X, Y, Z and G:
// the option section under which it keeps its column choices, one key and title per input
// position, and how many leading positions are XY coordinates, how many follow in Z units and
// how many are required.
struct TCommand_Input_Columns {
    std::string Section;
    std::vector<std::string> Keys;
    std::vector<std::string> Titles;
    int XY_Count = 0;
    int Z_Count = 0;
    int Required_Count = 0;
};

// The input kinds of the command catalogue (Command_Input_Kind): how the universal input page
// and the data-source loader lay out a command's inputs.
enum TUniversal_Input_Mode : unsigned char {
    uimBoreholeAndXYZG = 0,
    uimXY = 1,
    uimXYZ = 2,
    uimXYZG = 3,
    uimASCII_XYZG = 4,
    uimValue = 5,
    uimFileAndTitle = 6,
    uimFileAndAttribute = 7,
    uimLineEndpoints = 8,
    uimImageColumns = 9,
    uimGeometryColumns = 10,
};

// A command's columns as it declares them: its input kind and, for uimGeometryColumns (and the
// few other kinds that name columns of their own), its columns.
struct TColumn_Declaration {
    TUniversal_Input_Mode Kind = uimGeometryColumns;
    TCommand_Input_Columns Columns{};
};
