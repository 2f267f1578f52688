#include "Zembra3D/Zb3D_Morph_Model.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Morph_Caption.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "settings/Logger.h"

#include <GL/gl.h>

#include <filesystem>

namespace {

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::string TMorph_State::Frame_Caption() const
{
    const int k = Frames.FrameCounter - 1;
    if (k < 0 || k >= static_cast<int>(LabelAttr.Captions.size())) return "";
    return Trimmed(LabelAttr.Captions[static_cast<std::size_t>(k)]);
}

bool TMorph_State::Read_Morph_Child(pugi::xml_node c)
{
    if (std::string(c.name()) == "MODEL_STEP") {
        std::string name;
        std::int32_t steps = 0;
        if (XML_Read_Model_Step(c, name, steps)) Frames.Steps.push_back({name, steps});
        return true;
    }
    if (std::string(c.name()) != "LABELS") return false;
    TMorph_Labels& l = LabelAttr;
    if (pugi::xml_attribute p = c.attribute("POSITION")) l.Position = Label_Position_From_Name(p.value());
    if (pugi::xml_attribute a = c.attribute("AutoColor")) l.AutoColor = Scene_Text_To_Bool(a.value());
    for (pugi::xml_node k : c.children()) {
        const std::string n = k.name();
        if (n == "FONT") XML_Read_Font(k, l.FontName, l.FontSize, l.FontColor, l.FontStyle);
        else if (n == "FONT_STYLE") l.FontStyle = XML_Read_Font_Style(k);
        else if (n == "CAPTION") l.Captions.push_back(k.text().get());
        else if (n == "HORIZONTAL_OFFSET") l.HorzOffset = XML_Read_Float(k);
        else if (n == "VERTICAL_OFFSET") l.VertOffset = XML_Read_Float(k);
    }
    return true;
}

void TMorph_State::Write_Steps(pugi::xml_node e) const
{
    for (const TMorph_Step& s : Frames.Steps) XML_Write_Model_Step(e, Scene_File_Reference(s.MName), s.Steps);
}

void TMorph_State::Write_Labels(pugi::xml_node e) const
{
    const TMorph_Labels& l = LabelAttr;
    pugi::xml_node n = e.append_child("LABELS");
    XML_Write_Label_Position(n, l.Position);
    n.append_attribute("AutoColor") = Bool_To_XML_Text(l.AutoColor);
    XML_Write_Font(n, l.FontName, l.FontSize, l.FontColor, l.FontStyle);
    XML_Write_Float(n, "HORIZONTAL_OFFSET", l.HorzOffset);
    XML_Write_Float(n, "VERTICAL_OFFSET", l.VertOffset);
    for (const std::string& c : l.Captions) n.append_child("CAPTION").text() = c.c_str();
}

void TMorph_State::Report_Lines(std::vector<std::string>& Text, int dec, const T3DSolidModel& m) const
{
    double hi = -1e308, lo = 1e308;
    for (double v : m.Model) hi = std::max(hi, v), lo = std::min(lo, v);
    const int c = Frames.CurrentStep;
    Text.push_back("Frame = " + std::to_string(Frames.FrameCounter));
    Text.push_back("Model = " + (c < FMorphStepCount() ? Frames.Steps[static_cast<std::size_t>(c)].MName : ""));
    Text.push_back("  Model Step = " + std::to_string(c));
    Text.push_back("  X Nodes    = " + std::to_string(m.XNodes));
    Text.push_back("  Y Nodes    = " + std::to_string(m.YNodes));
    Text.push_back("  Z Nodes    = " + std::to_string(m.ZNodes));
    Text.push_back("  Max Value  = " + Float_To_Text(hi, dec));
    Text.push_back("  Min Value  = " + Float_To_Text(lo, dec));
}

void TMorph_State::Wire_Frames(T3DSolidModel& item)
{
    Frames.Load = [&item](const std::string& name, std::vector<double>& values, std::string& message) {
        std::string path = item.ExpandFileRef(name);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec) && !item.LocateMissingFile(path, "*.VnMod")) {
            message = "The model file " + path + " cannot be found";
            return false;
        }
        // A scratch item, so that a failed or mismatching load leaves the shown model alone.
        T3DSolidModel scratch(td3DModel, "", nullptr);
        scratch.ModelName = path;
        scratch.ReadModel();
        if (!scratch.ModelLoaded) {
            message = "Load_Model failed";
            return false;
        }
        if (item.ModelLoaded && (scratch.XNodes != item.XNodes || scratch.YNodes != item.YNodes ||
                                 scratch.ZNodes != item.ZNodes)) {
            values.clear();
            return true;
        }
        if (!item.ModelLoaded) {
            item.XNodes = scratch.XNodes, item.YNodes = scratch.YNodes, item.ZNodes = scratch.ZNodes;
            item.XMin = scratch.XMin, item.YMin = scratch.YMin, item.ZMin = scratch.ZMin;
            item.XSpacing = scratch.XSpacing, item.YSpacing = scratch.YSpacing, item.ZSpacing = scratch.ZSpacing;
            item.XHalf = scratch.XHalf, item.YHalf = scratch.YHalf, item.ZHalf = scratch.ZHalf;
            item.ModelLoaded = true;
        }
        // Single precision, as the files hold them.
        values.resize(scratch.Model.size());
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<float>(scratch.Model[k]);
        return true;
    };
    const std::string id = item.ID;
    Frames.Report = [id](const std::string& m) { Current_Logger->Add("Error: " + m + " in object " + id); };
}

bool TMorph_State::Start(T3DSolidModel& item, std::function<void()> recolour)
{
    if (FMorphStepCount() < 2) return false;
    Item = &item;
    Recolour = std::move(recolour);
    item.ModelName = Frames.Steps[0].MName;
    Wire_Frames(item);
    item.ModelLoaded = false;
    if (!Frames.Init(item.Model)) return false;
    // The scheme's range is the range of every frame.
    item.GMin = item.Abs_GMin = FGMin, item.GMax = item.Abs_GMax = FGMax;
    item.GRange = item.Abs_GRange = FGMax - FGMin;
    Recolour();
    return true;
}

bool TMorph_State::Moved(bool moved)
{
    if (moved && Recolour) Recolour();
    return moved;
}

bool TMorph_State::DoFrameForward(bool Continuous) { return Item && Moved(Frames.Forward(Item->Model, Continuous)); }

bool TMorph_State::DoFrameBackward(bool) { return Item && Moved(Frames.Backward(Item->Model)); }

bool TMorph_State::Rewind() { return Item && Moved(Frames.Rewind(Item->Model)); }

bool T3DMorphModel::XMLRead(pugi::xml_node PXNode)
{
    T3DIsoSurface::XMLRead(PXNode);
    FGMin = GMin, FGMax = GMax;
    Frames.Steps.clear();
    LabelAttr.Captions.clear();
    for (pugi::xml_node c : PXNode.children()) Read_Morph_Child(c);
    return FMorphStepCount() >= 2;
}

void T3DMorphModel::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "MORPH_MODEL");
    XML_Write_Draw_Type(e, FDrawStyle, LineWidth);
    XML_Write_Color_Scheme(e, Scheme.Type, "", Scheme.Fill, FGMin, FGMax, MinColor, Scheme.Mid, MaxColor,
                           Scheme.Interval, Scheme.Cycles,
                           Scheme.Type == gcColorTable ? &Scheme.Table.FColorEntrys : nullptr);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Float(e, "ISOLEVEL", FIsoLevel);
    e.append_child("ISOSTYLE").text() = std::to_string(static_cast<int>(FIsoStyle)).c_str();
    XML_Write_Cap_Scheme(e, FCapStyle, FContourInterval);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    Write_Steps(e);
    XML_Write_Model(e, XMin, std::max(XNodes, 0), XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
    Write_Labels(e);
    // The animation's cutouts, read back by the grid's reading like any model's.
    Write_Child_Items(e);
}

void T3DMorphModel::ReadModel()
{
    if (FContourInterval <= 0) FContourInterval = GetDefaultContourInterval();
}

bool T3DMorphModel::InitMorphModel()
{
    if (!Start(*this, [this] { UpdateGridColors(); })) return false;
    ReadModel();
    return true;
}

void T3DMorphModel::PrepareReport(std::vector<std::string>& Text, int dec) { Report_Lines(Text, dec, *this); }

bool TZb3DVoxelMorph::XMLRead(pugi::xml_node PXNode)
{
    T3DSolidModel::XMLRead(PXNode);
    FGMin = GMin, FGMax = GMax;
    Frames.Steps.clear();
    LabelAttr.Captions.clear();
    for (pugi::xml_node c : PXNode.children()) Read_Morph_Child(c);
    return FMorphStepCount() >= 2;
}

void TZb3DVoxelMorph::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "VOXEL_MORPH");
    e.append_child("GRID_NAME").text() = Scene_File_Reference(ModelName).c_str();
    XML_Write_Model(e, XMin, std::max(XNodes, 0), XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
    XML_Write_Model_Type(e, ModelType, PtSize, LineWidth);
    XML_Write_Color_Scheme(e, ColorType, Extract_File_Name(ColorTabName), FillColor, FGMin, FGMax, MinColor, MidColor,
                           MaxColor, ValueInterval, 1, ColorType == gcColorTable ? &ColorTable.FColorEntrys : nullptr);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Filter(e, Filter, MinFilter, MaxFilter);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    e.append_child("MODEL_OUTLINE").append_attribute("Enabled") = Bool_To_XML_Text(Outline);
    e.append_child("MODEL_OUTLINE_VOXEL").append_attribute("Enabled") = Bool_To_XML_Text(FOutlineVoxel);
    Write_Steps(e);
    XML_Write_Model(e, XMin, std::max(XNodes, 0), XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
    Write_Labels(e);
    // The animation's cutouts, read back by the grid's reading like any model's.
    Write_Child_Items(e);
}

bool TZb3DVoxelMorph::InitMorphModel()
{
    return Start(*this, [this] { UpdateGridColors(); });
}

void TZb3DVoxelMorph::PrepareReport(std::vector<std::string>& Text, int dec) { Report_Lines(Text, dec, *this); }

void TMorph_State::DrawFrameLabel(const TScene_Frame* frame)
{
    const std::string text = Frame_Caption();
    if (text.empty() || !Scene_GL_Current()) return;
    const TColor background = frame ? frame->Background_Color() : 0;
    const TCaption_Bitmap b = Render_Frame_Caption(text, LabelAttr, background);
    if (b.RGBA.empty()) return;
    double x = 0, y = 0;
    Caption_Position(LabelAttr.Position, b.W, b.H, frame ? frame->GL_Width() : b.W, frame ? frame->GL_Height() : b.H, x,
                     y);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glRasterPos3f(static_cast<float>(x + LabelAttr.HorzOffset), static_cast<float>(y + LabelAttr.VertOffset),
                  static_cast<float>(frame ? frame->GL_Near() : 0));
    const float zoom = frame ? frame->TextScaler() : 1;
    glPixelZoom(zoom, zoom);
    glDrawPixels(b.W, b.H, GL_RGBA, GL_UNSIGNED_BYTE, b.RGBA.data());
    glPixelZoom(1, 1);
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

void T3DMorphModel::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    T3DIsoSurface::Draw(dObj, Fast, DrawMode);
    DrawFrameLabel(AnR3D());
}

void TZb3DVoxelMorph::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    T3DSolidModel::Draw(dObj, Fast, DrawMode);
    DrawFrameLabel(AnR3D());
}
