// The solid diagram's layer-surface displays: stratigraphic units (757), an isopach between two
// units (363), a lithology type's surfaces from a lithology solid (442) and the aquifers (81),
// each layer drawn as its top and base surfaces and the walls between them.
#include "compilers/solid/Solid_Surfaces.h"

#include "compilers/solid/Formation_Profile.h"
#include "compilers/solid/Make_Bin_Strat.h"
#include "compilers/solid/Solid_Commands.h"
#include "Zembra3D/Solid_Volumetrics.h"
#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "datasheet/Time_Filter.h"
#include "gridding/VN_Grid.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double Null_Below = -9.99999e26;

// Written as a negated comparison so that NaN counts as null too.
bool Is_Null(double v) { return !(v > Null_Below); }
bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }

std::string Lower(std::string s)
{
    // The cast to unsigned char is required, because std::tolower is undefined for the negative
    // values a plain char may hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name with Suffix put before its ".vngrd" extension (found without regard to case).
std::string Derived_Name(const std::string& File, const std::string& Suffix)
{
    // Lowering keeps the length, so a position found in the copy is valid in the original.
    // "Top.VNGRD" with "_clipped" becomes "Top_clipped.VNGRD"; a name without the extension gets
    // the suffix at its end.
    const std::size_t at = Lower(File).rfind(".vngrd");
    if (at == std::string::npos) return File + Suffix;
    return File.substr(0, at) + Suffix + File.substr(at);
}

// Needed after writing through Data directly, which leaves Z_Min and Z_Max as they were. The range
// is reversed first and each live node is saved onto itself so that Save_Node can widen it again.
void Recompute_Range(TVN_Grid& g)
{
    g.Z_Min = 1e27, g.Z_Max = -1e27;
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y)
            if (!Is_Null(g.Node(x, y))) g.Save_Node(x, y, g.Node(x, y));
}

// After Recompute_Range, a grid with no live node still has its reversed range, and that is what
// this detects.
bool Any_Node(const TVN_Grid& g) { return g.Z_Max >= g.Z_Min; }

// Null has two meanings: a missing file leaves Failed as it was, while a file that is there but
// cannot be loaded sets it.
std::unique_ptr<TVN_Grid> Load_If_There(const std::string& File, const std::string& What, bool& Failed)
{
    if (!File_Exists(File)) return nullptr;
    auto g = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(g.get(), File, What, nullptr, false)) {
        Failed = true;
        return nullptr;
    }
    return g;
}

// Both grids clipped; when anything changed both are saved under "_clipped" names.
bool Clip_And_Save(TVN_Grid& Top, TVN_Grid& Base, const std::string& Top_File, const std::string& Base_File,
                   double Cutoff)
{
    // An unchanged pair is a success that writes no file. When saving fails, the two grids in
    // memory stay clipped all the same.
    if (!Peekaboo_Clip(Top, Base, Cutoff)) return true;
    return Save_Grid_Logged(&Top, Derived_Name(Top_File, "_clipped"), "peekaboo clipped superface grid", nullptr, false) &&
           Save_Grid_Logged(&Base, Derived_Name(Base_File, "_clipped"), "peekaboo clipped subface grid", nullptr, false);
}

// What a layer surface's rendering changes from the MODPLOT map options.
struct TSurface_Look {
    // Callers fill this struct by position, so the order of the fields must not change.
    TScene_Element* Parent = nullptr;
    // When one of the Set_ flags is false, the matching ModPlot settings stay as loaded.
    bool Set_Parent = true;
    std::string Group_Name;
    bool Set_Group = true;
    TColor Fill = 0;
    bool Set_Min_Color = false;
    bool Set_Bands_And_Skirt = true;
};

bool Render_Surface(std::uint32_t Command, Zb3D_Object& Scene, TVN_Grid& Grid, const std::string& File,
                    const TSurface_Look& Look)
{
    const TModPlot_Targets targets(nullptr, &Scene);
    // Loading comes before the assignments because they replace some of the options it reads; the
    // other way round, the load could undo them.
    if (!ModPlot.Load(Command, &Grid, File, "Solid_Surfaces")) return false;
    if (Look.Set_Parent) ModPlot.Parent_Element = Look.Parent;
    if (Look.Set_Group) ModPlot.Group_Name = Look.Group_Name;
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    ModPlot.Zb2D = nullptr;
    ModPlot.Zb3D = &Scene;
    ModPlot.Color_Scheme = 4;
    ModPlot.Fill_Color = Look.Fill;
    if (Look.Set_Min_Color) ModPlot.Min_Color = Look.Fill;
    ModPlot.Flat = false;
    if (Look.Set_Bands_And_Skirt) {
        ModPlot.Include_Bands = true;
        ModPlot.Skirt = false;
    }
    ModPlot.Include_Contours = false;
    return Render_Grid();
}

}  // namespace

// ---- grid operations

bool Peekaboo_Clip(TVN_Grid& Top, TVN_Grid& Base, double Cutoff)
{
    // Leaves the two grids null at the same nodes and removes the nodes where they lie too close
    // together. Base is read at Top's indices, so both must share one node layout.
    bool changed = false;
    const auto null_out = [&changed](TVN_Grid& g, int x, int y) {
        // A node that is already null does not count as a change, so a second run with the same
        // cutoff returns false and nothing is saved again.
        if (Is_Null(g.Node(x, y))) return;
        g.Data[x][y] = No_Data_Value;
        changed = true;
    };
    for (int x = 0; x < Top.X_Nodes; ++x)
        for (int y = 0; y < Top.Y_Nodes; ++y) {
            const double t = Top.Node(x, y), b = Base.Node(x, y);
            if (Is_Null(t))
                null_out(Base, x, y);
            else if (Is_Null(b))
                null_out(Top, x, y);
            else if (std::fabs(t - b) <= Cutoff) {
                // The distance is absolute, so it also applies where Base lies slightly above Top.
                // With a cutoff of 0.5, 10.3 over 10.0 is removed and 10.8 over 10.0 stays; a
                // cutoff of 0 removes only equal nodes.
                null_out(Top, x, y);
                null_out(Base, x, y);
            }
        }
    if (changed) {
        Recompute_Range(Top);
        Recompute_Range(Base);
    }
    return changed;
}

// One node with Top strictly above Base is enough; nodes that touch, cross or lack either surface
// do not count.
bool Has_Thickness(const TVN_Grid& Top, const TVN_Grid& Base)
{
    for (int x = 0; x < Top.X_Nodes; ++x)
        for (int y = 0; y < Top.Y_Nodes; ++y) {
            const double t = Top.Node(x, y), b = Base.Node(x, y);
            if (!Is_Null(t) && !Is_Null(b) && t > b) return true;
        }
    return false;
}

void Despeckle_Grid(TVN_Grid& Grid)
{
    // Repeats until a pass removes nothing, because removing one node can isolate the next. It
    // must end, since each further pass has cost at least one live node.
    for (bool changed = true; changed;) {
        changed = false;
        // The outermost nodes are never removed, as they do not have all eight neighbours; they
        // still count as neighbours of the inner ones.
        for (int i = 1; i < Grid.X_Nodes - 1; ++i)
            for (int j = 1; j < Grid.Y_Nodes - 1; ++j) {
                if (Is_Null(Grid.Node(i, j))) continue;
                int live = 0;
                for (int di = -1; di <= 1; ++di)
                    for (int dj = -1; dj <= 1; ++dj)
                        if ((di || dj) && !Is_Null(Grid.Node(i + di, j + dj))) ++live;
                // Two adjacent live nodes on their own both go: the first has one live neighbour,
                // and after it is removed the second has none. In a 2 x 2 block each node has
                // three, so the block stays.
                if (live <= 1) {
                    Grid.Data[i][j] = No_Data_Value;
                    changed = true;
                }
            }
    }
    Recompute_Range(Grid);
}

// Traces the border of the live area by visiting each null node and joining live neighbours within
// each of its four quadrants. Wall receives the grid indices of the two ends, not coordinates. A
// straight border beside two null nodes is found from both, so the same wall may be passed twice.
void For_Each_Interior_Wall(const TVN_Grid& Grid, const std::function<void(int, int, int, int)>& Wall)
{
    // The edge neighbours in turn, each with the diagonal between it and the next.
    static const int edge[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    // Entry k must lie between edge k and edge k + 1 (wrapping after 3), as the quadrant test
    // below pairs them by index.
    static const int diagonal[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < Grid.X_Nodes; ++i)
        for (int j = 0; j < Grid.Y_Nodes; ++j) {
            if (!Is_Null(Grid.Node(i, j))) continue;
            const auto live = [&](const int* d) { return !Is_Null(Grid.Node(i + d[0], j + d[1])); };
            // In each quadrant two live edge neighbours are joined directly, and otherwise the
            // live one is joined to the diagonal. Around null (5, 5) with (5, 4) and (4, 5) live,
            // the wall runs between those two; if (4, 5) is null but (4, 4) is live, it runs from
            // (5, 4) to (4, 4). A diagonal neighbour alone gives no wall.
            for (int k = 0; k < 4; ++k) {
                const int* e = edge[k];
                const int* f = edge[(k + 1) % 4];
                const int* d = diagonal[k];
                if (live(e)) {
                    if (live(f))
                        Wall(i + e[0], j + e[1], i + f[0], j + f[1]);
                    else if (live(d))
                        Wall(i + e[0], j + e[1], i + d[0], j + d[1]);
                } else if (live(d) && live(f)) {
                    Wall(i + d[0], j + d[1], i + f[0], j + f[1]);
                }
            }
        }
}

// Treats each node as one full cell: 12 over 10 with a spacing of 50 by 50 adds 2 * 2500 = 5000.
// The sum is signed, so cells where Lower is above Upper subtract. Lower is read at Upper's
// indices and must match its layout.
double Layer_Volume(const TVN_Grid& Upper, const TVN_Grid& Lower)
{
    double volume = 0;
    for (int x = 0; x < Upper.X_Nodes; ++x)
        for (int y = 0; y < Upper.Y_Nodes; ++y) {
            const double u = Upper.Node(x, y), l = Lower.Node(x, y);
            if (!Is_Null(u) && !Is_Null(l)) volume += (u - l) * Upper.X_Spacing * Upper.Y_Spacing;
        }
    return volume;
}

// ---- the layers

bool TSolid_Diagram_Compiler::Create_Edge_Panels(TScene_Element* Parent, TVN_Grid& Upper, const TVN_Grid& Lower,
                                                 TColor Color)
{
    Devavu_Say("Creating edge polygons ...");
    TScene_Element* sides = Zb3D->group(Parent, "Sides");
    const Pattern_Rec pattern{1, 1, Color, 0, 1};
    // The four outer panels run along the first and last node of each axis; the gaps inside the
    // grid are closed separately by the interior walls.
    const double x0 = Upper.X_Global(0), x1 = Upper.X_Global(Upper.X_Nodes - 1);
    const double y0 = Upper.Y_Global(0), y1 = Upper.Y_Global(Upper.Y_Nodes - 1);
    Create_3D_Formation_Profile(*Zb3D, sides, "West", Upper, Lower, x0, y0, x0, y1, pattern, 0);
    Create_3D_Formation_Profile(*Zb3D, sides, "North", Upper, Lower, x0, y1, x1, y1, pattern, 0);
    Create_3D_Formation_Profile(*Zb3D, sides, "East", Upper, Lower, x1, y1, x1, y0, pattern, 0);
    Create_3D_Formation_Profile(*Zb3D, sides, "South", Upper, Lower, x0, y0, x1, y0, pattern, 0);
    // Removes stray nodes first so that they get no walls of their own. This changes the caller's
    // grid, so a volume computed after this call leaves those nodes out.
    Despeckle_Grid(Upper);
    For_Each_Interior_Wall(Upper, [&](int i1, int j1, int i2, int j2) {
        const auto top = [&](int i, int j) { return xyz_type{Upper.X_Global(i), Upper.Y_Global(j), Upper.Node(i, j)}; };
        const auto bottom = [&](int i, int j) {
            const double l = Lower.Node(i, j);
            // Where the lower surface is missing the wall shrinks to zero height at that end,
            // instead of plunging to the null value.
            return xyz_type{Upper.X_Global(i), Upper.Y_Global(j), Is_Null(l) ? Upper.Node(i, j) : l};
        };
        TScene_Element* wall = Zb3D->TriList_Start(sides, "Int", Color, 1);
        for (const xyz_type& p : {top(i1, j1), top(i2, j2), bottom(i1, j1), bottom(i2, j2)}) Zb3D->vertex(wall, p);
    });
    return true;
}

void TSolid_Diagram_Compiler::Compute_Strata_Volume(const TVN_Grid& Upper, const TVN_Grid& Lower, double& Volume,
                                                    double& Mass, std::string& Density_Text, std::string& Volume_Text,
                                                    std::string& Mass_Text)
{
    Devavu_Say("Computing volume & mass ...");
    // The volume comes from the grids alone, but the density is read from whichever unit row is
    // current, so the caller must have located the layer's unit beforehand.
    Volume = Layer_Volume(Upper, Lower);
    double density = No_Data_Value;
    if (StratUnitData) {
        const TField& d = StratUnitData->FieldByName("Density");
        if (!d.IsNull() && d.AsFloat() >= Null_Below) density = d.AsFloat();
    }
    // The density units are kept per table, so the layer type decides which section is asked.
    const TVN_Units units = Read_Opt_Units(LayerType == lttStrat ? "STRAT_TABLE" : "ZEREZIVIRI_TABLE", "DENSITY_UNITS");
    Mass = 0;
    // Mass and the three texts get their results here; with no density on record, the no-data
    // value is what is passed in.
    Density_Units_Caption(Upper.Unitz.XY_Units, density, units, Volume, Mass, Density_Text, Volume_Text, Mass_Text);
}

bool TSolid_Diagram_Compiler::Create_Zb3D_Strata(TScene_Element* Parent, const std::string& Superface,
                                                 const std::string& Subface, bool Peekaboo, double Cutoff, bool Offset,
                                                 double Offset_Distance)
{
    // The superface's row stays current: its colour and density are the layer's.
    if (!Locate_Unit(Subface) || !Locate_Unit(Superface)) return false;
    const TColor color = static_cast<TColor>(StratUnitData->FieldByName("Background").AsInteger());
    std::string top_file = Top_File(Superface), base_file = Base_File(Subface);
    bool failed = false;
    std::unique_ptr<TVN_Grid> top = Load_If_There(top_file, "Zb3D strata superface grid", failed);
    std::unique_ptr<TVN_Grid> base = Load_If_There(base_file, "Zb3D strata subface grid", failed);
    // A missing grid file ends the layer just as a failed load does, since both surfaces are
    // needed for the walls and the volume.
    if (failed || !top || !base) return false;
    // An offset of practically zero is skipped, so the first unit of an exploded view is drawn
    // from its own files without "_offset" copies.
    if (Offset && std::fabs(Offset_Distance) >= 1e-6) {
        for (TVN_Grid* g : {top.get(), base.get()}) {
            for (int x = 0; x < g->X_Nodes; ++x)
                for (int y = 0; y < g->Y_Nodes; ++y)
                    if (!Is_Null(g->Node(x, y))) g->Data[x][y] += Offset_Distance;
            Recompute_Range(*g);
        }
        // The shifted grids go to new names, leaving the unit's own files alone. A later clip
        // builds on these names: "A.vngrd" becomes "A_offset.vngrd" and then
        // "A_offset_clipped.vngrd".
        top_file = Derived_Name(top_file, "_offset");
        base_file = Derived_Name(base_file, "_offset");
        if (!Save_Grid_Logged(top.get(), top_file, "exploded-strata offset upper grid", nullptr, false) ||
            !Save_Grid_Logged(base.get(), base_file, "exploded-strata offset lower grid", nullptr, false))
            return false;
    }
    // Thickness is tested only with clipping on; without it a layer of zero thickness is still
    // drawn.
    if (Peekaboo && (!Clip_And_Save(*top, *base, top_file, base_file, Cutoff) || !Has_Thickness(*top, *base)))
        return false;
    TScene_Element* group = Zb3D->group(Parent, Superface);
    // The results of both renderings are ignored, so a surface that fails does not keep the other
    // one, the walls or the volume from being made.
    if (Any_Node(*top)) Render_Surface(Command, *Zb3D, *top, top_file, {group, true, "Top", true, color});
    if (Any_Node(*base)) Render_Surface(Command, *Zb3D, *base, base_file, {group, true, "Base", true, color});
    // Comes after both surfaces are drawn and before the volume, because it removes isolated nodes
    // from the top grid.
    Create_Edge_Panels(group, *top, *base, color);
    double volume = 0, mass = 0;
    std::string density_text, volume_text, mass_text;
    Compute_Strata_Volume(*top, *base, volume, mass, density_text, volume_text, mass_text);
    Zb3D->info(group, "Volume = " + volume_text);
    Zb3D->info(group, "Mass = " + mass_text);
    return true;
}

bool TSolid_Diagram_Compiler::Strat_Model_Surfaces()
{
    const bool all = Flag("STRATMOD", "ALL_STRATA_TYPES");
    // Command 757 also runs the builder when a block model is wanted, even if interpolation is
    // off. If the builder fails, nothing is drawn.
    if (Flag("STRATMOD", "INTERPOLATE_SURFACES") || (Command == 757 && Flag("EXTRAS", "CREATE_STRAT_BLOCKMOD"))) {
        TE2_Build build;
        build.Command = Command;
        if (!Run_Builder("Strat_Mod", build)) return false;
    }
    TScene_Element* top = Zb3D->group(Read_Opt_String("STRATMODEL", "OUTPUT_3D_GROUP", ""));
    // Without a unit table there is nothing to draw, and that counts as success.
    if (!StratUnitData) return true;
    struct TUnit {
        std::string Name;
        bool Shown;
    };
    // The names are copied out first because drawing a unit moves the table's current row, which
    // would upset a loop running over the table itself.
    std::vector<TUnit> units;
    for (StratUnitData->First(); !StratUnitData->Eof(); StratUnitData->Next())
        units.push_back({StratUnitData->FieldByName("Name").AsString(), StratUnitData->FieldByName("ShowInLegend").AsBoolean()});
    const bool explode = Flag("STRAT_MODEL", "EXPLODE");
    const double step = Read_Opt_Float("STRAT_MODEL", "EXPLODE_OFFSET", 0.0);
    double offset = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].Shown || all) {
            const bool peekaboo = Flag("PEEKABOO_MODE", "ACTIVE");
            const double cutoff = Read_Opt_Float("PEEKABOO_MODE", "CUTOFF", 0.0);
            // A unit that cannot be drawn is only skipped.
            Create_Zb3D_Strata(top, units[i].Name, units[i].Name, peekaboo, cutoff, explode, offset);
            // Each unit asked for lies one step lower than the one before: with a step of 50 the
            // offsets are 0, -50, -100. Hidden units use no step, but a unit that could not be
            // drawn still does.
            offset -= step;
        }
        Devavu_Say("Rendering Grids: " + std::to_string(i + 1) + " of " + std::to_string(units.size()));
    }
    // The contact file is made only when both options are on, because the tests stop at the first
    // false one.
    if (Flag("STRAT_PREF", "INCLUDE_SUPPLEMENTALS") && Flag("STRAT_PREF", "PLOT_SUPPLEMENTALS") && Make_Bin_Strat_File("")) {
        double radius = Read_Opt_Float("STRAT_PREF", "SUPPLEMENTAL_RADIUS", 1.0);
        if (radius <= 0) radius = 1;
        TScene_Element* spheres = Zb3D->Spheres_Start(Zb3D->DataNode, "Supplemental Stratigraphic Contacts");
        std::ifstream in(Bin_Strat_File_Name(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Copies the bytes instead of casting the pointer, since a double inside the buffer need
        // not be aligned.
        const auto real = [&bytes](std::size_t at) {
            double v = 0;
            std::memcpy(&v, bytes.data() + at, sizeof v);
            return v;
        };
        // Only whole records are read; a shorter remainder at the end of the file is ignored.
        for (std::size_t r = 0; r + Bin_Strat_Record_Size <= bytes.size(); r += Bin_Strat_Record_Size) {
            // The name is stored with its length in the first byte, capped at 80 so that a larger
            // value cannot run into the fields behind it.
            const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[r]), 80);
            // Contacts of units not in the table are skipped. For the others this also makes the
            // unit's row current, which the colour lookup below depends on.
            if (!Locate_Unit(bytes.substr(r + 1, length))) continue;
            const TColor color = static_cast<TColor>(StratUnitData->FieldByName("Background").AsInteger());
            const double x = real(r + 88), y = real(r + 96);
            // The byte at 104 says whether the elevation at 112 is to be drawn, and the byte at
            // 120 does the same for the one at 128, so a record yields zero, one or two spheres.
            if (bytes[r + 104]) Zb3D->Spheres_Add(spheres, {x, y, real(r + 112)}, color, radius, radius);
            if (bytes[r + 120]) Zb3D->Spheres_Add(spheres, {x, y, real(r + 128)}, color, radius, radius);
        }
    }
    return true;
}

bool TSolid_Diagram_Compiler::Isopach_Surfaces()
{
    // The unit table is released however the command ends.
    struct TRelease {
        // Held by reference, so the destructor clears the member itself. It runs after the return
        // value has been worked out, while the drawing still needs the table.
        std::unique_ptr<TFDQuery>& q;
        ~TRelease() { q.reset(); }
    } release{StratUnitData};
    const std::string superface = Read_Opt_String("ISOPACH", "SUPERFACE", "");
    const std::string subface = Read_Opt_String("ISOPACH", "SUBFACE", "");
    const bool peekaboo = Flag("PEEKABOO_MODE", "ACTIVE");
    const double cutoff = Read_Opt_Float("PEEKABOO_MODE", "CUTOFF", 0.0);
    TE2_Build build;
    build.Command = Command;
    if (!Run_Builder("Isopach_Surfaces", build)) return false;
    TScene_Element* group = Zb3D->group(Zb3D->DataNode, Read_Opt_String("ISOPACH3D", "OUTPUT_3D_GROUP", ""));
    // Here the single layer is the whole result, so a layer that cannot be drawn fails the
    // command, unlike in the strata loop. It is drawn without an offset.
    return Create_Zb3D_Strata(group, superface, subface, peekaboo, cutoff, false, 0);
}

bool TSolid_Diagram_Compiler::Lith_Isopach_Surfaces()
{
    // The builder reaches this through build.Arguments; the unit name, colour and both grids used
    // below are read from it, so nothing may use them before Run_Builder succeeds.
    TLith_Surface_Request request;
    TE2_Build build;
    build.Command = Command;
    build.Arguments = &request;
    if (!Run_Builder("Extract_Lithology_Surface", build)) return false;
    TScene_Element* group =
        Zb3D->group(Read_Opt_String("LITHISOPACH3D", "OUTPUT_3D_GROUP", "") + " (" + request.Unit + ")");
    // Parent, group name, bands and skirt keep their MODPLOT settings here; only the fill colour
    // is replaced.
    const TSurface_Look look{nullptr, false, "", false, request.Color, false, false};
    if (!Render_Surface(Command, *Zb3D, *request.Upper, Read_Opt_Filename("LITH_ISOPACH_3D", "UPPER_OUTPUT_GRID", ""),
                        look) ||
        !Render_Surface(Command, *Zb3D, *request.Lower, Read_Opt_Filename("LITH_ISOPACH_3D", "LOWER_OUTPUT_GRID", ""),
                        look))
        return false;
    return Create_Edge_Panels(group, *request.Upper, *request.Lower, request.Color);
}

bool TSolid_Diagram_Compiler::Aquifer_Surfaces()
{
    const bool peekaboo = Flag("PEEKABOO_MODE", "ACTIVE");
    const double cutoff = Read_Opt_Float("PEEKABOO_MODE", "CUTOFF", 0.0);
    const std::string caption = Time_Filter_Caption();
    TScene_Element* title = Zb3D->group(Read_Opt_String("AQSOLID", "OUTPUT_3D_GROUP", "") + " (" + caption + ")");
    const TAquifers aquifers;
    // Together these decide the result: one failed aquifer makes it false, and so does having none
    // to draw.
    int asked = 0, drawn = 0;
    // Each early return gives up on this aquifer only; the remaining ones are still tried, and the
    // missing count in drawn records the failure.
    const auto one = [&](const aquifer_type& a) {
        ++asked;
        TAquifer_Grids_Request request;
        request.Aquifer_Name = a.name;
        request.Remove_Duplicates = Flag("AQ_UNITS", "REMOVE_DUPLICATES");
        request.Duplicate_Solution = Read_Opt_Int("AQ_UNITS", "DUPLICATE_SOLUTION", 0);
        TE2_Build build;
        build.Command = Command;
        build.Arguments = &request;
        if (!Run_Builder("Aquifer_Grids", build)) return;
        TScene_Element* group = Zb3D->group(title, a.name + ": " + caption);
        TVN_Grid top, base;
        if (!Load_Grid_Logged(&top, request.Superface, "aquifer-solid superface grid", nullptr, false) ||
            !Load_Grid_Logged(&base, request.Subface, "aquifer-solid subface grid", nullptr, false))
            return;
        // Only a failed save stops the aquifer here; there is no thickness test as there is for
        // strata.
        if (peekaboo && !Clip_And_Save(top, base, request.Superface, request.Subface, cutoff)) return;
        const TColor color = a.pattern.Background;
        // The parent element stays as loaded from MODPLOT, so only the walls are sure to go under
        // this aquifer's group. The minimum colour is set to the fill colour as well.
        if (!Render_Surface(Command, *Zb3D, top, request.Superface, {nullptr, false, "Top", true, color, true, true}) ||
            !Render_Surface(Command, *Zb3D, base, request.Subface, {nullptr, false, "Base", true, color, true, true}))
            return;
        Create_Edge_Panels(group, top, base, color);
        Devavu_Say("Computing volume ...");
        // Added under the title group rather than the aquifer's own, so the volumes of all drawn
        // aquifers are listed together. It follows the edge panels and so leaves out the nodes
        // they removed.
        Zb3D->info(title, "Volume = " + Float_To_Text(Layer_Volume(top, base), 0));
        ++drawn;
    };
    if (Flag("AQ_UNITS", "ALL")) {
        // Entries numbered -1 are passed over without being counted as asked for, so they do not
        // make the command fail.
        for (int i = 0; i < aquifers.Count(); ++i)
            if (aquifers.GetAquifer(i).number != -1) one(aquifers.GetAquifer(i));
    } else {
        // A name that is not found gives a negative index; nothing is then asked for and the
        // command returns false.
        const int i = aquifers.IndexOf(Read_Opt_String("AQ_UNITS", "TRACK", ""));
        if (i >= 0 && aquifers.GetAquifer(i).number != -1) one(aquifers.GetAquifer(i));
    }
    // Every aquifer asked for was drawn.
    return asked > 0 && drawn == asked;
}
