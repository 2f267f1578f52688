#include "compilers/googleearth/GE_Pictures.h"

#include "compilers/googleearth/GE_Images.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "settings/Settings.h"

void Panel_Ends(double lon, double lat, double azimuth, double width, double& x1, double& y1, double& x2,
                double& y2)
{
    const int zone = UTM_Zone_From_LonLat(lon, lat);
    double e = 0, n = 0;
    DD_To_UTM(22, zone, lon, lat, e, n);
    double e1 = e, n1 = n, e2 = e, n2 = n;
    Offset_By_Azimuth(e, n, azimuth, -width / 2, e1, n1);
    Offset_By_Azimuth(e, n, azimuth, width / 2, e2, n2);
    // A failed conversion has shown its message; the row is written with what is at hand.
    x1 = lon, y1 = lat, x2 = lon, y2 = lat;
    UTM_Meters_To_DD(22, zone, e1, n1, x1, y1);
    UTM_Meters_To_DD(22, zone, e2, n2, x2, y2);
}

void TGE_Vpics::Initialize()
{
    auto col = [&](std::size_t position, const char* section, const char* key) {
        return Image_Source_Column(*this, position, section, key);
    };
    switch (op_type) {
    case 414: {
        const char* S = "GE_VPICS_2";
        DefCol(Name, col(5, S, "NAME_COLUMN"), false);
        Define_Image_Column(*this, File_Name, col(4, S, "IMAGE_COLUMN"));
        DefCol(XY1, col(0, S, "X1_COLUMN"), col(1, S, "Y1_COLUMN"), true, true, XY_DD);
        DefCol(XY2, col(2, S, "X2_COLUMN"), col(3, S, "Y2_COLUMN"), true, true, XY_DD);
        DefCol(Base_Elevation, col(6, S, "Z1_COLUMN"), true, true, Linear_Meters);
        DefCol(Top_Elevation, col(7, S, "Z2_COLUMN"), true, true, Linear_Meters);
        Offset = Read_Opt_Float(S, "OFFSET", 0);
        Exaggeration = Read_Opt_Float(S, "EXAGGERATION", 0);
        absolute_mode = true;
        midpoint_mode = false;
        break;
    }
    case 415: {
        const char* S = "GE_VPICS_3";
        Define_Image_Column(*this, File_Name, col(4, S, "IMAGE_COLUMN"));
        DefCol(Azimuth, col(5, S, "DIRECTION_COLUMN"), true, false, Units_Undefined);
        DefCol(Height, col(3, S, "HEIGHT_COLUMN"), true, true, Linear_Meters);
        DefCol(Width, col(2, S, "WIDTH_COLUMN"), true, true, Linear_Meters);
        DefCol(XY1, col(0, S, "X_COLUMN"), col(1, S, "Y_COLUMN"), true, true, XY_DD);
        absolute_mode = false;
        midpoint_mode = true;
        break;
    }
    case 416: {
        const char* S = "GE_VPICS_1";
        Define_Image_Column(*this, File_Name, col(4, S, "IMAGE_COLUMN"));
        DefCol(XY1, col(0, S, "X1_COLUMN"), col(1, S, "Y1_COLUMN"), true, true, XY_DD);
        DefCol(XY2, col(2, S, "X2_COLUMN"), col(3, S, "Y2_COLUMN"), true, true, XY_DD);
        DefCol(Height, col(5, S, "HEIGHT_COLUMN"), true, true, Linear_Meters);
        absolute_mode = false;
        midpoint_mode = false;
        break;
    }
    default: break;
    }
}

void TGE_Vpics::Process_Row(int GatorRow)
{
    if (!File_Name || !XY1 || !Image_At_Hand(*this, *File_Name, GatorRow)) return;
    double x1 = XY1->X, y1 = XY1->Y, x2 = 0, y2 = 0;
    if (midpoint_mode)
        Panel_Ends(XY1->X, XY1->Y, Azimuth->Value, Width->Value, x1, y1, x2, y2);
    else {
        x2 = XY2->X;
        y2 = XY2->Y;
    }
    double z_base = 0, z_top = Height ? Height->Value : 0;
    if (absolute_mode) {
        z_base = (Base_Elevation->Value + Offset) * Exaggeration;
        z_top = (Top_Elevation->Value + Offset) * Exaggeration;
    }
    Vertical_Image(Overlay_Name(Name, *File_Name), File_Name->Value, x1, y1, x2, y2, absolute_mode, z_base, z_top);
}

void TGE_NDimages::Initialize()
{
    const char* S = "GE_NINETY_DEGREE_IMAGES";
    auto col = [&](std::size_t position, const char* key) { return Image_Source_Column(*this, position, S, key); };
    Define_Image_Column(*this, File_Name, col(4, "IMAGE_COLUMN"));
    DefCol(Height, col(3, "HEIGHT_COLUMN"), true, true, Linear_Meters);
    DefCol(Width, col(2, "WIDTH_COLUMN"), true, true, Linear_Meters);
    DefCol(XY, col(0, "X_COLUMN"), col(1, "Y_COLUMN"), true, true, XY_DD);
}

void TGE_NDimages::Process_Row(int GatorRow)
{
    if (!Image_At_Hand(*this, *File_Name, GatorRow)) return;
    const double h = Width->Value / 2;
    xy_type at[4];
    const double bearings[4] = {270, 90, 180, 0};
    for (int i = 0; i < 4; ++i) Great_Circle_Destination(XY->X, XY->Y, bearings[i], h, at[i].X, at[i].Y);
    Vertical_Image("", File_Name->Value, at[0].X, at[0].Y, at[1].X, at[1].Y, false, 0, Height->Value);
    Vertical_Image("", File_Name->Value, at[2].X, at[2].Y, at[3].X, at[3].Y, false, 0, Height->Value);
}
