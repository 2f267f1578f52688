#include "compilers/googleearth/GE_Images.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

namespace {

constexpr TColor White = 16777215;

// The skirt options of the floating images, read again for every row.
struct TImage_Skirt {
    bool Include = Read_Opt_Bool("GE", "IMAGE_SKIRT", false);
    std::int32_t Type = Read_Opt_Int("GE", "IMAGE_SKIRT_TYPE", 0);
    TColor Line_Color = Read_Opt_Color("GE", "IMAGE_SKIRT_LINE_COLOR", 0);
    std::int32_t Line_Thickness = Read_Opt_Int("GE", "IMAGE_SKIRT_LINE_THICKNESS", 0);
    bool Fill_Panels = Read_Opt_Bool("GE", "IMAGE_SKIRT_FILL_PANELS", false);
    TColor Fill_Color = Read_Opt_Color("GE", "IMAGE_SKIRT_FILL_COLOR", 0);
};

// The marker a floating series opens with: invisible, so that Google Earth has a place to fly
// to before the first overlay loads.
void Location_Circle(TKML_Writer& w, double x, double y, double z)
{
    w.circle("location", x, y, z, 1.0, false, White, false, White, 1.0, 2, false, White, 1.0);
}

}  // namespace

int Image_Source_Column(const TKML_Writer& w, std::size_t position, const char* section, const char* key)
{
    if (w.External_Line_Columns.empty()) return Read_Opt_Int(section, key, 0);
    return position < w.External_Line_Columns.size() ? w.External_Line_Columns[position] : -1;
}

void Define_Image_Column(TKML_Writer& w, TGatorFile*& file, int column)
{
    w.DefCol(file, column, true);
    if (file) file->Validate_Exists = false;
}

bool Image_At_Hand(TKML_Writer& w, const TGatorFile& file, int GatorRow)
{
    if (File_Exists(file.Value)) return true;
    const int fixed = w.GatorGrid ? w.GatorGrid->FixedRows() : 1;
    const bool batch = DNA && DNA->Batch_Or_Playlist_Mode();
    Current_Logger->Add(std::string(batch ? "Error: " : "Warning: ") + "The image file \"" + file.Value +
                        "\" of row #" + std::to_string(GatorRow - fixed + 1) +
                        " does not exist; the row is skipped.");
    return false;
}

std::string Overlay_Name(const TGatorString* name, const TGatorFile& file)
{
    if (name && name->Found) {
        const std::string trimmed = Trim(name->Value);
        if (!trimmed.empty()) return trimmed;
    }
    return Extract_File_Name(file.Value);
}

namespace {

// The image file and the name of every image member (section GE_PICS_1).
void Define_Picture(TKML_Writer& w, TGatorFile*& file, TGatorString*& name)
{
    Define_Image_Column(w, file, Image_Source_Column(w, 4, "GE_PICS_1", "FILE_NAME_COLUMN"));
    w.DefCol(name, Image_Source_Column(w, 5, "GE_PICS_1", "NAME_COLUMN"), false);
}

// Two corners at positions 0-3 of a file source, else the section's four keys.
void Define_Corners(TKML_Writer& w, const char* section, const char* const* keys, TGatorXY*& first, TGatorXY*& second)
{
    w.DefCol(first, Image_Source_Column(w, 0, section, keys[0]), Image_Source_Column(w, 1, section, keys[1]), true,
             true, XY_DD);
    w.DefCol(second, Image_Source_Column(w, 2, section, keys[2]), Image_Source_Column(w, 3, section, keys[3]), true,
             true, XY_DD);
}

const char* const Corner_Keys[4] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"};

// The centre (GE_PICS_2) and the width and height in metres (GE_PICS_4).
void Define_Centre_And_Size(TKML_Writer& w, TGatorXY*& centre, TGatorReal*& width, TGatorReal*& height)
{
    w.DefCol(centre, Image_Source_Column(w, 0, "GE_PICS_2", "X_COLUMN"),
             Image_Source_Column(w, 1, "GE_PICS_2", "Y_COLUMN"), true, true, XY_DD);
    w.DefCol(width, Image_Source_Column(w, 2, "GE_PICS_4", "WIDTH_COLUMN"), true, true, Linear_Meters);
    w.DefCol(height, Image_Source_Column(w, 3, "GE_PICS_4", "HEIGHT_COLUMN"), true, true, Linear_Meters);
}

// The row's time span and its image, or false with the message that names what is wrong.
bool Spanned_Row(TKML_Writer& w, const TGatorDate* start_date, const TGatorDate* end_date, const TGatorFile& file,
                 int GatorRow, TDateTime& start, TDateTime& end)
{
    return w.Get_Date(start_date, GatorRow, "starting date", start) &&
           w.Get_Date(end_date, GatorRow, "ending date", end) && Image_At_Hand(w, file, GatorRow);
}

}  // namespace

// ---------------------------------------------------------------- time-spanned images

void TGE_Drape_Animation::Initialize()
{
    const char* S = "GE_DRAPE_ANIMATION";
    static const char* const corners[4] = {"SW_X_COLUMN", "SW_Y_COLUMN", "NE_X_COLUMN", "NE_Y_COLUMN"};
    Define_Picture(*this, File_Name, Name);
    DefCol(Start_Date, Image_Source_Column(*this, 6, S, "START_DATE_COLUMN"), false);
    DefCol(End_Date, Image_Source_Column(*this, 7, S, "END_DATE_COLUMN"), false);
    Define_Corners(*this, S, corners, SW, NE);
    Opacity = Read_Opt_Int(S, "OPACITY", 0);
}

void TGE_Drape_Animation::Process_Row(int GatorRow)
{
    TDateTime start = 0, end = 0;
    if (!Spanned_Row(*this, Start_Date, End_Date, *File_Name, GatorRow, start, end)) return;
    Set_Ground_Overlay(Overlay_Name(Name, *File_Name), "", File_Name->Value, SW->X, NE->X, SW->Y, NE->Y, 0, 0, White,
                       Opacity, 1, true, start, end);
}

void TGE_Float_Animation::Initialize()
{
    const char* S = "GE_FLOAT_ANIMATION";
    Define_Picture(*this, File_Name, Name);
    DefCol(Start_date, Image_Source_Column(*this, 6, S, "START_DATE_COLUMN"), false);
    DefCol(End_Date, Image_Source_Column(*this, 7, S, "END_DATE_COLUMN"), false);
    Define_Corners(*this, "GE_PICS_3", Corner_Keys, XY1, XY2);
    DefCol(Z1, Image_Source_Column(*this, 8, S, "ELEVATION_COLUMN"), true, true, Linear_Meters);
    opacity = Read_Opt_Int(S, "OPACITY", 0);
}

void TGE_Float_Animation::Process_Row(int GatorRow)
{
    TDateTime start = 0, end = 0;
    if (!Spanned_Row(*this, Start_date, End_Date, *File_Name, GatorRow, start, end)) return;
    Set_Ground_Overlay(Overlay_Name(Name, *File_Name), "", File_Name->Value, XY1->X, XY2->X, XY1->Y, XY2->Y, 2,
                       Z1->Value, White, opacity, 1, true, start, end);
}

// ---------------------------------------------------------------- draped images

void TGE_Drape_CentPics::Initialize()
{
    Define_Picture(*this, File_Name, Name);
    Define_Centre_And_Size(*this, XY, Width, Height);
}

void TGE_Drape_CentPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    drape_centered_image(File_Name->Value, Overlay_Name(Name, *File_Name), XY->X, XY->Y, Width->Value, Height->Value);
}

void TGE_Drape_RectPics::Initialize()
{
    Define_Picture(*this, File_Name, Name);
    Define_Corners(*this, "GE_PICS_3", Corner_Keys, XY1, XY2);
}

void TGE_Drape_RectPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    drape_rectilinear_image(File_Name->Value, Overlay_Name(Name, *File_Name), XY1->X, XY1->Y, XY2->X, XY2->Y);
}

// ---------------------------------------------------------------- floating images

void TGE_Float_CentPics::Initialize()
{
    Define_Picture(*this, File_Name, Name);
    Define_Centre_And_Size(*this, XY, Width, Height);
    DefCol(Z1, Image_Source_Column(*this, 6, "GE_FLOAT_CENTERED_IMAGES", "ELEVATION_COLUMN"), true, true,
           Linear_Meters);
    first = true;
}

void TGE_Float_CentPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    if (first) {
        Location_Circle(*this, XY->X, XY->Y, Z1->Value);
        first = false;
    }
    const TImage_Skirt k;
    float_image(File_Name->Value, Overlay_Name(Name, *File_Name), true, XY->X, XY->Y, XY->X, XY->Y, Width->Value,
                Height->Value, Z1->Value, k.Include, k.Type, k.Line_Color, 100, k.Line_Thickness, k.Fill_Panels,
                k.Fill_Color, 100);
}

void TGE_Float_RectPics::Initialize()
{
    Define_Picture(*this, File_Name, Name);
    Define_Corners(*this, "GE_PICS_3", Corner_Keys, XY1, XY2);
    DefCol(Z1, Image_Source_Column(*this, 6, "GE_FLOAT_RECT_IMAGES", "ELEVATION_COLUMN"), true, true, Linear_Meters);
    first = true;
}

void TGE_Float_RectPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    if (first) {
        Location_Circle(*this, (XY1->X + XY2->X) / 2, (XY1->Y + XY2->Y) / 2, Z1->Value);
        first = false;
    }
    const TImage_Skirt k;
    float_image(File_Name->Value, Overlay_Name(Name, *File_Name), false, XY1->X, XY1->Y, XY2->X, XY2->Y, 0, 0,
                Z1->Value, k.Include, k.Type, k.Line_Color, 100, k.Line_Thickness, k.Fill_Panels, k.Fill_Color, 100);
}

// ---------------------------------------------------------------- labels

void TGE_RasLab::Initialize()
{
    const char* S = "GE_RASTER_LABELS";
    DefCol(Caption, Image_Source_Column(*this, 2, S, "LABEL_COLUMN"), true);
    DefCol(Color, Image_Source_Column(*this, 3, S, "COLOR_COLUMN"), true);
    DefCol(Size, Image_Source_Column(*this, 4, S, "SIZE_COLUMN"), true, true, Linear_Meters);
    DefCol(XY, Image_Source_Column(*this, 0, S, "X_COLUMN"), Image_Source_Column(*this, 1, S, "Y_COLUMN"), true, true,
           XY_DD);
}

void TGE_RasLab::Process_Row(int)
{
    string_to_ground_overlay(XY->X, XY->Y, Caption->Value, 0, static_cast<TColor>(Color->Value), 100, false,
                             Size->Value, 1, 0, 0, true);
}
