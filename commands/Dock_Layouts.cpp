#include "commands/Dock_Layouts.h"

#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

std::string Upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

std::string Config_Folder() { return DNA ? DNA->Vantrel_Config_Folder : std::string(); }

IDock_Manager*& Manager()
{
    static IDock_Manager* manager = nullptr;
    return manager;
}

IDock_Manager& Require_Manager()
{
    if (!Manager()) throw EInvalidOperation("The main window's docking is not built yet.");
    return *Manager();
}

void Warn(const std::string& line) { Current_Logger->Add(line); }

// ---- Reading zones

int Int_Attribute(const pugi::xml_node& n, const char* name, int def)
{
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return def;
    int v = def;
    return Try_Settings_Int(a.value(), v) ? v : def;
}

TDock_Zone Read_Zone(const pugi::xml_node& n)
{
    TDock_Zone z;
    z.Kind = Upper(n.attribute("kind").value());
    z.Id = n.attribute("id").value();
    z.DSize = n.attribute("dsize").as_double(0);
    z.Size = Int_Attribute(n, "size", 0);
    z.Visible = !n.attribute("visible") || Is_Visible_Value(n.attribute("visible").value());
    z.Is_Space = Is_Visible_Value(n.attribute("isspace").value());
    z.Active_Tab = Int_Attribute(n, "activetab", -1);
    z.Floating = Is_Visible_Value(n.attribute("floating").value());
    z.Left = Int_Attribute(n, "left", 0);
    z.Top = Int_Attribute(n, "top", 0);
    z.Width = Int_Attribute(n, "width", 0);
    z.Height = Int_Attribute(n, "height", 0);
    for (const pugi::xml_node& c : n.children("zone")) z.Children.push_back(Read_Zone(c));
    if (z.Kind.empty()) z.Kind = z.Id.empty() ? "HORZ" : "PANEL";
    return z;
}

void Write_Zone(pugi::xml_node parent, const TDock_Zone& z)
{
    pugi::xml_node n = parent.append_child("zone");
    if (!z.Id.empty()) n.append_attribute("id") = z.Id.c_str();
    n.append_attribute("kind") = z.Kind.c_str();
    if (z.DSize > 0) n.append_attribute("dsize") = Settings_Float_Text(z.DSize).c_str();
    if (z.Size > 0) n.append_attribute("size") = z.Size;
    if (z.Kind == "PANEL") n.append_attribute("visible") = z.Visible ? "1" : "0";
    if (z.Is_Space) n.append_attribute("isspace") = "1";
    if (z.Active_Tab >= 0) n.append_attribute("activetab") = z.Active_Tab;
    if (z.Floating) {
        n.append_attribute("floating") = "1";
        n.append_attribute("left") = z.Left;
        n.append_attribute("top") = z.Top;
        n.append_attribute("width") = z.Width;
        n.append_attribute("height") = z.Height;
    }
    for (const TDock_Zone& c : z.Children) Write_Zone(n, c);
}

// ---- Tiles to zones

TDock_Zone Leaf(const TDock_Tile& t)
{
    TDock_Zone z;
    if (t.Ids.size() == 1) {
        z.Kind = "PANEL";
        z.Id = t.Ids.front();
        return z;
    }
    z.Kind = "TABS";
    z.Active_Tab = t.Current;
    for (const std::string& id : t.Ids) {
        TDock_Zone p;
        p.Kind = "PANEL";
        p.Id = id;
        z.Children.push_back(p);
    }
    return z;
}

int Start(const TDock_Tile* t, bool x) { return x ? t->Left : t->Top; }
int End(const TDock_Tile* t, bool x) { return x ? t->Left + t->Width : t->Top + t->Height; }

TDock_Zone Split(std::vector<const TDock_Tile*> tiles)
{
    if (tiles.size() == 1) return Leaf(*tiles.front());
    for (const bool x : {true, false}) {
        std::stable_sort(tiles.begin(), tiles.end(),
                         [x](const TDock_Tile* a, const TDock_Tile* b) { return Start(a, x) < Start(b, x); });
        std::vector<std::vector<const TDock_Tile*>> groups;
        int reach = 0;
        for (const TDock_Tile* t : tiles) {
            if (groups.empty() || Start(t, x) >= reach) groups.emplace_back();
            groups.back().push_back(t);
            reach = groups.back().size() == 1 ? End(t, x) : std::max(reach, End(t, x));
        }
        if (groups.size() < 2) continue;
        TDock_Zone z;
        z.Kind = x ? "HORZ" : "VERT";
        int total = 0;
        for (const auto& g : groups) {
            TDock_Zone child = Split(g);
            int lo = Start(g.front(), x), hi = End(g.front(), x);
            for (const TDock_Tile* t : g) {
                lo = std::min(lo, Start(t, x));
                hi = std::max(hi, End(t, x));
            }
            child.Size = std::max(1, hi - lo);
            total += child.Size;
            z.Children.push_back(std::move(child));
        }
        for (TDock_Zone& c : z.Children) c.DSize = static_cast<double>(c.Size) / total;
        return z;
    }
    // Overlapping tiles: side by side in the order of their left edges.
    TDock_Zone z;
    z.Kind = "HORZ";
    std::stable_sort(tiles.begin(), tiles.end(), [](const TDock_Tile* a, const TDock_Tile* b) { return a->Left < b->Left; });
    for (const TDock_Tile* t : tiles) z.Children.push_back(Leaf(*t));
    return z;
}

TDock_Zone* Largest_Tabs(TDock_Zone& z, TDock_Zone* best)
{
    if (z.Kind == "TABS" && (!best || z.Children.size() > best->Children.size())) best = &z;
    for (TDock_Zone& c : z.Children) best = Largest_Tabs(c, best);
    return best;
}

std::vector<TDocking_Style>& Styles()
{
    static std::vector<TDocking_Style> styles;
    return styles;
}

}  // namespace

const std::vector<std::string>& Main_Panel_Ids()
{
    static const std::vector<std::string> ids = {"VN.PM_Panel",     "VN.Dunmarl_Panel", "VN.Datasheet_Panel",
                                                 "VN.Faults_Panel", "VN.Playlist_Panel", "VN.History_Panel"};
    return ids;
}

const std::vector<std::string>& Main_Tab_Ids()
{
    static const std::vector<std::string> ids = {"VN.Dunmarl_Panel", "VN.Datasheet_Panel", "VN.Playlist_Panel",
                                                 "VN.History_Panel"};
    return ids;
}

const std::vector<std::string>& Default_Layout_Lines()
{
    static const std::vector<std::string> lines = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<sitelist>)",
        R"( <site id="VN.Dock_Site">)",
        R"(  <zone kind="HORZ">)",
        R"(   <zone id="VN.PM_Panel" kind="PANEL" dsize="0.157334826427772" size="281" visible="1"/>)",
        R"(   <zone kind="TABS" dsize="0.842665173572228" size="1505" isspace="1" activetab="5">)",
        R"(   <zone id="VN.Dunmarl_Panel" kind="PANEL" visible="1"/>)",
        R"(   <zone id="VN.Datasheet_Panel" kind="PANEL" visible="1"/>)",
        R"(   <zone id="VN.Faults_Panel" kind="PANEL" visible="1"/>)",
        R"(   <zone id="VN.Playlist_Panel" kind="PANEL" visible="1"/>)",
        R"(   <zone id="VN.History_Panel" kind="PANEL" visible="1"/>)",
        R"(   </zone>)",
        R"(  </zone>)",
        R"( </site>)",
        R"(</sitelist>)",
    };
    return lines;
}

std::string Layout_File_Name(int N) { return Config_Folder() + "Layout_" + std::to_string(N) + ".xml"; }
std::string Previous_Layout_File_Name() { return Config_Folder() + "Layout_Previous.xml"; }
std::string Previous_Layout_Temp_File_Name() { return Config_Folder() + "Layout_Previous.tmp.xml"; }

void Write_Default_Layout(const std::string& Path)
{
    if (!Save_Text_Array(Path, Default_Layout_Lines(), std::nullopt))
        throw EInOutError("Unable to create default layout file: " + Path);
}

bool Is_Visible_Value(const std::string& Value)
{
    const std::string v = Upper(Value);
    return v == "1" || v == "TRUE";
}

TSite_List Parse_Site_List(const pugi::xml_document& Document, const std::string& Site_Id)
{
    const pugi::xml_node root = Document.document_element();
    if (Upper(root.name()) != "SITELIST") throw EInOutError("the file is no site list (root \"sitelist\" missing)");
    for (const pugi::xml_node& site : root.children("site")) {
        if (Upper(site.attribute("id").value()) != Upper(Site_Id)) continue;
        TSite_List list;
        list.Site_Id = site.attribute("id").value();
        bool first = true;
        for (const pugi::xml_node& z : site.children("zone")) {
            if (first) list.Root = Read_Zone(z);
            else list.Detached.push_back(Read_Zone(z));
            first = false;
        }
        return list;
    }
    throw EInOutError("the site list has no site \"" + Site_Id + "\"");
}

TSite_List Read_Site_List(const std::string& Path, const std::string& Site_Id)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(Path.c_str());
    if (!r) {
        if (r.status == pugi::status_file_not_found || r.status == pugi::status_io_error)
            throw EInOutError("cannot read " + Path);
        throw EInOutError(std::string(r.description()) + " at offset " + std::to_string(r.offset));
    }
    return Parse_Site_List(doc, Site_Id);
}

std::string Site_List_Text(const TSite_List& Sites)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node site = doc.append_child("sitelist").append_child("site");
    site.append_attribute("id") = Sites.Site_Id.c_str();
    if (!Sites.Root.Kind.empty()) Write_Zone(site, Sites.Root);
    for (const TDock_Zone& z : Sites.Detached) Write_Zone(site, z);
    std::ostringstream out;
    doc.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

void Write_Site_List(const TSite_List& Sites, const std::string& Path)
{
    if (!Save_Text_String(Path, Site_List_Text(Sites), std::nullopt)) throw EInOutError("cannot write " + Path);
}

bool Is_Panel_Visible(const pugi::xml_document& Document, const std::string& Identifier)
{
    const std::string id = Upper(Identifier);
    const pugi::xml_node own = Document.find_node([&id](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && Upper(n.attribute("id").value()) == id;
    });
    return own && Is_Visible_Value(own.attribute("visible").value());
}

bool Is_Layout_Complete(const std::string& Path)
{
    pugi::xml_document doc;
    if (!doc.load_file(Path.c_str())) return false;
    for (const std::string& id : Main_Tab_Ids())
        if (!Is_Panel_Visible(doc, id)) return false;
    return true;
}

TDock_Zone Zones_Of_Tiles(const std::vector<TDock_Tile>& Tiles)
{
    if (Tiles.empty()) return TDock_Zone{};
    std::vector<const TDock_Tile*> all;
    for (const TDock_Tile& t : Tiles) all.push_back(&t);
    TDock_Zone root = Split(all);
    if (TDock_Zone* space = Largest_Tabs(root, nullptr)) space->Is_Space = true;
    return root;
}

// ---- The operations

void Set_Dock_Manager(IDock_Manager* Value) { Manager() = Value; }
IDock_Manager* Dock_Manager() { return Manager(); }

void Load_Layout(int N)
{
    IDock_Manager& manager = Require_Manager();
    const std::string path = Layout_File_Name(N);
    if (N == 0 || !File_Exists(path)) Write_Default_Layout(path);
    try {
        manager.Load_From_File(path);
    } catch (const std::exception& e) {
        Warn("Warning: Unable to load Vantrel layout file \"" + path + "\": " + e.what());
        if (N != 0) Load_Layout(0);
    }
    Write_Opt_Int(nullptr, "SYS", "LAYOUT", N);
    manager.Configure_Main(1);
}

void Save_Layout(int N)
{
    IDock_Manager& manager = Require_Manager();
    const std::string path = Layout_File_Name(N);
    try {
        manager.Save_To_File(path);
    } catch (const std::exception& e) {
        Warn("Warning: Unable to save Vantrel layout file \"" + path + "\": " + e.what());
        return;
    }
    Load_Layout(N);
}

void Save_Previous_Layout()
{
    IDock_Manager& manager = Require_Manager();
    const std::string final_path = Previous_Layout_File_Name();
    const std::string temp_path = Previous_Layout_Temp_File_Name();
    try {
        manager.Save_To_File(temp_path);
        if (Is_Layout_Complete(temp_path)) {
            // A rename over the old file: there is never a moment without one.
            std::filesystem::rename(temp_path, final_path);
        } else {
            std::filesystem::remove(temp_path);
            Warn("Warning: Previous Vantrel layout was not saved because it hid one or more main tabs.");
        }
    } catch (const std::exception& e) {
        Warn(std::string("Warning: Unable to save previous Vantrel layout file: ") + e.what());
    }
}

void Load_Previous_Layout()
{
    IDock_Manager& manager = Require_Manager();
    const std::string path = Previous_Layout_File_Name();
    if (!File_Exists(path)) {
        Load_Layout(0);
        manager.Ensure_History_Panel();
        return;
    }
    if (!Is_Layout_Complete(path)) {
        Warn("Warning: Previous Vantrel layout file is incomplete; loading the default layout.");
        Load_Layout(0);
        return;
    }
    try {
        manager.Load_From_File(path);
    } catch (const std::exception& e) {
        Warn("Warning: Unable to load previous Vantrel layout file \"" + path + "\": " + e.what());
        Load_Layout(0);
    }
    manager.Ensure_History_Panel();
}

void Redock_Main_Panels() { Require_Manager().Redock_Main_Panels(); }
void Ensure_History_Panel() { Require_Manager().Ensure_History_Panel(); }

// ---- The docking style

TDocking_Style Create_Docking_Style()
{
    TDocking_Style style;
    const std::string file = (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "Docking_Style_01.XML";
    if (DNA && File_Exists(file)) {
        pugi::xml_document doc;
        const pugi::xml_parse_result r = doc.load_file(file.c_str());
        const pugi::xml_node root = doc.document_element();
        if (!r) {
            Warn(std::string("Warning: Unable to load docking style file: ") + r.description());
        } else if (Upper(root.name()) != "DOCKSTYLE") {
            Warn("Warning: Unable to load docking style file: the root element is not \"dockstyle\"");
        } else {
            if (root.attribute("animated")) style.Animated = Is_Visible_Value(root.attribute("animated").value());
            if (root.attribute("nested")) style.Nested = Is_Visible_Value(root.attribute("nested").value());
            if (root.attribute("tabbed")) style.Tabbed = Is_Visible_Value(root.attribute("tabbed").value());
            if (root.attribute("tabposition")) style.Tab_Position = root.attribute("tabposition").value();
        }
    }
    auto same = std::find_if(Styles().begin(), Styles().end(), [&style](const TDocking_Style& s) { return s.Name == style.Name; });
    if (same != Styles().end()) *same = style;
    else Styles().push_back(style);
    return style;
}

const std::vector<TDocking_Style>& Docking_Styles() { return Styles(); }
