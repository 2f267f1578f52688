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

// ---------------------------------------------------------------- time-spanned images

void TGE_Drape_Animation::Initialize()
{
    const char* P = "GE_PICS_1";
    const char* S = "GE_DRAPE_ANIMATION";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(Start_Date, Image_Source_Column(*this, 6, S, "START_DATE_COLUMN"), false);
    DefCol(End_Date, Image_Source_Column(*this, 7, S, "END_DATE_COLUMN"), false);
    DefCol(SW, Image_Source_Column(*this, 0, S, "SW_X_COLUMN"), Image_Source_Column(*this, 1, S, "SW_Y_COLUMN"), true,
           true, XY_DD);
    DefCol(NE, Image_Source_Column(*this, 2, S, "NE_X_COLUMN"), Image_Source_Column(*this, 3, S, "NE_Y_COLUMN"), true,
           true, XY_DD);
    Opacity = Read_Opt_Int(S, "OPACITY", 0);
}

void TGE_Drape_Animation::Process_Row(int GatorRow)
{
    TDateTime start = 0, end = 0;
    if (!Get_Date(Start_Date, GatorRow, "starting date", start)) return;
    if (!Get_Date(End_Date, GatorRow, "ending date", end)) return;
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    Set_Ground_Overlay(Overlay_Name(Name, *File_Name), "", File_Name->Value, SW->X, NE->X, SW->Y, NE->Y, 0, 0, White,
                       Opacity, 1, true, start, end);
}

void TGE_Float_Animation::Initialize()
{
    const char* P = "GE_PICS_1";
    const char* R = "GE_PICS_3";
    const char* S = "GE_FLOAT_ANIMATION";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(Start_date, Image_Source_Column(*this, 6, S, "START_DATE_COLUMN"), false);
    DefCol(End_Date, Image_Source_Column(*this, 7, S, "END_DATE_COLUMN"), false);
    DefCol(XY1, Image_Source_Column(*this, 0, R, "X1_COLUMN"), Image_Source_Column(*this, 1, R, "Y1_COLUMN"), true,
           true, XY_DD);
    DefCol(XY2, Image_Source_Column(*this, 2, R, "X2_COLUMN"), Image_Source_Column(*this, 3, R, "Y2_COLUMN"), true,
           true, XY_DD);
    DefCol(Z1, Image_Source_Column(*this, 8, S, "ELEVATION_COLUMN"), true, true, Linear_Meters);
    opacity = Read_Opt_Int(S, "OPACITY", 0);
}

void TGE_Float_Animation::Process_Row(int GatorRow)
{
    TDateTime start = 0, end = 0;
    if (!Get_Date(Start_date, GatorRow, "starting date", start)) return;
    if (!Get_Date(End_Date, GatorRow, "ending date", end)) return;
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    Set_Ground_Overlay(Overlay_Name(Name, *File_Name), "", File_Name->Value, XY1->X, XY2->X, XY1->Y, XY2->Y, 2,
                       Z1->Value, White, opacity, 1, true, start, end);
}

// ---------------------------------------------------------------- draped images

void TGE_Drape_CentPics::Initialize()
{
    const char* P = "GE_PICS_1";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(XY, Image_Source_Column(*this, 0, "GE_PICS_2", "X_COLUMN"),
           Image_Source_Column(*this, 1, "GE_PICS_2", "Y_COLUMN"), true, true, XY_DD);
    DefCol(Width, Image_Source_Column(*this, 2, "GE_PICS_4", "WIDTH_COLUMN"), true, true, Linear_Meters);
    DefCol(Height, Image_Source_Column(*this, 3, "GE_PICS_4", "HEIGHT_COLUMN"), true, true, Linear_Meters);
}

void TGE_Drape_CentPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    drape_centered_image(File_Name->Value, Overlay_Name(Name, *File_Name), XY->X, XY->Y, Width->Value, Height->Value);
}

void TGE_Drape_RectPics::Initialize()
{
    const char* P = "GE_PICS_1";
    const char* R = "GE_PICS_3";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(XY1, Image_Source_Column(*this, 0, R, "X1_COLUMN"), Image_Source_Column(*this, 1, R, "Y1_COLUMN"), true,
           true, XY_DD);
    DefCol(XY2, Image_Source_Column(*this, 2, R, "X2_COLUMN"), Image_Source_Column(*this, 3, R, "Y2_COLUMN"), true,
           true, XY_DD);
}

void TGE_Drape_RectPics::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    drape_rectilinear_image(File_Name->Value, Overlay_Name(Name, *File_Name), XY1->X, XY1->Y, XY2->X, XY2->Y);
}

// ---------------------------------------------------------------- floating images

void TGE_Float_CentPics::Initialize()
{
    const char* P = "GE_PICS_1";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(XY, Image_Source_Column(*this, 0, "GE_PICS_2", "X_COLUMN"),
           Image_Source_Column(*this, 1, "GE_PICS_2", "Y_COLUMN"), true, true, XY_DD);
    DefCol(Width, Image_Source_Column(*this, 2, "GE_PICS_4", "WIDTH_COLUMN"), true, true, Linear_Meters);
    DefCol(Height, Image_Source_Column(*this, 3, "GE_PICS_4", "HEIGHT_COLUMN"), true, true, Linear_Meters);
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
    const char* P = "GE_PICS_1";
    const char* R = "GE_PICS_3";
    Define_Image_Column(*this, File_Name, Image_Source_Column(*this, 4, P, "FILE_NAME_COLUMN"));
    DefCol(Name, Image_Source_Column(*this, 5, P, "NAME_COLUMN"), false);
    DefCol(XY1, Image_Source_Column(*this, 0, R, "X1_COLUMN"), Image_Source_Column(*this, 1, R, "Y1_COLUMN"), true,
           true, XY_DD);
    DefCol(XY2, Image_Source_Column(*this, 2, R, "X2_COLUMN"), Image_Source_Column(*this, 3, R, "Y2_COLUMN"), true,
           true, XY_DD);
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
