/*
 * Turns rows of the PROJ ellipsoid and datum tables into the texts and numbers shown to the user.
 * Describe_Ellipsoid parses the two figures a row holds and computes the third from them.
 * Describe_Proj_Datum splits a datum's definition into shift values or grid names, and
 * Datum_Shift_Text formats a single shift value. Table text is parsed with Fixed_Format, so the
 * user's separators do not affect the reading.
 */
#include "coords/ProjReference.h"

#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"

TEllipsoid_Description Describe_Ellipsoid(const std::string& Name)
{
    const TProj_Ellipsoid_Row* row = nullptr;
    for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
        if (Same_Text(e.Name, Name)) {
            row = &e;
            break;
        }
    if (!row)
        throw Exception("Ellipsoid not found");
    TEllipsoid_Description d;
    d.Ident = Replace_All("[" + std::string(row->Id) + "] " + row->Name, "&", "&&");
    const std::string major = row->Major, second = row->Second;
    double a = 0, v = 0;
    const std::size_t eq = second.find('=');
    // The first two characters of Major (the "a=" in "a=6378137") are skipped; std::min keeps
    // substr from throwing on a shorter text. When either figure fails to parse, only Ident and
    // "Error" are filled and both computed flags stay false.
    if (!Try_Text_To_Float_Fmt(major.substr(std::min<std::size_t>(2, major.size())), a, Fixed_Format) ||
        eq == std::string::npos || !Try_Text_To_Float_Fmt(second.substr(eq + 1), v, Fixed_Format)) {
        d.Equatorial_Radius = "Error";
        return d;
    }
    d.Equatorial_Radius = Format_Args("Equatorial Radius: %n (meters)", {a});
    if (second[0] == 'b') {
        d.Polar_Radius = Format_Args("Polar Radius: %n (meters)", {v});
        // A sphere has no flattening to invert.
        d.Inverse_Flattening = a == v ? std::string("Inverse Flattening: none (a sphere)")
                                      : Format_Args("Inverse Flattening: %g", {a / (a - v)});
        d.Flattening_Computed = true;
    } else {
        // Here v is the inverse flattening, so b = a - a / v: 6378137 and 298.257223563 give about
        // 6356752.314.
        d.Polar_Radius = Format_Args("Polar Radius: %n (meters)", {a - a / v});
        d.Inverse_Flattening = Format_Args("Inverse Flattening: %g", {v});
        d.Polar_Computed = true;
    }
    return d;
}

bool Describe_Proj_Datum(const std::string& Name, TDatum_Shift& Shift)
{
    // Reset before the search, so a false return leaves nothing of an earlier datum behind.
    Shift = TDatum_Shift{};
    for (const TProj_Datum_Row& row : Proj_Datums) {
        if (!Same_Text(row.Name, Name))
            continue;
        Shift.Id = row.Id;
        Shift.Name = row.Name;
        for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
            if (std::string(e.Id) == row.Ellipsoid)
                Shift.Ellipsoid_Name = e.Name;
        const std::string def = row.Definition;
        if (Starts_With_Text(def, "towgs84=")) {
            std::string rest = def.substr(8);
            int n = 0;
            while (!rest.empty() && n < 7)
                Shift.Values[n++] = Text_To_Float_Def_Fmt(Trim(Cut_Token(rest, ',')), Fixed_Format, 0);
            // Up to three values make a plain translation, four to seven the full form; an eighth
            // is not read, and a part that is no number counts as 0.
            Shift.Method = n < 4 ? dmThreeParameters : dmSevenParameters;
        } else if (Starts_With_Text(def, "nadgrids=")) {
            Shift.Method = dmGridFiles;
            std::string rest = def.substr(9);
            while (!rest.empty()) {
                const std::string grid = Trim(Cut_Token(rest, ','));
                // PROJ marks a grid it may do without by a leading '@': "@conus" is listed as
                // "conus - skip if not found".
                Shift.Grids.push_back(!grid.empty() && grid[0] == '@' ? grid.substr(1) + " - skip if not found" : grid);
            }
        }
        return true;
    }
    return false;
}

std::string Datum_Shift_Text(double Value)
{
    std::string s = Float_To_Fixed_Text(Value, 8, User_Format);
    const std::string& sep = User_Format.DecimalSeparator;
    // Without a separator the zeros belong to the whole number; trimming them would turn 100 into
    // 1.
    if (sep.empty() || s.find(sep) == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    // 5.00000000 is "5." by now, so the bare separator goes too. It is compared as a string
    // because it may be longer than one byte.
    if (s.size() >= sep.size() && s.compare(s.size() - sep.size(), sep.size(), sep) == 0)
        s.erase(s.size() - sep.size());
    return s;
}
