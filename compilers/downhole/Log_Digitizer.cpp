/*
 * Turns a scanned log curve into depth and value samples. TLogDig_Compiler reads its options on
 * construction; Process loads the image, checks the requested outputs and only then scans, taking
 * at most one sample from each pixel row. Scan_Row whitens ambiguous colours if asked to, finds
 * the curve by its colour and lets TLog_Calibrator turn the pixel position into depth and value.
 * The calibrator's constructor reads a text file in the line order that Save writes, so the two
 * must be changed together. The samples then go to a point track, a CSV file or both, as the
 * options ask.
 */
#include "compilers/downhole/Log_Digitizer.h"

#include "commands/Executor_Services.h"
#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

std::string Bare_Name(const std::string& File) { return std::filesystem::path(File).filename().string(); }

// A pixel as a 0x00BBGGRR colour value.
std::uint32_t Pixel_Colour(const QImage& Image, int X, int Y)
{
    const QRgb p = Image.pixel(X, Y);
    // QRgb holds red above green and blue, so the channels are put together the other way round
    // here: pure red gives 0x000000FF and pure blue 0x00FF0000.
    return static_cast<std::uint32_t>(qRed(p)) | static_cast<std::uint32_t>(qGreen(p)) << 8 |
           static_cast<std::uint32_t>(qBlue(p)) << 16;
}

// Hands out the lines strictly in order, so the fields must be read in the order they were
// written. It keeps references only: the list and the file name have to outlive the reader.
class TLine_Reader {
public:
    TLine_Reader(const TText_Lines& Lines, const std::string& File) : lines(Lines), file(File) {}
    const std::string& Next()
    {
        if (at >= lines.size()) throw Exception("Unexpected end of log calibration file: " + file);
        return lines[at++];
    }
    double Real()
    {
        const std::string& text = Next();
        double v = 0;
        if (!Try_Text_To_Float_Fmt(text, v, User_Format))
            throw EConvertError("'" + text + "' is not a valid floating point value");
        return v;
    }
    int Integer() { return Val_Text_To_Int(Next()); }

private:
    const TText_Lines& lines;
    const std::string& file;
    std::size_t at = 0;
};

}  // namespace

TLog_Calibrator::TLog_Calibrator()
{
    File_Name = Read_Opt_String("SYS", "PROJECT_FOLDER", "") + Calibration_File;
    if (!std::filesystem::exists(File_Name)) return;
    TText_Lines lines;
    if (!Load_Text_List(File_Name, &lines)) throw Exception("Unable to load log calibration file: " + File_Name);
    TLine_Reader r(lines, File_Name);
    Logarithmic = r.Next() == "1";
    Min_Depth = r.Real();
    Max_Depth = r.Real();
    Min_Value = r.Real();
    Max_Value = r.Real();
    Total_Points = r.Integer();
    // The count is checked before the loop because it bounds the index into Point_Array. The file
    // needs 6 lines plus 5 for each point, so 16 lines for 2 points; a shorter one throws in Next.
    if (Total_Points > Max_Points || Total_Points < 0)
        throw Exception("Too many points in log calibration file: " + File_Name);
    for (int k = 0; k < Total_Points; ++k) {
        TCalibration_Point& p = Point_Array[static_cast<std::size_t>(k)];
        p.Point_Depth = r.Real();
        p.Min_X = r.Integer();
        p.Min_Y = r.Integer();
        p.Max_X = r.Integer();
        p.Max_Y = r.Integer();
    }
}

void TLog_Calibrator::Save() const
{
    // The clamped count is also the one written, so the count line agrees with the point blocks
    // after it.
    const int n = std::clamp(Total_Points, 0, Max_Points);
    TText_Lines lines = {Logarithmic ? "1" : "0",
                         Float_To_General_Text(Min_Depth, User_Format),
                         Float_To_General_Text(Max_Depth, User_Format),
                         Float_To_General_Text(Min_Value, User_Format),
                         Float_To_General_Text(Max_Value, User_Format),
                         std::to_string(n)};
    for (int k = 0; k < n; ++k) {
        const TCalibration_Point& p = Point_Array[static_cast<std::size_t>(k)];
        lines.push_back(Float_To_General_Text(p.Point_Depth, User_Format));
        for (int v : {p.Min_X, p.Min_Y, p.Max_X, p.Max_Y}) lines.push_back(std::to_string(v));
    }
    if (!Save_Text_List(File_Name, &lines)) throw Exception("Unable to save log calibration file: " + File_Name);
}

// Fits a linear map to three calibration positions: both ends of the point nearest in Y and the
// Max end of the second nearest. Depth and Value stay untouched when the result is false.
bool TLog_Calibrator::Convert(int X, int Y, double& Depth, double& Value) const
{
    const int n = std::min(Total_Points, Max_Points);
    if (n < 2) return false;
    auto nearest = [&](int skip) {
        int best = -1;
        long long best_d = 0;
        for (int k = 0; k < n; ++k) {
            if (k == skip) continue;
            // Only the Y distance from the Min end counts, and a tie keeps the lower index. With
            // at least 2 points, skipping one still leaves a candidate, so -1 is not returned.
            const long long d = std::llabs(static_cast<long long>(Y) - Point_Array[static_cast<std::size_t>(k)].Min_Y);
            if (best < 0 || d < best_d) {
                best = k;
                best_d = d;
            }
        }
        return best;
    };
    const TCalibration_Point& a = Point_Array[static_cast<std::size_t>(nearest(-1))];
    const int b_index = nearest(static_cast<int>(&a - Point_Array.data()));
    const TCalibration_Point& b = Point_Array[static_cast<std::size_t>(b_index)];
    const long long g = a.Max_X - a.Min_X, h = a.Max_Y - a.Min_Y;
    const long long l = b.Max_X - a.Min_X, m = b.Max_Y - a.Min_Y;
    const long long det_i = g * m - h * l;
    // Zero means that the three positions lie on one line, for example because both ends of a
    // coincide; no unique map exists then.
    if (det_i == 0) return false;
    const double det = static_cast<double>(det_i);
    const double D = b.Point_Depth - a.Point_Depth;
    const double dx = X - a.Min_X, dy = Y - a.Min_Y;
    // Depth is constant along a and changes by D on the way to b's Max end. With a from (0,0) to
    // (200,0) at depth 100 and b's Max end at (200,100) at depth 110, det is 20000, and pixel
    // (50,25) gives 200 * 10 / 20000 * 25 + 100 = 102.5.
    Depth = (-(D * h) / det) * dx + (g * D / det) * dy + a.Point_Depth;
    // The value is Min_Value at a's Min end and c higher at both Max ends. For the same positions
    // and a range of 0 to 100, r is 0.5 and t is 0, so column 50 gives 25. A logarithmic scale
    // interpolates the exponent, so halfway from 1 to 100 is 10, and both limits must be positive.
    const double c = Logarithmic ? std::log10(Max_Value) - std::log10(Min_Value) : Max_Value - Min_Value;
    const double r = (c * m - c * h) / det, t = (g * c - l * c) / det;
    Value = Logarithmic ? std::pow(10.0, r * dx + t * dy + std::log10(Min_Value)) : r * dx + t * dy + Min_Value;
    return true;
}

// Integer division rounds the middle down: columns 10 and 13 give 11. A method other than 1 or 2
// takes the first column.
int Sampled_Column(int Method, int First, int Last)
{
    switch (Method) {
    case 1: return (First + Last) / 2;
    case 2: return Last;
    default: return First;
    }
}

// Changes the row in place: Inferior pixels turn white only if both colours were found, so a row
// showing just one of them keeps its pixels.
void Filter_Row_Colours(QImage& Image, int Row, std::uint32_t Superior, std::uint32_t Inferior)
{
    bool has_superior = false, has_inferior = false;
    for (int x = 0; x + 1 < Image.width(); ++x) {
        const std::uint32_t c = Pixel_Colour(Image, x, Row);
        has_superior = has_superior || c == Superior;
        has_inferior = has_inferior || c == Inferior;
    }
    if (!has_superior || !has_inferior) return;
    for (int x = 0; x < Image.width(); ++x)
        if (Pixel_Colour(Image, x, Row) == Inferior) Image.setPixel(x, Row, qRgb(255, 255, 255));
}

TLogDig_Compiler::TLogDig_Compiler()
{
    const std::string S = "LOGDIG";
    Image_Name = Read_Opt_Filename(S, "IMAGE_NAME", "");
    Track_Color = static_cast<std::uint32_t>(Read_Opt_Color(S, "TRACK_COLOR", 0));
    Clip = Read_Opt_Bool(S, "CLIP", false);
    Min_Clip_Depth = Read_Opt_Float(S, "MIN_CLIP_DEPTH", 0.0);
    Max_Clip_Depth = Read_Opt_Float(S, "MAX_CLIP_DEPTH", 0.0);
    Save_As_Pdata = Read_Opt_Bool(S, "OUTPUT_PDATA", false);
    Log_Name = Read_Opt_String(S, "LOG_NAME", "");
    Track_Name = Read_Opt_String(S, "TRACK", "");
    Confirm = Read_Opt_Bool(S, "CONFIRM", false);
    Backup = Read_Opt_Bool(S, "BACKUP", false);
    Save_As_CSV = Read_Opt_Bool(S, "OUTPUT_CSV", false);
    CSV_File_Name = Read_Opt_Filename(S, "CSV_FILE", "");
    Show_CSV = Read_Opt_Bool(S, "SHOW_CSV", false);
    Sampling_Method = Read_Opt_Int(S, "SAMPLING_METHOD", 0);
    Disambiguate = Read_Opt_Bool(S, "DISAMBIGUATE", false);
    Primary_Superior_Color = static_cast<std::uint32_t>(Read_Opt_Int(S, "PRIMARY_SUPERIOR", 0));
    Primary_Inferior_Color = static_cast<std::uint32_t>(Read_Opt_Int(S, "PRIMARY_INFERIOR", 0));
    Secondary_Filter = Read_Opt_Bool(S, "SECONDARY_FILTER", false);
    Secondary_Superior_Color = static_cast<std::uint32_t>(Read_Opt_Int(S, "SECONDARY_SUPERIOR", 0));
    Secondary_Inferior_Color = static_cast<std::uint32_t>(Read_Opt_Int(S, "SECONDARY_INFERIOR", 0));
    // The name is looked up only with an open database. Otherwise Track keeps its initial value,
    // and Process refuses a negative one when point data is to be saved.
    if (dmf && dmf->Connected() && !Track_Name.empty()) Track = dmf->GetTrackId(Track_Name, dttPData);
}

bool TLogDig_Compiler::Scan_Row(QImage& Image, const TLog_Calibrator& Cal, int Row, double& Depth,
                                double& Value) const
{
    // The filters change pixels, so they must run before the colour search; the second filter
    // already sees the white pixels left by the first.
    if (Disambiguate) {
        Filter_Row_Colours(Image, Row, Primary_Superior_Color, Primary_Inferior_Color);
        if (Secondary_Filter) Filter_Row_Colours(Image, Row, Secondary_Superior_Color, Secondary_Inferior_Color);
    }
    for (int x = 0; x < Image.width(); ++x) {
        // On a tilted scan the depth changes along the row, so it is computed and clipped anew at
        // each column up to the first curve pixel. Depths equal to a clip limit are kept.
        if (!Cal.Convert(x, Row, Depth, Value)) return false;
        if (Clip && (Depth < Min_Clip_Depth || Depth > Max_Clip_Depth)) return false;
        if (Pixel_Colour(Image, x, Row) != Track_Color) continue;
        // The search goes on to the end of the row and ignores gaps: hits at 10, 11 and 40 give
        // the span 10 to 40, from which sampling method 1 takes column 25.
        int last = x;
        for (int k = x + 1; k < Image.width(); ++k)
            if (Pixel_Colour(Image, k, Row) == Track_Color) last = k;
        return Cal.Convert(Sampled_Column(Sampling_Method, x, last), Row, Depth, Value);
    }
    return false;
}

bool TLogDig_Compiler::Process()
{
    std::unique_ptr<QImage> loaded = Image_Name.empty() ? nullptr : Load_Image_File(Image_Name);
    if (!loaded || loaded->isNull()) {
        Say("Warning: " + Bare_Name(Image_Name) + " is not a valid bitmap image.");
        return false;
    }
    // The row filters rely on this format: setPixel takes a colour here, but a palette index in an
    // indexed image. They alter this copy in memory, not the file.
    QImage image = loaded->convertToFormat(QImage::Format_RGB32);
    loaded.reset();
    const TLog_Calibrator cal;

    int bh = -1;
    // The database conditions are settled before the scan, so a refusal leaves the track
    // untouched. The confirmation belongs to this branch and is not asked for when only a CSV file
    // is written.
    if (Save_As_Pdata) {
        if (Confirm) {
            std::string text = "The information listed below should be carefully reviewed before proceeding.\r\r"
                               "Image Name = " +
                               Bare_Name(Image_Name) + "\rBorehole Name = " + Log_Name + "\rTrack Name = " +
                               Track_Name + "\r" + (cal.Logarithmic ? "Scaling = Logarithmic" : "Scaling = Linear") +
                               "\r";
            if (Clip)
                text += "Clipped to ...\r   Minimum Depth = " + Float_To_Fixed_Text(Min_Clip_Depth, 2, User_Format) +
                        "\r   Maximum Depth = " + Float_To_Fixed_Text(Max_Clip_Depth, 2, User_Format) + "\r";
            text += "\rContinue?";
            if (Message_Dlg(text, mtInformation, mbOKCancel) != mrOk) return false;
        }
        if (!dmf || !dmf->Connected()) {
            Say("Error: Unable to save digitized samples because no borehole database is open.");
            return false;
        }
        bh = dmf->GetBoreholeByName(Log_Name);
        if (bh < 0) {
            Say("Error: The borehole \"" + Log_Name + "\" was not found; the log was not digitized.");
            return false;
        }
        if (Track < 0) {
            Say("Error: The point-data track \"" + Track_Name + "\" was not found; the log was not digitized.");
            return false;
        }
        if (Backup) {
            const TExecutor_Services& s = Executor_Services();
            if (!s.Backup_Database) {
                Say("Error: The database backup is not built yet.");
                return false;
            }
            const int answer = s.Backup_Database(true, "");
            if (answer == 2 || answer < 0) return false;
        }
    }
    TText_Lines csv;
    if (Save_As_CSV) {
        std::string why;
        if (CSV_File_Name.empty() || !Check_Output_File_Logged(CSV_File_Name, "CSV file", why)) {
            Say("Error: The CSV file [" + Bare_Name(CSV_File_Name) + "] is open within another application (probably "
                "Excel).  Close the file and try again.");
            return false;
        }
        csv.push_back("\"Depth\",\"Value\"");
    }

    if (Current_Logger) Current_Logger->Percent(0, 100);
    Say("Scanning raster image ...");
    std::vector<std::pair<double, double>> samples;
    for (int y = 0; y < image.height(); ++y) {
        double depth = 0, value = 0;
        if (Scan_Row(image, cal, y, depth, value)) {
            samples.emplace_back(depth, value);
            // The CSV text is rounded to 2 decimals for depth and 8 for value, while the database
            // receives the unrounded numbers.
            if (Save_As_CSV)
                csv.push_back("\"" + Float_To_Text(depth, 2) + "\",\"" + Float_To_Text(value, 8) + "\"");
        }
        if (y % 2 == 1 && Current_Logger) Current_Logger->Percent(y, image.height() - 1);
    }

    // Without samples nothing is deleted, and the first element read below is sure to exist.
    if (Save_As_Pdata && !samples.empty()) {
        // A new run over the same depths replaces the samples an earlier run wrote there.
        double lo = samples.front().first, hi = lo;
        // Both ends are searched for, as depth need not grow from row to row. Samples from 102.5
        // to 110 replace stored rows at 102.5, 105 and 110 but leave those at 100 and 120.
        for (const auto& s : samples) {
            lo = std::min(lo, s.first);
            hi = std::max(hi, s.first);
        }
        TFDConnection& c = dmf->dmConnection;
        {
            // The delete and the inserts are committed together, and the inner block ends the
            // guard before OpenDataBase is called.
            TTransaction_Guard transaction(c);
            c.ExecSQL("DELETE FROM {id Point} WHERE {id BhId} = :BhId AND {id PointTypeId} = :Track AND {id Depth} >= "
                      ":Lo AND {id Depth} <= :Hi",
                      {TVariant(bh), TVariant(Track), TVariant(lo), TVariant(hi)});
            for (const auto& [depth, value] : samples)
                c.ExecSQL("INSERT INTO {id Point}( {id PointTypeId}, {id BhId}, {id Depth}, {id Value} )  VALUES( "
                          ":Track, :BhId, :Depth, :Value ) ",
                          {TVariant(Track), TVariant(bh), TVariant(depth), TVariant(value)});
            transaction.Commit();
        }
        dmf->OpenDataBase();
    }
    if (Save_As_CSV) {
        // Point data is already committed by now, so a failed save returns false without taking
        // those rows back.
        if (!Save_Text_List(CSV_File_Name, &csv)) {
            Say("Error: The CSV file [" + Bare_Name(CSV_File_Name) + "] could not be saved.");
            return false;
        }
        const bool batch = Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode());
        if (Show_CSV && !batch) Open_Document(CSV_File_Name);
    }
    return true;
}
