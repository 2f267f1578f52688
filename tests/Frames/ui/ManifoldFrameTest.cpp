// The manifold frame offscreen: per layout and command, the pages it adds (title, tab kind,
// section, key, content, parameter) in tab order, the pages that hold only for some commands,
// the parameter handed on or used as a section, nested layouts built only when first shown, and
// the borehole-map strip with its one binding.

#include "Frames/ui/Manifold_Frame.h"

#include "Frames/Manifold_Pages.h"
#include "Frames/ui/Framework_Frames.h"
#include "commands/Command_Features.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "Title;tab;section;key;content;parameter"
std::string Row(const TPage_Dump& p)
{
    // Empty parts keep their semicolons, so every row has six fields. A page without a parameter
    // ends in a semicolon, as in "Filter;1;TOTAL_DEPTH;FILTER;F_Total_Depth;".
    return p.Title + ";" + std::to_string(p.Tab_Type) + ";" + p.Section + ";" + p.Key + ";" + p.Frame + ";" + p.Parameter;
}

// Keeps the order of the tabs and takes the given level alone; pages nested inside these are not
// listed.
std::vector<std::string> Rows_Of(const std::vector<TPage_Dump>& Pages)
{
    std::vector<std::string> rows;
    for (const TPage_Dump& p : Pages) rows.push_back(Row(p));
    return rows;
}

// One expectation: the rows a layout must add for a command and parameter, in tab order. An empty
// list means that it adds no page at all.
struct TCase {
    TManifold Layout;
    int Command;
    const char* Parameter;
    std::vector<std::string> Pages;
};

}  // namespace

class ManifoldFrame : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Framework_Frames();
        Open_Project("");
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
    }
    void TearDown() override
    {
        host.reset();
        Options_Window_Env::TearDown();
    }
    // Each call replaces the host, and with it goes the frame made by the call before, so a
    // pointer from an earlier Open must not be used afterwards. The line list is not emptied here;
    // a test that reads it clears it first.
    TManifold_Frame* Open(TManifold Layout, int Command, const std::string& Parameter)
    {
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        auto* f = new TManifold_Frame(host.get());
        // Initialize is told just the general type F_Manifold, so the layout has to be set on the
        // frame beforehand.
        f->Manifold = Layout;
        f->Initialize(host.get(), F_Manifold, Command, nullptr, Parameter, &lines);
        // The frame is shown for real, because pages are built on first showing and the test of
        // nested layouts counts on the first page being there.
        host->show();
        return f;
    }
    std::unique_ptr<QWidget> host;
};

TEST_F(ManifoldFrame, EachLayoutAddsItsPagesForTheCommand)
{
    // The Grid_Create cases show how the command shapes one layout: 842 begins with a data source,
    // 845 has none and takes the dip algorithm page, 1001 adds a filter tab at the end, and 1050
    // has a Replace Nulls tab in place of the algorithm and options. Command 5 gets no pages from
    // two of the layouts.
    const std::vector<TCase> cases = {
        {M_Extra_Chart_Stuff, 842, "", {}},
        {M_Grid_Create, 5, "", {}},
        {M_Solid_Create, 5, "", {}},
        {M_Grid_Create, 842, "", {"Data Source;0;;;F_Universal_Input;GRIDMAP", "Grid File;0;GRIDMAP;OUTPUT_GRID;F_Grid_Output;Grid Model",
                                  "Dimensions;0;;;F_Grid_Dimensions;", "Algorithm;0;;;F_Grid_Algo;", "Options;0;;;M_Grid_Options;"}},
        {M_Grid_Create, 845, "", {"Grid File;0;GRIDMAP;OUTPUT_GRID;F_Grid_Output;Grid Model", "Dimensions;0;;;F_Grid_Dimensions;",
                                  "Algorithm;0;;;F_Grid_Algo_Dip;", "Options;0;;;M_Grid_Options;"}},
        {M_Grid_Create, 1001, "", {"Grid File;0;GRIDMAP;OUTPUT_GRID;F_Grid_Output;Grid Model", "Dimensions;0;;;F_Grid_Dimensions;",
                                   "Algorithm;0;;;F_Grid_Algo;", "Options;0;;;M_Grid_Options;", "Filter;1;TOTAL_DEPTH;FILTER;F_Total_Depth;"}},
        {M_Grid_Create, 1050, "", {"Data Source;0;;;F_Universal_Input;GRIDMAP", "Grid File;0;GRIDMAP;OUTPUT_GRID;F_Grid_Output;Grid Model",
                                   "Dimensions;0;;;F_Grid_Dimensions;", "Replace Nulls;1;XYZ2GRIDSNAP;REPLACE_NULLS;F_Replace_Nulls;"}},
        {M_Grid_Method, 362, "ISO", {"Dimensions;0;;;F_Grid_Dimensions;", "Algorithm;0;;;F_Grid_Algo;ISO", "Options;0;;;M_Grid_Options;ISO"}},
        // The algorithm page stands before the options page it governs.
        {M_Solid_Create, 450, "", {"Solid To Be Created;0;LITHOMOD;OUTPUT_SOLID;F_Solid_Output;Solid Model",
                                   "Create Report;1;LITH_REPORT;SHOW_REPORT;F_Create_Report;",
                                   "Limit Input;1;LITHOMOD;G_INPUT_FILTER;F_Lith_Input_Filter;",
                                   "Limit Output;1;LITHOMOD;G_FILTER;F_Lith_Output_Filter;", "Algorithm;0;;;F_Solid_Algo;LITHOMOD",
                                   "Special Options;0;;;F_Solid_Options;LITHOLOGY"}},
        {M_Solid_Create, 846, "", {"Input;0;;;M_XYZG_Input;", "Solid To Be Created;0;XYZG_2_SOLID;OUTPUT_SOLID;F_Solid_Output;Solid Model",
                                   "Algorithm;0;;;F_Solid_Algo;MOD", "Special Options;0;;;F_Solid_Options;GENERIC"}},
        {M_Solid_Create, 913, "", {"Algorithm;0;;;F_Solid_Algo;MOD", "Special Options;0;;;F_Solid_Options;GENERIC"}},
        {M_Solid_Create, 1022, "", {"Solid to be Created;0;;;F_Strat_Solid_Ops;", "Stratigraphic Units;0;;;F_Strat_Include;",
                                    "Interpolate Surfaces;1;STRATMOD;INTERPOLATE_SURFACES;M_Strat_Model;"}},
        {M_Float, 1061, "FLOAT", {"Image Source;0;;;F_Image_Selector;FLOAT", "Image Options;0;;;F_Float_Options;FLOAT"}},
        {M_Float, 842, "FLOAT", {"Image Source;0;;;F_Image_Selector;FLOAT", "Float Options;0;;;F_Float_Options;FLOAT"}},
        // The parameter as the section of the filter and resample pages.
        {M_Idata_Filter_P, 339, "IDATA_0", {"Save Points To File;1;IDATA_SOLID;POINT_FILE;F_Output_File;VNDAT:Datasheet",
                                            "G-Value Filter;1;IDATA_0;G_FILTER;F_G_Filter;IDATA_0",
                                            "Resample;1;IDATA_0;RESAMPLE;F_Idata_Resampling;IDATA_0"}},
        {M_XYZG_Input, 846, "", {"Data Source;0;;;F_Universal_Input;XYZG_INPUT", "G-Value Filter;1;XYZG_INPUT;G_FILTER;F_G_Filter;XYZG_INPUT",
                                 "Create Report;1;XYZG_INPUT;SHOW_REPORT;F_Create_Report;"}},
        {M_Volumetrics_Report, 437, "VOL", {"Classify;1;VOLUMETRICS;CLASSIFY;F_Reserve_Report;VOL",
                                            "Volume-to-Mass;1;VOLUMETRICS;MASSCALC;F_MassCalc;VOL", "Labeling;0;VOL;;F_Volumetric_Labels;VOL",
                                            "Output Options;0;;;M_Ledger_Output;<section>"}},
    };
    for (const TCase& c : cases) {
        TManifold_Frame* f = Open(c.Layout, c.Command, c.Parameter);
        std::vector<std::string> expected = c.Pages;
        // The section name depends on the command, so the table holds a nine-character mark for
        // it. The row for 437 that ends in M_Ledger_Output;<section> gets the name from
        // Command_Section_Name. The change is made in the copy, as the table is constant.
        for (std::string& r : expected)
            if (r.ends_with("<section>")) r = r.substr(0, r.size() - 9) + Command_Section_Name(c.Command);
        // Comparing the whole lists checks the order and finds surplus pages as well as absent
        // ones.
        EXPECT_EQ(Rows_Of(Dump_Pages(f)), expected) << Manifold_Name(c.Layout) << " for " << c.Command;
        // A layout with nothing for the command must stay silent. The messages are not emptied
        // between cases, so one message would also fail the cases after it.
        EXPECT_TRUE(messages->Messages.empty()) << Manifold_Name(c.Layout);
    }
}

// The solid display pages by command, and the bore map's extra thickness tab of 362 only.
TEST_F(ManifoldFrame, PagesThatHoldOnlyForSomeCommands)
{
    // Returns copies of the titles, which stay valid when the next call replaces the host and its
    // frame.
    const auto titles = [&](TManifold Layout, int Command) {
        std::vector<std::string> t;
        for (const TPage_Dump& p : Dump_Pages(Open(Layout, Command, ""))) t.push_back(p.Title);
        return t;
    };
    const auto has = [](const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    };
    // Thresholds belongs to 906 alone among these four and Block Diagram to 450 alone. The
    // volumetrics tab follows Command_Allows_Solid_Volumetrics except for 156, which must not have
    // it in any case.
    for (int c : {156, 214, 906, 450}) {
        const std::vector<std::string> t = titles(M_Display_Solid, c);
        EXPECT_EQ(has(t, "Thresholds"), c == 906) << c;
        EXPECT_EQ(has(t, "Block Diagram"), c == 450) << c;
        EXPECT_EQ(has(t, "Include Volumetrics"), c != 156 && Command_Allows_Solid_Volumetrics(c)) << c;
        // Whichever optional tabs are added, the output page has to remain the last one.
        EXPECT_EQ(t.back(), "Output Options") << c;
    }
    const std::vector<std::string> iso = titles(M_Bore_Map, 362);
    const auto td = std::find(iso.begin(), iso.end(), "Total Depths");
    // Ends the test if the tab is absent, because the lines below step on from this position.
    ASSERT_NE(td, iso.end());
    // The extra tab has to stand directly between its two neighbours, not merely be somewhere in
    // the strip.
    EXPECT_EQ(*(td + 1), "Thickness");
    EXPECT_EQ(*(td + 2), "Stratigraphy Data");
    EXPECT_FALSE(has(titles(M_Bore_Map, 93), "Thickness"));

    // The thickness tab's hint is not part of its caption; its page is the isopach section's.
    TManifold_Frame* f = Open(M_Bore_Map, 362, "");
    // The title search is for exactly "Thickness", so it would find nothing if the hint were still
    // attached to the caption.
    const std::vector<TPage_Dump> pages = Dump_Pages(f);
    const auto thick = std::find_if(pages.begin(), pages.end(), [](const TPage_Dump& p) { return p.Title == "Thickness"; });
    ASSERT_NE(thick, pages.end());
    EXPECT_EQ(Row(*thick), "Thickness;1;ISOPACH;LABEL_THICKNESS;F_BoreMap_TD_Labels;ISOPACH");
}

TEST_F(ManifoldFrame, NestedLayoutsAreBuiltWhenTheirPageIsFirstShown)
{
    TManifold_Frame* f = Open(M_BhMap_Grid, 93, "");
    std::vector<TPage_Dump> pages = Dump_Pages(f);
    // Must hold before the two pages are read by index.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Row(pages[0]), "Grid Model;0;;;M_Grid_Create;");
    EXPECT_EQ(Row(pages[1]), "Contour Options;0;;;M_Contour_Options;");
    // The first page is shown and built; its own pages exist, but none of them is built yet
    // beyond the one it shows.
    EXPECT_FALSE(pages[0].Built.empty());
    EXPECT_TRUE(pages[1].Built.empty());
    EXPECT_EQ(pages[0].Pages.size(), 4u) << "command 93's grid pages";
    // The first nested page is passed over because it is the one in view and may be built. The
    // others must exist as tabs with no content yet.
    EXPECT_TRUE(std::none_of(pages[0].Pages.begin() + 1, pages[0].Pages.end(),
                             [](const TPage_Dump& p) { return !p.Built.empty(); }));
    // Turning to the second page is what has to build it. The dump is taken again below, since the
    // earlier one describes the state before the change.
    f->Page_Master->Page_Control->SetActivePage(f->Page_Master->Page_Control->Page(1));
    pages = Dump_Pages(f);
    EXPECT_FALSE(pages[1].Built.empty());
    EXPECT_FALSE(pages[1].Pages.empty());
}

TEST_F(ManifoldFrame, BoreMapStripIsBoundOnlyForTheBoreMap)
{
    // SetUp opened an empty project; this one has to be in place before the frame is made, so that
    // the check box starts from the stored 1.
    Open_Project("[BOREHOLE_MAP]\nOMIT_OUTSIDE_PROJECT=1\n");
    TManifold_Frame* f = Open(M_Bore_Map, 93, "");
    EXPECT_FALSE(f->Borehole_Display_Panel->isHidden());
    EXPECT_TRUE(f->Omit_Outside_Project->isChecked());
    // Changes the value away from the stored one, so the line found below must come from the
    // control.
    f->Omit_Outside_Project->setChecked(false);
    lines.clear();
    f->Save();
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "BOREHOLE_MAP OMIT_OUTSIDE_PROJECT 0") != lines.end());

    f = Open(M_Contour_Options, 842, "");
    EXPECT_TRUE(f->Borehole_Display_Panel->isHidden());
    // Without this the line saved by the bore map frame would still be in the list and the check
    // below would fail.
    lines.clear();
    f->Save();
    // The key is searched without a section: a layout that hides the strip must not write it
    // anywhere.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("OMIT_OUTSIDE_PROJECT") != std::string::npos; }));
}
