/*
 * Converts between the dock arrangement Qt holds for a window and a zone tree that can be read
 * from or written to a layout file. Saving reads hidden state, geometry and tab bars from the
 * window; loading undocks the panels, rebuilds them from the tree by tabbing and splitting, and
 * hides those the tree leaves out. Panel_List is the shared state: lookups by identifier go
 * through it, and a destroyed panel drops out of it. The host also makes the history panel on
 * demand and points the current logger at its frame, clearing that pointer when the frame or the
 * host goes.
 */
#include "commands/ui/Dock_Host.h"

#include "commands/ui/History_Frame.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTabBar>

#include <algorithm>
#include <map>

namespace {

constexpr Qt::DockWidgetArea Site_Area = Qt::LeftDockWidgetArea;

std::string Upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

bool Same_Id(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

// The tab bar of the window that shows Panel as a tab, and its index there.
QTabBar* Tab_Bar_Of(QMainWindow* window, const QDockWidget* panel, int& index)
{
    // Qt keeps a tab group's bar as a direct child of the main window and stores the dock's
    // address in the tab data, so comparing addresses finds the panel without relying on captions.
    // Bars that are not visible are passed over, which means a group is found only while the
    // window itself is shown.
    for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible()) continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(panel)) {
                index = i;
                return bar;
            }
    }
    index = -1;
    return nullptr;
}

}  // namespace

std::string Main_Panel_Caption(const std::string& Id)
{
    // Keys are in capitals because the lookup raises Id first: "VN.History_Panel" becomes
    // "VN.HISTORY_PANEL" and finds its caption. An unknown identifier, or one under another form
    // name, gives an empty string.
    static const std::map<std::string, std::string> captions = {
        {"VN.PM_PANEL", "Project Manager   "},    {"VN.DUNMARL_PANEL", "Borehole Manager   "},
        {"VN.DATASHEET_PANEL", "Datasheet   "},    {"VN.FAULTS_PANEL", "Faults   "},
        {"VN.PLAYLIST_PANEL", "Playlist   "},      {"VN.HISTORY_PANEL", "Execution History   "}};
    const auto it = captions.find(Upper(Id));
    return it == captions.end() ? std::string() : it->second;
}

TDock_Host::TDock_Host(QMainWindow* AWindow, std::string AForm_Name)
    : QObject(AWindow), Window(AWindow), Form_Name(std::move(AForm_Name))
{
    Window->setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
}

TDock_Host::~TDock_Host()
{
    // Both globals are cleared only if they still point here, so a host that was replaced does not
    // unhook its successor.
    if (Dock_Manager() == this) Set_Dock_Manager(nullptr);
    if (Current_Logger == History_Frame && History_Frame) Set_Current_Logger(nullptr);
}

void TDock_Host::Add_Panel(QDockWidget* Panel, const std::string& Caption)
{
    Panel->setWindowTitle(QString::fromStdString(Caption));
    // Reparenting hides a widget, so it must come before show() and is skipped for a panel already
    // in the window.
    if (Panel->parent() != Window) Panel->setParent(Window);
    Window->addDockWidget(Site_Area, Panel);
    Panel->show();
    Panel_List.push_back(Panel);
    // The panel is already being destroyed when this runs, so its pointer serves only as a value
    // to remove. With the host as context object, the connection ends with the host.
    QObject::connect(Panel, &QObject::destroyed, this, [this, Panel] {
        Panel_List.erase(std::remove(Panel_List.begin(), Panel_List.end(), Panel), Panel_List.end());
    });
}

std::string TDock_Host::Panel_Id(const QDockWidget* Panel) const
{
    return Form_Name + "." + Panel->objectName().toStdString();
}

QDockWidget* TDock_Host::Panel(const std::string& Id) const
{
    for (QDockWidget* p : Panel_List)
        if (Same_Id(Panel_Id(p), Id)) return p;
    return nullptr;
}

TSite_List TDock_Host::Current_Site_List() const
{
    TSite_List sites;
    std::vector<TDock_Tile> tiles;
    std::vector<const QDockWidget*> placed;
    for (QDockWidget* p : Panel_List) {
        // A tab group is recorded whole when its first listed member is met; placed keeps the
        // other members from starting a tile of their own.
        if (std::find(placed.begin(), placed.end(), p) != placed.end()) continue;
        TDock_Zone detached;
        detached.Kind = "PANEL";
        detached.Id = Panel_Id(p);
        // Hidden is tested before floating, so a closed panel is stored without a position even if
        // it was floating.
        if (p->isHidden()) {
            detached.Visible = false;
            sites.Detached.push_back(detached);
            placed.push_back(p);
            continue;
        }
        if (p->isFloating()) {
            detached.Floating = true;
            const QRect g = p->geometry();
            detached.Left = g.x(), detached.Top = g.y(), detached.Width = g.width(), detached.Height = g.height();
            sites.Detached.push_back(detached);
            placed.push_back(p);
            continue;
        }
        int index = -1;
        QTabBar* bar = Tab_Bar_Of(Window, p, index);
        TDock_Tile tile;
        const QDockWidget* shown = p;
        if (bar) {
            for (int i = 0; i < bar->count(); ++i) {
                auto* member = reinterpret_cast<QDockWidget*>(bar->tabData(i).value<quintptr>());
                if (std::find(Panel_List.begin(), Panel_List.end(), member) == Panel_List.end()) continue;
                if (i == bar->currentIndex()) {
                    // The index counts entries in Ids, not tabs in the bar, since tabs outside
                    // Panel_List are skipped. With a foreign tab at 0 and own panels at 1 and 2, a
                    // current tab of 2 is stored as 1.
                    tile.Current = static_cast<int>(tile.Ids.size());
                    shown = member;
                }
                tile.Ids.push_back(Panel_Id(member));
                placed.push_back(member);
            }
        } else {
            tile.Ids.push_back(Panel_Id(p));
            placed.push_back(p);
        }
        // The front tab is the one laid out in the group's place, so its rectangle stands for the
        // whole tile.
        const QRect g = shown->geometry();
        tile.Left = g.x(), tile.Top = g.y(), tile.Width = g.width(), tile.Height = g.height();
        tiles.push_back(tile);
    }
    sites.Root = Zones_Of_Tiles(tiles);
    return sites;
}

// Finds, depth first, the panel that stands in for a whole zone while its surroundings are
// arranged. Floating panels and unknown identifiers give null, so Place leaves out a zone that
// holds nothing else.
QDockWidget* TDock_Host::First_Panel(const TDock_Zone& Zone) const
{
    if (Zone.Kind == "PANEL") return Zone.Floating ? nullptr : Panel(Zone.Id);
    for (const TDock_Zone& c : Zone.Children)
        if (QDockWidget* p = First_Panel(c)) return p;
    return nullptr;
}

std::vector<QDockWidget*> TDock_Host::Panels_Of(const TDock_Zone& Zone) const
{
    std::vector<QDockWidget*> out;
    if (Zone.Kind == "PANEL") {
        if (QDockWidget* p = Panel(Zone.Id)) out.push_back(p);
        return out;
    }
    for (const TDock_Zone& c : Zone.Children) {
        const std::vector<QDockWidget*> more = Panels_Of(c);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// First already occupies the zone's place; the zone's other panels are split off or tabbed
// beside it.
void TDock_Host::Place(const TDock_Zone& Zone, QDockWidget* First)
{
    if (Zone.Kind == "PANEL" || !First) return;
    std::vector<std::pair<const TDock_Zone*, QDockWidget*>> parts;
    for (const TDock_Zone& c : Zone.Children)
        if (QDockWidget* p = First_Panel(c)) parts.emplace_back(&c, p);
    if (parts.empty()) return;
    if (Zone.Kind == "TABS") {
        for (std::size_t i = 1; i < parts.size(); ++i) Window->tabifyDockWidget(parts.front().second, parts[i].second);
        return;
    }
    const Qt::Orientation o = Zone.Kind == "VERT" ? Qt::Vertical : Qt::Horizontal;
    for (std::size_t i = 1; i < parts.size(); ++i) Window->splitDockWidget(parts[i - 1].second, parts[i].second, o);
    for (const auto& [zone, panel] : parts) Place(*zone, panel);
    QList<QDockWidget*> docks;
    QList<int> sizes;
    for (const auto& [zone, panel] : parts)
        if (zone->Size > 0) docks.push_back(panel), sizes.push_back(zone->Size);
    // Sizes are applied only when every part has a positive one; otherwise Qt's own division of
    // the space stays.
    if (docks.size() == static_cast<qsizetype>(parts.size())) Window->resizeDocks(docks, sizes, o);
}

void TDock_Host::Apply_Site_List(const TSite_List& Sites)
{
    // Taking every panel out first makes the result depend on the list alone, not on the
    // arrangement before it. Removal hides the panels without deleting them, hence the show()
    // calls further down.
    for (QDockWidget* p : Panel_List) {
        p->setFloating(false);
        Window->removeDockWidget(p);
    }
    std::vector<QDockWidget*> arranged = Panels_Of(Sites.Root);
    if (QDockWidget* first = First_Panel(Sites.Root)) {
        Window->addDockWidget(Site_Area, first);
        Place(Sites.Root, first);
    }
    for (QDockWidget* p : arranged) p->show();
    // The shown tabs, and the panels the list keeps closed.
    std::vector<const TDock_Zone*> stack = {&Sites.Root};
    // Runs after the show() loop, which would otherwise undo the hiding. The order in which zones
    // are visited does not matter.
    while (!stack.empty()) {
        const TDock_Zone* z = stack.back();
        stack.pop_back();
        if (z->Kind == "PANEL" && !z->Visible)
            if (QDockWidget* p = Panel(z->Id)) p->hide();
        if (z->Kind == "TABS" && !z->Children.empty()) {
            const int n = static_cast<int>(z->Children.size());
            // Clamps the stored tab to the children there are: of three tabs, 5 becomes 2 and -1
            // becomes 0.
            const int active = z->Active_Tab < 0 ? 0 : std::min(z->Active_Tab, n - 1);
            if (QDockWidget* p = First_Panel(z->Children[active])) p->raise();
        }
        for (const TDock_Zone& c : z->Children) stack.push_back(&c);
    }
    for (const TDock_Zone& z : Sites.Detached) {
        QDockWidget* p = Panel(z.Id);
        // A panel already placed from the tree, or listed twice, keeps its first place; unknown
        // identifiers are ignored.
        if (!p || std::find(arranged.begin(), arranged.end(), p) != arranged.end()) continue;
        arranged.push_back(p);
        // The panel is docked before it floats, so it belongs to an area of the window and has
        // somewhere to return to.
        Window->addDockWidget(Site_Area, p);
        if (z.Floating) {
            p->setFloating(true);
            if (z.Width > 0 && z.Height > 0) p->setGeometry(z.Left, z.Top, z.Width, z.Height);
        }
        p->setVisible(z.Visible);
    }
    for (QDockWidget* p : Panel_List)
        if (std::find(arranged.begin(), arranged.end(), p) == arranged.end()) {
            // Panels the list does not mention are still attached to the area, so a later show()
            // brings them up docked.
            Window->addDockWidget(Site_Area, p);
            p->hide();
        }
}

void TDock_Host::Load_From_File(const std::string& Path) { Apply_Site_List(Read_Site_List(Path)); }

void TDock_Host::Save_To_File(const std::string& Path) { Write_Site_List(Current_Site_List(), Path); }

void TDock_Host::Configure_Main(int Page)
{
    if (QDockWidget* history = Panel(Form_Name + ".History_Panel")) history->show();
    // A page outside the range, such as -1, shows the history panel and leaves the front page as
    // it was.
    if (Page < 0 || Page >= static_cast<int>(Main_Panel_Ids().size())) return;
    if (QDockWidget* page = Panel(Main_Panel_Ids()[static_cast<std::size_t>(Page)])) {
        page->show();
        page->raise();
    }
}

QDockWidget* TDock_Host::Space_Anchor() const
{
    QDockWidget* best = nullptr;
    std::size_t most = 0;
    for (QDockWidget* p : Panel_List) {
        if (p->isHidden() || p->isFloating()) continue;
        // tabifiedDockWidgets leaves out the panel asked about, hence the 1: a lone panel counts
        // 1, a member of a group of three counts 3. On a tie the panel added earlier wins.
        const std::size_t n = Window->tabifiedDockWidgets(p).size() + 1;
        if (!best || n > most) best = p, most = n;
    }
    return best;
}

void TDock_Host::Ensure_History_Panel()
{
    const std::string id = Form_Name + ".History_Panel";
    QDockWidget* panel = Panel(id);
    if (!panel) {
        panel = new QDockWidget(Window);
        panel->setObjectName("History_Panel");
        // The anchor is chosen before Add_Panel, since the new panel would be docked and shown by
        // then and could be picked as its own anchor.
        QDockWidget* space = Space_Anchor();
        Add_Panel(panel, Main_Panel_Caption(id));
        // Into the space zone as its last tab, leaving the shown tab shown.
        if (space) {
            // The front tab of the group is the one with a visible region. It is noted before
            // tabbing because adding the new panel may change which tab is in front; if none has a
            // visible region, the anchor is raised.
            QDockWidget* shown = nullptr;
            for (QDockWidget* p : Window->tabifiedDockWidgets(space))
                if (!p->visibleRegion().isEmpty()) shown = p;
            if (!space->visibleRegion().isEmpty() || !shown) shown = space;
            Window->tabifyDockWidget(space, panel);
            shown->raise();
        }
        History_Frame = nullptr;
    }
    if (!History_Frame) {
        // A panel that already holds a history frame keeps it; a new frame is made only when the
        // widget is missing or of another type.
        auto* frame = dynamic_cast<THistory_Frame*>(panel->widget());
        if (!frame) {
            frame = new THistory_Frame(panel);
            frame->setObjectName("HISTORY");
            frame->Initialize();
            panel->setWidget(frame);
        }
        History_Frame = frame;
        // Keeps both pointers from outliving the frame, for instance when its panel is deleted.
        // The comparisons spare a newer frame or another logger.
        QObject::connect(frame, &QObject::destroyed, this, [this, frame] {
            if (History_Frame == frame) History_Frame = nullptr;
            if (Current_Logger == frame) Set_Current_Logger(nullptr);
        });
        panel->setWindowTitle(QString::fromStdString(Main_Panel_Caption(id)));
    }
    // Done on every call, so calling again takes logging back from whatever logger was set in
    // between.
    Set_Current_Logger(History_Frame);
}

void TDock_Host::Redock_Main_Panels()
{
    // The built-in layout is parsed from XML text and goes through the same Apply_Site_List as a
    // layout file, so floating and closed panels are brought in the same way.
    pugi::xml_document doc;
    std::string text;
    for (const std::string& line : Default_Layout_Lines()) text += line + "\n";
    doc.load_string(text.c_str());
    Apply_Site_List(Parse_Site_List(doc));
}
