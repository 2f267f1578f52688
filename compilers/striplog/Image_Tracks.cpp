/*
 * Places the borehole's pictures on the log, each between the page heights of its two depths. For
 * every accepted row Plot_Images resolves the file with Project_Image_File, works out the page
 * rectangle, lets Snip_Image_Rows cut page edges and pixel rows together, crops the picture and
 * saves it as a raster. The picture is loaded only when first needed: early for its aspect or its
 * row count, otherwise after the snip test, so rows cut away entirely need not be read. A row that
 * fails a step is skipped and the walk goes on.
 */
#include "compilers/striplog/Image_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/EnRasterTools.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "platform/MemoryStream.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRaster.h"
#include "settings/ProjectData.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

Tdmf& Module()
{
    if (!dmf) throw Exception("The borehole database is not open.");
    return *dmf;
}

// Whether the path lies at or below the base folder, both with links resolved as far as they
// exist.
bool Inside_Folder(const fs::path& base, const fs::path& path)
{
    // Both paths are resolved before comparing, so a link inside the folder that leads elsewhere
    // counts as outside. If either cannot be resolved the answer is no.
    std::error_code e1, e2;
    const fs::path b = fs::weakly_canonical(base, e1), p = fs::weakly_canonical(path, e2);
    if (e1 || e2) return false;
    // The relative path starts with ".." when it has to leave the base: from /p/a to /p/b/x.png it
    // is ../b/x.png. The whole first component is compared, so a file named "..x" still counts as
    // inside.
    const fs::path rel = p.lexically_relative(b);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::string Project_Image_File(const std::string& Folder, const std::string& Name)
{
    if (Name.empty() || Folder.empty()) return {};
    // Projects made on Windows store folders with backslashes.
    const fs::path written(Replace_All(Name, "\\", "/"));
    const fs::path base = fs::path(Folder).lexically_normal();
    // An absolute name is taken as it stands, a relative one is joined to the folder; both must
    // then pass the same folder test. An empty result means there is no usable file.
    const fs::path full = (written.is_absolute() ? written : base / written).lexically_normal();
    if (!Inside_Folder(base, full)) return {};
    return full.string();
}

bool Snip_Image_Rows(bool Snip, double Snip_Top, double Snip_Base, int Header, int Footer, TImage_Rows& Rows)
{
    Rows.First = Header;
    Rows.Last = Footer;
    if (!Snip) return Rows.Page_Top > Rows.Page_Bottom;
    const double height = Rows.Page_Top - Rows.Page_Bottom;
    if (!(height > 0)) return false;
    // Pixel rows per page unit, taken before either edge moves, since both cuts need the original
    // scale. With page 100 to 0, rows 0 to 1000 and a snip from 80 to 20, it is 10, and rows 200
    // to 800 remain.
    const double ppu = (Footer - Header) / height;
    if (Rows.Page_Top > Snip_Top) {
        Rows.First = Header + static_cast<int>(std::lround((Rows.Page_Top - Snip_Top) * ppu));
        Rows.Page_Top = Snip_Top;
    }
    if (Rows.Page_Bottom < Snip_Base) {
        Rows.Last = Footer - static_cast<int>(std::lround((Snip_Base - Rows.Page_Bottom) * ppu));
        Rows.Page_Bottom = Snip_Base;
    }
    // A thin remainder can round to no pixel rows at all, so the rows are tested as well as the
    // page edges.
    return Rows.Page_Top > Rows.Page_Bottom && Rows.Last > Rows.First;
}

void Plot_Images(TBorePlot2D& Plot)
{
    const TBitmaps& b = Plot.Vars().Bitmaps;
    Tdmf& dm = Module();
    TFDQuery& q = dm.qBitmapValues;
    dm.RefreshDataset(q, Plot.Current_BhId(), false);
    struct TClose {
        TDataSet& d;
        ~TClose() { d.Close(); }
    } close{q};
    const double offset = Plot.Table_Depth_Offset("Bitmap");
    int type = -1;
    // The type is looked up once before the loop. An unknown type leaves the function with a
    // message, before any picture or the column frame is drawn.
    if (!b.Show_All) {
        type = dm.BitmapTypeValue(b.Bitmap_Type);
        if (type == -1) {
            Strip_Log_Message("Error: The specified type of bitmap (" + b.Bitmap_Type +
                              ") is not defined within the Bitmaps Type table.");
            return;
        }
    }
    const std::string folder = Project ? Project->Folder() : std::string();
    for (q.First(); !q.Eof(); q.Next()) {
        if (!b.Show_All && q.FieldByName("BitmapTypeId").AsInteger() != type) continue;
        if (!q.FieldByName("DataOk").AsBoolean()) continue;
        const double top = Log_Depth(q.FieldByName("Depth1").AsFloat(), offset);
        const double base = Log_Depth(q.FieldByName("Depth2").AsFloat(), offset);
        const std::string name = q.FieldByName("Filename").AsString();
        const std::string file = Project_Image_File(folder, name);
        if (file.empty()) {
            Strip_Log_Message("Error: The image \"" + name + "\" does not lie inside the project folder; it is not drawn.");
            continue;
        }
        Strip_Log_Message("Plotting " + file + " (bitmap)...");
        const TWormRec mt = Log_Map_Point(Plot, top), mb = Log_Map_Point(Plot, base);
        if (Plot.Outside_Profile(mt.x, mt.y) || Plot.Outside_Profile(mb.x, mb.y)) continue;
        double tx = 0, ty = 0, bx = 0, by = 0;
        // Taken on the log axis itself; the column's Left is added later, when the edges are
        // computed.
        Plot.Log_Point(top, 0, tx, ty);
        Plot.Log_Point(base, 0, bx, by);
        double width = b.Col.Width;
        TImage_Rows rows;
        rows.Page_Top = ty;
        rows.Page_Bottom = by;
        std::unique_ptr<QImage> image;
        if (b.Preserve_Aspect) {
            image = Load_Image_File(file);
            if (!image || image->height() <= 0) continue;
            // Width over height. For a picture of 400 by 200 this is 2, so a column width of 2
            // with a scale of 5 gives a page height of 0.2.
            const double r = static_cast<double>(image->width()) / image->height();
            // Page heights are stretched by the diagram's exaggeration; the aspect holds on the sheet.
            const double exaggeration = Diagram_Scale(Plot);
            const double available = ty - by;
            double height = width / r / exaggeration;
            // When the height does not fit, or the column width need not be kept, the height fills
            // the interval and the width follows from it. In the same example an available height
            // of 0.1 gives a width of 1.
            if (!b.Honor_Column_Width || height > available) {
                height = available;
                width = height * exaggeration * r;
            }
            // The picture hangs from the top depth, so a height below the available one leaves the
            // gap at the bottom.
            rows.Page_Bottom = ty - height;
        }
        int header = q.FieldByName("Header").AsInteger(), footer = q.FieldByName("Footer").AsInteger();
        if (footer <= header) {
            // No useful rows recorded: the whole picture is useful.
            if (!image) image = Load_Image_File(file);
            if (!image) continue;
            header = 0;
            footer = image->height();
        }
        // Must follow the choice of header and footer, because the cut is scaled by their
        // difference.
        if (!Snip_Image_Rows(Plot.Snip, Plot.Snip_Top_Elevation, Plot.Snip_Base_Elevation, header, footer, rows))
            continue;
        if (!image) image = Load_Image_File(file);
        if (!image) continue;
        // A file of just the useful rows is shown whole.
        if (image->height() != rows.Last - rows.First) {
            // Rows outside the picture are not there to show.
            rows.First = std::max(rows.First, 0);
            rows.Last = std::min(rows.Last, image->height());
            if (rows.Last <= rows.First) continue;
            *image = image->copy(0, rows.First, image->width(), rows.Last - rows.First);
        }
        // Uses the full interval, not the cut one, since it is the base for interpolating between
        // bx and tx. With bx 12, tx 10 and a cut halfway up, the edge starts from 11 before the
        // column offset is added.
        const double page_height = ty - by;
        // The edges follow the path points of top and base; a cut moves them along with it.
        const double left_bottom =
            page_height > 0 ? bx + (tx - bx) * (rows.Page_Bottom - by) / page_height + b.Col.Left : bx + b.Col.Left;
        const double right_top =
            page_height > 0 ? bx + (tx - bx) * (rows.Page_Top - by) / page_height + b.Col.Left + width
                            : tx + b.Col.Left + width;
        // The picture is encoded again from memory, so the saved raster holds the cropped rows and
        // not the whole file.
        TMemoryStream ms(Png_Bytes(*image));
        TZbObjectFactory::Save_Raster_B(
            Plot.Document(), Plot.Layer(), file, left_bottom, rows.Page_Bottom, right_top, rows.Page_Top, &ms,
            {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Opacity = b.Opacity, .Transparent_Color = b.TransColor});
    }
    Plot_Column_Frame(Plot, b.Col, "", "Bitmap");
}
