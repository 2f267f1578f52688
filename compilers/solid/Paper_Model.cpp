/*
 * Draws a block of a solid model as a flat net to cut out and fold: six faces with numbered glue
 * tabs, saved as a PNG. Run_Paper_Model reads the settings into the shared Options, finds the
 * value range and picks the node ranges for one block or eight octants. Each block is saved as a
 * chunk file, loaded again and drawn face by face: a slice is saved as a grid, turned if needed,
 * rendered to a bitmap and pasted. These steps hand over through fixed names in the temporary
 * folder, each face overwriting the last, so they must run in sequence.
 */
#include "compilers/solid/Paper_Model.h"

#include "commands/Output_Services.h"
#include "compilers/common/Grid_To_Map.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "symbols/Symbols_Support.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const Section = "PAPERMOD";
constexpr int Panel_Width = 2000;

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

std::string Temp(const char* Name) { return Program_Temp_Folder() + Name; }

// What every image of one run shares.
struct TPaper_Options {
    bool Display_Output = false;
    bool Use_Surface_Image = false;
    double Exaggeration = 0;
    int Tab_Size = 0;
    bool Plot_Labels = false;
    TColor Font_Color = 0;
    double Font_Size_Factor = 0;
    bool Opaque_Background = false;
    TColor Background_Color = 0;
    double G_Min = 0, G_Max = 0;
};

// Filled by Run_Paper_Model before any drawing and read by the functions below, so two runs cannot
// overlap.
TPaper_Options Options;

// The MODPLOT keys a panel forces, put back whichever way the drawing ends.
class TForced_Map_Settings {
public:
    TForced_Map_Settings()
    {
        // Every key is read before the first one is written, so `saved` holds the user's values in
        // the order of Keys. A key that was not set is saved as an empty text.
        for (const char* key : Keys) saved.push_back(Read_Opt_String("MODPLOT", key, ""));
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", false);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CELLS", false);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_VECTORS", false);
        Write_Opt_Int(nullptr, "MODPLOT", "BAND_INTERVAL_METHOD", 0);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", false);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false);
        // A table scheme without a table would draw nothing.
        if (Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0) == 3 && Read_Opt_String("MODPLOT", "COLOR_TABLE", "").empty())
            Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", 0);
    }
    ~TForced_Map_Settings()
    {
        for (std::size_t i = 0; i < saved.size(); ++i) Write_Opt_String(nullptr, "MODPLOT", Keys[i], saved[i]);
    }
    // A copy would write the saved values back a second time, possibly over later changes.
    TForced_Map_Settings(const TForced_Map_Settings&) = delete;
    TForced_Map_Settings& operator=(const TForced_Map_Settings&) = delete;

private:
    // A key forced in the constructor must be listed here too, or its forced value would stay in
    // the settings. COLOR_SCHEME is listed because it may be changed.
    static constexpr const char* Keys[] = {"INCLUDE_BANDS",         "INCLUDE_CONTOURS",      "INCLUDE_CELLS",
                                           "INCLUDE_VECTORS",       "BAND_INTERVAL_METHOD",  "CONFIRM_BAND_INTERVAL",
                                           "CONFIRM_CONTOUR_INTERVALS", "COLOR_SCHEME"};
    std::vector<std::string> saved;
};

// Writes the slice to Temp.VnGrd, where the rotation and the map compiler pick it up. Orientation
// 0 takes a Z index, 1 a Y index, and 3 and 4 an X index, as the callers use them.
bool Paper_Model_Slice(const TSolid& Chunk, int Orientation, int Index)
{
    std::unique_ptr<TVN_Grid> slice;
    Chunk.Extract_Slice(slice, Orientation, Index);
    return slice && Save_Grid_Logged(slice.get(), Temp("Temp.VnGrd"), "paper-model slice grid", nullptr, false);
}

// Turns the grid in Temp.VnGrd in place: it is loaded, rearranged in memory and saved under the
// same name.
bool Rotate_Paper_Model_Grid(int Angle)
{
    TVN_Grid old;
    if (!Load_Grid_Logged(&old, Temp("Temp.VnGrd"), "paper-model rotation grid", nullptr, false)) return false;
    TVN_Grid turned;
    const int nx = old.X_Nodes, ny = old.Y_Nodes;
    // 180 reverses the rows and keeps the columns, so X still runs left to right and lines up with
    // the neighbouring panels. With ny = 5, new node (2, 0) comes from old node (2, 4).
    if (Angle == 180) {
        turned.Set_Dimensions_And_Allocate_Grid_Memory(old.X_Min, old.X_Spacing, nx, old.Y_Min, old.Y_Spacing, ny);
        turned.X_Max = old.X_Max, turned.Y_Max = old.Y_Max;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) turned.Save_Node(i, j, old.Node(i, ny - 1 - j));
    } else {
        // A quarter turn swaps the axes, so node counts, origins and spacings change places. From
        // an old grid of 4 by 3 nodes, the new one has 3 by 4; its node (0, 0) comes from old (3,
        // 0) for 90 and from old (0, 2) otherwise. Any angle but 180 and 90 takes the -90 path.
        turned.Set_Dimensions_And_Allocate_Grid_Memory(old.Y_Min, old.Y_Spacing, ny, old.X_Min, old.X_Spacing, nx);
        turned.X_Max = old.Y_Max, turned.Y_Max = old.X_Max;
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nx; ++j)
                turned.Save_Node(i, j, Angle == 90 ? old.Node(nx - 1 - j, i) : old.Node(j, ny - 1 - i));
    }
    turned.Unitz = old.Unitz;
    turned.Notes.clear();
    return Save_Grid_Logged(&turned, Temp("Temp.VnGrd"), "rotated paper-model grid", nullptr, false);
}

// Renders Temp.VnGrd to Temp.BMP at the given width, using a document that lives only for this
// call.
bool Paper_Model_Grid_To_Bitmap(int Width)
{
    Zb2D_Object document(zbUnknown);
    {
        // The block ends the life of `forced` once the map is compiled, so the MODPLOT values are
        // back before the bitmap is made, and also when Process fails.
        const TForced_Map_Settings forced;
        TGrid_To_Map_Compiler map(984);
        map.Zb2D = &document;
        map.Load_Grid_From_File = true;
        map.Grid_File_Name = Temp("Temp.VnGrd");
        map.Free_Grid_When_Finished = true;
        // Each face is coloured over the range of the whole solid instead of its own slice, so a
        // value keeps its colour across folds and between octants.
        map.Override_Z_Range = true;
        map.Override_Z_Min = Options.G_Min;
        map.Override_Z_Max = Options.G_Max;
        if (!map.Process()) return false;
    }
    // The document is only a picture here: no document file is kept.
    document.Update_Header();
    return document.Create_Bitmap(Temp("Temp.BMP"), 100, 4, 1.0, true, Width, 0);
}

bool Paste_Paper_Model_Panel(QPainter& Canvas, int Left, int Top, int Right, int Bottom)
{
    const std::string file = Temp("Temp.BMP");
    const std::unique_ptr<QImage> panel = Load_Image_File(file);
    if (!panel) {
        Say("Warning: Unable to load temporary paper-model panel image \"" + file + "\".");
        return false;
    }
    // The picture is stretched to this rectangle whatever its own proportions are; this is how the
    // vertical exaggeration reaches the side faces.
    const QRect r(Left, Top, Right - Left, Bottom - Top);
    Canvas.drawImage(r, *panel);
    Canvas.save();
    // With a brush set, drawRect would paint over the panel just drawn. The frame uses the pen the
    // caller has put on the canvas.
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(r);
    Canvas.restore();
    return true;
}

// The edges are canvas pixels. Orientation and Index choose the slice, and a Turn of 0 skips the
// rotation. Picture_Width is only the rendering width and may differ from Right - Left, because
// the paste scales.
struct TPanel {
    int Left, Top, Right, Bottom;
    int Orientation, Index, Turn, Picture_Width;
};

// Each step reads the file the step before it wrote, so a failure must stop the chain; otherwise
// the bitmap of the previous face would be pasted here.
bool Draw_Face(const TSolid& Chunk, QPainter& Canvas, const TPanel& P)
{
    if (!Paper_Model_Slice(Chunk, P.Orientation, P.Index)) return false;
    if (P.Turn != 0 && !Rotate_Paper_Model_Grid(P.Turn)) return false;
    if (!Paper_Model_Grid_To_Bitmap(P.Picture_Width)) return false;
    return Paste_Paper_Model_Panel(Canvas, P.Left, P.Top, P.Right, P.Bottom);
}

// The side from P[3] back to P[0] stays open because it lies on the edge of a face, where the
// paper folds. The number is centred on the mean of the four corners.
void Draw_Glue_Tab(QPainter& Canvas, const QPoint (&P)[4], const char* Number)
{
    Canvas.drawLine(P[0], P[1]);
    Canvas.drawLine(P[1], P[2]);
    Canvas.drawLine(P[2], P[3]);
    const double x = (P[0].x() + P[1].x() + P[2].x() + P[3].x()) / 4.0;
    const double y = (P[0].y() + P[1].y() + P[2].y() + P[3].y()) / 4.0;
    const QRectF box(x - 100, y - 50, 200, 100);
    Canvas.drawText(box, Qt::AlignCenter, Number);
}

// Indexed8 keeps the file small for printing; the painter works on a true-colour copy.
bool Save_Palette_Png(const QImage& Picture, const std::string& File)
{
    // A failed check or an exception becomes false, and both callers then log the file name. The
    // palette conversion works on a copy, so Picture stays as it was.
    try {
        if (!Check_Output_File_Logged(File, "paper-model image")) return false;
        const QImage palette = Picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        Write_Image_Bytes(File, Encode_With_Qt(palette, "PNG"));
        Say("Wrote PNG file to " + File + ".");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Draw_Paper_Model_Net(const std::string& Chunk_File, const std::string& Image_File, const std::string& Label,
                          const std::string& Top_Picture)
{
    TSolid chunk;
    if (!Load_Solid_Logged(&chunk, Chunk_File, "paper-model solid", nullptr, false)) return false;
    const double x_extent = chunk.X_Max - chunk.X_Min;
    // Written as a negation so that a NaN extent is refused too. The extent is the divisor for
    // both panel heights below.
    if (!(x_extent > 0)) {
        Say("Warning: Unable to create paper model because the solid model X extent is zero or negative.");
        return false;
    }
    // The X extent always fills Panel_Width and the other axes follow its scale. Extents of 1000,
    // 500 and 100 with an exaggeration of 2 give hy = 1000 and hz = 400.
    const int hy = static_cast<int>(std::lround((chunk.Y_Max - chunk.Y_Min) / x_extent * Panel_Width));
    const int hz =
        static_cast<int>(std::lround((chunk.Z_Max - chunk.Z_Min) / x_extent * Panel_Width * Options.Exaggeration));
    const int t = Options.Tab_Size;
    // Columns run tab, west, top, east, tab; rows run bottom, north, top, south, tab. With hy =
    // 1000, hz = 400 and a tab of 100, the columns lie at 100, 500, 2500 and 2900, the rows at
    // 1400, 2400 and 2800, and the image measures 3000 by 2900.
    const int xa = t, xb = t + hz, xc = t + hz + Panel_Width, xd = t + 2 * hz + Panel_Width;
    const int yb = hy + hz, yc = 2 * hy + hz, yd = 2 * hy + 2 * hz;
    const int width = 2 * t + 2 * hz + Panel_Width, height = 2 * hy + 2 * hz + t;
    if (width < 1 || height < 1 || hy < 0 || hz < 0) {
        Say("Warning: Unable to create paper model because its image would have no size.");
        return false;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    canvas.setBrush(Qt::NoBrush);
    QFont font = canvas.font();
    font.setPixelSize(50);
    canvas.setFont(font);
    canvas.setPen(QPen(Qt::black, 5));

    // A box has 12 edges; five are folds between neighbouring panels in the net, which leaves
    // seven to glue. Each row runs from one end of a face edge out to the tab's outer side and
    // back to the other end. The slanted ends are inset by the tab size: 2 * t is xa + t, and hz
    // is xb - t.
    const QPoint tabs[7][4] = {
        {{xb, yd}, {xb + t, yd + t}, {xc - t, yd + t}, {xc, yd}},
        {{xa, yc}, {2 * t, yc + t}, {hz, yc + t}, {xb, yc}},
        {{xa, yb}, {0, yb + t}, {0, yc - t}, {xa, yc}},
        {{xa, yb}, {2 * t, yb - t}, {hz, yb - t}, {xb, yb}},
        {{xc, yb}, {xc + t, yb - t}, {xd - t, yb - t}, {xd, yb}},
        {{xd, yb}, {xd + t, yb + t}, {xd + t, yc - t}, {xd, yc}},
        {{xc, yc}, {xc + t, yc + t}, {xd - t, yc + t}, {xd, yc}},
    };
    const char* const numbers[7] = {"1", "2", "3", "4", "5", "6", "7"};
    for (int i = 0; i < 7; ++i) Draw_Glue_Tab(canvas, tabs[i], numbers[i]);

    const int top_layer = chunk.Z_Nodes - 1;
    // The top panel shows the uppermost layer unless a picture is wanted and named. The base
    // octants pass an empty name and so get their slice even when a surface image is in use.
    if (!Options.Use_Surface_Image || Top_Picture.empty()) {
        if (!Draw_Face(chunk, canvas, {xb, yb, xc, yc, 0, top_layer, 0, Panel_Width})) return false;
    } else {
        const std::unique_ptr<QImage> picture = Load_Image_File(Top_Picture);
        if (!picture) {
            Say("Warning: Unable to load paper-model top picture " + Top_Picture + ".");
            return false;
        }
        canvas.drawImage(QRect(xb, yb, xc - xb, yc - yb), *picture);
    }
    if (Options.Plot_Labels && !Label.empty()) {
        canvas.save();
        QFont label_font = canvas.font();
        // The factor is a share of the panel width: 0.05 gives 100 pixels. Qt rejects a pixel size
        // of zero or less, hence the floor of 1.
        label_font.setPixelSize(std::max(1, static_cast<int>(std::lround(Options.Font_Size_Factor * Panel_Width))));
        canvas.setFont(label_font);
        canvas.setPen(Sym_QColor(Options.Font_Color));
        const QRect panel(xb, yb, xc - xb, yc - yb);
        const QString text = QString::fromStdString(Label);
        if (Options.Opaque_Background) {
            QRect box = canvas.fontMetrics().boundingRect(text);
            box.moveCenter(panel.center());
            canvas.fillRect(box, Sym_QColor(Options.Background_Color));
        }
        // The label comes after the top panel, which would otherwise cover it, and after its own
        // background box.
        canvas.drawText(panel, Qt::AlignCenter, text);
        canvas.restore();
    }
    // The 180 turns put the upper edge of the north face against the top panel and the north edge
    // of the bottom face against the north panel. West and east are turned sideways so that their
    // upper edges meet the top panel; they are rendered hy wide and scaled to hz by hy.
    const TPanel faces[5] = {
        {xb, yc, xc, yd, 1, 0, 0, Panel_Width},                    // south
        {xb, 0, xc, hy, 0, 0, 180, Panel_Width},                   // bottom
        {xb, hy, xc, yb, 1, chunk.Y_Nodes - 1, 180, Panel_Width},  // north
        {xa, yb, xb, yc, 4, 0, 90, hy},                            // west
        {xc, yb, xd, yc, 3, chunk.X_Nodes - 1, -90, hy},           // east
    };
    for (const TPanel& p : faces)
        if (!Draw_Face(chunk, canvas, p)) return false;
    // Painting has to be finished before the image is converted and saved.
    canvas.end();
    if (!Save_Palette_Png(image, Image_File)) {
        Say("Error: Unable to save paper-model image: " + Image_File);
        return false;
    }
    if (Options.Display_Output) {
        const TOutput_Services& s = Output_Services();
        // The service is a callable that may not be set, so it is tested before the call.
        if (s.Open_Document) s.Open_Document(Image_File);
    }
    return true;
}

// Writes the four quarters to the temporary folder under the names that the octant table in
// Run_Paper_Model refers to.
void Split_Surface_Image(const std::string& Picture_File)
{
    const std::unique_ptr<QImage> picture = Load_Image_File(Picture_File);
    if (!picture) return;
    // Image rows count downwards, so the south quarters start at my. An odd size gives the extra
    // pixel to the east or south: a width of 5 makes mx = 2, with columns 0 to 1 west and 2 to 4
    // east.
    const int w = picture->width(), h = picture->height(), mx = w / 2, my = h / 2;
    const struct {
        const char* Name;
        QRect Part;
    } quarters[4] = {
        {"SW.PNG", QRect(QPoint(0, my), QPoint(mx - 1, h - 1))},
        {"NW.PNG", QRect(QPoint(0, 0), QPoint(mx - 1, my - 1))},
        {"NE.PNG", QRect(QPoint(mx, 0), QPoint(w - 1, my - 1))},
        {"SE.PNG", QRect(QPoint(mx, my), QPoint(w - 1, h - 1))},
    };
    for (const auto& q : quarters) {
        QImage part(q.Part.size(), QImage::Format_RGB32);
        part.fill(Qt::white);
        {
            // The inner block ends the painter before the image it paints on is saved.
            QPainter p(&part);
            p.drawImage(QPoint(0, 0), *picture, q.Part);
        }
        const std::string file = Temp(q.Name);
        // A picture only one pixel wide or high leaves some quarters without size; these give a
        // null image and are reported instead of saved.
        if (part.isNull() || !Save_Palette_Png(part, file)) Say("Error: Unable to save paper-model sub-image: " + file);
    }
}

// Nodes a..b, c..d, e..f (inclusive) of the solid into the chunk file and its net into the image.
bool Make_Paper_Model_Chunk(const TSolid& Solid, int A, int B, int C, int D, int E, int F, const std::string& Image_File,
                            const std::string& Label, const std::string& Top_Picture)
{
    // A face needs an extent on every axis: at least two nodes each way.
    if (B - A < 1 || D - C < 1 || F - E < 1) {
        Say("Warning: Paper model chunk dimensions must include at least one node in each direction.");
        return false;
    }
    TSolid chunk;
    // Both ends are included, so nodes 10 to 20 make 11. The limits are the true coordinates of
    // the end nodes, and the spacing stays that of the whole solid.
    chunk.X_Min = Solid.X_Global(A), chunk.X_Max = Solid.X_Global(B), chunk.X_Nodes = B - A + 1;
    chunk.Y_Min = Solid.Y_Global(C), chunk.Y_Max = Solid.Y_Global(D), chunk.Y_Nodes = D - C + 1;
    chunk.Z_Min = Solid.Z_Global(E), chunk.Z_Max = Solid.Z_Global(F), chunk.Z_Nodes = F - E + 1;
    chunk.X_Spacing = Solid.X_Spacing, chunk.Y_Spacing = Solid.Y_Spacing, chunk.Z_Spacing = Solid.Z_Spacing;
    chunk.unitz = Solid.unitz;
    chunk.Notes.clear();
    chunk.Initialize(Null_Voxel);
    // The chunk counts its nodes from 0, so the start of each range is subtracted: with A = 10,
    // node 12 of the solid becomes node 2.
    for (int i = A; i <= B; ++i)
        for (int j = C; j <= D; ++j)
            for (int k = E; k <= F; ++k) chunk.Save_Node(i - A, j - C, k - E, Solid.Node(i, j, k));
    // The net is drawn from this file and not from the object in memory. The name is the same for
    // each octant, so one net must be finished before the next chunk is saved.
    const std::string file = Temp("Chunk.VnGrd");
    if (!Save_Solid_Logged(&chunk, file, "temporary paper-model solid", nullptr)) return false;
    return Draw_Paper_Model_Net(file, Image_File, Label, Top_Picture);
}

}  // namespace

// The octant suffixes bring their own ".png", so the extension of the chosen output name is
// dropped first.
std::string Paper_Model_Octant_Stem(const std::string& Output_Image_Name)
{
    return Change_File_Ext(Output_Image_Name, "");
}

bool Run_Paper_Model()
{
    const std::string input = Read_Opt_Filename(Section, "INPUT_SOLID_NAME", "");
    const std::string output = Read_Opt_Filename(Section, "OUTPUT_IMAGE_NAME", "");
    // Options outlives a run, so it is reset before the new settings are read.
    Options = TPaper_Options();
    Options.Display_Output = Read_Opt_Bool(Section, "DISPLAY_OUTPUT", false);
    Options.Use_Surface_Image = Read_Opt_Bool(Section, "USE_SURFACE_IMAGE", false);
    const std::string surface = Read_Opt_Filename(Section, "SURFACE_IMAGE_NAME", "");
    const bool automatic = Read_Opt_Bool(Section, "AUTOMATIC_DIMENSIONS", false);
    const double x_min = Read_Opt_Float(Section, "X_MIN", 0), x_max = Read_Opt_Float(Section, "X_MAX", 0);
    const double y_min = Read_Opt_Float(Section, "Y_MIN", 0), y_max = Read_Opt_Float(Section, "Y_MAX", 0);
    const double z_min = Read_Opt_Float(Section, "Z_MIN", 0), z_max = Read_Opt_Float(Section, "Z_MAX", 0);
    Options.Exaggeration = Read_Opt_Float(Section, "EXAGGERATION", 0);
    Options.Tab_Size = Read_Opt_Int(Section, "TAB_SIZE", 0);
    const bool octants = Read_Opt_Bool(Section, "SPLIT_INTO_OCTANTS", false);
    Options.Plot_Labels = Read_Opt_Bool(Section, "PLOT_LABELS", false);
    Options.Font_Color = Read_Opt_Color(Section, "FONT_COLOR", 0);
    // The setting is a percentage of the panel width: 5 becomes 0.05.
    Options.Font_Size_Factor = Read_Opt_Float(Section, "FONT_SIZE", 0) * 0.01;
    Options.Opaque_Background = Read_Opt_Bool(Section, "OPAQUE_BACKGROUND", false);
    Options.Background_Color = Read_Opt_Color(Section, "BACKGROUND_COLOR", 0);

    TSolid solid;
    if (!Load_Solid_Logged(&solid, input, "paper-model input solid", nullptr, false)) return false;
    double low = solid.g_min, high = solid.g_max;
    // The stored range may itself be null. The values are then scanned, skipping null nodes; the
    // first real value sets both limits and later ones widen them, so 3, null, 1 gives 1 to 3.
    if (TSolid::Is_Null(static_cast<float>(low)) || TSolid::Is_Null(static_cast<float>(high))) {
        bool any = false;
        for (int i = 0; i < solid.X_Nodes; ++i)
            for (int j = 0; j < solid.Y_Nodes; ++j)
                for (int k = 0; k < solid.Z_Nodes; ++k) {
                    const float g = solid.Model[i][j][k];
                    if (TSolid::Is_Null(g)) continue;
                    low = any ? std::min(low, static_cast<double>(g)) : g;
                    high = any ? std::max(high, static_cast<double>(g)) : g;
                    any = true;
                }
        if (!any) {
            Say("Warning: Unable to create paper model because the solid model holds no values.");
            return false;
        }
    }
    // The range covers the whole solid even when only part of it is drawn, and it must be set
    // before the first chunk is made.
    Options.G_Min = low, Options.G_Max = high;

    int xlo = 0, xhi = solid.X_Nodes - 1, ylo = 0, yhi = solid.Y_Nodes - 1, zlo = 0, zhi = solid.Z_Nodes - 1;
    // The typed limits are used only here, turned from coordinates into node indices.
    // Make_Paper_Model_Chunk refuses a range whose upper index does not lie above the lower one.
    if (!automatic) {
        xlo = solid.X_Local(x_min), xhi = solid.X_Local(x_max);
        ylo = solid.Y_Local(y_min), yhi = solid.Y_Local(y_max);
        zlo = solid.Z_Local(z_min), zhi = solid.Z_Local(z_max);
    }
    const std::string top = Options.Use_Surface_Image ? surface : std::string();
    // A single block passes an empty label, so PLOT_LABELS shows only on octants.
    if (!octants) return Make_Paper_Model_Chunk(solid, xlo, xhi, ylo, yhi, zlo, zhi, output, "", top);

    if (Options.Use_Surface_Image) Split_Surface_Image(surface);
    const std::string stem = Paper_Model_Octant_Stem(output);
    // Both halves include the middle node, so the cut faces lie on the same plane: 0 to 10 splits
    // into 0 to 5 and 5 to 10. An axis needs at least three nodes, because 0 to 1 would give a
    // lower half of 0 to 0, which is refused.
    const int xm = xlo + (xhi - xlo) / 2, ym = ylo + (yhi - ylo) / 2, zm = zlo + (zhi - zlo) / 2;
    // Only the upper octants name a quarter picture; the top of a base octant is the cut through
    // the middle of the solid, not its surface.
    const struct {
        const char* Label;
        bool East, North, Upper;
        const char* Suffix;
        const char* Picture;
    } parts[8] = {
        {"SWB", false, false, false, "_SW_Base.png", ""}, {"NWB", false, true, false, "_NW_Base.png", ""},
        {"NEB", true, true, false, "_NE_Base.png", ""},   {"SEB", true, false, false, "_SE_Base.png", ""},
        {"SWT", false, false, true, "_SW_Top.png", "SW.PNG"}, {"NWT", false, true, true, "_NW_Top.png", "NW.PNG"},
        {"NET", true, true, true, "_NE_Top.png", "NE.PNG"},   {"SET", true, false, true, "_SE_Top.png", "SE.PNG"},
    };
    // The first octant that fails ends the run, and the images already written stay in place.
    for (const auto& p : parts) {
        const std::string picture = Options.Use_Surface_Image && *p.Picture ? Temp(p.Picture) : std::string();
        if (!Make_Paper_Model_Chunk(solid, p.East ? xm : xlo, p.East ? xhi : xm, p.North ? ym : ylo, p.North ? yhi : ym,
                                    p.Upper ? zm : zlo, p.Upper ? zhi : zm, stem + p.Suffix, p.Label, picture))
            return false;
    }
    return true;
}
