// The page lists of the manifold layouts, in tab order. The table is kept here by hand; a
// layout's pages change in its row.

#include "Frames/Manifold_Pages.h"

#include "commands/Command_Features.h"

#include <array>
#include <initializer_list>

namespace {

using K = TManifold_Entry_Kind;
using PM = TPage_Method;

// Linear scan of a short list written at the call; an empty list matches nothing. The conditions
// below use it for command sets with gaps, where Between would let in numbers that do not belong.
bool In(int c, std::initializer_list<int> Numbers)
{
    for (int n : Numbers)
        if (n == c) return true;
    return false;
}

// Both ends count: Between(c, 149, 152) holds for 149 and 152 as well as 150 and 151. With First
// above Last it holds for nothing.
bool Between(int c, int First, int Last) { return c >= First && c <= Last; }

// A page; Own: the page takes the manifold's parameter.
TManifold_Entry P(const char* Title, int Tab, const char* Primary, const char* Secondary, int Frame,
                  const char* Parameter = "", bool Own = false, TManifold_Condition Shown = nullptr)
{
    // Fields not set here keep their defaults: Parameter_2 stays empty, Parameter_Section off and
    // Method None. The entry keeps the bare pointers it is given, and the finished table lives as
    // long as the program, so the strings must be literals or last equally long. Shown is a plain
    // function pointer, so a lambda passed for it must not capture.
    TManifold_Entry e;
    e.Kind = K::Page;
    e.Title = Title;
    e.Tab_Type = Tab;
    e.Primary = Primary;
    e.Secondary = Secondary;
    e.Frame = Frame;
    e.Parameter = Parameter;
    e.Own_Parameter = Own;
    e.Shown = Shown;
    return e;
}

// A page whose section is the manifold's parameter.
TManifold_Entry PS(const char* Title, int Tab, const char* Secondary, int Frame, bool Own)
{
    // Primary goes in empty because the section is only known to the manifold frame, which fills
    // it in when Parameter_Section is set. Own is a separate choice: it also hands the same
    // parameter to the page's frame. PS("Resample", 1, "RESAMPLE", F_Idata_Resampling, true)
    // therefore sets both flags and fixes only the key RESAMPLE.
    TManifold_Entry e = P(Title, Tab, "", Secondary, Frame, "", Own);
    e.Parameter_Section = true;
    return e;
}

// Makes a page that holds another layout. Without Own the entry carries an empty parameter, so
// leave Own off only where the nested layout does not need the outer one's parameter. No chain of
// nested layouts in this table leads back to its own start; keep it so when adding a row.
TManifold_Entry Nest(const char* Title, int Tab, const char* Primary, const char* Secondary, TManifold Layout,
                     bool Own = false, TManifold_Condition Shown = nullptr)
{
    // The layout number travels in Frame, the field that holds a TFrame_Type for ordinary pages.
    // Kind is what tells the two apart, so it has to be changed from the Page that P sets;
    // otherwise the number would be read as a frame type.
    TManifold_Entry e = P(Title, Tab, Primary, Secondary, Layout, "", Own, Shown);
    e.Kind = K::Manifold_Page;
    return e;
}

// Stands for a whole group of pages that the frame base adds in one call, at this place in the tab
// order. Title, section and Frame stay at their defaults, since Method alone selects the group.
TManifold_Entry Set(PM Method, TManifold_Condition Shown = nullptr)
{
    TManifold_Entry e;
    e.Kind = K::Method;
    e.Method = Method;
    e.Shown = Shown;
    return e;
}

// The G-value filter page, in the manifold parameter's section or a fixed one.
TManifold_Entry G_Filter(const char* Section = nullptr)
{
    TManifold_Entry e;
    e.Kind = K::G_Filter;
    // Exactly one source of the section is active: a given Section is stored in Parameter with the
    // flag off, while a null one turns the flag on. Parameter becomes an empty string rather than
    // null, so the field stays a valid string either way.
    e.Parameter = Section ? Section : "";
    e.Parameter_Section = !Section;
    return e;
}

// One entry yields two pages, "Algorithm" and "Special Options", which therefore stay next to each
// other and share a single condition. The condition has no default here, unlike in the other
// helpers, because the pair is used only in the solid layout, where each group belongs to certain
// commands.
TManifold_Entry Algorithms(const char* Algo, const char* Options, TManifold_Condition Shown)
{
    TManifold_Entry e;
    e.Kind = K::Algorithm_Pair;
    e.Parameter = Algo;
    e.Parameter_2 = Options;
    e.Shown = Shown;
    return e;
}

// Works on its own copy of the entry and replaces the condition instead of combining with it: a
// test already given to P or Nest is lost. To require two tests, write one function that checks
// both.
TManifold_Entry When(TManifold_Entry e, TManifold_Condition Shown)
{
    e.Shown = Shown;
    return e;
}

using Rows = std::array<std::vector<TManifold_Entry>, Manifold_Count>;

// Used in both directions by M_Symbol_Options to choose between two titles for the same page.
// Command 777 is named outright, so it qualifies whatever column kind it has.
bool Has_XYZ_Columns(int c) { return c == 777 || Point_Map_Column_Kind(c) == "SYMAP"; }
// Two ranges with a hole: 153 and 154 are not in the set, so the solid layout offers them no color
// pages.
bool Is_Color_Solid(int c) { return Between(c, 149, 152) || Between(c, 155, 157); }
// The four sets from here to Is_Tdata_Solid are lists because their numbers have gaps; 340, 341
// and 345, for instance, lie inside the span of this one but do not belong. A new command of the
// kind must be added to its list, or it gets none of that group's pages.
bool Is_Idata_Solid(int c) { return In(c, {339, 342, 343, 344, 346, 347, 350}); }
bool Is_Lith_Solid(int c) { return In(c, {438, 440, 443, 446, 447, 448, 449, 450, 452, 453}); }
bool Is_Pdata_Solid(int c) { return In(c, {505, 509, 510, 511, 513, 514, 518}); }
bool Is_Tdata_Solid(int c) { return In(c, {784, 786, 787, 788, 789, 790, 793}); }

// One layout serves many commands. The rows come in groups, each group under one condition, and
// the conditions do not overlap, so a command sees a single group in the order it is pushed.
// Command 193 gets output, radius, modeling method, smoothing and dimensions; a number that no
// condition accepts gets no pages. Keep the conditions apart when adding a group, or two sets of
// tabs will mix.
void Add_Solid_Create(Rows& r)
{
    auto& s = r[M_Solid_Create];
    // The lambdas capture nothing, so they convert to the function pointer that Shown needs, and
    // that pointer stays valid after this function returns although the local object does not.
    constexpr auto c136 = [](int c) { return c == 136; };
    s.push_back(When(P("Solid To Be Created", 0, "CAVE_SOLID", "OUTPUT_SOLID_NAME", F_Solid_Output, "Solid Model"), c136));
    s.push_back(When(P("Negate Node Values", 1, "CAVE_SOLID", "NEGATE_NODES", F_Empty), c136));
    s.push_back(When(P("Smoothing", 1, "SOLID_SMOOTH", "ACTIVE", F_Solid_Smoothing), c136));
    s.push_back(When(P("Dimensions", 0, "", "", F_Solid_Dimensions), c136));

    s.push_back(When(P("Solid To Be Created", 0, "COLOR_SOLID", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), Is_Color_Solid));
    s.push_back(When(P("Color Filter", 1, "COLOR_FILTER", "ACTIVE", F_Color_Filter), Is_Color_Solid));
    // The pair comes last in its group, after the output page and the color filter. Its two
    // parameters differ between groups: COLOR_SOLID and COLOR here, LITHOMOD and LITHOLOGY for the
    // Is_Lith_Solid group, MOD and GENERIC for the others that have the pair, apart from 825,
    // which repeats the ones used here.
    s.push_back(Algorithms("COLOR_SOLID", "COLOR", Is_Color_Solid));

    constexpr auto c193 = [](int c) { return c == 193; };
    s.push_back(When(P("Solid To Be Created", 0, "DISCMOD", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), c193));
    s.push_back(When(P("Radius", 0, "", "", F_Disc_Radius), c193));
    s.push_back(When(P("Modeling Method", 0, "", "", F_FracMan), c193));
    s.push_back(When(P("Smoothing", 1, "SOLID_SMOOTH", "ACTIVE", F_Solid_Smoothing), c193));
    s.push_back(When(P("Dimensions", 0, "", "", F_Solid_Dimensions), c193));

    constexpr auto c220 = [](int c) { return c == 220; };
    s.push_back(When(P("Solid To Be Created", 0, "FAULTMOD", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), c220));
    s.push_back(When(P("Dimensions", 0, "", "", F_Solid_Dimensions), c220));
    s.push_back(When(P("Undefined Voxels", 0, "", "", F_Null_Value, "FAULTMOD"), c220));

    // Seven commands, 232 through 238, share these three rows. Unlike most groups they have no
    // "Solid To Be Created" page.
    constexpr auto frac = [](int c) { return Between(c, 232, 238); };
    s.push_back(When(P("Fracture Options", 0, "", "", F_FracMan), frac));
    s.push_back(When(P("Dimensions", 0, "", "", F_Solid_Dimensions), frac));
    s.push_back(When(P("Smoothing", 1, "SOLID_SMOOTH", "ACTIVE", F_Solid_Smoothing), frac));

    s.push_back(When(P("Solid to be Created", 0, "IDATA_0", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), Is_Idata_Solid));
    // IDATA_0 serves twice: as the section in which the TRACK key lives and as the parameter given
    // to the frame. The P-data and T-data groups follow the same pattern with PDATA_0 and TDATA_0.
    s.push_back(When(P("I-Data Track", 0, "IDATA_0", "TRACK", F_Idata, "IDATA_0"), Is_Idata_Solid));
    s.push_back(Algorithms("MOD", "GENERIC", Is_Idata_Solid));

    s.push_back(When(P("Solid To Be Created", 0, "LITHOMOD", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), Is_Lith_Solid));
    s.push_back(When(P("Create Report", 1, "LITH_REPORT", "SHOW_REPORT", F_Create_Report), Is_Lith_Solid));
    // The two limit pages share the section LITHOMOD and are told apart by key alone:
    // G_INPUT_FILTER for input, G_FILTER for output. Swapping the keys would tie each page to the
    // other's setting.
    s.push_back(When(P("Limit Input", 1, "LITHOMOD", "G_INPUT_FILTER", F_Lith_Input_Filter), Is_Lith_Solid));
    s.push_back(When(P("Limit Output", 1, "LITHOMOD", "G_FILTER", F_Lith_Output_Filter), Is_Lith_Solid));
    s.push_back(Algorithms("LITHOMOD", "LITHOLOGY", Is_Lith_Solid));

    s.push_back(When(P("Solid to be Created", 0, "PDATA_0", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), Is_Pdata_Solid));
    s.push_back(When(P("P-Data Track", 0, "PDATA_0", "TRACK", F_Pdata, "PDATA_0"), Is_Pdata_Solid));
    s.push_back(Algorithms("MOD", "GENERIC", Is_Pdata_Solid));

    s.push_back(When(P("Solid to be Created", 0, "TDATA_0", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), Is_Tdata_Solid));
    s.push_back(When(P("T-Data Track", 0, "TDATA_0", "TRACK", F_Tdata, "TDATA_0"), Is_Tdata_Solid));
    s.push_back(Algorithms("MOD", "GENERIC", Is_Tdata_Solid));

    constexpr auto c814 = [](int c) { return c == 814; };
    // Nested without the manifold's parameter, which works because the rows of M_XYZG_Input name
    // XYZG_INPUT themselves. Command 846 uses the same layout, so a change there reaches both.
    s.push_back(When(Nest("Input", 0, "", "", M_XYZG_Input), c814));
    s.push_back(When(P("Solid To Be Created", 0, "ASCII_XYZG_2_SOLID", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), c814));
    s.push_back(Algorithms("MOD", "GENERIC", c814));

    // Repeats the color filter and algorithm pair of the color solids but keeps its output under
    // VPANELS_2_SOLID. Since 825 is outside Is_Color_Solid, these pages do not appear twice.
    constexpr auto c825 = [](int c) { return c == 825; };
    s.push_back(When(P("Solid To Be Created", 0, "VPANELS_2_SOLID", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), c825));
    s.push_back(When(P("Color Filter", 1, "COLOR_FILTER", "ACTIVE", F_Color_Filter), c825));
    s.push_back(Algorithms("COLOR_SOLID", "COLOR", c825));

    constexpr auto c846 = [](int c) { return c == 846; };
    s.push_back(When(Nest("Input", 0, "", "", M_XYZG_Input), c846));
    s.push_back(When(P("Solid To Be Created", 0, "XYZG_2_SOLID", "OUTPUT_SOLID", F_Solid_Output, "Solid Model"), c846));
    s.push_back(Algorithms("MOD", "GENERIC", c846));

    // Command 913 gets the algorithm pair and nothing else from this layout.
    s.push_back(Algorithms("MOD", "GENERIC", [](int c) { return c == 913; }));

    constexpr auto c1022 = [](int c) { return c == 1022; };
    s.push_back(When(P("Solid to be Created", 0, "", "", F_Strat_Solid_Ops), c1022));
    s.push_back(When(P("Stratigraphic Units", 0, "", "", F_Strat_Include), c1022));
    // M_Strat_Model has a page of its own with F_Strat_Solid_Ops, but shows it only for command
    // 757. Here that frame type comes from the first row of this group instead, so widening the
    // 757 test to include 1022 would offer it twice.
    s.push_back(When(Nest("Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model), c1022));
}

// Built like the solid layout: one group of rows for each of five commands, 93, 842, 845, 1001 and
// 1050, with conditions that cannot both hold. The repeated "Dimensions" and "Options" rows are
// needed because each group has its own tab order.
void Add_Grid_Create(Rows& r)
{
    auto& g = r[M_Grid_Create];
    constexpr auto c93 = [](int c) { return c == 93; };
    // Command 93 uses F_Grid with no section or key, whereas the other four groups use
    // F_Grid_Output tied to GRIDMAP / OUTPUT_GRID.
    g.push_back(When(P("Grid File", 0, "", "", F_Grid), c93));
    g.push_back(When(P("Dimensions", 0, "", "", F_Grid_Dimensions), c93));
    g.push_back(When(P("Algorithm", 0, "", "", F_Grid_Algo), c93));
    g.push_back(When(Nest("Options", 0, "", "", M_Grid_Options), c93));

    constexpr auto c842 = [](int c) { return c == 842; };
    g.push_back(When(P("Data Source", 0, "", "", F_Universal_Input, "GRIDMAP"), c842));
    g.push_back(When(P("Grid File", 0, "GRIDMAP", "OUTPUT_GRID", F_Grid_Output, "Grid Model"), c842));
    g.push_back(When(P("Dimensions", 0, "", "", F_Grid_Dimensions), c842));
    g.push_back(When(P("Algorithm", 0, "", "", F_Grid_Algo), c842));
    g.push_back(When(Nest("Options", 0, "", "", M_Grid_Options), c842));

    constexpr auto c845 = [](int c) { return c == 845; };
    g.push_back(When(P("Grid File", 0, "GRIDMAP", "OUTPUT_GRID", F_Grid_Output, "Grid Model"), c845));
    g.push_back(When(P("Dimensions", 0, "", "", F_Grid_Dimensions), c845));
    // The one group whose algorithm page is F_Grid_Algo_Dip; the other groups that have an
    // algorithm page use F_Grid_Algo.
    g.push_back(When(P("Algorithm", 0, "", "", F_Grid_Algo_Dip), c845));
    g.push_back(When(Nest("Options", 0, "", "", M_Grid_Options), c845));

    constexpr auto c1001 = [](int c) { return c == 1001; };
    g.push_back(When(P("Grid File", 0, "GRIDMAP", "OUTPUT_GRID", F_Grid_Output, "Grid Model"), c1001));
    g.push_back(When(P("Dimensions", 0, "", "", F_Grid_Dimensions), c1001));
    g.push_back(When(P("Algorithm", 0, "", "", F_Grid_Algo), c1001));
    g.push_back(When(Nest("Options", 0, "", "", M_Grid_Options), c1001));
    g.push_back(When(P("Filter", 1, "TOTAL_DEPTH", "FILTER", F_Total_Depth), c1001));

    constexpr auto c1050 = [](int c) { return c == 1050; };
    g.push_back(When(P("Data Source", 0, "", "", F_Universal_Input, "GRIDMAP"), c1050));
    g.push_back(When(P("Grid File", 0, "GRIDMAP", "OUTPUT_GRID", F_Grid_Output, "Grid Model"), c1050));
    g.push_back(When(P("Dimensions", 0, "", "", F_Grid_Dimensions), c1050));
    // This group has neither an algorithm page nor the nested options; the null replacement page
    // takes their place.
    g.push_back(When(P("Replace Nulls", 1, "XYZ2GRIDSNAP", "REPLACE_NULLS", F_Replace_Nulls), c1050));
}

// Two texts joined by a bar: a short name, then a longer description. The titles in
// M_Ledger_Output have the same form, so keep the bar when rewording.
const char* const T1 = "Thickness|Label the vertical thickness between the selected upper and lower contacts at each "
                       "borehole. Labels are shown only where both contacts are defined.";

// Fills one slot for each layout, indexed by the TManifold value. Slots that are not assigned stay
// empty vectors, which is how a layout without pages is represented. The order of statements
// between different layouts does not matter, but the order of rows inside a layout is its tab
// order. A brace assignment replaces the whole slot, so rows pushed earlier into the same layout
// would be lost.
Rows Build()
{
    Rows r;
    r[M_BhMap_Grid] = {Nest("Grid Model", 0, "", "", M_Grid_Create), Nest("Contour Options", 0, "", "", M_Contour_Options)};
    // Some frame types occur twice in this layout and are kept apart by parameter.
    // F_BoreMap_TD_Labels takes the manifold's parameter for total depths and the fixed ISOPACH
    // for thickness, the latter only for command 362. F_BoreMap_Tdata_Labels serves I-Data and
    // T-Data with IDATA and TDATA.
    r[M_Bore_Map] = {
        P("Symbols", 1, "BOREHOLE_MAP", "INCLUDE_SYMBOLS", F_BoreMap_Symbols),
        P("Shapes", 1, "BOREHOLE_MAP", "INCLUDE_BUBBLE_MAP", F_Borehole_Bubble_Map),
        P("Rosegrams", 1, "BOREHOLE_MAP", "INCLUDE_PIECHARTS", F_BoreMap_Piecharts),
        P("Log Traces", 1, "BOREHOLE_MAP", "INCLUDE_TRACES", F_BoreMap_Path, "", true),
        P("Borehole IDs", 1, "BOREHOLE_MAP", "INCLUDE_ID", F_BoreMap_ID_Labels, "", true),
        P("Coordinates", 1, "BOREHOLE_MAP", "INCLUDE_XY", F_BoreMap_XY_Labels, "", true),
        P("Elevations", 1, "BOREHOLE_MAP", "INCLUDE_Z", F_BoreMap_Z_Labels, "", true),
        P("Collar Elevations", 1, "BOREHOLE_MAP", "INCLUDE_CE", F_BoreMap_Collr_Labels, "", true),
        P("Total Depths", 1, "BOREHOLE_MAP", "INCLUDE_TD", F_BoreMap_TD_Labels, "", true),
        P(T1, 1, "ISOPACH", "LABEL_THICKNESS", F_BoreMap_TD_Labels, "ISOPACH", false, [](int c) { return c == 362; }),
        P("Stratigraphy Data", 1, "BOREHOLE_MAP", "INCLUDE_STRAT_DATA", F_BoreMap_Strat_Labels, "", true),
        P("Aquifer Data", 1, "BOREHOLE_MAP", "INCLUDE_H2O_DATA", F_BoreMap_Aq_Labels, "", true),
        P("I-Data", 1, "BOREHOLE_MAP", "INCLUDE_IDATA", F_BoreMap_Tdata_Labels, "IDATA"),
        P("T-Data", 1, "BOREHOLE_MAP", "INCLUDE_TDATA", F_BoreMap_Tdata_Labels, "TDATA"),
        P("Optional Fields", 1, "BOREHOLE_MAP", "INCLUDE_OPTIONAL_FIELDS", F_BoreMap_Op_Labels, "", true),
        P("Label Options", 0, "BOREHOLE_MAP", "", F_BoreMap_Label_Ops, "", true),
    };
    r[M_Bore_Surv_3D] = {P("3D Options", 0, "", "", F_BoreSurv_3D_Ops, "", true), Set(PM::Add_3D_Options)};
    r[M_Bore_Surv_Map] = {P("Symbols", 0, "", "", F_BoreSurv_2D_Ops, "", true), Set(PM::Add_Map_Options)};
    // The output page gets the parameter _PROFILE here, while M_Extra_Profile_Stuff uses the same
    // frame type with none.
    r[M_Bore_Surv_Profiles] = {P("Symbols", 0, "", "", F_BoreSurv_2D_Ops, "", true),
                               P("Perimeter", 0, "", "", F_BoreSurv_Profile_Ops, "", true),
                               P("Output Options", 0, "", "", F_Output_2D, "_PROFILE")};
    r[M_Bore_Surv_XYZ] = {P("List Options", 0, "", "", F_DHSurvey, "BOREHOLE_SURVEY"), Set(PM::Add_Ledger_Options)};
    r[M_Cell_Map] = {P("Cell Borders", 0, "", "", F_Cell_Map_Borders, "", true),
                     P("Label Color", 0, "", "", F_Cell_Map_Color, "", true),
                     P("Background Color", 0, "", "", F_Cell_Map_Background, "", true),
                     P("Label Decimals", 0, "", "", F_Cell_Map_Decimals, "", true),
                     P("Label Misc.", 0, "", "", F_Cell_Map_Misc, "", true)};
    r[M_Circ_Sym] = {P("Size && Color", 0, "", "", F_CircSym_Size_Color, "", true),
                     P("Shape && Fill Style", 0, "", "", F_CircSym_Fill_Style, "", true)};
    r[M_Circ_Sym_Size_Color] = {P("Dimensions", 0, "", "", F_CircSym_Dimensions, "", true),
                                P("Color", 0, "", "", F_CircSym_Color, "", true)};
    // Conditions here are either small tests on one command or functions from Command_Features.h
    // passed by name. Smoothing is dropped for 743 only, and polygon clipping appears for 286
    // only. Colored intervals and contour lines have no test, so they show for any command.
    r[M_Contour_Options] = {
        P("Colored Intervals", 1, "MODPLOT", "INCLUDE_BANDS", F_Palette, "MODPLOT"),
        P("Contour Lines", 1, "MODPLOT", "INCLUDE_CONTOURS", F_Contour_Lines),
        P("Smoothing", 1, "MODPLOT", "SMOOTH", F_Smooth_Contours, "", false, [](int c) { return c != 743; }),
        Nest("Labeled Cells", 1, "MODPLOT", "INCLUDE_CELLS", M_Cell_Map, true, Command_Allows_Grid_Cells),
        P("Gradient Vectors", 1, "MODPLOT", "INCLUDE_VECTORS", F_Gradient_Vectors, "", true, Command_Allows_Grid_Vectors),
        P("Clip Map to Polygon", 1, "MODPLOT", "CLIP_MAP_TO_POLYGON", F_Polygon_Source, "MAP", false,
          [](int c) { return c == 286; }),
    };
    // For command 984 the layout still holds its entry, but no entry is shown. Code that wants to
    // know whether there are pages must therefore test the entries, not just whether the list is
    // empty.
    r[M_Display_2D_Grid] = {Set(PM::Add_Map_Options, [](int c) { return c != 984; })};
    r[M_Display_3D] = {Set(PM::Add_3D_Options)};
    r[M_Display_3D_Grid] = {P("Display as Flat Surface", 1, "MODPLOT", "FLAT", F_Flat_Surface), Set(PM::Add_3D_Options)};
    r[M_Display_Image_3D] = {P("Drape", 1, "PIC_CALIBRATE", "DRAPE", F_Drape_Options),
                             P("Float", 1, "PIC_CALIBRATE", "FLOAT", F_Float_Options), Set(PM::Add_3D_Options)};
    r[M_Display_Map] = {Set(PM::Add_Map_Options)};
    // The tests combine by command. For 906 the thresholds page appears and the block diagram does
    // not; for 156 both of these and the volumetrics page are out, leaving just the 3D options.
    // The volumetrics test rules out 156 before it asks the general feature function, so that
    // function's answer for 156 has no effect here.
    r[M_Display_Solid] = {
        P("Thresholds", 0, "", "", F_Thresholds, "SHOW_GRAPHICS", false, [](int c) { return c == 906; }),
        P("Block Diagram", 0, "", "", F_Block_Type, "MODPLOT", false, [](int c) { return !In(c, {156, 214, 906, 913}); }),
        P("Include Volumetrics", 1, "SOLID_VOL", "INCLUDE", F_Solid_Volumetrics, "", false,
          [](int c) { return c != 156 && Command_Allows_Solid_Volumetrics(c); }),
        Set(PM::Add_3D_Options),
    };
    r[M_Drape] = {P("Image Source", 0, "", "", F_Image_Selector, "", true),
                  P("Drape Options", 0, "", "", F_Drape_Options, "", true)};
    r[M_Drape_Float] = {P("Drape", 1, "ZB2D_2_ZB3D", "DRAPE", F_Drape_Options, "", true),
                        P("Float", 1, "ZB2D_2_ZB3D", "FLOAT", F_Float_Options, "", true)};
    // The first four rows depend on the command's features, while the separator row "-" and the
    // output page have no test. A command with none of the four features still gets those last
    // two.
    r[M_Extra_Profile_Stuff] = {
        P("Labeled Axes", 1, "EXTRAS", "2D_AXIS_LABELS", F_Labeled_Axes, "", false, Command_Allows_2D_Axis_Labels),
        P("Other 2D Files", 1, "EXTRAS", "2D_FILES", F_Overlay_2D, "", false, Command_Allows_2D_Files),
        P("Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D", false, Command_Allows_2D_Peripherals),
        P("Border", 1, "EXTRAS", "2D_BORDER", F_Border, "", false, Command_Allows_2D_Border),
        P("-", 0, "", "", F_Empty),
        P("Output Options", 0, "", "", F_Output_2D),
    };
    // The last two rows are the same page under two titles, with opposite tests, so exactly one
    // appears: "Image Options" for 1061, "Float Options" for any other command. Change both tests
    // together.
    r[M_Float] = {P("Image Source", 0, "", "", F_Image_Selector, "", true),
                  P("Image Options", 0, "", "", F_Float_Options, "", true, [](int c) { return c == 1061; }),
                  P("Float Options", 0, "", "", F_Float_Options, "", true, [](int c) { return c != 1061; })};
    r[M_Flow] = {P("Sampling Interval", 0, "", "", F_Flow_Interval),
                 P("Gradient Filter", 1, "FLOW", "GRADIENT_FILTER", F_Flow_Gradient),
                 P("Drainage Area Filter", 1, "FLOW", "MIN_DISCHARGE_FILTER", F_Flow_Min_Area),
                 P("Isolate Watershed", 1, "FLOW", "ISOLATE_WATERSHED", F_Flow_Isolate),
                 P("Filter By Stratigraphy", 1, "FLOW", "STRAT_FILTER", F_Flow_Strat_Filter)};
    // May stand anywhere in this function, since it is the only code that fills the M_Grid_Create
    // slot.
    Add_Grid_Create(r);
    // Passes the parameter on to M_Grid_Options, so a frame that nests this layout with Own set,
    // as M_Strat_Model does, reaches the gridding options two levels down. The dimensions page
    // takes no parameter.
    r[M_Grid_Method] = {P("Dimensions", 0, "", "", F_Grid_Dimensions), P("Algorithm", 0, "", "", F_Grid_Algo, "", true),
                        Nest("Options", 0, "", "", M_Grid_Options, true)};
    // Pages that depend on the caller take the manifold's parameter; the others use fixed
    // settings. Not all toggles are under GRIDDING: added points, declustering and the polygon
    // filter have sections of their own. "Add Points" is left out for 81 and 757.
    r[M_Grid_Options] = {
        P("Add Points", 1, "ADD_XYZ", "ACTIVE", F_Add_XYZ, "", false, [](int c) { return c != 81 && c != 757; }),
        P("Decluster", 1, "DECLUSTER_XYZ", "ACTIVE", F_Declustering, "2D_MAP"),
        P("Densify", 1, "GRIDDING", "DENSIFY", F_Densify, "", true),
        P("Distance", 1, "GRIDDING", "MAX_DISTANCE_FILTER", F_Max_Grid_Distance, "", true),
        P("High Fidelity", 1, "GRIDDING", "HIGH_FIDELITY", F_HiFi_Gridding, "", true),
        P("Logarithmic", 1, "GRIDDING", "LOGARITHMIC", F_Log_Grid, "", true),
        P("Polyenhance", 1, "GRIDDING", "POLYENHANCE", F_Poly_Enhance, "", true),
        P("Polygon", 1, "MOD", "POLYGON_FILTER", F_PolyClip_Options),
        P("Smoothing", 1, "GRIDDING", "SMOOTH", F_Grid_Smoothing),
        P("Z = Color", 1, "GRIDDING", "Z_EQUALS_COLOR", F_Color_Gridding, "", true),
    };
    r[M_GT_3D] = {P("Color Scheme", 0, "", "", F_GT_Color_Scheme, "", true), Set(PM::Add_3D_Options)};
    r[M_GT_Report] = {P("Report Type", 0, "", "", F_GT_Composite_Report), Set(PM::Add_Ledger_Options)};
    // Both rows take their section from the manifold's parameter. With a parameter X, the filter
    // works in section X, and the resampling page uses X with the key RESAMPLE and also hands X to
    // its frame. The T-data and P-data filter layouts are built the same way.
    r[M_Idata_Filter] = {G_Filter(), PS("Resample", 1, "RESAMPLE", F_Idata_Resampling, true)};
    // The filter layout with a page in front that saves the points. That page has a fixed section,
    // IDATA_SOLID, and so does not follow the manifold's parameter as the other two rows do.
    r[M_Idata_Filter_P] = {P("Save Points To File", 1, "IDATA_SOLID", "POINT_FILE", F_Output_File, "VNDAT:Datasheet"),
                           G_Filter(), PS("Resample", 1, "RESAMPLE", F_Idata_Resampling, true)};
    // Three rows, CSV, TXT and RTF, have no test. Command 608 sees just those, 885 sees all five,
    // and other commands see four, without the polygon table.
    r[M_Ledger_Output] = {
        P("Polygon Table|Save within Project Borehole Database.", 1, "LEDGER", "OUTPUT_POLYGON_TABLE", F_Single_Table, "",
          false, [](int c) { return c == 885; }),
        P("VnDat (Vantrel)|Save output as Vantrel Datasheet file.", 1, "LEDGER", "OUTPUT_VNDAT", F_Output_VnDat, "", false,
          [](int c) { return c != 608; }),
        P("CSV (Excel)|Save output as CSV (Comma Separated Values) file.", 1, "LEDGER", "OUTPUT_CSV", F_Output_CSV),
        P("TXT (Notepad)|Save output as text (ASCII Unicode) file.", 1, "LEDGER", "OUTPUT_TXT", F_Output_Txt),
        P("RTF (Word)|Save output as RTF (Rich Text Format) File.", 1, "LEDGER", "OUTPUT_RTF", F_Output_RTF),
    };
    // The 3D log layouts share F_Log_3D_Column and tell it which log it serves by parameter, here
    // L3_AQUIFER. A wrong name would make the page work on another log's column.
    r[M_Log_3D_Aquifers] = {P("Aquifer(s)", 0, "", "", F_Aq_Input),
                            P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_AQUIFER"),
                            P("Symbols && Captions", 0, "", "", F_Log_3D_Aquifers)};
    r[M_Log_3D_Bitmaps] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_BITMAP"),
                           P("Appearance", 0, "", "", F_Log_3D_Bitmaps)};
    r[M_Log_3D_Const] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_CONSTRUCTION"),
                         P("Label Intervals", 1, "L3_CONSTRUCTION", "LABEL_INTERVALS", F_Log_3D_Int_Labels, "L3_CONSTRUCTION")};
    r[M_Log_3D_Depth] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_DEPTHBAR"),
                         P("Labeling", 0, "", "", F_Log_3D_Depth)};
    r[M_Log_3D_Fractures] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_FRACTURE"),
                             P("Appearance", 0, "", "", F_Log_3D_Fractures)};
    // The I-data, P-data and T-data logs take the manifold's parameter where the other 3D logs
    // name a fixed one, so one layout can serve several tracks.
    r[M_Log_3D_Idata] = {P("Track", 0, "", "", F_Idata, "", true), P("Column Attributes", 0, "", "", F_Log_3D_Column, "", true),
                         P("Scaling", 0, "", "", F_Log_Scaling, "", true), P("Appearance", 0, "", "", F_Log_3D_Idata, "", true)};
    r[M_Log_3D_Lith] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_LITH"),
                        P("Label Intervals", 1, "L3_LITH", "LABEL_INTERVALS", F_Log_3D_Int_Labels, "L3_LITH"),
                        P("Show Contacts", 1, "L3_LITH", "SHOW_CONTACTS", F_Log_3D_Contacts, "L3_LITH")};
    r[M_Log_3D_Patterns] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_PATTERN"),
                            P("Plot Captions", 1, "L3_PATTERN", "PLOT_CAPTIONS", F_Empty)};
    r[M_Log_3D_Pdata] = {P("Track", 0, "", "", F_Pdata, "", true), P("Column Attributes", 0, "", "", F_Log_3D_Column, "", true),
                         P("Scaling", 0, "", "", F_Log_Scaling, "", true), P("Appearance", 0, "", "", F_Log_3D_Pdata, "", true)};
    r[M_Log_3D_Strat] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_STRAT"),
                         P("Label Intervals", 1, "L3_STRAT", "LABEL_INTERVALS", F_Log_3D_Int_Labels, "L3_STRAT")};
    r[M_Log_3D_ZerezIviri] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_ZEREZIVIRI"),
                              P("Label Intervals", 1, "L3_ZEREZIVIRI", "LABEL_INTERVALS", F_Log_3D_Int_Labels, "L3_ZEREZIVIRI")};
    r[M_Log_3D_Symbols] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_SYMBOL"),
                           P("Plot Captions", 1, "L3_SYMBOL", "PLOT_CAPTIONS", F_Empty)};
    // The track row differs from the I-data and P-data ones: its section is the manifold's
    // parameter, with the key TRACK. The appearance page is the I-data frame type, so a change to
    // that frame affects both logs.
    r[M_Log_3D_Tdata] = {PS("Track", 0, "TRACK", F_Tdata, true), P("Column Attributes", 0, "", "", F_Log_3D_Column, "", true),
                         P("Scaling", 0, "", "", F_Log_Scaling, "", true), P("Appearance", 0, "", "", F_Log_3D_Idata, "", true)};
    r[M_Log_3D_Vectors] = {P("Column Attributes", 0, "", "", F_Log_3D_Column, "L3_VECTOR"),
                           P("Appearance", 0, "", "", F_Log_3D_Vectors)};
    r[M_PayZone_2_Path_3D] = {P("Diagram Options", 0, "", "", F_Well_Path_3D), Set(PM::Add_3D_Options)};
    r[M_Pdata_Filter] = {G_Filter(), PS("Resample", 1, "RESAMPLE", F_Pdata_Resampling, true)};
    r[M_Pdata_Filter_P] = {P("Save Points To File", 1, "PDATA_SOLID", "POINT_FILE", F_Output_File, "VNDAT:Datasheet"),
                           G_Filter(), PS("Resample", 1, "RESAMPLE", F_Pdata_Resampling, true)};
    r[M_Pie_Map] = {P("Dimensions", 0, "", "", F_Object_Size, "1"),
                    P("Labels", 1, "PIE_CHART_LABELS", "ACTIVE", F_Pie_Chart_Labels)};
    r[M_PLS_Map] = {P("Extent", 0, "", "", F_PLS_Map_Extents, "", true), P("Map", 0, "", "", F_PLS_Map_Options, "", true)};
    r[M_Project_Settings] = {P("Project Name/Folder*", 0, "", "", F_Empty),
                             P("Coordinate System", 0, "", "", F_Project_Coordinates),
                             P("Dimensions", 0, "", "", F_Project_Dimensions),
                             P("Output Units", 0, "", "", F_Project_Units),
                             P("Site Image", 0, "", "", F_Project_Image)};
    // Appends eleven pages without options to the five assigned just above, sixteen in all. The
    // assignment has to come first, because it would wipe out rows pushed before it. Each t points
    // to a string literal, so the title kept in the entry outlives the loop.
    for (const char* t : {"Ground Surface Model", "Infrastructure", "Clipping Polygon", "Lithology Types*",
                          "Stratigraphy Types*", "Aquifers*", "Faults*", "I-Data Types*", "T-Data Types*",
                          "P-Data Types*", "Subsites*"})
        r[M_Project_Settings].push_back(P(t, 0, "", "", F_Empty));
    r[M_RadialGram_Map] = {P("Dimensions", 0, "", "", F_RadialGram_Map),
                           P("Labels", 1, "PIE_CHART_LABELS", "ACTIVE", F_Pie_Chart_Labels)};
    r[M_Slice_Map] = {P("Line Type", 0, "", "", F_Slice_Line_Ops), Set(PM::Add_LocMap_Options)};
    r[M_Solid_2_Grid] = {P("Type of Conversion", 0, "", "", F_Solid_Conversions),
                         P("Smoothing", 1, "GRIDDING", "SMOOTH", F_Grid_Smoothing)};
    Add_Solid_Create(r);
    r[M_Spider_Map] = {P("Dimensions", 0, "", "", F_Spider_Map),
                       P("Labels", 1, "PIE_CHART_LABELS", "ACTIVE", F_Pie_Chart_Labels)};
    // The parameter runs down through M_Grid_Method to M_Grid_Options, since each nested row sets
    // Own. The last page is an exception: it takes no parameter and shows for command 757 only.
    r[M_Strat_Model] = {
        Nest("Gridding Method", 0, "", "", M_Grid_Method, true),
        P("Modeling Sequence", 0, "", "", F_Modeling_Sequence, "", true),
        P("Constraining Surface", 1, "STRAT_MODELING", "GROUND_FILTER", F_StratMod_Grnd_Filter, "", true),
        P("Baseplate", 1, "BASEPLATE", "ACTIVE", F_StratMod_Base_Plate, "", true),
        P("Save As Solid Model", 1, "EXTRAS", "CREATE_STRAT_BLOCKMOD", F_Strat_Solid_Ops, "", false,
          [](int c) { return c == 757; }),
    };
    r[M_Striplogs_2D] = {
        P("Clip", 1, "EXTRAS", "SNIP", F_Snip, "", false, Command_Allows_Snip),
        P("Projection", 0, "", "", F_Log2D_WormType, "", false, Command_Allows_Log_Projection),
        P("Save Log List", 1, "EXTRAS", "SAVE_LOG_LIST", F_Log_List),
        P("Collar Distances", 1, "EXTRAS", "SHOW_COLLARDIST", F_Collar_Distance, "", false, Command_Allows_Collar_Distances),
        P("Strip Map", 1, "EXTRAS", "2D_STRIP_MAP", F_Strip_Map, "", false, Command_Allows_2D_Strip_Map),
    };
    // The first two pages use one frame type for two grids; each row repeats its section as the
    // parameter so that the frame can tell which grid it serves. Section and parameter must be
    // changed together.
    r[M_Surface_Profile] = {P("Grid #1", 1, "SURFACE_PROFILE", "ACTIVE", F_Surface_Profile, "SURFACE_PROFILE"),
                            P("Grid #2", 1, "SURFACE_PROFILE_2", "ACTIVE", F_Surface_Profile, "SURFACE_PROFILE_2"),
                            P(">2 Grids", 1, "SURFACE_PROFILE_N", "ACTIVE", F_Multi_Grid_Profile)};
    r[M_Symbol_Labels] = {P("Content", 0, "", "", F_Rad_Lab_Content, "", true),
                          P("Leader Lines", 0, "", "", F_Rad_Lab_Leader, "RADLAB"),
                          P("Orientation", 0, "", "", F_Rad_Lab_Orientation, "RADLAB"),
                          P("Dimensions", 0, "", "", F_Rad_Lab_Dimensions, "RADLAB")};
    // The first two rows are one page under two titles with opposite tests, so exactly one
    // appears. Command 777 gets "XY(Z) Columns"; a command that Has_XYZ_Columns rejects gets
    // "Elevation Column".
    r[M_Symbol_Options] = {
        P("XY(Z) Columns", 0, "", "", F_XY_Columns, "SYMAP", false, Has_XYZ_Columns),
        P("Elevation Column", 0, "", "", F_XY_Columns, "SYMAP", false, [](int c) { return !Has_XYZ_Columns(c); }),
        P("Uniform Raster Symbols", 1, "SYMAP", "PLOT_UNIRAS", F_UniRas_Symbols, "", true),
        P("Column-Based Raster Symbols", 1, "SYMAP", "PLOT_COLRAS", F_ColRas_Symbols, "", true),
        P("Table-Based Raster Symbols", 1, "SYMAP", "PLOT_TABRAS", F_TabRas_Symbols, "", true),
        P("Uniform Vector Symbols", 1, "SYMAP", "PLOT_UNISYM", F_Uniform_Symbols, "", true),
        P("Column-Based Vector Symbols", 1, "SYMAP", "PLOT_COLMSYM", F_Column_Based_Symbols, "", true),
        P("Table-Based Vector Symbols", 1, "SYMAP", "PLOT_TABSYM", F_Table_Based_Symbols, "", true),
        Nest("Proportional Shapes", 1, "SYMAP", "PLOT_CIRCSYM", M_Circ_Sym, true),
        P("Strike && Dip Symbols", 1, "SYMAP", "PLOT_STRIKE_DIP", F_Strike_Dip_Map, "", true),
        P("Images", 1, "SYMAP", "INCLUDE_IMAGES", F_Symbol_Images, "", true),
        Nest("Symbol Labels", 1, "RADLAB", "PLOT_LABELS", M_Symbol_Labels, true),
        P("Block Labels", 1, "BLOCK_LBL", "PLOT_LABELS", F_Block_Labels, "", true),
        P("Anchored Text", 1, "ANCHOR_LBL", "PLOT_LABELS", F_Anchored_Text, "", true),
    };
    r[M_Tdata_Filter] = {G_Filter(), PS("Resample", 1, "RESAMPLE", F_Idata_Resampling, true)};
    r[M_Tdata_Filter_P] = {P("Save Points To File", 1, "TDATA_SOLID", "POINT_FILE", F_Output_File, "VNDAT:Datasheet"),
                           G_Filter(), PS("Resample", 1, "RESAMPLE", F_Idata_Resampling, true)};
    r[M_Ternary] = {P("Vertex Titles", 0, "", "", F_Ternary_Titles, "", true),
                    P("Subdivisions", 1, "TERNARY", "PLOT_SUBDIVISIONS", F_Ternary_Subdivisions, "", true),
                    P("Triangle Perimeter", 1, "TERNARY", "PLOT_PERIMETER", F_Ternary_Perimeter, "", true),
                    P("Axis Labeling", 1, "TERNARY", "LABEL_AXES", F_Ternary_Axes, "", true),
                    P("Tick Marks", 1, "TERNARY", "PLOT_TICKS", F_Ternary_Ticks, "", true),
                    P("Classification Overlays", 1, "TERNARY", "PLOT_CLASSIFICATION_OVERLAY", F_Ternary_Overlay, "", true),
                    P("Font Size && Colors", 0, "", "", F_Ternary_Fonts, "", true),
                    Nest("Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, true)};
    // Repeats rows of M_Contour_Options without their conditions instead of nesting that layout,
    // so its command tests do not apply here and a change there has to be made here as well.
    r[M_Ternary_Contours] = {P("Grid Density", 0, "", "", F_Ternary_Density, "", true),
                             P("Colored Intervals", 1, "MODPLOT", "INCLUDE_BANDS", F_Palette, "MODPLOT"),
                             P("Contour Lines", 1, "MODPLOT", "INCLUDE_CONTOURS", F_Contour_Lines),
                             P("Smoothing", 1, "MODPLOT", "SMOOTH", F_Smooth_Contours),
                             Nest("Labeled Cells", 1, "MODPLOT", "INCLUDE_CELLS", M_Cell_Map, true),
                             P("Gradient Vectors", 1, "MODPLOT", "INCLUDE_VECTORS", F_Gradient_Vectors, "", true)};
    r[M_TriMap] = {P("Data Source", 0, "", "", F_Universal_Input, "TRICON"),
                   Nest("Contour Options", 0, "", "", M_Contour_Options, true),
                   P("Triangle Network", 1, "EZMAP", "INCLUDE_NETWORK", F_Triangle_Map, "", true),
                   P("Interpolate Edge Points", 1, "EZMAP", "INTERPOLATE_EDGE_POINTS", F_Empty, "", true),
                   P("Decluster", 1, "DECLUSTER_XYZ", "ACTIVE", F_Declustering, "2D_MAP")};
    // The labeling page takes its section from the manifold's parameter and receives that
    // parameter too, but has no key.
    r[M_Volumetrics_Report] = {P("Classify", 1, "VOLUMETRICS", "CLASSIFY", F_Reserve_Report, "", true),
                               P("Volume-to-Mass", 1, "VOLUMETRICS", "MASSCALC", F_MassCalc, "", true),
                               PS("Labeling", 0, "", F_Volumetric_Labels, true), Set(PM::Add_Ledger_Options)};
    r[M_Vpanel_XZYG_Diagram] = {P("Sphere Radius", 0, "", "", F_Single_Real, "V_PANELS_TO_XYZG"), Set(PM::Add_3D_Options)};
    // Names XYZG_INPUT in each row, including the filter, and uses no manifold parameter. That is
    // what lets M_Solid_Create nest it without passing one.
    r[M_XYZG_Input] = {P("Data Source", 0, "", "", F_Universal_Input, "XYZG_INPUT"), G_Filter("XYZG_INPUT"),
                       P("Create Report", 1, "XYZG_INPUT", "SHOW_REPORT", F_Create_Report)};
    r[M_XYZ_2_Path_3D] = {P("Diagram Options", 0, "", "", F_XYZ_2_Path_3), Set(PM::Add_3D_Options)};
    return r;
}

}  // namespace

const std::vector<TManifold_Entry>& Manifold_Pages(TManifold Manifold)
{
    // Built on the first call and constant from then on. The language guarantees that a static
    // local is initialized once even when threads arrive together, so callers on any thread may
    // read it without a lock and may keep the returned reference.
    static const Rows rows = Build();
    static const std::vector<TManifold_Entry> none;
    // The value is compared as an int so that a number cast into the enumeration is caught at both
    // ends: -1 and Manifold_Count both give the empty list instead of reading outside the array.
    // That list is static as well, because the function returns a reference.
    const int m = static_cast<int>(Manifold);
    return m >= 0 && m < Manifold_Count ? rows[static_cast<std::size_t>(m)] : none;
}

// The null test must come first, as most entries have no condition and calling a null function
// pointer is undefined.
bool Manifold_Entry_Shown(const TManifold_Entry& Entry, int Command) { return !Entry.Shown || Entry.Shown(Command); }
