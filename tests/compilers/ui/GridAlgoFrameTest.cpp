// The gridding-method options offscreen, Process then Save: the method's tab (Kriging for codes
// without one) and the method saved, the sector and order keys that select nothing, the rounded
// percent radius, the K value bounds, the Dip tab by command with its keys always saved, and the
// concentrate group greyed yet saved.

#include "compilers/grid/ui/Grid_Algo_Frame.h"
#include "compilers/grid/ui/Grid_Frames.h"

#include "Frames/Frame_Registry.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fixture that constructs the page directly instead of through the class table, so Open can return
// its exact type without a cast.
class Grid_Algo_Frame : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Register_Grid_Frames();
    }
    // The page is a child of host and goes with it. Each call replaces host, so a pointer from an
    // earlier Open must not be used afterwards.
    TGrid_Algo_Frame* Open(const std::string& Ini, int Command = 842)
    {
        Open_Project(Ini);
        lines.clear();
        host = std::make_unique<QWidget>();
        auto* f = new TGrid_Algo_Frame(host.get());
        f->Initialize(host.get(), F_Grid_Algo, Command, nullptr, "", &lines);
        return f;
    }
    std::string Stored(const std::string& s, const std::string& k) const { return Project->Ini()->ReadString(s, k, "<none>"); }
    bool Line_Has(const std::string& part) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::unique_ptr<QWidget> host;
    TScript_List lines;
};

TEST_F(Grid_Algo_Frame, MethodTabAndSavedMethod)
{
    // The empty entry stands for a project without a METHOD key. Of the codes, only 5 is Kriging's
    // own; the others fall back to its tab, so a project with 17 is saved as 5.
    for (const char* method : {"", "0", "5", "9", "15", "17"}) {
        SCOPED_TRACE(method);
        TGrid_Algo_Frame* f = Open(*method ? std::string("[GRIDDING]\nMETHOD=") + method + "\n" : "");
        EXPECT_EQ(f->PC1->ActivePage(), f->Kriging_Sheet);
        EXPECT_EQ(f->Kriging_Sheet->ImageIndex(), Tab_Image_Radio_On);
        f->Save();
        EXPECT_EQ(Stored("GRIDDING", "METHOD"), "5");
    }
    TGrid_Algo_Frame* f = Open("[GRIDDING]\nMETHOD=18\n");
    EXPECT_EQ(f->PC1->ActivePage(), f->ABOS_Sheet);
    f->Save();
    EXPECT_EQ(Stored("GRIDDING", "METHOD"), "18");
    // No tab carries the selected image: 2.
    for (int i = 0; i < f->PC1->PageCount(); ++i) Set_Tab_Radio(f->PC1->Page(i), false);
    // The saved method follows the tab images, not the active page: with every image switched off,
    // Save writes 2 although the page opened on the tab for 18.
    f->Save();
    EXPECT_EQ(Stored("GRIDDING", "METHOD"), "2");
    EXPECT_TRUE(Line_Has("METHOD"));
}

TEST_F(Grid_Algo_Frame, KeysThatSelectNothingAndRoundedValues)
{
    // 10 sectors and trend order 9 match no choice on the page, while 12.6 percent is rounded to
    // the whole number 13.
    TGrid_Algo_Frame* f = Open("[GRIDDING]\nMETHOD=2\nTOTAL_SECTORS=10\nTREND_ORDER=9\nSECTOR_PERCENT_RADIUS=12.6\n"
                               "CONCENTRATE=0\nCONCENTRATION=3\nK_VALUE=1.05\n[SD_TO_GRID]\nMAX_POINTS=7\n");
    EXPECT_EQ(f->IDW_Sector_Angle->currentIndex(), -1);
    EXPECT_TRUE(std::none_of(f->Trend.begin(), f->Trend.end(), [](QRadioButton* r) { return r->isChecked(); }));
    EXPECT_EQ(f->IDW_Percent_Cutoff->value(), 13);
    // The Dip tab is hidden for 842, yet its keys are saved; the greyed concentrate keys too.
    EXPECT_FALSE(f->Dip_Sheet->TabVisible());
    EXPECT_FALSE(f->Concentration->isEnabled());
    EXPECT_FALSE(f->KValue->isEnabled());
    EXPECT_FALSE(f->View_Graph->isEnabled());

    // A K value that is too large does not stop at a maximum but goes back to 1.10; one that is
    // too small is raised to 1.01.
    f->KValue->setValue(12);
    f->KValueBoundsError();
    EXPECT_DOUBLE_EQ(f->KValue->value(), 1.10);
    f->KValue->setValue(0.5);
    f->KValueBoundsError();
    EXPECT_DOUBLE_EQ(f->KValue->value(), 1.01);

    f->Save();
    // With no sector entry selected, Save writes no line and the project keeps its 10. The trend
    // order behaves differently: with no button ticked, the 9 is replaced by 6.
    EXPECT_FALSE(Line_Has("TOTAL_SECTORS"));
    EXPECT_EQ(Stored("GRIDDING", "TOTAL_SECTORS"), "10");
    EXPECT_EQ(Stored("GRIDDING", "TREND_ORDER"), "6");
    EXPECT_EQ(Stored("GRIDDING", "SECTOR_PERCENT_RADIUS"), "13");
    EXPECT_EQ(Stored("GRIDDING", "CONCENTRATION"), "3");
    // The last corrected value is saved although its edit is greyed.
    EXPECT_EQ(Stored("GRIDDING", "K_VALUE"), "1.01");
    EXPECT_EQ(Stored("SD_TO_GRID", "MAX_POINTS"), "7");
    EXPECT_EQ(Stored("GRIDDING", "METHOD"), "2");

    // A dip command shows the Dip tab.
    EXPECT_TRUE(Open("", 755)->Dip_Sheet->TabVisible());
    // Registered under its type.
    Register_Grid_Frames();
    // Asserted first because the next line dereferences the entry.
    ASSERT_NE(Frame_Class_Of(F_Grid_Algo), nullptr);
    EXPECT_EQ(Frame_Class_Of(F_Grid_Algo)->Class_Name, "TGrid_Algo_Frame");
}

TEST_F(Grid_Algo_Frame, EnableRulesFollowThePage)
{
    // Distance type 1 makes the percent cutoff the active one, so the units cutoff is greyed.
    TGrid_Algo_Frame* f = Open("[GRIDDING]\nMETHOD=2\nSECTOR_SEARCH=1\nSECTOR_DIST_TYPE=1\n[TRIGRID]\nADD_EDGE_POINTS=1\n");
    EXPECT_TRUE(f->IDW_Percent_Cutoff->isEnabled());
    EXPECT_FALSE(f->IDW_Units_Cutoff->isEnabled());
    // The page is changed before its controls are checked, since the enable rules follow the
    // active page.
    f->PC1->SetActivePage(f->Triangulation_Sheet);
    EXPECT_FALSE(f->Triangulation_Defaults->isEnabled());
    // ADD_EDGE_POINTS=1 greyed the defaults on entry; choosing no edge interpolation has to
    // release them at once, without a new Open.
    f->No_Edge_Interpolation->setChecked(true);
    EXPECT_TRUE(f->Triangulation_Defaults->isEnabled());
    f->PC1->SetActivePage(f->Hybrid_Sheet);
    EXPECT_FALSE(f->Hybrid_Weight[2]->isEnabled());
    // A hybrid weight can be edited only while its own method is ticked.
    f->Hybrid_Use[2]->setChecked(true);
    EXPECT_TRUE(f->Hybrid_Weight[2]->isEnabled());
}

}  // namespace
