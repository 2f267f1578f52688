// The viewer frame's picture exports (BMP, JPEG, PNG, TIFF, PDF), its geometry exports (OBJ,
// Collada, 3D DXF), printing, screen captures and the edited image copy to the clipboard.

#include "Zembra3D/DrawCollada.h"
#include "Zembra3D/DrawDXF.h"
#include "Zembra3D/DrawOBJ.h"
#include "Zembra3D/KMZ_Writer.h"
#include "Zembra3D/Triangle_Entities.h"
#include "Zembra3D/XBitmap_Image.h"
#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/ui/Geometry_Export_Dialogs.h"
#include "Zembra3D/XBitmap_Image_Exports.h"
#include "Zembra3D/ui/Export_Dialogs.h"
#include "Zembra3D/ui/GLBitmap.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Google_Earth_Export.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "commands/Launch_Command.h"
#include "core/Atomic_Output.h"
#include "core/Text_Files.h"
#include "settings/ProjectData.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "core/Vector3.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr const char* Raster = "RASTER_EXPORT";

QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Runs the clean-up of an export on every path.
struct TFinally {
    std::function<void()> Run;
    ~TFinally() { Run(); }
};

// The options of one raster export that outlive its dialog.
struct TRaster_Options {
    int Width = 0, Height = 0;
    TColor Background = 0, TransparentColor = 0;
    std::string FileName;
    int LineWidth = 0;
    bool Display = false;
    int BmpFormat = 0, JpegQuality = 0, PngCompression = 0, TifCompression = 0, TifFormat = 0;
    bool PngProgressive = false, PngTransparent = false, PngTrim = false;
};

}  // namespace

void TZb3DFrm::Build_Export_Actions()
{
    File_Export_BMP_Action_ = new QAction("BMP ...", this);
    File_Export_JPEG_Action_ = new QAction("JPEG ...", this);
    File_Export_PNG_Action_ = new QAction("PNG ...", this);
    File_Export_TIFF_Action_ = new QAction("TIFF ...", this);
    File_Export_PDF_Action_ = new QAction("PDF", this);
    Print_Action_ = new QAction("Print", this);
    Copy_Image_Action_ = new QAction("Copy Image", this);
    connect(File_Export_BMP_Action_, &QAction::triggered, this, [this] { File_Export_BMP_Action_Execute(); });
    connect(File_Export_JPEG_Action_, &QAction::triggered, this, [this] { File_Export_JPEG_Action_Execute(); });
    connect(File_Export_PNG_Action_, &QAction::triggered, this, [this] { File_Export_PNG_Action_Execute(); });
    connect(File_Export_TIFF_Action_, &QAction::triggered, this, [this] { File_Export_TIFF_Execute(); });
    connect(File_Export_PDF_Action_, &QAction::triggered, this, [this] { File_Export_PDF_Action_Execute(); });
    connect(Print_Action_, &QAction::triggered, this, [this] { Print(); });
    connect(Copy_Image_Action_, &QAction::triggered, this, [this] { Copy_Image(); });
    auto* kmz = new QAction("KMZ (Google Earth) ...", this);
    kmz->setObjectName("File_Export_KMZ_Action_");
    kmz->setToolTip("Export the diagram as a Google Earth KMZ file.");
    connect(kmz, &QAction::triggered, this, [this] { File_Export_KMZ_Action_Execute(*this); });
    Export_Obj_Action_ = new QAction("Wavefront OBJ", this);
    Export_Obj_Action_->setToolTip("Export the diagram as a Wavefront OBJ file.");
    File_Export_Collada_Action_ = new QAction("Collada (.dae)...", this);
    File_Export_Collada_Action_->setToolTip("Export the diagram as a Collada DAE file.");
    File_Export_DXF_Action_ = new QAction("DXF ...", this);
    File_Export_DXF_Action_->setToolTip("Export the diagram as a DXF file.");
    connect(Export_Obj_Action_, &QAction::triggered, this, [this] { Export_Obj_Action_Execute(); });
    connect(File_Export_Collada_Action_, &QAction::triggered, this, [this] { File_Export_Collada_Action_Execute(); });
    connect(File_Export_DXF_Action_, &QAction::triggered, this, [this] { File_Export_DXF_Action_Execute(); });
    auto* menu = new QMenu(this);
    menu->addActions({File_Export_BMP_Action_, File_Export_JPEG_Action_, File_Export_PNG_Action_,
                      File_Export_TIFF_Action_, File_Export_PDF_Action_, kmz, Export_Obj_Action_,
                      File_Export_Collada_Action_, File_Export_DXF_Action_});
    Add_Tool("Export", "Export the view to a picture or PDF file.", menu);
    QToolButton* ge = Add_Tool("Google Earth", "Export the diagram to Google Earth.");
    ge->setObjectName("GE_Button");
    connect(ge->defaultAction(), &QAction::triggered, this, [this] { File_Export_KMZ_Action_Execute(*this); });
    Tool_Bar->addActions({Print_Action_, Copy_Image_Action_});
}

namespace {

// The four raster exports: the dialog, the render and save, the stored options.
void Raster_Export(TZb3DFrm& f, TGraphicType type)
{
    TRaster_Options o;
    const qreal r = f.OpenGL()->devicePixelRatioF();
    o.Width = static_cast<int>(f.OpenGL()->width() * r);
    o.Height = static_cast<int>(f.OpenGL()->height() * r);
    o.Background = Color_Rgb_Part(f.Background_Color());
    o.TransparentColor = o.Background;
    o.LineWidth = Read_Opt_Int(Raster, "LINE_WIDTH", 0);
    o.Display = Read_Opt_Bool(Raster, "DISPLAY_OUTPUT", false);
    bool asked = false;
    switch (type) {
    case gtBMP:
        o.BmpFormat = Read_Opt_Int(Raster, "BMP_PIXEL_FORMAT", 0);
        asked = Ask_Export_BMP(&f, f.CurrDir(), o.FileName, o.Width, o.Height, o.Background, o.BmpFormat, o.LineWidth,
                               o.Display);
        break;
    case gtJPG:
        o.JpegQuality = Read_Opt_Int(Raster, "JPG_QUALITY", 0);
        asked = Ask_Export_JPEG(&f, f.CurrDir(), o.FileName, o.Width, o.Height, o.Background, o.JpegQuality,
                                o.LineWidth, o.Display);
        break;
    case gtPNG:
        o.PngCompression = Read_Opt_Int(Raster, "PNG_COMPRESSION", 0);
        o.PngProgressive = Read_Opt_Bool(Raster, "PNG_PROGRESSIVE", false);
        o.PngTransparent = Read_Opt_Bool(Raster, "PNG_TRANSPARENT", false);
        o.PngTrim = Read_Opt_Bool(Raster, "PNG_TRIM_BACKGROUND", false);
        asked = Ask_Export_PNG(&f, f.CurrDir(), o.FileName, o.Width, o.Height, o.Background, o.PngCompression,
                               o.PngProgressive, o.PngTransparent, o.TransparentColor, o.PngTrim, o.LineWidth,
                               o.Display);
        break;
    case gtTIF:
        o.TifCompression = Read_Opt_Int(Raster, "TIF_COMPRESSION", 0);
        o.TifFormat = Read_Opt_Int(Raster, "TIF_PIXEL_FORMAT", 0);
        asked = Ask_Export_TIFF(&f, f.CurrDir(), o.FileName, o.Width, o.Height, o.Background, o.TifCompression,
                                o.TifFormat, o.LineWidth, o.Display);
        break;
    }
    if (!asked) return;

    std::unique_ptr<TXBitmap> renderer;
    TFinally cleanup{[&] {
        renderer.reset();
        Current_Logger->Hides();
        switch (type) {
        case gtBMP: Write_Opt_Int(nullptr, Raster, "BMP_PIXEL_FORMAT", o.BmpFormat); break;
        case gtJPG: Write_Opt_Int(nullptr, Raster, "JPG_QUALITY", o.JpegQuality); break;
        case gtPNG:
            Write_Opt_Int(nullptr, Raster, "PNG_COMPRESSION", o.PngCompression);
            Write_Opt_Bool(nullptr, Raster, "PNG_PROGRESSIVE", o.PngProgressive);
            Write_Opt_Bool(nullptr, Raster, "PNG_TRANSPARENT", o.PngTransparent);
            Write_Opt_Bool(nullptr, Raster, "PNG_TRIM_BACKGROUND", o.PngTrim);
            break;
        case gtTIF:
            Write_Opt_Int(nullptr, Raster, "TIF_COMPRESSION", o.TifCompression);
            Write_Opt_Int(nullptr, Raster, "TIF_PIXEL_FORMAT", o.TifFormat);
            break;
        }
        Write_Opt_Int(nullptr, Raster, "LINE_WIDTH", o.LineWidth);
        Write_Opt_Bool(nullptr, Raster, "DISPLAY_OUTPUT", o.Display);
        QApplication::restoreOverrideCursor();
        f.SetPrinting(false);
    }};
    f.SetPrinting(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    static const char* lines[] = {"Exporting Bitmap...", "Exporting JPEG...", "Exporting PNG...", "Exporting TIFF..."};
    Current_Logger->Add(lines[type]);
    auto work = [&] {
        switch (type) {
        case gtBMP: {
            auto b = std::make_unique<TXBitmap>(&f);
            b->FPixelFormat = static_cast<TPixelFormat>(o.BmpFormat);
            renderer = std::move(b);
            break;
        }
        case gtJPG: {
            auto j = std::make_unique<TXJPEG>(&f);
            j->FQuality = o.JpegQuality;
            renderer = std::move(j);
            break;
        }
        case gtPNG: {
            auto p = std::make_unique<TXPNG>(&f);
            p->FCompression = static_cast<TPngCompressionLevel>(std::clamp(o.PngCompression, 0, 2));
            p->FTransparent = o.PngTransparent;
            p->FTransparentColor = o.TransparentColor;
            p->FProgressiveSave = o.PngProgressive;
            renderer = std::move(p);
            break;
        }
        case gtTIF: {
            auto t = std::make_unique<TXTIFF>(&f);
            t->FCompression = static_cast<TTiffCompression>(o.TifCompression);
            t->FFormat = static_cast<TImageFormat>(std::clamp(o.TifFormat, 0, 5));
            renderer = std::move(t);
            break;
        }
        }
        renderer->FWidth = o.Width, renderer->FHeight = o.Height;
        renderer->FFileName = o.FileName;
        renderer->FBkColor = o.Background;
        renderer->FLineWidthAdjustment = o.LineWidth;
        if (!renderer->CalculateTileSize() || !renderer->Render()) return;
        if (type == gtPNG && o.PngTrim) renderer->DIB = Trim_Whitespace(renderer->DIB);
        if (renderer->Save() && o.Display) Open_Hyperlink(o.FileName, 1);
    };
    if (type == gtBMP) {
        work();
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, TMsgDlgButtons{mbOK});
    }
}

}  // namespace

void TZb3DFrm::File_Export_BMP_Action_Execute() { Raster_Export(*this, gtBMP); }
void TZb3DFrm::File_Export_JPEG_Action_Execute() { Raster_Export(*this, gtJPG); }
void TZb3DFrm::File_Export_PNG_Action_Execute() { Raster_Export(*this, gtPNG); }
void TZb3DFrm::File_Export_TIFF_Execute() { Raster_Export(*this, gtTIF); }

void TZb3DFrm::File_Export_PDF_Action_Execute()
{
    const int ph = Panel->height() > 0 ? Panel->height() : 1;
    if (!Ask_Export_PDF(static_cast<double>(Panel->width()) / ph)) return;
    const int dpi = Pdf_Dpi(Read_Opt_Int("ZB3D_PDF", "PDF_DPI", 0));
    const bool display = Read_Opt_Bool("ZB3D_PDF", "PDF_DISPLAY", false);
    TXPDF pdf(this);
    TFinally cleanup{[] { Current_Logger->Hides(); }};
    pdf.FFileName = Read_Opt_Filename("ZB3D_PDF", "PDF_NAME", "");
    pdf.FWidth = Pdf_Pixels(Read_Opt_Float("ZB3D_PDF", "PDF_WIDTH", 0), dpi);
    pdf.FHeight = Pdf_Pixels(Read_Opt_Float("ZB3D_PDF", "PDF_HEIGHT", 0), dpi);
    pdf.FDpi = dpi;
    pdf.FBkColor = Background_Color();
    pdf.FLineWidthAdjustment = Read_Opt_Int("ZB3D_PDF", "LINE_WIDTH", 0);
    if (pdf.CalculateTileSize() && pdf.Render() && pdf.Save() && display) Open_Hyperlink(pdf.FFileName, 1);
}

void TZb3DFrm::Print()
{
    int max_res = 180;
    if (!Ask_Print_Quality(max_res)) return;
    TDialogQuestion q;
    q.Kind = TDialogKind::dkPrint;
    q.Caption = "Print";
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return;
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file prints into the private temporary folder; the finished document then
    // replaces the chosen file whole.
    std::string temp;
    if (!a.Files.empty()) {
        temp = Unique_Temp_File_Name("Zb3DPrint", ".pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(temp));
    } else {
        printer.setOutputFileName(QString());
        if (!a.Value.empty()) printer.setPrinterName(QString::fromStdString(a.Value));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Lock();
    auto* host = dynamic_cast<TZB3DMainFrm*>(window());
    const bool host_shown = host && host->isVisible();
    if (host_shown) host->hide();
    TFinally cleanup{[&] {
        Current_Logger->Hides();
        UnLock();
        if (host_shown) host->show();
        Render();
        QApplication::restoreOverrideCursor();
    }};
    Current_Logger->Add("Printing...");
    TXPrint p(this, &printer);
    p.FMaxRes = max_res;
    const bool printed = p.CalculateTileSize() && p.Print();
    if (temp.empty()) return;
    if (printed) {
        try {
            Copy_File_Atomic(temp, a.Files.front(), true);
        } catch (const std::exception& e) {
            Message_Dlg("Unable to save the printed file " + a.Files.front() + ": " + e.what(), mtError,
                        TMsgDlgButtons{mbOK});
        }
    }
    std::remove(temp.c_str());
}

QImage TZb3DFrm::GetCurrentScreen()
{
    TXBitmap b(this);
    const qreal r = Panel->devicePixelRatioF();
    b.FWidth = static_cast<int>(Panel->width() * r), b.FHeight = static_cast<int>(Panel->height() * r);
    b.FBkColor = Background_Color();
    b.FPixelFormat = pf24bit;
    Panel->FShowFocus = false;
    TFinally focus{[this] { Panel->FShowFocus = true; }};
    if (!b.CalculateTileSize() || !b.Render()) return {};
    QImage image = b.DIB.copy();
    image.setDotsPerMeterX(qRound(96 / 0.0254));
    image.setDotsPerMeterY(qRound(96 / 0.0254));
    return image;
}

QImage TZb3DFrm::Capture_Screen_Image()
{
    TXBitmap b(this);
    b.Silent = true;
    b.FDpi = Screen_Dpi();
    const qreal r = Panel->devicePixelRatioF();
    b.FWidth = static_cast<int>(Panel->width() * r), b.FHeight = static_cast<int>(Panel->height() * r);
    b.FBkColor = Background_Color();
    b.FPixelFormat = pf24bit;
    Restore_Projection_Matrix();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFinally restore{[this] {
        Restore_Projection_Matrix();
        QApplication::restoreOverrideCursor();
    }};
    if (!b.CalculateTileSize() || !b.Render()) return {};
    return b.DIB.copy();
}

bool TZb3DFrm::Capture_Screen_To_Bitmap(QImage& Bitmap)
{
    const QImage image = Capture_Screen_Image();
    if (image.isNull()) return false;
    Bitmap = image;
    return true;
}

void TZb3DFrm::Copy_Image()
{
    TScene_Memory_Node* orientation = Node_At(Orientation_Index);
    const bool shown = orientation && orientation->Checked();
    if (orientation) orientation->SetChecked(false);
    QImage image;
    {
        TFinally restore{[&] {
            if (orientation) orientation->SetChecked(shown);
        }};
        image = Capture_Screen_Image();
    }
    if (image.isNull()) {
        Devavu_Warning(" Unable to capture screen.", 0);
        return;
    }
    TCopy_Edit e;
    e.Crop = Read_Opt_Bool("ZB", "CROP_DISPLAY", false);
    e.Left = 0, e.Right = image.width(), e.Top = 0, e.Bottom = image.height();
    e.RemoveWhitespace = Read_Opt_Bool("ZB", "REMOVE_WHITESPACE", false);
    e.InnerBorder = Read_Opt_Bool("ZB", "INNER_BORDER", false);
    e.InnerColor = To_QColor(static_cast<TColor>(Read_Opt_Int("ZB", "INNER_COLOR", 0)));
    e.InnerThickness = Read_Opt_Int("ZB", "INNER_THICKNESS", 0);
    e.OuterBorder = Read_Opt_Bool("ZB", "OUTER_BORDER", false);
    e.OuterColor = To_QColor(static_cast<TColor>(Read_Opt_Int("ZB", "OUTER_COLOR", 0)));
    e.OuterThickness = Read_Opt_Int("ZB", "OUTER_THICKNESS", 0);
    QApplication::clipboard()->setImage(Edit_Copied_Image(image, e));
}

// ---------------------------------------------------------------- geometry exports

namespace {

constexpr const char* Obj_Section = "OBJ_EXPORT";
constexpr unsigned Obj_Export_Command = 969;

// The checked items below the Data node draw themselves; unchecked ones with their subtrees not.
void Draw_Data_Items(TZb3DFrm& f, TDrawBase& drawer, TDrawMode mode)
{
    for (TScene_Tree_Node* n = f.Data_Node()->FirstChild(); n; n = n->NextSibling())
        if (n->Checked() && n->Item()) n->Item()->Draw(&drawer, false, mode);
}

void Restore_Cursor_If(bool& busy)
{
    if (busy) QApplication::restoreOverrideCursor();
    busy = false;
}

}  // namespace

void TZb3DFrm::Export_Obj_Action_Execute()
{
    if (fFileName != "untitled")
        Write_Opt_String(nullptr, Obj_Section, "OUTPUT_FILE", Change_File_Ext(fFileName, ".Obj.Zip"));
    double ve = 0;
    if (!Try_Str_To_Float_Local(VExagEd->text().toStdString(), ve)) ve = WorldDim.VertExag;
    Write_Opt_Variant(nullptr, Obj_Section, "VERT_EXAG", TOpt_Variant(ve));
    if (!Launch_Command_On_Main_Datasheet(Obj_Export_Command, true, this, true, [] { return true; }, true, "")) return;

    bool busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFinally cursor{[&] { Restore_Cursor_If(busy); }};
    TDrawOBJ obj(Read_Opt_Float(Obj_Section, "VERT_EXAG", 0));
    obj.CSides = Read_Opt_Int("SYS", "CYLINDER_SIDES", 12);
    obj.WorldDim = WorldDim;
    obj.XYZOffset = {-WorldDim.West, -WorldDim.South, -WorldDim.Down};
    const double text_scaler = Read_Opt_Float(Obj_Section, "TEXT_SCALER", 1.0);
    obj.TextScaler = text_scaler;
    obj.UseRealWorldCoords = Read_Opt_Bool(Obj_Section, "REAL_WORLD_COORDS", false);
    obj.AxisOrientation = Read_Opt_Int(Obj_Section, "AXIS_ORIENTATION", 0) == 1 ? oaZUp : oaYUp;
    obj.LegendPosition = Read_Opt_Int(Obj_Section, "POSITION", 0);
    Draw_Data_Items(*this, obj, dmObj);
    // Legends are sized by the scene, not by the items' text factor.
    obj.TextScaler = 1;
    Draw_Legends(&obj);
    obj.TextScaler = text_scaler;
    obj.SaveToFile(Read_Opt_String(Obj_Section, "OUTPUT_FILE", ""), Read_Opt_Bool(Obj_Section, "ZIP_FILES", true));
}

void TZb3DFrm::File_Export_Collada_Action_Execute()
{
    if (!Geometry_Export_Accepts(CoordSystem.XY_Units)) {
        Message_Dlg("The file must have a coordinate reference system to be exported.", mtWarning, {mbOK});
        return;
    }
    SetPrinting(true);
    bool busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::unique_ptr<TdaeBase>> models;
    std::unique_ptr<TdaeColors> colors;
    std::unique_ptr<TKMZ> writer;
    TFinally cleanup{[&] {
        writer.reset();
        models.clear();
        colors.reset();
        Restore_Cursor_If(busy);
        SetPrinting(false);
        update();
    }};
    const std::vector<TTriangle_Entity> list = List_Triangle_Entities(*this, true);
    if (list.empty()) {
        Restore_Cursor_If(busy);
        Message_Dlg("No triangle based entities are available for export.", mtWarning, {mbOK});
        return;
    }
    std::string dae = Change_File_Ext(fFileName, ".dae"), png = Change_File_Ext(fFileName, ".png");
    std::vector<std::string> names;
    for (const TTriangle_Entity& e : list) names.push_back(e.Text);
    int index = 0;
    bool reset_origin = false, normals = false;
    Restore_Cursor_If(busy);
    if (!Ask_Export_Collada(dae, png, names, index, reset_origin, normals)) return;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    colors = std::make_unique<TdaeColors>();
    const TFVector3 origin = reset_origin ? TFVector3{static_cast<float>(WorldDim.West),
                                                      static_cast<float>(WorldDim.South), 0}
                                          : TFVector3{0, 0, 0};
    const bool degrees = CoordSystem.XY_Units == XY_DD;
    TDrawCollada drawer(colors.get(), origin, 0, degrees, 1.0);
    writer = std::make_unique<TKMZ>(dae, &models, colors.get(), 0, 0, 0, Project && Project->ZUnits() == Linear_Meters,
                                    WorldDim.West, WorldDim.South, WorldDim.Down, WorldDim.Up, 0, 1.0, 1.0,
                                    WorldDim.VertExag, normals, true, false);
    const TTriangle_Entity& chosen = list[static_cast<std::size_t>(index)];
    chosen.Item->Draw(&drawer, false, dmOpaque);
    if (dynamic_cast<T3DDrapeGrid*>(chosen.Item)) {
        // The drape's own raster is the texture.
        Copy_File_Logged(drawer.GetRasterPath(), png, "Collada texture file", true);
        Delete_File_If_Present(drawer.GetRasterPath(), "temporary Collada raster file");
    } else {
        colors->CreateTextureFile(png);
    }
    writer->SetTextureName(Extract_File_Name(png));
    if (auto model = drawer.SaveTodaeModel(0, chosen.Text, colors.get())) models.push_back(std::move(model));
    writer->SaveModel(dae);
}

void TZb3DFrm::File_Export_DXF_Action_Execute()
{
    std::string file = fFileName != "untitled" ? Change_File_Ext(fFileName, ".dxf") : std::string();
    bool open = Read_Opt_Bool("VN3D_DXF", "AUTO_OPEN", true);
    double ve = WorldDim.VertExag;
    std::string layer;
    bool default_color = false;
    TColor color = 0;
    if (!Ask_Export_DXF(file, layer, default_color, color, ve, open)) return;
    bool busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFinally cursor{[&] { Restore_Cursor_If(busy); }};
    Write_Opt_Bool(nullptr, "VN3D_DXF", "AUTO_OPEN", open);
    TDrawDXF dxf(file);
    dxf.CSides = Read_Opt_Int("SYS", "CYLINDER_SIDES", 12);
    dxf.SetVE(ve);
    try {
        dxf.InitHeader(layer, default_color, color, WorldDim.West, WorldDim.East, WorldDim.South, WorldDim.North,
                       WorldDim.Down, WorldDim.Up, ve);
        Draw_Data_Items(*this, dxf, dmOpaque);
        dxf.Close();
    } catch (const std::exception& e) {
        // The drawing stays unwritten: the target keeps what it held.
        open = false;
        Restore_Cursor_If(busy);
        Message_Dlg(std::string(e.what()) + ": Error creating - " + file, mtError, {mbOK});
    }
    if (open) Open_Document(file);
}
