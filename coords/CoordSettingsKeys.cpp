/*
 * Moves coordinate systems, coordinate values and decimals between the settings and memory, and
 * converts one value into other systems. The XY unit code steers everything: it picks the field a
 * value is taken from and the field the result goes into. A conversion to several systems runs
 * through Convert_To_System and Convert_Universal_Coordinate once per requested code, and each
 * pass loads its own input and output systems into the one shared converter. Failures are gathered
 * in the job and reported together at the end. Reader and writer functions come in pairs that must
 * use the same key names.
 */
#include "coords/CoordSettingsKeys.h"

#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

namespace {

// Falls back to the enumeration name so that an error text still names the system when a code has
// no caption.
std::string Caption_Of(TVN_Units code)
{
    const std::string c = Units_Caption(code);
    return c.empty() ? Units_Enum_Name(code) : c;
}

// Both ends are included, so the test relies on the codes of one family lying next to each other:
// with UTM at 50 and 51, code 51 passes and 49 does not. A code inserted inside a family's range
// would be treated as a member of it.
bool In(TVN_Units code, TVN_Units first, TVN_Units last) { return code >= first && code <= last; }

} // namespace

TUnitz Read_Unitz_From_Settings(const std::string& Section, const std::string& Prefix)
{
    TUnitz u;
    // Units are kept as enumeration names, not numbers. A missing key falls back to UTM metres
    // here and to linear metres for Z.
    u.XY_Units = Units_From_Text(Read_Opt_String(Section, Prefix + "XY_UNITS", "XY_UTM_Meters"));
    u.Z_Units = Units_From_Text(Read_Opt_String(Section, Prefix + "Z_UNITS", "Linear_Meters"));
    u.LCS_Lon = Read_Opt_Float(Section, Prefix + "LCS_LON", 0);
    u.LCS_Lat = Read_Opt_Float(Section, Prefix + "LCS_LAT", 0);
    u.DatumIdx = Read_Opt_Int(Section, Prefix + "UTM_DATUM", Default_UTM_Datum);
    u.SPC_Zone = Read_Opt_Int(Section, Prefix + "SPC_ZONE", Default_SPC_Zone);
    u.UTM_Zone = Read_Opt_Int(Section, Prefix + "UTM_ZONE", Default_UTM_Zone);
    u.PJ_Params = Read_Opt_String(Section, Prefix + "PJ_PARAMS", Default_PJ_Params);
    return u;
}

void Write_Unitz_To_Settings(TScript_List* Script_List, const std::string& Section, const std::string& Prefix,
                             const TUnitz& Unitz)
{
    Write_Opt_String(Script_List, Section, Prefix + "XY_UNITS", Units_Enum_Name(Unitz.XY_Units));
    // Undefined Z units leave the key as it is. Reading a section that never had the key gives
    // Linear_Meters, so "undefined" does not survive a write and a read.
    if (Unitz.Z_Units != Units_Undefined)
        Write_Opt_String(Script_List, Section, Prefix + "Z_UNITS", Units_Enum_Name(Unitz.Z_Units));
    Write_Opt_Double(Script_List, Section, Prefix + "LCS_LON", Unitz.LCS_Lon);
    Write_Opt_Double(Script_List, Section, Prefix + "LCS_LAT", Unitz.LCS_Lat);
    Write_Opt_Int(Script_List, Section, Prefix + "UTM_DATUM", Unitz.DatumIdx);
    Write_Opt_Int(Script_List, Section, Prefix + "SPC_ZONE", Unitz.SPC_Zone);
    Write_Opt_Int(Script_List, Section, Prefix + "UTM_ZONE", Unitz.UTM_Zone);
    Write_Opt_String(Script_List, Section, Prefix + "PJ_PARAMS", Unitz.PJ_Params);
}

// Loads the value fields of all systems, whichever one XY_UNITS names; fields without a key become
// 0. PJ4IsLatLong has no key and keeps its default of false.
TUniversal_Coordinate_Type Read_Coordinate_Record(const std::string& Section)
{
    TUniversal_Coordinate_Type c;
    c.Unitz = Read_Unitz_From_Settings(Section, "");
    c.DD_Coord = {Read_Opt_Float(Section, "DD_LONGITUDE", 0), Read_Opt_Float(Section, "DD_LATITUDE", 0)};
    c.LCS_Coord = {Read_Opt_Float(Section, "LCS_EASTING", 0), Read_Opt_Float(Section, "LCS_NORTHING", 0)};
    c.SPC_Coord = {Read_Opt_Float(Section, "SPC_EASTING", 0), Read_Opt_Float(Section, "SPC_NORTHING", 0)};
    c.UTM_Coord = {Read_Opt_Float(Section, "UTM_EASTING", 0), Read_Opt_Float(Section, "UTM_NORTHING", 0)};
    c.PJ4_Coord = {Read_Opt_Float(Section, "PJ4_EASTING", 0), Read_Opt_Float(Section, "PJ4_NORTHING", 0)};
    c.PLS.Meridian = Read_Opt_Int(Section, "PLS_MERIDIAN", Default_PLS_Meridian);
    c.PLS.Range = static_cast<float>(Read_Opt_Float(Section, "PLS_RANGE", 0));
    c.PLS.Township = static_cast<float>(Read_Opt_Float(Section, "PLS_TOWNSHIP", 0));
    c.PLS.Section = Read_Opt_Int(Section, "PLS_SECTION", 0);
    c.PLS.Description = Read_Opt_String(Section, "PLS_DESCRIPTION", "");
    return c;
}

void Write_Coordinate_Record(const std::string& Section, const TUniversal_Coordinate_Type& Coordinate)
{
    Write_Unitz_To_Settings(nullptr, Section, "", Coordinate.Unitz);
    // X goes under the first key and Y under the second. Swapping them would exchange easting and
    // northing on the next read without any error.
    const auto pair = [&Section](const char* x_key, const char* y_key, const xy_type& p) {
        Write_Opt_Double(nullptr, Section, x_key, p.X);
        Write_Opt_Double(nullptr, Section, y_key, p.Y);
    };
    pair("DD_LONGITUDE", "DD_LATITUDE", Coordinate.DD_Coord);
    pair("LCS_EASTING", "LCS_NORTHING", Coordinate.LCS_Coord);
    pair("SPC_EASTING", "SPC_NORTHING", Coordinate.SPC_Coord);
    pair("UTM_EASTING", "UTM_NORTHING", Coordinate.UTM_Coord);
    pair("PJ4_EASTING", "PJ4_NORTHING", Coordinate.PJ4_Coord);
    Write_Opt_Int(nullptr, Section, "PLS_MERIDIAN", Coordinate.PLS.Meridian);
    Write_Opt_Single(nullptr, Section, "PLS_RANGE", Coordinate.PLS.Range);
    Write_Opt_Single(nullptr, Section, "PLS_TOWNSHIP", Coordinate.PLS.Township);
    Write_Opt_Int(nullptr, Section, "PLS_SECTION", Coordinate.PLS.Section);
    Write_Opt_String(nullptr, Section, "PLS_DESCRIPTION", Coordinate.PLS.Description);
}

// Target is input as well as output: its Unitz chooses the system, and only the field belonging to
// that system is overwritten on success.
bool Convert_Universal_Coordinate(const TUniversal_Coordinate_Type& Source, TUniversal_Coordinate_Type& Target,
                                  std::string& Message)
{
    // The converter is shared, so InDat and OutDat are replaced on each call and not put back.
    // Code that uses it afterwards must set its own systems first.
    TFull_Coordinate_Converter& cc = Shared_Converter();
    cc.InDat = Source.Unitz;
    cc.OutDat = Target.Unitz;
    Message.clear();
    try {
        const TVN_Units in = Source.Unitz.XY_Units;
        if (In(in, XY_DD, XY_DMS_String2))
            cc.SetXY(Source.DD_Coord);
        else if (In(in, XY_LCS_Feet, XY_LCS_Meters))
            cc.SetXY(Source.LCS_Coord);
        else if (In(in, XY_SPC_Feet, XY_SPC_Meters))
            cc.SetXY(Source.SPC_Coord);
        else if (In(in, XY_UTM_Feet, XY_UTM_Meters))
            cc.SetXY(Source.UTM_Coord);
        else if (in == XY_Custom)
            cc.SetXY(Source.PJ4_Coord);
        else if (in == XY_PLS)
            cc.SetQuillValues(Source.PLS);
    } catch (const std::exception& e) {
        // An exception raised while the value is handed over becomes a message and a false result,
        // the same form in which Process reports its failures.
        Message = e.what();
        return false;
    }
    if (!cc.Process(Message))
        return false;
    // Target may be reused for several conversions, so a flag left by an earlier XY_Custom result
    // must not stay beside a value of another system.
    Target.PJ4IsLatLong = false;
    const TVN_Units out = Target.Unitz.XY_Units;
    if (In(out, XY_DD, XY_DMS_String2))
        Target.DD_Coord = cc.XY();
    else if (In(out, XY_LCS_Feet, XY_LCS_Meters))
        Target.LCS_Coord = cc.XY();
    else if (In(out, XY_SPC_Feet, XY_SPC_Meters))
        Target.SPC_Coord = cc.XY();
    else if (In(out, XY_UTM_Feet, XY_UTM_Meters))
        Target.UTM_Coord = cc.XY();
    else if (out == XY_PLS)
        Target.PLS = cc.PLS_Out;
    else if (out == XY_Custom) {
        // XY_Custom may be geographic or projected, and the code alone cannot tell. The flag
        // travels with the pair so that the reader knows which it is.
        Target.PJ4_Coord = cc.XY();
        Target.PJ4IsLatLong = cc.OutIsLatLong;
    }
    return true;
}

// Code stays in Job.Target.Unitz after the call, also on failure. The zones, datum and origin
// there are left alone, so one job can run through many codes.
bool Convert_To_System(TConvert_Job& Job, TVN_Units Code)
{
    Job.Target.Unitz.XY_Units = Code;
    std::string message;
    if (Convert_Universal_Coordinate(Job.Source, Job.Target, message))
        return true;
    Job.Errors.push_back("Conversion from " + Caption_Of(Job.Source.Unitz.XY_Units) + " to " + Caption_Of(Code) +
                         " failed: \n" + message);
    return false;
}

bool Convert_To_All_Systems(const TUniversal_Coordinate_Type& Source, const TUnitz& Target_Base, TVN_Units_Set Codes,
                            TMegaCoord& Mega)
{
    if (Devavu)
        Devavu->Hides();
    TConvert_Job job;
    job.Source = Source;
    job.Target.Unitz = Target_Base;
    // The bit is tested first, so a system that was not requested is neither converted nor able to
    // add an error. The result is copied out at once because feet and metre runs share a field:
    // XY_LCS_Feet and XY_LCS_Meters both write job.Target.LCS_Coord, and the second would replace
    // the first.
    const auto run = [&](TVN_Units code, xy_type TUniversal_Coordinate_Type::*field, xy_type& into) {
        if ((Codes & Units_Bit(code)) && Convert_To_System(job, code))
            into = job.Target.*field;
    };
    run(XY_DD, &TUniversal_Coordinate_Type::DD_Coord, Mega.DD_Coord);
    run(XY_LCS_Feet, &TUniversal_Coordinate_Type::LCS_Coord, Mega.LCS_Coord_Ft);
    run(XY_LCS_Meters, &TUniversal_Coordinate_Type::LCS_Coord, Mega.LCS_Coord_Mt);
    run(XY_SPC_Feet, &TUniversal_Coordinate_Type::SPC_Coord, Mega.SPC_Coord_Ft);
    run(XY_SPC_Meters, &TUniversal_Coordinate_Type::SPC_Coord, Mega.SPC_Coord_Mt);
    run(XY_UTM_Feet, &TUniversal_Coordinate_Type::UTM_Coord, Mega.UTM_Coord_Ft);
    run(XY_UTM_Meters, &TUniversal_Coordinate_Type::UTM_Coord, Mega.UTM_Coord_Mt);
    // Handled outside the helper because the lat/long flag must be copied together with the pair;
    // PLS below is apart because it is a TPLSS and not an xy_type.
    if ((Codes & Units_Bit(XY_Custom)) && Convert_To_System(job, XY_Custom)) {
        Mega.PJ4_Coord = job.Target.PJ4_Coord;
        Mega.PJ4IsLatLong = job.Target.PJ4IsLatLong;
    }
    if ((Codes & Units_Bit(XY_PLS)) && Convert_To_System(job, XY_PLS))
        Mega.PLS = job.Target.PLS;
    if (!job.Errors.empty()) {
        if (Devavu)
            Devavu->Hides();
        std::string text;
        // Two failures give "first", a line break and "second"; the closing sentence then follows
        // after an empty line.
        for (const std::string& e : job.Errors)
            text += (text.empty() ? "" : "\n") + e;
        text += "\n\nThere were Conversion Errors.";
        if (Devavu)
            Devavu_Warning(text, 0);
        else
            Current_Logger->Add("Warning: " + text);
    }
    return true;
}

bool Convert_To_Mega_Coordinate(const TUniversal_Coordinate_Type& Source, const TUnitz& Target_Base,
                                TVN_Units_Set Codes, TMegaCoord& Mega)
{
    return Convert_To_All_Systems(Source, Target_Base, Codes, Mega);
}

void Read_Project_Decimals()
{
    // The defaults give roughly similar ground steps: 0.1 foot is about 3 cm, 0.01 metre is 1 cm
    // and 0.000001 degree of latitude is about 11 cm.
    Decimals_Feet = Read_Opt_Int("PROJECT", "DECIMALS_FEET", 1);
    Decimals_Meters = Read_Opt_Int("PROJECT", "DECIMALS_METERS", 2);
    Decimals_Degrees = Read_Opt_Int("PROJECT", "DECIMALS_DEGREES", 6);
    // The key without a suffix belongs to Decimals_General; the writer below must use the same
    // one.
    Decimals_General = Read_Opt_Int("PROJECT", "DECIMALS", 7);
    Decimals_XY = Read_Opt_Int("PROJECT", "DECIMALS_XY", 2);
    Decimals_Z = Read_Opt_Int("PROJECT", "DECIMALS_Z", 2);
}

void Write_Project_Decimals()
{
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_FEET", Decimals_Feet);
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_METERS", Decimals_Meters);
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_DEGREES", Decimals_Degrees);
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS", Decimals_General);
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_XY", Decimals_XY);
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_Z", Decimals_Z);
}

std::string Project_XY_Units_Caption()
{
    if (!Project)
        return {};
    switch (Project->OutXYUnits()) {
    case XY_DD: return "Decimal Degrees";
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return "Feet";
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return "Meters";
    // The code does not fix a unit here, so the word is taken from the project's PROJ text.
    case XY_Custom: {
        std::string text;
        Proj_Units_Text(Project->PJParams(), text);
        return Title_Case(text);
    }
    // The degree-minute-second codes and XY_PLS end here and give an empty caption; only XY_DD is
    // captioned as degrees.
    default: return {};
    }
}

std::string Project_Z_Units_Caption()
{
    // The condition covers both tests, so without a project the answer is "Meters", while the XY
    // caption is empty in that case.
    return Project && Project->OutZUnits() == Linear_Feet ? "Feet" : "Meters";
}
