#pragma once
// The playlist's Word report: while a playlist runs, the report tables, saved images and the
// user's texts are captured in the order they appear; a "Create Report" item writes what was
// captured into one .docx document (WordprocessingML in a zip package), replaced atomically.
// The capture state is program-wide and lives from Begin_Report_Capture to End_Report_Capture.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class TSuperGrid;
struct TOutput_Services;

// One captured item: an image (ReportXml empty) or a table or text item (its body fragment).
struct TReportImage {
    std::string FileName;   // full path of an image
    std::string ReportXml;  // body fragment of a table or text item
    bool IsText = false;
    std::string Data;       // PNG file bytes of an image
    int Width = 0;
    int Height = 0;

    bool Is_Image() const { return ReportXml.empty(); }
};

void Begin_Report_Capture();
void End_Report_Capture();
bool Report_Capture_On();
void Suspend_Image_Capture();
void Resume_Image_Capture();

// The signature of the raster savers' Image_Saved_Hook.
void Capture_Report_Image(const std::string& Path);
void Capture_Report_Table(const TSuperGrid* Grid, const std::string& Title);
void Capture_Report_Text(const std::vector<std::string>& Lines, bool Bold, bool Centred);

// The outputs' capture hooks (Capture_Report_Table, Capture_Report_Image,
// Suspend_Report_Image_Capture) pointed at the capture above; the start-up's install routine
// calls it.
void Install_Report_Capture(TOutput_Services& Services);

std::vector<std::string> Report_Capture_Problems();
const std::vector<std::unique_ptr<TReportImage>>& Captured_Report_Items();
// Told of every captured image and table; the playlist runner points it at the run's log.
std::function<void(const std::string&)> Set_Report_Capture_Notifier(std::function<void(const std::string&)> Notifier);

// A 0/1 flag of an item's content lines ("KEY=0" is off; anything else, or no line, is on).
bool Report_Option_On(const std::vector<std::string>& Lines, const std::string& Key);

// Asked when the target cannot be replaced because another program holds it (code 5, 32 or
// 33): true tries again.
using TReport_Retry = std::function<bool(const std::string& File_Name, int Code)>;

// Writes the captured items of the chosen kinds; answers how many were written. Refusals and
// failures raise Exception with the user's message (EAbort when a retry was declined); the
// existing document is never changed by a failure.
int Write_Word_Report(const std::string& Target, bool Open, bool Images, bool Reports, TReport_Retry Retry = {});

// ---- the pieces of the document, for the tests ----
std::string Word_Xml_Escape(std::string_view Text);
std::string Word_Paragraph_Xml(const std::string& Text, bool Heading, bool Centred);
// The image without its white margins, 4 pixels kept around the content.
QImage Trim_White_Margins(const QImage& Image);
// The "Playlist Item Title" text as the dialog shows it: the first "&&" loses one '&'.
std::string Playlist_Item_Title_Text(const std::string& Title);
