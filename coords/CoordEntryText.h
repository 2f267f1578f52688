#pragma once
// The texts of the coordinate entry frames (coords/ui/CoordEntryFrames.h) without a window: a
// longitude/latitude shown in one of the six degree formats (codes 40-45), a degree text read
// back as the user leaves an edit, and the clipboard texts split into a longitude and a
// latitude, or into an easting and a northing.
//
// Degree texts are read in the fixed en-US format; the annotated minute and second forms are
// written with the user's decimal separator, so a text holding that separator (and no '.') is
// read in the user's format instead, and the value shown reads back as itself.

#include "coords/DegreeText.h"
#include "core/VnUnits.h"

#include <string>

// Which page of the longitude/latitude entry shows a format: one text edit per value, degrees
// and decimal minutes, or degrees, minutes and seconds.
enum TLonLat_Page { llpText = 0, llpDDM = 1, llpDMS = 2 };

struct TLonLat_Parts {
    std::string Text;       // llpText
    int Degrees = 0;        // llpDDM, llpDMS (carries the sign)
    double Minutes = 0;     // llpDDM
    int Whole_Minutes = 0;  // llpDMS
    double Seconds = 0;     // llpDMS
};

struct TLonLat_Display {
    TVN_Units Format = XY_DD;  // a code that is no degree format becomes XY_DD
    TLonLat_Page Page = llpText;
    TLonLat_Parts Lon, Lat;
};

// The display of a coordinate in a format: XY_DD six decimals (fixed format), the annotated
// forms with the hemisphere letters "EW" / "NS" and the marks °’ (42), °’” (44) or d'" (45); any
// other code plain numbers with Ffmt XY_DD.
TLonLat_Display Lon_Lat_Display(const TGeoCoord2D& Coord, TVN_Units Format);

// Decimal degrees of a degree text (decimals, or degrees, minutes and seconds with their
// marks and a hemisphere letter). False, Value unchanged, when a number part does not read.
bool Read_Degree_Text(const std::string& Text, double& Value);

// A clipboard text split into the two edits of the longitude/latitude entry (Paste_Text of the
// frame). Without a TAB or blank, Split is false and the edits keep their texts.
struct TLonLat_Paste {
    bool Split = false;
    std::string Lon;
    std::string Lat;
};
// Split at every TAB, else at every blank: four parts give 1+2 and 3+4, any other count part 1
// and the rest joined; the two are exchanged when the second holds W or E (any case) or Ctrl is
// held, so the longitude edit gets the first.
TLonLat_Paste Paste_Text(const std::string& Text, bool Ctrl);

// A clipboard text for the easting/northing entry: split at its first TAB, else its first
// blank; the part before it is the easting, the text from it on (at most 99 characters) the
// northing, each trimmed and read leniently in the user's format; without a separator the
// whole text is the easting. A part that does not read is left out (its edit unchanged).
struct TXY_Paste {
    bool Has_Easting = false;
    bool Has_Northing = false;
    double Easting = 0;
    double Northing = 0;
};
TXY_Paste Split_XY_Paste(const std::string& Text);
