#pragma once
// The write-only builder of a 3D scene file (".Vn3D", an XML document with root "ZB3D"): the
// sections COORDINATES, REFERENCE, TABLES, LEGENDS and the data GROUP, groups and line
// elements added under the elements the methods return, and the extents of everything
// written, which saving stores in COORDINATES. World axes throughout: X east, Y north, Z up.

#include "Zembra3D/Scene_Xml.h"
#include "core/TypeDefs.h"

#include <pugixml.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class TVN_Grid;

// A handle on one element of a writer's document; valid until the writer is freed.
struct TScene_Element {
    pugi::xml_node Node;
};

// The settings section (command keyword without "_CMD") of a command number. The command
// catalogue installs it; until then commands have no section of their own.
using TScene_Command_Keyword = std::function<std::string(std::uint32_t Command)>;
TScene_Command_Keyword Set_Scene_Command_Keyword(TScene_Command_Keyword Keyword);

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

    // ---- line elements
    // A "POLYLINE" (name, colour, width, pen style); the caller adds its vertices.
    TScene_Element* polyline(TScene_Element* pElem, const std::string& name, const LType& line_style);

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
    TScene_Element* ApexNode = nullptr;
    bool Embed_Images = true;

private:
    TScene_Element* Wrap(pugi::xml_node n);
public:
    // Adds one "TABLE" of the project's types of that kind; raises for ltBitmap.
    void Save_Table(TLegendType TableType);

private:
    void Empty_Extents();
    void Widen(double& lo, double& hi, double v);

    pugi::xml_document XPDoc;
    std::deque<TScene_Element> Elements;
};
