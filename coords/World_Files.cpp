/*
 * Reads, writes, names and finds the small text files that place a raster image, and converts
 * between their six numbers and the image's outer rectangle. For input, Find_World_File chooses
 * where the extent comes from; for a world file it settles the name, and World_Image_Extent then
 * gets the pixel counts, parses the numbers with Read_World_File and works out the corners. For
 * output, Write_World_File_For_Extent derives the numbers from a rectangle and passes them to
 * Write_World_File. The two conversions must stay exact inverses, half-pixel shift included.
 */
#include "coords/World_Files.h"

#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

bool Parse_World_Number(const std::string& line, double& value)
{
    const std::string text = Trim(line);
    double v = 0;
    // The invariant form is tried first, so a text valid in both forms does not depend on the
    // user's settings. On failure value is left as it was.
    if (text.empty() || !(Try_Val_Text_To_Float(text, v) || Try_Text_To_Float_Fmt(text, v, User_Format))) return false;
    value = v;
    return true;
}

void Log(const std::string& text)
{
    // Without a logger the text is dropped and the caller carries on.
    if (Current_Logger) Current_Logger->Add(text);
}

// Either source is enough, and DNA may be null. The answer only changes the wording of the
// rotation warning.
bool Batch_Run() { return (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode(); }

std::uint32_t Le32(const unsigned char* p)
{
    // Built byte by byte, so the result does not depend on the host's byte order. The casts come
    // before the shifts because a high byte of 0x80 or more shifted by 24 would not fit a signed
    // int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Ten fixed decimals limit very small pixel sizes: 0.000000123456 is written as 0.0000001235.
std::string World_Number_Text(double Value) { return Float_To_Fixed_Text(Value, 10, Fixed_Format); }

bool Write_World_File(const std::string& FileName, const TWorld_Values& Values, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (FileName.empty()) return rep.Error("Output world file is blank.");
    // The check is handed Result itself, so no further message is added here.
    if (!Check_Output_File_Logged(FileName, "world file", Result)) return false;
    // File order is A, D, B, E, C, F, not alphabetical. The targets array in Read_World_File must
    // list the same order.
    const TText_Lines lines{World_Number_Text(Values.A), World_Number_Text(Values.D), World_Number_Text(Values.B),
                            World_Number_Text(Values.E), World_Number_Text(Values.C), World_Number_Text(Values.F)};
    TZap_Conversion_Result saved;
    if (!Save_Text_List(FileName, &lines, &saved)) {
        std::string why = "The world file could not be written.\r\n" + FileName;
        // The save reports into a local result, and only its last error text is passed on; the
        // general text stands when there is none.
        for (int i = 0; i < saved.Message_Count(); ++i)
            if (saved.Messages(i).Kind == mk_Error) why = saved.Messages(i).Text;
        return rep.Error(why);
    }
    return rep.Done("Wrote world file: " + FileName);
}

bool Read_World_File(const std::string& FileName, TWorld_Values& Values, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    // Cleared first, then filled number by number. If the fourth line is bad, A, D and B are
    // already set and the rest are zero, so the values count only when the result is true.
    Values = TWorld_Values{};
    if (FileName.empty()) return rep.Error("Input world file is blank.");
    TText_Lines lines;
    TZap_Conversion_Result loaded;
    if (!Load_Text_List(FileName, &lines, &loaded)) {
        std::string why = "The world file could not be read.";
        for (int i = 0; i < loaded.Message_Count(); ++i)
            if (loaded.Messages(i).Kind == mk_Error) why = loaded.Messages(i).Text;
        return rep.Error(why + "\r\n" + FileName);
    }
    if (lines.size() < 6) return rep.Error("World file must contain six numeric lines.\r\n" + FileName);
    double* targets[6] = {&Values.A, &Values.D, &Values.B, &Values.E, &Values.C, &Values.F};
    for (int i = 0; i < 6; ++i)
        if (!Parse_World_Number(lines[static_cast<std::size_t>(i)], *targets[i]))
            return rep.Error("World file contains an invalid numeric value.\r\n" + FileName);
    return rep.Done("Loaded world file: " + FileName);
}

std::string World_File_Name(const std::string& ImageName, bool Appended)
{
    std::string ext = Extract_File_Ext(ImageName);
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    // One lower-case letter is enough: "Tif" gives "tfw", while "TIF" gives "TFW". The unsigned
    // char parameter matters because islower is undefined for negative values.
    const bool lower = std::any_of(ext.begin(), ext.end(), [](unsigned char c) { return std::islower(c); });
    std::string wext = Appended || ext.size() < 2 ? ext + "w" : std::string{ext.front(), ext.back(), 'w'};
    // An image without an extension gets a lower-case ".w".
    wext = lower || ext.empty() ? Lower_Case(wext) : Upper_Case(wext);
    return Change_File_Ext(ImageName, "." + wext);
}

std::string Find_File_Any_Case(const std::string& FileName)
{
    if (FileName.empty()) return std::string();
    // The exact name wins and saves the folder scan.
    if (File_Exists(FileName)) return FileName;
    namespace fs = std::filesystem;
    const std::string folder = Extract_File_Path(FileName);
    const std::string name = Extract_File_Name(FileName);
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop and so an empty
    // result. If several names differ only in case, the first one listed is taken, and that order
    // is unspecified.
    for (const fs::directory_entry& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string candidate = e.path().filename().string();
        if (Same_Text(candidate, name) && e.is_regular_file(ec)) return folder + candidate;
    }
    return std::string();
}

bool Write_World_File_For_Extent(std::string& WorldName, const std::string& ImageName, bool Appended, int Columns,
                                 int Rows, const Rectangle_Type& Rect)
{
    // Set before the size check, so the caller has the name even when the result is false.
    WorldName = World_File_Name(ImageName, Appended);
    if (Columns < 1 || Rows < 1) return false;
    const double W = Rect.X_Max - Rect.X_Min, H = Rect.Y_Max - Rect.Y_Min;
    TWorld_Values v;
    v.A = W / Columns;
    // For X 0 to 100 and Y 0 to 50 with 200 columns and 100 rows: A = 0.5, E = -0.5, C = 0.25, F =
    // 49.75. B and D stay 0.
    v.E = -(H / Rows);
    v.C = Rect.X_Min + v.A * 0.5;
    v.F = Rect.Y_Max - (H / Rows) * 0.5;
    return Write_World_File(WorldName, v, nullptr);
}

void Read_Tiff_Image_Size(const std::string& FileName, int& Width, int& Height)
{
    Width = Height = -1;
    std::ifstream in(FileName, std::ios::binary);
    unsigned char head[8] = {};
    if (!in.read(reinterpret_cast<char*>(head), 8)) return;
    // Requires the "II" byte order mark and the number 42, so BigTIFF files, which carry 43, are
    // turned away too.
    if (head[0] != 'I' || head[1] != 'I' || (head[2] | (head[3] << 8)) != 42) return;
    in.seekg(Le32(head + 4));
    unsigned char count_bytes[2] = {};
    if (!in.read(reinterpret_cast<char*>(count_bytes), 2)) return;
    const int count = count_bytes[0] | (count_bytes[1] << 8);
    // Stops as soon as both sizes are known. If the file ends early, one may be set and the other
    // still -1, so callers must test both.
    for (int i = 0; i < count && (Width <= 0 || Height <= 0); ++i) {
        unsigned char entry[12] = {};
        if (!in.read(reinterpret_cast<char*>(entry), 12)) return;
        const int tag = entry[0] | (entry[1] << 8);
        // The value field is read as 32 bits whatever the entry's type. A 16-bit size sits in the
        // low bytes: 80 02 00 00 gives 640, provided the unused bytes are zero.
        const std::uint32_t value = Le32(entry + 8);
        // Larger values would not fit the int results.
        if (value > 0x7FFFFFFF) continue;
        if (tag == 256) Width = static_cast<int>(value);
        if (tag == 257) Height = static_cast<int>(value);
    }
}

bool World_Image_Extent(const std::string& ImageFile, const std::string& WorldFile, xy_type& LowerLeft,
                        xy_type& UpperRight)
{
    if (!File_Exists(ImageFile)) {
        Log("Error: Unable to find world-image file \"" + ImageFile + "\".");
        return false;
    }
    const std::string world = Find_File_Any_Case(WorldFile);
    if (world.empty()) {
        Log("Error: Unable to find world file \"" + WorldFile + "\".");
        return false;
    }
    Log("Loading World file " + Extract_File_Name(world) + " ...");
    int width = -1, height = -1;
    // Reading the header avoids decoding the whole image. The test also covers "tiff"; when it
    // yields no size, the image is loaded instead.
    if (Find_Text(Extract_File_Ext(ImageFile), "tif") != std::string::npos) Read_Tiff_Image_Size(ImageFile, width, height);
    if (width <= 0 || height <= 0) {
        QImage image;
        // An exception leaves image null, which the check below reports like any unreadable image.
        try {
            image = Read_Image_File(ImageFile);
        } catch (const std::exception&) {
        }
        if (image.isNull() || image.width() < 1 || image.height() < 1) {
            Log("Error: World-image file \"" + ImageFile + "\" is not a valid bitmap image.");
            return false;
        }
        width = image.width();
        height = image.height();
    }
    TWorld_Values v;
    if (!Read_World_File(world, v)) return false;
    if (std::fabs(v.B) > 1e-7 || std::fabs(v.D) > 1e-7)
        Log(Batch_Run() ? "WARNING: This program does not support rotations within \"World\" files."
                        : "WARNING: This program does not support rotations within \"World\" files; the rotation will "
                          "be ignored.");
    // The sign of E is dropped, so F is taken as the top row either way. With A = 2, E = -2, C =
    // 101, F = 199 and 10 x 5 pixels: left 100, top 200, right 120, bottom 190.
    const double left = v.C - v.A / 2, top = v.F + std::fabs(v.E) / 2;
    const double right = left + width * v.A, bottom = top - height * std::fabs(v.E);
    LowerLeft = {left, bottom};
    UpperRight = {right, top};
    return true;
}

bool Find_World_File(const std::string& ImageFile, const std::string& WorldFile, int Mode, bool AutoName,
                     double X_Min, double Y_Min, double X_Max, double Y_Max, double& Out_X_Min, double& Out_Y_Min,
                     double& Out_X_Max, double& Out_Y_Max)
{
    switch (Mode) {
    case 0:
        if (!Project) return false;
        Out_X_Min = Project->X.Min;
        Out_X_Max = Project->X.Max;
        Out_Y_Min = Project->Y.Min;
        Out_Y_Max = Project->Y.Max;
        return true;
    case 1: {
        std::string world = WorldFile;
        // AutoName replaces WorldFile altogether, and the short name is tried only when the
        // appended one is not found.
        if (AutoName) {
            const std::string appended = World_File_Name(ImageFile, true), shortened = World_File_Name(ImageFile, false);
            world = Find_File_Any_Case(appended);
            if (world.empty()) world = Find_File_Any_Case(shortened);
            if (world.empty()) {
                Log("Error: Unable to locate a \"World\" file that corresponds with the following raster image:\r   " +
                    ImageFile + "\r\rNeither World file naming conventions (see below) were found.\r   " + appended +
                    "\r   " + shortened);
                return false;
            }
        }
        // Local corners keep the caller's results untouched when the extent cannot be found.
        xy_type ll{}, ur{};
        if (!World_Image_Extent(ImageFile, world, ll, ur)) return false;
        Out_X_Min = ll.X;
        Out_Y_Min = ll.Y;
        Out_X_Max = ur.X;
        Out_Y_Max = ur.Y;
        return true;
    }
    case 2:
        Out_X_Min = X_Min;
        Out_Y_Min = Y_Min;
        Out_X_Max = X_Max;
        Out_Y_Max = Y_Max;
        return true;
    default: return true;
    }
}
