/*
 * Turns a saved 2D section diagram into upright image panels in a 3D scene. Process first has
 * Render_Section_Bitmap load the diagram and draw it to a temporary PNG, then asks Section_Strips
 * how the image columns fall on the trace, and embeds one cropped panel for each strip that shows.
 * The loaded diagram, the image and the file name are members that rendering fills and Process
 * reads afterwards, so the order is fixed; the destructor removes the temporary file.
 */
#include "compilers/scenecontent/Section_Profile.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "core/Geometry.h"
#include "core/Image_Output.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace {

const char* const S = "SECTION_PROFILE";
constexpr TColor White = 0xFFFFFF;

// lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Nearest(double v) { return static_cast<int>(std::lround(v)); }

xy_type Lerp(const xy_type& a, const xy_type& b, double t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }

double Trace_Length(const std::vector<xy_type>& Points)
{
    double l = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) l += XY_Distance(Points[i - 1], Points[i]);
    return l;
}

std::string Crop_Explanation(int Top, int Bottom, int Left, int Right)
{
    std::string why;
    if (!(Top < Bottom)) why += "\r\nTop > Bottom";
    if (!(Left < Right)) why += "\r\nLeft > Right";
    return why;
}

}  // namespace

// Gives n + 1 strips for n points: one before the first point, one per segment, one after the
// last. For points (0,0), (100,0), (100,50) with X_Min -10, Range 200 and Width 1000, the trace is
// 150 long, c0 is 50 and A is 750, so the strips are [0,50), [50,550), [550,800) and [800,1000).
std::vector<TSection_Strip> Section_Strips(const std::vector<xy_type>& Points, double X_Min, double Range, int Width)
{
    std::vector<TSection_Strip> strips;
    const std::size_t n = Points.size();
    if (n < 2) return strips;
    const double L = Trace_Length(Points);
    const int c0 = Nearest(-X_Min * Width / Range);
    const int A = Nearest(L * Width / Range);
    int p = c0, segment = 0;
    for (std::size_t j = 0; j <= n; ++j) {
        TSection_Strip s;
        if (j == 0) {
            s.Left = 0;
            s.Right = c0;
            // A negative X_Min lies behind P0.
            Offset_XY_By_Azimuth(Points[0], XY_Azimuth(Points[0], Points[1]), X_Min, s.Start);
            s.End = Points[0];
        } else if (j < n) {
            // Each segment is rounded by itself, but p carries the running sum, so a strip starts
            // exactly where the one before it ends and no pixel column is lost or doubled between
            // them.
            segment = Nearest(A * XY_Distance(Points[j - 1], Points[j]) / L);
            s.Left = p;
            s.Right = p + segment;
            s.Start = Points[j - 1];
            s.End = Points[j];
        } else {
            // The last strip takes whatever columns remain, rounding leftovers included, and its
            // end point is worked out from those columns: 200 of 1000 pixels over a range of 200
            // reach 40 past the last point.
            s.Left = p;
            s.Right = Width;
            s.Start = Points[n - 1];
            Offset_XY_By_Azimuth(Points[n - 1], XY_Azimuth(Points[n - 2], Points[n - 1]),
                                 Range * (Width - p) / Width, s.End);
        }
        strips.push_back(s);
        if (j > 0) p += segment;
    }
    return strips;
}

TSectionProfile::TSectionProfile(Zb3D_Object* Scene, const std::string& Input_Name)
    : fInputName(Input_Name), Zb3D(Scene)
{
}

// The error_code form of remove keeps a missing or locked file from throwing out of the
// destructor. An empty name means rendering never got as far as choosing a file.
TSectionProfile::~TSectionProfile()
{
    png.reset();
    VnzList.reset();
    if (!fDibName.empty()) {
        std::error_code ec;
        std::filesystem::remove(fDibName, ec);
    }
}

bool TSectionProfile::Render_Section_Bitmap()
{
    if (fInputName.empty() || !Locate_Input_File_Logged(fInputName, "section/profile Zembra2D input file"))
        return false;
    Current_Logger->Add("Converting Zembra/2D file to Zembra/3D file ...");
    const int resolution = Read_Opt_Int(S, "RESOLUTION", 600);
    const bool auto_patterns = Read_Opt_Bool(S, "AUTO_PATTERN_SCALING", true);
    const double h_scaler = Read_Opt_Float(S, "HPAT_SCALER", 1);
    const double v_scaler = Read_Opt_Float(S, "VPAT_SCALER", 1);
    const int line_width = Read_Opt_Int(S, "LINE_WIDTH", 0);

    VnzList = std::make_unique<Zb2D_Object>(zbUnknown);
    if (!Load_Diagram_Logged(VnzList.get(), fInputName, "section/profile Zembra2D input file", nullptr)) return false;
    const Rectangle_Type bounds = VnzList->Header().GetBounds();
    // A missing surface and an exaggeration that is infinite, NaN, zero or negative all fall back
    // to 1, as the value goes into the raster sizing.
    const double ve = VnzList->VNSurface && std::isfinite(VnzList->VNSurface->VertExag) && VnzList->VNSurface->VertExag > 0
                          ? VnzList->VNSurface->VertExag
                          : 1;
    TRaster_Job job;
    // The sizing warns by itself when the diagram has no extent.
    if (!Fit_Raster_Scale(bounds.X_Max - bounds.X_Min, bounds.Y_Max - bounds.Y_Min, ve, resolution, job.X_Scale,
                          job.Y_Scale, job.Columns, job.Rows))
        return false;
    // The name is stored before the export starts, so the destructor also clears away a file left
    // by a failed export.
    fDibName = Unique_Temp_File_Name("~export", ".png");
    job.Resolution = resolution;
    job.Extents = bounds;
    job.VertExag = ve;
    job.Dynamic_Pattern_Scaling = auto_patterns;
    job.Horz_Pattern_Scaler = h_scaler;
    job.Vert_Pattern_Scaler = v_scaler;
    job.Line_Width_Adj = line_width;
    const TRaster_Exporter_Ref exporter = std::make_shared<TPngExporter>("", fDibName);
    if (!Export_Diagram_Raster(*VnzList, exporter, job, false, false)) {
        Current_Logger->Add("Error: ExportBitmap Failed!");
        return false;
    }
    png = std::make_unique<QImage>();
    return Load_Graphic_Logged(png.get(), fDibName, "section/profile temporary PNG file");
}

bool TSectionProfile::Process()
{
    if (!Zb3D || !Render_Section_Bitmap()) return false;
    const TZbHeader7& h = VnzList->Header();
    const std::vector<xy_type>& points = h.ProfilePoints;
    if (points.size() < 2) {
        Current_Logger->Add("Error: Profile export requires at least two profile points.");
        return false;
    }
    const double L = Trace_Length(points);
    // Section_Strips divides by both the trace length and the width range, so values near zero are
    // refused here, before the group is added to the scene.
    if (std::fabs(L) <= 1e-7) {
        Current_Logger->Add("Error: Profile export length is zero.");
        return false;
    }
    const double W = h.X_Max - h.X_Min;
    if (std::fabs(W) <= 1e-7) {
        Current_Logger->Add("Error: Profile export bitmap width range is zero.");
        return false;
    }
    TScene_Element* group = Zb3D->group("Section");
    const int w = png->width(), rows = png->height();
    const double zb = h.Y_Min, zt = h.Y_Max;
    for (const TSection_Strip& s : Section_Strips(points, h.X_Min, W, w)) {
        if (!(s.Left < s.Right)) continue;
        // The crop is limited to the image, and the panel ends move with it, measured against the
        // unclamped span. A strip [-50,150) starts at column 0, so its panel begins 50/200, a
        // quarter of the way, from Start to End; without this the picture would be stretched over
        // the whole segment.
        const int left = std::max(s.Left, 0), right = std::min(s.Right, w);
        if (!(left < right)) continue;
        const double span = s.Right - s.Left;
        const xy_type a = Lerp(s.Start, s.End, (left - s.Left) / span);
        const xy_type b = Lerp(s.Start, s.End, (right - s.Left) / span);
        QImage strip;
        try {
            strip = png->copy(left, 0, right - left, rows);
            // QImage reports a failed copy with a null image, so it is turned into the same
            // exception and one handler logs both cases. Panels embedded before the failure stay
            // in the scene.
            if (strip.isNull()) throw std::bad_alloc();
        } catch (const std::bad_alloc&) {
            // The copy of a large strip is the only image allocation that can fail here.
            Current_Logger->Add("Error: %s\r\nCrop Rectangle: Top: %d, Bottom: %d, Left: %d, Right: %d  %s",
                                {std::string("Out of memory while copying the image strip"), 0, rows, left, right,
                                 Crop_Explanation(0, rows, left, right)});
            return false;
        }
        // The corners run bottom and top at the left end, then top and bottom at the right end;
        // another order would turn or mirror the picture.
        Zb3D->embed_bitmap(group, "Panel", strip, true, White, 0, {a.X, a.Y, zb}, {a.X, a.Y, zt}, {b.X, b.Y, zt},
                           {b.X, b.Y, zb});
    }
    return true;
}

void Install_Section_Profile_To_3D(TOutput_Services& Services)
{
    // The profile lives for one conversion, and its temporary PNG goes when the lambda returns.
    // The panels are handed over as images, not as that file's name.
    Services.Section_Profile_To_3D = [](Zb3D_Object& Scene, const std::string& Diagram_File) {
        TSectionProfile profile(&Scene, Diagram_File);
        return profile.Process();
    };
}
