/*
 * Holds PROJ's identifier tables as constant arrays and finds rows in them by identifier. The
 * finders for projections, ellipsoids, datums, parameter labels and types hand their table to one
 * template, Find_Row, which walks it from the top and leaves the comparison to Id_Matches. The two
 * unit lookups walk core's Proj_Units_Table themselves: one answers a row, the other the row's
 * index as an enumerator. Row results point into the static tables, so callers neither free nor
 * change them. No lookup changes any state, so calls may come in any order.
 */
#include "coords/SpatialConsts.h"

#include "core/TextHelpers.h"

#include <string_view>

// The bound comes from the header and must be kept equal to the number of rows. One row too many
// fails to compile, but one too few compiles and leaves a last row with a null Id, which
// Id_Matches would then take as a string_view, and that is undefined. The rows are only roughly
// alphabetical ("euler" stands before "etmerc", "gstmerc" after "sterea"), so a binary search
// would miss some. Near twins such as "mbt_fps" and "mbtfps" are different projections, and the
// four lat/long spellings have a row each so that any of them is found.
const TProj_Name_Pair Proj_Projections[Proj_Projection_Count] = {
    {"aea", "Albers Equal Area"},
    {"aeqd", "Azimuthal Equidistant"},
    {"airy", "Airy"},
    {"aitoff", "Aitoff"},
    {"alsk", "Modified Stereographic of Alaska"},
    {"apian", "Apian Globular I"},
    {"august", "August Epicycloidal"},
    {"bacon", "Bacon Globular"},
    {"bipc", "Bipolar conic of western hemisphere"},
    {"boggs", "Boggs Eumorphic"},
    {"bonne", "Bonne (Werner lat_1=90)"},
    {"calcofi", "Cal Coop Ocean Fish Invest Lines/Stations"},
    {"cass", "Cassini"},
    {"cc", "Central Cylindrical"},
    {"cea", "Equal Area Cylindrical"},
    {"chamb", "Chamberlin Trimetric"},
    {"collg", "Collignon"},
    {"comill", "Compact Miller"},
    {"crast", "Craster Parabolic (Putnins P4)"},
    {"denoy", "Denoyer Semi-Elliptical"},
    {"eck1", "Eckert I"},
    {"eck2", "Eckert II"},
    {"eck3", "Eckert III"},
    {"eck4", "Eckert IV"},
    {"eck5", "Eckert V"},
    {"eck6", "Eckert VI"},
    {"eqc", "Equidistant Cylindrical (Plate Carree)"},
    {"eqdc", "Equidistant Conic"},
    {"euler", "Euler"},
    {"etmerc", "Extended Transverse Mercator"},
    {"fahey", "Fahey"},
    {"fouc", "Foucaut"},
    {"fouc_s", "Foucaut Sinusoidal"},
    {"gall", "Gall (Gall Stereographic)"},
    {"geocent", "Geocentric"},
    {"geos", "Geostationary Satellite View"},
    {"gins8", "Ginsburg VIII (TsNIIGAiK)"},
    {"gn_sinu", "General Sinusoidal Series"},
    {"gnom", "Gnomonic"},
    {"goode", "Goode Homolosine"},
    {"gs48", "Modified Stereographic of 48 U.S."},
    {"gs50", "Modified Stereographic of 50 U.S."},
    {"hammer", "Hammer & Eckert-Greifendorff"},
    {"hatano", "Hatano Asymmetrical Equal Area"},
    {"healpix", "HEALPix"},
    {"rhealpix", "rHEALPix"},
    {"igh", "Interrupted Goode Homolosine"},
    {"imw_p", "International Map of the World Polyconic"},
    {"isea", "Icosahedral Snyder Equal Area"},
    {"kav5", "Kavrayskiy V"},
    {"kav7", "Kavrayskiy VII"},
    {"krovak", "Krovak"},
    {"labrd", "Laborde"},
    {"laea", "Lambert Azimuthal Equal Area"},
    {"lagrng", "Lagrange"},
    {"larr", "Larrivee"},
    {"lask", "Laskowski"},
    {"lonlat", "Lat/long (Geodetic)"},
    {"latlon", "Lat/long (Geodetic alias)"},
    {"latlong", "Lat/long (Geodetic alias)"},
    {"longlat", "Lat/long (Geodetic alias)"},
    {"lcc", "Lambert Conformal Conic"},
    {"lcca", "Lambert Conformal Conic Alternative"},
    {"leac", "Lambert Equal Area Conic"},
    {"lee_os", "Lee Oblated Stereographic"},
    {"loxim", "Loximuthal"},
    {"lsat", "Space oblique for LANDSAT"},
    {"mbt_s", "McBryde-Thomas Flat-Polar Sine (No. 1)"},
    {"mbt_fps", "McBryde-Thomas Flat-Pole Sine (No. 2)"},
    {"mbtfpp", "McBride-Thomas Flat-Polar Parabolic"},
    {"mbtfpq", "McBryde-Thomas Flat-Polar Quartic"},
    {"mbtfps", "McBryde-Thomas Flat-Polar Sinusoidal"},
    {"merc", "Mercator"},
    {"mil_os", "Miller Oblated Stereographic"},
    {"mill", "Miller Cylindrical"},
    {"misrsom", "Space oblique for MISR"},
    {"moll", "Mollweide"},
    {"murd1", "Murdoch I"},
    {"murd2", "Murdoch II"},
    {"murd3", "Murdoch III"},
    {"natearth", "Natural Earth"},
    {"natearth2", "Natural Earth 2"},
    {"nell", "Nell"},
    {"nell_h", "Nell-Hammer"},
    {"nicol", "Nicolosi Globular"},
    {"nsper", "Near-sided perspective"},
    {"nzmg", "New Zealand Map Grid"},
    {"ob_tran", "General Oblique Transformation"},
    {"ocea", "Oblique Cylindrical Equal Area"},
    {"oea", "Oblated Equal Area"},
    {"omerc", "Oblique Mercator"},
    {"ortel", "Ortelius Oval"},
    {"ortho", "Orthographic"},
    {"pconic", "Perspective Conic"},
    {"patterson", "Patterson Cylindrical"},
    {"poly", "Polyconic (American)"},
    {"putp1", "Putnins P1"},
    {"putp2", "Putnins P2"},
    {"putp3", "Putnins P3"},
    {"putp3p", "Putnins P3'"},
    {"putp4p", "Putnins P4'"},
    {"putp5", "Putnins P5"},
    {"putp5p", "Putnins P5'"},
    {"putp6", "Putnins P6"},
    {"putp6p", "Putnins P6'"},
    {"qua_aut", "Quartic Authalic"},
    {"qsc", "Quadrilateralized Spherical Cube"},
    {"robin", "Robinson"},
    {"rouss", "Roussilhe Stereographic"},
    {"rpoly", "Rectangular Polyconic"},
    {"sch", "Spherical Cross-track Height"},
    {"sinu", "Sinusoidal (Sanson-Flamsteed)"},
    {"somerc", "Swiss. Obl. Mercator"},
    {"stere", "Stereographic"},
    {"sterea", "Oblique Stereographic Alternative"},
    {"gstmerc", "Gauss-Schreiber Transverse Mercator (aka Gauss-Laborde Reunion)"},
    {"tcc", "Transverse Central Cylindrical"},
    {"tcea", "Transverse Cylindrical Equal Area"},
    {"times", "Times"},
    {"tissot", "Tissot"},
    {"tmerc", "Transverse Mercator"},
    {"tpeqd", "Two Point Equidistant"},
    {"tpers", "Tilted perspective"},
    {"ups", "Universal Polar Stereographic"},
    {"urm5", "Urmaev V"},
    {"urmfps", "Urmaev Flat-Polar Sinusoidal"},
    {"utm", "Universal Transverse Mercator (UTM)"},
    {"vandg", "van der Grinten (I)"},
    {"vandg2", "van der Grinten II"},
    {"vandg3", "van der Grinten III"},
    {"vandg4", "van der Grinten IV"},
    {"vitk1", "Vitkovsky I"},
    {"wag1", "Wagner I (Kavrayskiy VI)"},
    {"wag2", "Wagner II"},
    {"wag3", "Wagner III"},
    {"wag4", "Wagner IV"},
    {"wag5", "Wagner V"},
    {"wag6", "Wagner VI"},
    {"wag7", "Wagner VII"},
    {"weren", "Werenskiold I"},
    {"wink1", "Winkel I"},
    {"wink2", "Winkel II"},
    {"wintri", "Winkel Tripel"},
};

// The rows stand in the order of the TEllipsoid enumerators, so an enumerator is also the index of
// its row: ellGRS80 is 2 and ellWGS84 is 41. A new ellipsoid has to go into both at the same
// place. The second column fixes the shape in one of two ways: "rf=" is the reciprocal flattening,
// from which b = a * (1 - 1/rf), about 6356752.314 for WGS84, while "b=" gives the semi-minor axis
// itself. The sphere needs the second form, with b equal to a, because its flattening is 0 and has
// no finite reciprocal.
const TProj_Ellipsoid_Row Proj_Ellipsoids[Proj_Ellipsoid_Count] = {
    {"MERIT", "a=6378137.0", "rf=298.257", "MERIT 1983"},
    {"SGS85", "a=6378136.0", "rf=298.257", "Soviet Geodetic System 85"},
    {"GRS80", "a=6378137.0", "rf=298.257222101", "GRS 1980 (IUGG, 1980)"},
    {"IAU76", "a=6378140.0", "rf=298.257", "IAU 1976"},
    {"airy", "a=6377563.396", "rf=299.3249646", "Airy 1830"},
    {"APL4.9", "a=6378137.0", "rf=298.25", "Appl. Physics. 1965"},
    {"NWL9D", "a=6378145.0", "rf=298.25", "Naval Weapons Lab., 1965"},
    {"mod_airy", "a=6377340.189", "b=6356034.446", "Modified Airy"},
    {"andrae", "a=6377104.43", "rf=300.0", "Andrae 1876 (Denmark, Iceland)"},
    {"aust_SA", "a=6378160.0", "rf=298.25", "Australian Natl & S. Amer. 1969"},
    {"GRS67", "a=6378160.0", "rf=298.2471674270", "GRS 67(IUGG 1967)"},
    {"bessel", "a=6377397.155", "rf=299.1528128", "Bessel 1841"},
    {"bess_nam", "a=6377483.865", "rf=299.1528128", "Bessel 1841 (Namibia)"},
    {"clrk66", "a=6378206.4", "b=6356583.8", "Clarke 1866"},
    {"clrk80", "a=6378249.145", "rf=293.4663", "Clarke 1880 mod."},
    {"clrk80ign", "a=6378249.2", "rf=293.4660212936269", "Clarke 1880 (IGN)."},
    {"CPM", "a=6375738.7", "rf=334.29", "Comm. des Poids et Mesures 1799"},
    {"delmbr", "a=6376428.", "rf=311.5", "Delambre 1810 (Belgium)"},
    {"engelis", "a=6378136.05", "rf=298.2566", "Engelis 1985"},
    {"evrst30", "a=6377276.345", "rf=300.8017", "Everest 1830"},
    {"evrst48", "a=6377304.063", "rf=300.8017", "Everest 1948"},
    {"evrst56", "a=6377301.243", "rf=300.8017", "Everest 1956"},
    {"evrst69", "a=6377295.664", "rf=300.8017", "Everest 1969"},
    {"evrstSS", "a=6377298.556", "rf=300.8017", "Everest (Sabah & Sarawak)"},
    {"fschr60", "a=6378166.", "rf=298.3", "Fischer (Mercury Datum) 1960"},
    {"fschr60m", "a=6378155.", "rf=298.3", "Modified Fischer 1960"},
    {"fschr68", "a=6378150.", "rf=298.3", "Fischer 1968"},
    {"helmert", "a=6378200.", "rf=298.3", "Helmert 1906"},
    {"hough", "a=6378270.0", "rf=297.", "Hough"},
    {"intl", "a=6378388.0", "rf=297.", "International 1909 (Hayford)"},
    {"krass", "a=6378245.0", "rf=298.3", "Krassovsky, 1942"},
    {"kaula", "a=6378163.", "rf=298.24", "Kaula 1961"},
    {"lerch", "a=6378139.", "rf=298.257", "Lerch 1979"},
    {"mprts", "a=6397300.", "rf=191.", "Maupertius 1738"},
    {"new_intl", "a=6378157.5", "b=6356772.2", "New International 1967"},
    {"plessis", "a=6376523.", "b=6355863.", "Plessis 1817 (France)"},
    {"SEasia", "a=6378155.0", "b=6356773.3205", "Southeast Asia"},
    {"walbeck", "a=6376896.0", "b=6355834.8467", "Walbeck"},
    {"WGS60", "a=6378165.0", "rf=298.3", "WGS 60"},
    {"WGS66", "a=6378145.0", "rf=298.25", "WGS 66"},
    {"WGS72", "a=6378135.0", "rf=298.26", "WGS 72"},
    {"WGS84", "a=6378137.0", "rf=298.257223563", "WGS 84"},
    {"sphere", "a=6370997.0", "b=6370997.0", "Normal Sphere (r=6370997)"},
};

// The third column repeats an Id of Proj_Ellipsoids in the same case, so it can be looked up there
// exactly; renaming an ellipsoid means changing it here too. A "towgs84" definition has three
// terms (shifts in metres) or seven (then also three rotations in arc seconds and a scale
// difference in parts per million). NAD27 is defined by grid files instead, and the "@" before a
// name tells PROJ to carry on when that grid is not there.
const TProj_Datum_Row Proj_Datums[Proj_Datum_Count] = {
    {"WGS84", "towgs84=0,0,0", "WGS84", "WGS84"},
    {"GGRS87", "towgs84=-199.87,74.79,246.62", "GRS80", "Greek Geodetic Reference System 1987"},
    {"NAD83", "towgs84=0,0,0", "GRS80", "North American Datum 1983"},
    {"NAD27", "nadgrids=@conus,@alaska,@ntv2_0.gsb,@ntv1_can.dat", "clrk66", "North American Datum 1927"},
    {"potsdam", "towgs84=598.1,73.7,418.2,0.202,0.045,-2.455,6.7", "bessel", "Potsdam Rauenberg 1950 DHDN"},
    {"carthage", "towgs84=-263.0,6.0,431.0", "clrk80ign", "Carthage 1934 Tunisia"},
    {"hermannskogel", "towgs84=577.326,90.129,463.919,5.137,1.474,5.297,2.4232", "bessel", "Hermannskogel"},
    {"ire65", "towgs84=482.530,-130.596,564.557,-1.042,-0.214,-0.631,8.15", "mod_airy", "Ireland 1965"},
    {"nzgd49", "towgs84=59.47,-5.04,187.44,0.47,-0.1,1.024,-4.5993", "intl", "New Zealand Geodetic Datum 1949"},
    {"OSGB36", "towgs84=446.448,-125.157,542.060,0.1502,0.2470,0.8421,-20.4894", "airy", "Airy 1830"},
};

// Keys stand without the leading "+" of a PROJ string, and since whole keys are compared, a caller
// has to strip it: "lat_0" is found, "+lat_0" is not. "k" and "k_0" are two spellings of one
// parameter and share a label. "no_defs" and "south" are flags that take no value in a PROJ
// string.
const TProj_Name_Pair Proj_Param_Labels[Proj_Param_Label_Count] = {
    {"a", "Semi-major radius of the ellipsoid axis"},
    {"axis", "Axis orientation"},
    {"b", "Semi-minor radius of the ellipsoid axis"},
    {"datum", "Datum name"},
    {"e", "Eccentricity of the ellipsoid"},
    {"ellps", "Ellipsoid name"},
    {"f", "Flattening of the ellipsoid"},
    {"init", "Init file containing preconfigured transformations"},
    {"k_0", "Scaling factor"},
    {"k", "Scaling factor"},
    {"lat_0", "Latitude of origin"},
    {"lat_1", "Latitude of first standard parallel"},
    {"lat_2", "Latitude of second standard parallel"},
    {"lat_ts", "Latitude of true scale"},
    {"lon_0", "Central meridian"},
    {"nadgrids", "Grid files to use for datum transforms"},
    {"no_defs", "Do not use the \"proj_def.dat\" defaults file"},
    {"pm", "Alternate prime meridian (typically a city name)"},
    {"proj", "Projection name"},
    {"type", "Proj string type"},
    {"rf", "Reciprocal of the ellipsoid flattening term (e.g. 298)"},
    {"south", "Southern hemisphere UTM zone"},
    {"title", "Title"},
    {"to_meter", "Multiplier to convert map units to 1.0m"},
    {"towgs84", "3 or 7 term datum transform parameters"},
    {"units", "Units - meters, US survey feet, etc."},
    {"x_0", "False easting"},
    {"y_0", "False northing"},
    {"zone", "UTM zone"},
};

// These Ids are values of the "type" key, not keys themselves; "unknown" is an ordinary row, so
// looking it up gives a row and not null.
const TProj_Name_Pair Proj_Types[Proj_Type_Count] = {
    {"unknown", "Unknown type"},
    {"crs", "Coordinate Reference System"},
    {"pcs", "Projection Coordinate System"},
};

namespace {

// Both branches compare the whole identifier, not a prefix. That matters in these tables, where
// "lcc" is also the start of "lcca" and "vandg" of "vandg2".
bool Id_Matches(std::string_view a, std::string_view b, bool ignore_case)
{
    return ignore_case ? Same_Text(a, b) : a == b;
}

// Taking the array by reference lets the compiler deduce N, so the loop bound follows the table
// and cannot drift from it. Row can be any struct with an Id member, which is how the three row
// types share this code. The first match wins, so a duplicate Id further down would never be
// reached.
template <typename Row, std::size_t N>
const Row* Find_Row(const Row (&rows)[N], const std::string& id, bool ignore_case)
{
    for (const Row& r : rows)
        if (Id_Matches(r.Id, id, ignore_case))
            return &r;
    // An unknown identifier is an expected outcome, not an error; callers test for null before
    // using the row.
    return nullptr;
}

} // namespace

// With ignore_case false, "UTM" finds nothing, because the projection Ids are all lower case; with
// true it finds the "utm" row.
const TProj_Name_Pair* Find_Proj_Projection(const std::string& id, bool ignore_case)
{
    return Find_Row(Proj_Projections, id, ignore_case);
}

// Case matters more here than for projections, as the Ids mix it: an exact search finds "WGS84"
// and "clrk66" but neither "wgs84" nor "CLRK66".
const TProj_Ellipsoid_Row* Find_Proj_Ellipsoid(const std::string& id, bool ignore_case)
{
    return Find_Row(Proj_Ellipsoids, id, ignore_case);
}

// The row names its ellipsoid by Id only; a caller that needs the axes passes that Id on to
// Find_Proj_Ellipsoid.
const TProj_Datum_Row* Find_Proj_Datum(const std::string& id, bool ignore_case)
{
    return Find_Row(Proj_Datums, id, ignore_case);
}

// Case is always ignored for keys, so "LAT_0" gets the label of "lat_0".
const TProj_Name_Pair* Find_Proj_Param_Label(const std::string& key) { return Find_Row(Proj_Param_Labels, key, true); }

const TProj_Name_Pair* Find_Proj_Type(const std::string& id) { return Find_Row(Proj_Types, id, true); }

const TProj_Unit_Row* Find_Proj_Unit(const std::string& id)
{
    // The units table has an empty row for puNull, which an empty identifier would otherwise
    // match, giving the caller a row where it expects null.
    if (id.empty())
        return nullptr;
    for (int i = 0; i < Linear_Unit_Count; ++i)
        if (Same_Text(Proj_Units_Table[i].Id, id))
            return &Proj_Units_Table[i];
    return nullptr;
}

// Relies on the rows of Proj_Units_Table standing in TPlainUnits order, since the index of the
// matching row is cast straight to the enumerator. Unlike Find_Proj_Unit it compares exactly, so
// an identifier in another case gives puNull here although the other lookup finds its row.
TPlainUnits Proj_Unit_Of_Id(const std::string& id)
{
    for (int i = 0; i < Linear_Unit_Count; ++i)
        if (id == Proj_Units_Table[i].Id)
            return static_cast<TPlainUnits>(i);
    // An empty identifier needs no guard in this function: it matches puNull's empty row or
    // nothing, and either way the answer is puNull.
    return puNull;
}
