// The borehole map's label pages in 93's options window on the example project's database: the
// aquifer page's unit (a gone or empty one becomes the example's only aquifer), the
// stratigraphy page's units and table choice, and the optional-fields page's location fields,
// stored by name.

#include "Frames/ui/Borehole_Label_Frames.h"
#include "Frames/ui/Mother_Frame.h"
#include "Frames/ui/Strat_Control.h"
#include "commands/ui/Master_Frame.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "shell/ui/Program_Windows.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/Grid_Window.h"

#include <QGroupBox>
#include <QListWidget>

#include <gtest/gtest.h>

class Example_Borehole_Labels : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        Install_Program_Windows();
    }
    void TearDown() override
    {
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Example_Program_Env::TearDown();
    }
    // 93's window with its pages built; the frame of the kind on the borehole map's pages.
    template <class T>
    T* Open_Page()
    {
        form = Open_Options_Window(*dna, 93, &sheet);
        return form ? Find_Frame<T>(form) : nullptr;
    }
    std::map<std::string, std::string> Recorded()
    {
        std::vector<std::string> lines;
        EXPECT_TRUE(Record_Window_Lines(form, 93, lines));
        return Recorded_Values(lines);
    }

    TSuperGrid sheet;
    TLaunch_Form* form = nullptr;
};

TEST_F(Example_Borehole_Labels, TheAquiferPageShowsAndSavesAnAquiferOfTheExample)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"Water Level", "Water Level"}, {"water level", "water level"}, {"Gone", "Water Level"}, {"", "Water Level"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Write_Opt_String(nullptr, "BOREHOLE_MAP", "AQ_TRACK", c.stored);
        auto* f = Open_Page<TBoreMap_Aq_Labels_Frame>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Aq_TrackBtn->text().toStdString(), c.shown);
        EXPECT_EQ(Recorded()["BOREHOLE_MAP AQ_TRACK"], c.shown);
    }
}

TEST_F(Example_Borehole_Labels, TheStratigraphyPageListsTheExamplesUnitsAndFollowsTheTableChoice)
{
    Write_Opt_Int(nullptr, "STRAT_TYPE", "TABLE", 1);
    Write_Opt_String(nullptr, "BOREHOLE_MAP", "STRAT_EXTRA_FIELD", "NoSuchField");
    auto* f = Open_Page<TBoreMap_Strat_Labels_Frame>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->StratControl, nullptr) << "93 has no strat-rules page: the page brings its own chooser";
    EXPECT_TRUE(f->StratControl->rbStratigraphy->isChecked());
    EXPECT_EQ(f->Strat_Group->title().toStdString(), "Stratigraphic Unit");
    for (const char* unit : {"Alluvium", "Upper Shale", "Lower Sandstone"})
        EXPECT_GE(f->Strat_Unit->IndexOf(unit), 0) << unit;
    EXPECT_EQ(f->Strat_Extra_Field->currentText().toStdString(), "") << "a field the table lacks";
    f->StratControl->rbZerezIviriigraphy->click();
    EXPECT_EQ(f->Strat_Group->title().toStdString(), "Hydro-Stratigraphic Unit");
    EXPECT_LT(f->Strat_Unit->IndexOf("Alluvium"), 0);
    const std::map<std::string, std::string> recorded = Recorded();
    EXPECT_EQ(recorded.at("STRAT_TYPE TABLE"), "0");
    ASSERT_TRUE(recorded.count("BOREHOLE_MAP STRAT_EXTRA_FIELD"));
    EXPECT_EQ(recorded.at("BOREHOLE_MAP STRAT_EXTRA_FIELD"), "");
}

TEST_F(Example_Borehole_Labels, OptionalFieldsAreTheExamplesLocationFieldsStoredByName)
{
    auto* probe = Open_Page<TBoreMap_Op_Labels_Frame>();
    ASSERT_NE(probe, nullptr);
    ASSERT_GT(probe->OptionalFieldsclb->count(), 1);
    for (int i = 0; i < probe->OptionalFieldsclb->count(); ++i)
        EXPECT_FALSE(SameTextNoCase(probe->OptionalFieldsclb->item(i)->text().toStdString(), "enabled"));
    probe->OptionalFieldsclb->item(0)->setCheckState(Qt::Checked);
    const std::string first = Recorded()["BOREHOLE_MAP OPTIONAL_FIELDS"];
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.find(','), std::string::npos);
    EXPECT_NE(first, "CollarElevation");

    // A stored name that is no location field ticks nothing and is dropped.
    Write_Opt_String(nullptr, "BOREHOLE_MAP", "OPTIONAL_FIELDS", first + ",NoSuchField");
    auto* f = Open_Page<TBoreMap_Op_Labels_Frame>();
    ASSERT_NE(f, nullptr);
    int ticked = 0;
    for (int i = 0; i < f->OptionalFieldsclb->count(); ++i) ticked += f->OptionalFieldsclb->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(f->OptionalFieldsclb->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Recorded()["BOREHOLE_MAP OPTIONAL_FIELDS"], first);
}
