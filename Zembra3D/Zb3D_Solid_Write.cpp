// The solid items' embedded MODEL data: one Base64 block of singles per X column, or, for the
// HTML export of a voxel drawing, boxes of equal value over the visible voxels.
#include "Zembra3D/Zb3D_Solid_Model.h"

#include "gridding/Base64.h"

#include <cstring>

namespace {

void Put_U32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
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
    explicit TVoxel_Boxes(const T3DSolidModel& s) : S(s), Solid(s.Node_Count()), Visible(s.Node_Count()), Used(s.Node_Count())
    {
        for (int x = 0; x < S.XNodes; ++x)
            for (int y = 0; y < S.YNodes; ++y)
                for (int z = 0; z < S.ZNodes; ++z)
                    Solid[S.Index(x, y, z)] = !S.IsNull(x, y, z) && !S.IsFilteredOut(x, y, z);
        for (int x = 0; x < S.XNodes; ++x)
            for (int y = 0; y < S.YNodes; ++y)
                for (int z = 0; z < S.ZNodes; ++z) {
                    const std::size_t k = S.Index(x, y, z);
                    const bool interior = Solid[k] && x > 0 && y > 0 && z > 0 && x < S.XNodes - 1 &&
                                          y < S.YNodes - 1 && z < S.ZNodes - 1 && Solid[S.Index(x - 1, y, z)] &&
                                          Solid[S.Index(x + 1, y, z)] && Solid[S.Index(x, y - 1, z)] &&
                                          Solid[S.Index(x, y + 1, z)] && Solid[S.Index(x, y, z - 1)] &&
                                          Solid[S.Index(x, y, z + 1)];
                    Visible[k] = Solid[k] && !interior;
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
                    int nz = 1, ny = 1, nx = 1;
                    while (z + nz < S.ZNodes && Joins(x, y, z + nz, v)) ++nz;
                    while (y + ny < S.YNodes && Row_Joins(x, y + ny, z, nz, v)) ++ny;
                    while (x + nx < S.XNodes && Plane_Joins(x + nx, y, ny, z, nz, v)) ++nx;
                    for (int i = 0; i < nx; ++i)
                        for (int j = 0; j < ny; ++j)
                            for (int k = 0; k < nz; ++k) Used[S.Index(x + i, y + j, z + k)] = true;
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
    const std::int64_t nodes = static_cast<std::int64_t>(XNodes) * YNodes * ZNodes;
    if (VoxelBoxesForHTML && ModelType == mtVoxels && Transparency() >= 0.999999 && nodes <= 2147483647 &&
        Colors_Ready()) {
        std::vector<std::uint8_t> bytes;
        const std::int64_t count = TVoxel_Boxes(*this).Write(bytes);
        d.append_attribute("Encoded") = "VoxelBoxesBase64";
        d.append_attribute("Box_Count") = std::to_string(count).c_str();
        d.append_attribute("Record_Bytes") = "28";
        d.append_child("BLOCK1").text() = Base64_Encode_Lines(bytes.data(), bytes.size()).c_str();
        return;
    }
    d.append_attribute("Encoded") = "Base64";
    const std::size_t column = static_cast<std::size_t>(YNodes) * ZNodes;
    std::vector<std::uint8_t> bytes;
    for (int x = 0; x < XNodes; ++x) {
        bytes.clear();
        for (std::size_t k = 0; k < column; ++k) Put_F32(bytes, static_cast<float>(Model[x * column + k]));
        d.append_child(("BLOCK" + std::to_string(x + 1)).c_str()).text() =
            Base64_Encode_Lines(bytes.data(), bytes.size()).c_str();
    }
    d.append_attribute("Block_Count") = std::to_string(XNodes).c_str();
}

pugi::xml_node T3DSolidModel::Write_Source_Copy(pugi::xml_node PXNode) const
{
    pugi::xml_node e = PXNode.append_copy(Source.first_child());
    if (!e) return e;
    if (pugi::xml_attribute a = e.attribute("Enabled")) a = Enabled() ? "true" : "false";
    if (!Embedded || !ModelLoaded) return e;
    for (pugi::xml_node m : e.children()) {
        if (!XML_Name_Is(m, "MODEL")) continue;
        pugi::xml_node old = m.child("DATA");
        if (!old) continue;
        pugi::xml_node tmp = m.append_child("TMP");
        WriteModelData(tmp);
        m.insert_copy_after(tmp.first_child(), old);
        m.remove_child(old);
        m.remove_child(tmp);
    }
    return e;
}

void T3DSolidModel::XMLWrite(pugi::xml_node PXNode) { Write_Source_Copy(PXNode); }
