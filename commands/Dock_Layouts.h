#pragma once
// The docking layouts of the main window: its six pages as panels of one dock site, kept as
// site-list files in the user configuration folder. "Layout_0.xml" is the built-in default,
// rewritten on every load of layout 0; "Layout_1.xml" to "Layout_5.xml" are the user's, made
// from the default the first time they are loaded unsaved; "Layout_Previous.xml" is the
// arrangement saved when the main window closes (or a launcher or playlist window borrows the
// Execution History panel) and restored afterwards. A previous layout that hides one of the
// main tabs (Borehole Manager, Datasheet, Playlist, Execution History) is never kept.
// SYS LAYOUT (integer, default 0) holds the number last loaded through Load_Layout.
//
// A site list: root "sitelist", one "site" per dock site ("id" = "VN.Dock_Site"), nested
// "zone" elements: kind "HORZ" (children side by side), "VERT" (stacked), "TABS" (tabs of one
// zone), "PANEL" (one panel, "id" = the panel's identifier, "visible" "1"/"0"); "dsize" the
// zone's share of its parent, "size" its extent in pixels, "isspace" "1" on the zone that takes
// panels docked as tabs, "activetab" the 0-based shown tab (past the last: the last).
// Zones after the first zone of a site hold panels outside the arrangement: closed ones
// (visible "0") and floating ones ("floating" "1" with "left", "top", "width", "height").
//
// The docking itself belongs to the main window, which installs its dock manager; failures of
// the layout operations are "Warning: " lines to the program-wide logger, never dialogs.
// Main thread only.

#include <pugixml.hpp>

#include <string>
#include <vector>

inline constexpr const char* Dock_Site_Id = "VN.Dock_Site";
// The six panels in their docking order, and the four main tabs a previous layout must show.
const std::vector<std::string>& Main_Panel_Ids();
const std::vector<std::string>& Main_Tab_Ids();

// The 15 lines of layout 0.
const std::vector<std::string>& Default_Layout_Lines();
// The user configuration folder + "Layout_" + N + ".xml"; "Layout_Previous.xml" and its
// temporary "Layout_Previous.tmp.xml".
std::string Layout_File_Name(int N);
std::string Previous_Layout_File_Name();
std::string Previous_Layout_Temp_File_Name();
// Writes the default lines; raises "Unable to create default layout file: " + path.
void Write_Default_Layout(const std::string& Path);

// ---- The site list

struct TDock_Zone {
    std::string Kind;  // "HORZ", "VERT", "TABS" or "PANEL"
    std::string Id;    // of a panel
    double DSize = 0;  // 0: not given
    int Size = 0;      // 0: not given
    bool Visible = true;
    bool Is_Space = false;
    int Active_Tab = -1;  // -1: not given
    bool Floating = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<TDock_Zone> Children;
};

struct TSite_List {
    std::string Site_Id = Dock_Site_Id;
    TDock_Zone Root;                    // Kind empty: nothing docked
    std::vector<TDock_Zone> Detached;   // closed and floating panels
};

// "1" or "true" in any letter case.
bool Is_Visible_Value(const std::string& Value);
// Reads the site of Site_Id from a site-list file. Raises (EInOutError) with the reason when the
// file cannot be read, is no well-formed XML, has no "sitelist" root or no such site.
TSite_List Read_Site_List(const std::string& Path, const std::string& Site_Id = Dock_Site_Id);
TSite_List Parse_Site_List(const pugi::xml_document& Document, const std::string& Site_Id = Dock_Site_Id);
// Writes the site list (atomically, UTF-8).
void Write_Site_List(const TSite_List& Sites, const std::string& Path);
std::string Site_List_Text(const TSite_List& Sites);

// The visibility of a panel: the "visible" attribute of the panel's own element (the first
// element whose "id" is the identifier, in any letter case); false when there is none.
bool Is_Panel_Visible(const pugi::xml_document& Document, const std::string& Identifier);
// True when the file parses and all four main tabs are visible in it (tested in order,
// stopping at the first failure).
bool Is_Layout_Complete(const std::string& Path);

// ---- The arrangement as seen on screen

// One docked place: a panel, or several as tabs (in tab order, Current the shown one), with the
// rectangle it covers.
struct TDock_Tile {
    std::vector<std::string> Ids;
    int Current = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// The zone tree of tiles that do not overlap: cut into columns where a vertical line crosses no
// tile ("HORZ"), else into rows ("VERT"), recursively; sizes and shares along each cut; the
// tab zone with the most tabs is the space zone. Tiles no line separates stand side by side.
TDock_Zone Zones_Of_Tiles(const std::vector<TDock_Tile>& Tiles);

// ---- The operations

// What the main window's docking does for the layouts.
class IDock_Manager {
public:
    virtual ~IDock_Manager() = default;
    // Arranges the panels as the file says; raises with the reason when it cannot.
    virtual void Load_From_File(const std::string& Path) = 0;
    virtual void Save_To_File(const std::string& Path) = 0;
    // Shows the pages again with page Page active (1: Borehole Manager).
    virtual void Configure_Main(int Page) = 0;
    virtual void Ensure_History_Panel() = 0;
    virtual void Redock_Main_Panels() = 0;
};
// The main window installs its manager while it exists (nullptr: none).
void Set_Dock_Manager(IDock_Manager* Manager);
IDock_Manager* Dock_Manager();

// Without a dock manager each raises "The main window's docking is not built yet."
void Load_Layout(int N);
void Save_Layout(int N);
void Load_Previous_Layout();
void Save_Previous_Layout();
void Redock_Main_Panels();
void Ensure_History_Panel();

// ---- The docking style

// Read from "Docking_Style_01.XML" of the tables folder when it exists: root "dockstyle" with
// the attributes "animated", "nested", "tabbed" ("1"/"0") and "tabposition" ("north",
// "south", "west", "east").
struct TDocking_Style {
    std::string Name = "Docking_Style";
    bool Animated = true;
    bool Nested = true;
    bool Tabbed = true;
    std::string Tab_Position = "north";
};
// Adds the style "Docking_Style" to the program's style list and loads its file; a file that
// cannot be read adds "Warning: Unable to load docking style file: " + the reason to the logger
// and the style stays as made. The style is returned in every case.
TDocking_Style Create_Docking_Style();
const std::vector<TDocking_Style>& Docking_Styles();
