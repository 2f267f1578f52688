// The survey-axis convention on a fixture project: the conversion of the stored inclinations by
// the table of conventions, the change of the axis use that recalculates the deviated boreholes,
// and the dialog's two modes offscreen.

#include "tests/common/When_Shown.h"
#include "tests/database/DmfTestEnv.h"

#include "database/Survey_Format.h"
#include "database/ui/SurveyFormat_Dialog.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// Checks what happens to stored survey inclinations when a project moves between the conventions
// 0, 90 and 180. The fixture holds three boreholes with no, one and two surveys, and a point in
// each whose Z shows whether its borehole was recalculated. Some tests call the conversion
// directly; others go through the button handler or the dialog, with the answers to its questions
// scripted beforehand. The stored OrientationOffset and the Orientation rows are read back after
// each step, because they have to agree on the convention in force.
class Survey_Format : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // No survey at all, then one, then two with different inclinations: the number and spread
        // of the surveys decide which kind the calculation stores for each borehole.
        vertical = AddBorehole("V-1", 1000, 2000, 100, 100);
        inclined = AddBorehole("I-1", 1100, 2000, 90, 100);
        AddSurvey(inclined, 0, 90, -60);
        deviated = AddBorehole("D-1", 1200, 2000, 80, 100);
        AddSurvey(deviated, 0, 30, -60);
        AddSurvey(deviated, 50, 30, -45);
        Sql("INSERT INTO PointType (Name) VALUES ('Gamma')");
        // Every borehole gets a point at the same depth of 50, so that a recalculation has a Z to
        // change.
        for (int id : {vertical, inclined, deviated})
            Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(id) + ", 1, 50, 1.5)");
        Open();
    }
    void Set_Inclinations(const std::vector<double>& values)
    {
        // Removes the surveys of every borehole, not just the deviated one, so Inclinations
        // returns exactly the given values. Depths of 0, 10, 20 and so on keep them in the given
        // order.
        Sql("DELETE FROM Orientation");
        for (std::size_t i = 0; i < values.size(); ++i) AddSurvey(deviated, 10.0 * static_cast<double>(i), 0, values[i]);
    }
    std::vector<double> Inclinations()
    {
        std::vector<double> out;
        std::unique_ptr<TDataSet> rows;
        // Sorted by depth alone. The fixture's own data has two surveys at depth 0, but both are
        // -60, so their order does not matter.
        dm->dmConnection.ExecSQL("SELECT Inclination FROM Orientation ORDER BY Depth", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) out.push_back(rows->Fields()[0].AsFloat());
        return out;
    }
    int Stored_Offset() { return dm->ReadInteger("General", "OrientationOffset", 0); }
    // Taken as text, so that before and after are compared as stored, without a tolerance.
    std::string Point_Z(int id) { return Scalar("SELECT Z FROM Point WHERE BhId = :b", {TVariant(id)}).AsString(); }

    int vertical = 0, inclined = 0, deviated = 0;
};

}  // namespace

TEST(Survey_Texts, DescriptionsAndConversionStrings)
{
    EXPECT_EQ(GetOrientationDesc(0), "Inclination is measured from the Horizontal (straight down = -90\u00B0)");
    EXPECT_EQ(GetOrientationDesc(90), "Inclination is measured from the Vertical (straight down = 0\u00B0)");
    EXPECT_EQ(GetOrientationDesc(180), "Inclination is measured from the Horizontal (straight down = +90\u00B0)");
    EXPECT_EQ(GetOrientationDesc(45), "Unknown setting!");
    EXPECT_EQ(ConversionString(90, 90), "In this project, " + GetOrientationDesc(90) + " - No conversion.");
    EXPECT_EQ(ConversionString(0, 90),
              "In this project, " + GetOrientationDesc(0) + ", imported data will be converted from " + GetOrientationDesc(90));
    // A value outside the three conventions gets a text in the descriptions above, but here it
    // must throw: there is no formula to apply.
    EXPECT_THROW(Inclination_Conversion_Expression(45, 0), Exception);
}

TEST_F(Survey_Format, EachRowOfTheConversionTableAppliesToEveryStoredInclination)
{
    struct Case {
        int from, to;
        std::vector<double> before, after;
        const char* expression;
    };
    // The source and target choose the formula. From 0 to 90, straight down goes from -90 to -90 +
    // 90 = 0; from 180 to 90, an inclination of 30 becomes 90 - 30 = 60. Values on the far side of
    // the horizontal, such as 10, are converted by the same formula and not clamped.
    const Case cases[] = {
        {0, 90, {-90, -45, 10}, {0, 45, 100}, "({id Inclination} + 90)"},
        {0, 180, {-90, 30}, {90, -30}, "(-1 * {id Inclination})"},
        {90, 180, {0, 90}, {90, 0}, "(90 - {id Inclination})"},
        {90, 0, {0, 45}, {-90, -45}, "({id Inclination} - 90)"},
        {180, 90, {90, 30}, {0, 60}, "(90 - {id Inclination})"},
        {180, 0, {60, -10}, {-60, 10}, "(-1 * {id Inclination})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Set_Inclinations(c.before);
        // The conversion takes its source convention from this stored setting; only the target is
        // passed in.
        dm->WriteInteger("General", "OrientationOffset", c.from);
        // Needed because two cases can log the same line: 0 to 180 and 180 to 0 both change 2
        // records by the same expression, and an old line would satisfy the later check.
        log.Lines.clear();
        Convert_Inclinations(*dm, c.to);
        EXPECT_EQ(Inclinations(), c.after);
        EXPECT_EQ(Stored_Offset(), c.to);
        EXPECT_TRUE(log.Has(std::to_string(c.before.size()) + " Orientation records changed by " + c.expression + "."))
            << ::testing::PrintToString(log.Lines);
    }
    log.Lines.clear();
    // The last case ended at 0, so source and target are now equal.
    Convert_Inclinations(*dm, 0);
    EXPECT_TRUE(log.Lines.empty()) << "the same convention: nothing happens";
}

TEST_F(Survey_Format, AnInvalidOffsetOrAFailedUpdateChangesNothing)
{
    Set_Inclinations({-60, 20});
    dm->WriteInteger("General", "OrientationOffset", 45);
    try {
        Convert_Inclinations(*dm, 90);
        ADD_FAILURE() << "45 is no convention";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid Orientation Offset");
    }
    EXPECT_EQ(Inclinations(), (std::vector<double>{-60, 20}));
    // The unusable setting itself is left as it was, not replaced by the requested 90.
    EXPECT_EQ(Stored_Offset(), 45);

    dm->WriteInteger("General", "OrientationOffset", 0);
    // Refuses every update of a survey row, so the conversion fails after it has accepted the
    // conventions.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON Orientation BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_ANY_THROW(Convert_Inclinations(*dm, 90));
    EXPECT_EQ(Inclinations(), (std::vector<double>{-60, 20}));
    EXPECT_EQ(Stored_Offset(), 0) << "the offset is written only after the update succeeded";
}

TEST_F(Survey_Format, ChangingTheAxisUseRecalculatesOnlyTheDeviatedBoreholes)
{
    // The first calculation stores the kind of each borehole and the Z values that the later
    // comparisons start from.
    dm->Calculate_XYZ(false, false, dttUnknown);
    ASSERT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(inclined)}).AsInteger(), 2);
    ASSERT_EQ(Scalar("SELECT Orientation FROM Location WHERE BhId = :b", {TVariant(deviated)}).AsInteger(), 3);
    const std::string inclined_z = Point_Z(inclined), deviated_z = Point_Z(deviated), vertical_z = Point_Z(vertical);

    TScriptedDialogs script;
    // The answer decides what happens to the numbers: No changes the convention and keeps them,
    // Yes converts them as well, and Cancel leaves both alone. No and Yes both end in mrOk.
    script.Expect(TDialogKind::dkTask, "Orientation Axis Change", mrNo);
    int offset = 0;
    EXPECT_EQ(Survey_Axis_Button_Click(*dm, offset, 90), mrOk);
    EXPECT_EQ(offset, 90);
    EXPECT_EQ(Stored_Offset(), 90);
    EXPECT_EQ(Inclinations(), (std::vector<double>{-60, -60, -45})) << "the values stay";
    // The same -60 is now measured from the vertical, so it describes another direction and the
    // path of the hole moves.
    EXPECT_NE(Point_Z(deviated), deviated_z) << "the deviated borehole is recalculated in the new convention";
    EXPECT_EQ(Point_Z(inclined), inclined_z) << "stored kind 2 is inclined, not deviated: not marked";
    EXPECT_EQ(Point_Z(vertical), vertical_z);
    // The marks that chose the boreholes to recalculate must be cleared again afterwards.
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE NeedXYZCalc <> 0"), 0);
    const TDialogQuestion& q = script.Asked()[0];
    EXPECT_EQ(q.Caption, "Warning");
    EXPECT_EQ(q.Text, "Change the survey axis so that " + GetOrientationDesc(90));
    EXPECT_TRUE(q.VerificationText.empty());
    EXPECT_TRUE(q.Buttons.Contains(mbCancel));

    EXPECT_EQ(Survey_Axis_Button_Click(*dm, offset, 90), mrCancel) << "the current convention: no question";
    script.Expect(TDialogKind::dkTask, "Orientation Axis Change", mrCancel)
        .Expect(TDialogKind::dkTask, "Orientation Axis Change", mrYes);
    EXPECT_EQ(Survey_Axis_Button_Click(*dm, offset, 0), mrCancel);
    // After Cancel the caller's variable has to stay in step with the stored setting, since it is
    // passed on to the next call.
    EXPECT_EQ(offset, 90);
    EXPECT_EQ(Stored_Offset(), 90);
    EXPECT_EQ(Survey_Axis_Button_Click(*dm, offset, 0), mrOk);
    // From 90 to 0 the formula subtracts 90: -60 becomes -150 and -45 becomes -135.
    EXPECT_EQ(Inclinations(), (std::vector<double>{-150, -150, -135})) << "converted from the vertical to the horizontal";
    EXPECT_EQ(Stored_Offset(), 0);
    script.Verify();
}

TEST_F(Survey_Format, TheDialogInBothModesOffscreen)
{
    TScriptedDialogs script;
    {
        TdlgSurveyFormat dlg(nullptr, dm.get());
        EXPECT_EQ(dlg.windowTitle(), "Survey Axis Orientation");
        dlg.SetOffset(180);
        EXPECT_TRUE(dlg.btnTag180->isChecked());
        dlg.SetOffset(45);
        // An unknown offset also takes the check off the button for 180, which was set just
        // before.
        EXPECT_FALSE(dlg.btnTag000->isChecked() || dlg.btnTag090->isChecked() || dlg.btnTag180->isChecked());
        dlg.SetOffset(0);
        dlg.Set_Import_Mode();
        // Set up before exec, which does not return until the dialog closes; a click placed after
        // it would come too late.
        When_Shown<TdlgSurveyFormat>([](TdlgSurveyFormat* w) { w->btnTag000->click(); });
        // Import mode answers with a result code of its own, 3 for the 0 button and 5 for the 180
        // button below, and the caller tells the chosen convention from it.
        EXPECT_EQ(dlg.exec(), 3) << "the project's own convention returns at once";
    }
    {
        TdlgSurveyFormat dlg(nullptr, dm.get());
        dlg.SetOffset(0);
        dlg.Set_Import_Mode();
        script.Expect(TDialogKind::dkMessage, "Convert the orientation from " + GetOrientationDesc(180) + " to " + GetOrientationDesc(0),
                      mrYes)
            .Expect(TDialogKind::dkMessage, "Convert the orientation", mrNo);
        // The question goes from the clicked convention to the project's, here from 180 to 0,
        // because it is the imported data that would be converted.
        When_Shown<TdlgSurveyFormat>([](TdlgSurveyFormat* w) { w->btnTag180->click(); });
        EXPECT_EQ(dlg.exec(), 5);
        EXPECT_EQ(script.Asked().back().Caption, "Inclination Conversion");
        When_Shown<TdlgSurveyFormat>([](TdlgSurveyFormat* w) { w->btnTag090->click(); });
        // Answering No to the conversion ends the dialog like Cancel, not with a code for the
        // clicked convention.
        EXPECT_EQ(dlg.exec(), mrCancel);
        When_Shown<TdlgSurveyFormat>([](TdlgSurveyFormat* w) { w->btnCancel->click(); });
        EXPECT_EQ(dlg.exec(), mrCancel);
    }
    {
        // Without import mode the same buttons act on the project itself: the stored values are
        // converted and the dialog's own offset follows.
        TdlgSurveyFormat dlg(nullptr, dm.get());
        dlg.SetOffset(0);
        // A single survey straight down, which becomes -90 + 90 = 0 in the new convention.
        Set_Inclinations({-90});
        script.Expect(TDialogKind::dkTask, "Orientation Axis Change", mrYes);
        When_Shown<TdlgSurveyFormat>([](TdlgSurveyFormat* w) { w->btnTag090->click(); });
        EXPECT_EQ(dlg.exec(), mrOk);
        EXPECT_EQ(dlg.Offset(), 90);
        EXPECT_EQ(Inclinations(), std::vector<double>{0});
    }
    script.Verify();
}
