/*
 * Computes and draws a scale bar whose length follows the scene's east-west extent. Each drawing
 * reads the extent and zoom from the frame, lets Scalebar_Layout turn them into view coordinates,
 * and then draws two labels and the lines under an identity model matrix. The layout is free of
 * OpenGL calls, and a Length of zero tells the drawing to stop.
 */
#include "Zembra3D/Zb3D_Scalebar.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/World_Dim.h"

#include "core/Conversions.h"
#include "core/Geometry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>

TScalebar_Layout Scalebar_Layout(double wDist, double Zoom, TLocation Location, double VOffset, double HOffset)
{
    TScalebar_Layout l;
    // Written as a negation so that NaN is turned away along with zero and negative widths.
    if (!(wDist > 0)) return l;
    double minor = 0, major = 0;
    Nice_Tick_Intervals(0, wDist, 20, minor, major);
    l.Length = major;
    const bool base = Location == loBase;
    // Any location but loBase is laid out at the top, with its ticks pointing up. Without an
    // offset the base labels stand at -0.975 and the top ones at 0.95.
    l.Y = base ? VOffset - 0.9 : VOffset + 0.9;
    l.Tick = base ? -0.0125 : 0.0125;
    l.Label_Y = l.Y + (base ? 6 : 4) * l.Tick;
    // Half the bar's share of the scene width. For a width of 1000 and a major interval of 200, h
    // is 0.1; at zoom 1 the bar runs from -0.1 to 0.1 with steps of 0.02, which leaves nine ticks
    // between the ends.
    const double h = major / wDist / 2;
    l.X0 = HOffset - h * Zoom;
    l.X1 = HOffset + h * Zoom;
    l.Step = (l.X1 - l.X0) / 10;
    // The end tick stands at X1; rounding must not add an eleventh division beside it.
    if (l.Step > 0)
        for (double x = l.X0 + l.Step; x < l.X1 - l.Step * 1e-6; x += l.Step) l.Division_X.push_back(x);
    return l;
}

T3DScalebar::T3DScalebar(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent)
{
    // Any ordinary sans face stands for the bar's font.
    GLFont = std::make_unique<TGLRasterFont>(AnR3D(), "Sans Serif", 36);
}

void T3DScalebar::Draw(TDrawBase*, bool, TDrawMode)
{
    if (!Scene_GL_Current()) return;
    const TWorldDim* dim = ParentFrame ? ParentFrame->World_Dim() : nullptr;
    wDist = dim ? dim->East - dim->West : 0;
    const double zoom = ParentFrame ? ParentFrame->Zoom() : 1;
    const TScalebar_Layout l = Scalebar_Layout(wDist, zoom, fLocation, FVOffset, FHOffset);
    if (!(l.Length > 0)) return;
    const double z = ParentFrame ? ParentFrame->GL_Near() : 0;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Restores the matrix on every way out, even if drawing a label throws.
    struct TPop {
        ~TPop()
        {
            glMatrixMode(GL_MODELVIEW);
            glPopMatrix();
        }
    } pop;
    glLoadIdentity();
    // The labels come before glBegin, since OpenGL allows little besides vertex calls until glEnd.
    GLFont->DrawText("0", l.X0, l.Label_Y, z, 0);
    GLFont->DrawText(Float_To_General_Text(l.Length, Default_Format_Settings), l.X1 - std::fabs(l.Tick), l.Label_Y,
                     z, 0);
    GLfloat range[2] = {1, 1};
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    // glLineWidth rejects widths of zero or less, hence the small floor.
    glLineWidth(std::max(range[0], 0.0001f));
    glColor3f(0, 0, 0);
    glBegin(GL_LINES);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        glVertex3d(x1, y1, z);
        glVertex3d(x2, y2, z);
    };
    line(l.X0, l.Y, l.X1, l.Y);
    // The end ticks are twice as long as the divisions.
    line(l.X0, l.Y, l.X0, l.Y + 2 * l.Tick);
    line(l.X1, l.Y, l.X1, l.Y + 2 * l.Tick);
    for (double x : l.Division_X) line(x, l.Y, x, l.Y + l.Tick);
    glEnd();
    if (ParentFrame) ParentFrame->OpenGLErrorCheck("Scalebar");
}

bool T3DScalebar::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    int count = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element) continue;
        ++count;
        if (XML_Name_Is(c, "NAME")) {
            fTitle = c.text().get();
        } else if (XML_Name_Is(c, "LOCATION")) {
            std::string t = c.attribute("LocType").value();
            std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return std::toupper(ch); });
            // Case is ignored; a missing or different LocType gives the base.
            fLocation = t == "TOP" ? loTop : loBase;
        } else if (XML_Name_Is(c, "VERTICAL_OFFSET")) {
            FVOffset = static_cast<float>(XML_Read_Float(c));
        } else if (XML_Name_Is(c, "HORIZONTAL_OFFSET")) {
            FHOffset = static_cast<float>(XML_Read_Float(c));
        }
    }
    return count > 3;
}

// Writes four child elements, just enough for XMLRead to return true.
void T3DScalebar::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("SCALEBAR");
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    e.append_child("NAME").text() = fTitle.c_str();
    e.append_child("LOCATION").append_attribute("LocType") =
        fLocation == loTop || fLocation == loRight ? "Top" : "Base";
    XML_Write_Float(e, "VERTICAL_OFFSET", FVOffset);
    XML_Write_Float(e, "HORIZONTAL_OFFSET", FHOffset);
}
