#include "Zembra3D/ui/Zembra3D_UI.h"

#include "Frames/Frame_Registry.h"
#include "Zembra3D/ui/Annotation_Dialogs.h"
#include "Zembra3D/ui/Cage_Dialogs.h"
#include "Zembra3D/ui/Color_Pickers.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "Zembra3D/ui/Compass_Dialog.h"
#include "Zembra3D/ui/Cutout_Dialog.h"
#include "Zembra3D/ui/Iso_Dialogs.h"
#include "Zembra3D/ui/Legend_Dialogs.h"
#include "Zembra3D/ui/Table_Edit_Form.h"
#include "Zembra3D/ui/Zb3D_Frame_Animations.h"
#include "Zembra3D/ui/Text_Size_Dialog.h"
#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "Zembra3D/ui/Render_To_PNG.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "commands/Animation_Frames.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "platform/Dialogs.h"
#include "modelling/ui/ReportFrm.h"
#include "plot2d/ui/Item_Dialogs.h"

namespace {

// A grid item as the statistics window sees it.
class TGrid_Report_Item : public TModel_Report_Item {
public:
    explicit TGrid_Report_Item(T3DBaseGrid& grid) : Grid(grid) {}
    bool Is_Solid_Model() const override { return false; }
    std::string Metadata_Text() const override { return Grid.Metadata; }
    bool Export_Model(const std::string& file_name) override { return Grid.ExportGrid(file_name); }

private:
    T3DBaseGrid& Grid;
};

} // namespace

void Install_Zembra3D_UI()
{
    // The window is modal: the item outlives it.
    Set_Grid_Report_Shower([](const std::string& title, const std::vector<std::string>& lines, T3DBaseGrid& grid) {
        TGrid_Report_Item item(grid);
        Show_Model_Report(title, lines, &item);
    });
    if (Frame_Class_Of(F_Palette)) Item_Dialogs().Edit_Color_Scheme = Show_Color_Scheme_Form;
    Zb3D_Window_Services().Pick_Color = [](const QColor& c) {
        Pick_Color(static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16)));
    };
    Zb3D_Window_Services().Show_Dock_Form = Show_Dock_Form;
    Register_Direct_Action(600, [](unsigned, TSuperGrid*) { return Show_3D_Viewer("", "", true) != nullptr; });
    Install_Animation_Axis_Preview();
    Zb3D_Window_Services().Dock_Dialog = Dock_View_Dialog;
    // The executor's 3D display step opens its scene in a viewer window.
    Output_Services().Show_Zb3D_Viewer = [](const std::string& Title, bool Floating) -> IZb3D_Viewer* {
        return Show_Zb3D_Viewer(Title, Floating);
    };
    Register_Viewer_Dialogs();
    // Scenes rendered to pictures off screen, and finished diagrams as animation frames of the
    // shared frame store.
    Register_Render_Scene_To_PNG();
    Output_Services().Animate_2D_Diagram = [](int Command, Zb2D_Object& Diagram) {
        Animation_Frames::Animate_2D_Diagram(Command, Diagram);
    };
    // An output page about to close locks its 3D viewers first, so none draws while it goes.
    Set_3D_Viewer_Lock([](QWidget* Page) {
        for (QWidget* w : Page->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TZb3DFrm*>(w)) f->Lock();
    });
}

void Register_Viewer_Dialogs()
{
    // The edit commands' text size and offset questions.
    Scene_Edit_Dialogs().Show_Text_Size = [](int& size) { return Show_Text_Size(size); };
    Scene_Edit_Dialogs().Ask_Item_Offset = [](TItem_Offsets& o, bool& children) {
        return Ask_Item_Offset(o.X, o.Y, o.Z, children);
    };
    // The tree's "Labels" node edits the six axis-label captions.
    Register_Item_Dialog("Show_Compass_Labels", [](TZb3D_View& view, TScene_Tree_Node*) {
        std::string* c = view.AxisLabels->Labels;
        if (Show_Compass_Labels(c[apNorth], c[apSouth], c[apEast], c[apWest], c[apTop], c[apBase],
                                dynamic_cast<QWidget*>(&view)))
            view.Render();
    });
    // The five "Tables" nodes edit a copy of their pattern table; only OK writes it back.
    Register_Item_Dialog("Show_Table_Edit_3D", [](TZb3D_View& view, TScene_Tree_Node* node) {
        const int index = view.Index_Of(node) - TZb3D_View::Tables_Index - 1;
        static const TLegendType types[5] = {ltLithology, ltStratigraphy, ltZerezIviriigraphy, ltWellConstruction,
                                             ltAquifer};
        static const TColorType colors[5] = {gcLithology, gcStratigraphy, gcZerezIviriigraphy, gcWellConstruction,
                                             gcAquifer};
        if (index < 0 || index >= 5) return;
        TPatternTableList* table = view.Pattern_Table(types[index]);
        if (table && Show_Table_Edit_3D(node->Text(), *table, colors[index], dynamic_cast<QWidget*>(&view))) {
            // The frame's public override marks the scene modified.
            if (auto* frame = dynamic_cast<TZb3DFrm*>(&view)) frame->FileModified();
            view.Render();
        }
    });
    // Iso-surfaces and the two morph animations.
    Register_Iso_Dialogs();
    // Labels, logos, texts and scale bars.
    Register_Annotation_Dialogs();
    // Colour and pattern legends.
    Register_Legend_Dialogs();
    // Cutout nodes and "Add Cutout ..." open the cutout editor.
    Register_Cutout_Dialog();
    // Plain items and groups set their opacity; reference cages open the cage editor.
    Register_Cage_Dialogs();
}

void Set_3D_Cage_Builder(std::function<bool(Zb3D_Object& Scene)> Builder)
{
    Zb3D_Window_Services().Add_3D_Cage = std::move(Builder);
}

void Set_3D_Striplog_Builder(std::function<bool(Zb3D_Object& Scene)> Builder)
{
    Zb3D_Window_Services().Add_3D_Striplogs = std::move(Builder);
}

void Set_3D_Drape_Builder(std::function<bool(Zb3D_Object& Scene)> Builder)
{
    Zb3D_Window_Services().Add_3D_Drape = std::move(Builder);
}

bool Open_3D_Viewer_File(const std::string& File)
{
    // The file is checked before a window opens for it.
    try {
        Validate_Native_Scene_File(File);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
    TZB3DMainFrm* w = Show_3D_Viewer("", File, true);
    if (w->Frame()->fFileName == File) return true;
    // A new window that could not show the file goes again; a reused one keeps its scene.
    if (w->isWindow() && w->Frame()->Scene_Is_Empty()) w->close();
    return false;
}
