#include "coords/MapConverters.h"

#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/XYPointList.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <utility>

namespace {

TVN_Units Proj_Length_Unit(const std::string& params)
{
    if (Proj_Is_Lat_Long(params)) return Linear_Degrees;
    std::string msg, id;
    TPlainUnits pu = puNull;
    if (!Get_Proj_Units(params, msg, id, pu)) return Units_Undefined;
    switch (pu) {
    case puMeter: return Linear_Meters;
    case puKilometer: return Linear_Kilometers;
    case puCentiMeter: return Linear_Centimeters;
    case puIntlFoot: return Linear_Feet;
    case puUSSurvFoot: return Linear_US_Feet;
    case puIntlInch: return Linear_Inches;
    case puIntlYard: return Linear_Yards;
    case puIntlStatuteMile: return Linear_Miles;
    default: return Units_Undefined;
    }
}

IDialogResponder* Installed_Responder()
{
    IDialogResponder* r = Set_Dialog_Responder(nullptr);
    Set_Dialog_Responder(r);
    return r;
}

} // namespace

TVN_Units Horizontal_Length_Unit(const TUnitz& units)
{
    switch (units.XY_Units) {
    case XY_DD:
    case XY_DDM:
    case XY_DMS: return Linear_Degrees;
    case XY_Custom: return Proj_Length_Unit(units.PJ_Params);
    default: return XY_Linear_Units(units.XY_Units, units.PJ_Params);
    }
}

// ------------------------------------------------------------ TDDCordConverter

void TDDCordConverter::Initialize(const TUnitz& units)
{
    fSystem = units;
    fDD = units;
    fDD.XY_Units = XY_DD;
    fInitialized = true;
    Global_Coordinate_Converter->InDat = fSystem;
    Global_Coordinate_Converter->OutDat = fDD;
}

void TDDCordConverter::Ensure_Converter()
{
    if (fInitialized) return;
    if (!Project) throw EProjError("Output projection has not been defined.");
    Initialize(Project->OutUnitZ());
}

void TDDCordConverter::Run(const TUnitz& from, const TUnitz& to, double& X, double& Y)
{
    Ensure_Converter();
    std::string message;
    if (!Shared_Convert(from, to, X, Y, message)) throw EProjError(message);
}

void TDDCordConverter::Run_Array(const TUnitz& from, const TUnitz& to, std::vector<xyz_type>& Points)
{
    Ensure_Converter();
    std::vector<xyz_type> out = Points;
    std::string message;
    for (xyz_type& p : out)
        if (!Shared_Convert(from, to, p.X, p.Y, message)) throw EProjError(message);
    Points = std::move(out);
}

void TDDCordConverter::Convert_To_DD(double& X, double& Y)
{
    Ensure_Converter();
    Run(fSystem, fDD, X, Y);
}

void TDDCordConverter::Convert_To_DD(xy_type& XY) { Convert_To_DD(XY.X, XY.Y); }

void TDDCordConverter::Convert_To_DD(double X, double Y, double& Lon, double& Lat)
{
    Convert_To_DD(X, Y);
    Lon = X;
    Lat = Y;
}

void TDDCordConverter::Convert_To_DD(std::vector<xyz_type>& Points)
{
    Ensure_Converter();
    Run_Array(fSystem, fDD, Points);
}

void TDDCordConverter::Convert_From_DD(double& X, double& Y)
{
    Ensure_Converter();
    Run(fDD, fSystem, X, Y);
}

void TDDCordConverter::Convert_From_DD(xy_type& XY) { Convert_From_DD(XY.X, XY.Y); }

void TDDCordConverter::Convert_From_DD(std::vector<xyz_type>& Points)
{
    Ensure_Converter();
    Run_Array(fDD, fSystem, Points);
}

// ------------------------------------------------------------ TMapCoordConverter

void TMapCoordConverter::Initialize(const TUnitz& in_units, const TUnitz& out_units)
{
    fIn = in_units;
    fOut = out_units;
    Global_Coordinate_Converter->InDat = fIn;
    Global_Coordinate_Converter->OutDat = fOut;
    HorzInUnits = Horizontal_Length_Unit(fIn);
    HorzOutUnits = Horizontal_Length_Unit(fOut);
    ScaleX = 0;
    ScaleY = 0;
    fHasScale = false;
}

void TMapCoordConverter::Initialize(const TUnitz& in_units, const TUnitz& out_units, const Rectangle_Type& Bounds)
{
    Initialize(in_units, out_units);
    if (!Scale_Applies()) return;
    const double w = Bounds.X_Max - Bounds.X_Min, h = Bounds.Y_Max - Bounds.Y_Min;
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h))
        throw EArgumentException("The bounds of the document need a width and a height.");
    TXYArray corners{{Bounds.X_Min, Bounds.Y_Min}, {Bounds.X_Max, Bounds.Y_Max}};
    if (!ConvertXYArray(corners)) return;
    ScaleX = (corners[1].X - corners[0].X) / w;
    ScaleY = (corners[1].Y - corners[0].Y) / h;
    fHasScale = true;
}

bool TMapCoordConverter::Scale_Applies() const
{
    const auto degrees_or_undefined = [](TVN_Units u) { return u == Units_Undefined || u == Linear_Degrees; };
    return degrees_or_undefined(HorzInUnits) || degrees_or_undefined(HorzOutUnits);
}

bool TMapCoordConverter::ConvertXY(xy_type& xy)
{
    double x = xy.X, y = xy.Y;
    std::string message;
    if (!Shared_Convert(fIn, fOut, x, y, message)) return false;
    xy = {x, y};
    return true;
}

bool TMapCoordConverter::ConvertXYArray(TXYArray& xy)
{
    TXYArray out = xy;
    for (xy_type& p : out)
        if (!ConvertXY(p)) return false;
    xy = std::move(out);
    return true;
}

bool TMapCoordConverter::ConvertXYList(TXYPointList& xy)
{
    TXYArray a;
    a.reserve(static_cast<std::size_t>(xy.Count()));
    for (std::int32_t i = 0; i < xy.Count(); ++i) a.push_back(xy.GetItem(i));
    if (!ConvertXYArray(a)) return false;
    for (std::int32_t i = 0; i < xy.Count(); ++i) xy.SetItem(i, a[static_cast<std::size_t>(i)]);
    return true;
}

bool TMapCoordConverter::ConvertXYZ(double& x, double& y, double& z)
{
    xy_type p{x, y};
    const bool ok = ConvertXY(p);
    x = p.X;
    y = p.Y;
    return ok && ConvertZ(z);
}

bool TMapCoordConverter::ConvertXYZ(float& x, float& y, float& z)
{
    xy_type p{x, y};
    const bool ok = ConvertXY(p);
    x = static_cast<float>(p.X);
    y = static_cast<float>(p.Y);
    if (!ok) return false;
    double zz = z;
    if (!ConvertZ(zz)) return false;
    z = static_cast<float>(zz);
    return true;
}

bool TMapCoordConverter::ConvertXYZ(xyz_type& xyz) { return ConvertXYZ(xyz.X, xyz.Y, xyz.Z); }

bool TMapCoordConverter::ConvertXYZ(TVector3& xyz) { return ConvertXYZ(xyz.X, xyz.Z, xyz.Y); }

bool TMapCoordConverter::ConvertXYZ(TFVector3& xyz) { return ConvertXYZ(xyz.X, xyz.Z, xyz.Y); }

bool TMapCoordConverter::ConvertZ(double& z)
{
    double r = z;
    if (!Convert_Units(z, fIn.Z_Units, fOut.Z_Units, r)) return false;
    z = r;
    return true;
}

bool TMapCoordConverter::Convert_Size(double& size, double scale)
{
    if (Scale_Applies()) {
        if (!fHasScale) return false;
        size *= scale;
        return true;
    }
    double r = size;
    if (!Convert_Units(size, HorzInUnits, HorzOutUnits, r)) return false;
    size = r;
    return true;
}

bool TMapCoordConverter::ConvertHeight(double& ht) { return Convert_Size(ht, ScaleY); }

bool TMapCoordConverter::ConvertHeight(float& ht)
{
    double h = ht;
    if (!Convert_Size(h, ScaleY)) return false;
    ht = static_cast<float>(h);
    return true;
}

bool TMapCoordConverter::ConvertWidth(double& wd) { return Convert_Size(wd, ScaleX); }

// ------------------------------------------------------------ the warning

const char* const TMissing_Coordinates_Texts::Explanation_Text =
    "The coordinate types (e.g. UTMs, State Plane Coordinates, Local Coordinates) and units (e.g. Feet or Meters) "
    "have not been defined for the designated X and Y data columns.";
const char* const TMissing_Coordinates_Texts::Fix_Caption = "Automatically set columns to Project Coordinates and continue.";
const char* const TMissing_Coordinates_Texts::Abort_Caption = "&Abort operation && return to main menu.";

namespace {

TMissing_Coordinates_Window& Warning_Window()
{
    static TMissing_Coordinates_Window window;
    return window;
}

} // namespace

TMissing_Coordinates_Window Set_Missing_Coordinates_Window(TMissing_Coordinates_Window window)
{
    return std::exchange(Warning_Window(), std::move(window));
}

bool Confirm_Missing_Coordinates(const std::string& XTitle, const std::string& YTitle)
{
    if ((DNA && DNA->Batch_Or_Playlist_Mode()) || Dialog_Batch_Mode()) return true;
    if (Installed_Responder() || !Warning_Window() || !Dialog_Windows_Available()) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkTask;
        q.DlgType = mtWarning;
        q.Caption = "Warning";
        q.Text = std::string(TMissing_Coordinates_Texts::Explanation_Text) + "\nX-Column: " + XTitle +
                 "\nY-Column: " + YTitle;
        q.CustomButtons = {{mrYes, TMissing_Coordinates_Texts::Fix_Caption, {}},
                           {mrNo, TMissing_Coordinates_Texts::Abort_Caption, {}}};
        q.DefaultResult = mrYes;
        q.BatchResult = mrYes;
        return Ask_Dialog(q).ModalResult == mrYes;
    }
    return Warning_Window()(XTitle, YTitle);
}
