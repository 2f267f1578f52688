#pragma once
// The help centre's rules, without windows: what a help menu's target opens, its icon, the
// fixed items every help menu ends with, the pairs of the borehole data types, the address a
// help browser goes to, the size of the rich-text help windows and whether an address answers.
// The windows (help menus, viewers, the help browser) are in commands/ui/Help_Menus.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The support site's pages come from the web address settings (settings/Web_Endpoints.h),
// empty until set. The program folder's "KnowledgeBase/" and "HelpSource/" (empty without a program environment).
std::string Local_Knowledge_Base_Folder();
std::string Local_Help_Source_Folder();

// The upper-cased extension of a target (from its last '.' after the last '/'), "" when none.
std::string Help_Target_Extension(const std::string& Target);
// The icon of a menu item by its target (program icon list index), -1 for none.
int Help_Icon_Index(const std::string& Target);

struct THelp_Pair {
    std::string Title;
    std::string Target;
};
// The caller's flat list (title, target, title, target, ...) as pairs; a last odd title is
// dropped.
std::vector<THelp_Pair> Help_Pairs(const std::vector<std::string>& Texts);
// The separator ("-") and the four items every help menu ends with.
std::vector<THelp_Pair> Fixed_Help_Items();
// The pairs of a borehole data-type keyword (any letter case); false for an unknown keyword.
bool Data_Type_Help_Pairs(const std::string& Keyword, std::vector<THelp_Pair>& Pairs);

// What choosing a target does.
enum class THelp_Action {
    Rtf_Resource,  // Argument: the resource name
    Shell,         // Argument: the address or file given to the desktop
    Topic,         // Argument: the help topic for the help-topic opener
    Bitmap,        // Argument: a file of the "Info" folder
    Rtf_File,      // Argument: a file of the "Info" folder
    About,         // the 3D viewer's about box
    Browser,       // Argument: the topic, shown in a browser window titled by the item
    Refused,       // Argument: the message
};
struct THelp_Decision {
    THelp_Action Action;
    std::string Argument;
};
// Reachable tells whether an address answers (asked only for the knowledge-base documents);
// Exists whether a file exists.
THelp_Decision Decide_Help_Target(const std::string& Target, const std::function<bool(const std::string&)>& Reachable,
                                  const std::function<bool(const std::string&)>& Exists);

// The address a help browser loads for a path: "topic#anchor" split at its first "#"; ">" first
// takes the topic from the local help-source folder, else from Base; ".htm" goes after the
// topic, the anchor after that.
std::string Help_Browser_Address(const std::string& Path, const std::string& Base,
                                 const std::string& Help_Source_Folder);

// The rich-text help window for Lines text lines on a work area of that size.
int Rtf_Window_Height(int Lines, int Work_Area_Height);
int Rtf_Window_Width(int Work_Area_Width);

// ---- Whether addresses answer

// The network as the help centre sees it; the program's own is over QtNetwork.
class IHelp_Network {
public:
    virtual ~IHelp_Network() = default;
    // The system reports a way to the internet.
    virtual bool Online() = 0;
    // The status of a HEAD request following redirects, 0 on any error or time-out.
    virtual int Head_Status(const std::string& Address, int Timeout_Ms) = 0;
};
// nullptr: the QtNetwork one again.
void Set_Help_Network(std::unique_ptr<IHelp_Network> Network);
IHelp_Network& Help_Network();

// True when a HEAD request answers 200 to 399 within 5000 ms.
bool Url_Reachable(const std::string& Address);

// ---- Rich-text help

// The text of a rich-text (RTF) document as paragraphs: control words and the font, colour,
// style, information and picture groups are dropped; \par and \line end a paragraph; \tab,
// \'hh (Windows-1252), \uN and the escaped "\{", "\}" and "\\" are kept as text.
std::vector<std::string> Rtf_Paragraphs(const std::string& Rtf);
bool Is_Rtf_Text(const std::string& Text);

// ---- The 3D viewer's about box

struct TOpenGL_Report {
    int Memory_Load = 0;
    std::string Vendor, Renderer, Version, Extensions;
    int Max_Viewport_Width = 0, Max_Viewport_Height = 0;
    int Max_Texture_Size = 0;
    int Point_Size_Min = 0, Point_Size_Max = 0;
    double Line_Width_Min = 0, Line_Width_Max = 0;
    int Max_Lights = 0, Max_Clip_Planes = 0, Max_Eval_Order = 0, Max_Elements_Vertices = 0, Max_Elements_Indices = 0;
};
// The lines of the about box's troubleshooting page.
std::vector<std::string> About_Memo_Lines(const TOpenGL_Report& Report);
