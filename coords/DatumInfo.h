#pragma once
// The datum definition file "Datums.xml" (root "VDF", one "DATUM" element per datum with the
// attributes INDEX and NAME and the elements EQUATORIAL_RADIUS, POLAR_RADIUS,
// INVERSE_FLATTENING, X_OFFSET, Y_OFFSET, USAGE): datum indexes to names and ellipsoid
// figures and back. Index -2 is "not set", -1 the custom datum. Numbers are read with '.'
// whatever the user's locale. Main thread only.

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Full path of the datum file; empty until the start-up registration sets it.
extern std::string Vantrel_Datums;

inline constexpr const char* Datum_Not_Set_Name = "not set";
inline constexpr const char* Datum_Custom_Name = "*Custom (User-Defined)";

struct TDatum_Rec {
    std::int32_t Index = 0;
    std::string Name;
    double a = 0;                   // equatorial radius (stored)
    double b = 0;                   // polar radius (stored)
    double c = 0;                   // flattening (a - b) / a
    double d = 0;                   // 1 / c
    double e = 0;                   // first eccentricity
    double f = 0;                   // first eccentricity squared
    double g = 0;                   // second eccentricity
    double h = 0;                   // second eccentricity squared
    double Inverse_Flattening = 0;  // stored, not computed
    double X_Offset = 0;
    double Y_Offset = 0;
    std::string Usage;
};

class TDatum_Info {
public:
    TDatum_Info();
    ~TDatum_Info();
    TDatum_Info(const TDatum_Info&) = delete;
    TDatum_Info& operator=(const TDatum_Info&) = delete;

    // Every NAME in file order (the custom datum not among them); empty without a file.
    void ListDatumNames(std::vector<std::string>& List);
    // "not set" for -2, "*Custom (User-Defined)" for -1 (with a file); empty when unknown or
    // without a file. The last answer is kept for the whole run (shared by all instances).
    std::string Index_To_Name(int Index);
    // By name without regard to case; -1 when unknown, for "not set" and the custom name.
    int Name_To_Index(const std::string& Name);
    // Fills Datum. -2 or no file: unchanged. -1: the custom name, figures kept. An index the
    // file lacks raises Exception "Requested Datum (<n>) was not found in the Kelvorn Datum
    // file: <path>".
    void SetInfo(int Index);

    TDatum_Rec Datum;

private:
    // Parses the file at first need. False without a file; a wrong root element raises
    // Exception "Invalid VDF (Kelvorn Datum File)", a file that is not XML the parser's error.
    bool Open_Datum_File();

    std::unique_ptr<pugi::xml_document> XML_Doc;
};

// The caption functions of core get their names from here once registered; these module
// functions make one reader per call.
int Datum_Name_To_Index(const std::string& Name);
// The derived values c .. h from a and b (zeros unless 0 < b <= a; d is 0 for a sphere).
void Compute_Derived_Values(TDatum_Rec& rec);
// Clears the datum file path and the last-lookup memory (end of the run; tests).
void Finalize_Datum_Info();
