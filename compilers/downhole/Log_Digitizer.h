#pragma once
// Digitizing scanned paper logs. TLog_Calibrator holds the calibration of one image: the value
// scale (linear or base-10 logarithmic), the values at the track's minimum and maximum edges,
// and up to 101 calibration points, each a depth with the pixels of both edges at that depth. It
// lives in "Log_Digitizing_Calibration_Points.Txt" of the project folder (SYS PROJECT_FOLDER),
// one value per line, reals in the user's number format; a missing file gives the defaults.
// Convert maps a pixel to (depth, value) by the affine map through the minimum and maximum
// edges of the point nearest in row and the maximum edge of the next nearest; it never changes
// the calibration itself.
//
// TLogDig_Compiler (section LOGDIG) walks the image row by row, samples one pixel of the curve
// colour per row (its leftmost, middle or rightmost pixel), optionally after erasing a crossing
// curve's colour on rows where two filter colours meet, and writes the samples as a CSV file
// ("Depth","Value") and/or as point data of one borehole and track, where they replace the
// track's samples in the depth range digitized. An unknown borehole or track is refused.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QImage;

struct TCalibration_Point {
    double Point_Depth = 0;
    std::int32_t Min_X = -1, Min_Y = -1;
    std::int32_t Max_X = -1, Max_Y = -1;
};

class TLog_Calibrator {
public:
    static constexpr int Max_Points = 101;
    static constexpr const char* Calibration_File = "Log_Digitizing_Calibration_Points.Txt";

    // Loads the project's calibration file when it exists. Raises "Unable to load log
    // calibration file: ", "Unexpected end of log calibration file: " (with the file name), the
    // number reader's conversion error, or "Too many points in log calibration file: ".
    TLog_Calibrator();

    // False with fewer than two points or when the three edges lie on one line.
    bool Convert(int X, int Y, double& Depth, double& Value) const;
    // Raises "Unable to save log calibration file: " + the file name.
    void Save() const;

    std::string File_Name;
    bool Logarithmic = false;
    double Min_Depth = 0, Max_Depth = 10;
    double Min_Value = 10, Max_Value = 100;
    std::int32_t Total_Points = 0;
    std::array<TCalibration_Point, Max_Points> Point_Array{};
};

// One row's sampled column among the curve pixels from First to Last: 0 First, 1 their middle
// (rounded down), 2 Last; any other method First.
int Sampled_Column(int Method, int First, int Last);

// The colour filter of one row: when both Superior and Inferior occur in columns 0 to width - 2,
// every pixel of Inferior on the row turns white. Colours are 0x00BBGGRR values.
void Filter_Row_Colours(QImage& Image, int Row, std::uint32_t Superior, std::uint32_t Inferior);

class TLogDig_Compiler {
public:
    // Reads the LOGDIG options.
    TLogDig_Compiler();

    bool Process();

    std::string Image_Name;
    std::uint32_t Track_Color = 0;
    bool Clip = false;
    double Min_Clip_Depth = 0, Max_Clip_Depth = 0;
    bool Save_As_Pdata = false;
    std::string Log_Name;
    int Track = -1;
    std::string Track_Name;
    bool Backup = false, Confirm = false;
    bool Save_As_CSV = false;
    std::string CSV_File_Name;
    bool Show_CSV = false;
    int Sampling_Method = 0;
    bool Disambiguate = false;
    std::uint32_t Primary_Superior_Color = 0, Primary_Inferior_Color = 0;
    bool Secondary_Filter = false;
    std::uint32_t Secondary_Superior_Color = 0, Secondary_Inferior_Color = 0;

    // The row's sample, or false.
    bool Scan_Row(QImage& Image, const TLog_Calibrator& Cal, int Row, double& Depth, double& Value) const;
};
