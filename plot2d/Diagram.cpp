/*
 * Holds a 2D document together with its drawing surface, and writes it out as a diagram file, a
 * raster image, a PDF or an SVG. Drawing walks the items in order on whatever surface the document
 * has; vector export builds a temporary document around a second surface and lends it the same
 * items. Clipping and rescaling change the items and then refresh the header, whose bounds the
 * exports rely on. The viewer, the output coordinates and the legend makers are hooks that other
 * code installs through the setters here, and each use copes with a missing one.
 */
#include "plot2d/Diagram.h"

#include "plot2d/ZbObjectFactory.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Raster_Export.h"
#include "plot2d/Rescale.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

TShow_2D_Viewer& Viewer_Hook()
{
    static TShow_2D_Viewer hook;
    return hook;
}

TProject_Output_Coordinates& Output_Coordinates()
{
    static TProject_Output_Coordinates q;
    return q;
}

// Ordered by kind, which also fixes the left-to-right order of the legends in Save_Legends.
std::map<TLayerTrackType, TLegend_Builder_Maker>& Legend_Makers()
{
    static std::map<TLayerTrackType, TLegend_Builder_Maker> makers;
    return makers;
}

// The position of a name is the numeric value of its TLayerTrackType, so the two lists must be
// kept in the same order.
const std::array<const char*, 7> Track_Names{"Unknown",      "Aquifer",           "Bitmap",          "Lithology",
                                             "Stratigraphy", "ZerezIviriigraphy", "WellConstruction"};

bool Batch_Mode() { return DNA ? DNA->Batch_Mode() : Dialog_Batch_Mode(); }

bool Write_Bytes_Atomic(const std::string& FileName, const QByteArray& bytes, const std::string& what)
{
    // Anything derived from std::exception ends here as a message and a false answer, so the
    // exporters need no handler of their own.
    try {
        TMemoryStream ms;
        ms.WriteBuffer(bytes.constData(), bytes.size());
        // Writing leaves the position at the end, so it is set back to the first byte before the
        // stream is handed on.
        ms.SetPosition(0);
        Atomic_Write_Stream(FileName, &ms, what);
        return true;
    } catch (const std::exception& e) {
        Zb_Message("Error: The file [" + Extract_File_Name(FileName) + "] could not be saved - " + e.what());
        return false;
    }
}

// The builder of a type table's legend (null when its maker makes none). False, with the error
// line, for a kind with a legend whose builder nobody registered; the unknown and bitmap kinds
// have no legend and answer true with no builder.
bool Make_Legend_Builder(Zb2D_Object& Document, const std::string& TableName, std::unique_ptr<TLegendBuilder>& Builder)
{
    // Cleared first, so a caller that gets true can tell "no legend" from a builder by testing the
    // pointer.
    Builder.reset();
    for (TLayerTrackType kind : {lttAquifer, lttLith, lttStrat, lttZerezIviri, lttWellConst}) {
        if (!Same_Text(Layer_Track_Table_Name(kind), TableName)) continue;
        // Looked up with find because operator[] would insert an empty maker, and Save_Legends
        // calls every maker in the map without a test.
        const auto maker = Legend_Makers().find(kind);
        if (maker == Legend_Makers().end() || !maker->second) {
            Zb_Message("Error: The " + Layer_Track_Table_Name(kind) + " legend is not built yet.");
            return false;
        }
        Builder = maker->second(Document);
        return true;
    }
    // A name that matches none of the five kinds also ends up here, so the caller draws nothing
    // and reports success.
    return true;
}

}  // namespace

std::string Layer_Track_Table_Name(TLayerTrackType t)
{
    const int i = static_cast<int>(t);
    // A value outside the table, for instance one cast from a stored number, gives "Unknown"
    // instead of reading past the array.
    return i >= 0 && i < static_cast<int>(Track_Names.size()) ? Track_Names[static_cast<size_t>(i)] : "Unknown";
}

void Register_Legend_Builder(TLayerTrackType Kind, TLegend_Builder_Maker Maker)
{
    // An empty maker removes the entry rather than being stored, which keeps the map free of
    // makers that cannot be called.
    if (Maker)
        Legend_Makers()[Kind] = std::move(Maker);
    else
        Legend_Makers().erase(Kind);
}

TShow_2D_Viewer Set_Show_2D_Viewer(TShow_2D_Viewer hook)
{
    // The previous hook is returned so that a caller can install its own for a while and then put
    // the old one back.
    TShow_2D_Viewer old = std::move(Viewer_Hook());
    Viewer_Hook() = std::move(hook);
    return old;
}

TProject_Output_Coordinates Set_Project_Output_Coordinates(TProject_Output_Coordinates query)
{
    TProject_Output_Coordinates old = std::move(Output_Coordinates());
    Output_Coordinates() = std::move(query);
    return old;
}

double Bounds_Size(const TGPrime& Document, xy_type& LowerLeft, xy_type& UpperRight, double& Width, double& Height)
{
    // Reads the bounds as they stand in the header, so a caller that has changed items must run
    // Update_Header first. The answer is the diagonal: bounds 3 wide and 4 high give 5.
    const TZbHeader7& h = Document.Header();
    LowerLeft = {h.X_Min, h.Y_Min};
    UpperRight = {h.X_Max, h.Y_Max};
    Width = std::fabs(UpperRight.X - LowerLeft.X);
    Height = std::fabs(UpperRight.Y - LowerLeft.Y);
    return std::hypot(UpperRight.X - LowerLeft.X, UpperRight.Y - LowerLeft.Y);
}

double Bounds_Size_With_Margin(const TGPrime& Document, xy_type& LowerLeft, xy_type& UpperRight, double& Width,
                               double& Height, double Margin)
{
    Bounds_Size(Document, LowerLeft, UpperRight, Width, Height);
    // Margin is a percentage of the size and is added on each side: a width of 200 with a margin
    // of 5 moves both edges by 10 and becomes 220.
    const double mx = Width * Margin / 100, my = Height * Margin / 100;
    LowerLeft.X -= mx;
    LowerLeft.Y -= my;
    UpperRight.X += mx;
    UpperRight.Y += my;
    Width = std::fabs(UpperRight.X - LowerLeft.X);
    Height = std::fabs(UpperRight.Y - LowerLeft.Y);
    return std::hypot(UpperRight.X - LowerLeft.X, UpperRight.Y - LowerLeft.Y);
}

int Image_Kind_Of_File(const std::string& FileName)
{
    std::string ext = Lower_Case(Extract_File_Ext(FileName));
    // The extension may come with its dot, while the table's keys have none.
    if (!ext.empty() && ext[0] == '.')
        ext.erase(0, 1);
    static const std::map<std::string, int> kinds{{"bmp", 1}, {"emf", 2}, {"gif", 3},  {"jpg", 4},
                                                  {"jpeg", 4}, {"pcx", 5}, {"png", 6}, {"tga", 7},
                                                  {"tif", 8}, {"tiff", 8}, {"wmf", 9}, {"pdf", 10}};
    const auto it = kinds.find(ext);
    // 0 stands for an unknown extension, and Create_Bitmap refuses it.
    return it == kinds.end() ? 0 : it->second;
}

// ================================================================== the document

Zb2D_Object::Zb2D_Object(TZbDiagram DiagramType) : TGPrime(true)
{
    // The small bitmap gives the surface a canvas to refer to before any real device exists. It
    // must be made first and outlive the surface.
    dummy = std::make_unique<TBitmap>(96, 96);
    VNSurface = new TVNSurface(&dummy->Canvas());
    Header().Diagram = DiagramType;
    // Without an installed query, the header keeps its own coordinate system.
    if (Output_Coordinates())
        Header().CoordinateSystem = Output_Coordinates()();
}

Zb2D_Object::Zb2D_Object(TZbDiagram DiagramType, bool new_file, const std::string& file_name)
    : Zb2D_Object(DiagramType)
{
    if (!new_file) {
        // A failed load does not throw: the document stays usable but has no file name, which is
        // how a caller can notice.
        if (!LoadFromFile(file_name))
            SetFileName("");
        return;
    }
    // A name with a dot is taken as it stands. Without one, batch mode reads the name from the
    // options, and otherwise file_name is only the stem of a temporary file name.
    if (file_name.find('.') != std::string::npos)
        SetFileName(file_name);
    else if (Batch_Mode())
        SetFileName(Read_Opt_Filename("GENERAL", "OUTPUT_2D", ""));
    else
        SetFileName(Unique_Temp_File_Name(file_name, ".tmp"));
}

Zb2D_Object::Zb2D_Object(TVNSurface* ASurface, bool AOwnsItems) : TGPrime(AOwnsItems), VNSurface(ASurface) {}

Zb2D_Object::~Zb2D_Object()
{
    // The ownership flag covers the surface as well as the items: a document made with false
    // leaves both to its caller, while one made with true takes over the surface it was given. The
    // body runs before the members are destroyed, so the surface goes before the dummy bitmap it
    // refers to.
    if (OwnsItems())
        delete VNSurface;
    VNSurface = nullptr;
}

void Zb2D_Object::Begin_Surface_Use()
{
    if (VNSurface)
        VNSurface->SwapInDummyDC();
}

void Zb2D_Object::End_Surface_Use()
{
    if (VNSurface)
        VNSurface->SwapOutDummyDC();
}

void Zb2D_Object::Header_Loaded()
{
    if (!VNSurface)
        return;
    // Brings the surface in line with the header, so that drawing does not start from the
    // exaggeration and view of an earlier state.
    VNSurface->VertExag = Header().VExag;
    VNSurface->CurrView = Header().GetBounds();
}

bool Zb2D_Object::Close(bool update, bool display, double v_exag)
{
    // The answer of this method is about saving only. Why a saved diagram was not shown is kept in
    // fDisplayNote, which is cleared here so that no older reason survives.
    fDisplayNote.clear();
    if (update)
        Update_Header();
    if (!SaveToFile(FileName(), true)) {
        // The viewer would show an old file or none at all.
        Zb_Message("Error: The diagram was not saved, so it is not shown.");
        return false;
    }
    if (!display)
        return true;
    // A playlist shows its diagrams even in batch mode. This test comes before the one for a
    // viewer, so a batch run that wants no display gets no warning about a missing one.
    const bool playlist = DNA && DNA->Playlist_Mode;
    if (Batch_Mode() && !playlist && !Read_Opt_Bool("GENERAL", "DISPLAY_2D", false)) {
        fDisplayNote = "Display suppressed because batch mode is active and GENERAL DISPLAY_2D is disabled";
        return true;
    }
    if (!Viewer_Hook()) {
        fDisplayNote = "No 2D viewer is available to show " + Extract_File_Name(FileName());
        Zb_Message("Warning: " + fDisplayNote + ".");
        return true;
    }
    if (!Viewer_Hook()(FileName(), v_exag))
        fDisplayNote = "The 2D viewer could not show " + Extract_File_Name(FileName());
    return true;
}

void Zb2D_Object::DrawObjects(bool ShowProgress)
{
    if (!VNSurface)
        return;
    VNSurface->VertExag = Header().VExag;
    const int n = Count();
    // List order is drawing order, so later items cover earlier ones. Empty slots are skipped.
    for (int i = 0; i < n; ++i) {
        TZbBase* item = Items(i);
        if (!item)
            continue;
        if (LayerVisible(item->LayerID()) && item->Visible())
            item->Draw(*VNSurface);
        if (ShowProgress && n > 0)
            Current_Logger->Percent(i, n);
    }
    // An eighth of the finer scale: with scales of 100 and 50 it is 6.25. It is set after drawing,
    // from the scales the surface has by then.
    Hit_Distance = std::min(VNSurface->X_Scale(), VNSurface->Y_Scale()) / 8;
}

void Zb2D_Object::DrawSelectedHandles(bool VertexMode)
{
    if (!VNSurface)
        return;
    for (int i = 0; i < Count(); ++i)
        if (TZbBase* item = Items(i); item && LayerVisible(item->LayerID()) && item->Visible())
            item->DrawSelect(*VNSurface, VertexMode);
}

bool Zb2D_Object::IsEmpty()
{
    // This test changes the document: it recomputes the header. Create_Bitmap relies on that and
    // reads the bounds straight afterwards. Bounds with the minimum above the maximum mean that no
    // item has added to them.
    Update_Header();
    return Header().X_Min > Header().X_Max;
}

bool Zb2D_Object::Rescale(double OriginX, double OriginY, double ScaleX, double ScaleY)
{
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(ScaleX > 0) || !(ScaleY > 0))
        return false;
    if (!Rescale_Diagram(*this, true, OriginX, ScaleX, OriginY, ScaleY, Rectangle_Type{}))
        return false;
    Update_Header();
    return true;
}

bool Zb2D_Object::Rescale(const Rectangle_Type& aRect)
{
    // The target must have a positive width and height. A refused rectangle leaves the items and
    // the header as they were.
    if (aRect.X_Min >= aRect.X_Max || aRect.Y_Min >= aRect.Y_Max)
        return false;
    if (!Rescale_Diagram(*this, false, 0, 0, 0, 0, aRect))
        return false;
    Update_Header();
    return true;
}

bool Zb2D_Object::Rectangular_Clip(double X_Min, double Y_Min, double X_Max, double Y_Max)
{
    TClipVnz clipper;
    clipper.ClipRect = New_Rectangle(X_Min, Y_Min, X_Max, Y_Max);
    // The items outside are deleted by this call, so after a false answer they are already gone.
    if (ClipItems(clipper) == 0)
        return false;
    Update_Header();
    return true;
}

bool Zb2D_Object::Polygon_Clip(const std::string& Table_Name)
{
    TClipVnz clipper;
    // Here false comes before anything is cut, so an unreadable table leaves the document whole. A
    // false answer after ClipItems means that no item was left.
    if (!clipper.Set_Polygon_Table(Table_Name))
        return false;
    if (ClipItems(clipper) == 0)
        return false;
    Update_Header();
    return true;
}

void Zb2D_Object::Save_Raster_Symbol_Masked(std::int64_t LayerID, std::int32_t Symbol, double x, double y,
                                            double Size, bool Masked, Mask_Object_Type& Mask)
{
    TZbObjectFactory::Save_Raster_Symbol(this, LayerID, Symbol, Size / 2, x, y, true);
    // The mask covers the square around the symbol: Size 10 at (100,50) blocks 95..105 by 45..55,
    // so later objects can keep clear of it.
    if (Masked)
        Mask.Add(New_Rectangle(x - Size / 2, y - Size / 2, x + Size / 2, y + Size / 2));
}

bool Zb2D_Object::Save_Legend(const std::string& TableName, const Rectangle_Type& position)
{
    std::unique_ptr<TLegendBuilder> b;
    if (!Make_Legend_Builder(*this, TableName, b)) return false;
    // No builder means that this table has no legend, which counts as success.
    if (b) b->SaveAt(position);
    return true;
}

bool Zb2D_Object::Save_Legend_Automatic(const std::string& TableName)
{
    std::unique_ptr<TLegendBuilder> b;
    if (!Make_Legend_Builder(*this, TableName, b)) return false;
    if (b) b->Auto_Save();
    return true;
}

void Zb2D_Object::Save_Legends(double vert_exag)
{
    if (VNSurface)
        VNSurface->VertExag = vert_exag;
    // All builders are made before one is saved, because the common column width is that of the
    // widest. Inactive ones are dropped here and take up no room.
    std::vector<std::unique_ptr<TLegendBuilder>> kept;
    for (const auto& [kind, maker] : Legend_Makers()) {
        auto b = maker(*this);
        if (b && b->Active)
            kept.push_back(std::move(b));
    }
    const double S = Project_Size_2D();
    double w = 0;
    // Width is a percentage of the project size: 10 with a project size of 500 makes a column 50
    // wide.
    for (const auto& b : kept)
        w = std::max(w, b->Width * 0.01 * S);
    double c = 0;
    for (const auto& b : kept) {
        // The first legend's own left edge starts the row and the others follow without a gap:
        // starting at 1000 with columns of 50, they take 1000..1050, 1050..1100 and so on. Only X
        // is changed; the Y range stays as the builder set it.
        if (c == 0)
            c = b->LegendPosition.X_Min;
        b->LegendPosition.X_Min = c;
        c += w;
        b->LegendPosition.X_Max = c;
        b->SaveAt(b->LegendPosition);
    }
}

bool Zb2D_Object::Create_Bitmap(const std::string& Bitmap_Name, double Scale, int DPI, double Vertical_Exaggeration,
                                bool Billboard_Mode, int Billboard_Width, double Margin)
{
    if (IsEmpty())
        return false;
    std::string ext = Extract_File_Ext(Bitmap_Name);
    if (!ext.empty() && ext[0] == '.')
        ext.erase(0, 1);
    const int kind = Image_Kind_Of_File(Bitmap_Name);
    // PDF has a number in the table but is no raster format; Export_Diagram_PDF writes it.
    if (kind == 0 || kind == 10) {
        Zb_Message("Error: Unknown Bitmap Format (" + ext + ").");
        return false;
    }
    xy_type ll{}, ur{};
    double W = 0, H = 0;
    Bounds_Size_With_Margin(*this, ll, ur, W, H, Margin);
    H *= Vertical_Exaggeration;
    double vscale;
    if (Billboard_Mode) {
        // The scale follows from the wanted width, and the 1 taken off is the extra column added
        // below. For bounds 1000 wide, 100 DPI and a width of 501, the scale is 200, which gives
        // 500 pixels and then 501 columns.
        Scale = W * DPI / (Billboard_Width - 1);
        vscale = Scale;
        Vertical_Exaggeration = 1;
    } else
        vscale = Scale / Vertical_Exaggeration;
    auto exporter = Create_Raster_Exporter(kind, "RASTER_EXPORT", Bitmap_Name);
    if (!exporter) {
        Zb_Message("Error: No raster exporter writes " + ext + " images.");
        return false;
    }
    exporter->SetFileName(Bitmap_Name);
    const double pw = std::round(W * DPI / Scale);
    const double ph = std::round(H * DPI / Scale / Vertical_Exaggeration);
    // Also refuses NaN, since every comparison with it is false, and the upper limit keeps the
    // casts to int below within range.
    if (!(pw >= 1 && ph >= 1 && pw < 1e5 && ph < 1e5)) {
        Zb_Message("Error: The image of " + Extract_File_Name(Bitmap_Name) + " would have no size.");
        return false;
    }
    TRaster_Job job;
    // For bounds 1000 wide on 500 pixels, a pixel covers 2 units, so 501 columns go with extents
    // 1002 wide.
    job.Columns = static_cast<int>(pw) + 1;
    job.Rows = static_cast<int>(ph);
    job.X_Scale = Scale;
    job.Y_Scale = vscale;
    job.Resolution = DPI;
    // The extra column lies right of the bounds: the view reaches one pixel further, so the
    // world file describes the pixels written.
    job.Extents = New_Rectangle(ll.X, ll.Y, ur.X + W / pw, ur.Y);
    job.VertExag = Vertical_Exaggeration;
    job.Dynamic_Pattern_Scaling = Read_Opt_Bool("SYS", "RASTER_DYNAMIC_PATTERN_SCALING", false);
    job.Horz_Pattern_Scaler = Read_Opt_Float("SYS", "RASTER_HORIZONTAL_PATTERN_SCALER", 0);
    job.Vert_Pattern_Scaler = Read_Opt_Float("SYS", "RASTER_VERTICAL_PATTERN_SCALER", 0);
    // The margin is in the bounds already; no border is added around them.
    job.Border_Percent = 0;
    return Export_Diagram_Raster(*this, exporter, job, Read_Opt_Bool("PIC_CALIBRATE", "CREATE_WORLD_FILE", false),
                                 Read_Opt_Bool("PIC_CALIBRATE", "ADD_W", false));
}

// ================================================================== output

void Draw_Diagram_On_Device(TGPrime& Document, QPaintDevice& Device, const TRaster_Request& Request)
{
    TPainterCanvas canvas(&Device);
    TVNSurface surface(&canvas);
    surface.SetX_Scale(Request.X_Scale);
    surface.SetY_Scale(Request.Y_Scale);
    surface.CurrView = New_Rectangle(Request.LowerLeft.X, Request.LowerLeft.Y, Request.UpperRight.X,
                                     Request.UpperRight.Y);
    surface.VertExag = Request.VertExag;
    surface.RealDpi = Request.DPI;
    // A scaler of 0 or less means "not set" and leaves the surface's own value in place.
    if (Request.Dynamic_Pattern_Scaling) {
        if (Request.Horz_Pattern_Scaler > 0)
            surface.Horz_Pattern_Scaler = Request.Horz_Pattern_Scaler;
        if (Request.Vert_Pattern_Scaler > 0)
            surface.Vert_Pattern_Scaler = Request.Vert_Pattern_Scaler;
    }
    // The document's own surface stands aside while another one draws it.
    Zb2D_Object view(&surface, false);
    // DrawObjects takes the vertical exaggeration from the header of the document it draws, so the
    // header must be copied before drawing.
    view.Header().Assign(Document.Header());
    // The items are lent, not copied. The view was made without ownership, so its destructor
    // deletes neither them nor the surface on this stack frame.
    for (int i = 0; i < Document.Count(); ++i)
        if (TZbBase* item = Document.Items(i))
            view.Add(item);
    view.DrawObjects(false);
    canvas.Finish();
}

namespace {

bool Vector_Request(TGPrime& Document, double Scale, int DPI, double Margin, TRaster_Request& q)
{
    double W = 0, H = 0;
    // The header is refreshed first, because both the test for an empty document and the size
    // below read its bounds.
    Document.Update_Header();
    if (Document.Header().X_Min > Document.Header().X_Max || !(Scale > 0) || DPI <= 0)
        return false;
    Bounds_Size_With_Margin(Document, q.LowerLeft, q.UpperRight, W, H, Margin);
    // A missing or negative exaggeration counts as 1, which also keeps the division below away
    // from zero.
    const double ve = Document.Header().VExag > 0 ? Document.Header().VExag : 1;
    q.X_Scale = Scale;
    q.Y_Scale = Scale / ve;
    q.VertExag = ve;
    q.DPI = DPI;
    // Sizes are in device pixels, with one added for the last edge. Bounds of 1000 by 100 with no
    // margin, scale 200, 100 DPI and an exaggeration of 5 give 501 by 251.
    q.Width = static_cast<int>(std::lround(W * DPI / Scale)) + 1;
    q.Height = static_cast<int>(std::lround(H * ve * DPI / Scale)) + 1;
    // A side that rounds to no pixels ends up as 1 and is refused, as are sides of 200000 pixels
    // or more.
    return q.Width > 1 && q.Height > 1 && q.Width < 200000 && q.Height < 200000;
}

}  // namespace

bool Export_Diagram_PDF(TGPrime& Document, const std::string& FileName, double Scale, int DPI, double Margin)
{
    TRaster_Request q;
    if (!Vector_Request(Document, Scale, DPI, Margin, q))
        return false;
    QByteArray bytes;
    {
        // The block ends the writer's life before the bytes are looked at, so they are complete by
        // then. The buffer is declared first and therefore outlives the writer that uses it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // With the writer at the request's DPI, one device unit is one pixel of the request. The
        // zero margins put the origin at the corner of the page.
        pdf.setResolution(DPI);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The page is made to fit the drawing: 501 pixels at 100 DPI are 5.01 inches.
        pdf.setPageSize(QPageSize(QSizeF(double(q.Width) / DPI, double(q.Height) / DPI), QPageSize::Inch));
        pdf.setCreator("Vantrel");
        pdf.setTitle(QString::fromStdString(Extract_File_Name(FileName)));
        Draw_Diagram_On_Device(Document, pdf, q);
    }
    // The target file is first touched here, once the whole document exists in memory; an export
    // that produced nothing leaves it alone.
    return !bytes.isEmpty() && Write_Bytes_Atomic(FileName, bytes, "PDF diagram");
}

bool Export_Diagram_SVG(TGPrime& Document, const std::string& FileName, double Scale, int DPI, double Margin)
{
    TRaster_Request q;
    if (!Vector_Request(Document, Scale, DPI, Margin, q))
        return false;
    QByteArray bytes;
    {
        // As for the PDF, the generator is destroyed before the buffer and before the bytes are
        // tested.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(DPI);
        svg.setSize(QSize(q.Width, q.Height));
        // The view box has the same numbers as the size, so one user unit of the SVG is one pixel
        // of the request and the drawing is not scaled again.
        svg.setViewBox(QRect(0, 0, q.Width, q.Height));
        svg.setTitle(QString::fromStdString(Extract_File_Name(FileName)));
        Draw_Diagram_On_Device(Document, svg, q);
    }
    return !bytes.isEmpty() && Write_Bytes_Atomic(FileName, bytes, "SVG diagram");
}
