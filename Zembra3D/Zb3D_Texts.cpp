#include "Zembra3D/Zb3D_Texts.h"

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Glyphs.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::uint32_t Polygon_Bit = 0x8, Front_And_Back = 0x0408, Line_Mode = 0x1B01;

std::string Quoted_Caption(std::string& rest)
{
    const std::size_t open = rest.find('"');
    if (open == std::string::npos) return {};
    const std::size_t close = rest.find('"', open + 1);
    return rest.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

float Wrap_360(double a)
{
    while (a < 0) a += 360;
    while (a > 360) a -= 360;
    return static_cast<float>(a);
}

T3DColor Entry_Color(const TDrawBase* dObj, const TScene_Frame* Frame, const T3DColor& c, double alpha)
{
    T3DColor s = Screen_Color(dObj, Frame, c);
    s.Alpha = static_cast<float>(alpha);
    return s;
}

void Write_Font_Block(pugi::xml_node e, const std::string& name, std::int32_t size)
{
    XML_Write_Font(e, name, size, 0, 0);
}

// A single as the decimal it was read from, not its binary expansion.
double Single_Value(float v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::string Quoted(const std::string& s) { return s.empty() ? s : "\"" + s + "\""; }

}  // namespace

// ---------------------------------------------------------------- T3DText

void T3DText::CreateFont()
{
    Size = 1;
    GLFont = std::make_unique<TGLFont>(ParentFrame, FontName, Thickness);
}

void T3DText::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (Fast || SkipInPass(DrawMode)) return;
    if (!GLFont) CreateFont();
    Begin_Draw(dObj, DrawMode);
    if (WireFrame) {
        dObj->PushAttrib(Polygon_Bit);
        dObj->PolygonMode(Front_And_Back, Line_Mode);
    }
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i) {
        const TTextRec& d = Data[i];
        const T3DColor c = Entry_Color(dObj, ParentFrame, d.Color, Transparency());
        if (dObj->Traces_Text())
            dObj->DrawText(Strings[i], d.Position.X, d.Position.Y, d.Position.Z, FontName, 12, c, 0);
        else
            GLFont->DrawGLText(dObj, Strings[i], d.Position.X, d.Position.Y, d.Position.Z, d.Scaler * Size, d.Angle,
                               d.Azimuth, c);
    }
    if (WireFrame) dObj->PopAttrib();
    End_Draw(dObj, DrawMode, "3D Text");
}

void T3DText::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "TEXT");
    const std::string in = Tabs(Level) + "\t";
    F << in << FontName << "\n" << in << (WireFrame ? "-1" : "0") << "\n";
    F << in << Legacy_Float(Thickness) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i) {
        const TTextRec& d = Data[i];
        F << in << Legacy_Point(d.Position) << "\t" << Legacy_Float(d.Scaler) << "\t" << Legacy_Float(d.Azimuth + 90)
          << "\t" << Legacy_Float(d.Angle) << "\t" << T3DColor_To_Int(d.Color) << "\t\"" << Strings[i] << "\"\n";
    }
    Write_Close_Line(F, Level + 1, "TEXT");
}

void T3DText::SetTextRec(const std::string& St)
{
    std::string line = St;
    TTextRec d;
    d.Position = Legacy_Vector(line);
    d.Scaler = static_cast<float>(Legacy_Number(line));
    d.Azimuth = Wrap_360(Legacy_Number(line) - 90);
    d.Angle = Wrap_360(Legacy_Number(line));
    d.Color = Str_To_3DColor(Cut_First_Word(line));
    const std::string caption = Quoted_Caption(line);
    if (caption.empty()) return;
    Data.push_back(d);
    Strings.push_back(caption);
}

bool T3DText::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Data.clear();
    Strings.clear();
    Size = 1;
    TTextRec rec;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "FONT")) FontName = c.child("NAME").text().get();
        else if (XML_Name_Is(c, "FILL_TYPE")) WireFrame = Same_Text(c.attribute("Fill_Type").value(), "ftWire");
        else if (XML_Name_Is(c, "THICKNESS")) Thickness = static_cast<float>(XML_Read_Float(c));
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "TEXT_ITEM")) {
            const std::string caption = XML_Read_Text_Item(c, rec);
            if (caption.empty()) continue;
            Data.push_back(rec);
            Strings.push_back(caption);
        }
    }
    if (Data.empty()) return false;
    CreateFont();
    return true;
}

void T3DText::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "TEXT");
    Write_Font_Block(e, FontName, 0);
    XML_Write_Fill_Type(e, WireFrame ? ftWire : ftSolid, GL_Capabilities().Point_Size_Low,
                        GL_Capabilities().Line_Width_Low);
    XML_Write_Float(e, "THICKNESS", Single_Value(Thickness));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i) XML_Write_Text_Item(e, Data[i], Strings[i]);
}

void T3DText::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TTextRec& d : Data) {
        Converter.ConvertXYZ(d.Position);
        Converter.ConvertHeight(d.Scaler);
    }
}

void T3DText::UpdateDim(TWorldDim& Dim)
{
    for (const TTextRec& d : Data) Extents_Add_Vector(Dim, d.Position);
}

// ---------------------------------------------------------------- TBmpText

void TBmpText::CreateFont() { RF = std::make_unique<TGLRasterFont>(ParentFrame, FFontName, FSize); }

void TBmpText::SetSize(std::int32_t Value)
{
    if (Value == FSize) return;
    FSize = Value;
    CreateFont();
}

void TBmpText::ResetTextColor(const T3DColor& Color)
{
    for (TTextRec& d : Data) d.Color = {Color.Red, Color.Green, Color.Blue, 1};
}

void TBmpText::Draw_DXF_Text(TDrawBase* dObj)
{
    TGLFont font(ParentFrame, FFontName, 1);
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i) {
        T3DColor c = Data[i].Color;
        c.Alpha = static_cast<float>(Transparency());
        dObj->SetObjName(Strings[i]);
        font.DrawGLText(dObj, Strings[i], Data[i].Position.X, Data[i].Position.Y, Data[i].Position.Z,
                        static_cast<float>(FSize), 0, 0, c);
    }
}

void TBmpText::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    if (!RF) CreateFont();
    Begin_Draw(dObj, DrawMode);
    RF->SetAngle(Angle);
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i) {
        if (Strings[i].empty()) continue;
        const TTextRec& d = Data[i];
        const T3DColor c = Entry_Color(dObj, ParentFrame, d.Color, Transparency());
        if (dObj->Traces_Text())
            dObj->DrawText(Strings[i], d.Position.X, d.Position.Y, d.Position.Z, FFontName, FSize, c, 0);
        else
            RF->DrawGLText(dObj, Strings[i], d.Position.X, d.Position.Y, d.Position.Z, c);
    }
    if (LeaderLines) {
        dObj->LineWidth(1);
        dObj->GBegin(Gl_Mode::Lines);
        for (std::size_t i = 1; i < Data.size(); i += 2) {
            const T3DColor c = Entry_Color(dObj, ParentFrame, Data[i].Color, Transparency());
            dObj->Color4f(c.Red, c.Green, c.Blue, c.Alpha, 0);
            dObj->Vertex3d(Data[i].Position.X, Data[i].Position.Y, Data[i].Position.Z);
            dObj->Vertex3d(Data[i - 1].Position.X, Data[i - 1].Position.Y, Data[i - 1].Position.Z);
        }
        dObj->GEnd();
    }
    End_Draw(dObj, DrawMode, "BMP Text");
}

void TBmpText::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "BMPTEXT");
    const std::string in = Tabs(Level) + "\t";
    F << in << Quoted(FFontName) << "\n" << in << FSize << "\n" << in << Legacy_Float(Transparency()) << "\n";
    F << in << (LeaderLines ? "-1" : "0") << "\n";
    for (std::size_t i = 0; i < Data.size() && i < Strings.size(); ++i)
        F << in << Legacy_Point(Data[i].Position) << "\t" << T3DColor_To_Int(Data[i].Color) << "\t"
          << Quoted(Strings[i]) << "\n";
    Write_Close_Line(F, Level + 1, "BMPTEXT");
}

void TBmpText::SetTextRec(const std::string& St)
{
    std::string line = St;
    TTextRec d;
    d.Position = Legacy_Vector(line);
    d.Color = Str_To_3DColor(Cut_First_Word(line));
    Data.push_back(d);
    Strings.push_back(Quoted_Caption(line));
}

void TBmpText::Read_Text_Data(pugi::xml_node Element)
{
    if (std::distance(Element.children().begin(), Element.children().end()) < 2) return;
    T3DColor color1 = Int_To_3DColor(DefFontColor);
    int vertices = 0, colors = 0;
    TVector3 v1{}, v2{};
    std::string caption;
    for (pugi::xml_node c : Element.children()) {
        if (XML_Name_Is(c, "VERTEX_3D") && vertices < 2) {
            TVector3 v;
            if (XML_Read_Vertex(c, v)) (vertices++ == 0 ? v1 : v2) = v;
        } else if (XML_Name_Is(c, "COLOR") && colors < 2) {
            if (colors++ == 0) color1 = XML_Read_3DColor(c);
        } else if (XML_Name_Is(c, "CAPTION")) caption = c.text().get();
    }
    if (vertices == 0 || caption.empty()) return;
    color1.Alpha = 1;
    Data.push_back({v1, 0, 0, 0, color1});
    Strings.push_back(caption);
    if (LeaderLines) {
        Data.push_back({vertices > 1 ? v2 : v1, 0, 0, 0, color1});
        Strings.emplace_back();
    }
}

bool TBmpText::XMLRead(pugi::xml_node PXNode)
{
    DefFontColor = 0;
    T3DBase::XMLRead(PXNode);
    Data.clear();
    Strings.clear();
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "FONT")) {
            TFontFlags flags = 0;
            XML_Read_Font(c, FFontName, FSize, DefFontColor, flags);
            CreateFont();
        } else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "LEADER_LINES")) LeaderLines = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "ANGLE")) Angle = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "TEXT_DATA") && RF) Read_Text_Data(c);
    }
    return !Data.empty();
}

void TBmpText::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "BMPTEXT");
    Write_Font_Block(e, FFontName, FSize);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    e.append_child("LEADER_LINES").append_attribute("Enabled") = Bool_To_XML_Text(LeaderLines);
    XML_Write_Integer(e, "ANGLE", Angle);
    const std::size_t n = std::min(Data.size(), Strings.size());
    if (!LeaderLines) {
        for (std::size_t i = 0; i < n; ++i) XML_Write_Text_Data(e, Strings[i], Data[i], nullptr);
        return;
    }
    // Only complete pairs: an unpaired last caption has no anchor to write.
    for (std::size_t i = 0; i + 1 < n; i += 2) XML_Write_Text_Data(e, Strings[i], Data[i], &Data[i + 1]);
}

void TBmpText::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TTextRec& d : Data) {
        Converter.ConvertXYZ(d.Position);
        Converter.ConvertHeight(d.Scaler);
    }
}

void TBmpText::UpdateDim(TWorldDim& Dim)
{
    for (const TTextRec& d : Data) Extents_Add_Vector(Dim, d.Position);
}
