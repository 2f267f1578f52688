// The scene writer's images: "BITMAP" (plain, embedded and floating), "CLIP_BITMAP",
// "BILLBOARD", "IMAGE_DRAPE" over a grid, an image wrapped round a faceted cylinder, the image
// check of the drape and float commands, and the Base64 PNG copy of an image file that makes
// a scene portable.
#include "Zembra3D/Zb3D_Object.h"

#include "Zembra3D/Raster32.h"

#include "coords/World_Files.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// A mask whose colour is written as given, whatever the flag.
void Write_Mask(pugi::xml_node parent, bool enabled, TColor color)
{
    pugi::xml_node m = parent.append_child("MASK_COLOR");
    m.append_attribute("Enabled") = Bool_To_XML_Text(enabled);
    // A negative colour has no usable RGB bytes and is written as white. Otherwise the lowest byte
    // is red: 0x102030 gives Red 48, Green 32, Blue 16.
    const std::uint32_t c = color < 0 ? 0xFFFFFFu : static_cast<std::uint32_t>(color);
    m.append_attribute("Red") = c & 0xFF;
    m.append_attribute("Green") = (c >> 8) & 0xFF;
    m.append_attribute("Blue") = (c >> 16) & 0xFF;
}

// The colour only when the mask is on; white otherwise.
void Write_Mask_Or_White(pugi::xml_node parent, bool transparent, TColor color)
{
    Write_Mask(parent, transparent, transparent ? color : 0xFFFFFF);
}

// The text must already be Base64, since it is stored as it comes under an attribute that says so.
void Write_Png_Text(pugi::xml_node parent, const std::string& text)
{
    pugi::xml_node p = parent.append_child("PNG");
    p.append_attribute("Encoded") = "Base64";
    p.text() = text.c_str();
}

// At most nine decimals, trailing zeros dropped but one digit kept after the point.
std::string Offset_Text(double v)
{
    // For example, 2.5 prints as 2.500000000 and is cut to 2.5, while 3 stops at 3.0 because the
    // zero after the point is kept.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    std::string s = buf;
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    // A tiny negative value, such as -0.0000000001, rounds to -0.000000000 and is cut to -0.0; the
    // sign is dropped so that it reads as plain zero.
    return s == "-0.0" ? "0.0" : s;
}

// Keeps all nine decimals, unlike Offset_Text: 1.5 gives 1.500000000.
std::string Fixed9(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    return buf;
}

// The ring of n points round E at distance r, perpendicular to the axis (az, pl).
std::vector<xyz_type> Cylinder_Ring(const xyz_type& e, double az, double pl, double r, int n)
{
    // Four points a quarter turn apart: two in the vertical plane of the axis, at its plunge plus
    // and minus 90 degrees, and two level ones to either side.
    std::vector<xyz_type> ring(4);
    Offset_XYZ_By_Azimuth_Inclination(e, az, pl + 90, r, ring[0]);
    Offset_XYZ_By_Azimuth_Inclination(e, az + 90, 0, r, ring[1]);
    Offset_XYZ_By_Azimuth_Inclination(e, az, pl - 90, r, ring[2]);
    Offset_XYZ_By_Azimuth_Inclination(e, az - 90, 0, r, ring[3]);
    // Each pass doubles the ring by putting a new point between every two neighbours, so sizes run
    // 4, 8, 16, 32. An n between these gives the next size up: 5 yields 8 points.
    while (static_cast<int>(ring.size()) < n) {
        std::vector<xyz_type> finer;
        finer.reserve(ring.size() * 2);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const xyz_type& a = ring[k];
            // The modulo pairs the last point with the first, which closes the ring.
            const xyz_type& b = ring[(k + 1) % ring.size()];
            xyz_type m{(a.X + b.X) / 2 - e.X, (a.Y + b.Y) / 2 - e.Y, (a.Z + b.Z) / 2 - e.Z};
            const double len = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
            // The middle of a chord lies inside the circle, so it is pushed out to distance r.
            // Between (r, 0) and (0, r) the middle is (r/2, r/2), about 0.707r from the centre.
            // With a zero radius the length is 0 and the division is skipped.
            if (len > 0) m = {m.X / len * r, m.Y / len * r, m.Z / len * r};
            finer.push_back(a);
            finer.push_back({e.X + m.X, e.Y + m.Y, e.Z + m.Z});
        }
        ring = std::move(finer);
    }
    return ring;
}

}  // namespace

// Facets round a cylinder for a facet type; values other than 0, 1 and 2 give 32. The counts are
// all sizes that Cylinder_Ring reaches exactly by doubling from 4, and Wrap_Bitmap_Around_Cylinder
// relies on that when it indexes the rings.
int Cylinder_Facet_Count(std::int32_t Facet_Type)
{
    switch (Facet_Type) {
    case 0: return 4;
    case 1: return 8;
    case 2: return 16;
    default: return 32;
    }
}

std::string Image_Png_Base64(const QImage& image)
{
    // The conversion works on a copy and drops any alpha channel, so the caller's image is
    // unchanged and the PNG is opaque.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // A fixed resolution replaces the source's own; 3780 dots per metre is about 96 dots per inch
    // (3780 * 0.0254 = 96.0).
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    const QByteArray png = Encode_With_Qt(rgb, "PNG");
    return Base64_Encode_Lines(png.constData(), static_cast<std::size_t>(png.size()));
}

// Resolves a relative name against the folder of the scene's output file. Empty and rooted names
// come back unchanged, as does any name when the output file has no folder. The two parts are
// joined as they are, so the folder must end in a separator.
std::string Zb3D_Object::Scene_Relative_Path(const std::string& file_name) const
{
    if (file_name.empty() || Is_Rooted_Path(file_name)) return file_name;
    const std::string folder = Extract_File_Path(outfile_name);
    return folder.empty() ? file_name : folder + file_name;
}

// Adds a PNG copy of the image file when embedding is switched on. It is an optional extra: a
// missing or unreadable file adds no PNG node and reports nothing, and the element still has the
// file name its caller wrote.
void Zb3D_Object::save_png(TScene_Element* pElem, const std::string& file_name, bool Transparent,
                           TColor Transp_Color, std::int32_t Tolerance)
{
    if (!Embed_Images) return;
    const std::string path = Scene_Relative_Path(file_name);
    if (!File_Exists(path)) return;
    TRaster32 raster;
    try {
        if (!raster.LoadFromFile(path, Transparent, Transp_Color, Tolerance, false, false, false, {})) return;
    } catch (const std::exception&) {
        // A decoder that throws is treated like one that returns false, so one bad image does not
        // stop the rest of the scene.
        return;
    }
    Write_Png_Text(pElem->Node, raster.SaveToMime64());
}

void Zb3D_Object::save_pixels(TScene_Element* pElem, const TPixelRect& pixels)
{
    XML_Write_Pixels(pElem->Node, pixels);
}

// Places an image file on a rectangle in space. The mask settings are used twice: written as
// nodes, and passed to save_png for loading the embedded copy.
void Zb3D_Object::bitmap(TScene_Element* pElem, const std::string& name, const std::string& file_name,
                         const xyz_type& sw, const xyz_type& nw, const xyz_type& ne, const xyz_type& se,
                         const TBitmap_Style& Style)
{
    TScene_Element* e = Item(pElem, "BITMAP", name);
    Write_Mask_Or_White(e->Node, Style.Transparent, Style.Transparent_Color);
    XML_Write_Integer(e->Node, "TOLERANCE", Style.Tolerance);
    // Opacity comes in as a percentage and is written as a fraction: 75 becomes 0.75.
    save_opacity(e, Style.Opacity / 100.0);
    save_string(e, "BITMAP_NAME", file_name);
    save_png(e, file_name, Style.Transparent, Style.Transparent_Color, Style.Tolerance);
    // The corners are passed in another order than this method receives them: from the north-east
    // round by north-west and south-west to south-east. Mixing the two orders would turn or mirror
    // the image.
    save_rectangle_3d(e, ne, nw, sw, se);
}

// Places an image held in memory. There is no file to fall back on, so the pixels are written
// whatever Embed_Images says, and the word EMBED stands in for the file name.
void Zb3D_Object::embed_bitmap(TScene_Element* pElem, const std::string& name, const QImage& dib, bool transparent,
                               TColor transparent_color, std::int32_t Tolerance, const xyz_type& sw,
                               const xyz_type& nw, const xyz_type& ne, const xyz_type& se)
{
    TScene_Element* e = Item(pElem, "BITMAP", name);
    Write_Mask_Or_White(e->Node, transparent, transparent_color);
    XML_Write_Integer(e->Node, "TOLERANCE", Tolerance);
    save_string(e, "BITMAP_NAME", "EMBED");
    Write_Png_Text(e->Node, Image_Png_Base64(dib));
    save_rectangle_3d(e, ne, nw, sw, se);
}

void Zb3D_Object::clip_bitmap(TScene_Element* pElem, const std::string& name, const std::string& file_name,
                              const xyz_type& sw, const xyz_type& nw, const xyz_type& ne, const xyz_type& se,
                              const TPixelRect& pixels, const TBitmap_Style& Style)
{
    TScene_Element* e = Item(pElem, "CLIP_BITMAP", name);
    // The mask colour is kept even when the mask is off, whereas bitmap writes white in that case.
    Write_Mask(e->Node, Style.Transparent, Style.Transparent_Color);
    XML_Write_Integer(e->Node, "TOLERANCE", Style.Tolerance);
    save_string(e, "BITMAP_NAME", file_name);
    save_png(e, file_name, Style.Transparent, Style.Transparent_Color, Style.Tolerance);
    save_rectangle_3d(e, ne, nw, sw, se);
    save_pixels(e, pixels);
}

// Writes an image set by a width and a top and base point instead of four corners. It has no
// tolerance setting, so the embedded copy is loaded with a tolerance of 0.
void Zb3D_Object::Billboard(TScene_Element* pElem, const std::string& name, const std::string& file_name,
                            bool transparent, TColor transparent_color, double Width, const xyz_type& Vtop,
                            const xyz_type& Vbase, std::int32_t Opacity)
{
    TScene_Element* e = Item(pElem, "BILLBOARD", name);
    Write_Mask_Or_White(e->Node, transparent, transparent_color);
    save_opacity(e, Opacity / 100.0);
    save_string(e, "BITMAP_NAME", file_name);
    save_png(e, file_name, transparent, transparent_color, 0);
    XML_Write_Float(e->Node, "WIDTH", Width);
    // A billboard stands on the screen: the extents are left as they are.
    XML_Write_Vertex(e->Node, Vtop);
    // The two vertices are written by the same call with no label of their own, so the top must
    // stay first and the base second.
    XML_Write_Vertex(e->Node, Vbase);
}

// Checks that the image exists and is of a readable kind, and reports the reason itself, so drape
// and Float just return false. The kind is judged from the extension alone; a damaged or misnamed
// file passes here and shows up when it is loaded.
bool Zb3D_Object::check_image(const std::string& image_name)
{
    const std::string path = Scene_Relative_Path(image_name);
    if (!File_Exists(path)) {
        Devavu_Error_Or_Log(image_name + " can not be found.");
        return false;
    }
    // PCX and the metafiles have no reader here, so they are refused with the other unknown kinds.
    switch (Image_Type_From_Extension(path)) {
    case rsBmp:
    case rsGif:
    case rsJpeg:
    case rsPng:
    case rsTga:
    case rsTiff: return true;
    default:
        Devavu_Error_Or_Log(image_name + " is not in a format that Vantrel can read.");
        return false;
    }
}

// Lays an image over a grid. The image check, the world coordinates and the grid must all succeed
// before the element is created, so a failure returns false without leaving a half-written drape
// in the scene.
bool Zb3D_Object::drape(TScene_Element* pElem, const std::string& image_name, const std::string& layer_name,
                        const std::string& grid_name, double vertical_offset, const TImage_Drape_Style& Style)
{
    if (!check_image(image_name)) return false;
    const std::string image = Scene_Relative_Path(image_name);
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    // Gives the rectangle on the map that the image covers, from a world file or the style's
    // settings; the four results come back through the last arguments.
    if (!Find_World_File(image, Style.World_Name, Style.Dimensioning_Method, Style.Auto_World, Style.Manual_X_Min,
                         Style.Manual_Y_Min, Style.Manual_X_Max, Style.Manual_Y_Max, x_min, y_min, x_max, y_max))
        return false;
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), grid_name, "image drape grid", nullptr, false)) return false;
    TScene_Element* e = Item(pElem, "IMAGE_DRAPE", layer_name);
    save_string(e, "BITMAP_NAME", Project ? Project->LclFilename(image) : image);
    save_png(e, image, Style.Transparent, Style.Transparent_Color, Style.Tolerance);
    // The grid belongs to the user, so it is embedded without asking for the file to be deleted.
    save_grid(e, grid.get(), grid_name, false, "");
    save_opacity(e, Style.Opacity / 100.0);
    Write_Mask(e->Node, Style.Transparent, Style.Transparent_Color);
    XML_Write_Integer(e->Node, "TOLERANCE", Style.Tolerance);
    save_string(e, "OFFSET", Offset_Text(vertical_offset));
    save_string(e, "DRAPE2RECT", "true");
    pugi::xml_node r = e->Node.append_child("DRAPE_RECT");
    // The bounds go in as ready-made text, so the number of decimals is set here and not by the
    // XML library.
    r.append_attribute("x_min") = Fixed9(x_min).c_str();
    r.append_attribute("x_max") = Fixed9(x_max).c_str();
    r.append_attribute("y_min") = Fixed9(y_min).c_str();
    r.append_attribute("y_max") = Fixed9(y_max).c_str();
    // The scene grows by the grid's extents; the image rectangle plays no part in them.
    update_from_grid(*grid, false);
    return true;
}

// Hangs an image level at one elevation, with no grid. The world coordinates give its rectangle
// and bitmap writes the element.
bool Zb3D_Object::Float(TScene_Element* pElem, const std::string& image_name, const std::string& layer_name,
                        double bitmap_elevation, const TImage_Drape_Style& Style)
{
    if (!check_image(image_name)) return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Find_World_File(Scene_Relative_Path(image_name), Style.World_Name, Style.Dimensioning_Method, Style.Auto_World,
                         Style.Manual_X_Min, Style.Manual_Y_Min, Style.Manual_X_Max, Style.Manual_Y_Max, x0, y0, x1,
                         y1))
        return false;
    const double z = bitmap_elevation;
    // The corners run south-west, north-west, north-east, south-east, as bitmap expects, all at
    // the same z.
    bitmap(pElem, layer_name, Extract_File_Name(image_name), {x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z},
           {.Transparent = Style.Transparent,
            .Transparent_Color = Style.Transparent_Color,
            .Tolerance = Style.Tolerance,
            .Opacity = Style.Opacity});
    return true;
}

// Covers a cylinder from P1 to P2 with vertical strips of the image, one flat facet each, and
// closes both ends with a polygon. If the image can't be loaded, the group stays empty, without
// strips or caps.
void Zb3D_Object::Wrap_Bitmap_Around_Cylinder(TScene_Element* pElem, const std::string& Name,
                                              const std::string& Image_File_Name, const xyz_type& P1,
                                              const xyz_type& P2, double Radius, std::int32_t Facet_Type)
{
    const int n = Cylinder_Facet_Count(Facet_Type);
    double az = 0, pl = 0, len = 0;
    XYZ_Azimuth_Plunge(P1, P2, az, pl, len);
    // Both rings use the same azimuth, plunge and count, so point k of the top lies straight along
    // the axis from point k of the base. The facets depend on this match.
    const std::vector<xyz_type> top = Cylinder_Ring(P1, az, pl, Radius, n);
    const std::vector<xyz_type> base = Cylinder_Ring(P2, az, pl, Radius, n);
    TScene_Element* g = group(pElem, Name);
    std::unique_ptr<QImage> image = Load_Image_File(Scene_Relative_Path(Image_File_Name));
    if (!image || image->isNull()) return;
    // Whole-pixel division makes all strips equally wide and leaves any remainder unused at the
    // left edge. With W = 1000 and n = 32, w is 31 and the strips cover 992 pixels, so the first 8
    // columns are not shown.
    const int W = image->width(), H = image->height(), w = W / n;
    const std::string stem = Extract_File_Base(Image_File_Name);
    for (int k = 0; k < n; ++k) {
        // Strips of two pixels or less are not drawn: an image 40 wide on 16 facets gives w = 2.
        // The caps are still added.
        if (w <= 2) break;
        // Strips are cut from the right edge leftwards. With W = 1000 and w = 31, strip 0 starts
        // at column 969 and strip 31 at column 8.
        const QImage strip = image->copy(W - (k + 1) * w, 0, w, H);
        // The last facet joins back to point 0 and closes the cylinder.
        const int next = (k + 1) % n;
        // The right edge of strip k sits on ring point k and its left edge on the next point,
        // where strip k + 1 has its right edge. The image therefore runs on unbroken from facet to
        // facet.
        embed_bitmap(g, stem + " - " + std::to_string(k + 1), strip, false, 0xFFFFFF, 0, base[next], top[next], top[k],
                     base[k]);
    }
    // The pairs hold pointers to the rings, so the points are not copied. Each cap uses the same
    // ring points as the strips and so meets their edges exactly.
    for (const auto& [cap, ring] : {std::pair{"Top Cap", &top}, std::pair{"Base Cap", &base}}) {
        TScene_Element* p = polygon(g, cap, 0x808080, 100);
        for (const xyz_type& q : *ring) vertex(p, q);
    }
}
