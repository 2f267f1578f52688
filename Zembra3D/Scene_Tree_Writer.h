#pragma once
// The viewer's scene tree as a scene document (root "ZB3D"): VERT_EXAG, COORDINATES,
// REFERENCE (switches, background, the world grids), TABLES (the pattern tables), BOOKMARKS
// (the saved views), LEGENDS and GROUP, each legend and scene item writing its own element.
// It works on the viewer's widget-free tree.

#include "Zembra3D/Zb3D_View.h"
#include "core/VnUnits.h"

#include <pugixml.hpp>

#include <array>

class TPatternTableList;

// The document the last TXMLWrite made; it outlives the writer until the next one.
pugi::xml_document& Scene_Tree_Document();

class TXMLWrite {
public:
    // A new document with VERT_EXAG and the empty sections.
    explicit TXMLWrite(double Vert_Exag);

    TZb3D_View* DataTV = nullptr;
    pugi::xml_node CoordNode, RefNode, TableNode, LgndNode, DataNode, BmNode;
    bool SaveOnlyData = false;
    // TABLES and BOOKMARKS stay empty and REFERENCE takes BackgroundColor.
    bool Standalone = false;
    TColor BackgroundColor = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    // The viewer's pattern tables by legend type (ltLithology .. ltAquifer); null ones are
    // left out.
    std::array<const TPatternTableList*, 5> Pattern_Tables{};

    // Raises "Error - ..." for a missing tree or section; item writers' errors pass out.
    void ProcessTree(TZb3D_View* ATree, int LIndx, int DIndx, const TUnitz& Coords);
    void WriteCoordinates(const TUnitz& Coords);
    void WriteReference();
    void WriteTables();
    void WriteBookmarks();
    void WriteLegends(TScene_Tree_Node* Item);
    void WriteChildren(TScene_Tree_Node* Item, pugi::xml_node Element);
};
