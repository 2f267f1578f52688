/*
 * Builds a COLLADA 1.4.1 document for a model made of triangles, along with the texture it uses.
 * Plain coloured triangles take their colour from a one-row image with one pixel per palette
 * entry, raster triangles from their own texture coordinates; both go through the same source and
 * index writer. A model is written in chunks: each WriteMesh call takes the next run of triangles
 * and advances the model, and Write_Dae_Document reports through Done whether more remain. The
 * palette must be complete before the first mesh is written, because a texture coordinate depends
 * on the number of colours.
 */
#include "Zembra3D/Collada_Model.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

TOPoint::TOPoint(float fx, float fy, float fz, const TFVector3& fNormal, const T3DColor& fColor)
    : xyz{fx, fy, fz}, Normal(fNormal), Color(fColor)
{
}

TOPoint TOPoint::CreateColor(const T3DColor& fColor) { return TOPoint(0, 0, 0, TFVector3{0, 0, 0}, fColor); }

TSTPoint::TSTPoint(float fx, float fy, float fz, const TFVector3& fNormal, double anS, double aT)
    : xyz{fx, fy, fz}, Normal(fNormal), S(anS), T(aT)
{
}

namespace {

int Channel_Byte(float c)
{
    // A channel of 0.5 gives 127.5 and becomes 128, the even neighbour; values outside 0 to 1 are
    // clamped, so 1.2 gives 255.
    const double v = std::nearbyint(static_cast<double>(c) * 255.0);  // halves to even
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

// Exact comparison without tolerance: a colour is found again only with the same float values it
// was added with.
bool Same_Rgb(const T3DColor& a, float r, float g, float b) { return a.Red == r && a.Green == g && a.Blue == b; }

}  // namespace

std::string Dae_Number(double v) { return Float_To_General_Text(v, Fixed_Format); }

TColor TdaeColor::AsColor() const
{
    // Red is in the lowest byte: (1, 0.5, 0) gives 255 + 128 x 256 = 33023.
    return static_cast<TColor>(Channel_Byte(color.Red) | (Channel_Byte(color.Green) << 8) |
                               (Channel_Byte(color.Blue) << 16));
}

// Starting with black keeps the palette from being empty, which would mean a division by zero in
// CalculateSTCoords and an image of no width.
TdaeColors::TdaeColors() { Items.push_back(std::make_unique<TdaeColor>(0.0f, 0.0f, 0.0f)); }

// Takes ownership of the colour, which must not be null. A duplicate is not stored: it is freed on
// return and the caller gets the index of the equal entry.
int TdaeColors::Add(std::unique_ptr<TdaeColor> daeColor)
{
    const int found = IndexOf(*daeColor);
    if (found >= 0) return found;
    Items.push_back(std::move(daeColor));
    return Count() - 1;
}

int TdaeColors::IndexOf(float fr, float fg, float fb) const
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Same_Rgb(Items[i]->color, fr, fg, fb)) return static_cast<int>(i);
    return -1;
}

void TdaeColors::CalculateSTCoords(int CIndex, double& s, double& t) const
{
    // The half step aims at the middle of the pixel, so filtering does not mix in the neighbouring
    // colour: index 1 of 4 gives 0.375. Adding a colour later changes s for all entries, so the
    // mesh and the image must be made from the same finished palette.
    s = (CIndex + 0.5) / Count();
    t = 0;
}

std::unique_ptr<TMemoryStream> TdaeColors::CreateTexture() const
{
    // Pixel i holds entry i, which is what the texture coordinates count on. PNG is lossless, so
    // the colours come back exactly.
    QImage image(Count(), 1, QImage::Format_RGB888);
    for (int i = 0; i < Count(); ++i) {
        const TColor c = GetItem(i).AsColor();
        image.setPixel(i, 0, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    const QByteArray bytes = Encode_With_Qt(image, "PNG");
    auto stream = std::make_unique<TMemoryStream>(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return stream;
}

// A failed write is reported with the file name in place of the original message. The texture is
// built outside the try block, so an exception from that step passes through unchanged.
void TdaeColors::CreateTextureFile(const std::string& fn) const
{
    const auto stream = CreateTexture();
    try {
        Atomic_Write_Stream(fn, stream.get(), "Collada texture file");
    } catch (const std::exception&) {
        throw Exception("Unable to save Collada texture file: " + fn);
    }
}

TdaeBase::TdaeBase(int, const std::string&) {}

// Makes [start, Last) the next run of triangles and returns its length. With 25 triangles and a
// limit of 10, successive calls return 10, 10, 5 and then 0.
int TdaeChunked::Next_Chunk()
{
    start = Last;
    // Added in 64 bits because the limit may be the largest 32-bit integer, and start plus that
    // would overflow.
    const std::int64_t end = static_cast<std::int64_t>(start) + MaxTris;
    Last = static_cast<std::int32_t>(std::min<std::int64_t>(end, Count()));
    return Last - start;
}

namespace {

constexpr std::int32_t No_Max_Tris = 2147483647;

// For example, prefix "Tri-", Anid "Roof" and number 2 give "Tri-Roof-2".
std::string Id_Text(const char* prefix, const std::string& Anid, int AnId_num)
{
    return std::string(prefix) + Anid + "-" + std::to_string(AnId_num);
}

void Add_Params(pugi::xml_node accessor, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        pugi::xml_node p = accessor.append_child("param");
        p.append_attribute("name") = n;
        p.append_attribute("type") = "float";
    }
}

// A source with its float array and accessor.
void Add_Source(pugi::xml_node mesh, const std::string& id, long count, const std::string& text, long accessorCount,
                const char* stride, std::initializer_list<const char*> params)
{
    pugi::xml_node source = mesh.append_child("source");
    source.append_attribute("id") = id.c_str();
    pugi::xml_node array = source.append_child("float_array");
    // pugixml copies the strings it is given, so temporaries are fine here. The accessor below
    // must refer to this same "-array" id.
    array.append_attribute("id") = (id + "-array").c_str();
    array.append_attribute("count") = std::to_string(count).c_str();
    array.text() = text.c_str();
    pugi::xml_node accessor = source.append_child("technique_common").append_child("accessor");
    accessor.append_attribute("source") = ("#" + id + "-array").c_str();
    accessor.append_attribute("count") = std::to_string(accessorCount).c_str();
    accessor.append_attribute("stride") = stride;
    Add_Params(accessor, params);
}

void Add_Corner(std::string& text, const TFVector3& v)
{
    text += Dae_Number(v.X) + " " + Dae_Number(v.Y) + " " + Dae_Number(v.Z) + "\n";
}

void Add_Values(std::string& text, std::initializer_list<double> values)
{
    for (double v : values) text += Dae_Number(v) + " ";
}

// Covers from up to but not including to, with the corners written as v3, v2, v1. Texture
// coordinates given per corner must follow the same order or the image is turned on the triangle.
template <class TTri>
std::string Position_Text(const std::vector<TTri>& items, int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i) {
        const TTri& t = items[static_cast<std::size_t>(i)];
        Add_Corner(text, t.v3);
        Add_Corner(text, t.v2);
        Add_Corner(text, t.v1);
    }
    return text;
}

// One normal per triangle; the index text refers to it from all three corners.
template <class TTri>
std::string Normal_Text(const std::vector<TTri>& items, int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i) {
        const TFVector3& n = items[static_cast<std::size_t>(i)].Normal;
        Add_Values(text, {n.X, n.Y, n.Z});
    }
    return text;
}

// The position, normal and texture sources, the vertices and the triangles with their inputs;
// the p text comes from the caller.
void Write_Mesh_Elements(pugi::xml_node mesh, int n, const std::string& positions, const std::string& normals,
                         bool Normals, const std::string& uvs, long uvCount, long uvAccessorCount, bool uvSet,
                         const std::string& p)
{
    // Corners are not shared between triangles, so each triangle has 3 positions and 9 floats: two
    // triangles give 6 positions and 18 floats.
    Add_Source(mesh, "mesh-geometry-position", 9L * n, positions, 3L * n, "3", {"X", "Y", "Z"});
    if (Normals) Add_Source(mesh, "mesh-geometry-normal", 3L * n, normals, n, "3", {"X", "Y", "Z"});
    Add_Source(mesh, "mesh-geometry-uv", uvCount, uvs, uvAccessorCount, "2", {"S", "T"});
    pugi::xml_node vertices = mesh.append_child("vertices");
    vertices.append_attribute("id") = "mesh-geometry-vertex";
    pugi::xml_node vin = vertices.append_child("input");
    vin.append_attribute("semantic") = "POSITION";
    vin.append_attribute("source") = "#mesh-geometry-position";
    pugi::xml_node tris = mesh.append_child("triangles");
    tris.append_attribute("material") = "material";
    tris.append_attribute("count") = std::to_string(n).c_str();
    auto input = [&](const char* semantic, const char* source, const char* offset) {
        pugi::xml_node in = tris.append_child("input");
        in.append_attribute("semantic") = semantic;
        in.append_attribute("source") = source;
        in.append_attribute("offset") = offset;
        return in;
    };
    input("VERTEX", "#mesh-geometry-vertex", "0");
    if (Normals) input("NORMAL", "#mesh-geometry-normal", "1");
    // Without normals the texture index moves up to offset 1. The caller's p text must then hold
    // two indices per corner instead of three, or a reader would take the numbers in the wrong
    // roles.
    pugi::xml_node tex = input("TEXCOORD", "#mesh-geometry-uv", Normals ? "2" : "1");
    if (uvSet) tex.append_attribute("set") = "0";
    tris.append_child("p").text() = p.c_str();
}

}  // namespace

TdaeTriangleGroup::TdaeTriangleGroup(int AnId_num, const std::string& Anid, bool NoMax) : TdaeChunked(AnId_num, Anid)
{
    // With this limit the first chunk takes in the whole model.
    if (NoMax) MaxTris = No_Max_Tris;
    daeType = daeTriangles;
    id = Id_Text("Tri-", Anid, AnId_num);
    Last = 0;
    fTransparency = 1;
}

void TdaeTriangleGroup::WriteMesh(pugi::xml_node meshNode, const TdaeColors& Colors, bool Normals)
{
    // Must come first: it sets the start and Last that the loop and the text builders below read.
    const int n = Next_Chunk();
    std::string uvs, p;
    for (int k = 0; k < n; ++k) {
        const TdaeTriangle& t = Items[static_cast<std::size_t>(start + k)];
        double s = 0, tt = 0;
        // The triangle's colour has to be in the palette already, as an index of -1 would give a
        // negative s.
        Colors.CalculateSTCoords(Colors.IndexOf(t.color), s, tt);
        Add_Values(uvs, {s, tt});
        const std::string ks = std::to_string(k);
        // The corners share one texture pair because the triangle has a single colour. For k = 1
        // with normals the lines are 3 1 1, 4 1 1 and 5 1 1 (vertex, normal, texture); without
        // normals the middle number is absent.
        for (int c = 3 * k; c < 3 * k + 3; ++c)
            p += std::to_string(c) + (Normals ? "  " + ks + "  " + ks : " " + ks) + "\n";
    }
    Write_Mesh_Elements(meshNode, n, Position_Text(Items, start, Last), Normals ? Normal_Text(Items, start, Last) : "",
                        Normals, uvs, 2L * n, n, true, p);
}

TdaeTriangleRasterGroup::TdaeTriangleRasterGroup(int AnId_num, const std::string& Anid, bool NoMax)
    : TdaeChunked(AnId_num, Anid)
{
    if (NoMax) MaxTris = No_Max_Tris;
    daeType = daeTriangles;
    id = Id_Text("TriR-", Anid, AnId_num);
    Last = 0;
    fTransparency = 1;
}

// Differs from the coloured group in having one texture pair per corner, so the texture index
// equals the vertex index. The palette is not used.
void TdaeTriangleRasterGroup::WriteMesh(pugi::xml_node meshNode, const TdaeColors&, bool Normals)
{
    const int n = Next_Chunk();
    std::string uvs, p;
    for (int k = 0; k < n; ++k) {
        const TdaeSTTriangle& t = Items[static_cast<std::size_t>(start + k)];
        // Corner 3 first, to match the order in which Position_Text writes the positions.
        Add_Values(uvs, {t.S3, t.T3, t.S2, t.T2, t.S1, t.T1});
        const std::string ks = std::to_string(k);
        for (int c = 3 * k; c < 3 * k + 3; ++c) {
            const std::string v = std::to_string(c);
            // For k = 1 with normals this gives 3 1 3, 4 1 4 and 5 1 5.
            p += v + (Normals ? "  " + ks + " " + v : " " + v) + "\n";
        }
    }
    Write_Mesh_Elements(meshNode, n, Position_Text(Items, start, Last), Normals ? Normal_Text(Items, start, Last) : "",
                        Normals, uvs, 6L * n, 3L * n, false, p);
}

// ---- the document

namespace {

// Today at local midnight, ISO 8601 with milliseconds and the offset from UTC.
std::string Midnight_Stamp()
{
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    // The offset is that of midnight, not of the present moment, which matters on a day when the
    // clocks change.
    const int offset = midnight.offsetFromUtc();
    std::string zone = "Z";
    if (offset != 0) {
        char buf[16];
        const int a = std::abs(offset) / 60;
        // The sign is written separately because a is an absolute number of minutes: an offset of
        // -12600 seconds gives a = 210 and the text -03:30.
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 60, a % 60);
        zone = buf;
    }
    return midnight.toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString() + zone;
}

pugi::xml_node Child_Text(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node n = parent.append_child(name);
    n.text() = text.c_str();
    return n;
}

void Id_Name(pugi::xml_node n, const char* value)
{
    n.append_attribute("id") = value;
    n.append_attribute("name") = value;
}

pugi::xml_node Color_Child(pugi::xml_node parent, const char* name, const char* color)
{
    pugi::xml_node n = parent.append_child(name);
    Child_Text(n, "color", color);
    return n;
}

// Both names are links: the first to the sampler parameter's sid, the second to the semantic bound
// in the scene's bind_vertex_input. Renaming one end alone breaks the texture.
void Texture_Child(pugi::xml_node parent, const char* name)
{
    pugi::xml_node t = parent.append_child(name).append_child("texture");
    t.append_attribute("texture") = "material-image-sampler";
    t.append_attribute("texcoord") = "UVSET0";
}

}  // namespace

// Writes one chunk as a complete document. Whatever doc held is discarded first, so a document
// must be saved before the same object is passed in for the next chunk.
void Write_Dae_Document(pugi::xml_document& doc, TdaeBase& model, const TdaeColors& Colors,
                        const TDae_Document_Options& options, bool& Done)
{
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("COLLADA");
    root.append_attribute("xmlns") = "http://www.collada.org/2005/11/COLLADASchema";
    root.append_attribute("version") = "1.4.1";

    pugi::xml_node asset = root.append_child("asset");
    pugi::xml_node contributor = asset.append_child("contributor");
    Child_Text(contributor, "authoring_tool", "Zembra3D");
    Child_Text(contributor, "comments", "Output from Vantrel/Zembra3D COLLADA Export");
    const std::string stamp = Midnight_Stamp();
    Child_Text(asset, "created", stamp);
    Child_Text(asset, "modified", stamp);
    pugi::xml_node unit = asset.append_child("unit");
    unit.append_attribute("name") = options.Meters ? "meters" : "feet";
    // Metres per unit, so a foot is 0.3048. The coordinates are not converted here; the option has
    // to agree with the units the triangles are already in.
    unit.append_attribute("meter") = options.Meters ? "1.0" : "0.3048";
    Child_Text(asset, "up_axis", "Z_UP");

    pugi::xml_node image = root.append_child("library_images").append_child("image");
    Id_Name(image, "material-image");
    // The name goes in as given, so it must be one a reader can resolve from where the document is
    // saved.
    Child_Text(image, "init_from", options.TextureName);

    pugi::xml_node material = root.append_child("library_materials").append_child("material");
    material.append_attribute("id") = "materialID";
    material.append_attribute("name") = "material";
    material.append_child("instance_effect").append_attribute("url") = "#material-effect";

    pugi::xml_node effect = root.append_child("library_effects").append_child("effect");
    Id_Name(effect, "material-effect");
    pugi::xml_node profile = effect.append_child("profile_COMMON");
    pugi::xml_node surfaceParam = profile.append_child("newparam");
    surfaceParam.append_attribute("sid") = "material-image-surface";
    pugi::xml_node surface = surfaceParam.append_child("surface");
    surface.append_attribute("type") = "2D";
    // The texture is reached in steps: the sampler names the surface, and the surface names the
    // image by its id.
    Child_Text(surface, "init_from", "material-image");
    pugi::xml_node samplerParam = profile.append_child("newparam");
    samplerParam.append_attribute("sid") = "material-image-sampler";
    Child_Text(samplerParam.append_child("sampler2D"), "source", "material-image-surface");
    pugi::xml_node technique = profile.append_child("technique");
    technique.append_attribute("sid") = "COMMON";
    pugi::xml_node phong = technique.append_child("phong");
    Color_Child(phong, "emission", "0 0 0 1");
    Color_Child(phong, "ambient", "0 0 0 1");
    Texture_Child(phong, "diffuse");
    Color_Child(phong, "specular", "0.33 0.33 0.33 1");
    Child_Text(phong.append_child("shininess"), "float", "20");
    Child_Text(phong.append_child("reflectivity"), "float", "0.1");
    Texture_Child(phong, "transparent");
    // Written as one minus the model's value with two decimals: 0.25 becomes 0.75.
    Child_Text(phong.append_child("transparency"), "float", Float_To_Fixed_Invariant(1 - model.Transparency(), 2));
    pugi::xml_node ge = profile.append_child("extra").append_child("technique");
    // Double-sided drawing belongs to this extra profile, not to the common one; readers that do
    // not know the profile may ignore it.
    ge.append_attribute("profile") = "GOOGLEEARTH";
    Child_Text(ge, "double_sided", "1");

    pugi::xml_node geometry = root.append_child("library_geometries").append_child("geometry");
    Id_Name(geometry, "mesh-geometry");
    model.WriteMesh(geometry.append_child("mesh"), Colors, options.Normals);
    // Asked only after WriteMesh, since that call is what moves the model on to the end of this
    // chunk.
    Done = model.Done();

    pugi::xml_node camera = root.append_child("library_cameras").append_child("camera");
    Id_Name(camera, "Camera-camera");
    pugi::xml_node perspective = camera.append_child("optics").append_child("technique_common").append_child("perspective");
    Child_Text(perspective, "xfov", "40");
    Child_Text(perspective, "yfov", "30");
    Child_Text(perspective, "znear", "1");
    Child_Text(perspective, "zfar", "1000");

    pugi::xml_node scene = root.append_child("library_visual_scenes").append_child("visual_scene");
    Id_Name(scene, "Zembra3DScene");
    pugi::xml_node modelNode = scene.append_child("node");
    Id_Name(modelNode, "Model");
    pugi::xml_node meshNode = modelNode.append_child("node");
    Id_Name(meshNode, "mesh");
    pugi::xml_node instance = meshNode.append_child("instance_geometry");
    instance.append_attribute("url") = "#mesh-geometry";
    pugi::xml_node im = instance.append_child("bind_material").append_child("technique_common").append_child("instance_material");
    // The symbol must equal the material attribute of the triangles element, while the target is
    // the id of the material in the library.
    im.append_attribute("symbol") = "material";
    im.append_attribute("target") = "#materialID";
    pugi::xml_node bind = im.append_child("bind_vertex_input");
    // Ties the UVSET0 named by the effect's textures to the mesh's TEXCOORD input of set 0.
    bind.append_attribute("semantic") = "UVSET0";
    bind.append_attribute("input_semantic") = "TEXCOORD";
    bind.append_attribute("input_set") = "0";
    pugi::xml_node cameraNode = scene.append_child("node");
    Id_Name(cameraNode, "Camera");
    // Rows are written one after another with the translation in the last column: no rotation and
    // 500 units up Z. A COLLADA camera looks along its own negative Z, so this one looks straight
    // down at the model.
    Child_Text(cameraNode, "matrix",
               "1.000000 0.000000 0.000000 0.000000\n0.000000 1.000000 0.000000 0.000000\n"
               "0.000000 0.000000 1.000000 500.000000\n0.000000 0.000000 0.000000 1.000000");
    cameraNode.append_child("instance_camera").append_attribute("url") = "#Camera-camera";

    root.append_child("scene").append_child("instance_visual_scene").append_attribute("url") = "#Zembra3DScene";
}
