// The scene writer's strat unit: "STRATUNIT", the body between a top and a base grid, with both
// grids embedded so that the scene no longer needs their files.
#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"

#include <memory>

void Zb3D_Object::StratUnit(TScene_Element* pElem, const std::string& name, const std::string& superface,
                            const std::string& subface, const TStrat_Unit_Style& Style)
{
    TScene_Element* e = Item(pElem, "STRATUNIT", name);
    save_string(e, "TOP_GRID", superface);
    save_string(e, "BASE_GRID", subface);
    auto top = std::make_unique<TVN_Grid>(), base = std::make_unique<TVN_Grid>();
    // Without both grids the viewer looks for the two files when it loads the scene.
    if (!Load_Grid_Logged(top.get(), superface, "stratigraphic top grid", nullptr, false)) return;
    if (!Load_Grid_Logged(base.get(), subface, "stratigraphic base grid", nullptr, false)) return;
    update_from_grid(*top, false);
    update_from_grid(*base, false);
    const auto embed = [&](const TVN_Grid& grid, const std::string& file, const char* prefix, bool remove) {
        save_grid(e, &grid, file, false, prefix);
        if (remove && File_Exists(file)) Delete_File_Logged(file, "embedded stratigraphic grid");
    };
    embed(*top, superface, "TOP_M", Style.Delete_Superface_Grid);
    embed(*base, subface, "BASE_M", Style.Delete_Subface_Grid);
    top.reset();
    base.reset();
    pugi::xml_node s = e->Node;
    s.append_child("SIDES").append_attribute("Enabled") = yes_no(Style.Plot_Side_Panels).c_str();
    XML_Write_Color(s, Style.Color < 0 ? 0 : Style.Color, "COLOR");
    // The stratigraphy commands always draw their units solid.
    XML_Write_Fill_Type(s, ftSolid, 1, 1);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(Style.Smooth_Fill);
    s.append_child("DECIMATE").append_attribute("Enabled") = Bool_To_XML_Text(Style.Decimate);
    save_opacity(e, Style.Opacity);
    TScene_Element thin{s.append_child("MIN_THICK")};
    XML_Write_Float(thin.Node, "HEIGHT", Style.Minimum_Thickness);
    save_opacity(&thin, Style.Thin_Opacity);
}
