/*
 * Holds the table of unit codes and converts both plain quantities and map coordinates. Quantities
 * go through Convert_Units, which multiplies by a factor from Unit_Factor and throws when there is
 * none. Coordinates go through Run_Converter, which loads two TUnitz systems and a point into the
 * one global converter and runs it; failures there are reported through Show_Units_Error instead.
 * The converter keeps the systems of the last run, and most wrappers start from copies of them, so
 * an earlier conversion can influence a later one. TUnitz itself gets its defaults, its comparison
 * and its readable description here.
 */
#include "core/VnUnits.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Name is the identifier spelling of the code, Caption the text for the user, and Decimals the
// number of places Units_Decimals returns.
struct Unit_Row {
    const char* Name;
    const char* Caption;
    int Decimals;
};

// The numeric unit code is the index, so the rows must stand in the order of the TVN_Units
// enumeration. A new code needs its row at the same position; with too few rows the last ones
// would hold null pointers.
const Unit_Row Units_Table[VN_Units_Count] = {
    {"Units_Undefined", "Undefined", 0},
    {"Area_Acres", "Acres", 3},
    {"Area_Hectares", "Hectares", 3},
    {"Area_Square_Feet", "Square Feet", 1},
    {"Area_Square_Kilometers", "Square Kilometers", 3},
    {"Area_Square_Meters", "Square Meters", 3},
    {"Area_Square_Miles", "Square Miles", 3},
    {"Area_Square_Yards", "Square Yards", 2},
    {"Density_Grams_Per_Cubic_Centimeter", "Grams Per Cubic Centimeter", 5},
    {"Density_Kilograms_Per_Cubic_Meter", "Kilograms Per Cubic Meter", 5},
    {"Density_Long_Tons_Per_Cubic_Yard", "Long Tons Per Cubic Yard", 5},
    {"Density_Pounds_Per_Cubic_Foot", "Pounds Per Cubic Foot", 5},
    {"Density_Pounds_Per_Cubic_Yard", "Pounds Per Cubic Yard", 5},
    {"Density_Short_Tons_Per_Cubic_Yard", "Short Tons Per Cubic Yard", 5},
    {"Density_Tonnes_Per_Cubic_Foot", "Tonnes Per Cubic Foot", 5},
    {"Density_Tonnes_Per_Cubic_Meter", "Tonnes Per Cubic Meter", 5},
    {"Linear_Centimeters", "Centimeters", 1},
    {"Linear_Degrees", "Degrees", 1},
    {"Linear_Feet", "Feet", 2},
    {"Linear_US_Feet", "U.S. Surveyor\u00b4s Feet", 2},
    {"Linear_Inches", "Inches", 1},
    {"Linear_Kilometers", "Kilometers", 3},
    {"Linear_Meters", "Meters", 2},
    {"Linear_Miles", "Miles", 3},
    {"Linear_Yards", "Yards", 3},
    {"Mass_Kilograms", "Kilograms", 3},
    {"Mass_Long_Tons", "Long Tons", 3},
    {"Mass_Pounds", "Pounds", 3},
    {"Mass_Short_Tons", "Short Tons", 3},
    {"Mass_Tonnes", "Tonnes", 3},
    {"Transmissivity_Gallons_Per_Day_Per_Foot", "Gallons Per Day Per Foot", 6},
    {"Transmissivity_Square_Meters_Per_Day", "Square Meters Per Day", 6},
    {"Volume_Acre_Feet", "Acre Feet", 3},
    {"Volume_Cubic_Feet", "Cubic Feet", 2},
    {"Volume_Cubic_Kilometers", "Cubic Kilometers", 3},
    {"Volume_Cubic_Meters", "Cubic Meters", 1},
    {"Volume_Cubic_Miles", "Cubic Miles", 3},
    {"Volume_Cubic_Yards", "Cubic Yards", 1},
    {"Volume_Gallons", "Gallons", 2},
    {"Volume_Liters", "Liters", 2},
    {"XY_DD", "Decimal Degrees", 6},
    {"XY_DDM", "Decimal Minutes", 0},
    {"XY_DDM_String", "", 0},
    {"XY_DMS", "Degrees Minutes Seconds", 0},
    {"XY_DMS_String", "", 0},
    {"XY_DMS_String2", "", 0},
    {"XY_LCS_Feet", "Local Feet", 1},
    {"XY_LCS_Meters", "Local Meters", 2},
    {"XY_SPC_Feet", "State Plane Feet", 1},
    {"XY_SPC_Meters", "State Plane Meters", 2},
    {"XY_UTM_Feet", "UTM Feet", 1},
    {"XY_UTM_Meters", "UTM Meters", 2},
    {"XY_PLS", "PLSS", 1},
    {"XY_Custom", "Custom CRS", 2},
};

// Marks a pair without a conversion. NaN equals nothing, itself included, so it has to be tested
// with std::isnan.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();
// Taken from the metre lengths of the PROJ units table.
constexpr double U = -1;

// Metres per unit for the factors marked U (cm, -, ft, US ft, in, km, m, mi, yd).
const double Linear_Meters_Per_Unit[9] = {0.01, NA, 0.3048, 0.304800609601219, 0.0254, 1000, 1, 1609.344, 0.9144};

// Row = from, column = to, in code order cm, deg, ft, US ft, in, km, m, mi, yd.
const double Linear_Factors[9][9] = {
    {1, 8.998200359928e-08, 0.032808399, U, 0.393700788, 1e-05, 0.01, 6.21371192e-06, 0.010936133},
    {11113333.3333333, 1, 364610.674, NA, 4375328.088, 111.133333333333, 111133.333333333, 69.0550518939394,
     121536.891333333},
    {30.48, 2.74265145967e-06, 1, U, 12, 0.0003048, 0.3048, 0.000189393939, 1.0 / 3},
    {U, NA, U, 1, U, U, U, U, U},
    {2.54, 2.28554288306e-07, 1.0 / 12, NA, 1, 2.54e-05, 0.0254, 1.0 / 63360, 1.0 / 36},
    {100000, 0.008998200359928, 3280.8399, U, 39370.0788, 1, 1000, 0.621371192, 1093.6133},
    {100, 8.998200359928e-06, 3.2808399, U, 39.3700788, 0.001, 1, 0.000621371192, 1.0936133},
    {160934.4, 0.0144811997468, 5280, NA, 63360, 1.609344, 1609.344, 1, 1760},
    {91.44, 8.22795437901e-06, 3, NA, 36, 0.0009144, 0.9144, 0.000568181818, 1},
};

// Row = from, column = to: acre ft, ft3, km3, m3, mi3, yd3, gal, L.
const double Volume_Factors[8][8] = {
    {1, 43559.935, 1.23348185532e-06, 1233.48183755, 2.95928033316e-07, 1613.33333333, 325851, 1233481.85532},
    {2.29568411386593e-05, 1, 2.8316847e-11, 0.0283168466, 6.79357278e-12, 0.037037037, 7.48051948, 28.3168466},
    {810713.194, 3.5314667e10, 1, 1e9, 0.23991276, 1307950620, 2.64172052e11, 1e12},
    {0.000810713194, 35.3146667, 1e-09, 1, 2.39912759e-10, 1.30795062, 264.172052, 1000},
    {3379200, 1.47197952e11, 4.1681818, 4168181830, 1, 5.451776e9, 1.10111715e12, 4.16818183e12},
    {0.000619834711, 27, 7.64554858e-10, 0.764554858, 1.83426465e-10, 1, 201.974026, 764.554858},
    {3.06889e-06, 0.133680556, 3.78541178e-12, 0.00378541178, 9.08168583e-13, 1 / 201.974026, 1, 3.78541178},
    {8.10713182109e-07, 0.0353146667, 1e-12, 0.001, 2.39912759e-13, 1 / 764.554858, 0.264172052, 1},
};

// Returns the number to multiply by, or NaN when the pair has no conversion. Support is not
// symmetric: areas start only from square feet or square metres, densities end only in kilograms
// per cubic metre, and masses start only from kilograms.
double Unit_Factor(TVN_Units from, TVN_Units to)
{
    // Subtracting the first code gives the table index, which needs the linear codes to be
    // consecutive and in table order. Degrees take part as a fixed length of about 111133.3
    // metres.
    if (from >= Linear_Centimeters && from <= Linear_Yards && to >= Linear_Centimeters && to <= Linear_Yards) {
        const int i = from - Linear_Centimeters, j = to - Linear_Centimeters;
        const double f = Linear_Factors[i][j];
        // A NaN entry does not equal U and is passed on unchanged. US feet to feet is marked U and
        // becomes 0.304800609601219 / 0.3048, about 1.000002.
        return f == U ? Linear_Meters_Per_Unit[i] / Linear_Meters_Per_Unit[j] : f;
    }
    // The volume codes must likewise be consecutive and in table order.
    if (from >= Volume_Acre_Feet && from <= Volume_Liters && to >= Volume_Acre_Feet && to <= Volume_Liters)
        return Volume_Factors[from - Volume_Acre_Feet][to - Volume_Acre_Feet];
    if (from == Area_Square_Feet || from == Area_Square_Meters) {
        const bool ft = from == Area_Square_Feet;
        switch (to) {
        case Area_Acres: return ft ? 2.29568411e-05 : 0.000247105381;
        case Area_Hectares: return ft ? 9.290304e-06 : 0.0001;
        case Area_Square_Kilometers: return ft ? 9.290304e-08 : 1e-06;
        case Area_Square_Meters: return ft ? 0.09290304 : 1;
        case Area_Square_Miles: return ft ? 3.58700643e-08 : 3.86102159e-07;
        case Area_Square_Yards: return ft ? 0.111111111 : 1.19599005;
        case Area_Square_Feet: return ft ? 1 : 10.7639104;
        default: return NA;
        }
    }
    // Selected by the target, not the source: 2.5 grams per cubic centimetre become 2500, but
    // nothing here leads back.
    if (to == Density_Kilograms_Per_Cubic_Meter) {
        switch (from) {
        case Density_Grams_Per_Cubic_Centimeter: return 1000;
        case Density_Long_Tons_Per_Cubic_Yard: return 1328.93918;
        case Density_Pounds_Per_Cubic_Foot: return 16.0184634;
        case Density_Pounds_Per_Cubic_Yard: return 0.593276421;
        case Density_Short_Tons_Per_Cubic_Yard: return 1186.55284;
        case Density_Tonnes_Per_Cubic_Foot: return 35314.6667;
        case Density_Tonnes_Per_Cubic_Meter: return 1000;
        default: return NA;
        }
    }
    // Selected by the source, so pounds to kilograms falls through to NaN.
    if (from == Mass_Kilograms) {
        switch (to) {
        case Mass_Long_Tons: return 0.000984206528;
        case Mass_Pounds: return 2.20462262;
        case Mass_Short_Tons: return 0.00110231131;
        case Mass_Tonnes: return 0.001;
        default: return NA;
        }
    }
    if (from == Transmissivity_Gallons_Per_Day_Per_Foot && to == Transmissivity_Square_Meters_Per_Day)
        return 0.012435839999973934;
    if (from == Transmissivity_Square_Meters_Per_Day && to == Transmissivity_Gallons_Per_Day_Per_Foot)
        return 80.412742525;
    return NA;
}

// Takes an int so that a number outside the enumeration is caught before it indexes the table.
bool Valid_Code(int code) { return code >= 0 && code < VN_Units_Count; }

void Report(const std::string& message)
{
    // Calling an empty std::function throws, so clearing the handler silences the messages
    // instead.
    if (Show_Units_Error)
        Show_Units_Error(message);
}

// Runs the global converter from in to out on (x, y); on failure shows the message.
bool Run_Converter(const TUnitz& in, const TUnitz& out, double x, double y, double& x2, double& y2)
{
    // The global converter must exist before any coordinate wrapper is called. Its InDat, OutDat,
    // X and Y are overwritten and not restored, even when the run fails.
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    cc.InDat = in;
    cc.OutDat = out;
    cc.X = x;
    cc.Y = y;
    std::string msg;
    if (!cc.Process(msg)) {
        Report("Conversion error: \n" + msg);
        return false;
    }
    // The outputs are written only after success, so on failure the caller's variables keep their
    // old values.
    x2 = cc.X;
    y2 = cc.Y;
    return true;
}

// The converter's systems with only the named fields changed.
TUnitz In_System() { return Global_Coordinate_Converter->InDat; }
TUnitz Out_System() { return Global_Coordinate_Converter->OutDat; }

// Only the horizontal unit of the output is set; its other fields stay as the converter had them.
// The result of the run is dropped, so callers learn of a failure only through the message and the
// unchanged lon and lat.
void To_DD(TUnitz in, double x, double y, double& lon, double& lat)
{
    TUnitz out = Out_System();
    out.XY_Units = XY_DD;
    Run_Converter(in, out, x, y, lon, lat);
}

} // namespace

// Writes to stderr until the program assigns another handler.
std::function<void(const std::string&)> Show_Units_Error = [](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
};

// Builds a set with one bit for each code from first to last, both included. If first is above
// last the set is empty.
TVN_Units_Set Units_Range(TVN_Units first, TVN_Units last)
{
    TVN_Units_Set s = 0;
    for (int c = first; c <= last; ++c)
        s |= TVN_Units_Set{1} << c;
    return s;
}

std::string Units_Caption(TVN_Units code) { return Valid_Code(code) ? Units_Table[code].Caption : ""; }

int Units_Decimals(TVN_Units code) { return Valid_Code(code) ? Units_Table[code].Decimals : 0; }

std::string Units_Enum_Name(TVN_Units code) { return Valid_Code(code) ? Units_Table[code].Name : ""; }

// With all bits set, every code in the table takes part.
TVN_Units Units_From_Caption(const std::string& text) { return Units_From_Caption_In_Set(~TVN_Units_Set{0}, text); }

// Codes are tried from the lowest up and the first match wins. The text is compared as given, so
// surrounding blanks prevent a match.
TVN_Units Units_From_Caption_In_Set(TVN_Units_Set set, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    for (int c = 0; c < VN_Units_Count; ++c)
        if ((set >> c) & 1u)
            if (QString::fromUtf8(Units_Table[c].Caption).compare(t, Qt::CaseInsensitive) == 0)
                return static_cast<TVN_Units>(c);
    return Units_Undefined;
}

TVN_Units Units_From_Text(const std::string& text)
{
    // Trimming serves this test only; the loop below compares the text untrimmed.
    if (Trim(text).empty())
        return Units_Undefined;
    const QString t = QString::fromStdString(text);
    // Accepts either spelling of a unit, so "Linear_Feet" and "feet" both lead to Linear_Feet.
    for (int c = 0; c < VN_Units_Count; ++c)
        if (Same_Text(text, Units_Table[c].Name) ||
            QString::fromUtf8(Units_Table[c].Caption).compare(t, Qt::CaseInsensitive) == 0)
            return static_cast<TVN_Units>(c);
    return Units_Undefined;
}

// Captions come out in code order. When the set has gaps, a position in the list is not the unit
// code, so a choice has to be turned back with Units_From_Caption_In_Set.
void List_Units_Captions(TVN_Units_Set set, std::vector<std::string>& strings)
{
    strings.clear();
    for (int c = 0; c < VN_Units_Count; ++c)
        if ((set >> c) & 1u)
            strings.push_back(Units_Table[c].Caption);
}

std::string Format_With_Units(double value, TVN_Units code)
{
    return Float_To_Text(value, Default_Decimals_For_Units(code)) + " " + Units_Caption(code);
}

// Feet and metres of one projection share a system, and all spellings of degrees count as qcsDD.
// Codes that are not coordinates, such as Linear_Feet, give qcsNone.
TVN_Coord_System Coord_System_Of(TVN_Units code)
{
    switch (code) {
    case XY_DD:
    case XY_DDM:
    case XY_DDM_String:
    case XY_DMS:
    case XY_DMS_String:
    case XY_DMS_String2: return qcsDD;
    case XY_LCS_Feet:
    case XY_LCS_Meters: return qcsLCS;
    case XY_SPC_Feet:
    case XY_SPC_Meters: return qcsSPC;
    case XY_UTM_Feet:
    case XY_UTM_Meters: return qcsUTM;
    case XY_PLS: return qcsPLS;
    case XY_Custom: return qcsPJ4;
    default: return qcsNone;
    }
}

std::string Coord_System_Title(TVN_Coord_System cs)
{
    // Indexed by the value of the enumeration, so the titles must keep its order; a value above
    // qcsPJ4 gets "Unknown".
    static const char* const titles[] = {"Unknown",     "Longitude/Latitude",           "Local Coordinates",
                                         "Public Land Survey System", "State Plane", "Universal Transverse Mercator",
                                         "Custom Projection"};
    return cs <= qcsPJ4 ? titles[cs] : titles[0];
}

// Relies on the degree codes standing together from XY_DD to XY_DMS_String2, and operator==
// depends on it to treat them as one system.
bool Is_Geographic_Units(TVN_Units code) { return code >= XY_DD && code <= XY_DMS_String2; }

bool Convert_Units(double value, TVN_Units from, TVN_Units to, double& result)
{
    // Equal codes need no factor, so acres to acres works although Unit_Factor has no entry for
    // it.
    if (from == to) {
        result = value;
        return true;
    }
    const double f = Unit_Factor(from, to);
    // An unsupported pair leaves by exception with result untouched; the function never returns
    // false.
    if (std::isnan(f))
        throw EConvertError("Unable to convert " + Units_Caption(from) + " to " + Units_Caption(to) + ".");
    result = value * f;
    return true;
}

double Convert_Units_Value(double value, TVN_Units from, TVN_Units to)
{
    double r = value;
    Convert_Units(value, from, to, r);
    return r;
}

// These are variables, not constants: a change affects only the TUnitz objects set to defaults
// afterwards.
int Default_SPC_Zone = 502;
int Default_UTM_Datum = 22;
int Default_UTM_Zone = 13;
std::string Default_PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";

void TUnitz::SetToDefaults()
{
    // With undefined units the object names no coordinate system yet, but the zone, datum and
    // projection text are already filled in for when a unit is chosen.
    XY_Units = Units_Undefined;
    Z_Units = Units_Undefined;
    LCS_Lon = 0;
    LCS_Lat = 0;
    SPC_Zone = Default_SPC_Zone;
    DatumIdx = Default_UTM_Datum;
    UTM_Zone = Default_UTM_Zone;
    PJ_Params = Default_PJ_Params;
}

bool TUnitz::Same_System(const TUnitz& other) const { return *this == other; }

// Asks whether two systems describe the same coordinates, not whether all fields agree. Fields the
// system does not use are ignored, so two UTM systems may differ in SPC_Zone and still be equal.
bool operator==(const TUnitz& lhs, const TUnitz& rhs)
{
    // An undefined vertical unit matches any other. Equality is therefore not transitive: feet and
    // metres both equal undefined but not each other.
    if (lhs.Z_Units != rhs.Z_Units && lhs.Z_Units != Units_Undefined && rhs.Z_Units != Units_Undefined)
        return false;
    // Decimal degrees and degrees with minutes are only different spellings of one position, so
    // they match; UTM feet and UTM metres do not.
    if (lhs.XY_Units != rhs.XY_Units)
        return Is_Geographic_Units(lhs.XY_Units) && Is_Geographic_Units(rhs.XY_Units);
    switch (lhs.Coord_System()) {
    case qcsDD: return true;
    case qcsLCS: return lhs.GetLCSOrigin() == rhs.GetLCSOrigin();
    case qcsSPC: return lhs.SPC_Zone == rhs.SPC_Zone;
    case qcsUTM: return lhs.UTM_Zone == rhs.UTM_Zone && lhs.DatumIdx == rhs.DatumIdx;
    // Identical text settles the question; otherwise two differently written definitions may still
    // be equivalent.
    case qcsPJ4: return lhs.PJ_Params == rhs.PJ_Params || Proj_Strings_Equivalent(lhs.PJ_Params, rhs.PJ_Params);
    // XY_PLS and units without a system end here, so such an object does not compare equal even to
    // its own copy.
    default: return false;
    }
}

// Builds the text in parts: name, horizontal and vertical unit, then details of the system. For a
// custom projection both switches share proj_lines, whose first line becomes the name and the rest
// the details.
std::string TUnitz::Description() const
{
    try {
        const std::string dash = "  - ";
        std::string name;
        std::vector<std::string> proj_lines;
        switch (Coord_System()) {
        case qcsLCS: name = "Local Coordinate System (LCS)"; break;
        case qcsSPC: name = "State Plane Coordinates (SPC)"; break;
        case qcsUTM: name = "Universal Transverse Mercator (UTM)"; break;
        case qcsDD: name = "Lat/Long (Geographic)"; break;
        case qcsPJ4: {
            std::string msg;
            bool latlong = false;
            // The exception is caught at the end of this method, so a bad projection text leads to
            // a message and an empty description.
            if (!Check_Proj_String(PJ_Params, msg, latlong))
                throw EProjError(msg);
            Describe_Proj_String(PJ_Params, proj_lines, true);
            if (!proj_lines.empty())
                name = proj_lines.front();
            break;
        }
        default: break;
        }

        std::string horizontal;
        if (XY_Units == XY_Custom)
            horizontal = Proj_Horizontal_Unit_Text(PJ_Params);
        else if (XY_Units == XY_DD)
            horizontal = "Decimal degrees";
        else if (XY_Units == XY_LCS_Meters || XY_Units == XY_SPC_Meters || XY_Units == XY_UTM_Meters)
            horizontal = "Meters";
        else
            horizontal = "Feet";
        const std::string vertical = Z_Units == Linear_Meters ? "Meters" : "Feet";

        std::string detail;
        switch (Coord_System()) {
        case qcsLCS:
            detail = dash + "LCS Origin: (" + Float_To_General_Text(LCS_Lon, User_Format) + ", " +
                     Float_To_General_Text(LCS_Lat, User_Format) + ")";
            break;
        case qcsSPC: detail = dash + SPC_Zone_Caption(SPC_Zone, true) + " NAD 83"; break;
        case qcsUTM:
            detail = dash + "Ellipsoid = " + Datum_Index_Caption(DatumIdx, false) + "\n" + dash +
                     UTM_Zone_Caption(UTM_Zone, true);
            break;
        case qcsPJ4: {
            for (std::size_t i = 1; i < proj_lines.size(); ++i)
                if (!Trim(proj_lines[i]).empty())
                    detail += dash + proj_lines[i] + "\n";
            // The unit lines of the PROJ description repeat the units line below.
            const std::size_t units = detail.find("- Units");
            // The match begins at the hyphen of the dash, so three characters back is the line
            // break before it. In "  - A\n  - Units" the hyphen is at 8 and the break at 5. The
            // lower bound keeps the subtraction from wrapping when the units line comes first,
            // where the hyphen is at 2.
            if (units != std::string::npos && units >= 5)
                detail.erase(units - 3, 99);
            // The closing text adds its own line break, so trailing ones would leave an empty
            // line.
            while (!detail.empty() && detail.back() == '\n')
                detail.pop_back();
            break;
        }
        default: break;
        }

        std::string r = " The Coordinate System: \n" + dash + name + ".";
        if (!detail.empty())
            r += "\n" + detail;
        r += "\n Units: horizontal - " + Title_Case(horizontal) + "; vertical - " + Title_Case(vertical) + ".";
        return r;
    } catch (const std::exception& e) {
        // Any standard exception from the steps above ends here, so callers get an empty text
        // instead of an exception.
        Report(e.what());
        return {};
    }
}

// Gives the length unit behind a horizontal unit code. Degrees and other codes without a fixed
// length unit return Units_Undefined, and pj_params matters only for XY_Custom.
TVN_Units XY_Linear_Units(TVN_Units kind, const std::string& pj_params)
{
    switch (kind) {
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return Linear_Feet;
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return Linear_Meters;
    case XY_Custom:
        try {
            TTransform t;
            t.SetParamStr(pj_params);
            // Only a unit value of 1 counts as metres; every other value is taken as feet.
            return t.GetUnits() == 1 ? Linear_Meters : Linear_Feet;
        } catch (const std::exception&) {
            // A projection text that makes the transform throw gives an undefined unit, without a
            // message.
            return Units_Undefined;
        }
    default: return Units_Undefined;
    }
}

// The sign carries the hemisphere: negative zones are south, and the equator counts as north. The
// number depends on longitude alone.
int UTM_Zone_From_LonLat(double lon, double lat)
{
    // Brings the longitude into -180 up to but not including 180, so 180 itself becomes -180 and
    // falls in zone 1. The value must be finite, or the loops would not end.
    while (lon < -180)
        lon += 360;
    while (lon >= 180)
        lon -= 360;
    // Zones are 6 degrees wide: -105 gives floor(-17.5) = -18 and zone 13, and 179.9 gives 29 and
    // zone 60.
    const int zone = static_cast<int>(std::floor(lon / 6)) + 31;
    return lat < 0 ? -zone : zone;
}

// ------------------------------------------------------------ converter wrappers

void DD_To_UTM(int datum, int zone, double lon, double lat, double& x, double& y)
{
    // Datum and zone go on the output side, since UTM is the target here. The input keeps whatever
    // other settings the converter last had, and x and y stay unchanged if the run fails.
    TUnitz in = In_System(), out = Out_System();
    in.XY_Units = XY_DD;
    out.XY_Units = XY_UTM_Meters;
    out.DatumIdx = datum;
    out.UTM_Zone = zone;
    Run_Converter(in, out, lon, lat, x, y);
}

void LCS_Feet_To_DD(double origin_lon, double origin_lat, double x, double y, double& lon, double& lat)
{
    // The origin belongs to the input system, the one measured in local feet. Since the converter
    // keeps it after the run, it stays in force for later copies of the input system.
    TUnitz in = In_System();
    in.XY_Units = XY_LCS_Feet;
    in.LCS_Lon = origin_lon;
    in.LCS_Lat = origin_lat;
    To_DD(in, x, y, lon, lat);
}

void LCS_Meters_To_DD(double origin_lon, double origin_lat, double x, double y, double& lon, double& lat)
{
    TUnitz in = In_System();
    in.XY_Units = XY_LCS_Meters;
    in.LCS_Lon = origin_lon;
    in.LCS_Lat = origin_lat;
    To_DD(in, x, y, lon, lat);
}

void SPC_Feet_To_DD(int zone, double x, double y, double& lon, double& lat)
{
    // Only the unit and the zone are replaced; the remaining fields come from the converter's last
    // input system.
    TUnitz in = In_System();
    in.XY_Units = XY_SPC_Feet;
    in.SPC_Zone = zone;
    To_DD(in, x, y, lon, lat);
}

void SPC_Meters_To_DD(int zone, double x, double y, double& lon, double& lat)
{
    TUnitz in = In_System();
    in.XY_Units = XY_SPC_Meters;
    in.SPC_Zone = zone;
    To_DD(in, x, y, lon, lat);
}

void UTM_Feet_To_DD(int datum, int zone, double x, double y, double& lon, double& lat)
{
    // A UTM position is fixed only together with its datum and zone, so both are set rather than
    // left to the previous run.
    TUnitz in = In_System();
    in.XY_Units = XY_UTM_Feet;
    in.DatumIdx = datum;
    in.UTM_Zone = zone;
    To_DD(in, x, y, lon, lat);
}

void UTM_Meters_To_DD(int datum, int zone, double x, double y, double& lon, double& lat)
{
    TUnitz in = In_System();
    in.XY_Units = XY_UTM_Meters;
    in.DatumIdx = datum;
    in.UTM_Zone = zone;
    To_DD(in, x, y, lon, lat);
}

bool Unitz_To_DD(double x, double y, const TUnitz& unitz, double& lon, double& lat)
{
    // The caller's unitz is used whole, so only the output side depends on the converter's earlier
    // settings. Unlike the void wrappers above, this one tells the caller whether it worked.
    TUnitz out = Out_System();
    out.XY_Units = XY_DD;
    return Run_Converter(unitz, out, x, y, lon, lat);
}

bool Convert_XY_Kind(double x, double y, TVN_Units in_kind, TVN_Units out_kind, double& x2, double& y2)
{
    // Only the units change; zones, datum, origin and projection text on both sides are those of
    // the last run.
    TUnitz in = In_System(), out = Out_System();
    in.XY_Units = in_kind;
    out.XY_Units = out_kind;
    return Run_Converter(in, out, x, y, x2, y2);
}

bool Convert_XY_Unitz(double x, double y, const TUnitz& in_unitz, const TUnitz& out_unitz, double& x2, double& y2)
{
    // Both systems come from the caller, so the result does not depend on the systems of earlier
    // runs, but the two given here become the converter's current ones.
    return Run_Converter(in_unitz, out_unitz, x, y, x2, y2);
}

bool Convert_XY_Current(double x, double y, double& x2, double& y2)
{
    // Uses the systems exactly as the last run or assignment left them. After Unitz_To_DD, for
    // example, the output unit is still XY_DD, so set both systems first when a particular
    // conversion is wanted.
    return Run_Converter(In_System(), Out_System(), x, y, x2, y2);
}

bool Convert_XY_Point(const xy_type& point, xy_type& result)
{
    // The coordinates are passed by value and the result is written last, so point and result may
    // be the same object.
    return Run_Converter(In_System(), Out_System(), point.X, point.Y, result.X, result.Y);
}
