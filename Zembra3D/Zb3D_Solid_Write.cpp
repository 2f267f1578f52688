// The solid items' embedded MODEL data: one Base64 block of singles per X column, or, for the
// HTML export of a voxel drawing, boxes of equal value over the visible voxels.
#include "Zembra3D/Zb3D_Solid_Model.h"

#include "gridding/Base64.h"

#include <cstring>

namespace {

// Writes a solid item back to its scene element: common settings, model header, node values, then
// child items. XMLWrite builds the element through Write_Solid_Element, which calls
// Write_Model_Element and, for an embedded model, WriteModelData. That method writes either every
// value, column by column, or only the outer voxels merged into boxes by TVoxel_Boxes. The box
// form depends on colours sized to the values and adds to the shared counters, which are not reset
// here.
void Put_U32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Lowest byte first, the order in which ReadEmbeddedModel puts it together: 258 goes out as 2,
    // 1, 0, 0.
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
}

void Put_F32(std::vector<std::uint8_t>& out, float g)
{
    std::uint32_t bits;
    std::memcpy(&bits, &g, 4);
    Put_U32(out, bits);
}

// The voxel boxes of a model: records (x, y, z, nx, ny, nz, value) over the visible voxels.
class TVoxel_Boxes {
public:
    // Marks the voxels that pass the null, filter and cutout tests, then drops those hidden on all
    // six sides. The model is held by reference and must outlive this object.
    explicit TVoxel_Boxes(const T3DSolidModel& s)
        : S(s), Solid(s.Node_Count()), Visible(s.Node_Count()), Used(s.Node_Count())
    {
        for (int x = 0; x < S.XNodes; ++x)
            for (int y = 0; y < S.YNodes; ++y)
                for (int z = 0; z < S.ZNodes; ++z)
                    Solid[S.Index(x, y, z)] =
                        !S.IsNull(x, y, z) && !S.IsFilteredOut(x, y, z) && !S.Cutouts.InCutouts(x, y, z, false);
        // A separate pass, because the test looks ahead to neighbours that the first loop would
        // not have marked yet.
        for (int x = 0; x < S.XNodes; ++x)
            for (int y = 0; y < S.YNodes; ++y)
                for (int z = 0; z < S.ZNodes; ++z) {
                    const std::size_t k = S.Index(x, y, z);
                    // The border tests come first, so the neighbour indexes are never formed
                    // outside the grid. A border voxel is therefore never interior: in a full 3 by
                    // 3 by 3 model only the centre is.
                    const bool interior = Solid[k] && x > 0 && y > 0 && z > 0 && x < S.XNodes - 1 &&
                                          y < S.YNodes - 1 && z < S.ZNodes - 1 && Solid[S.Index(x - 1, y, z)] &&
                                          Solid[S.Index(x + 1, y, z)] && Solid[S.Index(x, y - 1, z)] &&
                                          Solid[S.Index(x, y + 1, z)] && Solid[S.Index(x, y, z - 1)] &&
                                          Solid[S.Index(x, y, z + 1)];
                    Visible[k] = Solid[k] && !interior;
                    // Counts voxels that hold a value but are not written, whether buried,
                    // filtered out or cut out. Nulls are not counted.
                    if (!S.IsNull(x, y, z) && !Visible[k]) ++VoxelsOmitted;
                }
    }

    // Appends the records; the number of boxes.
    std::int64_t Write(std::vector<std::uint8_t>& out)
    {
        std::int64_t count = 0;
        for (int x = 0; x < S.XNodes; ++x)
            for (int y = 0; y < S.YNodes; ++y)
                for (int z = 0; z < S.ZNodes; ++z) {
                    const float v = static_cast<float>(S.Value(x, y, z));
                    if (!Joins(x, y, z, v)) continue;
                    // Grows the box along z, then by whole z rows along y, then by whole y-z
                    // planes along x. A full 3 by 3 by 3 model of one value starts with a box of 1
                    // by 3 by 3 at x = 0; the plane at x = 1 fails because its centre is hidden.
                    // The other 17 visible voxels take five more boxes, so 26 voxels make 6
                    // records.
                    int nz = 1, ny = 1, nx = 1;
                    while (z + nz < S.ZNodes && Joins(x, y, z + nz, v)) ++nz;
                    while (y + ny < S.YNodes && Row_Joins(x, y + ny, z, nz, v)) ++ny;
                    while (x + nx < S.XNodes && Plane_Joins(x + nx, y, ny, z, nz, v)) ++nx;
                    // Marking the voxels as used keeps later boxes off them, so no voxel is
                    // written twice.
                    for (int i = 0; i < nx; ++i)
                        for (int j = 0; j < ny; ++j)
                            for (int k = 0; k < nz; ++k) Used[S.Index(x + i, y + j, z + k)] = true;
                    // The order is the record's layout: six integers and the single below make the
                    // 28 bytes announced in Record_Bytes.
                    for (int n : {x, y, z, nx, ny, nz}) Put_U32(out, static_cast<std::uint32_t>(n));
                    Put_F32(out, v);
                    ++count;
                    ++VoxelBoxesWritten;
                }
        return count;
    }

private:
    bool Joins(int x, int y, int z, float v) const
    {
        const std::size_t k = S.Index(x, y, z);
        // Values are compared exactly, but as singles, the precision in which they are written.
        // Two doubles that round to the same single share a box.
        return Visible[k] && !Used[k] && static_cast<float>(S.Value(x, y, z)) == v;
    }
    bool Row_Joins(int x, int y, int z, int nz, float v) const
    {
        for (int k = 0; k < nz; ++k)
            if (!Joins(x, y, z + k, v)) return false;
        return true;
    }
    bool Plane_Joins(int x, int y, int ny, int z, int nz, float v) const
    {
        // Every row must join over its full length; otherwise the box would cover a voxel that is
        // hidden, taken or of another value.
        for (int j = 0; j < ny; ++j)
            if (!Row_Joins(x, y + j, z, nz, v)) return false;
        return true;
    }

    const T3DSolidModel& S;
    std::vector<bool> Solid, Visible, Used;
};

} // namespace

void T3DSolidModel::WriteModelData(pugi::xml_node m) const
{
    pugi::xml_node d = m.append_child("DATA");
    // Widened to 64 bits before multiplying, so the product can be compared with the 32-bit limit
    // below instead of overflowing.
    const std::int64_t nodes = static_cast<std::int64_t>(XNodes) * YNodes * ZNodes;
    // Colours must be ready because the box builder asks IsFilteredOut, which reads them for each
    // voxel that is not null.
    if (VoxelBoxesForHTML && ModelType == mtVoxels && Transparency() >= 0.999999 && nodes <= 2147483647 &&
        Colors_Ready()) {
        std::vector<std::uint8_t> bytes;
        const std::int64_t count = TVoxel_Boxes(*this).Write(bytes);
        d.append_attribute("Encoded") = "VoxelBoxesBase64";
        // Box_Count takes the place of Block_Count, which ReadEmbeddedModel needs, so this form
        // cannot be loaded back through that method.
        d.append_attribute("Box_Count") = std::to_string(count).c_str();
        d.append_attribute("Record_Bytes") = "28";
        d.append_child("BLOCK1").text() = Base64_Encode_Lines(bytes.data(), bytes.size()).c_str();
        return;
    }
    d.append_attribute("Encoded") = "Base64";
    // Counted in values here, not in bytes as in the reader. With 3 Y and 4 Z nodes it is 12, so
    // the column at x = 2 starts at 24 and fills 48 bytes. Nulls are written as they stand.
    const std::size_t column = static_cast<std::size_t>(YNodes) * ZNodes;
    std::vector<std::uint8_t> bytes;
    for (int x = 0; x < XNodes; ++x) {
        bytes.clear();
        for (std::size_t k = 0; k < column; ++k) Put_F32(bytes, static_cast<float>(Model[x * column + k]));
        d.append_child(("BLOCK" + std::to_string(x + 1)).c_str()).text() =
            Base64_Encode_Lines(bytes.data(), bytes.size()).c_str();
    }
    // Must equal X_NODES, or the reader refuses the model.
    d.append_attribute("Block_Count") = std::to_string(XNodes).c_str();
}

void T3DSolidModel::Write_Model_Element(pugi::xml_node e) const
{
    // A file model gets its dimensions only; the values stay in the file.
    if (!Embedded) {
        XML_Write_Model(e, XMin, XNodes, XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
        return;
    }
    pugi::xml_node m = e.append_child("MODEL");
    m.append_attribute("Embedded") = "true";
    XML_Write_Float(m, "X", XMin);
    XML_Write_Integer(m, "X_NODES", XNodes);
    XML_Write_Float(m, "X_SPACING", XSpacing);
    XML_Write_Float(m, "Y", YMin);
    XML_Write_Integer(m, "Y_NODES", YNodes);
    XML_Write_Float(m, "Y_SPACING", YSpacing);
    XML_Write_Float(m, "Z", ZMin);
    XML_Write_Integer(m, "Z_NODES", ZNodes);
    XML_Write_Float(m, "Z_SPACING", ZSpacing);
    if (!Metadata.empty()) m.append_child("METADATA").text() = Metadata.c_str();
    // Has to come last: XMLRead decodes DATA when it meets it and needs the header elements by
    // then.
    WriteModelData(m);
}

pugi::xml_node T3DSolidModel::Write_Solid_Element(pugi::xml_node PXNode, const char* tag) const
{
    pugi::xml_node e = Write_Common_Element(PXNode, tag);
    if (!Embedded) e.append_child("GRID_NAME").text() = Scene_File_Reference(ModelName).c_str();
    Write_Model_Element(e);
    XML_Write_Model_Type(e, ModelType, PtSize, LineWidth);
    XML_Write_Color_Scheme(e, ColorType, ColorTabName, FillColor, GMin, GMax, MinColor, MidColor, MaxColor,
                           ValueInterval, 1, ColorType == gcColorTable ? &ColorTable.FColorEntrys : nullptr);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Filter(e, Filter, MinFilter, MaxFilter);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XMLWriteOutline(e);
    e.append_child("MODEL_OUTLINE_VOXEL").append_attribute("Enabled") = Bool_To_XML_Text(FOutlineVoxel);
    return e;
}

void T3DSolidModel::Write_Child_Items(pugi::xml_node e) const
{
    // The tree holds the slices as well as the cutouts, in their order. An item without a node has
    // only its cutout list to write from.
    if (ParentNode()) {
        for (TScene_Tree_Node* c = ParentNode()->FirstChild(); c; c = c->NextSibling())
            if (c->Item()) c->Item()->XMLWrite(e);
    } else {
        for (T3DCutout* c : Cutouts.Items) c->XMLWrite(e);
    }
    // Child elements whose items are not built are written back as they were read.
    for (pugi::xml_node c : Kept_Children.children()) e.append_copy(c);
}

void T3DSolidModel::XMLWrite(pugi::xml_node PXNode)
{
    // The element is complete before the children are added, so they follow all of its own
    // settings.
    Write_Child_Items(Write_Solid_Element(PXNode, "MODEL3D"));
}
