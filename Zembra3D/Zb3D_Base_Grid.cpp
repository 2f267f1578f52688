// The grid item base: element reading and writing, value loading, colour table and node
// colours, cutouts, report and export. The triangle builders and the outline are in
// Zb3D_Base_Grid_Triangles.cpp.
#include "Zembra3D/Zb3D_Base_Grid.h"

#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/PatternTables.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The function-local static is built on first use, so a caller can install a shower during program
// start-up whatever the initialisation order. Until then it is an empty function, which
// ModelReport tests for.
TGrid_Report_Shower& Report_Shower()
{
    static TGrid_Report_Shower shower;
    return shower;
}

std::string Printf(const char* fmt, double a, double b)
{
    // snprintf stops at 199 characters and still terminates the text. A %f of a very large double
    // can run past that, as it may print over 300 digits, and the message is then cut short.
    char buf[200];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

std::string Printf_Int(const char* fmt, long long a, long long b)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// The lines of a text, split at CR LF, LF or CR.
std::vector<std::string> Text_Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t p = 0;
    while (p <= text.size()) {
        std::size_t e = text.find_first_of("\r\n", p);
        if (e == std::string::npos) {
            lines.push_back(text.substr(p));
            break;
        }
        lines.push_back(text.substr(p, e - p));
        // A CR LF pair is skipped as one break, while two LFs in a row give an empty line between
        // them: "a\n\nb" yields "a", "" and "b".
        p = e + (text.compare(e, 2, "\r\n") == 0 ? 2 : 1);
        // A break at the very end of the text closes the last line and does not open another empty
        // one.
        if (p == text.size()) break;
    }
    return lines;
}


// For these schemes UpdateGridColors compares the filter bounds in float with a small tolerance;
// the other schemes are compared as plain doubles.
bool Is_Class_Scheme(TColorType t)
{
    return t == gcLithTable || t == gcStratTable || t == gcLithology || t == gcStratigraphy ||
           t == gcZerezIviriigraphy || t == gcWellConstruction;
}

} // namespace

// Hands back the shower that was installed before, so a caller can put it back later.
TGrid_Report_Shower Set_Grid_Report_Shower(TGrid_Report_Shower shower)
{
    return std::exchange(Report_Shower(), std::move(shower));
}

T3DBaseGrid::T3DBaseGrid(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DBase(AKey, AnID, AParent)
{
    if (ParentFrame && ParentFrame->XY_Decimal_Degrees()) TriCutoff = 1e11;
}

T3DBaseGrid::~T3DBaseGrid()
{
    // The back pointers go first, so that a cutout outliving the item no longer refers to it.
    // Items holds plain pointers, some of which may belong to Own_Cutouts, and is therefore
    // emptied before the owned objects are destroyed.
    for (T3DCutout* c : Cutouts.Items) c->ModelParent = nullptr;
    Cutouts.Items.clear();
    Own_Cutouts.clear();
}

bool T3DBaseGrid::SkipInPass(TDrawMode DrawMode) const
{
    // Transparency works as an opacity, with 1 meaning opaque. A filter sends the item to the
    // transparent pass even at 1, because filtered nodes get alpha 0. In a mode other than these
    // two passes the item is not skipped.
    const bool translucent = Filter || Transparency() < 1;
    if (DrawMode == dmOpaque) return translucent;
    if (DrawMode == dmTransparent) return !translucent;
    return false;
}

void T3DBaseGrid::SetTransparency(double Value)
{
    if (Value == Transparency()) return;
    T3DBase::SetTransparency(Value);
    // The node colours carry the alpha, so they must be rebuilt when it changes. With no values
    // loaded there is nothing to colour yet.
    if (!Model.empty()) UpdateGridColors();
}

// ---------------------------------------------------------------- the element

bool T3DBaseGrid::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    // A new item starts with its outline on, but an element without MODEL_OUTLINE means no
    // outline, so the default is dropped before the children are read.
    Outline = false;
    // The first test that accepts a child wins. XMLReadOwnChild is asked after GRID, FILL_TYPE,
    // COLOR_SCHEME and FILTER but before TRANSPARENCY, the outline names and CUTOUT, so a subclass
    // can take over only the latter group.
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element || Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "GRID_NAME")) ModelName = c.text().get();
        else if (XML_Name_Is(c, "GRID")) Embedded = XMLReadGrid(c);
        else if (XML_Name_Is(c, "FILL_TYPE")) {
            // The reader works on doubles while the fields are floats. Starting from the current
            // sizes keeps them if the reader leaves its arguments alone.
            double pt = PtSize, lw = LineWidth;
            FillType = XML_Read_Fill_Type(c, pt, lw);
            PtSize = static_cast<float>(pt), LineWidth = static_cast<float>(lw);
        } else if (XML_Name_Is(c, "COLOR_SCHEME")) {
            std::vector<TColorEntry> table;
            ColorType = XML_Read_Color_Scheme(c, ColorTabName, FillColor, GMin, GMax, MinColor, MidColor, MaxColor,
                                              ValueInterval, Cycles, table);
            // A scheme element that lists no entries leaves the present table as it is.
            if (!table.empty()) ColorTable.FColorEntrys = std::move(table);
        } else if (XML_Name_Is(c, "SMOOTH_FILL")) SmoothFill = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "FILTER")) Filter = XML_Read_Filter(c, MinFilter, MaxFilter);
        else if (XMLReadOwnChild(c)) continue;
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(std::clamp(XML_Read_Float(c), 0.0, 1.0));
        else if (XML_Name_Is(c, "MODEL_OUTLINE")) Outline = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "MODEL_OUTLINE_COLOR")) OutlineColor = XML_Read_Color(c);
        else if (XML_Name_Is(c, "MODEL_OUTLINE_WIDTH")) OutlineWidth = std::max(0.1, XML_Read_Float(c));
        else if (XML_Name_Is(c, "CUTOUT")) {
            T3DCutout* cut = New_Cutout();
            cut->XMLRead(c);
        }
    }
    return true;
}

void T3DBaseGrid::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, Scene_Kind_Tag(Key).c_str());
    // An embedded grid writes its values into the element. Otherwise only the bare file name is
    // kept, without its folder, and ReadModel has to locate the file again.
    if (Embedded) XMLWriteGrid(e);
    else e.append_child("GRID_NAME").text() = Extract_File_Name(ModelName).c_str();
    XML_Write_Fill_Type(e, FillType, PtSize, LineWidth);
    XML_Write_Color_Scheme(e, ColorType, Extract_File_Name(ColorTabName), FillColor, GMin, GMax, MinColor, MidColor,
                           MaxColor, ValueInterval, Cycles,
                           ColorType == gcColorTable && ColorTable.Count() > 0 ? &ColorTable.FColorEntrys : nullptr);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Filter(e, Filter, MinFilter, MaxFilter);
    XMLWriteBeforeTransparency(e);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XMLWriteOutline(e);
    XMLWriteAfterOutline(e);
    XMLWriteCutouts(e);
}

void T3DBaseGrid::XMLWriteCutouts(pugi::xml_node e) const { XML_Write_Model_Cutouts(e, *this, Own_Cutouts); }

void T3DBaseGrid::XMLWriteOutline(pugi::xml_node PXNode) const
{
    PXNode.append_child("MODEL_OUTLINE").append_attribute("Enabled") = Bool_To_XML_Text(Outline);
    XML_Write_Color(PXNode, OutlineColor, "MODEL_OUTLINE_COLOR");
    XML_Write_Float(PXNode, "MODEL_OUTLINE_WIDTH", OutlineWidth);
}

void T3DBaseGrid::XMLWriteGrid(pugi::xml_node PXNode) const
{
    pugi::xml_node g = PXNode.append_child("GRID");
    g.append_attribute("Embedded") = Bool_To_XML_Text(Embedded);
    // The six header values must come before DATA, because XMLReadGrid checks the header as soon
    // as it meets DATA. Together with DATA they make the seven children that the reader requires.
    XML_Write_Float(g, "X", XMin);
    XML_Write_Integer(g, "X_NODES", XNodes);
    XML_Write_Float(g, "X_SPACING", XSpacing);
    XML_Write_Float(g, "Y", YMin);
    XML_Write_Integer(g, "Y_NODES", YNodes);
    XML_Write_Float(g, "Y_SPACING", YSpacing);
    if (!Metadata.empty()) g.append_child("METADATA").text() = Metadata.c_str();
    std::string text;
    TBase64_Line_Encoder enc(text);
    // x is the outer loop and y the inner one, the order Store_Values expects back. A 2 x 3
    // lattice is written as (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) {
            const double v = Value(i, j, 0);
            // Every value at or below the null limit is written as the one No_Data_Value,
            // whichever null it held in memory.
            const double stored = IsNull(v) ? No_Data_Value : v;
            enc.Append_Doubles(&stored, 1);
        }
    // The encoding has to be finished before text is copied into DATA below.
    enc.Finish();
    pugi::xml_node d = g.append_child("DATA");
    d.append_attribute("Encoded") = "Base64";
    d.text() = text.c_str();
}

void T3DBaseGrid::Check_Header() const
{
    // 1e27 and the negative counts and spacings are the marks XMLReadGrid sets before reading, so
    // a child that was missing is caught here. A count or spacing of zero passes.
    if (XMin == 1e27 || YMin == 1e27 || XNodes < 0 || YNodes < 0 || XSpacing < 0 || YSpacing < 0)
        throw Exception("The grid header is incomplete:" + Printf("\r\n  minimum x=%f  y=%f", XMin, YMin) +
                        Printf_Int("\r\n  nodes   x=%lld  y=%lld", XNodes, YNodes) +
                        Printf("\r\n  spacing x=%f  y=%f", XSpacing, YSpacing));
}

// Every loader ends here once its header is filled in. value_at is called once per node with k = i
// * YNodes + j, so with YNodes = 3 the node (2, 1) is k = 7. The grid becomes a single layer,
// which makes this k equal to Index(i, j).
void T3DBaseGrid::Store_Values(const std::function<double(std::size_t)>& value_at)
{
    // The far edge lies one spacing less than the node count away: XMin 100 with 5 nodes at
    // spacing 25 gives XMax 200.
    XMax = XMin + (XNodes - 1) * XSpacing;
    YMax = YMin + (YNodes - 1) * YSpacing;
    ZMin = ZMax = 0;
    ZSpacing = 0;
    ZNodes = 1;
    // Both counts are widened before the product, which could overflow an int.
    const std::size_t n = static_cast<std::size_t>(XNodes) * static_cast<std::size_t>(YNodes);
    Model.assign(n, No_Data_Value);
    // This only sizes the colour lattice; UpdateGridColors or UpdateRGBColors fills it.
    Colors.SetSize(XNodes, YNodes, 1);
    // The range starts reversed so that the first valid value sets both ends. If it is still
    // reversed after the loop, every node was null.
    Abs_GMin = 1e308, Abs_GMax = -1e308;
    HasNulls = false;
    for (std::size_t k = 0; k < n; ++k) {
        const double v = value_at(k);
        Model[k] = v;
        if (IsNull(v)) HasNulls = true;
        else Abs_GMin = std::min(Abs_GMin, v), Abs_GMax = std::max(Abs_GMax, v);
    }
    // Only a lattice without a single valid value has no range of its own; a symmetric range
    // such as -5..5 is as good as any other.
    if (Abs_GMin > Abs_GMax) Abs_GMin = -1e-6, Abs_GMax = 1e-6;
    Abs_GRange = Abs_GMax - Abs_GMin;
    // A usable range read from the colour scheme is kept. Only an empty or reversed one, such as
    // the initial 0 and 0, is replaced by the range of the data.
    if (GMin >= GMax) GMin = Abs_GMin, GMax = Abs_GMax;
    GRange = GMax - GMin;
    // Set last, so if value_at throws, the flag keeps the false that ReadModel gave it.
    ModelLoaded = true;
}

void T3DBaseGrid::Read_Text_Values(const std::vector<std::string>& lines, std::size_t first)
{
    Check_Header();
    const long long needed = static_cast<long long>(XNodes) * YNodes;
    // Every line from first on counts as a value, blank ones included.
    const long long held = static_cast<long long>(lines.size() - first);
    if (held < needed) throw Exception("Insufficient data for grid.");
    // More values than the header's lattice would shift every row: the grid is refused.
    if (held > needed)
        throw Exception(Printf_Int("The grid holds %lld values, its header needs %lld.", held, needed));
    Store_Values([&](std::size_t k) { return Val_Text_To_Float(Trim(lines[first + k])); });
}

bool T3DBaseGrid::XMLReadGrid(pugi::xml_node PXNode)
{
    // Values left from an earlier read must not stand in for a missing child, so the header is
    // reset to marks that Check_Header rejects.
    XMin = YMin = 1e27;
    XNodes = YNodes = -1;
    XSpacing = YSpacing = -1;
    const bool embedded = Scene_Text_To_Bool(XML_Read_Attribute(PXNode, "Embedded"));
    // A false answer clears Embedded in XMLRead, which lets ReadModel load the grid from its file
    // instead. The count takes in every child node, not just elements.
    if (!embedded || std::distance(PXNode.children().begin(), PXNode.children().end()) < 7) return false;
    bool result = embedded;
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element) continue;
        if (XML_Name_Is(c, "X")) XMin = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y")) YMin = XML_Read_Float(c);
        else if (XML_Name_Is(c, "X_NODES")) XNodes = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "Y_NODES")) YNodes = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "X_SPACING")) XSpacing = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y_SPACING")) YSpacing = XML_Read_Float(c);
        else if (XML_Name_Is(c, "METADATA")) Metadata = c.text().get();
        else if (XML_Name_Is(c, "DATA")) {
            if (Same_Text(XML_Read_Attribute(c, "Encoded"), "Base64")) {
                result = Read_Base64_Values(c.text().get());
            } else {
                // Trimmed before the split because Read_Text_Values counts lines, and a stray
                // blank one at either end would make the count wrong.
                Read_Text_Values(Text_Lines_Of(Trim(c.text().get())), 0);
                result = true;
            }
        }
    }
    return result;
}

bool T3DBaseGrid::Read_Base64_Values(const char* text)
{
    Check_Header();
    // Each node takes eight bytes, one double.
    const unsigned long long needed = static_cast<unsigned long long>(XNodes) * static_cast<unsigned long long>(YNodes) * 8;
    // The text bounds what it can decode to, before the lattice is allocated.
    const unsigned long long most = std::strlen(text) / 4 * 3 + 3;
    auto refuse = [&](unsigned long long held) {
        return Exception("The grid header is incomplete:" + Printf("\r\n  minimum x=%f  y=%f", XMin, YMin) +
                         Printf_Int("\r\n  nodes   x=%lld  y=%lld", XNodes, YNodes) +
                         Printf("\r\n  spacing x=%f  y=%f", XSpacing, YSpacing) +
                         Printf_Int("\r\n  data    %lld bytes for %lld", static_cast<long long>(held),
                                    static_cast<long long>(needed)));
    };
    if (needed > most) throw refuse(most);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(needed));
    Base64_Decode_Append(text, bytes);
    // The first test was only an upper bound; the decoded size must match exactly, or the k-th
    // value would be read from the wrong place or past the end.
    if (bytes.size() != needed) throw refuse(bytes.size());
    Store_Values([&](std::size_t k) {
        std::uint64_t u = 0;
        // The bytes are put together lowest first, so the result does not depend on the byte order
        // of the machine. For 1.0 the last two bytes are F0 and 3F, which land at bits 48 and 56
        // and give 0x3FF0000000000000.
        for (int b = 0; b < 8; ++b) u |= static_cast<std::uint64_t>(bytes[8 * k + b]) << (8 * b);
        double v;
        // Copying the bits avoids reading an integer object through a double pointer, which C++
        // leaves undefined.
        std::memcpy(&v, &u, sizeof v);
        return v;
    });
    return true;
}

// ---------------------------------------------------------------- grid files

void T3DBaseGrid::ReadModel()
{
    // The values came with the element, so there is no file to read.
    if (Embedded) return;
    ZNodes = 1;
    ModelLoaded = false;
    // The search works on a copy. ModelName takes the located name only after a successful load,
    // so the error message and the item keep the old name on failure.
    std::string name = ModelName;
    if (!LocateMissingFile(name, "*.VnGrd")) return;
    try {
        Read_Grid_File(name);
        ModelName = name;
    } catch (const std::exception& e) {
        ModelLoaded = false;
        Message_Dlg(std::string(e.what()) + " - Unable to load grid " + ModelName + " in object " + ID, mtError,
                    {mbOK});
    }
}

void T3DBaseGrid::Read_Grid_File(const std::string& file_name)
{
    TText_Lines head;
    // One line is enough to tell the two formats apart: a number on the first line means the
    // legacy text form, and anything else goes to the TVN_Grid reader.
    if (!Load_Text_Head(file_name, &head, 1)) throw Exception("Unable to read grid file");
    double number = 0;
    if (!head.empty() && Try_Val_Text_To_Float(Trim(head[0]), number)) {
        // The legacy text grid: six header lines, then one value per line.
        TText_Lines lines;
        if (!Load_Text_List(file_name, &lines)) throw Exception("Unable to read grid file");
        // The six header lines must exist before they are indexed. Read_Text_Values then checks
        // the number of values after them.
        if (lines.size() < 6) throw Exception("Invalid grid file");
        XMin = Val_Text_To_Float(Trim(lines[0]));
        YMin = Val_Text_To_Float(Trim(lines[1]));
        XNodes = Val_Text_To_Int(Trim(lines[2]));
        YNodes = Val_Text_To_Int(Trim(lines[3]));
        XSpacing = Val_Text_To_Float(Trim(lines[4]));
        YSpacing = Val_Text_To_Float(Trim(lines[5]));
        Read_Text_Values(lines, 6);
        return;
    }
    TVN_Grid grid;
    if (!grid.Load(file_name, "3D grid", false)) throw Exception("Unable to read grid file");
    XMin = grid.X_Min, YMin = grid.Y_Min;
    XNodes = grid.X_Nodes, YNodes = grid.Y_Nodes;
    XSpacing = grid.X_Spacing, YSpacing = grid.Y_Spacing;
    // The header is checked before Store_Values uses the counts to size the lattice.
    Check_Header();
    Metadata.clear();
    // The lines are joined with CR LF, which ExportGrid splits again through Text_Lines_Of.
    for (std::size_t k = 0; k < grid.MetaData.size(); ++k)
        Metadata += (k ? "\r\n" : "") + grid.MetaData[k];
    Store_Values([&](std::size_t k) {
        // Turns the running index back into column and row: with YNodes = 3, k = 7 gives column 2
        // and row 1.
        const double v = grid.Node(static_cast<int>(k / YNodes), static_cast<int>(k % YNodes));
        // The gridding library has its own null test, so its nulls are translated to the value
        // this class recognises.
        return TVN_Grid::Is_Null(v) ? No_Data_Value : v;
    });
}

bool T3DBaseGrid::ExportGrid(const std::string& fn)
{
    TVN_Grid grid;
    // This call takes minimum, spacing and count for each axis in turn, unlike the order of the
    // header fields, and must come before any Save_Node because it allocates the nodes.
    grid.Set_Dimensions_And_Allocate_Grid_Memory(XMin, XSpacing, XNodes, YMin, YSpacing, YNodes);
    grid.X_Max = XMin + (XNodes - 1) * XSpacing;
    grid.Y_Max = YMin + (YNodes - 1) * YSpacing;
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) grid.Save_Node(i, j, Value(i, j, 0));
    grid.MetaData = Text_Lines_Of(Metadata);
    return grid.Save(fn, false);
}

// ---------------------------------------------------------------- colours

void T3DBaseGrid::LoadColorTable(bool Rebuild)
{
    // UpdateGridColors looks up this table for every scheme in its default branch, so the table
    // has to be loaded before the nodes are coloured.
    TableLoaded = Load_Scheme_Table(*this, ColorTable, Rebuild, ColorType, ValueInterval, GMin, GMax, FillColor,
                                    MinColor, MidColor, MaxColor, Cycles, ColorTabName);
}

// Gives each node a colour from the scheme, then applies the item's opacity, and last lets the
// filter or null test set alpha to 0. The hiding step must stay last, or the opacity could make a
// hidden node visible again.
void T3DBaseGrid::UpdateGridColors()
{
    const float transparency = static_cast<float>(Transparency());
    const bool class_scheme = Is_Class_Scheme(ColorType);
    for (int x = 0; x < XNodes; ++x)
        for (int y = 0; y < YNodes; ++y)
            for (int z = 0; z < ZNodes; ++z) {
                const double v = Value(x, y, z);
                T3DColor c = FillColor;
                switch (ColorType) {
                case gcSolid:
                case gcZerezIviriTable:
                case gcAquifer: break;
                case gcContinuous:
                    // Here the value itself is a 24-bit colour, and the mask drops higher bits. A
                    // null is replaced by 0 first, since a number near -1e27 does not fit the
                    // integer that lround returns.
                    c = Int_To_3DColor(static_cast<TColor>(std::lround(IsNull(v) ? 0 : v) & 0xFFFFFF));
                    c.Alpha = 1;
                    break;
                default: c = ColorTable.GetColorEntry(ColorTable.Index(v)).Color; break;
                }
                // A value without a class stays hidden however translucent the item is.
                if (transparency < 1 && c.Alpha > 0) {
                    // A colour table entry may have its own alpha, so the two are multiplied: 0.5
                    // at opacity 0.4 gives 0.2. Other schemes simply take 0.4.
                    if (ColorType == gcColorTable) c.Alpha *= transparency;
                    else c.Alpha = transparency;
                }
                if (Filter && class_scheme) {
                    const float fv = static_cast<float>(v), lo = static_cast<float>(MinFilter),
                                hi = static_cast<float>(MaxFilter);
                    // Both bounds belong to the visible range, and the tolerance absorbs rounding
                    // to float. With a filter of 3 to 5 the classes 3, 4 and 5 show and 2 is
                    // hidden.
                    const bool on_bound = std::fabs(fv - lo) <= 1e-7f || std::fabs(fv - hi) <= 1e-7f;
                    if (!on_bound && !(fv > lo && fv < hi)) c.Alpha = 0;
                } else if (Filter) {
                    // Nulls need no test of their own here as long as MinFilter is an ordinary
                    // value, because they lie far below it.
                    if (v < MinFilter || v > MaxFilter) c.Alpha = 0;
                } else if (v < Grid_Null_Limit) {
                    c.Alpha = 0;
                }
                Colors.SetColor(x, y, z, c);
            }
}

void T3DBaseGrid::UpdateRGBColors(bool Enabled, const T3DColor& FilterColor, int Range, bool Inclusive)
{
    // Range is a percentage of 422, so 10 gives a threshold of 42.2 on the 0 to 255 scale used for
    // the distance below.
    const double threshold = Range * 422.0 / 100.0;
    const float transparency = static_cast<float>(Transparency());
    for (int x = 0; x < XNodes; ++x)
        for (int y = 0; y < YNodes; ++y)
            for (int z = 0; z < ZNodes; ++z) {
                const double v = Value(x, y, z);
                // A null node keeps this zero alpha and stays hidden.
                T3DColor c{0, 0, 0, 0};
                if (!IsNull(v)) {
                    c = Int_To_3DColor(static_cast<TColor>(std::llround(v) & 0xFFFFFF));
                    c.Alpha = transparency < 1 ? transparency : 1;
                    if (Enabled) {
                        const double dr = 255.0 * (c.Red - FilterColor.Red), dg = 255.0 * (c.Green - FilterColor.Green),
                                     db = 255.0 * (c.Blue - FilterColor.Blue);
                        const double d = std::sqrt(dr * dr + dg * dg + db * db);
                        // A red of 1.0 against a filter red of 0.9, other channels equal, is 25.5
                        // away. At Range 10 that is within 42.2, so it shows with Inclusive and is
                        // hidden without. A colour exactly at the threshold shows either way.
                        if (Inclusive ? d > threshold : d < threshold) c.Alpha = 0;
                    }
                }
                Colors.SetColor(x, y, z, c);
            }
}

// ---------------------------------------------------------------- cutouts

T3DCutout* T3DBaseGrid::New_Cutout() { return New_Model_Cutout(*this, Cutouts, Own_Cutouts); }

bool T3DBaseGrid::AddCutout()
{
    T3DCutout* cut = New_Cutout();
    // An item without a tree has no node to label.
    if (cut->ParentNode()) cut->ParentNode()->SetText("Cutout");
    cut->ID = "Cutout";
    cut->fCutout.Quadrant = 0;
    cut->fCutout.Level = 0;
    // The default notch covers the first quarter of the nodes along x and y; 40 nodes give 0 to
    // 10.
    cut->fCutout.xmin = 0, cut->fCutout.xmax = XNodes / 4;
    cut->fCutout.ymin = 0, cut->fCutout.ymax = YNodes / 4;
    // With one layer the integer division gives 0 to 1, so the cutout still has a depth.
    cut->fCutout.zmin = ZNodes / 4, cut->fCutout.zmax = ZNodes;
    return true;
}

bool T3DBaseGrid::AddCutout(const TCutout& Cut)
{
    if (!AddCutout()) return false;
    // Relies on New_Cutout having appended the new cutout at the end of the list.
    T3DCutout* cut = Cutouts.Items.back();
    TCutout c = Cut;
    // Only the upper side is capped; lower bounds are taken as given.
    c.xmin = std::min(c.xmin, XNodes - 1), c.xmax = std::min(c.xmax, XNodes - 1);
    c.ymin = std::min(c.ymin, YNodes - 1), c.ymax = std::min(c.ymax, YNodes - 1);
    c.zmin = std::min(c.zmin, ZNodes - 1), c.zmax = std::min(c.zmax, ZNodes - 1);
    // In a single-layer grid both z bounds are capped to 0, and this turns 0 to 0 back into 0 to 1
    // so the cutout does not collapse.
    if (c.zmin == c.zmax) ++c.zmax;
    cut->fCutout = c;
    UpdateGridColors();
    return true;
}

void T3DBaseGrid::DeleteCutout(T3DCutout* Cut)
{
    // A cutout that is not in this item's list is left untouched. One that is gets detached but
    // not freed, and if Own_Cutouts holds it, it lives as long as the item.
    if (!Cutouts.Remove(Cut)) return;
    Cut->ModelParent = nullptr;
    UpdateGridColors();
}

// ---------------------------------------------------------------- coordinates and report

void T3DBaseGrid::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    // Only the two opposite corners are converted, and the spacing is derived again from them, so
    // the lattice stays regular. If 0 to 100 becomes 0 to 30.48 with 5 nodes, the spacing is 7.62.
    // An axis with one node keeps its spacing, which avoids dividing by zero.
    Converter.ConvertXYZ(XMin, YMin, ZMin);
    Converter.ConvertXYZ(XMax, YMax, ZMax);
    if (XNodes > 1) XSpacing = (XMax - XMin) / (XNodes - 1);
    if (YNodes > 1) YSpacing = (YMax - YMin) / (YNodes - 1);
    if (ZNodes > 1) ZSpacing = (ZMax - ZMin) / (ZNodes - 1);
}

// Appends to Text without clearing it, so an override can add its own lines before or after these.
void T3DBaseGrid::PrepareReport(std::vector<std::string>& Text, int dec)
{
    Text.push_back("Minimum X = " + Float_To_Text(XMin, dec));
    Text.push_back("Maximum X = " + Float_To_Text(XMax, dec));
    Text.push_back("X Nodes = " + std::to_string(XNodes));
    Text.push_back("");
    Text.push_back("Minimum Y = " + Float_To_Text(YMin, dec));
    Text.push_back("Maximum Y = " + Float_To_Text(YMax, dec));
    Text.push_back("Y Nodes = " + std::to_string(YNodes));
    Text.push_back("");
}

void T3DBaseGrid::ModelReport()
{
    const int dec = Axis_Label_Decimals(GMin, GMax, 9);
    std::vector<std::string> lines;
    PrepareReport(lines, dec);
    // The call below would throw std::bad_function_call on an empty function; this gives a
    // readable message instead.
    if (!Report_Shower()) throw Exception("The statistics window is not built yet");
    Report_Shower()(Extract_File_Name(ModelName), lines, *this);
}
