#include "Zembra3D/Zb3D_Lines.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Xml.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Stipple for a pen style around one primitive; solid lines switch smoothing off instead.
class TLine_Pattern {
public:
    explicit TLine_Pattern(int style) : stippled_(style != 0)
    {
        if (!Scene_GL_Current()) return;
        if (stippled_) {
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(Stipple_Factor(), Line_Stipple_Pattern(style));
        } else {
            glDisable(GL_LINE_SMOOTH);
        }
    }
    ~TLine_Pattern()
    {
        if (stippled_ && Scene_GL_Current()) glDisable(GL_LINE_STIPPLE);
    }

private:
    bool stippled_;
};

void Vertex(TDrawBase* dObj, const TVector3& v) { dObj->Vertex3d(v.X, v.Y, v.Z); }

void Color4(TDrawBase* dObj, const T3DColor& c, float alpha, double value)
{
    dObj->Color4f(c.Red, c.Green, c.Blue, alpha, value);
}

void Convert_Point(TGConvert& Converter, TVector3& v) { Converter.ConvertXYZ(v); }

}  // namespace

std::uint16_t Line_Stipple_Pattern(int LineStyle)
{
    switch (LineStyle) {
    case 0: return 0xFFFF;
    case 1: return 0xFF00;
    case 2: return 0x1010;
    case 3: return 0xF010;
    case 4: return 0xF088;
    default: return 0x0000;
    }
}

// ---------------------------------------------------------------- T3DLine

T3DLine::T3DLine(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DBase(AKey, AnID, AParent) {}

void T3DLine::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    const T3DColor c = Screen_Color(dObj, ParentFrame, Color);
    const float rgba[4] = {c.Red, c.Green, c.Blue, c.Alpha};
    dObj->Color4fv(rgba, 0);
    dObj->LineWidth(Thickness);
    {
        TLine_Pattern pattern(LineStyle);
        dObj->GBegin(Gl_Mode::Lines);
        Vertex(dObj, v0);
        Vertex(dObj, v1);
        dObj->GEnd();
    }
    End_Draw(dObj, DrawMode, "Line");
}

void T3DLine::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "LINE");
    const std::string in = Tabs(Level) + "\t";
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Thickness) << "\n";
    F << in << Legacy_Point(v0) << "\n" << in << Legacy_Point(v1) << "\n";
    Write_Close_Line(F, Level, "LINE");
}

bool T3DLine::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    int ends = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "LINE_WIDTH"))
            Thickness = Clamp_To_Line_Width_Range(static_cast<float>(XML_Read_Float(c)));
        else if (XML_Name_Is(c, "PEN_STYLE")) LineStyle = XML_Read_Byte(c);
        else if (XML_Name_Is(c, "VERTEX_3D") && ends < 2) {
            TVector3 v;
            if (XML_Read_Vertex(c, v)) (ends++ == 0 ? v0 : v1) = v;
        }
    }
    return ends == 2;
}

void T3DLine::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "LINE");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "LINE_WIDTH", Thickness);
    XML_Write_Pen_Style(e, static_cast<std::int8_t>(LineStyle));
    XML_Write_GL_Vertex(e, v0);
    XML_Write_GL_Vertex(e, v1);
}

void T3DLine::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    Convert_Point(Converter, v0);
    Convert_Point(Converter, v1);
}

void T3DLine::UpdateDim(TWorldDim& Dim)
{
    Extents_Add_Vector(Dim, v0);
    Extents_Add_Vector(Dim, v1);
}

// ---------------------------------------------------------------- T3DPolyline

T3DPolyline::T3DPolyline(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent)
{
}

void T3DPolyline::Draw_Strip(TDrawBase* dObj, TDrawMode DrawMode, std::uint32_t mode, const char* label)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    Color4(dObj, Screen_Color(dObj, ParentFrame, Color), static_cast<float>(Transparency()), 0);
    dObj->LineWidth(Thickness);
    {
        TLine_Pattern pattern(LineStyle);
        dObj->GBegin(mode);
        for (const TVector3& v : Data) Vertex(dObj, v);
        dObj->GEnd();
    }
    End_Draw(dObj, DrawMode, label);
}

void T3DPolyline::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    Draw_Strip(dObj, DrawMode, Gl_Mode::LineStrip, "Polyline");
}

void T3DPolyline::Write_Points(std::ostream& F, int Level, bool Enabled, const char* tag, bool with_thickness)
{
    Write_Open_Line(F, Level, Enabled, tag);
    const std::string in = Tabs(Level) + "\t";
    F << in << T3DColor_To_Int(Color) << "\n";
    if (with_thickness) F << in << Legacy_Float(Thickness) << "\n";
    for (const TVector3& v : Data) F << in << Legacy_Point(v) << "\n";
    Write_Close_Line(F, Level, tag);
}

void T3DPolyline::Write(std::ostream& F, int Level, bool Enabled) { Write_Points(F, Level, Enabled, "POLYLINE", true); }

bool T3DPolyline::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Data.clear();
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "PEN_STYLE")) LineStyle = XML_Read_Byte(c);
        else if (XML_Name_Is(c, "LINE_WIDTH") && Key != tdPolygon)
            Thickness = std::max(1.5f, Clamp_To_Line_Width_Range(static_cast<float>(XML_Read_Float(c))));
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "VERTEX_3D")) {
            TVector3 v;
            if (XML_Read_Vertex(c, v)) Data.push_back(v);
        }
    }
    Data.shrink_to_fit();
    const int n = Count();
    if (Key == tdPolygon) return n >= 3;
    if (Key == tdLines) return n >= 2 && n % 2 == 0;
    return n >= 2;
}

void T3DPolyline::XMLWrite(pugi::xml_node PXNode)
{
    const char* tag = Key == tdPolygon ? "POLYGON" : Key == tdLines ? "LINES" : "POLYLINE";
    pugi::xml_node e = Write_Common_Element(PXNode, tag);
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    if (Key != tdPolygon) XML_Write_Float(e, "LINE_WIDTH", Thickness);
    XML_Write_Pen_Style(e, static_cast<std::int8_t>(LineStyle));
    for (const TVector3& v : Data) XML_Write_GL_Vertex(e, v);
}

void T3DPolyline::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TVector3& v : Data) Convert_Point(Converter, v);
}

void T3DPolyline::UpdateDim(TWorldDim& Dim)
{
    for (const TVector3& v : Data) Extents_Add_Vector(Dim, v);
}

// ---------------------------------------------------------------- T3DLines

void T3DLines::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode) { Draw_Strip(dObj, DrawMode, Gl_Mode::Lines, "Lines"); }

void T3DLines::Write(std::ostream& F, int Level, bool Enabled) { Write_Points(F, Level, Enabled, "LINES", true); }

// ---------------------------------------------------------------- T3DPolygon

void T3DPolygon::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    if (Scene_GL_Current()) glDisable(GL_LINE_SMOOTH);
    dObj->GBegin(Gl_Mode::Polygon);
    Color4(dObj, Color, static_cast<float>(Transparency()), T3DColor_To_Int(Color));
    for (std::size_t i = 0; i < Data.size(); ++i) {
        if (i < Normals.size()) dObj->Normal3fv(&Normals[i].X);
        Vertex(dObj, Data[i]);
    }
    dObj->GEnd();
    End_Draw(dObj, DrawMode, "Polygon");
}

void T3DPolygon::Write(std::ostream& F, int Level, bool Enabled) { Write_Points(F, Level, Enabled, "POLYGON", false); }

void T3DPolygon::AdjustCoordinates(TGConvert& Converter)
{
    T3DPolyline::AdjustCoordinates(Converter);
    CalculateNormals();
}

void T3DPolygon::CalculateNormals()
{
    const std::size_t count = Data.size();
    Normals.assign(count, TFVector3{0, 0, 0});
    if (count < 3) return;
    const std::size_t n = count - 1;
    Normals[0] = Plane_Normal_F_Down(Data[0], Data[1], Data[n]);
    for (std::size_t i = 1; i < n; ++i) Normals[i] = Plane_Normal_F_Down(Data[i - 1], Data[i], Data[i + 1]);
    Normals[n] = Plane_Normal_F_Down(Data[n - 1], Data[n], Data[0]);
}
