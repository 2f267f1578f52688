// The borehole-map label pages on a fixture project database: the prefix, trace and label
// option keys in the page's section, the aquifer page's fall-back to the project's first
// aquifer, the stratigraphy page's table choice and extra field, and the optional-fields page's
// names behind their descriptions.

#include "Frames/ui/Borehole_Label_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frames.h"
#include "Frames/ui/Strat_Control.h"
#include "database/DictData.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "tests/database/DmfTestEnv.h"

#include <QGroupBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Label pages need a project database, a field dictionary and registered frame classes. SetUp
// builds them in that order, Make then creates one page from script lines, and Line reads back
// what its Save wrote.
class Label_Frames_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Upper comes first, which makes it the fall-back the aquifer test expects.
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name, GValue) VALUES (1, 'Upper', 1), (2, 'Perched', 2)");
        Open();
        Open_Project_Dictionary(dict, folder, Borrowed_Logger(&log));
        // The global points at a member of this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        dmDict = &dict;
        Register_Output_Frames();
    }
    void TearDown() override
    {
        // Frees the page while the dictionary and the database are still there for its destructor.
        host.reset();
        dmDict = nullptr;
        DmfFixture::TearDown();
    }
    // Stores the script lines as settings first, so that the page finds them when it initializes.
    // Replacing host frees the page of the previous call, so pointers to it end here.
    template <class Frame>
    Frame* Make(TFrame_Type Type, int Command, const std::string& Ini)
    {
        for (const std::string& l : Split_Lines(Ini)) Apply_Script_Line(nullptr, l);
        lines.clear();
        host = std::make_unique<QWidget>();
        auto* f = new Frame(host.get());
        // Has to be set before Initialize, because the page's options are kept under this section.
        f->Primary = "BOREHOLE_MAP";
        f->Initialize(host.get(), Type, Command, nullptr, "", &lines);
        return f;
    }
    // Only text that ends in a newline counts: "a\nb" gives just "a". Each script passed to Make
    // must therefore end with one, and an empty script gives no lines.
    static std::vector<std::string> Split_Lines(const std::string& Text)
    {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t at; (at = Text.find('\n', from)) != std::string::npos; from = at + 1)
            out.push_back(Text.substr(from, at - from));
        return out;
    }
    // Returns the first line for the key, or an empty string if there is none. The key must be
    // followed by a space or the end of the line, so TD_SYMBOL does not find TD_SYMBOL_THICKNESS.
    std::string Line(const std::string& s, const std::string& k) const
    {
        const std::string head = s + " " + k;
        for (const std::string& l : lines)
            if (l == head || l.compare(0, head.size() + 1, head + " ") == 0) return l;
        return {};
    }
    TdmDict dict;
    std::unique_ptr<QWidget> host;
    // Pages write here through a pointer, so it has to outlive them; TearDown frees host first.
    TScript_List lines;
};

using BoreholeLabels = Label_Frames_Env;

TEST_F(BoreholeLabels, ThePlainLabelPagesSaveTheirKeysInThePagesSection)
{
    const struct {
        TFrame_Type type;
        const char* ini;
        // An entry with a value must match the saved line exactly. One with only a key just has to
        // be present, whatever its value.
        std::vector<const char*> lines;
    } cases[] = {
        {F_BoreMap_ID_Labels, "BOREHOLE_MAP ID_PREFIX BH-\n", {"BOREHOLE_MAP ID_PREFIX BH-", "BOREHOLE_MAP ID_SUFFIX"}},
        {F_BoreMap_Collr_Labels, "BOREHOLE_MAP CE_SUFFIX  m\n", {"BOREHOLE_MAP CE_PREFIX", "BOREHOLE_MAP CE_SUFFIX"}},
        {F_BoreMap_Path, "BOREHOLE_MAP INCLUDE_TD_SYMBOL 1\nBOREHOLE_MAP TD_SYMBOL_THICKNESS 4\n",
         {"BOREHOLE_MAP TRACE_LTYPE", "BOREHOLE_MAP INCLUDE_TD_SYMBOL 1", "BOREHOLE_MAP TD_SYMBOL_THICKNESS 4"}},
        {F_BoreMap_Label_Ops, "BOREHOLE_MAP SHOW_MISSING_DATA 0\nBOREHOLE_MAP DECIMALS 3\n",
         {"BOREHOLE_MAP DECIMALS 3", "BOREHOLE_MAP SHOW_MISSING_DATA 0", "BOREHOLE_MAP COMBINE_LAYERS",
          "BOREHOLE_MAP PERIMETER_FILL_COLOR", "BOREHOLE_MAP LEADER_LTYPE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Frame_Type_Name(c.type));
        ASSERT_NE(Frame_Class_Of(c.type), nullptr);
        TBase_Frame* frame = nullptr;
        // The frame class is a template argument fixed at compile time, so the type in the table
        // has to be turned into a class by hand. A new row needs its own case, or it is built as
        // the label options page.
        switch (c.type) {
        case F_BoreMap_ID_Labels: frame = Make<TBoreMap_ID_Labels_Frame>(c.type, 51, c.ini); break;
        case F_BoreMap_Collr_Labels: frame = Make<TBoreMap_Collr_Labels_Frame>(c.type, 51, c.ini); break;
        case F_BoreMap_Path: frame = Make<TBoreMap_Path_Frame>(c.type, 51, c.ini); break;
        default: frame = Make<TBoreMap_Label_Ops_Frame>(c.type, 51, c.ini); break;
        }
        frame->Save();
        for (const char* l : c.lines) {
            const std::string want = l;
            // "BOREHOLE_MAP " is 13 characters long, so the key runs from there to the next space
            // or the end. In "BOREHOLE_MAP DECIMALS 3" the next space is at 21, which gives the 8
            // letters of DECIMALS. The text is 23 long, more than 13 + 8, so the value is compared
            // too.
            const std::string key = want.substr(13, want.find(' ', 13) == std::string::npos ? std::string::npos : want.find(' ', 13) - 13);
            const std::string got = Line("BOREHOLE_MAP", key);
            if (want.size() > 13 + key.size())
                EXPECT_EQ(got, want);
            else
                EXPECT_FALSE(got.empty()) << key;
        }
    }
}

TEST_F(BoreholeLabels, AnAquiferThatIsGoneBecomesTheProjectsFirstAndIsSavedSo)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"Perched", "Perched"}, {"perched", "perched"}, {"Gone", "Upper"}, {"", "Upper"}};
    // A name is looked up without regard to case but keeps its stored spelling, so "perched" stays
    // as it is. An unknown or empty name turns into Upper, and Save then writes that replacement.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto* f = Make<TBoreMap_Aq_Labels_Frame>(F_BoreMap_Aq_Labels, 51,
                                                 std::string("BOREHOLE_MAP AQ_TRACK ") + c.stored + "\n");
        EXPECT_EQ(f->Aq_TrackBtn->text().toStdString(), c.shown);
        f->Save();
        EXPECT_EQ(Line("BOREHOLE_MAP", "AQ_TRACK"), std::string("BOREHOLE_MAP AQ_TRACK ") + c.shown);
        EXPECT_FALSE(Line("BOREHOLE_MAP", "H2O_THICKNESS_SUFFIX").empty());
        EXPECT_EQ(f->Aquifers, nullptr);
    }
    // A project without an open database keeps the stored name.
    dm->dmConnection.Close();
    // The same stored name turned into Upper above. With the connection closed there is no aquifer
    // list to check it against, so it is left alone.
    auto* f = Make<TBoreMap_Aq_Labels_Frame>(F_BoreMap_Aq_Labels, 51, "BOREHOLE_MAP AQ_TRACK Gone\n");
    EXPECT_EQ(f->Aq_TrackBtn->text().toStdString(), "Gone");
}

TEST_F(BoreholeLabels, TheStratigraphyPageFollowsTheTableChoiceAndKeepsAFieldBothTablesHave)
{
    // The program's own fields are never offered: a user's field on both tables, one on one.
    ASSERT_TRUE(dict.AddAField("Stratigraphy", "Facies", "Facies", "", "String", true, 50, false, false));
    // Facies now exists on both tables, while Grain is added to the stratigraphy table alone. The
    // two cover a field that survives a change of table and one that does not.
    ASSERT_TRUE(dict.AddAField("ZerezIviriigraphy", "Facies", "Facies", "", "String", true, 50, false, false));
    ASSERT_TRUE(dict.AddAField("Stratigraphy", "Grain", "Grain", "", "String", true, 50, false, false));
    const std::vector<std::string> strat = TBoreMap_Strat_Labels_Frame::Extra_Fields_Of(lttStrat);
    const std::vector<std::string> hydro = TBoreMap_Strat_Labels_Frame::Extra_Fields_Of(lttZerezIviri);
    ASSERT_GT(strat.size(), 1u);
    // The blank first entry is the choice of no extra field.
    EXPECT_EQ(strat.front(), "");
    // A field both tables have, and one only the stratigraphy table has (if the dictionary has one).
    std::string shared, own;
    // Takes the first field of each kind. A program field offered ahead of the user's own would be
    // picked instead and fail the two checks below.
    for (const std::string& s : strat) {
        if (s.empty()) continue;
        const bool both = std::find(hydro.begin(), hydro.end(), s) != hydro.end();
        if (both && shared.empty()) shared = s;
        if (!both && own.empty()) own = s;
    }
    EXPECT_EQ(shared, "Facies");
    EXPECT_EQ(own, "Grain");
    for (const std::string& field : {shared, own}) {
        if (field.empty()) continue;
        SCOPED_TRACE(field);
        // 51 has no strat-rules page: the page brings its own chooser.
        auto* f = Make<TBoreMap_Strat_Labels_Frame>(F_BoreMap_Strat_Labels, 51,
                                                    "STRAT_TYPE TABLE 1\nBOREHOLE_MAP STRAT_EXTRA_FIELD " + field + "\n");
        ASSERT_NE(f->StratControl, nullptr);
        EXPECT_TRUE(f->StratControl->rbStratigraphy->isChecked());
        EXPECT_EQ(f->Strat_Group->title().toStdString(), "Stratigraphic Unit");
        EXPECT_EQ(f->Strat_Extra_Field->currentText().toStdString(), field);
        // Clicking runs the page's handler as a user's click would. Facies stays selected because
        // the other table has it too, while Grain gives way to the blank entry.
        f->StratControl->rbZerezIviriigraphy->click();
        EXPECT_EQ(f->Strat_Group->title().toStdString(), "Hydro-Stratigraphic Unit");
        EXPECT_EQ(f->Strat_Extra_Field->currentText().toStdString(), field == shared ? field : "");
        // Back again: the remembered field returns.
        std::uint8_t kind = 4;
        // The alert turns the page back to the stratigraphy table without touching the chooser's
        // buttons. Grain reappears, so the page must remember the field apart from what the list
        // shows.
        f->Receive_Alert(nullptr, "STRAT_TYPE", &kind);
        EXPECT_EQ(f->Strat_Group->title().toStdString(), "Stratigraphic Unit");
        EXPECT_EQ(f->Strat_Extra_Field->currentText().toStdString(), field);
        f->Save();
        // The chooser still holds the clicked table, so 0 is saved although the alert has switched
        // the page's title and fields back.
        EXPECT_EQ(Line("STRAT_TYPE", "TABLE"), "STRAT_TYPE TABLE 0");
        EXPECT_EQ(Line("BOREHOLE_MAP", "STRAT_EXTRA_FIELD"), "BOREHOLE_MAP STRAT_EXTRA_FIELD " + field);
        EXPECT_FALSE(f->StratControl->Has_Observers());
    }
}

TEST_F(BoreholeLabels, OptionalFieldsAreStoredByNameAndGoneNamesAreDropped)
{
    // The list shows descriptions while the setting stores names. This first page is there to
    // learn the stored name of item 0 by ticking it and saving.
    auto* probe = Make<TBoreMap_Op_Labels_Frame>(F_BoreMap_Op_Labels, 51, "");
    // At least two items are needed, or the later count of one tick would prove little.
    ASSERT_GT(probe->OptionalFieldsclb->count(), 1);
    for (int i = 0; i < probe->OptionalFieldsclb->count(); ++i) {
        const std::string t = probe->OptionalFieldsclb->item(i)->text().toStdString();
        EXPECT_FALSE(SameTextNoCase(t, "enabled"));
    }
    probe->OptionalFieldsclb->item(0)->setCheckState(Qt::Checked);
    probe->Save();
    // Cuts the section and key off the saved line. If no such line was saved, substr throws and
    // the test fails here.
    const std::string first = Line("BOREHOLE_MAP", "OPTIONAL_FIELDS").substr(std::string("BOREHOLE_MAP OPTIONAL_FIELDS ").size());
    ASSERT_FALSE(first.empty());
    // Names are joined by commas, so a single tick must give none.
    EXPECT_EQ(first.find(','), std::string::npos);

    // This call frees the probe page; only the copied name is used from here on.
    auto* f = Make<TBoreMap_Op_Labels_Frame>(F_BoreMap_Op_Labels, 51, "BOREHOLE_MAP OPTIONAL_FIELDS " + first + ",NoSuchField\n");
    EXPECT_EQ(f->OptionalFieldsclb->item(0)->checkState(), Qt::Checked);
    int ticked = 0;
    for (int i = 0; i < f->OptionalFieldsclb->count(); ++i) ticked += f->OptionalFieldsclb->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(ticked, 1);
    f->Save();
    // The unknown name ticked nothing, and saving writes the list anew from the ticks, so it
    // disappears from the setting.
    EXPECT_EQ(Line("BOREHOLE_MAP", "OPTIONAL_FIELDS"), "BOREHOLE_MAP OPTIONAL_FIELDS " + first);
}

}  // namespace
