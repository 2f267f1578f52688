/*
 * Turns boreholes into strip logs, either as one 2D diagram or as a PDF book with a page per
 * borehole. TStriplog_PDF::Process lists the boreholes and calls Page for each, which has a fresh
 * TStriplog_2D draw the diagram, renders it to a temporary PNG and returns the loaded image. Scale
 * and First carry over from page to page, so the order of the pages matters on an automatic scale.
 * The book is written to disk first and gets its bookmarks afterwards, since those are added to
 * the finished file.
 */
#include "compilers/striplog/StripLog2D.h"

#include "commands/Output_Services.h"
#include "compilers/common/BorePlot2D.h"
#include "core/Atomic_Output.h"
#include "core/Logged_File_Ops.h"
#include "core/Pdf_Bookmarks.h"
#include "core/Private_Temp_Folder.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/FDQuery.h"
#include "platform/MemoryStream.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <exception>
#include <filesystem>

namespace {

void Log_Line(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

TWormType Projection_Option()
{
    switch (Read_Opt_Int("LOG2D", "PROJECTION", 0)) {
    case 1: return wtUnwind;
    case 2: return wtVertical;
    case 3: return wtVerticalTVD;
    default: return wtNormal;
    }
}

}  // namespace

TStriplog_2D::TStriplog_2D() = default;
TStriplog_2D::~TStriplog_2D() = default;

// Hands over only a diagram that Process made itself. Zb2D is cleared with it so that no second
// pointer to the object stays behind; a diagram supplied by the caller stays in Zb2D, and the
// result is null.
std::unique_ptr<Zb2D_Object> TStriplog_2D::Release_Diagram()
{
    if (fOwned) Zb2D = nullptr;
    return std::move(fOwned);
}

bool TStriplog_2D::Process(const std::string& Borehole_Name)
{
    if (!dmf || !dmf->Connected()) {
        Log_Line("Error: Unable to create 2D striplog because no borehole database is open.");
        return false;
    }
    // Declared outside the try block because the plot keeps a pointer to this query and the tracks
    // read the Location row through it while drawing.
    TFDQuery location(&dmf->dmConnection);
    location.SetSQL("SELECT * FROM {id Location} WHERE {id Location}.{id Name} = :name");
    location.ParamByName("name").SetAsString(Borehole_Name);
    location.Open();
    if (location.Eof()) {
        Log_Line("Warning: Unable to create 2D striplog because borehole \"" + Borehole_Name + "\" was not found.");
        return false;
    }
    // A diagram already in Zb2D is drawn into, not replaced. That includes one left by an earlier
    // call whose diagram was not released.
    const bool made_here = !Zb2D;
    if (made_here) {
        fOwned = std::make_unique<Zb2D_Object>(zbSection);
        Zb2D = fOwned.get();
        if (Project)
            Zb2D->Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max,
                                          Project->Z.Min, Project->Z.Max);
    }
    bool ok = false;
    try {
        TBorePlot2D plot;
        plot.Location = &location;
        if (plot.Initialize(true, Projection_Option())) {
            plot.Exaggeration = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0.0);
            Zb2D->Header().VExag = plot.Exaggeration;
            ok = plot.Plot_Logs(Zb2D, 1, Borehole_Name, 0, 0, 1, 0, false, "", false);
        }
    } catch (const std::exception& e) {
        Log_Line(std::string("Error: Unable to create 2D striplog: ") + e.what());
        ok = false;
    }
    // Only a diagram made in this call is discarded on failure. Owner and plain pointer are reset
    // together, since Zb2D would otherwise point to a destroyed object.
    if (!ok && made_here) {
        fOwned.reset();
        Zb2D = nullptr;
    }
    return ok;
}

int Striplog_PDF_Dpi(int Option) { return Option == 0 ? 96 : Option == 1 ? 300 : 600; }

double Striplog_PDF_Manual_Scale(double Option, bool Metres) { return Metres ? Option / 2.54 : Option; }

TStriplog_PDF::TStriplog_PDF()
{
    // On automatic scale, First stays true until Page has measured a diagram, and the Scale of 0
    // stands for "not chosen yet".
    First = Read_Opt_Bool("LOG2D", "AUTO_SCALE", false);
    const bool metres = Project && Project->OutZUnits() == Linear_Meters;
    Scale = First ? 0 : Striplog_PDF_Manual_Scale(Read_Opt_Float("LOG2D", "MANUAL_SCALE", 20), metres);
    OnlyEnabled = Read_Opt_Bool("LOG2D", "ENABLED_ONLY", false);
    PdfName = Read_Opt_Filename("LOG2D", "ALL_TO_PDF", "");
    AutoDisplay = Read_Opt_Bool("LOG2D", "PDF_READER", false);
    Dpi = Striplog_PDF_Dpi(Read_Opt_Int("LOG2D", "PDF_DPI", 0));
    Mrgn = Read_Opt_Int("LOG2D", "MARGIN", 0);
    const std::string folder = Program_Temp_Folder();
    TmpZb2D = folder + "StripLog_PDF.Vn2d";
    TmpPng = folder + "StripLog_PDF.png";
}

TStriplog_PDF::~TStriplog_PDF() = default;

// Returns a null image on failure, which Process takes as the sign of a failed page. A bookmark is
// recorded only once the image has loaded.
QImage TStriplog_PDF::Page(const std::string& Name, double Easting, double Northing, int Page_Number)
{
    TStriplog_2D log;
    if (!log.Process(Name)) return {};
    std::unique_ptr<Zb2D_Object> diagram = log.Release_Diagram();
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    diagram->GetExtents(x_min, y_min, x_max, y_max);
    double ve = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1.0);
    if (ve <= 0) ve = 1;
    const double height = y_max - y_min;
    // A diagram 105 units high with an exaggeration of 2 gives 105 * 2 / 10.5 = 20 units per inch.
    // A manual scale of 0 or less is replaced in the same way.
    if (First || Scale <= 0) {
        // The first page fills 10.5 inches of height; the later pages keep its scale.
        Scale = height * ve / 10.5;
        First = false;
    }
    // A diagram without height leaves Scale at 0, so this page fails and the next one measures
    // again, although First is already false.
    if (!(Scale > 0)) return {};
    std::error_code ec;
    // Pages share one file name, so an image left from before must not be there to be loaded as
    // this page's. A missing file is no error.
    std::filesystem::remove(TmpPng, ec);
    QImage image;
    if (diagram->Create_Bitmap(TmpPng, Scale, Dpi, ve, false, 0, Mrgn) &&
        image.load(QString::fromStdString(TmpPng), "PNG")) {
        // Qt keeps image resolution in dots per metre: 300 dpi becomes 300 / 0.0254 = 11811 after
        // rounding.
        const int dots_per_metre = static_cast<int>(std::lround(Dpi / 0.0254));
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        // The three lists grow together, one entry per page made, and the page numbers rise, which
        // Process relies on when it builds the outline.
        BookmarkKeys.push_back(Point_Link_Key(Easting, Northing));
        BookmarkTitles.push_back(Name);
        BookmarkPages.push_back(Page_Number);
    } else {
        Log_Line("Warning: Unable to load the temporary StripLog PDF image of borehole \"" + Name + "\".");
        image = QImage();
    }
    if (std::filesystem::exists(TmpZb2D, ec)) Delete_File_Logged(TmpZb2D, "temporary StripLog diagram file");
    if (std::filesystem::exists(TmpPng, ec)) Delete_File_Logged(TmpPng, "temporary StripLog image file");
    return image;
}

// Returns true only when every borehole got its image. A false result can still come with a
// written book, in which the boreholes named in Failed have blank pages.
bool TStriplog_PDF::Process()
{
    std::string error;
    // Checked first, so an unusable output path ends the run before any borehole is drawn.
    if (!Check_Output_File_Logged(PdfName, "StripLog PDF file", error)) {
        Log_Line("Warning: " + error);
        return false;
    }
    if (!dmf || !dmf->Connected()) {
        Log_Line("Error: Unable to create the StripLog PDF file because no borehole database is open.");
        return false;
    }
    struct TBorehole {
        std::string Name;
        double Easting, Northing;
    };
    std::vector<TBorehole> holes;
    {
        // The rows are copied out and the query is gone at the end of this block, before the pages
        // run queries of their own on the same connection.
        TFDQuery q(&dmf->dmConnection);
        std::string sql = "SELECT {id BhId}, {id Name}, {id Easting}, {id Northing} FROM {id Location}";
        if (OnlyEnabled) sql += " WHERE {id Enabled} = {l True}";
        q.SetSQL(sql + " ORDER BY {id Name}");
        q.Open();
        for (; !q.Eof(); q.Next())
            holes.push_back({q.FieldByName("Name").AsString(), q.FieldByName("Easting").AsFloat(),
                             q.FieldByName("Northing").AsFloat()});
    }
    BookmarkKeys.clear();
    BookmarkTitles.clear();
    BookmarkPages.clear();
    Failed.clear();
    if (holes.empty()) {
        Log_Line("Warning: Unable to create the StripLog PDF file because no borehole was found.");
        return false;
    }

    // The book is made in memory and reaches the disk only through the atomic replace below, so a
    // failed run leaves an older book whole.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(Dpi);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        std::unique_ptr<QPainter> painter;
        for (std::size_t i = 0; i < holes.size(); ++i) {
            const QImage image = Page(holes[i].Name, holes[i].Easting, holes[i].Northing, static_cast<int>(i) + 1);
            if (image.isNull()) {
                Failed.push_back(holes[i].Name);
                Log_Line("Warning: The StripLog PDF page of borehole \"" + holes[i].Name + "\" has no strip log.");
            }
            // A page without an image keeps the size of a letter page.
            const QSizeF inches = image.isNull() ? QSizeF(8.5, 11)
                                                 : QSizeF(image.width() / double(Dpi), image.height() / double(Dpi));
            // The size must be set before the page it applies to begins. An image of 2550 by 3300
            // pixels at 300 dpi gives exactly 8.5 by 11 inches, and ExactMatch keeps odd sizes
            // from being swapped for a near standard one.
            pdf.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
            // The painter starts only after the first page has its size; later pages are opened
            // with newPage.
            if (!painter) {
                painter = std::make_unique<QPainter>();
                if (!painter->begin(&pdf)) {
                    Log_Line("Error: Unable to write the StripLog PDF file " + PdfName + ".");
                    return false;
                }
            } else {
                pdf.newPage();
            }
            // With the writer's resolution at Dpi and no margins, one image pixel is one device
            // unit, so the image covers the page.
            if (!image.isNull()) painter->drawImage(QRectF(0, 0, image.width(), image.height()), image);
        }
        // Ending the painter completes the PDF, and the writer and buffer are gone before bytes is
        // read below. The painter exists because holes is not empty.
        painter->end();
    }
    try {
        TMemoryStream out(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        Atomic_Write_Stream(PdfName, &out, "StripLog PDF file");
    } catch (const std::exception& e) {
        Log_Line(std::string("Error: Unable to write the StripLog PDF file: ") + e.what());
        return false;
    }

    // The outline has one entry per page in page order; a failed page keeps its place under
    // its borehole's name, so the later entries stay on their own pages.
    std::vector<std::string> keys, titles;
    // Here b walks the recorded bookmarks while i walks the boreholes. If the second of three
    // failed, BookmarkPages is 1, 3: page 2 does not match 3 and takes its entry from holes, then
    // page 3 matches.
    for (std::size_t i = 0, b = 0; i < holes.size(); ++i) {
        if (b < BookmarkPages.size() && BookmarkPages[b] == static_cast<int>(i) + 1) {
            keys.push_back(BookmarkKeys[b]);
            titles.push_back(BookmarkTitles[b]);
            ++b;
        } else {
            keys.push_back(Point_Link_Key(holes[i].Easting, holes[i].Northing));
            titles.push_back(holes[i].Name);
        }
    }
    std::string bookmark_error;
    // A failure here is only a warning, since the book itself is already on disk.
    if (!Add_Pdf_Bookmarks(PdfName, keys, titles, bookmark_error))
        Log_Line("Warning: Unable to add bookmarks to the StripLog PDF file: " + bookmark_error);
    Log_Line("Written: " + PdfName);
    if (AutoDisplay && std::filesystem::exists(PdfName)) Open_Output_File(PdfName);
    return Failed.empty();
}
