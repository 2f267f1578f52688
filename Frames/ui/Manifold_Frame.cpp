/*
 * Turns the rows of a manifold's page table into tabs. The constructor lays out only the fixed
 * strip and the name panel. Process does the rest and needs Manifold, Command and Parameter_1 set
 * beforehand, since they select the rows and fill in their sections. Tabs follow table order.
 */
#include "Frames/ui/Manifold_Frame.h"

#include "Frames/Manifold_Pages.h"
#include "Frames/ui/Frame_Controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TManifold_Frame::TManifold_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Borehole_Display_Panel = Named<TPanel>(this, "Borehole_Display_Panel");
    auto* strip = new QHBoxLayout(Borehole_Display_Panel);
    Omit_Outside_Project =
        Named<TCheckBox>(Borehole_Display_Panel, "Omit_Outside_Project", "Omit Boreholes Outside Project Dimensions");
    Omit_Outside_Project->setToolTip("Map display only. Boreholes remain available for modeling. Uses collar XY and the "
                                     "active project or subsite dimensions.");
    strip->addWidget(Omit_Outside_Project);
    // Stays hidden until Process finds M_Bore_Map, so other layouts show no strip.
    Borehole_Display_Panel->hide();
    layout->addWidget(Borehole_Display_Panel);
    layout->addWidget(Frame_Name_Panel);
}

void TManifold_Frame::Process()
{
    Create_Page_Control(this);
    const bool bore_map = Manifold == M_Bore_Map;
    Borehole_Display_Panel->setVisible(bore_map);
    // Bound for the bore map alone, so saving another manifold leaves this key untouched.
    if (bore_map) MM->Checkbox("BOREHOLE_MAP", "OMIT_OUTSIDE_PROJECT", Omit_Outside_Project);
    for (const TManifold_Entry& e : Manifold_Pages(Manifold)) {
        if (!Manifold_Entry_Shown(e, Command)) continue;
        // The two flags act independently: with only Parameter_Section set, Parameter_1 replaces
        // Primary while Parameter still comes from the table.
        const std::string primary = e.Parameter_Section ? Parameter_1 : std::string(e.Primary);
        const std::string parameter = e.Own_Parameter ? Parameter_1 : std::string(e.Parameter);
        switch (e.Kind) {
        case TManifold_Entry_Kind::Page:
            // Frame holds a value of either enum, and Kind tells which, so the cast must match the
            // case.
            Add(e.Title, e.Tab_Type, primary, e.Secondary, static_cast<TFrame_Type>(e.Frame), parameter);
            break;
        case TManifold_Entry_Kind::Manifold_Page:
            Add(e.Title, e.Tab_Type, primary, e.Secondary, static_cast<TManifold>(e.Frame), parameter);
            break;
        case TManifold_Entry_Kind::Method: Add_Option_Set(e.Method); break;
        // Parameter_Section, not Own_Parameter, decides here, so the local parameter above cannot
        // be reused.
        case TManifold_Entry_Kind::G_Filter: Add_G_Filter(e.Parameter_Section ? Parameter_1 : std::string(e.Parameter)); break;
        // The algorithm page comes before the options page that follows its choice.
        case TManifold_Entry_Kind::Algorithm_Pair:
            Add("Algorithm", 0, "", "", F_Solid_Algo, e.Parameter);
            Add("Special Options", 0, "", "", F_Solid_Options, e.Parameter_2);
            break;
        }
    }
    Frame_Name_Panel->hide();
    Adjust_Page_Control();
}
