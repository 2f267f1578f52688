// The voxel model item: reading (embedded MODEL or the solid file), colouring, volume, report,
// export and the legacy text form. Drawing is in Zb3D_Solid_Draw.cpp, the embedded writer in
// Zb3D_Solid_Write.cpp.
#include "Zembra3D/Zb3D_Solid_Model.h"

#include "Zembra3D/Zb3D_Lith_Model.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Slices.h"
#include "Zembra3D/World_Dim.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "gridding/Base64.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <ostream>

// Fills a voxel grid from text inside the scene element or from a solid file, then derives its
// value range, colours, extents, volume, report and exports. XMLRead decodes embedded values at
// once; Solid_Steps later calls ReadModel, which turns to the file only while ModelLoaded is
// false. Both ways size and reset the arrays in Size_Model and, given a valid value, end in
// Finish_Value_Range, which sets ModelLoaded. Extents and colouring come after that. The three
// variables here are shared with the embedded writer, which reads the flag and raises the
// counters.
bool VoxelBoxesForHTML = false;
std::int64_t VoxelsOmitted = 0;
std::int64_t VoxelBoxesWritten = 0;

namespace {

std::string Format(const char* fmt, double a, double b, double c)
{
    // A result longer than 255 characters is cut off by snprintf, not written past the buffer.
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// Fields must be %lld to match long long. A format with two fields leaves c at 0, and printf
// ignores an argument that its format does not use.
std::string Format_Int(const char* fmt, long long a, long long b, long long c = 0)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// Bytes a Base64 text can decode to at most (white space counted as well, which only widens it).
std::size_t Base64_Upper_Bound(const char* text) { return std::strlen(text) / 4 * 3 + 3; }

} // namespace

bool T3DSolidModel::Is_Kept_Child(pugi::xml_node c)
{
    // SLICE is listed for slices that XMLReadOwnChild did not take; XMLRead skips the ones it did
    // before it asks here.
    for (const char* tag : {"SLICE", "COLOR_SLICE", "ISOSURFACE"})
        if (XML_Name_Is(c, tag)) return true;
    return false;
}

T3DSolidModel::T3DSolidModel(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBaseGrid(AKey, AnID, AParent)
{
    // An element without Z is refused by the header check.
    ZMin = 1e27;
    // Negative counts and spacings mean "not given", as 1e27 does for a minimum. Zero could not
    // serve, since the header test in ReadEmbeddedModel lets it pass.
    ZNodes = -1, ZSpacing = -1;
}

std::vector<std::string> T3DSolidModel::Metadata_Lines() const
{
    std::vector<std::string> lines;
    // Without this test an empty text would come out as one empty line.
    if (Metadata.empty()) return lines;
    // The <= lets a text that ends in CR LF yield a last empty line, which reverses the joining in
    // Take_Values_From. For "a" plus CR LF the size is 3: the first pass takes "a" and moves p to
    // 3, the second takes an empty line and moves p to 5, which ends the loop.
    for (std::size_t p = 0; p <= Metadata.size();) {
        std::size_t e = Metadata.find("\r\n", p);
        if (e == std::string::npos) e = Metadata.size();
        lines.push_back(Metadata.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

bool T3DSolidModel::XMLRead(pugi::xml_node PXNode)
{
    // Cleared before the grid's pass, because that pass fills it through XMLReadOwnChild.
    Read_Slices.clear();
    T3DBaseGrid::XMLRead(PXNode);
    Kept_Children.reset();
    bool result = true, data_read = false;
    // Reset here so that the count can only come from this element's X_NODES.
    XNodes = -1;
    for (pugi::xml_node c : PXNode.children()) {
        // A slice already in the tree is written by its own item. Keeping its element as well
        // would write it twice.
        if (std::find(Read_Slices.begin(), Read_Slices.end(), c) != Read_Slices.end()) continue;
        if (Is_Kept_Child(c)) Kept_Children.append_copy(c);
        else if (XML_Name_Is(c, "MODEL_NAME")) ModelName = c.text().get();
        else if (XML_Name_Is(c, "MODEL_TYPE")) {
            // The present sizes go in through doubles and come back narrowed, because the fields
            // are floats.
            double pt = PtSize, lw = LineWidth;
            ModelType = XML_Read_Model_Type(c, pt, lw);
            PtSize = static_cast<float>(pt), LineWidth = static_cast<float>(lw);
        } else if (XML_Name_Is(c, "MODEL_OUTLINE_VOXEL")) FOutlineVoxel = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "MODEL")) {
            Embedded = Scene_Text_To_Bool(XML_Read_Attribute(c, "Embedded"));
            // For a model held in a file the dimensions given here are passed over;
            // Take_Values_From takes them from the file.
            if (!Embedded) continue;
            for (pugi::xml_node m : c.children()) {
                if (XML_Name_Is(m, "X")) XMin = XML_Read_Float(m);
                else if (XML_Name_Is(m, "Y")) YMin = XML_Read_Float(m);
                else if (XML_Name_Is(m, "Z")) ZMin = XML_Read_Float(m);
                else if (XML_Name_Is(m, "X_NODES")) XNodes = XML_Read_Integer(m);
                else if (XML_Name_Is(m, "Y_NODES")) YNodes = XML_Read_Integer(m);
                else if (XML_Name_Is(m, "Z_NODES")) ZNodes = XML_Read_Integer(m);
                else if (XML_Name_Is(m, "X_SPACING")) XSpacing = XML_Read_Float(m);
                else if (XML_Name_Is(m, "Y_SPACING")) YSpacing = XML_Read_Float(m);
                else if (XML_Name_Is(m, "Z_SPACING")) ZSpacing = XML_Read_Float(m);
                else if (XML_Name_Is(m, "METADATA")) Metadata = m.text().get();
                else if (XML_Name_Is(m, "DATA")) {
                    // DATA is decoded as soon as it is met, so the header elements must stand
                    // before it. An X_NODES that came later would still be -1 here and raise the
                    // header message.
                    result = ReadEmbeddedModel(m);
                    data_read = true;
                }
            }
        }
    }
    // False means only that DATA was read and held no valid value. An element without embedded
    // data succeeds, and its values are left to ReadModel.
    return data_read ? result : true;
}

bool T3DSolidModel::XMLReadOwnChild(pugi::xml_node c)
{
    // A refused child is not recorded, so XMLRead can still keep its element.
    if (!Read_Slice_Element(*this, c)) return false;
    Read_Slices.push_back(c);
    return true;
}

// Node counts and spacings must be set before the call. ModelLoaded is not touched: the values are
// all zero until the caller fills them.
void T3DSolidModel::Size_Model()
{
    const std::size_t n = Node_Count();
    try {
        Model.assign(n, 0.0);
        Colors.SetSize(XNodes, YNodes, ZNodes);
    } catch (const std::bad_alloc&) {
        // Both arrays are emptied together, so a failed allocation does not leave one sized
        // without the other.
        Model.clear();
        Colors.SetSize(0, 0, 0);
        throw Exception("Not enough memory for the solid model");
    }
    // The range starts inside out, so the first valid value replaces both ends. If Abs_GMin is
    // still above Abs_GMax afterwards, no value has widened it, which is what the callers test
    // for.
    Abs_GMin = 1e308, Abs_GMax = -1e308;
    HasNulls = false;
    XStart = YStart = ZStart = 0;
    // Slightly under half a spacing, so neighbouring boxes built from these do not quite meet: a
    // spacing of 10 gives 4.9999999 and leaves a gap of 0.0000002.
    XHalf = 0.49999999 * XSpacing, YHalf = 0.49999999 * YSpacing, ZHalf = 0.49999999 * ZSpacing;
    ArraysCreated = false;
}

// Needs a range that at least one value has widened; both callers return before this when there is
// none.
void T3DSolidModel::Finish_Value_Range()
{
    Abs_GRange = Abs_GMax - Abs_GMin;
    // A model of one single value has a range of 0, which is replaced here so that Abs_GRange is
    // not zero.
    if (std::fabs(Abs_GRange) < 1e-7) Abs_GRange = 2e-6;
    // A range that the scene gave is kept, and only an empty or reversed one gives way to the
    // data. With GMin and GMax both 0 and values from 2 to 9 it becomes 2 to 9. If all values are
    // equal GRange can still be 0; then no ticks are asked for and the contour interval is 0.
    if (GMin >= GMax) GMin = Abs_GMin, GMax = Abs_GMax;
    GRange = GMax - GMin;
    double minor = 0, major = 0;
    if (GRange > 0) Nice_Tick_Intervals(GMin, GMax, 20, minor, major);
    FContourInterval = major;
    ModelLoaded = true;
}

// Works in three passes: the header and the count are checked, then every block is found and
// measured, and only then are the arrays sized and the blocks decoded. An exception from the
// decoding leaves the arrays sized but partly filled, and Finish_Value_Range is not reached.
bool T3DSolidModel::ReadEmbeddedModel(pugi::xml_node DataNode)
{
    Current_Logger->Add("Extracting embedded model...");
    if (XMin == 1e27 || YMin == 1e27 || ZMin == 1e27 || XNodes < 0 || YNodes < 0 || ZNodes < 0 || XSpacing < 0 ||
        YSpacing < 0 || ZSpacing < 0)
        throw Exception("The model header is incomplete:" + Format("\r\n  minimum x=%f  y=%f z=%f", XMin, YMin, ZMin) +
                        Format_Int("\r\n  nodes   x=%lld  y=%lld z=%lld", XNodes, YNodes, ZNodes) +
                        Format("\r\n  spacing x=%f  y=%f z=%f", XSpacing, YSpacing, ZSpacing));
    const std::string count_text = XML_Read_Attribute(DataNode, "Block_Count");
    long long n = 0;
    try {
        std::size_t used = 0;
        // stoll stops at the first character that is no digit, so "12abc" gives 12 with used at 2;
        // comparing used with the length refuses it. Empty and overflowing texts throw kinds of
        // logic_error and end in the same message.
        n = std::stoll(count_text, &used);
        if (used != count_text.size()) throw EConvertError("'" + count_text + "' is not a valid integer value");
    } catch (const std::logic_error&) {
        throw EConvertError("'" + count_text + "' is not a valid integer value");
    }
    if (n <= 0) throw Exception("No Solid Model Data Found (old file format)");
    // One block per X column: any other count cannot fill the header's grid.
    if (n != XNodes)
        throw Exception(Format_Int("The model has %lld data blocks, its header needs %lld", n, XNodes));
    std::vector<pugi::xml_node> blocks(static_cast<std::size_t>(n));
    // Bytes in one X column at 4 per single: 3 Y nodes by 5 Z nodes make 15 values, or 60 bytes.
    const std::size_t column = static_cast<std::size_t>(YNodes) * static_cast<std::size_t>(ZNodes) * 4;
    for (long long i = 1; i <= n; ++i) {
        // Block names count from 1 while x counts from 0, so BLOCK1 holds the column at x = 0.
        blocks[i - 1] = DataNode.child(("BLOCK" + std::to_string(i)).c_str());
        if (!blocks[i - 1]) throw Exception(Format_Int("Missing Data BLOCK%lld of %lld", i, n));
        // The text bounds what the block can hold, before anything is allocated.
        if (Base64_Upper_Bound(blocks[i - 1].text().get()) < column)
            throw Exception(Format_Int("Data BLOCK%lld is shorter than the model header says (%lld bytes)", i,
                                       static_cast<long long>(column)));
    }
    // The maximum is the centre of the last voxel, not its outer face: a minimum of 100 with 11
    // nodes at spacing 10 gives 200.
    XMax = XMin + (XNodes - 1) * XSpacing, YMax = YMin + (YNodes - 1) * YSpacing, ZMax = ZMin + (ZNodes - 1) * ZSpacing;
    Size_Model();
    std::vector<std::uint8_t> bytes;
    for (long long i = 0; i < n; ++i) {
        // The buffer must hold this column alone, or the size test below would count the bytes of
        // earlier ones.
        bytes.clear();
        Base64_Decode_Append(blocks[i].text().get(), bytes);
        if (bytes.size() != column)
            throw Exception(Format_Int("Data BLOCK%lld holds %lld bytes, the model header says %lld", i + 1,
                                       static_cast<long long>(bytes.size()), static_cast<long long>(column)));
        for (std::size_t k = 0; k < column / 4; ++k) {
            const std::uint8_t* p = bytes.data() + 4 * k;
            // Puts the single together from its lowest byte up, so the result does not depend on
            // the machine's byte order. The top byte is widened to unsigned first, because
            // shifting it by 24 as an int could reach the sign bit.
            const std::uint32_t bits = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
            float g;
            std::memcpy(&g, &bits, 4);
            const double v = g;
            // Columns follow one another: with 15 values each, value 4 of column 2 goes to 2 * 15
            // + 4 = 34. WriteModelData relies on the same layout.
            Model[static_cast<std::size_t>(i) * (column / 4) + k] = v;
            // Nulls are stored like other values but kept out of the range, since a single one
            // would pull Abs_GMin down to the null level.
            if (v > Solid_Null_Limit) Abs_GMin = std::min(Abs_GMin, v), Abs_GMax = std::max(Abs_GMax, v);
            else HasNulls = true;
        }
    }
    // A model without a single valid value has nothing to show; a symmetric range is kept.
    if (Abs_GMin > Abs_GMax) {
        ModelLoaded = false;
        return false;
    }
    Finish_Value_Range();
    if (GMin <= -1e27) GMin = GMax * 0.99999999, GRange = GMax - GMin;
    return true;
}

void T3DSolidModel::Take_Values_From(const TSolid& solid, bool Ranged)
{
    XMin = solid.X_Min, YMin = solid.Y_Min, ZMin = solid.Z_Min;
    XMax = solid.X_Max, YMax = solid.Y_Max, ZMax = solid.Z_Max;
    XSpacing = solid.X_Spacing, YSpacing = solid.Y_Spacing, ZSpacing = solid.Z_Spacing;
    XNodes = solid.X_Nodes, YNodes = solid.Y_Nodes, ZNodes = solid.Z_Nodes;
    // The copy below reads every node the header names, so a smaller array is refused before
    // anything is sized.
    if (solid.Model.X_Count() < XNodes || solid.Model.Y_Count() < YNodes || solid.Model.Z_Count() < ZNodes)
        throw Exception("The solid model holds fewer values than its header says");
    Size_Model();
    Metadata.clear();
    for (std::size_t k = 0; k < solid.MetaData.size(); ++k) Metadata += (k ? "\r\n" : "") + solid.MetaData[k];
    for (int z = 0; z < ZNodes; ++z)
        for (int y = 0; y < YNodes; ++y)
            for (int x = 0; x < XNodes; ++x) {
                const double v = solid.Node(x, y, z);
                Model[Index(x, y, z)] = v;
                if (v > Solid_Null_Limit) {
                    // Without Ranged the range stays inside out as Size_Model left it, so the
                    // caller must not pass it on to Finish_Value_Range.
                    if (Ranged) Abs_GMin = std::min(Abs_GMin, v), Abs_GMax = std::max(Abs_GMax, v);
                } else HasNulls = true;
            }
}

bool T3DSolidModel::Read_Model_File(bool Colour_Values)
{
    // False also covers values that are already in, such as embedded ones, so ReadModel does not
    // repeat its range steps for them.
    if (ModelLoaded) return false;
    if (!LocateMissingFile(ModelName, "*.VnMod")) return false;
    TSolid solid;
    try {
        std::string name = ModelName;
        if (!solid.Load_Model(name, !Colour_Values))
            throw Exception(Colour_Values ? "load_model failed" : "Load_Model failed");
        Take_Values_From(solid, !Colour_Values);
        return true;
    } catch (const std::exception& e) {
        // Errors stop here and become a false result; callers learn of a failure from that and
        // from ModelLoaded.
        ModelLoaded = false;
        if (ParentFrame || Colour_Values)
            Message_Dlg(std::string(e.what()) + " - Unable to load model " + ModelName + " in object " + ID, mtError,
                        {mbOK});
        return false;
    }
}

void T3DSolidModel::ReadModel()
{
    if (!Read_Model_File(false)) return;
    // A model without a single valid value has nothing to show.
    if (Abs_GMin > Abs_GMax) return;
    Finish_Value_Range();
}

void T3DSolidModel::UpdateGridColors()
{
    // Colours whose count differs from that of the values are sized anew before the grid item
    // fills them.
    if (!Colors_Ready()) Colors.SetSize(XNodes, YNodes, ZNodes);
    T3DBaseGrid::UpdateGridColors();
    ArraysCreated = false;
}

// Depends on the colours as well as the value, so they must be sized first. With Filter off, any
// positive alpha keeps the voxel. With it on, an alpha near 0 drops the voxel, and the limits are
// inclusive: for 2 to 5 a value of 5 stays and 5.1 goes.
bool T3DSolidModel::IsFilteredOut(int ix, int iy, int iz) const
{
    const float a = Color(ix, iy, iz).Alpha;
    if (!Filter && a > 0) return false;
    if (std::fabs(a) < 1e-7) return true;
    const double v = Value(ix, iy, iz);
    return v < MinFilter || v > MaxFilter;
}

// Counts matching nodes and multiplies by the volume of one voxel, so outer voxels count in full:
// 1000 nodes at spacings 10, 10 and 2 give 200000. Colours and cutouts play no part.
double T3DSolidModel::GetVolume(bool DoFilter, double MinG, double MaxG) const
{
    if (!ModelLoaded) return 0;
    double count = 0;
    for (double v : Model)
        if (DoFilter ? (v >= MinG && v <= MaxG) : v >= Solid_Null_Limit) count += 1;
    return count * XSpacing * YSpacing * ZSpacing;
}

void T3DSolidModel::OutlineBox(double (&lo)[3], double (&hi)[3]) const
{
    lo[0] = XMin - XSpacing / 2, lo[1] = YMin - YSpacing / 2, lo[2] = ZMin - ZSpacing / 2;
    hi[0] = XMax + XSpacing / 2, hi[1] = YMax + YSpacing / 2, hi[2] = ZMax + ZSpacing / 2;
}

void T3DSolidModel::UpdateDim(TWorldDim& Dim)
{
    // An item without values can still hold its starting ZMin of 1e27, which would stretch the
    // scene's extents.
    if (!ModelLoaded || XNodes <= 0 || YNodes <= 0 || ZNodes <= 0) return;
    // The box takes east, elevation, north: the model's Z is its elevation.
    Extents_Add_Box(Dim, XMin - XHalf + XOffset(), XMax + XHalf + XOffset(), ZMin - ZHalf + ZOffset(),
                    ZMax + ZHalf + ZOffset(), YMin - YHalf + YOffset(), YMax + YHalf + YOffset());
}

void T3DSolidModel::PrepareReport(std::vector<std::string>& Text, int dec)
{
    T3DBaseGrid::PrepareReport(Text, dec);
    Text.push_back("Minimum Z = " + Float_To_Text(ZMin, dec));
    Text.push_back("Maximum Z = " + Float_To_Text(ZMax, dec));
    Text.push_back("Z Nodes = " + std::to_string(ZNodes));
    Text.emplace_back();
    // These are the limits of the data, not GMin and GMax, which the scene may have set for the
    // colouring.
    Text.push_back("Minimum Grade = " + Float_To_Text(Abs_GMin, dec));
    Text.push_back("Maximum Grade = " + Float_To_Text(Abs_GMax, dec));
}

bool T3DSolidModel::ExportSolid(const std::string& fn) const
{
    TSolid solid;
    solid.X_Min = XMin, solid.Y_Min = YMin, solid.Z_Min = ZMin;
    solid.X_Max = XMax, solid.Y_Max = YMax, solid.Z_Max = ZMax;
    solid.X_Spacing = XSpacing, solid.Y_Spacing = YSpacing, solid.Z_Spacing = ZSpacing;
    solid.X_Nodes = XNodes, solid.Y_Nodes = YNodes, solid.Z_Nodes = ZNodes;
    // Initialize is given only the fill value, so the node counts must be in the solid before this
    // call.
    solid.Initialize(Null_Voxel);
    for (int x = 0; x < XNodes; ++x)
        for (int y = 0; y < YNodes; ++y)
            for (int z = 0; z < ZNodes; ++z) solid.Save_Node(x, y, z, static_cast<float>(Value(x, y, z)));
    solid.MetaData = Metadata_Lines();
    return Save_Solid_Logged(&solid, fn, "Zembra3D exported solid", nullptr);
}

// The lines carry no names, so a reader can tell the fields only by their order, which must not
// change. Only the file's name is written, without its folder and without node values.
void T3DSolidModel::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "MODEL3D");
    const std::string t = Tabs(Level) + "\t";
    const auto flag = [](bool b) { return b ? "-1" : "0"; };
    F << t << '"' << Extract_File_Name(ModelName) << '"' << "\n";
    F << t << static_cast<int>(ModelType) << "\n";
    F << t << static_cast<int>(ColorType) << "\n";
    F << t << '"' << Extract_File_Name(ColorTabName) << '"' << "\n";
    F << t << Legacy_Float(GMin) << "\n";
    F << t << Legacy_Float(GMax) << "\n";
    F << t << flag(SmoothFill) << "\n";
    F << t << flag(Filter) << "\n";
    F << t << Legacy_Float(MinFilter) << "\n";
    F << t << Legacy_Float(MaxFilter) << "\n";
    F << t << T3DColor_To_Int(FillColor) << "\n";
    F << t << Legacy_Float(Transparency()) << "\n";
    F << t << Legacy_Float(PtSize) << "\n";
    F << t << Legacy_Float(LineWidth) << "\n";
    // Unchecked children are written too, with their state passed on.
    if (ParentNode())
        for (TScene_Tree_Node* c = ParentNode()->FirstChild(); c; c = c->NextSibling())
            if (c->Item()) c->Item()->Write(F, Level + 1, c->Checked());
    F << t << "</MODEL3D>\n";
}

namespace {

// The steps after a solid item read its element: the file model, the extents and the colours;
// an item whose values did not load is dropped.
bool Solid_Steps(T3DBase& item, TWorldDim& dim)
{
    auto& s = static_cast<T3DSolidModel&>(item);
    s.ReadModel();
    // An embedded model arrives here with ModelLoaded already set. The later steps use the values,
    // and the colour table is loaded before the voxels are coloured from it.
    if (!s.ModelLoaded) return false;
    s.UpdateDim(dim);
    s.LoadColorTable(false);
    s.UpdateGridColors();
    return true;
}

} // namespace

// The three kinds share one set of steps, which casts the item to T3DSolidModel, so a kind added
// here with these steps must derive from that class.
void Register_Solid_Scene_Readers()
{
    Register_Scene_Reader(td3DModel, {Make_Scene_Item<T3DSolidModel>, Solid_Steps});
    Register_Scene_Reader(td3DColor, {Make_Scene_Item<T3DColorModel>, Solid_Steps});
    Register_Scene_Reader(tdLithology, {Make_Scene_Item<T3DLithModel>, Solid_Steps});
}
