#pragma once
// The write-only builder of a 3D scene file (".Vn3D", an XML document with root "ZB3D"): the
// sections COORDINATES, REFERENCE, TABLES, LEGENDS and the data GROUP, groups and line
// elements added under the elements the methods return, and the extents of everything
// written, which saving stores in COORDINATES. World axes throughout: X east, Y north, Z up.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Object_Styles.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <pugixml.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QImage;
class TMemoryStream;
class TSolid;
class TVN_Grid;

// A handle on one element of a writer's document; valid until the writer is freed.
struct TScene_Element {
    pugi::xml_node Node;
};

// The settings section (command keyword without "_CMD") of a command number. The command
// catalogue installs it; until then commands have no section of their own.
using TScene_Command_Keyword = std::function<std::string(std::uint32_t Command)>;
TScene_Command_Keyword Set_Scene_Command_Keyword(TScene_Command_Keyword Keyword);

// The units a scene's COORDINATES name for the project's output units: the degree display
// forms are decimal degrees in the file, and a land-survey grid has no readable system.
TVN_Units Scene_XY_Units(TVN_Units xy);
// Whether a reader takes the file's units and extents (otherwise both units are undefined and
// the extents are not read). Every pair the writer stores is accepted.
bool Scene_Units_Accepted(TVN_Units xy, TVN_Units z);

// Whether a command offers solid volumetrics (the command catalogue installs it; until then
// no command does).
using TScene_Solid_Volumetrics_Filter = std::function<bool(std::uint32_t Command)>;
TScene_Solid_Volumetrics_Filter Set_Scene_Solid_Volumetrics_Filter(TScene_Solid_Volumetrics_Filter Filter);

// The model type of a block-diagram voxel style: 1 voxels, 2 points, anything else none.
TModelType Voxel_Style_Model_Type(std::int32_t voxel_style);

// A scheme number of the grid-map and fence options as a colour type (12: continuous for grid
// surfaces, solid for panels; unknown numbers solid).
TColorType Grid_Scheme_Color_Type(std::int32_t scheme, bool surface);
// The value range of a colour scheme widened when it is (nearly) constant: ±1e-6 around
// zero, else the ends scaled by 0.999999 and 1.000001 and put in order.
void Widen_Constant_Range(double& g_min, double& g_max);
// The colour-scheme interval of the 3D legend for the range (LEGEND_3D_GENERIC settings).
double Legend_3D_Interval(double g_min, double g_max);

// 4, 8 and 16 facets for the types 0, 1 and 2; 32 for any other.
int Cylinder_Facet_Count(std::int32_t Facet_Type);
// The image as a 24-bit RGB PNG at 96 dpi in Base64, CR LF after every 76 characters.
std::string Image_Png_Base64(const QImage& image);

// One shell of IsoShells: the first is always written; the others when On.
struct TIso_Shell {
    bool On = false;
    std::string Title;
    bool Wireframe = false;
    TColor Color = 0;
    double Opacity = 1;
    double Threshold = 0;
};

class Zb3D_Object {
public:
    // Builds the empty scene; the five legend tables come from the open project database
    // (none open: the tables stand without entries). Database errors pass out.
    Zb3D_Object(const std::string& zb3d_file_name, bool StoreCoords, std::uint32_t A_Command);
    ~Zb3D_Object();
    Zb3D_Object(const Zb3D_Object&) = delete;
    Zb3D_Object& operator=(const Zb3D_Object&) = delete;

    // ---- groups and text
    TScene_Element* group(TScene_Element* pElem, const std::string& name);
    TScene_Element* group(const std::string& name);
    void info(TScene_Element* pElem, const std::string& st);
    void save_string(TScene_Element* pElem, const std::string& title, const std::string& st);
    static std::string good_comment(std::string st);
    static std::string yes_no(bool yes) { return yes ? "y" : "n"; }

    // ---- extents
    void vertex(TScene_Element* pElem, const xyz_type& pt);
    void IncludePointInDimensions(const xyz_type& pt);
    void IncludePointsInDimensions(const xyz_type& p1, const xyz_type& p2);
    bool update_from_grid(const TVN_Grid& grid, bool flat);

    // ---- shared attribute and child writers
    void Save_Enabled(TScene_Element* pElem, bool IsEnabled);
    void save_opacity(TScene_Element* pElem, double opacity);
    void save_fill(TScene_Element* pElem, TColor color, double opacity);
    void save_font(TScene_Element* pElem, const std::string& name, std::int32_t size, TColor color);
    void save_location(TScene_Element* pElem, std::int32_t location);
    void save_mask_color(TScene_Element* pElem, bool status, TColor c);
    void save_corners(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2);
    void save_rectangle(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3,
                        const xyz_type& p4);
    void save_rectangle_3d(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3,
                           const xyz_type& p4);
    // One caption as a "BMPTEXT" named "Text"; leader_color has no place in the element.
    void save_text(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const Font3d& font,
                   bool plot_leaders, TColor leader_color, const std::string& st);
    // Widens each axis by the model's range and one spacing beyond it.
    void update_from_solid(const TSolid& solid);

    // ---- line elements
    // A "POLYLINE" (name, colour, width, pen style); the caller adds its vertices.
    TScene_Element* polyline(TScene_Element* pElem, const std::string& name, const LType& line_style);
    // "LINES": segments two vertices each; lines_add skips a segment with a no-data end.
    TScene_Element* Lines_Start(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
                                TPenStyle linestyle);
    void lines_add(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2);
    void line(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
              TPenStyle linestyle, const xyz_type& p1, const xyz_type& p2);
    TScene_Element* polygon(TScene_Element* pElem, const std::string& name, TColor color, double transparency);
    void triangle(TScene_Element* pElem, const std::string& name, const xyz_type& p1, const xyz_type& p2,
                  const xyz_type& p3, const TTriangle_Style& Style = {});
    void Triangle(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
                  double tri_thick, bool fill, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3,
                  double Opacity);
    TScene_Element* TriList_Start(TScene_Element* pElem, const std::string& name, TColor color, double Opacity);
    // A four-cornered panel (corners in order round its edge): a strip when filled, else its
    // edges; nothing when a corner has no data.
    void Panel(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness, bool fill,
               const xyz_type& p1, const xyz_type& p2, const xyz_type& p3, const xyz_type& p4, double Opacity);
    // The outline of a fence panel, only with FENCE_OPTIONS PLOT_OUTLINE on.
    void save_fence_panel_perimeter(TScene_Element* pElem, double x1, double y1, double x2, double y2, double z_min,
                                    double z_max);
    void save_fence_panel_perimeter(TScene_Element* pElem, double x1, double y1, double z1, double x2, double y2,
                                    double z2, double x3, double y3, double z3, double x4, double y4, double z4);
    // "BMPTEXT": captions; labs_add writes the caption's place p2 before the labelled point p1.
    TScene_Element* labs_start(TScene_Element* pElem, const std::string& name, const Font3d& font, bool plot_leaders,
                               std::int32_t angle, double vert_offset);
    void labs_add(TScene_Element* pElem, const std::string& st, const xyz_type& p1, const xyz_type& p2);
    void Lab(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const std::string& st,
             const Font3d& font, bool plot_leader, std::int32_t angle);
    // The scene title, a "LABEL" in LEGENDS; font_style holds the bold, italic, underline and
    // strike-out bits.
    void Title(const std::string& caption, std::int32_t position, bool AutoColor, const Font3d& Font,
               TFontStyleSet font_style, double H_Offset, double V_Offset);
    // A vector symbol of the library (SYS SYMBOL_TABLE) as one "LINES" segment per stroke.
    void symbol(TScene_Element* pElem, const xyz_type& symloc, std::int32_t symbol_number, TColor symbol_color,
                std::int32_t symbol_thickness, double symbol_size, bool symbol_horizontal, double symbol_direction,
                double symbol_angle);

    // ---- solid shapes, points, orbs and triangle networks
    void Cone(TScene_Element* pElem, const std::string& id, double radius, TColor fill_color, const xyz_type& base,
              const xyz_type& top, double Opacity);
    // 32 facets between the circles round P1 and P2 (and two cap polygons when filled and capped).
    void Conical_Frustum(TScene_Element* Primary_Node, const std::string& Name, bool Fill, bool Capped, TColor Color,
                         const xyz_type& P1, const xyz_type& P2, double Radius1, double Radius2);
    void cube(TScene_Element* pElem, double x_min, double x_max, double y_min, double y_max, double z_min, double z_max,
              const TCube_Style& Style = {});
    TScene_Element* cubes_start(TScene_Element* pElem, const std::string& name);
    void cubes_add(TScene_Element* pElem, TColor c_color, const xyz_type& pmin, const xyz_type& pmax);
    void cylinder(TScene_Element* pElem, const std::string& name, bool capped, TColor c_color, const xyz_type& p1,
                  const xyz_type& p2, double radius, double Opacity);
    TScene_Element* cylinders_start(TScene_Element* pElem, const std::string& name, bool capped, double Opacity);
    void cylinders_add(TScene_Element* pElem, TColor c_color, const xyz_type& p1, const xyz_type& p2, double radius);
    void disk(TScene_Element* pElem, const std::string& title, bool stretch, const xyz_type& pt, double direction,
              double dip, TColor color, double thickness, double radius);
    void save_arrow(TScene_Element* pElem, const std::string& name, const xyz_type& pt, double azimuth, double plunge,
                    double length, double radius, TColor color);
    TScene_Element* Spheres_Start(TScene_Element* pElem, const std::string& title);
    void Spheres_Add(TScene_Element* pElem, const xyz_type& pt, TColor color, double h_radius, double v_radius);
    void save_oblate(TScene_Element* pElem, TColor color, const xyz_type& pt, double h_radius, double v_radius);
    void Sphere(TScene_Element* pElem, const xyz_type& pt, TColor color, double h_radius, double v_radius,
                const std::string& title);
    // Records of three little-endian floats and a colour (16 bytes), in drawing axes; Base64
    // blocks of 65,536 bytes.
    TScene_Element* Points(TScene_Element* pElem, const std::string& name, const TMemoryStream& PointRecs,
                           const xyz_type& MinXYZ, const xyz_type& MaxXYZ);
    void Orb(TScene_Element* pElem, const std::string& name, const TMemoryStream& OrbData, double Radius,
             const TPalette& Palette, double z_min, double z_max, double Opacity);
    void Triangle_Net(TScene_Element* pElem, const std::string& group_name, const std::vector<triangle_type>& TIN,
                      const TPalette& Palette, double gmin, double gmax, const TTriangle_Net_Style& Style = {});

    // ---- grid surfaces and vertical panels
    // FLATGRID or ELEVGRID of the grid map in ModPlot (which must hold its grid).
    void Surface();
    void vGrid(TScene_Element* pElem, const std::string& name, const TVN_Grid& grid, const TPalette& Palette,
               const xyz_type& top, const xyz_type& base, double g_min, double g_max);
    void vcGrid(TScene_Element* pElem, const std::string& name, const TVN_Grid& grid, const xyz_type& top,
                const xyz_type& base, double g_min, double g_max, bool color_filter, TColor color_filter_color,
                std::int32_t color_filter_tolerance);
    // GRID_NAME and the embedded values (the grid, or the file name loaded); false, after the
    // error line, when neither is there. Delete removes the file only when it is one of the
    // program's own temporary files.
    bool save_grid(TScene_Element* pElem, const TVN_Grid* grid, const std::string& name, bool Delete,
                   const std::string& preface);
    void color_scheme(TScene_Element* pElem, std::int32_t scheme, const std::string& table_name, TColor skin_color,
                      double g_min, double g_max, TColor c_min, TColor c_max);

    // ---- solid models (Zb3D_Object_Solids.cpp)
    // A graded model as "MODEL3D", or as "ISOSURFACE" when isosurface is set; then the
    // extents and, for the commands that offer it, the volumetrics report.
    void Solid(TScene_Element* pElem, const std::string& model_name, const TSolid& model,
               const std::string& model_title, double g_min, double g_max, double null_value,
               const TSolid_Style& Style = {});
    // A model of packed colours as "COLOR3D" and its "Color Model Volumetrics" group.
    void color_solid(TScene_Element* pElem, const TSolid& model, const std::string& model_name,
                     const std::string& model_title, std::int32_t voxel_style, double null_value);
    // A lithology model as "LITH_MODEL" with the project's lithology types (database errors
    // pass out; none open raises).
    void Lithology(TScene_Element* pElem, const std::string& model_name, const TSolid& model,
                   const std::string& model_title, double g_min, double g_max, const TLithology_Style& Style = {});
    // The embedded "MODEL": one Base64 block of single floats per X column, z fastest. The
    // file form answers false, with nothing written, when the model does not load.
    bool save_embedded_model(const std::string& model_name, TScene_Element* pElem);
    bool save_embedded_model(const TSolid& model, TScene_Element* pElem);

    // ---- iso-shells and morph animations (Zb3D_Object_Iso.cpp); none widens the extents
    // Shell 1 as an "ISOSURFACE" under pElem, each further shell that is on as an "XISOSURFACE"
    // under it, in shell order; the viewer loads the model from model_name (model is unused).
    TScene_Element* IsoShells(TScene_Element* pElem, const std::string& model_name, const TSolid& model,
                              double g_min, double g_max, const std::vector<TIso_Shell>& Shells,
                              double null_value);
    // A "MORPH_MODEL".
    TScene_Element* save_morph_model(TScene_Element* pElem, const std::string& name,
                                     const TMorph_Model_Style& Style = {});
    // A "VOXEL_MORPH".
    TScene_Element* save_morph_voxel_model(TScene_Element* pElem, const std::string& name,
                                           const TMorph_Voxel_Style& Style = {});
    void add_morph_model_step(TScene_Element* pElem, const std::string& file_name, std::int32_t increments);
    // The models' common geometry ("MODEL", "Embedded" false).
    void morph_model_finish(TScene_Element* pElem, double xmin, double ymin, double zmin, std::int32_t xnodes,
                            std::int32_t ynodes, std::int32_t znodes, double xspacing, double yspacing,
                            double zspacing);

    // ---- volumetrics (Solid_Volumetrics.cpp)
    // Per lithology type shown in legends: a group of its density, volume and mass lines.
    // False, with nothing written, when the user stopped the count; no solid writes nothing.
    bool lithology_volumetrics(TScene_Element* pElem, const TSolid* Solid, const std::string& group_title,
                               TVN_Units Density_Units, bool include_zero_volume_units, bool include_density,
                               bool include_volume, bool include_mass);
    // The SOLID_VOL ranges' volumes as groups (and the results file when asked); false, with
    // nothing written, when the user stopped the count.
    bool Generic_Volumetrics(TScene_Element* pElem, const TSolid* solid, const std::string& Title);

    // ---- images (Zb3D_Object_Images.cpp)
    // "BITMAP" over the corners (written north-east, north-west, south-west, south-east).
    void bitmap(TScene_Element* pElem, const std::string& name, const std::string& file_name, const xyz_type& sw,
                const xyz_type& nw, const xyz_type& ne, const xyz_type& se, const TBitmap_Style& Style = {});
    // "BITMAP" holding the in-memory image as PNG whatever the embedding setting.
    void embed_bitmap(TScene_Element* pElem, const std::string& name, const QImage& dib, bool transparent,
                      TColor transparent_color, std::int32_t Tolerance, const xyz_type& sw, const xyz_type& nw,
                      const xyz_type& ne, const xyz_type& se);
    void clip_bitmap(TScene_Element* pElem, const std::string& name, const std::string& file_name, const xyz_type& sw,
                     const xyz_type& nw, const xyz_type& ne, const xyz_type& se, const TPixelRect& pixels,
                     const TBitmap_Style& Style = {});
    void save_pixels(TScene_Element* pElem, const TPixelRect& pixels);
    // "BILLBOARD": the top point, then the base point; the extents are not widened.
    void Billboard(TScene_Element* pElem, const std::string& name, const std::string& file_name, bool transparent,
                   TColor transparent_color, double Width, const xyz_type& Vtop, const xyz_type& Vbase,
                   std::int32_t Opacity);
    // True when the file exists and is of a kind that can be read; otherwise the error goes to
    // the message window.
    bool check_image(const std::string& image_name);
    // "IMAGE_DRAPE" of the image over the grid; false, with nothing written, when the image,
    // its extent or the grid fails.
    bool drape(TScene_Element* pElem, const std::string& image_name, const std::string& layer_name,
               const std::string& grid_name, double vertical_offset, const TImage_Drape_Style& Style = {});
    // A horizontal "BITMAP" over the image's extent at bitmap_elevation.
    bool Float(TScene_Element* pElem, const std::string& image_name, const std::string& layer_name,
               double bitmap_elevation, const TImage_Drape_Style& Style = {});
    // A "GROUP" of embedded facet strips and the two cap polygons; P1 carries the top edge.
    void Wrap_Bitmap_Around_Cylinder(TScene_Element* pElem, const std::string& Name,
                                     const std::string& Image_File_Name, const xyz_type& P1, const xyz_type& P2,
                                     double Radius, std::int32_t Facet_Type);
    // The "PNG" copy of an image file, only with Embed_Images on and the file readable.
    void save_png(TScene_Element* pElem, const std::string& file_name, bool Transparent, TColor Transp_Color,
                  std::int32_t Tolerance);
    // A relative name taken in the folder of the scene file being written.
    std::string Scene_Relative_Path(const std::string& file_name) const;

    // ---- strat units (Zb3D_Object_Strat.cpp)
    // "STRATUNIT" with both grids embedded; only NAME and the two file names when a grid
    // does not load.
    void StratUnit(TScene_Element* pElem, const std::string& name, const std::string& superface,
                   const std::string& subface, const TStrat_Unit_Style& Style = {});

    // ---- skirts and perimeters of the grid map in ModPlot (Zb3D_Object_Skirts.cpp)
    bool Skirt(TScene_Element* pElem);
    bool Grid_Perimeter(TScene_Element* pElem);
    // Four tubes round the rectangle at z: south-west to north-west, north-east, south-east and back.
    void Rectangle_Tubes(TScene_Element* pElem, TColor color, double x0, double y0, double x1, double y1, double z,
                         double radius);

    // ---- merging and saving
    // Merges a scene file; false (nothing changed) when it cannot be loaded.
    bool Append(const std::string& Zb3D_File_Name, bool Include_Legends);
    bool Append(const Zb3D_Object& Appendage, bool Include_Legends);
    // Stores the extents and writes the file (replaced atomically); a failure is reported as a
    // warning line and answers false.
    bool Save_To_File(const std::string& File_Name);

    const pugi::xml_document& Document() const { return XPDoc; }

    TScene_Element* RefNode = nullptr;
    TScene_Element* TableNode = nullptr;
    TScene_Element* LgndNode = nullptr;
    TScene_Element* DataNode = nullptr;
    TScene_Element* CoordNode = nullptr;
    double zb3d_x_min, zb3d_x_max, zb3d_y_min, zb3d_y_max, zb3d_z_min, zb3d_z_max;
    std::string outfile_name;
    std::uint32_t Command = 0;
    // The base elevation of a 3D dendrogram scene (command 1061), where its base plane lies.
    double Cluster_Distance_Base = 0;
    TScene_Element* ApexNode = nullptr;
    bool Embed_Images = true;

private:
    TScene_Element* Wrap(pugi::xml_node n);
    // A child tag of pElem, "Enabled" "true", with its "NAME".
    TScene_Element* Item(TScene_Element* pElem, const char* tag, const std::string& name);
    // Item with its COLOR and TRANSPARENCY.
    TScene_Element* Shaded_Item(TScene_Element* pElem, const char* tag, const std::string& name, TColor color,
                                double opacity);
    // The head of a vertical panel: NAME, both GRID_NAMEs, the values, a solid fill.
    TScene_Element* Panel_Head(TScene_Element* pElem, const char* tag, const std::string& name, const TVN_Grid& grid);
public:
    // Adds one "TABLE" of the project's types of that kind; raises for ltBitmap.
    void Save_Table(TLegendType TableType);

private:
    void Empty_Extents();
    void Widen(double& lo, double& hi, double v);

    pugi::xml_document XPDoc;
    std::deque<TScene_Element> Elements;
};
