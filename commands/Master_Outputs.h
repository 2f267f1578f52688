#pragma once
// The outputs of one command run, which the executor owns and embeds: the 2D diagram (Zb2D),
// the 3D scene (Zb3D), the KML writer and the result datasheet (the ledger), and the steps
// around the compiler: Prepare_Output makes the object of an output kind before the run,
// Finish_Output adds the extras the command allows, saves, exports, shows and frees it.
//
// Output kinds: 0 chart, 1 diagram, 2 scene, 3 KML, 4 ledger, 5 map, 6 section; any other
// does nothing. Finish_Output works under the output name, the command's catalogue name
// without "_CMD" plus a suffix, which is the settings section of the 2D and 3D options
// (OUTPUT_2D_SAVE, _AUTOMATIC, _FILE, _DISPLAY, _NEW_WINDOW, _EXPORT, _EXPORT_PDF, _EXPORT_PNG,
// _EXPORT_DXF, _HYPERMAP, the file names and display switches of each export, ADJOIN,
// ADJOIN_FILE; OUTPUT_3D_SAVE, _AUTOMATIC, _FILE, _EXPORT) and the stem of automatic names
// (2D and 3D "_1", "_2" ...; ledger files "_01", "_02" ...). The ledger's forms are chosen in
// section LEDGER (Ledger_Outputs.cpp).
//
// Finish_Output answers true only when every output the command asks for was written: a
// diagram or scene that could not be saved is still shown and exported from memory, but the
// answer is false, and so it is for an export not written, a file name missing, or a service
// of a unit not built yet ("Error: ... is not built yet."). Failures are message lines and the
// step goes on with what remains. A viewer shown an unsaved diagram or scene takes it over;
// nothing a viewer holds is freed here. Every file is replaced atomically: a failed write
// leaves the old one. A diagram and its exports (PDF, PNG, DXF) are written to temporary files
// first and replaced together at the end of the step, before the viewer shows them, so a run
// stopped on the way leaves the older diagram and pictures as a matching set. Temporary files ("Temp.Vn2D", "Temp.Vn3D", "Temp.png") live in the
// program's private temporary folder. Main thread only.

#include "commands/Output_Services.h"
#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TMemoryStream;
class Zb2D_Object;
class Zb3D_Object;

// A command's KML document (its writer runs when prepared); finished by zipping and showing it.
class IKML_Output {
public:
    virtual ~IKML_Output() = default;
    virtual bool Zip_And_Display() = 0;
};

// The pixel height of a custom-width PDF export, or false: the extents and the exaggeration
// finite and above 0, 256 <= Pixel_Width <= 20000, the height (Pixel_Width x height / width x
// exaggeration, rounded, at least 1) at most 20000, and the product at most 100,000,000.
bool PDF_Export_Size_Valid(double Width, double Height, double VertExag, int Pixel_Width, int& Pixel_Height);

// The first of folder + Stem + "_" + n + Extension (n = 1, 2, 3 ...) that does not exist.
std::string Numbered_Output_Name(const std::string& Folder, const std::string& Stem, const std::string& Extension);

// Writes the picture of an image file as a one-page PDF; failures are warnings and answer false.
bool Convert_Image_To_PDF(const std::string& Image_File, const std::string& Pdf_File, bool Display);

// The RTF document of text lines: a fixed-pitch font, tabs kept, every character escaped.
std::string Rtf_Document(const std::vector<std::string>& Lines);

class TMaster_Outputs {
public:
    TMaster_Outputs() = default;
    virtual ~TMaster_Outputs();
    TMaster_Outputs(const TMaster_Outputs&) = delete;
    TMaster_Outputs& operator=(const TMaster_Outputs&) = delete;

    // ---- set by the creator
    int Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    std::string Output_Title;
    TOutput_Page_Control* Output_Page_Control = nullptr;
    bool Suppress_3D_Fault_Embellishment = false;
    // ---- read by the creator
    bool Force_Stay_Open = false;

    // ---- the outputs
    std::unique_ptr<Zb2D_Object> Zb2D;
    std::unique_ptr<Zb3D_Object> Zb3D;
    std::unique_ptr<IKML_Output> KML;
    // Kind 3 was prepared for a command of the Google Earth table (a missing writer fails).
    bool KML_Expected = false;
    // Owned, unless it is the main window's datasheet.
    TSuperGrid* Ledger = nullptr;

    virtual void Prepare_Output(int Kind);
    virtual bool Finish_Output(int Kind, const std::string& Suffix = "", TSuperGrid* Data_Grid = nullptr,
                               int X_Column = -1, int Y_Column = -1);
    // Saves, shows and exports Zb2D under the options of section Root, then lets it go.
    bool Finalize_2D_Diagram(const std::string& Root);
    // Takes the profile diagram and finishes it as a section (kind 6).
    bool Finish_Profile(std::unique_ptr<Zb2D_Object> AnZb2D);
    // Command 568: the diagram file of ZB2D_2_ZB3D INPUT_FILE into Zb3D.
    bool Add_2D_To_3D();

    // ---- ledger (Ledger_Outputs.cpp)
    bool Write_Ledger_Outputs(const std::string& Name);
    bool Write_Ledger_Datasheet(const std::string& Name, TSuperGrid& Grid);
    bool Write_Ledger_CSV(const std::string& Name, TSuperGrid& Grid);
    bool Write_Ledger_TXT(const std::string& Name, TSuperGrid& Grid, bool& Beautified);
    bool Write_Ledger_RTF(const std::string& Name, TSuperGrid& Grid, bool& Beautified);
    void Release_Ledger();
    // The numbered ledger file of a type ("CSV", "TXT", "RTF", "VNDAT") for the command.
    std::string Automatic_Output_File_Name(const std::string& Type) const;

    // A borehole at (X, Y) on the exported image: its place in percent of the image (the
    // extents with the export's 5 % margin) from the left and from the top, 50 across an
    // image without width or height.
    THyperMapTarget Make_HyperMap_Target(const std::string& Name, double X, double Y) const;

    // The command's catalogue name without "_CMD".
    std::string Root_Name() const;
    // The files that finishing an output kind under the suffix writes with the current options:
    // the chosen diagram or scene file (an automatic name is always a new file) and the chosen
    // picture exports. Empty names are left out.
    std::vector<std::string> Chosen_Output_Files(int Kind, const std::string& Suffix = "") const;

    // ---- the export sizing that Save_2D_Outputs computes and its exports share
    Rectangle_Type Extents{};
    int Pixel_Width = 0, Pixel_Height = 0;
    int Resolution = 0;
    double Scale = 0, VScale = 0;

protected:
    // Kind 3: the command's Google Earth writer, made from the KML writer registry, given its
    // datasheet (the main one, or the file source of its section) and run at once.
    bool Prepare_KML();
    bool Save_2D_Outputs(bool Preview);
    bool Export_2D_Diagram(const std::string& File_Name, int Format, bool Display, bool Adjoin,
                           const std::string& Adjoin_File);
    bool Export_2D_PDF();
    bool Export_HyperMap();
    bool Zip_HyperMap(const std::string& Html_File);
    std::vector<THyperMapTarget> Collect_HyperMap_Targets();
    bool Finish_3D_Output(const std::string& Name);
    bool Export_3D_Images(const std::string& Name);
    bool Show_3D_Output(const std::string& Shown_File);

    std::string Root;          // section of the 2D step under way
    std::string Diagram_File;  // the saved 2D file, or the temporary one during the exports

private:
    double Diagram_VertExag() const;
    // Opens an exported file now, or once the diagram's set of files is in place.
    void Open_When_Written(const std::string& File_Name);
    std::vector<std::string> Opened_After_Commit;
    bool Show_Diagram(const std::string& Name, bool In_Memory);
};
