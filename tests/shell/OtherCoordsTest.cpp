// The borehole page's other coordinates on the example project: the values of the current
// Location row shown and written back, the conversion dialog's texts and counts, the questions
// before a single-borehole conversion (asked only when values would be replaced), the shown
// results against cs2cs, the error box of a failing conversion, and the batch run behind the
// database backup.

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/OtherCoords.h"
#include "commands/Executor_Services.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordServicesSetup.h"
#include "coords/ui/PickerButtons.h"
#include "database/Other_Coordinates.h"
#include "platform/DialogScript.h"
#include "settings/Devavu2.h"
#include "tests/common/Outside_Tools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <sstream>

namespace {

// The point moved by cs2cs from one definition to another.
xy_type Cs2cs(const std::string& from, const std::string& to, const xy_type& p)
{
    // Turns a definition into separate arguments, each with a leading plus: "proj=utm +zone=13"
    // becomes "+proj=utm" and "+zone=13". Repeated spaces give no empty arguments.
    auto words = [](const std::string& def) {
        QStringList w = QString::fromStdString(def).split(' ', Qt::SkipEmptyParts);
        for (QString& t : w)
            if (!t.startsWith('+')) t.prepend('+');
        return w;
    };
    // The explicit format makes cs2cs print longitude and latitude as decimal degrees instead of
    // degrees, minutes and seconds, which the number parsing below could not read. Ten decimals
    // leave ample room for the 1e-6 degree comparison.
    QStringList args = {"-f", "%.10f"};
    args << words(from) << "+to" << words(to);
    std::ostringstream in;
    // Seventeen significant digits carry a double through text unchanged. The stream's default of
    // six would cut 4400100.25 to 4.4001e+06 and lose the quarter.
    in.precision(17);
    in << p.X << ' ' << p.Y << '\n';
    QProcess proc;
    proc.start("cs2cs", args);
    proc.waitForStarted(10000);
    proc.write(QByteArray::fromStdString(in.str()));
    // Closing the input tells cs2cs that no more points follow. Without it the program would keep
    // reading and the wait below would run to its 30 second limit.
    proc.closeWriteChannel();
    proc.waitForFinished(30000);
    std::istringstream out(proc.readAllStandardOutput().toStdString());
    // If cs2cs prints nothing, both coordinates stay NaN. EXPECT_NEAR fails against NaN, so a tool
    // that did not run cannot pass for a matching result.
    xy_type r{NAN, NAN};
    out >> r.X >> r.Y;
    return r;
}

// Two channels catch what the user would be asked: HTML questions land in the questions vector and
// get the current answer, while other dialogs go to the scripted dialogs. A test loads a row with
// Go before it builds the frame, and checks results with Value, which reads the database and not
// the frame.
class Other_Coords : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        // The questions are answered here, not by the batch run's log.
        dna->Set_Batch_Mode(false);
        Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
        // The answer member is read at the moment of each question, so a test can switch between
        // Yes and No along the way. The lambda holds this fixture, hence the saved window that
        // TearDown restores.
        saved = Set_Html_Message_Window([this](const std::string& html, TMsgDlgType) {
            questions.push_back(html);
            return answer;
        });
        Open_Example();
        ex1 = Id("EX-1");
        ex2 = Id("EX-2");
    }
    // The optional coordinate columns a project adds when it uses them.
    void Add_Optional_Columns()
    {
        // The new columns are NULL in every existing row. Tests call this before Go, so that the
        // loaded row has the columns, and once per project, since adding a column twice is an SQL
        // error.
        for (const char* f : {"lcs_x FLOAT", "lcs_y FLOAT", "spc_x FLOAT", "spc_y FLOAT", "utm_x FLOAT", "utm_y FLOAT", "pj4_x FLOAT",
                              "pj4_y FLOAT", "pls_x_offset FLOAT", "pls_y_offset FLOAT", "pls_description NVARCHAR(255)"})
            dm->dmConnection.ExecSQL(std::string("ALTER TABLE Location ADD COLUMN ") + f);
    }
    void TearDown() override
    {
        // The batch test installs a lambda that refers to a local counter. It must be gone before
        // another test could call it.
        Executor_Services().Backup_Database = nullptr;
        Set_Html_Message_Window(saved);
        Unregister_Coordinate_Services();
        Example_Project_Env::TearDown();
    }
    int Id(const char* name) { return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(std::string(name))}).AsInteger(); }
    // A column name cannot be a bound parameter, so the field is joined into the SQL text and only
    // the borehole id is bound.
    TVariant Value(const std::string& field, int bh)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT " + field + " FROM Location WHERE BhId = :b", {TVariant(bh)});
    }
    // Makes the borehole current and loads its Location row. Tests call it again after a direct
    // UPDATE, because such a statement goes past the loaded dataset. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void Go(int bh)
    {
        dm->GoToBorehole(bh);
        dm->SetLocData(bh);
        ASSERT_TRUE(dm->qLocData.Active());
        ASSERT_EQ(dm->qLocData.FieldByName("BhId").AsInteger(), bh);
    }
    std::string Project_Def() { return Project_Transform()->GetParamStr(); }

    TScriptedDialogs dialogs;
    THtml_Message_Window saved;
    std::vector<std::string> questions;
    TModalResult answer = mrYes;
    int ex1 = 0, ex2 = 0;
};

}  // namespace

TEST_F(Other_Coords, TheRowIsShownAndWrittenBackUnlessTheFrameWritesItself)
{
    Add_Optional_Columns();
    // Nearly every field gets a value of its own, so a control filled from the wrong column shows
    // up in the checks.
    dm->dmConnection.ExecSQL("UPDATE Location SET dd_lon = -105.25, dd_lat = 39.75, utm_x = 1000.5, utm_y = 2000.25, utm_zone = 12, "
                             "utm_unit = 0, spc_zone = 501, spc_x = 3, spc_y = 4, pj4_paramstr = '+proj=utm +zone=14 +datum=WGS84', "
                             "pj4_x = 7, pj4_y = 8 WHERE BhId = :b",
                             {TVariant(ex1)});
    Go(ex1);
    TfrOtherCoords frame;
    EXPECT_FALSE(frame.fUpdatingDbData);
    EXPECT_EQ(frame.frLCSOrigin, nullptr) << "the origin has its own button";
    ASSERT_NE(frame.btnLCSOrigin, nullptr);
    EXPECT_TRUE(frame.LoadValues());
    EXPECT_DOUBLE_EQ(frame.frLonLat->GetCoord().X, -105.25);
    EXPECT_DOUBLE_EQ(frame.frLonLat->GetCoord().Y, 39.75);
    EXPECT_DOUBLE_EQ(frame.frUTM->GetCoord().X, 1000.5);
    EXPECT_EQ(frame.btnUTMZone->Zone(), 12);
    EXPECT_TRUE(frame.UTM_Feet->isChecked()) << "unit flag 0 is feet";
    EXPECT_EQ(frame.frUTM->edtEasting->Decimals(), Decimals_For_Unit_Flag(0));
    EXPECT_EQ(frame.btnSPCZone->Zone(), 501);
    EXPECT_DOUBLE_EQ(frame.frSPC->GetCoord().Y, 4);
    EXPECT_EQ(frame.PjParams(), "+proj=utm +zone=14 +datum=WGS84");
    EXPECT_DOUBLE_EQ(frame.frPJ4->GetCoord().X, 7);

    // Edited values reach the row; while the frame writes the row itself nothing is saved.
    frame.frUTM->SetCoord({1500, 2500});
    frame.UTM_Meters->setChecked(true);
    // SaveValues works between the caller's Edit and Post: it fills the row being edited, and the
    // Post stores it.
    dm->qLocData.Edit();
    frame.SaveValues();
    dm->qLocData.Post();
    EXPECT_DOUBLE_EQ(Value("utm_x", ex1).AsFloat(), 1500);
    EXPECT_EQ(Value("utm_unit", ex1).AsInteger(), 1);
    // The zone and the longitude were not edited on the frame, so the save has to write back the
    // 12 and -105.25 that were loaded.
    EXPECT_EQ(Value("utm_zone", ex1).AsInteger(), 12);
    EXPECT_DOUBLE_EQ(Value("dd_lon", ex1).AsFloat(), -105.25);
    // With the flag set, SaveValues leaves the row alone: the frame shows an easting of 1, but the
    // database still holds 1500.
    frame.fUpdatingDbData = true;
    frame.frUTM->SetCoord({1, 1});
    dm->qLocData.Edit();
    frame.SaveValues();
    dm->qLocData.Post();
    EXPECT_DOUBLE_EQ(Value("utm_x", ex1).AsFloat(), 1500);
}

TEST_F(Other_Coords, TheDialogNamesThePagesSystemAndCountsTheBoreholes)
{
    Add_Optional_Columns();
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE BhId = :b", {TVariant(ex2)});
    Go(ex1);
    TfrOtherCoords frame;
    // One borehole was disabled above, so the enabled label should count one less than all. With
    // five boreholes the labels would end in (4) and (5). This relies on the others being enabled.
    const int all = dm->dmConnection.ExecSQLScalar("SELECT Count(*) FROM Location").AsInteger();
    std::string caption, to, from, enabled, every, defaults;
    // The click further down blocks in the dialog's own event loop, so the inspection is queued
    // first and runs inside that loop. The texts are copied into local strings, to be compared
    // once the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfrmOtherCoordConvert*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        caption = d->windowTitle().toStdString();
        to = d->rbToCollar->text().toStdString();
        from = d->rbFromCollar->text().toStdString();
        enabled = d->rbEnabled->text().toStdString();
        every = d->rbAll->text().toStdString();
        defaults = d->lblDefaults->text().toStdString();
        EXPECT_TRUE(d->rbToCollar->isChecked());
        EXPECT_TRUE(d->rbCurrent->isChecked());
        d->btnCancel->click();
    });
    frame.Convert_Button(qcsSPC)->click();
    EXPECT_EQ(caption, "Convert Borehole Coordinates (SPC)");
    EXPECT_EQ(to, "SPC \u2192 Collar Coordinates");
    EXPECT_EQ(from, "Collar Coordinates \u2192 SPC");
    EXPECT_EQ(enabled, "All enabled boreholes (" + std::to_string(all - 1) + ")");
    EXPECT_EQ(every, "All boreholes (" + std::to_string(all) + ")");
    EXPECT_EQ(defaults, "Uses the SPC coordinate system settings from the Other Coordinate Projections tab.");
    EXPECT_TRUE(questions.empty()) << "a cancelled dialog changes nothing";

    // This dialog is not shown; it only checks how the radio buttons map to values. Direction and
    // scope are separate choices: picking a scope leaves the direction at "from collar".
    TfrmOtherCoordConvert d;
    d.rbFromCollar->setChecked(true);
    d.rbEnabled->setChecked(true);
    EXPECT_EQ(d.Direction(), ocdFromCollar);
    EXPECT_EQ(d.Scope(), ocsEnabled);
    d.rbAll->setChecked(true);
    EXPECT_EQ(d.Scope(), ocsAll);
}

TEST_F(Other_Coords, ACurrentBoreholeConversionAsksOnlyBeforeReplacingAndShowsWhatCs2csGives)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    Add_Optional_Columns();
    Go(ex1);
    TfrOtherCoords frame;
    frame.LoadValues();

    // The example's rows have a UTM datum and zone but no values: converted without a question.
    frame.Convert_Current_From_Collar(qcsUTM);
    EXPECT_TRUE(questions.empty());
    // The expected point uses the row's own zone and datum. The definition string comes from the
    // program's converter, but the calculation is done by cs2cs, starting from EX-1's collar at
    // 500100, 4400100.
    TUnitz utm;
    utm.XY_Units = XY_UTM_Meters;
    utm.UTM_Zone = Value("utm_zone", ex1).AsInteger();
    utm.DatumIdx = Value("utm_datum", ex1).AsInteger();
    const xy_type want = Cs2cs(Project_Def(), TProj4CoordinateConverter::SetUnitz(utm)->GetParamStr(), {500100, 4400100});
    EXPECT_NEAR(frame.frUTM->GetCoord().X, want.X, 1e-3);
    EXPECT_NEAR(frame.frUTM->GetCoord().Y, want.Y, 1e-3);
    EXPECT_NEAR(Value("utm_x", ex1).AsFloat(), want.X, 1e-3);

    // Now every UTM field is set (the unit flag 0 is no missing value): asked, and No keeps them.
    dm->dmConnection.ExecSQL("UPDATE Location SET utm_unit = 0, utm_datum = 22, utm_x = 1, utm_y = 2 WHERE BhId = :b", {TVariant(ex1)});
    // The UPDATE changed the database directly, so the row is loaded again before the conversion
    // looks for values to replace.
    Go(ex1);
    answer = mrNo;
    frame.Convert_Current_From_Collar(qcsUTM);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("overwrite these Universal Transverse Mercator coordinates"), std::string::npos);
    EXPECT_DOUBLE_EQ(Value("utm_x", ex1).AsFloat(), 1);

    // Longitude/latitude to 1e-6 degree.
    answer = mrYes;
    frame.Convert_Current_From_Collar(qcsDD);
    const xy_type ll = Cs2cs(Project_Def(), "+proj=longlat +datum=WGS84", {500100, 4400100});
    EXPECT_NEAR(frame.frLonLat->GetCoord().X, ll.X, 1e-6);
    EXPECT_NEAR(frame.frLonLat->GetCoord().Y, ll.Y, 1e-6);

    // To the collar: a set collar asks first; a zero northing does not.
    questions.clear();
    answer = mrNo;
    // The source is the longitude and latitude that the step before computed. Answering No has to
    // leave the easting at 500100.
    frame.Convert_Current_To_Collar(qcsDD);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("overwriting the current Easting and Northing fields"), std::string::npos);
    EXPECT_DOUBLE_EQ(Value("Easting", ex1).AsFloat(), 500100);
    // An easting of 7 with a northing of 0 counts as no collar. The answer is still No, so a
    // question would both raise the count to two and stop the conversion. Instead the collar
    // returns to 500100, 4400100 within a millimetre, a round trip through degrees.
    dm->dmConnection.ExecSQL("UPDATE Location SET Easting = 7, Northing = 0 WHERE BhId = :b", {TVariant(ex1)});
    Go(ex1);
    frame.Convert_Current_To_Collar(qcsDD);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_NEAR(Value("Easting", ex1).AsFloat(), 500100, 1e-3);
    EXPECT_NEAR(Value("Northing", ex1).AsFloat(), 4400100, 1e-3);
    dialogs.Verify();
}

TEST_F(Other_Coords, AFailingConversionShowsItsErrorAndTheNextBoreholeStillLoads)
{
    Add_Optional_Columns();
    // The coordinates are present and only the datum is NULL, so the missing datum is what stops
    // this conversion.
    dm->dmConnection.ExecSQL("UPDATE Location SET utm_x = 1, utm_y = 2, utm_datum = NULL WHERE BhId = :b", {TVariant(ex1)});
    dm->dmConnection.ExecSQL("UPDATE Location SET utm_x = 5, utm_y = 6 WHERE BhId = :b", {TVariant(ex2)});
    Go(ex1);
    TfrOtherCoords frame;
    // The expected message is set up beforehand, because the box opens and is answered while the
    // conversion call is still running.
    dialogs.Expect(TDialogKind::dkMessage, "Missing UTM Datum for 'EX-1'", mrOk);
    frame.Convert_Current_To_Collar(qcsUTM);
    EXPECT_DOUBLE_EQ(Value("Easting", ex1).AsFloat(), 500100);
    // The flag has to be down again even after a failure. Left up, it would make SaveValues skip
    // the user's later edits.
    EXPECT_FALSE(frame.fUpdatingDbData);
    Go(ex2);
    frame.LoadValues();
    EXPECT_DOUBLE_EQ(frame.frUTM->GetCoord().X, 5);
    dialogs.Verify();
}

TEST_F(Other_Coords, ABatchRunWaitsForTheBackupAndConvertsTheEnabledBoreholes)
{
    Add_Optional_Columns();
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE BhId = :b", {TVariant(ex2)});
    Go(ex1);
    TfrOtherCoords frame;
    // Queues the choices for the next dialog only: a single shot fires once, so this is called
    // before every click on the convert button.
    auto choose = [] {
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TfrmOtherCoordConvert*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->rbFromCollar->setChecked(true);
            d->rbEnabled->setChecked(true);
            d->btnConvert->click();
        });
    };
    // Without the backup nothing runs.
    choose();
    frame.Convert_Button(qcsDD)->click();
    // No backup service is set at this point, so the run stops with a log line and the longitude
    // stays NULL.
    EXPECT_TRUE(log.Has("Error: The database backup is not built yet."));
    EXPECT_TRUE(Value("dd_lon", ex1).IsNull());

    int backups = 0;
    // The first call returns 2, which the run takes as a cancelled backup, and the second returns
    // 1, which lets it go on. The press made before this service was set is not counted, so the
    // total is two.
    Executor_Services().Backup_Database = [&](bool ask, const std::string&) {
        EXPECT_TRUE(ask);
        return ++backups == 1 ? 2 : 1;
    };
    choose();
    frame.Convert_Button(qcsDD)->click();
    EXPECT_TRUE(Value("dd_lon", ex1).IsNull()) << "a cancelled backup stops the run";
    choose();
    frame.Convert_Button(qcsDD)->click();
    EXPECT_EQ(backups, 2);
    EXPECT_FALSE(Value("dd_lon", ex1).IsNull());
    EXPECT_TRUE(Value("dd_lon", ex2).IsNull()) << "EX-2 is disabled";
    ASSERT_FALSE(questions.empty());
    EXPECT_NE(questions.back().find("for all Enabled boreholes"), std::string::npos);
    dialogs.Verify();
}

TEST_F(Other_Coords, ARowWithoutTheOptionalColumnsLoadsAndSaves)
{
    // Only columns that the example's table already has are set here. Loading and saving have to
    // cope with the absent optional ones and still carry these two values.
    dm->dmConnection.ExecSQL("UPDATE Location SET dd_lon = -105.5, pls_section = 7 WHERE BhId = :b", {TVariant(ex1)});
    Go(ex1);
    TfrOtherCoords frame;
    EXPECT_TRUE(frame.LoadValues());
    EXPECT_DOUBLE_EQ(frame.frLonLat->GetCoord().X, -105.5);
    EXPECT_EQ(frame.frPLS->edtSection->value(), 7);
    frame.frLonLat->SetCoord({-104.25, 40.5});
    dm->qLocData.Edit();
    frame.SaveValues();
    dm->qLocData.Post();
    // The edited longitude reaches the row, while the section of 7, shown but not edited, comes
    // back unchanged.
    EXPECT_DOUBLE_EQ(Value("dd_lon", ex1).AsFloat(), -104.25);
    EXPECT_EQ(Value("pls_section", ex1).AsInteger(), 7);
}

TEST_F(Other_Coords, TheLocalOriginButtonSetsTheProjectsOriginAndNamesIt)
{
    Go(ex1);
    TfrOtherCoords frame;
    // Queued before the click for the same reason as in the dialog test: the click returns only
    // after OK has closed the modal window.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmLCSOrigin*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->frLonLatInput1->SetCoord({-105.25, 40.5});
        d->btnOK->click();
    });
    frame.btnLCSOrigin->click();
    EXPECT_DOUBLE_EQ(Project->LCSOrigin().X, -105.25);
    EXPECT_DOUBLE_EQ(Project->LCSOrigin().Y, 40.5);
    // The expected tooltip is formatted with the default locale, so the check also holds where the
    // decimal sign is a comma. In an English locale it ends in (-105.250000, 40.500000).
    const QLocale user;
    EXPECT_EQ(frame.btnLCSOrigin->toolTip(),
              QString("Local Coordinate System Origin (%1, %2)").arg(user.toString(-105.25, 'f', 6), user.toString(40.5, 'f', 6)));

    // Escape in an entry field is the frame's; other keys stay with the field.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    // The events are handed straight to the handler, so neither a visible window nor keyboard
    // focus is needed. True means that the frame has taken the key.
    EXPECT_TRUE(frame.OnKeyPress(frame.frUTM->edtEasting, &escape));
    EXPECT_FALSE(frame.OnKeyPress(frame.frUTM->edtEasting, &digit));
}
