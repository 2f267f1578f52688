// The scene file's catalogue: every element name to its kind and where a file holds it, and
// the scene's reading of booleans.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks two lookups in a chain, from element name to kind and from kind to place. An unknown name
// becomes tdNone, which has no place, so a caller can ask for the place without testing the kind
// first.
TEST(Scene_Catalogue, EveryElementNamesItsKindAndPlace)
{
    struct TRow {
        const char* Tag;
        T3DKey Key;
        TScene_Place Place;
    };
    // A kind does not always lead back to one name: CYLINDERS and RBORING both give
    // tdRadiusBoring. Closing names such as /GROUP have kinds of their own but no place, because
    // they are not items that a group can hold.
    const std::vector<TRow> rows = {
        {"GROUP", tdGroup, spGroups},           {"INFO", tdInfo, spGroups},
        {"LINE", tdLine, spGroups},             {"LINES", tdLines, spGroups},
        {"POLYLINE", tdPolyline, spGroups},     {"POLYGON", tdPolygon, spGroups},
        {"TRIANGLE", tdTriangle, spGroups},     {"TRI_LIST", tdTriangleList, spGroups},
        {"BMPTEXT", tdBmpText, spGroups},       {"LABEL", tdLabel, spLegends},
        {"CYLINDERS", tdRadiusBoring, spGroups}, {"RBORING", tdRadiusBoring, spGroups},
        {"CONES", tdCones, spGroups},           {"CUBES", tdCubes, spGroups},
        {"HT_CUBE", tdHtCube, spGroups},        {"DISKS", tdDisks, spGroups},
        {"ARROW", tdArrow, spGroups},           {"SPHERES", tdSpheres, spGroups},
        {"OBLATES", tdOblates, spGroups},       {"POINTS", tdPoints, spGroups},
        {"ORB", tdOrb, spGroups},               {"TRI_NET", tdTriangleNet, spGroups},
        {"BITMAP", tdBitmap, spGroups},         {"BILLBOARD", tdBillboard, spGroups},
        {"CLIP_BITMAP", tdClipBmp, spGroups},   {"IMAGE_DRAPE", tdDrapeGrid, spGroups},
        {"STRATUNIT", tdStratUnit, spGroups},   {"FLATGRID", tdFlatGrid, spGroups},
        {"ELEVGRID", tdElevGrid, spGroups},     {"VERTGRID", tdVertGrid, spGroups},
        {"COLORFENCE", tdVertColorGrid, spGroups}, {"MODEL3D", td3DModel, spGroups},
        {"COLOR3D", td3DColor, spGroups},       {"LITH_MODEL", tdLithology, spGroups},
        {"ISOSURFACE", tdIsoSurface, spGroups}, {"MORPH_MODEL", tdMorphModel, spGroups},
        {"VOXEL_MORPH", tdMorphVoxel, spGroups}, {"TEXT", tdText, spGroups},
        {"VTANK", tdVTank, spGroups},           {"HTANK", tdHTank, spGroups},
        {"LEGEND", tdLegend, spLegends},        {"PATLEGEND", tdPatLegend, spLegends},
        {"LOGO", tdLogo, spLegends},            {"SCALEBAR", tdScalebar, spLegends},
        // Known to the tag table, held by no group.
        {"BORING", tdBoring, spNowhere},        {"TRANSP_IMAGE_DRAPE", tdTranspDrapeGrid, spNowhere},
        {"DRAPED_VALUE_GRID", tdValueGrid, spNowhere}, {"SLICE", tdSlice, spNowhere},
        {"LEGENDITEM", tdLegendItem, spNowhere}, {"/GROUP", tdEndGroup, spNowhere},
        {"/MODEL3D", tdEnd3DModel, spNowhere},  {"/ISOSURFACE", tdEndIsoSurface, spNowhere},
        // Names match exactly.
        {"group", tdNone, spNowhere},           {"Points", tdNone, spNowhere},
        {"COLOR_SLICE", tdNone, spNowhere}};
    for (const TRow& r : rows) {
        EXPECT_EQ(Scene_Tag_To_Kind(r.Tag), r.Key) << r.Tag;
        // The place is asked for the kind that the lookup returned, not for the one in the row, so
        // this covers the path a reader takes from name to place.
        EXPECT_EQ(Scene_Kind_Place(Scene_Tag_To_Kind(r.Tag)), r.Place) << r.Tag;
    }
}

// The accepted spellings are a fixed list and not a comparison without regard to case: "t" and
// "yes" are true, yet "T" and "Yes" are false. Folding the case would change how existing scenes
// are read.
TEST(Scene_Catalogue, BooleansReadAsTheFileWritesThem)
{
    for (const auto& [text, value] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"True", true}, {"TRUE", true}, {"1", true}, {"t", true}, {"y", true}, {"yes", true},
             {"T", false}, {"Yes", false}, {"", false}, {"false", false}, {"n", false}, {"0", false}})
        EXPECT_EQ(Scene_Text_To_Bool(text), value) << text;
    // The Enabled attribute must follow the same list, so "Yes" leaves an element disabled.
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("E");
    e.append_attribute("Enabled") = "Yes";
    EXPECT_FALSE(XML_Read_Enabled(e));
}

}  // namespace
