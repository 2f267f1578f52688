/*
 * Draws a grid map into a 3D scene. Process settles the parent element, then adds the surface,
 * contours, skirt and perimeter in that order. While the contours are generated, each traced line
 * arrives in Save_Polyline, which passes the buffer on to Save_Contour_As_3D. The steps share
 * their scene, parent element and options through ModPlot.
 */
#include "Zembra3D/Contours_3D.h"

#include "core/Conversions.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

bool Save_Contour_As_3D(const TContour_Buffer& Buffer, Zb3D_Object* Zb3D, TScene_Element* Group,
                        const LType& LineType, bool Flat, double Flat_Z, double Z, double Offset,
                        int Smoothing_Passes, bool Is_Open, double Cell_Area, double Minimum_Length)
{
    // Significance is judged on the raw points, so smoothing cannot change which lines are kept.
    if (!Zb3D || !Group || !Buffer.Significant(Is_Open, Cell_Area, Minimum_Length)) return false;
    std::vector<TContour_Point> pts;
    pts.reserve(Buffer.Count());
    for (std::int32_t i = 0; i < Buffer.Count(); ++i) pts.push_back(Buffer.Point(i));
    pts = TContour_Buffer::Smoothed(std::move(pts), Smoothing_Passes);
    // One height serves the whole line, and Offset applies in both cases: Flat with Flat_Z 100 and
    // Offset 5 gives 105 whatever Z is.
    const double z = (Flat ? Flat_Z : Z) + Offset;
    TScene_Element* line = Zb3D->polyline(Group, Float_To_Text(z, 6), LineType);
    for (const TContour_Point& p : pts) Zb3D->vertex(line, {p.X, p.Y, z});
    return true;
}

void TRender_Grid_3D::Save_Polyline(bool Open)
{
    if (!ModPlot.Parent_Element) {
        // Nothing can be written without the map's group.
        Show_Message("ERROR: ModPlot.pElem is nil!");
        return;
    }
    if (!ModPlot.Zb3D || !Contour_Buffer) return;
    // Made once and then reused, so the later lines of this renderer share it.
    if (!Group) Group = ModPlot.Zb3D->group(ModPlot.Parent_Element, "Contours");
    // Integer halving: 5 passes become 2, and a single pass becomes 0.
    const int passes = ModPlot.Smooth ? ModPlot.Smoothing_Passes / 2 : 0;
    Save_Contour_As_3D(*Contour_Buffer, ModPlot.Zb3D, Group, Contour_Description.line, ModPlot.Flat, ModPlot.Flat_Z,
                       Contour_Description.z, ModPlot.Z_Offset, passes, Open, Cell_Area, Min_Length);
}

bool TRender_Grid_3D::Process()
{
    Zb3D_Object* scene = ModPlot.Zb3D;
    if (!scene) {
        Current_Logger->Add("Error: Unable to render the 3D grid map because no 3D scene is available.");
        return false;
    }
    // Stored in ModPlot because Save_Polyline refuses to write without it; an element already set
    // there is reused.
    if (!ModPlot.Parent_Element) ModPlot.Parent_Element = scene->group(scene->DataNode, ModPlot.Group_Name);
    if (ModPlot.Include_Bands && ModPlot.Grid) scene->Surface();
    // A failure here leaves the surface step done but skips the skirt, perimeter and legend range.
    if (ModPlot.Include_Contours && !Generate_Contours()) return false;
    if (ModPlot.Skirt && ModPlot.Grid) scene->Skirt(ModPlot.Parent_Element);
    if (ModPlot.Command == 316 && ModPlot.Grid_Perimeter && ModPlot.Grid) scene->Grid_Perimeter(scene->DataNode);
    if (ModPlot.Grid) {
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", ModPlot.Grid->Z_Min);
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", ModPlot.Grid->Z_Max);
    }
    return true;
}

void Install_Grid_Map_3D_Renderer()
{
    // A new renderer for each call starts with a null Group, so no element of an earlier scene is
    // reused.
    Set_Grid_Map_3D_Renderer([] {
        TRender_Grid_3D r;
        return r.Process();
    });
}
