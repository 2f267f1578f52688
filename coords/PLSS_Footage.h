#pragma once
// A location of the US Public Land Survey System: principal meridian, township, range, section
// and a legal description, which is a chain of quarter calls ("NE of SW") or a footage call
// that places the point by its distances from two section lines ("660FWL,1980FSL": feet from
// the west line and from the south line; FNL and FEL measure from the north and east lines).
//
// Offset pairs: X is the distance east of the west line (negative: west of the east line), Y
// the distance north of the south line (negative: south of the north line), in the units of
// the description (feet). The land-base reader turns a location into longitude/latitude.

#include "core/TypeDefs.h"

#include <array>
#include <cstdint>
#include <string>

struct TPLSS {
    std::int32_t Meridian = 0;
    float Range = 0;       // positive east, negative west
    float Township = 0;    // positive north, negative south
    std::int32_t Section = 0;
    std::string Description;
    bool decimal_fractions = false;  // ".25" rather than "¼"

    // Meridian 6, everything else 0 or empty, decimal fractions on.
    void SetDefault();
    // From the texts meridian, range ("R5W"), township ("T12N"), section and description.
    void Create(const std::array<std::string, 5>& Values);

    // "3½W", "12.25N": the quarter-fraction text and E/W or N/S (zero counts as W and S).
    std::string Range_Text() const;
    std::string Township_Text() const;
    // The whole part of |Value| and its nearest quarter ("12¼", "12.25"); empty for a value
    // that has no whole part (not a number, out of range).
    std::string Quarter_Fraction_Text(double Value) const;

    // Not offset based: Desc. Offset based: "660FWL,1980FSL" from the rounded offsets and the
    // line flags. The text is stored in Description and returned.
    std::string BuildLegalDesc(const std::string& Desc, bool Offset_Based, double X_Offset, bool FWL, double Y_Offset,
                               bool FSL);
    // True with the signed offsets when Description is a footage call (Desc then empty);
    // otherwise false with Desc = Description.
    bool Is_Offset_Based(xy_type& Offset, std::string& Desc) const;
};

// A range or township text with its letter ("R5W" -> -5 with 'R', "T12N" -> 12 with 'T');
// 0 when it does not read. Fractions are not read from text.
int Read_PLSS_Number_Text(const std::string& text, char letter);
