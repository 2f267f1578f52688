#pragma once
// What the "Coordinate Reference System" dialog shows, without its window: the definition
// text, the projection, ellipsoid and datum it names, the State Plane and UTM zone groups and
// the unit it works in. Writing a definition parses it into these; a change of one of them
// sets or removes its parameter in the text and parses the text again. The checks, the HTML
// description (PROJ's texts escaped), the labelled listing, the export format of a file name
// and the import of a definition from a projection file or a GeoTIFF sit beside it.

#include <string>
#include <vector>

class TProjection_Definition {
public:
    // Parses Value (trimmed) into the state below.
    void Set_Projection(const std::string& Value);
    // The text, each line followed by a line break.
    std::string Projection() const;

    void Set_Param_And_Show(const std::string& Key, const std::string& Value);
    void Remove_Param_And_Show(const std::string& Key);

    // The control events: a chosen projection description, ellipsoid or datum name; a zone
    // chosen on the State Plane or UTM button (negative UTM zones are southern).
    void Choose_Projection(const std::string& Description);
    void Choose_Ellipsoid(const std::string& Name);
    void Choose_Datum(const std::string& Name);
    void SPC_Zone_Changed(int Zone);
    void UTM_Zone_Changed(int Zone);
    // "Expand": init references replaced by their parameters.
    void Expand();

    // "Verify": "Nothing to verify", "Input projection is valid." or the check's message.
    std::string Verify_Message() const;
    // "Show": true with the HTML description, false with PROJ's message (or nothing for an
    // empty text).
    bool Show_Html(std::string& Html, std::string& Message) const;
    // "Display": the labelled parameters, each label padded with dots to 40 characters.
    std::vector<std::string> Display_Lines() const;

    // The pick lists, sorted as the dialog shows them.
    static std::vector<std::string> Projection_Descriptions();
    static std::vector<std::string> Ellipsoid_Names();
    static std::vector<std::string> Datum_Names();

    std::string Memo;
    std::string Projection_Choice;  // description, empty: none
    std::string Ellipsoid_Choice;   // name, empty: none
    std::string Datum_Choice;       // name, empty: none
    bool UTM_Visible = false;
    int UTM_Zone = 0;
    bool SPC_Visible = false;
    int SPC_Zone = -1;
    std::string Units_Text;
};

// The filters of the projection file choosers.
extern const char* const Projection_Export_Filter;
extern const char* const Projection_Import_Filter;
// The export format of a chosen name (0 PROJ string, 1 ESRI WKT, 2 WKT2, 3 PROJJSON) from its
// extension, or from the chosen filter (1-based) when it has none, in which case the filter's
// extension is added to FileName.
int Projection_Export_Format(std::string& FileName, int FilterIndex);
// Asks for a projection file through the dialog service and reads it: a GeoTIFF's coordinate
// system, else the file's definition. False when the user cancels.
bool ImportProjection(std::string& ProjStr);
// Asks for a file and writes the definition in the format its name asks for.
void Export_Projection(const std::string& Definition);
