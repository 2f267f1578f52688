/*
 * Reads, writes and draws captions fixed to the view, and keeps plain information texts for the
 * scene tree. A label's text is painted into BMP over the scene's clear colour, that colour is
 * keyed out into Pixels, and Draw lays them over the view at one of nine anchors plus an offset.
 * The bitmap is kept between draws and made again when Changed is set or the clear colour differs
 * from LabelBackground, so code that alters the caption, font or text colour must set Changed.
 */
#include "Zembra3D/Zb3D_Labels.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "settings/Color_Helpers.h"

#include <QFontMetrics>
#include <QPainter>

#include <GL/gl.h>

#include <cmath>
#include <exception>

// ---------------------------------------------------------------- T3DInfo

void T3DInfo::Write(std::ostream& F, int Level, bool)
{
    F << Tabs(Level) << "<INFO> " << ID << "\n" << Tabs(Level) << "\t</INFO>\n";
}

bool T3DInfo::XMLRead(pugi::xml_node PXNode)
{
    ID = PXNode.text().get();
    // The node shows the whole text. An empty element reports false, though the node's text has
    // been set by then.
    if (ParentNode()) ParentNode()->SetText(ID);
    return !ID.empty();
}

void T3DInfo::XMLWrite(pugi::xml_node PXNode) { PXNode.append_child("INFO").text() = ID.c_str(); }

// ---------------------------------------------------------------- T3DLabel

void Label_Anchor(int Position, int w, int h, int W, int H, double& x, double& y)
{
    // x and y give the lower left corner in view units from -1 to 1, so w pixels span 2w/W. For a
    // bitmap 80 wide in a view of 800, center is -0.1 and right is 0.95 - 0.2 = 0.75, which leaves
    // a margin of 0.05 at the edge. W and H must not be 0.
    const double left = -0.95, center = -double(w) / W, right = 0.95 - 2.0 * w / W;
    const double up = 0.95 - 2.0 * h / H, mid = 0, low = -0.95;
    switch (Position) {
    case lpUpLeft: x = left, y = up; break;
    case lpUpCenter: x = center, y = up; break;
    case lpUpRight: x = right, y = up; break;
    case lpMidLeft: x = left, y = mid; break;
    case lpMidCenter: x = center, y = mid; break;
    case lpMidRight: x = right, y = mid; break;
    case lpLowLeft: x = left, y = low; break;
    case lpLowcenter: x = center, y = low; break;
    case lpLowRight: x = right, y = low; break;
    // An unknown position puts the corner in the middle of the view.
    default: x = 0, y = 0;
    }
}

void Label_Bitmap_Size(int tw, int th, int& w, int& h)
{
    w = Next_Power_Of_Two(tw);
    h = Next_Power_Of_Two(th);
}

T3DLabel::T3DLabel(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DBase(AKey, AnID, AParent) {}

bool T3DLabel::Render_Caption(TColor Background)
{
    if (Caption.empty()) return false;
    try {
        QFont font = FFont;
        // No pixel may mix text and background: those are keyed out exactly.
        font.setStyleStrategy(QFont::NoAntialias);
        const QString text = QString::fromStdString(Caption);
        const QFontMetrics metrics(font);
        int w = 0, h = 0;
        const int tw = metrics.horizontalAdvance(text), th = metrics.height();
        Label_Bitmap_Size(tw, th, w, h);
        // A TColor holds red in its lowest byte, then green, then blue: 0x0080FF is red 255, green
        // 128, blue 0.
        const QColor back(Background & 0xFF, (Background >> 8) & 0xFF, (Background >> 16) & 0xFF);
        const TColor ink = AutoColor ? Contrasting_Color(Background) : FontColor;
        BMP = QImage(w, h, QImage::Format_RGB32);
        BMP.fill(back);
        {
            // The inner block ends the painter before the pixels of BMP are read.
            QPainter painter(&BMP);
            painter.setFont(font);
            painter.setPen(QColor(ink & 0xFF, (ink >> 8) & 0xFF, (ink >> 16) & 0xFF));
            // drawText takes the baseline, and the text sits at the bottom of the bitmap with the
            // spare rows above it. With h = 32, th = 20 and an ascent of 16 the baseline is at row
            // 28.
            painter.drawText(0, h - th + metrics.ascent(), text);
        }
        Pixels = Keyed_RGBA_Pixels(BMP, Background, 255);
        return true;
    } catch (const std::exception&) {
        // Draw then shows nothing and leaves Changed as it is, so a label still marked as changed
        // is tried again at the next draw.
        return false;
    }
}

void T3DLabel::Draw(TDrawBase*, bool, TDrawMode)
{
    if (!Scene_GL_Current()) return;
    GLfloat clear[4] = {0, 0, 0, 0};
    // The text is painted on the scene's own background, so that colour is asked for on each draw.
    // A clear colour of 1, 0.5, 0 gives 255, 128 and 0, packed as 0x0080FF.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    auto channel = [](GLfloat c) { return static_cast<TColor>(std::lround(c * 255)); };
    const TColor background = channel(clear[0]) | (channel(clear[1]) << 8) | (channel(clear[2]) << 16);
    if (Changed || BMP.width() == 0 || background != LabelBackground) {
        if (!Render_Caption(background)) return;
        // Stored only after a successful rendering, so a failed one is not taken for up to date.
        LabelBackground = background;
        Changed = false;
    }
    int W = 0, H = 0;
    float zoom = 1;
    if (ParentFrame) {
        W = ParentFrame->GL_Width(), H = ParentFrame->GL_Height(), zoom = ParentFrame->TextScaler();
    } else {
        // Without a frame the size comes from the current viewport and the zoom stays 1.
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        W = viewport[2], H = viewport[3];
    }
    // Label_Anchor divides by both sizes.
    if (W <= 0 || H <= 0) return;
    double x = 0, y = 0;
    Label_Anchor(Position, BMP.width(), BMP.height(), W, H, x, y);
    // Normalised view units whatever the camera, on the near plane.
    Draw_Overlay_Pixels(x + HorzOffset, y + VertOffset, -1, zoom, BMP.width(), BMP.height(), Pixels.data());
    if (ParentFrame) ParentFrame->OpenGLErrorCheck("Label");
}

bool T3DLabel::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "FONT")) {
            // Reading starts from the present family and size, which serve as defaults for the
            // call.
            std::string name = FFont.family().toStdString();
            std::int32_t size = FFont.pointSize();
            TFontFlags flags = 0;
            XML_Read_Font(c, name, size, FontColor, flags);
            FFont.setFamily(QString::fromStdString(name));
            // QFont accepts only point sizes above 0, and pointSize() gives -1 for a font sized in
            // pixels.
            if (size > 0) FFont.setPointSize(size);
        } else if (XML_Name_Is(c, "FONT_STYLE")) {
            const TFontStyleSet style = Font_Flags_To_Style(XML_Read_Font_Style(c));
            // The bits are 1 bold, 2 italic, 4 underline and 8 strike-out, so 5 is bold and
            // underlined. XMLWrite packs them the same way.
            FFont.setBold(style & 1);
            FFont.setItalic(style & 2);
            FFont.setUnderline(style & 4);
            FFont.setStrikeOut(style & 8);
        } else if (XML_Name_Is(c, "VERTICAL_OFFSET")) VertOffset = XML_Read_Float(c);
        else if (XML_Name_Is(c, "HORIZONTAL_OFFSET")) HorzOffset = XML_Read_Float(c);
    }
    if (pugi::xml_attribute t = PXNode.attribute("TITLE"); t && ParentNode()) ParentNode()->SetText(t.value());
    Caption = PXNode.attribute("CAPTION").value();
    Position = XML_Read_Label_Position(PXNode.attribute("POSITION"));
    AutoColor = Scene_Text_To_Bool(PXNode.attribute("AutoColor").value());
    // A missing CAPTION reads as an empty text, and the label then reports false. Otherwise the
    // flag makes the first draw render the text.
    Changed = !Caption.empty();
    return Changed;
}

void T3DLabel::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("LABEL");
    // The title is the node's text, which may differ from the caption drawn in the view. Without a
    // node the ID stands in and the label counts as enabled.
    e.append_attribute("TITLE") = (ParentNode() ? ParentNode()->Text() : ID).c_str();
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    e.append_attribute("AutoColor") = Bool_To_XML_Text(AutoColor);
    e.append_attribute("CAPTION") = Caption.c_str();
    XML_Write_Label_Position(e, Position);
    const TFontStyleSet style = static_cast<TFontStyleSet>((FFont.bold() ? 1 : 0) | (FFont.italic() ? 2 : 0) |
                                                           (FFont.underline() ? 4 : 0) | (FFont.strikeOut() ? 8 : 0));
    XML_Write_Font(e, FFont.family().toStdString(), FFont.pointSize(), FontColor, Font_Style_To_Flags(style));
    XML_Write_Float(e, "HORIZONTAL_OFFSET", HorzOffset);
    XML_Write_Float(e, "VERTICAL_OFFSET", VertOffset);
}
