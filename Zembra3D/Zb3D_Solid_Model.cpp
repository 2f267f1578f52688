#include "Zembra3D/Zb3D_Solid_Model.h"

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/World_Dim.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

std::string Format(const char* fmt, double a, double b, double c)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

std::string Format_Int(const char* fmt, long long a, long long b, long long c = 0)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// Bytes a Base64 text can decode to at most (white space counted as well, which only widens it).
std::size_t Base64_Upper_Bound(const char* text) { return std::strlen(text) / 4 * 3 + 3; }

} // namespace

bool T3DSolidModel::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Source.reset();
    Source.append_copy(PXNode);
    bool result = true, data_read = false;
    XNodes = -1;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "MODEL_NAME")) ModelName = c.text().get();
        else if (XML_Name_Is(c, "MODEL_TYPE")) ModelType = XML_Read_Model_Type(c, PtSize, LineWidth);
        else if (XML_Name_Is(c, "FILTER")) Filter = XML_Read_Filter(c, MinFilter, MaxFilter);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(std::clamp(XML_Read_Float(c), 0.0, 1.0));
        else if (XML_Name_Is(c, "COLOR_SCHEME")) {
            std::string file;
            T3DColor fill{}, mid{};
            double interval = 0;
            std::int32_t cycles = 1;
            std::vector<TColorEntry> table;
            XML_Read_Color_Scheme(c, file, fill, GMin, GMax, MinColor, mid, MaxColor, interval, cycles, table);
        } else if (XML_Name_Is(c, "MODEL")) {
            Embedded = Scene_Text_To_Bool(XML_Read_Attribute(c, "Embedded"));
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
                else if (XML_Name_Is(m, "METADATA")) {
                    Metadata.clear();
                    std::string all = m.text().get();
                    for (std::size_t p = 0; p <= all.size();) {
                        std::size_t e = all.find("\r\n", p);
                        if (e == std::string::npos) e = all.size();
                        Metadata.push_back(all.substr(p, e - p));
                        p = e + 2;
                    }
                } else if (XML_Name_Is(m, "DATA")) {
                    result = ReadEmbeddedModel(m);
                    data_read = true;
                }
            }
        }
    }
    // A model kept in its own file is loaded later; until that loader exists the element is
    // kept whole so that a save does not lose it.
    return data_read ? result : !Embedded;
}

bool T3DSolidModel::ReadEmbeddedModel(pugi::xml_node DataNode)
{
    if (XMin == 1e27 || YMin == 1e27 || ZMin == 1e27 || XNodes < 0 || YNodes < 0 || ZNodes < 0 || XSpacing < 0 ||
        YSpacing < 0 || ZSpacing < 0)
        throw Exception("The model header is incomplete:" + Format("\r\n  minimum x=%f  y=%f z=%f", XMin, YMin, ZMin) +
                        Format_Int("\r\n  nodes   x=%lld  y=%lld z=%lld", XNodes, YNodes, ZNodes) +
                        Format("\r\n  spacing x=%f  y=%f z=%f", XSpacing, YSpacing, ZSpacing));
    const std::string count_text = XML_Read_Attribute(DataNode, "Block_Count");
    long long n = 0;
    try {
        std::size_t used = 0;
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
    const std::size_t column = static_cast<std::size_t>(YNodes) * static_cast<std::size_t>(ZNodes) * 4;
    for (long long i = 1; i <= n; ++i) {
        blocks[i - 1] = DataNode.child(("BLOCK" + std::to_string(i)).c_str());
        if (!blocks[i - 1]) throw Exception(Format_Int("Missing Data BLOCK%lld of %lld", i, n));
        // The text bounds what the block can hold, before anything is allocated.
        if (Base64_Upper_Bound(blocks[i - 1].text().get()) < column)
            throw Exception(Format_Int("Data BLOCK%lld is shorter than the model header says (%lld bytes)", i,
                                       static_cast<long long>(column)));
    }
    const std::size_t total = column / 4 * static_cast<std::size_t>(XNodes);
    try {
        Model.assign(total, 0.0);
        Colors.assign(total, T3DColor{0, 0, 0, 0});
    } catch (const std::bad_alloc&) {
        Model.clear();
        Colors.clear();
        throw Exception("Not enough memory for the embedded model");
    }
    Abs_GMin = 1e308, Abs_GMax = -1e308;
    HasNulls = false;
    std::vector<std::uint8_t> bytes;
    for (long long i = 0; i < n; ++i) {
        bytes.clear();
        Base64_Decode_Append(blocks[i].text().get(), bytes);
        if (bytes.size() != column)
            throw Exception(Format_Int("Data BLOCK%lld holds %lld bytes, the model header says %lld", i + 1,
                                       static_cast<long long>(bytes.size()), static_cast<long long>(column)));
        for (std::size_t k = 0; k < column / 4; ++k) {
            const std::uint8_t* p = bytes.data() + 4 * k;
            const std::uint32_t bits = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
            float g;
            std::memcpy(&g, &bits, 4);
            const double v = g;
            Model[static_cast<std::size_t>(i) * (column / 4) + k] = v;
            if (v > Solid_Null_Limit) Abs_GMin = std::min(Abs_GMin, v), Abs_GMax = std::max(Abs_GMax, v);
            else HasNulls = true;
        }
    }
    XHalf = 0.49999999 * XSpacing, YHalf = 0.49999999 * YSpacing, ZHalf = 0.49999999 * ZSpacing;
    // No valid value at all is the only range left unset; a symmetric range (-5..5) is kept.
    if (Abs_GMin <= Abs_GMax && GMin >= GMax) GMin = Abs_GMin, GMax = Abs_GMax;
    ModelLoaded = true;
    UpdateGridColors();
    return true;
}

void T3DSolidModel::UpdateGridColors()
{
    Colors.assign(Model.size(), T3DColor{0, 0, 0, 0});
    const double range = GMax - GMin;
    for (std::size_t k = 0; k < Model.size(); ++k) {
        const double v = Model[k];
        if (v <= Solid_Null_Limit) continue;
        if (Filter && (v < MinFilter || v > MaxFilter)) continue;
        const float t = range > 0 ? static_cast<float>(std::clamp((v - GMin) / range, 0.0, 1.0)) : 0.f;
        Colors[k] = {MinColor.Red + t * (MaxColor.Red - MinColor.Red),
                     MinColor.Green + t * (MaxColor.Green - MinColor.Green),
                     MinColor.Blue + t * (MaxColor.Blue - MinColor.Blue), static_cast<float>(Transparency())};
    }
}

bool T3DSolidModel::IsFilteredOut(int ix, int iy, int iz) const
{
    const float a = Colors[Index(ix, iy, iz)].Alpha;
    if (!Filter && a > 0) return false;
    if (std::fabs(a) < 1e-7) return true;
    const double v = Value(ix, iy, iz);
    return v < MinFilter || v > MaxFilter;
}

std::uint8_t T3DSolidModel::ExposedFaces(int ix, int iy, int iz) const
{
    if (RevealMode || Key == td3DColor) return 63;
    const auto hidden = [&](int x, int y, int z) {
        return x < 0 || y < 0 || z < 0 || x >= XNodes || y >= YNodes || z >= ZNodes || IsNull(x, y, z) ||
               IsFilteredOut(x, y, z);
    };
    std::uint8_t f = 0;
    if (hidden(ix - 1, iy, iz)) f |= 4;
    if (hidden(ix + 1, iy, iz)) f |= 8;
    if (hidden(ix, iy - 1, iz)) f |= 32;
    if (hidden(ix, iy + 1, iz)) f |= 16;
    if (hidden(ix, iy, iz - 1)) f |= 2;
    if (hidden(ix, iy, iz + 1)) f |= 1;
    return f;
}

void T3DSolidModel::DrawVoxelFaces(TDrawBase* dObj, double x, double y, double z, std::uint8_t Faces) const
{
    if (!Faces) return;
    const double h = XHalf, k = YHalf, m = ZHalf;
    // Corners in world axes, drawn as (x, z, y).
    const double c[9][3] = {{0, 0, 0},         {x - h, y - k, z - m}, {x + h, y - k, z - m},
                            {x + h, y + k, z - m}, {x - h, y + k, z - m}, {x + h, y + k, z + m},
                            {x - h, y + k, z + m}, {x + h, y - k, z + m}, {x - h, y - k, z + m}};
    struct TFace {
        std::uint8_t flag;
        int corner[4];
        float normal[3];
    };
    static const TFace faces[6] = {{4, {1, 8, 6, 4}, {1, 0, 0}},  {8, {2, 3, 5, 7}, {-1, 0, 0}},
                                   {2, {2, 1, 4, 3}, {0, 1, 0}},  {1, {8, 7, 5, 6}, {0, -1, 0}},
                                   {16, {4, 6, 5, 3}, {0, 0, -1}}, {32, {7, 8, 1, 2}, {0, 0, 1}}};
    for (const TFace& f : faces) {
        if (!(Faces & f.flag)) continue;
        dObj->Normal3f(f.normal[0], f.normal[1], f.normal[2]);
        for (int q : f.corner) dObj->Vertex3d(c[q][0], c[q][2], c[q][1]);
    }
}

void T3DSolidModel::DrawVoxelBoxes(TDrawBase* dObj)
{
    dObj->PointSize(static_cast<float>(PtSize));
    dObj->GBegin(GL_QUADS);
    for (int x = 0; x < XNodes; ++x)
        for (int y = 0; y < YNodes; ++y)
            for (int z = 0; z < ZNodes; ++z) {
                const T3DColor& col = Colors[Index(x, y, z)];
                if (col.Alpha <= 0) continue;
                dObj->Color4f(col.Red, col.Green, col.Blue, col.Alpha, Value(x, y, z));
                DrawVoxelFaces(dObj, XMin + x * XSpacing, YMin + y * YSpacing, ZMin + z * ZSpacing,
                               ExposedFaces(x, y, z));
            }
    dObj->GEnd();
}

void T3DSolidModel::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (!ModelLoaded || SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    if (ModelType == mtVoxels) DrawVoxelBoxes(dObj);
    End_Draw(dObj, DrawMode, "solid model " + ID);
}

double T3DSolidModel::GetVolume(bool DoFilter, double MinG, double MaxG) const
{
    double count = 0;
    for (double v : Model)
        if (v > Solid_Null_Limit && (!DoFilter || (v >= MinG && v <= MaxG))) count += 1;
    return count * XSpacing * YSpacing * ZSpacing;
}

void T3DSolidModel::UpdateDim(TWorldDim& Dim)
{
    if (!ModelLoaded || XNodes <= 0 || YNodes <= 0 || ZNodes <= 0) return;
    Extents_Add_Box(Dim, XMin - XHalf + XOffset(), XMin + (XNodes - 1) * XSpacing + XHalf + XOffset(),
                    YMin - YHalf + YOffset(), YMin + (YNodes - 1) * YSpacing + YHalf + YOffset(),
                    ZMin - ZHalf + ZOffset(), ZMin + (ZNodes - 1) * ZSpacing + ZHalf + ZOffset());
}

void T3DSolidModel::WriteModelData(pugi::xml_node m) const
{
    pugi::xml_node d = m.append_child("DATA");
    d.append_attribute("Encoded") = "Base64";
    const std::size_t column = static_cast<std::size_t>(YNodes) * ZNodes;
    std::vector<std::uint8_t> bytes;
    for (int x = 0; x < XNodes; ++x) {
        bytes.clear();
        for (std::size_t k = 0; k < column; ++k) {
            const float g = static_cast<float>(Model[x * column + k]);
            std::uint32_t bits;
            std::memcpy(&bits, &g, 4);
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
        }
        d.append_child(("BLOCK" + std::to_string(x + 1)).c_str()).text() =
            Base64_Encode_Lines(bytes.data(), bytes.size()).c_str();
    }
    d.append_attribute("Block_Count") = std::to_string(XNodes).c_str();
}

void T3DSolidModel::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_copy(Source.first_child());
    if (!e || !Embedded || !ModelLoaded) return;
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
    if (pugi::xml_attribute a = e.attribute("Enabled")) a = Enabled() ? "true" : "false";
}

void Register_Solid_Scene_Readers()
{
    const auto after = [](T3DBase& item, TWorldDim& dim) {
        auto& s = static_cast<T3DSolidModel&>(item);
        if (!s.ModelLoaded && !s.Embedded) {
            Current_Logger->Add("Warning: solid models read from their own files are not built yet; the element " +
                                s.ModelName + " is kept unchanged.");
            return true;
        }
        if (!s.ModelLoaded) return false;
        s.UpdateDim(dim);
        return true;
    };
    Register_Scene_Reader(td3DModel, {Make_Scene_Item<T3DSolidModel>, after});
    Register_Scene_Reader(td3DColor, {Make_Scene_Item<T3DSolidModel>, after});
    Register_Scene_Reader(tdLithology, {Make_Scene_Item<T3DSolidModel>, after});
}
