#pragma once
// The reports of the Borehole Manager's data checks over the open project (dmf, dmDict,
// Project): the structure check (Check_Database: the dictionary updated from the master, the
// database checked against it, missing "Undefined" type rows added), the data integrity check
// driven by the "DATA_INTEGRITY" settings (Check_Database_Full: type tables, Location symbols
// and XYZ values always, then the optional total-depth, lithology, stratigraphy and duplicate
// checks; the plain text saved as "CheckDataIntegrityResults.txt" and the HTML as
// "CheckDataIntegrityResults.html" in the project folder), the statistics file "Statistics.txt"
// and the total drilled thickness of the enabled boreholes. A report longer than 10000
// characters is shown cut under a "Partial list..." heading; the HTML file is always whole.
// Files go through the atomic helper. No widget: the Borehole Manager shows the results.

#include <string>
#include <vector>

class TFDConnection;

// "DATA_INTEGRITY" keys with their defaults.
struct TData_Integrity_Options {
    bool DBSTRUCT = false, DUPINI = false, FIX_DUPS = true, CHKTD = false, LITH = false, STRAT = false,
         ZEREZIVIRI = false, DUPTDATA = false, DUPIDATA = false, DUPITEXT = false, DUPPDATA = false, DUPPTEXT = false;
};
TData_Integrity_Options Read_Data_Integrity_Options();

struct TIntegrity_Report {
    // The HTML for the results window (cut when long).
    std::string Shown;
    // The whole report as written to the HTML file, and the plain lines of the text file.
    std::vector<std::string> Html_Lines;
    std::vector<std::string> Text_Lines;
    bool Text_Saved = false;
};

// The HTML to show: the whole text below 10001 characters, else its first 10000 under the
// partial notice (naming the text file and followed by Saved_Line when the file was saved).
std::string Integrity_Report_View(const std::string& Html, bool Saved, const std::string& Saved_Line);

// The data integrity check; false with an "Error: " line when no project is open.
bool Check_Database_Full_Run(const TData_Integrity_Options& Options, TIntegrity_Report& Report);
// The structure check's HTML; false when no project is open.
bool Check_Database_Run(std::string& Html);
// Writes "Statistics.txt" in the project folder; false (with an error line) when it cannot.
bool Write_Statistics_File(std::string& File);
// The sum of TotalDepth over enabled boreholes with a positive depth, as text; empty without any.
std::string Total_Drilled_Thickness_Text(TFDConnection& Connection);

// Asks for an XML file (save chooser in the project folder), confirms replacing an existing
// XML or XSD file and writes the data structure of the database to both. False when cancelled
// or refused.
bool Export_Xml_Execute();
