// The docking layouts over a small host window that carries the six panels, in a temporary
// configuration folder, offscreen; the undocked window.

#include "commands/Dock_Layouts.h"
#include "commands/ui/Dock_Host.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Undocked_Form.h"
#include "core/File_Paths.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/ui/Text_Editor_Frame.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines_Of(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(Read_All(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool Xmllint_Accepts(const std::string& path)
{
    return std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()) == 0;
}

// The arrangement without pixel sizes: kinds, identifiers, visibility and shown tabs.
std::string Shape(const TDock_Zone& z)
{
    std::string s = z.Kind;
    if (!z.Id.empty()) s += ":" + z.Id;
    if (!z.Visible) s += "(closed)";
    if (z.Floating) s += "(floating)";
    if (z.Kind == "TABS") s += "@" + std::to_string(z.Active_Tab);
    if (!z.Children.empty()) {
        s += "[";
        for (const TDock_Zone& c : z.Children) s += Shape(c) + " ";
        s += "]";
    }
    return s;
}

std::string Shape(const TSite_List& sites)
{
    std::string s = Shape(sites.Root);
    for (const TDock_Zone& d : sites.Detached) s += " + " + Shape(d);
    return s;
}

class DockLayouts : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        std::filesystem::create_directories(dna->Vantrel_Config_Folder);
        window = std::make_unique<QMainWindow>();
        window->setObjectName("VN");
        window->resize(1200, 700);
        host = new TDock_Host(window.get());
        for (const std::string& id : Main_Panel_Ids()) {
            if (id == "VN.History_Panel") continue;
            auto* panel = new QDockWidget(window.get());
            panel->setObjectName(QString::fromStdString(id.substr(3)));
            panel->setWidget(new QLabel(QString::fromStdString(id)));
            host->Add_Panel(panel, Main_Panel_Caption(id));
        }
        Set_Dock_Manager(host);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Set_Dock_Manager(nullptr);
        window.reset();
        Set_Current_Logger(nullptr);
        Settings_Env::TearDown();
    }
    std::string Config(const std::string& name) { return dna->Vantrel_Config_Folder + name; }
    std::string Now()
    {
        QApplication::processEvents();
        return Shape(host->Current_Site_List());
    }
    bool Logged(const std::string& line)
    {
        for (const std::string& l : host->History()->Lines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<QMainWindow> window;
    TDock_Host* host = nullptr;
};

// Layout 0 with the Borehole Manager in front.
const std::string Default_Shape =
    "HORZ[PANEL:VN.PM_Panel TABS@0[PANEL:VN.Dunmarl_Panel PANEL:VN.Datasheet_Panel PANEL:VN.Faults_Panel "
    "PANEL:VN.Playlist_Panel PANEL:VN.History_Panel ] ]";

TEST_F(DockLayouts, FirstStartWritesTheDefaultLayoutAndEnsuresTheHistoryPanel)
{
    ASSERT_FALSE(File_Exists(Previous_Layout_File_Name()));
    Load_Previous_Layout();

    std::vector<std::string> lines;
    lines = Lines_Of(Config("Layout_0.xml"));
    EXPECT_EQ(lines, Default_Layout_Lines());
    EXPECT_EQ(Read_All(Config("Layout_0.xml")).back(), '\n');
    EXPECT_TRUE(Xmllint_Accepts(Config("Layout_0.xml")));
    EXPECT_EQ(Read_Opt_Int("SYS", "LAYOUT", -1), 0);

    ASSERT_NE(host->History(), nullptr);
    EXPECT_EQ(host->History()->objectName(), "HISTORY");
    EXPECT_EQ(Current_Logger, static_cast<ILogger*>(host->History()));
    QDockWidget* history = host->Panel("VN.History_Panel");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), "Execution History   ");
    EXPECT_EQ(Now(), Default_Shape);
    // The Borehole Manager is the page in front after the pages are shown again.
    EXPECT_FALSE(host->Panel("VN.Dunmarl_Panel")->visibleRegion().isEmpty());

    // A second call keeps the one panel and frame.
    THistory_Frame* frame = host->History();
    Ensure_History_Panel();
    EXPECT_EQ(host->History(), frame);
}

TEST_F(DockLayouts, NumberedLayoutsAreMadeFromTheDefaultAndCorruptOnesFallBack)
{
    Ensure_History_Panel();
    Load_Layout(3);
    EXPECT_EQ(Read_Opt_Int("SYS", "LAYOUT", -1), 3);
    std::vector<std::string> lines;
    lines = Lines_Of(Config("Layout_3.xml"));
    EXPECT_EQ(lines, Default_Layout_Lines());

    Write_Bytes(Config("Layout_2.xml"), "<sitelist><site id=\"VN.Dock_Site\"><zone kind=");
    std::filesystem::remove(Config("Layout_0.xml"));
    Load_Layout(2);
    EXPECT_TRUE(Logged("Warning: Unable to load Vantrel layout file \"" + Config("Layout_2.xml") + "\": "));
    EXPECT_TRUE(File_Exists(Config("Layout_0.xml")));
    EXPECT_EQ(Read_Opt_Int("SYS", "LAYOUT", -1), 2);
    EXPECT_EQ(Now(), Default_Shape);

    // Layout 0 is rewritten on every load: the user's changes do not survive.
    Write_Bytes(Config("Layout_0.xml"), "changed");
    Load_Layout(0);
    lines = Lines_Of(Config("Layout_0.xml"));
    EXPECT_EQ(lines, Default_Layout_Lines());
}

TEST_F(DockLayouts, ASavedLayoutComesBackAsItWasSaved)
{
    Ensure_History_Panel();
    Load_Layout(0);
    // The Datasheet beside the tabs, the Faults panel closed, the Playlist in front.
    window->splitDockWidget(host->Panel("VN.PM_Panel"), host->Panel("VN.Datasheet_Panel"), Qt::Vertical);
    host->Panel("VN.Faults_Panel")->close();
    host->Panel("VN.Playlist_Panel")->raise();
    const std::string saved = Now();
    ASSERT_NE(saved.find("VERT[PANEL:VN.PM_Panel PANEL:VN.Datasheet_Panel ]"), std::string::npos) << saved;
    ASSERT_NE(saved.find("PANEL:VN.Faults_Panel(closed)"), std::string::npos) << saved;

    Save_Layout(4);
    EXPECT_EQ(Read_Opt_Int("SYS", "LAYOUT", -1), 4);
    EXPECT_TRUE(Xmllint_Accepts(Config("Layout_4.xml")));

    Load_Layout(0);
    ASSERT_NE(Now(), saved);
    Load_Layout(4);
    // Showing the pages again brings the Borehole Manager to the front; the rest is as saved.
    host->Panel("VN.Playlist_Panel")->raise();
    EXPECT_EQ(Now(), saved);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(Config("Layout_4.xml").c_str()));
    EXPECT_FALSE(Is_Panel_Visible(doc, "VN.Faults_Panel"));
    EXPECT_TRUE(Is_Panel_Visible(doc, "vn.datasheet_panel"));
}

TEST_F(DockLayouts, APreviousLayoutThatHidesAMainTabIsNotKept)
{
    Ensure_History_Panel();
    Load_Layout(0);
    Write_Bytes(Previous_Layout_File_Name(), "old");
    host->Panel("VN.Datasheet_Panel")->close();
    QApplication::processEvents();
    Save_Previous_Layout();
    EXPECT_TRUE(Logged("Warning: Previous Vantrel layout was not saved because it hid one or more main tabs."));
    EXPECT_FALSE(File_Exists(Previous_Layout_File_Name() + ".tmp"));
    EXPECT_FALSE(File_Exists(Previous_Layout_Temp_File_Name()));
    EXPECT_EQ(Read_All(Previous_Layout_File_Name()), "old");

    // Hiding the Project Manager and the Faults panel does not block it.
    host->Panel("VN.Datasheet_Panel")->show();
    host->Panel("VN.PM_Panel")->close();
    host->Panel("VN.Faults_Panel")->close();
    QApplication::processEvents();
    Save_Previous_Layout();
    EXPECT_TRUE(Is_Layout_Complete(Previous_Layout_File_Name()));
    EXPECT_TRUE(Xmllint_Accepts(Previous_Layout_File_Name()));
    const std::string kept = Now();

    Load_Layout(0);
    Load_Previous_Layout();
    EXPECT_EQ(Read_Opt_Int("SYS", "LAYOUT", -1), 0);
    EXPECT_NE(Now().find("PANEL:VN.PM_Panel(closed)"), std::string::npos) << Now();

    // A stored one found incomplete is ignored in favour of the default.
    std::string text = Read_All(Previous_Layout_File_Name());
    const auto at = text.find("VN.Playlist_Panel");
    text.replace(text.find("visible=\"1\"", at), 11, "visible=\"0\"");
    Write_Bytes(Previous_Layout_File_Name(), text);
    Load_Previous_Layout();
    EXPECT_TRUE(Logged("Warning: Previous Vantrel layout file is incomplete; loading the default layout."));
    EXPECT_EQ(Now(), Default_Shape);
}

TEST_F(DockLayouts, VisibilityIsReadFromThePanelsOwnElement)
{
    struct Case {
        const char* xml;
        bool visible;
    } cases[] = {
        // The old character window counted the next element's flag; its own element decides.
        {R"(<sitelist><site id="VN.Dock_Site"><zone kind="TABS"><zone id="VN.Playlist_Panel" kind="PANEL"/><zone id="VN.History_Panel" kind="PANEL" visible="1"/></zone></site></sitelist>)", false},
        {R"(<sitelist><site><zone id="VN.Playlist_Panel" visible="true"/></site></sitelist>)", true},
        {R"(<sitelist><site><zone id="vn.playlist_panel" VISIBLE="x" visible="TRUE"/></site></sitelist>)", true},
        {R"(<sitelist><site><zone id="VN.Playlist_Panel" visible="1"/></site></sitelist>)", true},
        {R"(<sitelist><site><zone id="VN.Playlist_Panel" visible="0"/></site></sitelist>)", false},
        {R"(<sitelist><site><zone id="VN.Faults_Panel" visible="1"/></site></sitelist>)", false},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml)) << c.xml;
        EXPECT_EQ(Is_Panel_Visible(doc, "VN.Playlist_Panel"), c.visible) << c.xml;
    }
    EXPECT_FALSE(Is_Layout_Complete(Config("none.xml")));
}

TEST(DockLayoutsWithoutWindow, OperationsReportTheMissingDocking)
{
    Set_Dock_Manager(nullptr);
    EXPECT_THROW(Load_Layout(1), EInvalidOperation);
    EXPECT_THROW(Redock_Main_Panels(), EInvalidOperation);
    try {
        Save_Previous_Layout();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "The main window's docking is not built yet.");
    }
}

TEST_F(DockLayouts, TheDefaultFileThatCannotBeWrittenRaises)
{
    dna->Set_Config_Folder(tmp.dir() + "missing/deeper");
    std::filesystem::remove_all(tmp.dir() + "missing");
    try {
        Load_Layout(1);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create default layout file: " + Layout_File_Name(1));
    }
}

TEST_F(DockLayouts, RedockingGathersFloatingAndClosedPanels)
{
    Ensure_History_Panel();
    host->Panel("VN.Faults_Panel")->setFloating(true);
    host->Panel("VN.PM_Panel")->close();
    QApplication::processEvents();
    EXPECT_NE(Now().find("PANEL:VN.Faults_Panel(floating)"), std::string::npos) << Now();
    Redock_Main_Panels();
    EXPECT_FALSE(host->Panel("VN.Faults_Panel")->isFloating());
    // As layout 0 stands: its last tab in front.
    std::string shape = Default_Shape;
    EXPECT_EQ(Now(), shape.replace(shape.find("@0"), 2, "@4"));
}

// ---- The undocked window

class TRefusing_Page : public QLabel, public IFrameEvents {
public:
    bool Refuse = true;
    int Keys = 0;
    void FrmClose() override {}
    void FrmCloseQuery(bool& CanClose, TSaveOpts&) override { CanClose = !Refuse; }
    void FrmActivate() override {}
    void FrmResized() override {}
    void FrmEdit(TEditCommand) override {}
    void FrmKeyPress(QObject*, char&) override {}
    void FrmKeyDown(QObject*, QKeyEvent*) override { ++Keys; }
    void FrmKeyUp(QObject*, QKeyEvent*) override {}
};

TEST(UndockedForm, TakesThePageOverAndPlacesItOnTheChosenMonitor)
{
    QTabWidget donor;
    donor.addTab(new QLabel("first"), "First");
    auto* page = new QWidget;
    auto* viewer = new TRefusing_Page;
    viewer->setParent(page);
    donor.addTab(page, "Viewer 2");
    donor.setCurrentIndex(1);

    std::unique_ptr<TUndocked_Form> whole(Undock_Page(&donor, true, -1));
    EXPECT_EQ(whole->windowTitle(), "Viewer 2");
    EXPECT_EQ(donor.count(), 1);
    EXPECT_EQ(whole->Sheet_1, page);
    EXPECT_TRUE(whole->Page_Control->tabBar()->isHidden());
    EXPECT_FALSE(whole->isMaximized());
    EXPECT_EQ(whole->size(), QGuiApplication::primaryScreen()->virtualGeometry().size());
    QWidget* found = nullptr;
    EXPECT_TRUE(whole->FindDockedForm<TRefusing_Page>(found));
    EXPECT_EQ(found, viewer);

    // A hosted viewer that refuses keeps the window open.
    EXPECT_FALSE(whole->close());
    EXPECT_TRUE(whole->isVisible());
    viewer->Refuse = false;
    EXPECT_TRUE(whole->close());

    std::unique_ptr<TUndocked_Form> on_first(new TUndocked_Form(&donor, true, 0));
    EXPECT_TRUE(on_first->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(on_first->windowTitle(), "First");
    EXPECT_EQ(donor.count(), 0);
}

}  // namespace
