/*
 * Builds a 3D scene as a pugixml document in memory and writes it to disk on request. The
 * constructor lays down the fixed sections and the legend tables; later calls append elements
 * under the handles kept in the node members or returned by group and polyline. Points written
 * through vertex also widen the running extents, which start inverted and are stored under
 * COORDINATES by Save_To_File, so geometry has to be added before saving. Append merges the data
 * of another scene and, on request, its legends. The command keyword source is shared by all
 * scenes and read during construction.
 */
#include "Zembra3D/Zb3D_Object.h"

#include "Zembra3D/PatternTables.h"
#include "Zembra3D/World_Dim.h"

#include "core/Atomic_Output.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

namespace {

// A function-local static is built on first use, so a source can be installed even while other
// statics are still being initialised.
TScene_Command_Keyword& Keyword_Source()
{
    static TScene_Command_Keyword k;
    return k;
}

// Answers an empty section name until a keyword source is installed; calling an empty
// std::function would throw.
std::string Command_Section(std::uint32_t command)
{
    return Keyword_Source() ? Keyword_Source()(command) : std::string();
}

// Refuses NaN, infinities and magnitudes above 9.99999e26, so the 1e27 that marks an empty extent
// can never be taken for a coordinate.
bool Widens(double v) { return std::isfinite(v) && std::fabs(v) <= 9.99999e26; }

struct TLegend_Table_Kind {
    const char* Name;
    TLayerTrackType Kind;
};

// Save_Table indexes these rows by TLegendType, so they must stay in the enum's order from
// ltLithology to ltAquifer.
const TLegend_Table_Kind Legend_Table_Kinds[] = {
    {"Lithology", lttLith},
    {"Stratigraphy", lttStrat},
    {"Hydro-Stratigraphy", lttZerezIviri},
    {"Well-Construction", lttWellConst},
    {"Aquifers", lttAquifer},
};

const char* const Legend_Type_Names[] = {"ltLithology",        "ltStratigraphy", "ltZerezIviriigraphy",
                                         "ltWellConstruction", "ltAquifer",      "ltBitmap"};

}  // namespace

// Both units have to pass, and an unlisted xy answers false before z is looked at. XY_DD with
// Linear_Feet is accepted; XY_DMS is refused with every z, which is why the constructor maps it to
// XY_DD first.
bool Scene_Units_Accepted(TVN_Units xy, TVN_Units z)
{
    switch (xy) {
    case Units_Undefined:
    case XY_DD:
    case XY_LCS_Feet:
    case XY_LCS_Meters:
    case XY_SPC_Feet:
    case XY_SPC_Meters:
    case XY_UTM_Feet:
    case XY_UTM_Meters:
    case XY_Custom:
        break;
    default:
        return false;
    }
    switch (z) {
    case Units_Undefined:
    case Linear_Centimeters:
    case Linear_Degrees:
    case Linear_Feet:
    case Linear_US_Feet:
    case Linear_Inches:
    case Linear_Kilometers:
    case Linear_Meters:
    case Linear_Miles:
    case Linear_Yards:
        return true;
    default:
        return false;
    }
}

TVN_Units Scene_XY_Units(TVN_Units xy)
{
    switch (xy) {
    case XY_DDM:
    case XY_DDM_String:
    case XY_DMS:
    case XY_DMS_String:
    case XY_DMS_String2:
        return XY_DD;
    default:
        // Units_Undefined is an accepted z, so the answer here depends on xy alone.
        return Scene_Units_Accepted(xy, Units_Undefined) ? xy : Units_Undefined;
    }
}

// Hands back the previous source so that a caller can restore it later. The change affects scenes
// constructed afterwards; Embed_Images of an existing scene was settled in its constructor.
TScene_Command_Keyword Set_Scene_Command_Keyword(TScene_Command_Keyword Keyword)
{
    TScene_Command_Keyword old = std::move(Keyword_Source());
    Keyword_Source() = std::move(Keyword);
    return old;
}

// The handles live in a deque because push_back there does not move existing elements; in a
// vector, growth would invalidate the pointers already handed out.
TScene_Element* Zb3D_Object::Wrap(pugi::xml_node n)
{
    Elements.push_back({n});
    return &Elements.back();
}

TScene_Element* Zb3D_Object::Item(TScene_Element* pElem, const char* tag, const std::string& name)
{
    pugi::xml_node n = pElem->Node.append_child(tag);
    n.append_attribute("Enabled") = "true";
    n.append_child("NAME").text() = name.c_str();
    return Wrap(n);
}

// The ends start inverted, so the first accepted value replaces both: after 500 the range is 500
// to 500. An axis that never receives a value stays inverted.
void Zb3D_Object::Empty_Extents()
{
    zb3d_x_min = zb3d_y_min = zb3d_z_min = 1e27;
    zb3d_x_max = zb3d_y_max = zb3d_z_max = -1e27;
}

void Zb3D_Object::Widen(double& lo, double& hi, double v)
{
    if (!Widens(v)) return;
    // Two separate tests rather than an else, because the first value into an empty range has to
    // set both ends.
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

Zb3D_Object::Zb3D_Object(const std::string& zb3d_file_name, bool StoreCoords, std::uint32_t A_Command)
    : Command(A_Command)
{
    const std::string section = Command_Section(A_Command);
    Embed_Images = Read_Opt_Bool(section, "OUTPUT_3D_EMBED_IMAGES", true);
    outfile_name = zb3d_file_name;
    // The declaration is appended before the root, since XML wants it at the very start of the
    // document.
    pugi::xml_node decl = XPDoc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = XPDoc.append_child("ZB3D");
    if (Embed_Images) root.append_attribute("PortableImages") = "y";
    if (StoreCoords) {
        pugi::xml_node c = root.append_child("COORDINATES");
        CoordNode = Wrap(c);
        // Only units a reader takes are stored, or the scene would lose its units and extents.
        const TVN_Units xy = Scene_XY_Units(Project ? Project->OutXYUnits() : Units_Undefined);
        TVN_Units z = Project ? Project->OutZUnits() : Units_Undefined;
        // xy has already been mapped to an accepted unit, so a refusal can only come from z and
        // only z is given up.
        if (!Scene_Units_Accepted(xy, z)) z = Units_Undefined;
        c.append_attribute("XY_Units") = Units_Enum_Name(xy).c_str();
        c.append_attribute("Z_Units") = Units_Enum_Name(z).c_str();
        if (Project) {
            TUnitz u;
            u.XY_Units = xy;
            u.SPC_Zone = Project->SPCZone();
            u.DatumIdx = Project->UTMDatum();
            u.UTM_Zone = Project->UTMZone();
            u.PJ_Params = Project->PJParams();
            u.SetLCSOrigin(Project->LCSOrigin());
            XML_Write_Coordinate_System(c, u);
        }
    }
    RefNode = Wrap(root.append_child("REFERENCE"));
    TableNode = Wrap(root.append_child("TABLES"));
    LgndNode = Wrap(root.append_child("LEGENDS"));
    DataNode = Wrap(root.append_child("GROUP"));
    // Save_Table writes under TableNode, so that section must exist by now. An exception from here
    // leaves the constructor and no scene is created.
    for (TLegendType t : {ltLithology, ltStratigraphy, ltZerezIviriigraphy, ltWellConstruction, ltAquifer})
        Save_Table(t);
    Empty_Extents();
    // Needs DataNode as the parent. For other commands ApexNode stays null, so test it before use.
    if (A_Command == 469) ApexNode = group(DataNode, Read_Opt_String(section, "OUTPUT_3D_GROUP", ""));
}

Zb3D_Object::~Zb3D_Object() = default;

void Zb3D_Object::Save_Table(TLegendType TableType)
{
    // Keeps the index into Legend_Table_Kinds within its rows; anything outside raises before the
    // document is touched.
    if (TableType < ltLithology || TableType > ltAquifer)
        throw Exception(std::string("Unknown table type (") +
                        (TableType == ltBitmap ? Legend_Type_Names[ltBitmap] : std::to_string(int(TableType))) + ")");
    const TLegend_Table_Kind& table = Legend_Table_Kinds[TableType];
    TPatternTableList list(true, table.Name);
    if (dmf && dmf->Connected()) {
        // The entries are ordered by GValue, except that well construction always goes by NAME and
        // lithology does so when its sort option is on.
        std::string order = "GValue";
        if (TableType == ltWellConstruction ||
            (TableType == ltLithology && Read_Opt_Bool("LEGEND_3D_LITHOLOGY", "SORT_BY_NAME", false)))
            order = "NAME";
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(table.Kind, true, order);
        for (q->First(); !q->Eof(); q->Next())
            list.AddPattern(q->FieldByName("NAME").AsString(),
                            static_cast<TColor>(q->FieldByName("Background").AsInteger()),
                            q->FieldByName("ShowInLegend").AsBoolean(), q->FieldByName("GValue").AsFloat());
    }
    // Stands outside the database test, so the table is written even when nothing is connected and
    // the list is empty.
    list.XMLWrite(TableNode->Node, TableType);
}

// ---------------------------------------------------------------- groups and text

TScene_Element* Zb3D_Object::group(TScene_Element* pElem, const std::string& name)
{
    pugi::xml_node g = pElem->Node.append_child("GROUP");
    g.append_attribute("Name") = name.c_str();
    g.append_attribute("Enabled") = "true";
    return Wrap(g);
}

TScene_Element* Zb3D_Object::group(const std::string& name) { return group(DataNode, name); }

void Zb3D_Object::info(TScene_Element* pElem, const std::string& st)
{
    pElem->Node.append_child("INFO").text() = st.c_str();
}

void Zb3D_Object::save_string(TScene_Element* pElem, const std::string& title, const std::string& st)
{
    pElem->Node.append_child(title.c_str()).text() = st.c_str();
}

std::string Zb3D_Object::good_comment(std::string st)
{
    // XML forbids a double hyphen inside a comment. Each pass removes two hyphens and adds none,
    // so the loop ends; "a---b" becomes "a__-b".
    for (std::size_t k; (k = st.find("--")) != std::string::npos;) st.replace(k, 2, "__");
    return st;
}

// ---------------------------------------------------------------- extents

void Zb3D_Object::vertex(TScene_Element* pElem, const xyz_type& pt)
{
    XML_Write_Vertex(pElem->Node, pt);
    IncludePointInDimensions(pt);
}

void Zb3D_Object::IncludePointInDimensions(const xyz_type& pt)
{
    Widen(zb3d_x_min, zb3d_x_max, pt.X);
    Widen(zb3d_y_min, zb3d_y_max, pt.Y);
    Widen(zb3d_z_min, zb3d_z_max, pt.Z);
}

void Zb3D_Object::IncludePointsInDimensions(const xyz_type& p1, const xyz_type& p2)
{
    IncludePointInDimensions(p1);
    IncludePointInDimensions(p2);
}

// Both ends of each axis go through Widen, so their order in the grid does not matter for X and Y.
// Z is left out for a flat drawing or when the grid's Z range is inverted.
bool Zb3D_Object::update_from_grid(const TVN_Grid& grid, bool flat)
{
    Widen(zb3d_x_min, zb3d_x_max, grid.X_Min);
    Widen(zb3d_x_min, zb3d_x_max, grid.X_Max);
    Widen(zb3d_y_min, zb3d_y_max, grid.Y_Min);
    Widen(zb3d_y_min, zb3d_y_max, grid.Y_Max);
    if (!(grid.Z_Max < grid.Z_Min) && !flat) {
        Widen(zb3d_z_min, zb3d_z_max, grid.Z_Min);
        Widen(zb3d_z_min, zb3d_z_max, grid.Z_Max);
    }
    return true;
}

// ---------------------------------------------------------------- shared writers

void Zb3D_Object::Save_Enabled(TScene_Element* pElem, bool IsEnabled)
{
    // Elements made by group or Item already carry the attribute, so it is reused; appending again
    // would give the element two of the same name.
    pugi::xml_attribute a = pElem->Node.attribute("Enabled");
    if (!a) a = pElem->Node.append_attribute("Enabled");
    a = IsEnabled ? "true" : "false";
}

// The TRANSPARENCY element receives the opacity as passed, not its complement. One significant
// digit is kept, so 0.75 is stored as 0.8.
void Zb3D_Object::save_opacity(TScene_Element* pElem, double opacity)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1G", opacity);
    std::string s = buf;
    // One significant digit, plain decimals as far as they go (0.05, not 5E-02).
    if (s.find('E') != std::string::npos) s = XML_Float_Text(std::stod(s));
    pElem->Node.append_child("TRANSPARENCY").text() = s.c_str();
}

void Zb3D_Object::save_fill(TScene_Element* pElem, TColor color, double opacity)
{
    pugi::xml_node f = pElem->Node.append_child("FILL");
    f.append_attribute("Enabled") = "true";
    XML_Write_Color(f, color, "COLOR");
    // A pugi node is a light handle on the document's own element, so writing through this
    // temporary still changes the document.
    TScene_Element tmp{f};
    save_opacity(&tmp, opacity);
}

void Zb3D_Object::save_font(TScene_Element* pElem, const std::string& name, std::int32_t size, TColor color)
{
    pugi::xml_node f = pElem->Node.append_child("FONT");
    f.append_child("NAME").text() = name.c_str();
    f.append_child("SIZE").text() = size;
    XML_Write_Color(f, color, "COLOR");
}

void Zb3D_Object::save_location(TScene_Element* pElem, std::int32_t location)
{
    pElem->Node.append_child("LOCATION").append_attribute("LocType") =
        location == 0 ? "Left" : location == 1 ? "Right" : "";
}

void Zb3D_Object::save_mask_color(TScene_Element* pElem, bool status, TColor c)
{
    // On without a colour is a white mask; off reads as no mask whatever the channels.
    XML_Write_Mask_Color(pElem->Node, status ? (c < 0 ? 0xFFFFFF : c) : -1);
}

// The corners go through vertex, so they widen the extents as well as being written.
void Zb3D_Object::save_corners(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2)
{
    TScene_Element c{pElem->Node.append_child("CORNERS")};
    vertex(&c, p1);
    vertex(&c, p2);
}

void Zb3D_Object::save_rectangle(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3,
                                 const xyz_type& p4)
{
    TScene_Element* p = polyline(pElem, "Rectangle", Default_LType);
    // The first corner is repeated to close the outline, giving five vertices for four corners;
    // save_rectangle_3d writes just the four.
    for (const xyz_type& q : {p1, p2, p3, p4, p1}) vertex(p, q);
}

void Zb3D_Object::save_rectangle_3d(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2,
                                    const xyz_type& p3, const xyz_type& p4)
{
    TScene_Element r{pElem->Node.append_child("RECTANGLE_3D")};
    for (const xyz_type& q : {p1, p2, p3, p4}) vertex(&r, q);
}

// ---------------------------------------------------------------- lines

TScene_Element* Zb3D_Object::polyline(TScene_Element* pElem, const std::string& name, const LType& line_style)
{
    TScene_Element* e = Item(pElem, "POLYLINE", name);
    pugi::xml_node p = e->Node;
    XML_Write_Color(p, line_style.Color, "COLOR");
    // Width 1 stays 1 and other widths are doubled, so 3 is written as 6.
    p.append_child("LINE_WIDTH").text() = line_style.Width == 1 ? 1 : line_style.Width * 2;
    XML_Write_Pen_Style(p, static_cast<std::int8_t>(line_style.Style));
    return e;
}

// ---------------------------------------------------------------- merging and saving

bool Zb3D_Object::Append(const std::string& Zb3D_File_Name, bool Include_Legends)
{
    pugi::xml_document other;
    // The file is loaded and its root checked before anything is merged, so a failure leaves this
    // scene as it was.
    if (!other.load_file(Zb3D_File_Name.c_str())) return false;
    pugi::xml_node root = other.document_element();
    if (!root) return false;
    if (pugi::xml_node mm = root.child("COORDINATES").child("MIN_MAX")) {
        for (pugi::xml_node axis : mm.children()) {
            const std::string n = axis.name();
            double *lo = nullptr, *hi = nullptr;
            if (n == "X" || n == "x") lo = &zb3d_x_min, hi = &zb3d_x_max;
            else if (n == "Y" || n == "y") lo = &zb3d_y_min, hi = &zb3d_y_max;
            else if (n == "Z" || n == "z") lo = &zb3d_z_min, hi = &zb3d_z_max;
            if (!lo) continue;
            // A missing attribute falls back to the empty-extent value, which cannot move the end
            // it is compared with. With X from 0 to 100 here and 50 to 300 in the file, the result
            // is 0 to 300.
            const double mn = axis.attribute("Min").as_double(1e27), mx = axis.attribute("Max").as_double(-1e27);
            if (mn < *lo) *lo = mn;
            if (mx > *hi) *hi = mx;
        }
    }
    if (Include_Legends)
        for (pugi::xml_node c : root.child("LEGENDS").children()) LgndNode->Node.append_copy(c);
    // The children of the other scene's group are copied straight into DataNode, so no extra group
    // level appears.
    for (pugi::xml_node c : root.child("GROUP").children()) DataNode->Node.append_copy(c);
    return true;
}

// append_copy clones whole subtrees, so the merged elements belong to this document and Appendage
// may be freed afterwards.
bool Zb3D_Object::Append(const Zb3D_Object& Appendage, bool Include_Legends)
{
    if (Include_Legends)
        for (pugi::xml_node c : Appendage.LgndNode->Node.children()) LgndNode->Node.append_copy(c);
    for (pugi::xml_node c : Appendage.DataNode->Node.children()) DataNode->Node.append_copy(c);
    return true;
}

bool Zb3D_Object::Save_To_File(const std::string& File_Name)
{
    // A scene built without StoreCoords has no COORDINATES element, so its extents are not saved.
    if (CoordNode) {
        // A scene saved twice (its file, then the rendering's copy) keeps one set of extents.
        CoordNode->Node.remove_child("MIN_MAX");
        // The order is Y high and low, X high and low, then Z low and high. The extents are all
        // doubles, so a swapped pair would still compile.
        const TWorldDim extents{zb3d_y_max, zb3d_y_min, zb3d_x_max, zb3d_x_min, zb3d_z_min, zb3d_z_max, 1};
        extents.ToXml(CoordNode->Node);
    }
    try {
        // Raised inside the try so that an empty name ends in the same warning and false result as
        // a failed write.
        if (File_Name.empty()) throw Exception("no file name");
        // The whole text is built in memory before the file is written, and raw format adds no
        // indentation or line breaks.
        const std::string text = Scene_Document_Text(XPDoc, "", pugi::format_raw);
        TMemoryStream stream;
        stream.Write(text.data(), static_cast<std::int64_t>(text.size()));
        Atomic_Write_Stream(File_Name, &stream, "3D scene");
        return true;
    } catch (const std::exception&) {
        Current_Logger->Add("Warning: Unable to save Zembra3D XML file: " + File_Name);
        return false;
    }
}
