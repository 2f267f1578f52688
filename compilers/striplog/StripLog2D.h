#pragma once
// One borehole's strip log as a 2D section diagram (TStriplog_2D) and the strip logs of all
// boreholes, or the enabled ones, as one PDF book (TStriplog_PDF), one page per borehole with a
// bookmark naming it. Options of section LOG2D (PROJECTION, ENABLED_ONLY, ALL_TO_PDF,
// PDF_READER, PDF_DPI, AUTO_SCALE, MANUAL_SCALE, MARGIN) and PROFILE_OPTIONS
// VERTICAL_EXAGGERATION; the track layout is the strip-log engine's (BorePlot2D.h).

#include <memory>
#include <string>
#include <vector>

class QImage;
class Zb2D_Object;

class TStriplog_2D {
public:
    TStriplog_2D();
    ~TStriplog_2D();
    // The target diagram: handed in by the caller (not owned) or made by Process.
    Zb2D_Object* Zb2D = nullptr;
    // Draws the named borehole. A name matching no location writes "Warning: Unable to create
    // 2D striplog because borehole "<name>" was not found." and answers false; on any failure a
    // diagram Process made is freed and Zb2D cleared, one handed in stays with its owner.
    bool Process(const std::string& Borehole_Name);
    // The diagram Process made, handed over.
    std::unique_ptr<Zb2D_Object> Release_Diagram();

private:
    std::unique_ptr<Zb2D_Object> fOwned;
};

class TStriplog_PDF {
public:
    // Reads the options; the temporary files lie in the program's private temporary folder.
    TStriplog_PDF();
    ~TStriplog_PDF();

    bool First = false;
    double Scale = 0;
    std::string TmpZb2D, TmpPng;
    bool OnlyEnabled = false;
    std::string PdfName;
    int Dpi = 96;
    int Mrgn = 0;
    bool AutoDisplay = false;
    // One entry per page that got its image, each with the page number it belongs to.
    std::vector<std::string> BookmarkKeys, BookmarkTitles;
    std::vector<int> BookmarkPages;
    // Boreholes whose page has no strip log.
    std::vector<std::string> Failed;

    // Writes the PDF, one page per borehole; true when every page got its strip log. A page
    // that fails stays blank, is named in a warning and gets no bookmark.
    bool Process();
    // The image of the borehole's page, or a null image; on success its bookmark is recorded.
    QImage Page(const std::string& Name, double Easting, double Northing, int Page_Number);
};

// The page resolution of option PDF_DPI: 0 96 dpi, 1 300 dpi, any other 600 dpi.
int Striplog_PDF_Dpi(int Option);
// The drawing scale of option MANUAL_SCALE in the project's output Z units.
double Striplog_PDF_Manual_Scale(double Option, bool Metres);
