// The shared stratigraphy table choice: its observer list, its binding, the chooser the pages
// get once the output frames are registered, and the shapefile page of 949 that embeds it.

#include "Frames/ui/Strat_Control.h"

#include "Frames/ui/Ledger_Frames.h"
#include "Frames/ui/Menu_Manager.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

using StratControl = Output_Frames_Env;

// Follows one control from no observers, through two, and back to none. The counters are weighted
// so that a wrong sender, a duplicate registration or a late call each gives a different total.
TEST_F(StratControl, AnObserverIsListedOnceAndTheListLivesOnlyWhileObserved)
{
    QWidget owner;
    auto* c = new TStratControl(&owner);
    EXPECT_EQ(c->StratTable_Group->parent(), &owner);
    c->Notify();  // nobody listens: nothing happens
    EXPECT_FALSE(c->Has_Observers());
    int a = 0, b = 0;
    // Observers are keyed by the address of a tag, so two tags holding the same value still count
    // as two observers.
    const int tag_a = 0, tag_b = 0;
    c->Attach(&tag_a, [&](TStratControl* Sender) { a += Sender == c ? 1 : 100; });
    // Attaching again under a tag already in the list is ignored. Had this callback been added or
    // had it replaced the first, a would have gained 1000.
    c->Attach(&tag_a, [&](TStratControl*) { a += 1000; });
    c->Attach(&tag_b, [&](TStratControl*) { b += 1; });
    c->Notify();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // A click on either button tells every observer.
    c->rbZerezIviriigraphy->click();
    EXPECT_EQ(a, 2);
    c->Detach(&tag_a);
    EXPECT_TRUE(c->Has_Observers());
    c->Detach(&tag_b);
    EXPECT_FALSE(c->Has_Observers());
    c->rbStratigraphy->click();
    // One call came from Notify and one from the first click; this last click finds an empty list
    // and adds nothing.
    EXPECT_EQ(b, 2);
}

TEST_F(StratControl, TheChooserPagesGetBindsTheTableAndReportsTheLoadedChoice)
{
    for (const char* stored : {"1", "0"}) {
        SCOPED_TRACE(stored);
        Open_Project(std::string("[STRAT_TYPE]\nTABLE=") + stored + "\n");
        QWidget owner;
        std::unique_ptr<TStrat_Table_Chooser> chooser = Make_Strat_Table_Chooser(&owner);
        ASSERT_NE(chooser, nullptr);
        int changes = 0;
        // Set before Process, because loading the stored choice already reports one change,
        // whichever value is stored.
        chooser->On_Change = [&] { ++changes; };
        TScript_List list;
        TMenu_Manager mm(&list);
        chooser->Process(&mm);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(chooser->Stratigraphy_Selected(), std::string(stored) == "1");
        EXPECT_EQ(chooser->Group()->objectName().toStdString(), "StratTable_Group");
        // Takes the button that is not checked, as clicking the checked one would change nothing.
        // With "1" stored this is ZerezIviriigraphy, and the save then records 0.
        auto* other = chooser->Group()->findChild<TRadioButton*>(std::string(stored) == "1" ? "ZerezIviriigraphy" : "Stratigraphy");
        ASSERT_NE(other, nullptr);
        other->click();
        EXPECT_EQ(changes, 2);
        mm.Save();
        EXPECT_EQ(list, TScript_List{std::string("STRAT_TYPE TABLE ") + (std::string(stored) == "1" ? "0" : "1")});
    }
}

TEST_F(StratControl, TheStratigraphyShapefilePageSavesTheTableChoice)
{
    auto* f = Make<TShape_Output_Frame>(F_Shape_Output, 949, "[STRAT_TYPE]\nTABLE=0\n");
    ASSERT_NE(f->Strat_Control, nullptr);
    EXPECT_TRUE(f->Strat_Panel->isVisibleTo(f));
    EXPECT_TRUE(f->Strat_Control->rbZerezIviriigraphy->isChecked());
    f->Strat_Control->rbStratigraphy->click();
    f->Save();
    EXPECT_EQ(Line("STRAT_TYPE", "TABLE"), "STRAT_TYPE TABLE 1");
    // The same frame class serves 948 without the table choice: Strat_Control stays null there, so
    // code using it has to test the pointer first.
    auto* g = Make<TShape_Output_Frame>(F_Shape_Output, 948, "");
    EXPECT_EQ(g->Strat_Control, nullptr);
    EXPECT_FALSE(g->Strat_Panel->isVisibleTo(g));
}

}  // namespace
