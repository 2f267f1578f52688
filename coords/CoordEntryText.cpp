/*
 * Converts between coordinates and the texts of the entry fields, without touching a window.
 * Lon_Lat_Display goes outwards, choosing the page and filling the parts it needs through
 * Parts_Of. Read_Degree_Text and the two paste functions go inwards; Paste_Text only divides the
 * text, leaving the numbers to be read later, while Split_XY_Paste reads them itself.
 */
#include "coords/CoordEntryText.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <vector>

namespace {

// One mark for each part, in order: degrees and minutes here, and seconds as a third in the two
// sets below.
const char* const Marks_DDM = "\u00b0\u2019";
const char* const Marks_DMS = "\u00b0\u2019\u201d";
const char* const Marks_DMS2 = "d'\"";

// Fills only the fields the format's page shows; the others keep their zero or empty defaults.
TLonLat_Parts Parts_Of(const TGeoCoord& c, TVN_Units Format, const std::string& Direction)
{
    TLonLat_Parts p;
    switch (Format) {
    case XY_DD: p.Text = c.AsString(); break;
    case XY_DDM: c.As_DDM(p.Degrees, p.Minutes); break;
    case XY_DDM_String: p.Text = c.As_DDM_String(Direction, Marks_DDM); break;
    case XY_DMS: c.As_DMS(p.Degrees, p.Whole_Minutes, p.Seconds); break;
    case XY_DMS_String: p.Text = c.As_DMS_String(Direction, Marks_DMS); break;
    case XY_DMS_String2: p.Text = c.As_DMS_String(Direction, Marks_DMS2); break;
    default: p.Text = Float_To_General_Text(c.Value, Fixed_Format); break;
    }
    return p;
}

// Keeps empty parts, so two blanks in a row give an empty string between them. The result has at
// least one element, which makes parts[0] valid for callers.
std::vector<std::string> Split_At(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

} // namespace

TLonLat_Display Lon_Lat_Display(const TGeoCoord2D& Coord, TVN_Units Format)
{
    TLonLat_Display d;
    d.Format = Format;
    switch (Format) {
    case XY_DDM: d.Page = llpDDM; break;
    case XY_DMS: d.Page = llpDMS; break;
    case XY_DD: case XY_DDM_String: case XY_DMS_String: case XY_DMS_String2: d.Page = llpText; break;
    default: d.Page = llpText; d.Format = XY_DD; break;
    }
    // Passes Format and not d.Format: an unknown code has already become XY_DD in d, yet Parts_Of
    // must still take its default branch and write the plain number.
    d.Lon = Parts_Of(Coord.Longitude, Format, "EW");
    d.Lat = Parts_Of(Coord.Latitude, Format, "NS");
    return d;
}

bool Read_Degree_Text(const std::string& Text, double& Value)
{
    const std::string& user = User_Format.DecimalSeparator;
    // With a decimal comma, "29,5" is read in the user's format and "29.5" in the fixed one; a
    // text holding both characters is read as fixed.
    const bool user_decimals =
        !user.empty() && user != "." && Text.find(user) != std::string::npos && Text.find('.') == std::string::npos;
    try {
        Value = DMS_Text_To_Degrees(Text, user_decimals ? User_Format : Fixed_Format);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

TLonLat_Paste Paste_Text(const std::string& Text, bool Ctrl)
{
    TLonLat_Paste p;
    char sep = 0;
    // A TAB wins over blanks, so blanks inside TAB-separated values do not split them.
    if (Text.find('\t') != std::string::npos) sep = '\t';
    else if (Text.find(' ') != std::string::npos) sep = ' ';
    if (!sep) return p;
    p.Split = true;
    const std::vector<std::string> parts = Split_At(Text, sep);
    // "95d 30'W 29d 45'N" has four parts and gives "95d30'W" and "29d45'N".
    if (parts.size() == 4) {
        p.Lon = parts[0] + parts[1];
        p.Lat = parts[2] + parts[3];
    } else {
        p.Lon = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) p.Lat += parts[i];
    }
    const std::string second = Upper_Case(p.Lat);
    // One condition for both reasons, so holding Ctrl on a text already recognised by its letter
    // does not exchange the values twice.
    if (second.find('W') != std::string::npos || second.find('E') != std::string::npos || Ctrl) std::swap(p.Lon, p.Lat);
    return p;
}

TXY_Paste Split_XY_Paste(const std::string& Text)
{
    TXY_Paste p;
    std::size_t at = Text.find('\t');
    if (at == std::string::npos) at = Text.find(' ');
    const std::string first = Trim(at == std::string::npos ? Text : Text.substr(0, at));
    p.Has_Easting = Try_Str_To_Float_Local(first, p.Easting);
    // The piece starts at the separator itself, which Trim then removes.
    if (at != std::string::npos) p.Has_Northing = Try_Str_To_Float_Local(Trim(Text.substr(at, 99)), p.Northing);
    return p;
}
