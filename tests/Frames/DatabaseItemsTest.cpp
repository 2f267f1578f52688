// The items whose lists come from the project database: type tables of the track kinds, the
// borehole names and the faults of a dimension.

#include "Binder_Env.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/Menu_Item_Rules.h"
#include "database/DictData.h"
#include "tests/database/DbTestEnv.h"

namespace {

// Gives each test a project section T and a database whose rows are inserted out of their listing
// order. Some stored values differ from the rows in case or spacing, such as bh-02 against BH-02,
// so the tests also cover the matching.
class Database_Items : public Binder_Env {
protected:
    void SetUp() override
    {
        Binder_Env::SetUp();
        Open_Project("[T]\nDATA=Assay\nNUMBER= 1,2 \nNOTHERE=Gold\nLAYER=nothere\nLOG=bh-02\n");
        // Assay has the higher id but the lower SortOrder, and Sand the higher id but the lower
        // GValue, so a list ordered by id would fail the tests. BH-02 and Off are disabled, and no
        // fault is 2D.
        Open_Module("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder) VALUES (5, 'Porosity', 2), (12, 'Assay', 1), (13, '   ', 3);"
                    "INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Shale', 20), (2, 'Sand', 10);"
                    "INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Upper', 1);"
                    "INSERT INTO Location (Name, Enabled) VALUES ('BH-02', 0), ('bh-01', 1), ('BH-03', 1);"
                    "INSERT INTO Fault (Name, Is2D, Enabled) VALUES ('F3', 0, 1), ('F1', 0, 1), ('Off', 0, 0);");
    }
};

// Covers a match by name, a match by id and a value that is in no row.
TEST_F(Database_Items, DataTypesAreListedBySortOrderAndMatchedByNameOrId)
{
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* byName = new TElComboBox(page.get());
    auto* byId = new TElComboBox(page.get());
    auto* missing = new TElComboBox(page.get());
    m.IData("T", "DATA", byName);
    m.IData("T", "NUMBER", byId);
    m.IData("T", "NOTHERE", missing);

    // The blank name is left out; a data item never falls back to its first entry.
    EXPECT_EQ(byName->Items(), (std::vector<std::string>{"Assay", "Porosity"}));
    EXPECT_EQ(byName->Text(), "Assay");
    EXPECT_EQ(byId->Text(), "Assay");  // " 1,2 " is the id 12
    EXPECT_EQ(missing->ItemIndex(), -1);
    EXPECT_TRUE(byName->AltButtonVisible());
    EXPECT_EQ(byName->AltButtonWidth(), 25);
    EXPECT_EQ(byName->AltButtonIcon, 248);
    EXPECT_EQ(byName->AltButtonHint(), "Edit Interval Data Types table");
    m.Save();
    // The item stored as an id is saved as the name, and the unmatched one still writes its line,
    // with an empty value.
    EXPECT_EQ(lines, (TScript_List{"T DATA Assay", "T NUMBER Assay", "T NOTHERE "}));
}

// LAYER holds a name that is in no row, so the first entry, Sand with GValue 10, is taken.
TEST_F(Database_Items, LayerTypesFallBackToTheFirstAndReloadWhenTheirKindChanges)
{
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* combo = new TElComboBox(page.get());
    m.Lith("T", "LAYER", combo);
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"Sand", "Shale"}));  // by GValue
    EXPECT_EQ(combo->Text(), "Sand");
    EXPECT_EQ(combo->AltButtonHint(), "Edit Litho Type Types table");

    auto* unknown = new TElComboBox(page.get());
    m.LayerTrack("T", "UNREAD", unknown, lttUnknown);
    // The cast relies on LayerTrack having added the latest item; adding another one in between
    // would break it.
    auto* item = static_cast<TTrackLayerItem*>(m.LastItem());
    // Without a known kind the list is empty, and nothing is written to the project.
    EXPECT_EQ(unknown->Count(), 0);
    EXPECT_EQ(Stored("T", "UNREAD"), "<missing>");
    // Setting the kind fills the list from StratType and selects its first entry.
    item->SetTrackType(lttStrat);
    EXPECT_EQ(unknown->Items(), std::vector<std::string>{"Upper"});
    EXPECT_EQ(unknown->AltButtonIcon, 237);
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"T LAYER Sand", "T UNREAD Upper"}));
}

// The fake editor inserts its row through a second connection to the same file, so the new name
// can appear only if the item reads the table again.
TEST_F(Database_Items, ATypeAddedInTheEditorIsListedAndSelected)
{
    TMenu_Dialogs fakes;
    std::string asked;
    fakes.Edit_Data_Type_Table = [&](TDataTrackType Kind, std::string& Name) {
        asked = std::to_string(Kind) + " " + Name;
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(project_folder + "Wells.sqlite");
        c.ExecSQL("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder) VALUES (20, 'Density', 0)");
        // Answered in lower case, while the row says Density: the selection must match without
        // regard to case.
        Name = "density";
        return true;
    };
    const TMenu_Dialogs kept = Set_Menu_Dialogs(fakes);
    TMenu_Manager& m = Manager(nullptr);
    auto* combo = new TElComboBox(page.get());
    m.IData("T", "DATA", combo);
    // The click runs the fake before it returns, so the previous dialogs can be put back right
    // after it.
    combo->AltButton()->click();
    Set_Menu_Dialogs(kept);
    EXPECT_EQ(asked, std::to_string(dttIData) + " Assay");
    // SortOrder 0 puts the new type ahead of Assay with 1 and Porosity with 2.
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"Density", "Assay", "Porosity"}));
    EXPECT_EQ(combo->Text(), "Density");
}

TEST_F(Database_Items, LogNamesToggleBetweenAllAndEnabledBoreholes)
{
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* combo = new TElComboBox(page.get());
    m.LogName("T", "LOG", combo);
    // Sorted without regard to case; a plain byte order would put bh-01 last.
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"bh-01", "BH-02", "BH-03"}));
    EXPECT_EQ(combo->Text(), "BH-02");
    EXPECT_TRUE(combo->AltButtonFlat());
    EXPECT_EQ(combo->AltButtonHint(), "Toggle between Enabled and All boreholes");
    EXPECT_EQ(combo->maxVisibleItems(), 25);

    combo->AltButton()->click();
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"bh-01", "BH-03"}));
    EXPECT_FALSE(combo->AltButtonFlat());
    // A borehole no longer listed gives way to the first.
    EXPECT_EQ(combo->Text(), "bh-01");
    // Listing all boreholes again doesn't bring back BH-02: the selection stays on bh-01, which is
    // what gets saved.
    combo->AltButton()->click();
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"bh-01", "BH-02", "BH-03"}));
    m.Save();
    EXPECT_EQ(lines, TScript_List{"T LOG bh-01"});
}

TEST_F(Database_Items, FaultsOfADimensionOrTheErrorWithoutThem)
{
    Create_Devavu(Test_Tables() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* three = new TComboBox(page.get());
    m.Fault("T", "FAULT3", three, 3);
    // F1 comes first although F3 was inserted first, and the disabled fault is left out.
    EXPECT_EQ(three->Items(), (std::vector<std::string>{"F1", "F3"}));
    EXPECT_EQ(three->Text(), "F1");

    TScriptedDialogs script;
    // Scripted before the call because the message appears while the item is being added.
    script.Expect(TDialogKind::dkTask, "Error: No 2D Faults available to Export", mrOk);
    auto* two = new TComboBox(page.get());
    m.Fault("T", "FAULT2", two, 2);
    script.Verify();
    EXPECT_EQ(two->Count(), 0);
    EXPECT_EQ(Stored("T", "FAULT2"), "<missing>");
    // For a dimension other than 2 or 3, such as 7, the message names none.
    EXPECT_EQ(No_Faults_Message(7), "Error: No Faults available to Export");
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"T FAULT3 F1", "T FAULT2 "}));
}

}  // namespace

namespace {

// Points the global dmDict at a local dictionary for the length of the test.
TEST_F(Database_Items, LocationFieldsShowCaptionsAndStoreFieldNames)
{
    TdmDict dict;
    Open_Project_Dictionary(dict, tmp.dir() + "dict/", nullptr);
    TdmDict* kept = dmDict;
    dmDict = &dict;
    // Must be written before LocField reads it; the lower-case name still selects Northing at
    // index 1.
    proj->Ini()->WriteString("T", "FIELD", "northing");
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* reals = new TComboBox(page.get());
    auto* optional = new TComboBox(page.get());
    m.LocField("T", "FIELD", reals, 1);
    m.LocField("T", "OPTIONAL", optional, 0);
    auto* item = static_cast<TLocFieldItem*>(m.Components[0].get());
    EXPECT_EQ(item->FieldNameList, (std::vector<std::string>{"Easting", "Northing", "Elevation", "CollarElevation", "TotalDepth"}));
    EXPECT_EQ(reals->ItemIndex(), 1);
    EXPECT_EQ(optional->ItemIndex(), -1);
    m.Save();
    // Restored before the local dictionary is closed and goes out of scope, so that later tests
    // don't use a dangling pointer.
    dmDict = kept;
    dict.CloseDictionary();
    // The name is stored, not the caption; nothing selected saves nothing.
    EXPECT_EQ(lines, TScript_List{"T FIELD Northing"});
}

}  // namespace
