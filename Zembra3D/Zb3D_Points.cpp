/*
 * Draws and stores two scene items that go to OpenGL directly. A logo marked as changed loads its
 * image and fits it into a fixed bitmap; each drawing then aligns it, keys out one colour and
 * places the pixels in view units, so the panel size and background take effect at once. The point
 * cloud keeps parallel vertex and colour arrays, filled from Base64 records and handed to OpenGL
 * as they stand. Reading and writing share one 16-byte record layout, so a change to one side
 * needs the same change on the other.
 */
#include "Zembra3D/Zb3D_Points.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// ---------------------------------------------------------------- T3DLogo

TPixelRect Logo_Fit_Rect(int iw, int ih, int w, int h)
{
    TPixelRect r{0, 0, w, h};
    // An image without a size keeps the whole bitmap, which also avoids a division by zero below.
    if (iw <= 0 || ih <= 0) return r;
    // The longer side fills the bitmap and the other shrinks with it: in 256 x 256, a 100 x 200
    // image gets Right 128 and a 400 x 100 image gets Bottom 64. The aspect ratio holds because
    // the bitmap is square.
    if (ih > iw) r.Right = static_cast<int>(std::lround(static_cast<double>(w) * iw / ih));
    else r.Bottom = static_cast<int>(std::lround(static_cast<double>(h) * ih / iw));
    return r;
}

void Logo_Anchor(int Position, int w, int h, double S, int pw, int ph, double& x, double& y)
{
    // View units run from -1 to 1, so w pixels at zoom S span 2 * w * S / pw, and minus half of
    // that centres the overlay. With w 256, S 1 and pw 1024, cx is -0.25 and rx is 0.45. Neither
    // pw nor ph may be zero; Draw checks both before the call.
    const double cx = -w * S / pw, rx = 0.95 - 2 * w * S / pw;
    const double uy = 0.95 - 2 * h * S / ph, my = -h * S / ph;
    switch (Position) {
    case lpUpLeft: x = -0.95, y = uy; break;
    case lpUpCenter: x = cx, y = uy; break;
    case lpUpRight: x = rx, y = uy; break;
    case lpMidLeft: x = -0.95, y = my; break;
    case lpMidCenter: x = cx, y = my; break;
    case lpMidRight: x = 0.9 - 2 * w * S / pw, y = my; break;
    case lpLowLeft: x = -0.95, y = -0.95; break;
    case lpLowcenter: x = cx, y = -0.95; break;
    default: x = rx, y = -0.95; break;
    }
}

TPixelRect Logo_Aligned_Rect(int Position, const TPixelRect& r, int w, int h)
{
    const int rw = r.Right - r.Left, rh = r.Bottom - r.Top;
    // The position number is taken as row * 3 + column, counted from the upper left, so the order
    // of the enum values matters. A 128 x 256 image in column 2 of a 256 x 256 bitmap moves right
    // by 128, to Left 128 and Right 256.
    const int column = Position % 3, row = Position / 3;
    const int dx = column == 0 ? 0 : column == 1 ? (w - rw) / 2 : w - rw;
    const int dy = row == 0 ? 0 : row == 1 ? (h - rh) / 2 : h - rh;
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

T3DLogo::T3DLogo(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DBase(AKey, AnID, AParent)
{
    MissingFile = true;
    // This size is also the overlay's size: the fit, the alignment and the anchor all take it from
    // Bmp.
    Bmp = QImage(256, 256, QImage::Format_RGB32);
    Bmp.fill(Qt::white);
}

void T3DLogo::LoadBitmapData()
{
    if (!LocateMissingFile(Filename, File_Mask(Filename))) {
        // With the name gone, later Draw calls return before they search for the file again.
        Filename.clear();
        return;
    }
    // Emptied before the load, so that a file that cannot be decoded leaves a null image and Draw
    // shows nothing instead of the previous picture.
    OrigBmp = QImage();
    QImage image;
    if (!image.load(QString::fromStdString(Filename))) return;
    OrigBmp = image;
    MissingFile = false;
    DestRect = Logo_Fit_Rect(OrigBmp.width(), OrigBmp.height(), Bmp.width(), Bmp.height());
}

void T3DLogo::Render(TColor Background)
{
    // A Color of zero or more is the item's own key. The low byte is red, as the split into
    // channels below shows.
    Transp = Color >= 0 ? Color : Color_Rgb_Part(Background);
    const QColor key(Transp & 0xFF, (Transp >> 8) & 0xFF, (Transp >> 16) & 0xFF);
    // The whole bitmap takes the key first, so the strips that the image leaves free come out
    // clear. Image pixels equal to the key vanish too.
    Bmp.fill(key);
    const TPixelRect r = Logo_Aligned_Rect(Position, DestRect, Bmp.width(), Bmp.height());
    {
        // The inner block ends the painter before the bitmap's pixels are read.
        QPainter painter(&Bmp);
        painter.drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), OrigBmp);
    }
    // The transparency value works as an opacity: 1 gives alpha 255 and 0.5 gives 128.
    Pixels = Keyed_RGBA_Pixels(Bmp, Transp, static_cast<std::uint8_t>(std::lround(Transparency() * 255)));
}

void T3DLogo::Draw(TDrawBase*, bool, TDrawMode)
{
    if (Filename.empty()) return;
    if (Changed) LoadBitmapData();
    if (OrigBmp.isNull() || !Scene_GL_Current()) return;
    int pw = 0, ph = 0;
    double near = -1;
    if (ParentFrame) {
        pw = ParentFrame->GL_Width(), ph = ParentFrame->GL_Height(), near = ParentFrame->GL_Near();
    } else {
        // Without a frame the current viewport gives the panel size, near stays -1 and the
        // background counts as 0, black.
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        pw = viewport[2], ph = viewport[3];
    }
    if (pw <= 0 || ph <= 0) return;
    Render(ParentFrame ? ParentFrame->Background_Color() : 0);
    double x = 0, y = 0;
    Logo_Anchor(Position, Bmp.width(), Bmp.height(), Scaler, pw, ph, x, y);
    x += HorzOffset, y += VertOffset;
    Draw_Overlay_Pixels(static_cast<float>(x), static_cast<float>(y), static_cast<float>(near),
                        static_cast<float>(Scaler), Bmp.width(), Bmp.height(), Pixels.data());
    if (ParentFrame) ParentFrame->OpenGLErrorCheck("Logo");
}

bool T3DLogo::XMLRead(pugi::xml_node PXNode)
{
    // An absent child leaves its field as it was, and even an empty element gives true.
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "FILENAME")) Filename = ExpandFileRef(c.text().get());
        else if (XML_Name_Is(c, "HORIZONTAL_OFFSET")) HorzOffset = XML_Read_Float(c);
        else if (XML_Name_Is(c, "VERTICAL_OFFSET")) VertOffset = XML_Read_Float(c);
        else if (XML_Name_Is(c, "TRANSP_COLOR")) Color = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "SCALER")) Scaler = XML_Read_Float(c);
    }
    Position = XML_Read_Label_Position(PXNode.attribute("POSITION"));
    return true;
}

void T3DLogo::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("LOGO");
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    XML_Write_Label_Position(e, Position);
    e.append_child("FILENAME").text() = Scene_File_Relative_Name(Scene_Base_Folder(ParentFrame), Filename).c_str();
    XML_Write_Float(e, "HORIZONTAL_OFFSET", HorzOffset);
    XML_Write_Float(e, "VERTICAL_OFFSET", VertOffset);
    XML_Write_Integer(e, "TRANSP_COLOR", Color);
    XML_Write_Float(e, "SCALER", Scaler);
}

// ---------------------------------------------------------------- T3DPoints

namespace {

// Three 4-byte singles and a 4-byte colour number.
constexpr std::size_t Record_Bytes = 16;

void Put_Le32(std::uint8_t* p, std::uint32_t v)
{
    // Shifting fixes the byte order whatever the host's own is: 0x01020304 becomes 04 03 02 01.
    for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::uint32_t Get_Le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint32_t Float_Bits(float f)
{
    std::uint32_t u;
    // Copying the bytes keeps the exact bit pattern without breaking the aliasing rules, as a
    // pointer cast would; 1.0f gives 0x3F800000.
    std::memcpy(&u, &f, 4);
    return u;
}

float Bits_Float(std::uint32_t u)
{
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

void Write_Block(pugi::xml_node data, const std::vector<std::uint8_t>& bytes)
{
    std::string text = Base64_Encode_Lines(bytes.data(), bytes.size());
    // Every line, the last one too, ends in CR LF.
    text += "\r\n";
    data.append_child("BLOCK").text() = text.c_str();
}

}  // namespace

void T3DPoints::Draw(TDrawBase* dObj, bool, TDrawMode)
{
    dObj->PointSize(PtSize);
    auto* gl = dynamic_cast<TDrawGL*>(dObj);
    if (!gl || Count <= 0 || !Scene_GL_Current()) return;
    // Only the vertices bound the count, so Colors must hold at least as many entries; XMLRead
    // adds to both arrays in step.
    const auto n = static_cast<GLsizei>(std::min<std::int64_t>(Count, static_cast<std::int64_t>(Vertices.size())));
    glPushMatrix();
    // The vertices stay in scene coordinates; the drawing offset is applied through the matrix,
    // and the arrays need no rewriting.
    glTranslated(-gl->offset.X, -gl->offset.Y, -gl->offset.Z);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, Vertices.data());
    // The zero stride requires T3DColor to be exactly four packed floats.
    glColorPointer(4, GL_FLOAT, 0, Colors.data());
    glDrawArrays(GL_POINTS, 0, n);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glPopMatrix();
}

bool T3DPoints::XMLRead(pugi::xml_node PXNode)
{
    Count = 0;
    Vertices.clear();
    Colors.clear();
    bool data_read = false;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "POINT_SIZE")) {
            float size = static_cast<float>(XML_Read_Float(c));
            const TGL_Capabilities& caps = GL_Capabilities();
            // The size is limited only when the capabilities hold a usable range. With 1 to 64, a
            // size of 100 becomes 64 and 0.5 becomes 1.
            if (caps.Point_Size_High >= 1)
                size = std::clamp(size, static_cast<float>(std::max(caps.Point_Size_Low, 1)),
                                  static_cast<float>(caps.Point_Size_High));
            PtSize = size;
        } else if (XML_Name_Is(c, "X_MIN")) xyz_min.X = XML_Read_Float(c);
        else if (XML_Name_Is(c, "X_MAX")) xyz_max.X = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y_MIN")) xyz_min.Y = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y_MAX")) xyz_max.Y = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Z_MIN")) xyz_min.Z = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Z_MAX")) xyz_max.Z = XML_Read_Float(c);
        else if (XML_Name_Is(c, "DATA")) {
            const std::string count_text = c.attribute("Count").value();
            std::int64_t expected = 0;
            try {
                std::size_t used = 0;
                expected = std::stoll(count_text, &used);
                // Trailing characters spoil the count: "12x" uses two of three characters and
                // becomes -1. Empty or overflowing text throws and ends the same way.
                if (used != count_text.size()) expected = -1;
            } catch (const std::exception&) {
                expected = -1;
            }
            if (expected <= 0 || expected > Max_Scene_Points) return false;
            // The arrays grow with the records decoded; the attribute only has to agree.
            std::vector<std::uint8_t> bytes;
            for (pugi::xml_node b : c.children()) {
                if (!XML_Name_Is(b, "BLOCK")) continue;
                bytes.clear();
                Base64_Decode_Append(b.text().get(), bytes);
                // A record may not run across two blocks, so each block has to decode to a
                // multiple of 16 bytes.
                if (bytes.size() % Record_Bytes != 0) return false;
                const std::size_t records = bytes.size() / Record_Bytes;
                // Checked before the records are added, so the arrays never outgrow the stated
                // count. With a Count of 5000, blocks of 4096 and 904 records pass and one more
                // record is refused.
                if (static_cast<std::int64_t>(Vertices.size() + records) > expected) return false;
                for (std::size_t r = 0; r < records; ++r) {
                    const std::uint8_t* p = bytes.data() + r * Record_Bytes;
                    Vertices.push_back({Bits_Float(Get_Le32(p)), Bits_Float(Get_Le32(p + 4)),
                                        Bits_Float(Get_Le32(p + 8))});
                    // The top byte of the colour number is dropped and each point starts opaque.
                    T3DColor color = Int_To_3DColor(static_cast<TColor>(Get_Le32(p + 12) & 0xFFFFFFu));
                    color.Alpha = 1;
                    Colors.push_back(color);
                }
            }
            // Too few records are refused as well. Count is set only after this test, so Draw
            // shows nothing of a first DATA element that failed.
            if (static_cast<std::int64_t>(Vertices.size()) != expected) return false;
            Count = expected;
            data_read = true;
        }
    }
    return data_read && Count > 0;
}

void T3DPoints::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "POINTS");
    XML_Write_Float(e, "POINT_SIZE", PtSize);
    XML_Write_Float(e, "X_MIN", xyz_min.X);
    XML_Write_Float(e, "X_MAX", xyz_max.X);
    XML_Write_Float(e, "Y_MIN", xyz_min.Y);
    XML_Write_Float(e, "Y_MAX", xyz_max.Y);
    XML_Write_Float(e, "Z_MIN", xyz_min.Z);
    XML_Write_Float(e, "Z_MAX", xyz_max.Z);
    pugi::xml_node data = e.append_child("DATA");
    data.append_attribute("Encoded") = "Base64";
    // Limited by the shorter array, so that the Count attribute equals the number of records
    // written, as the reader demands.
    const std::int64_t n = std::min<std::int64_t>(Count, static_cast<std::int64_t>(
                                                             std::min(Vertices.size(), Colors.size())));
    data.append_attribute("Count") = static_cast<long long>(n);
    std::vector<std::uint8_t> stream;
    stream.reserve(Points_Block_Records * Record_Bytes);
    for (std::int64_t k = 0; k < n; ++k) {
        std::uint8_t rec[Record_Bytes];
        Put_Le32(rec, Float_Bits(Vertices[k].X));
        Put_Le32(rec + 4, Float_Bits(Vertices[k].Y));
        Put_Le32(rec + 8, Float_Bits(Vertices[k].Z));
        Put_Le32(rec + 12, static_cast<std::uint32_t>(T3DColor_To_Int(Colors[k])));
        stream.insert(stream.end(), rec, rec + Record_Bytes);
        // 65520 is 4095 * 16, so the test first holds at 4096 records, or 65536 bytes. 5000 points
        // give blocks of 4096 and 904 records.
        if (stream.size() > 65520) {
            Write_Block(data, stream);
            stream.clear();
        }
    }
    // Exactly 4096 points leave nothing over, and no empty block is added.
    if (!stream.empty()) Write_Block(data, stream);
}

void T3DPoints::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TFVector3& v : Vertices) Converter.ConvertXYZ(v);
}

void T3DPoints::UpdateDim(TWorldDim& Dim)
{
    // The stored bounds decide the extents; the vertices are not scanned.
    Extents_Add_Vector(Dim, xyz_min);
    Extents_Add_Vector(Dim, xyz_max);
}

void T3DPoints::UpdateTransparency(float Value)
{
    if (QGuiApplication::instance()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor takes the wait cursor off again however the method ends, so the pushes and
    // pops stay paired.
    struct TRestore {
        ~TRestore()
        {
            if (QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
        }
    } restore;
    SetTransparency(Value);
    // The value is read back rather than taken from the argument because the setter may have
    // limited it.
    for (T3DColor& c : Colors) c.Alpha = static_cast<float>(Transparency());
}
