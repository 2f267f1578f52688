// The option frame base with stand-in frame classes registered by the test: lazy page frames
// and their names, BuildAllPages at every depth, what Save records, placeholder frames for
// unbuilt types, programming errors, weak frame lists and the option sets' conditions.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Framework_Frames.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// Pages of the stand-in frames, by their parameter: (title, tab type, key, frame parameter).
struct TStub_Page {
    std::string Title;
    // Zero makes a plain tab. One makes a tab with its own tick, whose state is stored under Key
    // in STUB_TABS.
    int Tab_Type;
    std::string Key;
    // Parameter of the frame on this page. It is looked up in Stub_Pages again when that frame is
    // built, so an entry under this name gives the page pages of its own.
    std::string Child;
};
// The map lives across tests because it is a function-local static. A test fills it before it
// opens a frame, and TearDown empties it so that no pages leak into the next test.
std::map<std::string, std::vector<TStub_Page>>& Stub_Pages()
{
    static std::map<std::string, std::vector<TStub_Page>> pages;
    return pages;
}

// Binds one check box under ("STUB", its parameter) and adds the pages its parameter names.
class TStub_Frame : public TBase_Frame {
public:
    using TBase_Frame::TBase_Frame;
    // A parameter without an entry makes a leaf: the check box alone, with no page control. The
    // box is bound before that early return, so tests can rely on it at every depth.
    void Process() override
    {
        box = new TCheckBox(this);
        MM->Checkbox("STUB", Parameter_1.empty() ? "ROOT" : Parameter_1, box);
        const auto it = Stub_Pages().find(Parameter_1);
        if (it == Stub_Pages().end()) return;
        auto* host = new QWidget(this);
        Create_Page_Control(host);
        // Only a ticked tab gets a section, since a plain one has nothing to store. The frame type
        // is the one SetUp registers for this same class, which is what lets pages nest to any
        // depth.
        for (const TStub_Page& p : it->second) Add(p.Title, p.Tab_Type, p.Tab_Type ? "STUB_TABS" : "", p.Key, F_Add_XYZ, p.Child);
        Adjust_Page_Control();
    }
    TCheckBox* box = nullptr;
};

}  // namespace

class BaseFrame : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Open_Project("");
        // Each page that asks for F_Add_XYZ now builds another TStub_Frame, which is why the tests
        // may cast such frames to it.
        Register_Frame_Class(F_Add_XYZ, "TAdd_XYZ_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TStub_Frame(Owner); });
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
    }
    void TearDown() override
    {
        // The frame has two owners, this pointer and its parent host. It goes first because a
        // deleted Qt child leaves its parent's list, so host does not delete it again.
        top.reset();
        Unregister_Frame_Class(F_Add_XYZ);
        Stub_Pages().clear();
        Options_Window_Env::TearDown();
    }
    // A second call in one test frees the frame of the first, so pointers from an earlier call
    // must not be used afterwards. The frame is handed lines as its script list, which is where
    // Save writes. The list is not cleared here; tests that compare it clear it themselves.
    TStub_Frame* Open_Top(const std::string& Parameter, int Command = 1)
    {
        auto* f = new TStub_Frame(host.get());
        top.reset(f);
        f->Initialize(host.get(), F_Add_XYZ, Command, nullptr, Parameter, &lines);
        host->show();
        return f;
    }
    std::unique_ptr<TBase_Frame> top;
};

TEST_F(BaseFrame, PageFramesAreBuiltWhenFirstShownAndNamedInThatOrder)
{
    Stub_Pages()["TOP"] = {{"A", 0, "", "A"}, {"B", 0, "", "B"}, {"C", 0, "", "C"}};
    TStub_Frame* f = Open_Top("TOP");
    ASSERT_EQ(f->Page_Info.size(), 3u);
    EXPECT_TRUE(f->Page_Info[0].Frame_Obj);
    EXPECT_FALSE(f->Page_Info[1].Frame_Obj);
    EXPECT_FALSE(f->Page_Info[2].Frame_Obj);
    // Names count builds, not tab positions. Tab 0 is built on opening and becomes Frame_0, then
    // tab 2 becomes Frame_1 and tab 1 Frame_2. Going back to tab 2 builds nothing, so Frame_Num
    // stays at 3.
    EXPECT_EQ(f->Page_Info[0].Frame_Obj->objectName(), "Frame_0");
    f->Page_Master->Page_Control->setCurrentIndex(2);
    f->Page_Master->Page_Control->setCurrentIndex(1);
    f->Page_Master->Page_Control->setCurrentIndex(2);
    EXPECT_EQ(f->Page_Info[2].Frame_Obj->objectName(), "Frame_1");
    EXPECT_EQ(f->Page_Info[1].Frame_Obj->objectName(), "Frame_2");
    EXPECT_EQ(f->Frame_Num, 3);
    // The list holds the three page frames; the top frame is not in it.
    EXPECT_EQ(f->Frame_List->Live_Frames().size(), 3u);
    // A page frame receives its page's section, key and parameter; its owner's manifold.
    EXPECT_EQ(f->Page_Info[2].Frame_Obj->Parameter_1, "C");
    EXPECT_EQ(f->Page_Info[2].Frame_Obj->Frame_List, f->Frame_List);
    EXPECT_EQ(f->Page_Info[2].Frame_Obj->Own_Page_Info(), &f->Page_Info[2]);
}

TEST_F(BaseFrame, BuildAllPagesReachesEveryDepthAndMovesTheGauge)
{
    Stub_Pages()["TOP"] = {{"A", 0, "", "A"}, {"B", 0, "", "B"}};
    Stub_Pages()["B"] = {{"B1", 0, "", "B1"}, {"B2", 0, "", "B2"}};
    Stub_Pages()["B2"] = {{"B21", 0, "", "B21"}, {"B22", 0, "", "B22"}};
    int steps = 0;
    Pseudo_Standby_Step_Hook() = [&] { ++steps; };
    TStub_Frame* f = Open_Top("TOP");
    f->BuildAllPages();
    // The hook captures a local variable by reference, so it must be cleared before the test
    // returns.
    Pseudo_Standby_Step_Hook() = nullptr;
    // Two pages on each of three levels (A and B, B1 and B2, B21 and B22) give six steps. The live
    // list also comes to six, as the top frame is not in it.
    EXPECT_EQ(steps, 6);
    // Top, its two pages, B's two, B2's two.
    EXPECT_EQ(f->Frame_List->Live_Frames().size(), 6u);
    TBase_Frame* b2 = f->Page_Info[1].Frame_Obj->Page_Info[1].Frame_Obj;
    ASSERT_NE(b2, nullptr);
    EXPECT_TRUE(b2->Page_Info[1].Frame_Obj);
}

TEST_F(BaseFrame, SaveRecordsUntickedTabsButNotNeverShownPages)
{
    Stub_Pages()["TOP"] = {{"Shown", 0, "", "SHOWN"}, {"Off", 1, "OFF_TAB", "NEVER"}};
    TStub_Frame* f = Open_Top("TOP");
    // Drops whatever opening the frame wrote, so the comparison below sees only the output of
    // Save.
    lines.clear();
    f->Save();
    // The top frame is saved separately because the live list leaves it out. The unticked tab is
    // recorded by the frame that owns the tabs, so OFF_TAB 0 appears although the frame behind it
    // was never built. That frame has no line of its own.
    for (TBase_Frame* child : f->Frame_List->Live_Frames()) child->Save();
    EXPECT_EQ(lines, (TScript_List{"STUB TOP 0", "STUB_TABS OFF_TAB 0", "STUB SHOWN 0"}));
}

TEST(Unbuilt_Page, TextNamesTheTabAndTheCommand)
{
    QTabWidget tabs;
    auto* page = new QWidget;
    tabs.addTab(page, "Grid &Model");
    auto* inner = new QWidget(page);
    // The search climbs from the inner widget to the tab page that holds it, and the ampersand
    // marking the shortcut key is dropped from the caption. With -1 the text speaks of "this
    // command" instead of naming one.
    EXPECT_EQ(Unbuilt_Page_Text(inner, -1), "The Grid Model page of this command is not available yet.");
    // A caption padded with underscores reads as its words.
    auto* padded = new QWidget;
    tabs.addTab(padded, "Spatial Filter___");
    EXPECT_EQ(Unbuilt_Page_Text(padded, -1), "The Spatial Filter page of this command is not available yet.");
    // A widget outside any tab control has no caption to quote, so the wording becomes general.
    QWidget loose;
    EXPECT_EQ(Unbuilt_Page_Text(&loose, -1), "A page of this command is not available yet.");
}

TEST_F(BaseFrame, UnbuiltTypesGetAPlaceholderLoggedOncePerWindow)
{
    Stub_Pages()["TOP"] = {{"A", 0, "", "A"}};
    TStub_Frame* f = Open_Top("TOP");
    TBase_Frame* a = f->Insert_Frame(host.get(), F_Column, "X");
    TBase_Frame* b = f->Insert_Frame(host.get(), F_Column, "Y");
    // Without the manifold class a manifold page is named by its layout.
    Unregister_Frame_Class(F_Manifold);
    TBase_Frame* m = f->Insert_Frame(host.get(), M_Grid_Create, "");
    // Puts the manifold class back at once, since the registry outlives this test and others need
    // it.
    Register_Framework_Frames();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(m, nullptr);
    auto* placeholder = dynamic_cast<TUnbuilt_Frame*>(a);
    ASSERT_NE(placeholder, nullptr);
    // The user reads what is missing in the words of the window; the type's name is for the run log.
    EXPECT_EQ(placeholder->Internal_Message(), "Frame F_Column is not built yet.");
    EXPECT_EQ(placeholder->Message().find("F_"), std::string::npos) << placeholder->Message();
    EXPECT_TRUE(placeholder->Message().ends_with(" is not available yet.")) << placeholder->Message();
    EXPECT_EQ(placeholder->Frame_Type, F_Column);
    EXPECT_EQ(placeholder->Parameter_1, "X");
    EXPECT_EQ(dynamic_cast<TUnbuilt_Frame*>(m)->Internal_Message(), "Frame F_Manifold (M_Grid_Create) is not built yet.");
    // F_Column was inserted twice but is listed once.
    EXPECT_EQ(f->Frame_List->Unbuilt, (std::vector<std::string>{"F_Column", "F_Manifold (M_Grid_Create)"}));
    // A missing page is no error of the user's: nothing in the history, no modal box.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_TRUE(messages->Messages.empty()) << "no modal box";
    lines.clear();
    // A placeholder binds no options, so saving it writes nothing.
    b->Save();
    EXPECT_TRUE(lines.empty());
}

TEST_F(BaseFrame, TypesWithoutAClassAreProgrammingErrors)
{
    TStub_Frame* f = Open_Top("");
    const std::size_t before = f->Frame_List->Frames.size();
    // Unlike F_Column above, this type gets no placeholder: the caller receives null and a message
    // box, and the frame list does not grow. The number 779 goes through a cast to test a value
    // treated the same way.
    EXPECT_EQ(f->Insert_Frame(host.get(), F_More_Info, ""), nullptr);
    EXPECT_EQ(f->Insert_Frame(host.get(), static_cast<TFrame_Type>(779), ""), nullptr);
    EXPECT_EQ(f->Frame_List->Frames.size(), before);
    ASSERT_EQ(messages->Messages.size(), 2u);
    EXPECT_EQ(messages->Messages[0], "BaseFrame Programming Error: frame type 406 has no frame class.");
    EXPECT_EQ(messages->Messages[1], "BaseFrame Programming Error: frame type 779 has no frame class.");
}

TEST_F(BaseFrame, FreedFramesDropOutOfTheWindowList)
{
    TStub_Frame* f = Open_Top("");
    TBase_Frame* a = f->Insert_Frame(host.get(), F_Add_XYZ, "A");
    f->Insert_Frame(host.get(), F_Add_XYZ, "B");
    delete a;
    lines.clear();
    // Frame a was deleted directly, without telling the list. Live_Frames leaves it out, so the
    // loop never touches freed memory and only B writes a line.
    for (TBase_Frame* child : f->Frame_List->Live_Frames()) child->Save();
    EXPECT_EQ(lines, (TScript_List{"STUB B 0"}));
}

TEST_F(BaseFrame, ManifoldPageWithoutSectionIsReported)
{
    TStub_Frame* f = Open_Top("");
    f->Create_Page_Control(host.get());
    f->Add("Checked", 1, "", "KEY", M_Drape, "");
    f->Add("Typed", 1, "", "KEY", F_Add_XYZ, "");
    // Both pages have a tick type and a blank section, yet only the manifold page is reported.
    ASSERT_EQ(messages->Messages.size(), 1u);
    EXPECT_EQ(messages->Messages[0],
              "BaseFrame Programming Error: Cannot add checkbox or radio-button page (Checked) because Primary is blank.");
    // The page record keeps the requested type 1, while the slot in the page control falls back to
    // a plain tab, type 0.
    EXPECT_EQ(f->Page_Info[0].Page_Type, 1);
    EXPECT_EQ(f->Page_Master->Slot(0).Page_Type, 0);
    EXPECT_TRUE(f->Page_Info[0].Is_Manifold);
    EXPECT_EQ(f->Page_Info[0].Manifold, M_Drape);
}

TEST_F(BaseFrame, OptionSetsFollowTheirCommands)
{
    // Opens a bare frame for the command, runs one option set through a member pointer and returns
    // the tab captions. They are copied as strings because the next call frees the frame. The
    // empty parameter has no stub entry, so the page control made here is the frame's first.
    const auto titles = [&](int Command, void (TBase_Frame::*Set)()) {
        TStub_Frame* f = Open_Top("", Command);
        f->Create_Page_Control(host.get());
        (f->*Set)();
        std::vector<std::string> t;
        for (int i = 0; i < f->Page_Master->GetTotal_Pages(); ++i) t.push_back(f->Page_Master->Page_Control->Page(i)->Caption());
        return t;
    };
    const auto map938 = titles(938, &TBase_Frame::Add_Map_Options);
    EXPECT_EQ(map938.front(), "+");
    EXPECT_LE(map938.size(), 2u);
    const auto map682 = titles(682, &TBase_Frame::Add_Map_Options);
    EXPECT_EQ(map682.back(), "-");
    EXPECT_EQ(titles(444, &TBase_Frame::Add_Ledger_Options), (std::vector<std::string>{"Report Options"}));
    EXPECT_EQ(titles(445, &TBase_Frame::Add_Ledger_Options), (std::vector<std::string>{"Output Options"}));
    EXPECT_EQ(titles(444, &TBase_Frame::Add_Chart_Options).back(), "Chart Options");
}

TEST_F(BaseFrame, OnePageHidesItsTabExceptForCommand434)
{
    // The entry sits under the empty parameter that Open_Top passes. Its child must have another
    // name: an empty one would find this same entry again at each level.
    Stub_Pages()[""] = {{"Only", 0, "", "A"}};
    TStub_Frame* f = Open_Top("", 1);
    EXPECT_FALSE(f->Page_Master->Page_Control->Page(0)->TabVisible());
    TStub_Frame* g = Open_Top("", 434);
    EXPECT_TRUE(g->Page_Master->Page_Control->Page(0)->TabVisible());
}

TEST_F(BaseFrame, StratTrackTypeFollowsTheSetting)
{
    TStub_Frame* f = Open_Top("");
    EXPECT_EQ(f->Strat_Track_Type(), lttZerezIviri);
    // The first read also stores its default: the key now holds "0", not the "<missing>" fallback.
    EXPECT_EQ(proj->Ini()->ReadString("STRAT_TYPE", "TABLE", "<missing>"), "0");
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    // The setting is read on each call and not cached, so the same frame sees the change.
    EXPECT_EQ(f->Strat_Track_Type(), lttStrat);
}

TEST_F(BaseFrame, LoadColumnDataPreselectsByTitle)
{
    TSuperGrid grid;
    grid.SetColCount(5);
    grid.Set_Cell(2, 0, "Easting");
    grid.Set_Cell(3, 0, "Total Depth");
    grid.Set_Cell(4, 0, "Gold ppm");
    TStub_Frame* f = Open_Top("");
    f->SuperGrid = &grid;
    TComboBox combo(host.get());
    // A blank candidate matches nothing, and a leading ~ matches part of a title, ignoring case.
    // The three titles become items 0 to 2, so "Total Depth" in grid column 3 is item 1.
    f->LoadColumnData(&combo, {"  ", "~DEPTH"});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 1);
    // Without the ~ the whole title must match, still ignoring case.
    f->LoadColumnData(&combo, {"gold PPM"});
    EXPECT_EQ(combo.currentIndex(), 2);
    f->LoadColumnData(&combo, {"Northing", "~silver"});
    EXPECT_EQ(combo.currentIndex(), 2) << "no match keeps the selection";
}

TEST_F(BaseFrame, PagesEnabledAndShowPagesFollowEnclosingTabs)
{
    Stub_Pages()["TOP"] = {{"On", 1, "ON_TAB", "IN_ON"}, {"Off", 1, "OFF_TAB", "IN_OFF"}};
    Open_Project("[STUB_TABS]\nON_TAB=1\nOFF_TAB=0\n");
    TStub_Frame* f = Open_Top("TOP");
    // The page behind the second tab would otherwise stay unbuilt until shown, and its box could
    // not be checked.
    f->BuildAllPages();
    auto* on = static_cast<TStub_Frame*>(f->Page_Info[0].Frame_Obj.data());
    auto* off = static_cast<TStub_Frame*>(f->Page_Info[1].Frame_Obj.data());
    EXPECT_TRUE(TBase_Frame::Pages_Enabled(on->box));
    EXPECT_FALSE(TBase_Frame::Pages_Enabled(off->box));
    // Brings the page holding the box to the front even though its tab is unticked.
    TBase_Frame::Show_Pages(off->box);
    EXPECT_EQ(f->Page_Master->Page_Control->currentIndex(), 1);
    // Both pages hold this type; the first one is returned.
    EXPECT_EQ(f->Page_Frame_Of_Type(F_Add_XYZ), on);
    EXPECT_EQ(f->Page_Frame_Of_Type(F_Cage), nullptr);
}

TEST_F(BaseFrame, ErrorsNameTheCommandAndTheFrameType)
{
    TStub_Frame* f = Open_Top("ODD", 842);
    // The type is replaced after Initialize, so both messages show that the name comes from this
    // field and not from the class of the frame.
    f->Frame_Type = F_TY_Col_Abs;
    f->Command_Error();
    f->Parameter_Error();
    ASSERT_EQ(messages->Messages.size(), 2u);
    // The expected name is computed, so the check for _CMD makes sure it is a real command name
    // and not an empty or fallback text.
    const std::string name = Upper_Case(Command_Name_Of(842, false));
    EXPECT_NE(name.find("_CMD"), std::string::npos);
    EXPECT_EQ(messages->Messages[0], "Error: Command (" + name + ") not recognized by F_TY_Col_Abs.");
    EXPECT_EQ(messages->Messages[1], "Error: Parameter (ODD) not recognized by F_TY_Col_Abs.");
}
