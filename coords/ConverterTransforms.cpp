/*
 * Converts coordinates from one system to another, one point at a time or in arrays. SetUnitz
 * turns a system description into a transform, Initialize passes the definitions of the input and
 * output transforms to ct, and each conversion then runs the same path: input hook, PROJ, lat/long
 * flag, output hook. The Reproject functions take their systems from Global_Coordinate_Converter
 * but work in a converter of their own, so they leave the shared one unchanged. The last part
 * keeps one land base open for several holders, with a single file-wide count that
 * Acquire_Land_Grid and Release_Land_Grid must keep in step.
 */
#include "coords/ConverterTransforms.h"

#include "coords/ConverterShared.h"
#include "coords/ProjDefinitions.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <cstdio>

namespace {

// A plain PROJ system described by its own parameters.
class TProjTransform : public TTransform {
public:
    // Builds the description from the parameter string alone, since a custom system has no zone,
    // origin or datum to name.
    std::string GetDescription() const override { return Proj_Summary_Text(fParamStr, false); }
};

// Rejects NaN and both infinities, in either coordinate.
bool Is_Finite(const xy_type& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// The output flag follows PROJ, except for local coordinates, which PROJ sees as degrees.
void Set_Out_Lat_Long(TTransform& out, TCoordinateTransform& ct)
{
    // The pointer form of dynamic_cast gives null for other kinds instead of throwing, so only a
    // local system keeps the flag it already has.
    if (!dynamic_cast<TLCSTransform*>(&out))
        out.IsLatLong = ct.OutDatIsLatLong();
}

// Strips repeated slashes too, so "/grids//" becomes "/grids"; the size test keeps the root "/"
// from shrinking to an empty name.
std::string Without_Trailing_Slash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Lets "/grids/" and "/grids" count as one folder, which matters because Landgrid_Folder ends only
// the installed folder with a separator.
bool Same_Folder(const std::string& a, const std::string& b)
{
    return Same_Text(Without_Trailing_Slash(a), Without_Trailing_Slash(b));
}

// Holders of the land base. There is one count for the whole program, not one per pointer, so
// acquiring and releasing must be done on the same shared pointer.
int Land_Grid_Count = 0;

// Purely informative: OK is the only button and the result is not read.
void Show_Warning_Task(const std::string& caption, const std::string& text)
{
    TTaskDialog dlg;
    dlg.Caption = caption;
    dlg.Title = caption;
    dlg.Text = text;
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = TMsgDlgButtons{mbOK};
    // Answers the dialog in batch runs, where nobody can press the button.
    dlg.BatchResult = mrOk;
    dlg.Execute();
}

// The function-local static is built on first use, so a factory can be registered during static
// initialisation whatever order the source files are initialised in.
TLand_Base_Factory& Factory()
{
    static TLand_Base_Factory f;
    return f;
}

} // namespace

// ------------------------------------------------------------ land-base registration

void Register_Land_Base_Factory(TLand_Base_Factory F) { Factory() = std::move(F); }
// Also false after an empty factory has been registered, because the test is on the stored
// callable and not on whether registration happened.
bool Land_Base_Factory_Registered() { return static_cast<bool>(Factory()); }
// Null when no factory is registered; Acquire_Land_Grid turns that into a log entry and an
// exception.
std::unique_ptr<TLand_Base> Create_Land_Base() { return Factory() ? Factory()() : nullptr; }

// ------------------------------------------------------------ transforms of a TUnitz

std::unique_ptr<TTransform> TProj4CoordinateConverter::SetUnitz(const TUnitz& Unitz)
{
    // The switch picks the transform class and fills in its zone, origin or datum. Feet variants
    // share a case with their metre variants and are adjusted after the switch, once the
    // definition exists.
    std::unique_ptr<TTransform> t;
    switch (Unitz.XY_Units) {
    case XY_DD: t = std::make_unique<TLonLatTransform>(); break;
    case XY_DDM:
    case XY_DDM_String:
    case XY_DMS:
    case XY_DMS_String:
    case XY_DMS_String2: t = std::make_unique<TLonLatStrTransform>(); break;
    case XY_LCS_Feet:
    case XY_LCS_Meters: {
        auto lcs = std::make_unique<TLCSTransform>();
        lcs->SetOrigin(Unitz.GetLCSOrigin());
        lcs->isFeet = Unitz.XY_Units == XY_LCS_Feet;
        t = std::move(lcs);
        break;
    }
    case XY_SPC_Feet:
    case XY_SPC_Meters: {
        auto spc = std::make_unique<TSPCTransform>();
        spc->SetZone(Unitz.SPC_Zone);
        t = std::move(spc);
        break;
    }
    case XY_UTM_Feet:
    case XY_UTM_Meters: {
        auto utm = std::make_unique<TUTMTransform>();
        utm->SetZone(Unitz.UTM_Zone);
        utm->SetDatum(Unitz.DatumIdx);
        t = std::move(utm);
        break;
    }
    case XY_PLS: t = std::make_unique<TPLSSTransform>(); break;
    case XY_Custom: {
        t = std::make_unique<TProjTransform>();
        // The user's definition is taken as it stands; no zone or datum is added to it.
        t->SetParamStr(Unitz.PJ_Params);
        std::string msg, units;
        TPlainUnits pu = puMeter;
        // Geographic only when the units can be read and are either puNull or named "dd". If
        // GetUnits fails, the && leaves the flag false, so an unreadable definition is treated as
        // projected.
        t->IsLatLong = TCoordinateTransform::GetUnits(Unitz.PJ_Params, msg, units, pu) && (pu == puNull || units == "dd");
        break;
    }
    default: {
        // Falls back to the enum name when the code has no caption, so the message still
        // identifies the unit; the number in brackets is added in both cases.
        const std::string caption = Units_Caption(Unitz.XY_Units);
        throw EProjError("Invalid XY units - " + (caption.empty() ? Units_Enum_Name(Unitz.XY_Units) : caption) + " (" +
                         std::to_string(static_cast<int>(Unitz.XY_Units)) + ")");
    }
    }
    // State plane feet go through the transform's own SetUnits, while local and UTM feet are
    // written straight into the definition below.
    if (Unitz.XY_Units == XY_SPC_Feet)
        t->SetUnits(0);
    // Runs after SetOrigin, SetZone and SetDatum, so it edits the string they leave behind. The
    // lambda changes a copy and the finished text replaces fParamStr in one assignment.
    if (Unitz.XY_Units == XY_LCS_Feet || Unitz.XY_Units == XY_UTM_Feet)
        t->fParamStr = [&] {
            std::string def = t->fParamStr;
            Set_Proj_Param(def, "units", "ft");
            return def;
        }();
    return t;
}

// Works back from the class of the transform for the kind of system and from its definition for
// the units. A class that matches none of the branches leaves XY_Units as the caller set it.
void TProj4CoordinateConverter::GetUnitz(const TTransform& Transform, TUnitz& Unitz)
{
    const std::string& def = Transform.fParamStr;
    std::string units;
    const bool has_units = Get_Proj_Param(def, "units", units);
    // International and US survey feet both select the feet code; a definition without a units
    // parameter counts as metres.
    const bool feet = has_units && (units == "ft" || units == "us-ft");
    if (auto* lcs = dynamic_cast<const TLCSTransform*>(&Transform)) {
        Unitz.XY_Units = feet ? XY_LCS_Feet : XY_LCS_Meters;
        Unitz.SetLCSOrigin(lcs->Origin());
    } else if (auto* spc = dynamic_cast<const TSPCTransform*>(&Transform)) {
        Unitz.XY_Units = feet ? XY_SPC_Feet : XY_SPC_Meters;
        Unitz.SPC_Zone = const_cast<TSPCTransform*>(spc)->Zone();
    } else if (auto* utm = dynamic_cast<const TUTMTransform*>(&Transform)) {
        Unitz.XY_Units = feet ? XY_UTM_Feet : XY_UTM_Meters;
        Unitz.UTM_Zone = const_cast<TUTMTransform*>(utm)->Zone();
        Unitz.DatumIdx = utm->Datum();
    } else if (dynamic_cast<const TLonLatTransform*>(&Transform)) {
        Unitz.XY_Units = XY_DD;
    }
    std::string v;
    // Without a vunits parameter Z_Units keeps the caller's value. A plain "m" has no branch of
    // its own and reaches the final else.
    if (Get_Proj_Param(def, "vunits", v)) {
        if (v == "ft")
            Unitz.Z_Units = Linear_Feet;
        else if (v == "cm")
            Unitz.Z_Units = Linear_Centimeters;
        else if (v == "in")
            Unitz.Z_Units = Linear_Inches;
        else if (v == "km")
            Unitz.Z_Units = Linear_Kilometers;
        else if (v == "mi")
            Unitz.Z_Units = Linear_Miles;
        else if (v == "yd")
            Unitz.Z_Units = Linear_Yards;
        else
            Unitz.Z_Units = Linear_Meters;
    }
}

// Starts from a default TUnitz, so whatever the transform does not determine has its default value
// and nothing from an earlier system.
TUnitz TProj4CoordinateConverter::GetUnitz(const TTransform& Transform)
{
    TUnitz u;
    GetUnitz(Transform, u);
    return u;
}

// ------------------------------------------------------------ TProj4CoordinateConverter

TProj4CoordinateConverter::TProj4CoordinateConverter() : ct(std::make_unique<TCoordinateTransform>()) {}

TProj4CoordinateConverter::~TProj4CoordinateConverter() = default;

// The assignments free the previous transforms, so pointers taken from InTrans or OutTrans before
// this call must not be used afterwards.
void TProj4CoordinateConverter::SetUpFromCC()
{
    InTrans = SetUnitz(Global_Coordinate_Converter->InDat);
    OutTrans = SetUnitz(Global_Coordinate_Converter->OutDat);
    Initialize();
}

// Must run again whenever InTrans or OutTrans is replaced or changed, because ct works from copies
// of their definitions. ct is written only after both sides have passed, so an exception here
// leaves its earlier definitions in place. A definition of blanks counts as missing.
void TProj4CoordinateConverter::Initialize()
{
    if (!InTrans)
        throw EProjError("Input projection has not been defined.");
    if (!OutTrans)
        throw EProjError("Output projection has not been defined.");
    const std::string in = InTrans->GetParamStr();
    if (Trim(in).empty())
        throw EProjError("Input projection has not been defined.");
    const std::string out = OutTrans->GetParamStr();
    if (Trim(out).empty())
        throw EProjError("Output projection has not been defined.");
    ct->InProjStr = in;
    ct->OutProjStr = out;
}

// The full form for a single point; in a loop over unchanged transforms, call Initialize once and
// then ProcessLite.
bool TProj4CoordinateConverter::Process(int direction)
{
    Initialize();
    return ProcessLite(direction);
}

// Needs a successful Initialize beforehand: InTrans and OutTrans are dereferenced here without a
// check.
bool TProj4CoordinateConverter::ProcessLite(int direction)
{
    // The input hook works on a copy: a failure leaves XYValue as it was.
    xy_type in = XYValue;
    xy_type p = InTrans->GetXYValue(in);
    if (!Is_Finite(p))
        throw EProjError("X or Y is not a number.");
    // p is converted in place, and the sign of direction chooses which way ct runs. A false result
    // does not stop the steps below, so callers must look at the return value before using
    // XYValue.
    const bool result = ct->CalcTransform(direction, p.X, p.Y);
    // The flag is set before SetXYValue so that the output hook runs with the state belonging to
    // this transformation.
    Set_Out_Lat_Long(*OutTrans, *ct);
    XYValue = OutTrans->SetXYValue(p);
    return result;
}

// Has no direction argument, unlike the overloads for point vectors. The lengths are compared
// before anything is changed; 3 X values with 2 Y values raise an error ending in "(3 <> 2)".
bool TProj4CoordinateConverter::ProcessArray(std::vector<double>& xi, std::vector<double>& yi)
{
    if (xi.size() != yi.size())
        throw EArgumentException("X and Y coordinate arrays must have the same length (" + std::to_string(xi.size()) +
                                 " <> " + std::to_string(yi.size()) + ").");
    // Empty input succeeds before Initialize, so undefined transforms go unnoticed when there is
    // nothing to convert.
    if (xi.empty())
        return true;
    Initialize();
    // From here the caller's arrays are overwritten stage by stage. If a later step throws they
    // can hold intermediate values, so a caller that needs the originals must keep a copy, as
    // Reproject_XY_Points does.
    for (std::size_t i = 0; i < xi.size(); ++i) {
        xy_type p{xi[i], yi[i]};
        const xy_type q = InTrans->GetXYValue(p);
        xi[i] = q.X;
        yi[i] = q.Y;
    }
    const bool result = ct->CalcTransform(xi.size(), xi, yi);
    Set_Out_Lat_Long(*OutTrans, *ct);
    for (std::size_t i = 0; i < xi.size(); ++i) {
        const xy_type q = OutTrans->SetXYValue({xi[i], yi[i]});
        xi[i] = q.X;
        yi[i] = q.Y;
    }
    return result;
}

bool TProj4CoordinateConverter::ProcessArray(int direction, std::vector<xyz_type>& vi)
{
    // Besides saving work, this protects the vi[0] below, which is undefined on an empty vector.
    if (vi.empty())
        return true;
    Initialize();
    for (xyz_type& v : vi) {
        xy_type p{v.X, v.Y};
        const xy_type q = InTrans->GetXYValue(p);
        v.X = q.X;
        v.Y = q.Y;
    }
    // PROJ walks the vector itself: the stride of sizeof(xyz_type) bytes leads from one X to the
    // next X, and likewise for Y. The null Z and time pointers with zero counts keep the
    // conversion horizontal, so each v.Z comes out unchanged.
    const bool result = ct->CalcTransform_Generic(direction, &vi[0].X, sizeof(xyz_type), vi.size(), &vi[0].Y,
                                                  sizeof(xyz_type), vi.size(), nullptr, 0, 0, nullptr, 0, 0);
    Set_Out_Lat_Long(*OutTrans, *ct);
    for (xyz_type& v : vi) {
        const xy_type q = OutTrans->SetXYValue({v.X, v.Y});
        v.X = q.X;
        v.Y = q.Y;
    }
    return result;
}

// The same path as for xyz_type, with the stride of the two-coordinate point; the early return
// again guards vi[0].
bool TProj4CoordinateConverter::ProcessArray(int direction, std::vector<xy_type>& vi)
{
    if (vi.empty())
        return true;
    Initialize();
    for (xy_type& v : vi)
        v = InTrans->GetXYValue(v);
    // The stride has to match the element type of vi, or PROJ would read and write between the
    // points.
    const bool result = ct->CalcTransform_Generic(direction, &vi[0].X, sizeof(xy_type), vi.size(), &vi[0].Y,
                                                  sizeof(xy_type), vi.size(), nullptr, 0, 0, nullptr, 0, 0);
    Set_Out_Lat_Long(*OutTrans, *ct);
    for (xy_type& v : vi)
        v = OutTrans->SetXYValue(v);
    return result;
}

// ------------------------------------------------------------ units of a definition

void Get_Proj_Units(const std::string& params, TPlainUnits& PU)
{
    // Turns the false result of the four-argument overload into an exception carrying its reason.
    std::string msg, units;
    if (!Get_Proj_Units(params, msg, units, PU))
        throw EProjError(msg);
}

void Proj_Units_Text(const std::string& params, std::string& Text) { Text = Proj_Horizontal_Unit_Text(params); }

// Units_Undefined is an ordinary answer here, for puNull and for codes not listed; a definition
// whose units cannot be read raises EProjError instead.
void Proj_Units_To_Length_Unit(const std::string& params, TVN_Units& Units)
{
    TPlainUnits pu = puNull;
    Get_Proj_Units(params, pu);
    switch (pu) {
    case puKilometer: Units = Linear_Kilometers; break;
    case puMeter: Units = Linear_Meters; break;
    case puCentiMeter: Units = Linear_Centimeters; break;
    case puIntlInch: Units = Linear_Inches; break;
    case puIntlFoot: Units = Linear_Feet; break;
    case puIntlYard: Units = Linear_Yards; break;
    case puIntlStatuteMile: Units = Linear_Miles; break;
    case puUSSurvFoot: Units = Linear_US_Feet; break;
    default: Units = Units_Undefined; break;
    }
}

TVN_Units Proj_Units_To_Length_Unit(const std::string& params)
{
    TVN_Units u = Units_Undefined;
    Proj_Units_To_Length_Unit(params, u);
    return u;
}

// Compares what the two systems resolve to, so they may match even when described by different
// unit codes. SetUnitz does not read Z_Units, which is why Confirm_Import_CRS compares those
// itself. An invalid unit code raises EProjError.
bool Same_Proj_Definitions(const TUnitz& UnitzA, const TUnitz& UnitzB)
{
    const std::unique_ptr<TTransform> a = TProj4CoordinateConverter::SetUnitz(UnitzA);
    const std::unique_ptr<TTransform> b = TProj4CoordinateConverter::SetUnitz(UnitzB);
    return Proj_Params_Match(a->GetParamStr(), b->GetParamStr());
}

// ------------------------------------------------------------ reprojection

bool Reproject_XY_Arrays(std::vector<double>& xi, std::vector<double>& yi, std::string& Msg)
{
    Msg.clear();
    // The converter is created inside the try because its constructor can raise as well;
    // ProcessArray calls Initialize, so no separate call is needed.
    try {
        TProj4CoordinateConverter c;
        c.InTrans = TProj4CoordinateConverter::SetUnitz(Global_Coordinate_Converter->InDat);
        c.OutTrans = TProj4CoordinateConverter::SetUnitz(Global_Coordinate_Converter->OutDat);
        return c.ProcessArray(xi, yi);
    } catch (const std::exception& e) {
        Msg = e.what();
        return false;
    }
}

bool Reproject_XY_Points(std::vector<xy_type>& Points, std::string& Msg)
{
    // Works on separate X and Y arrays, so Points is still untouched if the conversion fails
    // halfway.
    std::vector<double> x(Points.size()), y(Points.size());
    for (std::size_t i = 0; i < Points.size(); ++i) {
        x[i] = Points[i].X;
        y[i] = Points[i].Y;
    }
    if (!Reproject_XY_Arrays(x, y, Msg))
        return false;
    for (std::size_t i = 0; i < Points.size(); ++i)
        Points[i] = {x[i], y[i]};
    return true;
}

bool Reproject_XY_Points_Copy(const std::vector<xy_type>& Points, TXYArray& Output, std::string& Msg)
{
    // Sized before the attempt, so code that indexes Output alongside Points stays in range even
    // after a failure.
    Output.assign(Points.size(), xy_type{});
    std::vector<xy_type> copy = Points;
    if (!Reproject_XY_Points(copy, Msg))
        return false;
    Output = std::move(copy);
    return true;
}

bool Confirm_Import_CRS(std::string& Msg)
{
    Msg.clear();
    try {
        const TUnitz in = Global_Coordinate_Converter->InDat;
        const TUnitz out = Global_Coordinate_Converter->OutDat;
        TTaskDialog dlg;
        dlg.Caption = "Confirm Coordinate Reference Systems";
        dlg.Title = dlg.Caption;
        dlg.MainIcon = mtConfirmation;
        dlg.CommonButtons = mbOKCancel;
        dlg.BatchResult = mrOk;
        // Both tests are needed: the same horizontal system with Z in feet on one side and metres
        // on the other still goes to the conversion question.
        if (Same_Proj_Definitions(in, out) && in.Z_Units == out.Z_Units) {
            dlg.Text = "Your data for import is in the same CRS as your project:\n\n  " + out.Description();
            dlg.Execute();
            return dlg.ModalResult == mrOk;
        }
        dlg.Text = "This will convert your input coordinates from:\n\n  " + in.Description() +
                   "\nTo the Project's coordinates:\n  " + out.Description();
        dlg.Execute();
        if (dlg.ModalResult == mrOk)
            return true;
        Msg = "User Canceled.";
        return false;
    } catch (const std::exception& e) {
        Msg = e.what();
        return false;
    }
}

// ------------------------------------------------------------ the shared land base

std::string VnLandgrid_Folder() { return DNA ? Include_Trailing_Separator(DNA->VnLandgrid) : std::string(); }

std::string Landgrid_Folder()
{
    if (!DNA) return std::string();
    const std::string folder = DNA->Landgrid_Folder();
    // Only the installed folder is given its closing separator; an imported folder is returned as
    // it was configured.
    return folder == DNA->VnLandgrid ? VnLandgrid_Folder() : folder;
}

int Land_Grid_Reference_Count() { return Land_Grid_Count; }

// On return DuvaDidi is open on the current land-grid folder; otherwise the call has thrown and
// DuvaDidi is null. The folder is looked up on every call, so a changed setting takes effect at
// the next acquire.
void Acquire_Land_Grid(std::unique_ptr<TLand_Base>& DuvaDidi, bool CountRef)
{
    const std::string folder = Landgrid_Folder();
    if (DuvaDidi && Same_Folder(DuvaDidi->DuvaDidiPath(), folder)) {
        if (CountRef)
            ++Land_Grid_Count;
        return;
    }
    if (!DuvaDidi) {
        DuvaDidi = Create_Land_Base();
        // A new reader starts with one holder, its creator, whatever CountRef says.
        Land_Grid_Count = 1;
    }
    // Also reached by a reader that is open on another folder; the same object is then initialised
    // again on the new one.
    if (DuvaDidi && DuvaDidi->Init(folder))
        return;
    if (!DuvaDidi)
        Current_Logger->Add("Error: No reader of the Public Land Survey files is available.");
    else if (Same_Folder(folder, VnLandgrid_Folder()))
        // The land base is not downloaded by the program; the user installs it.
        Show_Warning_Task("Land Grid Files...",
                          "The Kelvorn DuvaDidi (350+MB) has not been installed within the \"" + folder +
                              "\" folder on this machine.\nCopy the files kelvorn_duvadidi2.01 to kelvorn_duvadidi2.08 "
                              "into that folder and try the Coordinate conversion again.");
    else
        Show_Warning_Task("Custom Land Grid Files...",
                          "You may have not generated your custom Land Grid files yet, from the Project Manager:\n" +
                              folder);
    // Drops the reader and its count before throwing, so the next attempt starts with a new object
    // and a count of one.
    DuvaDidi.reset();
    Land_Grid_Count = 0;
    throw EPLSSNotFound("Public Land Survey files could not be opened.");
}

void Release_Land_Grid(std::unique_ptr<TLand_Base>& DuvaDidi)
{
    if (!DuvaDidi)
        return;
    // With two holders the first release only lowers the count to 1 and the second frees the
    // reader. A count of 1 or less frees it at once.
    if (Land_Grid_Count > 1) {
        --Land_Grid_Count;
        return;
    }
    DuvaDidi.reset();
    Land_Grid_Count = 0;
}
