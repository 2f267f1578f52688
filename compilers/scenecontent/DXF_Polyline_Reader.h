#pragma once
// The polyline vertices of an ASCII DXF drawing, for the image ribbons: every LWPOLYLINE and
// classic POLYLINE (VERTEX ... SEQEND) of the ENTITIES section, in file order, as one point
// set (ID 0, X, Y, Z 0). Every other entity is skipped; entity and section names are compared
// without case, and the text is read as Latin-1.
//
// A closed polyline (LWPOLYLINE flag bit 1; POLYLINE flag bit 1 or 64) ends on its first vertex
// again. A VERTEX with flags exactly 128 adds nothing, and so does a closed two-vertex
// LWPOLYLINE whose X distance is its constant width (a filled circle).
//
// The reader distrusts its input: a group code that is no integer, a value that is no number
// where one is expected, or the user's abort stops the gathering; the vertices read before it
// stay, and the failure is written as warnings ("Warning: Invalid polyline-image real number on
// line ..."), and so does a line longer than 65536 characters, which is never read whole. Every
// 1000 lines a "Line = " progress line goes to the message log. Memory grows only with the
// vertices read; vertex counts in the file (code 90) are not used. Main thread only.

#include <cstdint>
#include <string>

struct TParticles;

enum class TDXF_Failure { None, Invalid_Integer, Invalid_Real };

struct TDXF_Read_Result {
    bool Failed = false;
    TDXF_Failure Kind = TDXF_Failure::None;
    // The line (from 1) and the value (UTF-8) at which the failure was met.
    std::int64_t Line = 0;
    std::string Value;
};

// Fills Vertices (initialised anew) from the file. Raises EFOpenError naming the file when it
// cannot be opened; every other problem of the content is a warning and a failed result.
TDXF_Read_Result Read_DXF_Polyline_Vertices(const std::string& File_Name, TParticles& Vertices);
