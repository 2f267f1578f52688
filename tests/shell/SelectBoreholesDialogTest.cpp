// The borehole selection window on the example project in the main window: criteria set through
// its controls enable the boreholes that meet them (read back with the sqlite3 tool), the map's
// rectangle and circle drags fill the boxes, the free-condition editor, the padded map of a
// project whose boreholes share one point, the script output replayed in batch mode through the
// executor, and the frame's Select and Filter commands.
// Collars: EX-1 (500100, 4400100, z 1620), EX-2 (500350, 4400180, z 1612.5), EX-3 (500240, 4400420, z 1631).

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/BM_Registry.h"
#include "boreholes/ui/SelectBoreholes_Dialog.h"
#include "boreholes/ui/SelectBoreholes_Map.h"
#include "commands/Launch_Command.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/ui/History_Frame.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"
#include "Frames/Menu_Dialogs.h"
#include "datasheet/MiscTables.h"
#include "platform/Dialogs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

namespace {

// Opens the window on the example project and works it through its own controls. Results are read
// back from the database with a separate tool, so a wrong flag cannot be hidden by the program's
// own datasets. Each test starts with batch mode as the base fixture leaves it and calls
// Interactive when it wants to see a question.
class Select_Boreholes : public Borehole_Manager_Env {
protected:
    Select_Boreholes() : Borehole_Manager_Env(true) {}
    // The mode is set before the window shows. The fixed size and the processed events lay out the
    // widgets before FormShow is called, which the map tests need for their pixel arithmetic. The
    // caller owns the window.
    std::unique_ptr<TdlgSelectBoreholes> Open(TVNScreenMode Mode = vnsmFilter)
    {
        auto dlg = std::make_unique<TdlgSelectBoreholes>(dm->dmConnection);
        dlg->SetScreenMode(Mode);
        dlg->resize(900, 600);
        dlg->show();
        QApplication::processEvents();
        dlg->FormShow();
        return dlg;
    }
    // The enabled boreholes as the sqlite3 tool reads them.
    std::string Enabled() { return Sqlite3("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Location WHERE Enabled ORDER BY Name);"); }
    // Writes the flag of each borehole directly, which gives a test a known start, so that what
    // changes afterwards is the window's work.
    void Set_All(bool On) { dm->dmConnection.ExecSQL(std::string("UPDATE Location SET Enabled = ") + (On ? "1" : "0")); }
    // Questions reach the dialog service's responder instead of the run log.
    void Interactive() { dna->Set_Batch_Mode(false); }
    // Runs after a failed assertion too, so a test that stopped while interactive does not leave
    // batch mode off for the base fixture's clean-up.
    void TearDown() override
    {
        dna->Set_Batch_Mode(true);
        Borehole_Manager_Env::TearDown();
    }
    // setText replaces the whole content and sends textChanged but not textEdited, so these tests
    // do not reach anything tied to textEdited.
    static void Type(QLineEdit* Box, const std::string& Text) { Box->setText(QString::fromStdString(Text)); }
    // A name missing from the list gives index -1, which clears the selection instead of failing
    // here; a misspelt name therefore shows up in a later expectation.
    static void Choose(QComboBox* List, const char* Name) { List->setCurrentIndex(List->findText(Name)); }
    bool Logged(const std::string& Line) const
    {
        const std::vector<std::string> lines = vn->History->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(Line) != std::string::npos; });
    }
    // A press, a move and a release of the left button at control points.
    static void Drag(QWidget* W, QPoint From, QPoint To)
    {
        // sendEvent delivers at once, so an event on the stack is enough and the window has
        // reacted when the next one is built.
        QMouseEvent press(QEvent::MouseButtonPress, From, W->mapToGlobal(From), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(W, &press);
        // A move has no button of its own; the held left button is given as state, which is how a
        // drag differs from hovering.
        QMouseEvent move(QEvent::MouseMove, To, W->mapToGlobal(To), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(W, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, To, W->mapToGlobal(To), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(W, &release);
    }
};

}  // namespace

TEST_F(Select_Boreholes, OpensOnTheFullExtentsAndOkInFilterModeEnablesTheBoreholesInside)
{
    REQUIRE_TOOL("sqlite3");
    // EX-2 has the largest easting and the lowest elevation. Disabling it shows that the extents
    // below count disabled boreholes as well, and gives OK something to change.
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = 'EX-2'");
    auto dlg = Open();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Filter Boreholes");
    EXPECT_TRUE(dlg->pnlUpdates->isHidden());
    EXPECT_TRUE(dlg->pnlEnableAll->isHidden());
    EXPECT_TRUE(dlg->ckbxSurface->isChecked());
    EXPECT_TRUE(dlg->rbRectilinear->isChecked());
    EXPECT_FALSE(dlg->ckbxVertical->isChecked());
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->tbsRectilinear);
    const TBoreholeSelectionCriteria c = dlg->Criteria();
    EXPECT_EQ(*Box_Number(c.X.Lower, User_Format), 500100);
    EXPECT_EQ(*Box_Number(c.X.Upper, User_Format), 500350);
    EXPECT_EQ(*Box_Number(c.Y.Lower, User_Format), 4400100);
    EXPECT_EQ(*Box_Number(c.Y.Upper, User_Format), 4400420);
    EXPECT_EQ(*Box_Number(c.Elevation.Lower, User_Format), 1612.5);
    EXPECT_EQ(*Box_Number(c.TotalDepth.Upper, User_Format), 120);
    // The circle lies inside the extents' rectangle: radius half its height (320 / 2 is more than 250 / 2).
    EXPECT_EQ(*Box_Number(c.Radius, User_Format), 125);
    // The extents are 250 wide and 320 high, and half the smaller side gives the radius 125. The
    // centre lies one radius in from the lower-left corner: 500100 + 125 and 4400100 + 125, so in
    // northing it is not the middle, which would be 4400260.
    EXPECT_EQ(*Box_Number(c.CenterX, User_Format), 500225);
    EXPECT_EQ(*Box_Number(c.CenterY, User_Format), 4400225);
    dlg->bbtnOk->click();
    EXPECT_EQ(Enabled(), "EX-1,EX-2,EX-3\n");
    // The message counts the boreholes that met the criteria: 3, although EX-2 alone was disabled
    // before.
    EXPECT_EQ(dlg->StatusBar1->currentMessage().toStdString(), "    3 records updated");
}

TEST_F(Select_Boreholes, ScreenModeShowsTheSelectPanelsAndFilterPutsThemBack)
{
    auto dlg = Open(vnsmSelect);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Select Boreholes");
    EXPECT_EQ(dlg->HelpContext, 451);
    EXPECT_FALSE(dlg->pnlUpdates->isHidden());
    EXPECT_FALSE(dlg->pnlEnableAll->isHidden());
    dlg->rbOutside->setChecked(true);
    dlg->rbDisables->setChecked(true);
    dlg->SetScreenMode(vnsmSelect);   // the same mode again changes nothing
    EXPECT_TRUE(dlg->rbOutside->isChecked());
    // A real change of mode puts Inside and Enables back, whereas the repeated call above left the
    // choices alone.
    dlg->SetScreenMode(vnsmFilter);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Filter Boreholes");
    EXPECT_EQ(dlg->HelpContext, 450);
    EXPECT_TRUE(dlg->rbInside->isChecked());
    EXPECT_TRUE(dlg->rbEnables->isChecked());
    EXPECT_TRUE(dlg->pnlUpdates->isHidden());
    // click() works on a hidden button as long as it is enabled. These two buttons write to the
    // table at once, without OK or Apply.
    dlg->btnDisableAll->click();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Count(*) FROM Location WHERE Enabled").AsInteger(), 0);
    dlg->btnEnableAll->click();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Count(*) FROM Location WHERE Enabled").AsInteger(), 3);
    // The Show boxes are kept for the next window.
    dlg->ckbxShowDisabled->setChecked(false);
    // The window is destroyed first, so the new one can know the choice only from where it was
    // kept outside the window.
    dlg.reset();
    EXPECT_FALSE(Open()->ckbxShowDisabled->isChecked());
}

TEST_F(Select_Boreholes, DimensionsFillTheRectangleBoxesWithTheProjectExtents)
{
    // These limits differ from the boreholes' extents on each side, so boxes that still held the
    // opening values would fail.
    Project->X.Min = 500050;
    Project->X.Max = 500300;
    Project->Y.Min = 4400000;
    Project->Y.Max = 4400250;
    auto dlg = Open();
    dlg->btnDimensions->click();
    EXPECT_EQ(dlg->edtXMin->Number(), 500050.0);
    EXPECT_EQ(dlg->edtXMax->Number(), 500300.0);
    EXPECT_EQ(dlg->edtYMin->Number(), 4400000.0);
    EXPECT_EQ(dlg->edtYMax->Number(), 4400250.0);
}

// Each case starts from known flags, changes a few controls in Select mode and applies. Boxes a
// case does not touch keep the full extents the window opened with, so they exclude nothing.
TEST_F(Select_Boreholes, CriteriaSetThroughTheControlsSelectTheirBoreholes)
{
    REQUIRE_TOOL("sqlite3");
    using TSet = std::function<void(TdlgSelectBoreholes&)>;
    // The surface criterion is ticked when the window opens. Taking it off leaves the criterion
    // under test to decide alone.
    const auto surface_off = [](TdlgSelectBoreholes& d) { d.ckbxSurface->setChecked(false); };
    const struct {
        const char* Name;
        // Select mode changes just the boreholes that meet the criteria. From a start of none
        // enabled the result lists those that met them; from all enabled it lists those that did
        // not.
        bool Start_Enabled;   // the flags before Apply (Select mode)
        TSet Set;
        const char* Enabled;
    } cases[] = {
        {"rectangle", false,
         [](TdlgSelectBoreholes& d) {
             // Of the eastings 500100, 500350 and 500240, the first alone lies between 500000 and
             // 500200.
             Type(d.edtXMin, "500000");
             Type(d.edtXMax, "500200");
         },
         "EX-1"},
        {"outside the rectangle", false,
         [](TdlgSelectBoreholes& d) {
             Type(d.edtXMin, "500000");
             Type(d.edtXMax, "500200");
             Type(d.edtYMin, "4400000");
             Type(d.edtYMax, "4400150");
             // Outside means not inside on both axes together: EX-1 is within the easting and the
             // northing range, the other two fail both.
             d.rbOutside->setChecked(true);
         },
         "EX-2,EX-3"},
        {"empty upper box is no bound", false,
         [](TdlgSelectBoreholes& d) {
             Type(d.edtXMin, "500200");
             // Clearing the box lifts the limit, so the eastings 500350 and 500240 both pass the
             // lower bound of 500200.
             d.edtXMax->clear();
         },
         "EX-2,EX-3"},
        {"circle", false,
         [](TdlgSelectBoreholes& d) {
             d.rbCircular->setChecked(true);
             Type(d.edtXMid, "500340");
             Type(d.edtYMid, "4400170");
             // EX-2 is 10 east and 10 north of the centre, about 14 away and inside the radius of
             // 30. EX-3 is 250 to the north and EX-1 240 to the west.
             Type(d.edtRadius, "30");
         },
         "EX-2"},
        {"elevation", false,
         [&](TdlgSelectBoreholes& d) {
             surface_off(d);
             Type(d.edtZMin, "");
             // 1612.5 is below 1615, while 1620 and 1631 are above it; the emptied lower box sets
             // no limit.
             Type(d.edtZMax, "1615");
         },
         "EX-2"},
        {"interval values", false,
         [&](TdlgSelectBoreholes& d) {
             surface_off(d);
             // The name must be chosen before the limits are typed, because choosing it fills both
             // boxes with the range found in the data.
             Choose(d.cbxINames, "Grade");
             Type(d.edtIMin, "3.5");
             Type(d.edtIMax, "5");
         },
         "EX-2"},
        {"lithology, any type", false,
         [&](TdlgSelectBoreholes& d) {
             surface_off(d);
             Choose(d.cbxLNames, "<any>");
         },
         "EX-1,EX-2,EX-3"},
        {"disables what meets the criteria", true,
         [](TdlgSelectBoreholes& d) {
             Type(d.edtXMin, "500300");
             // The easting range from 500300 to the opening value 500350 meets EX-2 alone, which
             // is switched off while the others keep their flags.
             d.rbDisables->setChecked(true);
         },
         "EX-1,EX-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_All(c.Start_Enabled);
        auto dlg = Open(vnsmSelect);
        c.Set(*dlg);
        dlg->btnApply->click();
        EXPECT_EQ(Enabled(), std::string(c.Enabled) + "\n");
    }
}

TEST_F(Select_Boreholes, NameListsSwitchTheirCriterionAndFillTheValueRange)
{
    auto dlg = Open();
    Choose(dlg->cbxLNames, "Clay");
    EXPECT_TRUE(dlg->ckbxLitho->isChecked());
    // The page turns to the criterion just chosen, without a click on its tab.
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->tbsLitho);
    Choose(dlg->cbxLNames, "<none>");
    EXPECT_FALSE(dlg->ckbxLitho->isChecked());
    // Grade runs from 1 to 4 over the example's intervals.
    Choose(dlg->cbxINames, "Grade");
    EXPECT_TRUE(dlg->ckbxIData->isChecked());
    EXPECT_EQ(dlg->edtIMin->Number(), 1.0);
    EXPECT_EQ(dlg->edtIMax->Number(), 4.0);
    Choose(dlg->cbxINames, "<none>");
    EXPECT_FALSE(dlg->ckbxIData->isChecked());
    EXPECT_EQ(dlg->edtIMax->Number(), 0.0);
}

// Compares the boxes after a drag with the distance dragged, converted by hand from control pixels
// to coordinates. The control, the picture and the ground each have their own scale, which is why
// the view's scaling enters the arithmetic.
TEST_F(Select_Boreholes, MapDragsFillTheRectangleAndCircleBoxes)
{
    auto dlg = Open();
    // A rectangle smaller than the map leaves room to move it without meeting the picture's edge.
    Type(dlg->edtXMin, "500150");
    Type(dlg->edtXMax, "500250");
    Type(dlg->edtYMin, "4400200");
    Type(dlg->edtYMax, "4400300");
    // Redraws the map from the typed boxes, so that the editor starts from these numbers.
    dlg->PlotPoints();
    TSBMapView* view = dlg->BoreMapImage;
    const TSBMap& map = view->Editor().Map();
    // The picture's size is a divisor below, so a view without a picture has to stop the test
    // here.
    ASSERT_GT(map.Picture_Width(), 1);
    // Picture pixel to control point, the view showing the picture scaled.
    const auto control = [&](TPoint p) {
        const TPoint c = map.xy_control(p.X, p.Y, view->width(), view->height());
        return QPoint(c.X, c.Y);
    };
    // Ground units per picture pixel. The two axes are kept apart because their scales need not
    // agree.
    const double px = map.Bounds().Get_Width() / map.Picture_Width();
    const double py = map.Bounds().Get_Height() / map.Picture_Height();

    dlg->EditRectangle();
    const TRect r = view->Editor().Rectangle().GetRect();
    const TPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    // Picture rows count downwards, so 10 less in Y is a move to the north.
    const QPoint from = control(centre), to = control({centre.X + 20, centre.Y - 10});
    Drag(view, from, to);
    // The rectangle moved right and up by the drag, its size kept.
    const double dx = double(to.x() - from.x()) * map.Picture_Width() / view->Picture_Rect().width() * px;
    // Control pixels are first scaled to picture pixels and then to ground units. The difference
    // is taken as from minus to, since rows grow to the south while northings grow to the north.
    const double dy = double(from.y() - to.y()) * map.Picture_Height() / view->Picture_Rect().height() * py;
    // Two pixels of tolerance cover the rounding to whole pixels on the way to the control and
    // back. Both sides shift by the same amount, which shows that the drag moved the rectangle
    // rather than resized it.
    EXPECT_NEAR(*dlg->edtXMin->Number(), 500150 + dx, 2 * px);
    EXPECT_NEAR(*dlg->edtXMax->Number(), 500250 + dx, 2 * px);
    EXPECT_NEAR(*dlg->edtYMin->Number(), 4400200 + dy, 2 * py);
    EXPECT_NEAR(*dlg->edtYMax->Number(), 4400300 + dy, 2 * py);

    // EditRectangle is a switch: the second call ends the editing, and the circle can then be
    // edited on its own.
    dlg->EditRectangle();   // off again
    EXPECT_EQ(view->Editor().EditMode(), TEditMode::emNone);
    dlg->rbCircular->setChecked(true);
    Type(dlg->edtXMid, "500225");
    Type(dlg->edtYMid, "4400250");
    Type(dlg->edtRadius, "40");
    dlg->PlotPoints();
    dlg->EditCircle();
    const TRect c = view->Editor().Circle().GetRect();
    const TPoint middle{(c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2};
    Drag(view, control(middle), control({middle.X - 15, middle.Y}));
    // The circle's boxes come from the moved box: centre one radius in from its lower-left corner.
    const double r_box = *dlg->edtRadius->Number();
    EXPECT_NEAR(r_box, 40, 2 * std::max(px, py));
    // The drag is 15 picture pixels to the west; asking for more than 5 tells a real move from
    // rounding.
    EXPECT_LT(*dlg->edtXMid->Number(), 500225 - 5 * px);
    // The centre is derived from the corner plus the radius, so a radius changed by rounding
    // shifts it too, and the tolerance grows by that difference.
    EXPECT_NEAR(*dlg->edtYMid->Number(), 4400250, 2 * py + std::fabs(r_box - 40));
}

// The boreholes of this project share one point: their extents have no width or height, which
// the map pads as for one borehole instead of dividing by zero.
TEST_F(Select_Boreholes, BoreholesOnOnePointGiveAPaddedMapAndAnEqualityRange)
{
    REQUIRE_TOOL("sqlite3");
    dm->dmConnection.ExecSQL("UPDATE Location SET Easting = 500100, Northing = 4400100, Enabled = 0");
    auto dlg = Open();
    const TSBMap& map = dlg->BoreMapImage->Editor().Map();
    EXPECT_GT(map.Bounds().Get_Width(), 0);
    EXPECT_GT(map.Bounds().Get_Height(), 0);
    // The shared point must fall strictly inside the picture, which it can do only if the padding
    // lies on both sides of it.
    const int column = map.X_Local(500100), row = map.Y_Local(4400100);
    EXPECT_GT(column, 0);
    EXPECT_LT(column, map.Picture_Width());
    EXPECT_GT(row, 0);
    EXPECT_LT(row, map.Picture_Height());
    // With true the click reports the coordinates of the pixel, with false the borehole found
    // there.
    dlg->Map_Click(column, row, true);
    EXPECT_EQ(dlg->Map_Hint, "X=" + Float_To_Fixed_Text(map.X_Global(column), 2, User_Format) + " Y=" +
                                 Float_To_Fixed_Text(map.Y_Global(row), 2, User_Format));
    dlg->Map_Click(column, row, false);
    // The three boreholes coincide, so the test accepts whichever is named.
    EXPECT_NE(dlg->Map_Hint.find("\nEX-"), std::string::npos) << dlg->Map_Hint;
    // The lower and upper boxes hold the same number here, so the boreholes are found only if both
    // bounds count as inside.
    dlg->bbtnOk->click();
    EXPECT_EQ(Enabled(), "EX-1,EX-2,EX-3\n");
}

TEST_F(Select_Boreholes, WithoutBoreholesTheMapReportsNoPosition)
{
    // Removes the boreholes together with their rows in the tab sheet tables, leaving the map with
    // no extents to work from.
    Delete_Borehole_List({1, 2, 3}, Borehole_Tab_Sheet_Tables(*dmDict), dm->dmConnection);
    auto dlg = Open();
    EXPECT_TRUE(dlg->edtXMin->text().isEmpty());
    EXPECT_EQ(dlg->edtXMin->placeholderText().toStdString(), "<none>");
    dlg->Map_Click(10, 10, true);
    EXPECT_EQ(dlg->Map_Hint, "");
    dlg->Map_Click(10, 10, false);
    EXPECT_EQ(dlg->Map_Hint, "");
    TDialog_Recorder dialogs;
    dlg->btnApply->click();
    // Applying to an empty project is an ordinary result of 0 records and raises no question.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(dlg->StatusBar1->currentMessage().toStdString(), "    0 records updated");
}

TEST_F(Select_Boreholes, FreeConditionEditorAdaptsToTheFieldAndRefusesBadValues)
{
    REQUIRE_TOOL("sqlite3");
    // Two boreholes get an icon above 2, so that the second condition has one of them left to
    // exclude.
    dm->dmConnection.ExecSQL("UPDATE Location SET GEIcon = 5 WHERE Name <> 'EX-3'");
    auto dlg = Open(vnsmSelect);
    Interactive();
    QComboBox* fields = dlg->cbxOptFields;
    ASSERT_EQ(fields->itemText(0).toStdString(), "<none>");
    ASSERT_EQ(fields->itemText(1).toStdString(), "Name");
    // Looks the field up by its column name, stored as item data, since the shown caption may
    // differ. The assertion inside leaves just this lambda, so the test goes on after a missing
    // column.
    const auto choose_field = [&](const char* Column) {
        const int i = fields->findData(QString(Column));
        ASSERT_GE(i, 0) << Column;
        fields->setCurrentIndex(i);
    };
    const auto offers_like = [&] { return dlg->cbxOp->findText("like") >= 0 && dlg->cbxOp->findText("not like") >= 0; };
    {
        // Each recorder lives for one block, so that its list holds the question of that one
        // click.
        TDialog_Recorder dialogs;
        dlg->btnOptAdd->click();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Text, "Pick a field.");
    }
    choose_field("Name");
    EXPECT_TRUE(offers_like());
    // "like" comes after the six operators offered for other fields too, so picking by position
    // would depend on the field.
    EXPECT_EQ(dlg->cbxOp->findText("like"), 6);
    {
        TDialog_Recorder dialogs;
        dlg->btnOptAdd->click();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Text, "Enter a value");
    }
    choose_field("dd_lat");
    // The list of operators follows the field: a numeric column loses the two text tests.
    EXPECT_FALSE(offers_like());
    Type(dlg->edtOptValue, "deep");
    {
        TDialog_Recorder dialogs;
        dlg->btnOptAdd->click();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Text, "The value for '" + fields->currentText().toStdString() + "' should be a number.");
        EXPECT_EQ(dialogs.asked[0].DlgType, mtWarning);
    }
    // None of the refused attempts may leave a condition behind.
    EXPECT_EQ(dlg->lbxConditions->count(), 0);
    // The null tests take no value.
    dlg->cbxOp->setCurrentIndex(dlg->cbxOp->findText("is NULL"));
    // The value box is hidden for a null test and comes back with an operator that needs a value.
    EXPECT_TRUE(dlg->pnlOptValue->isHidden());
    dlg->cbxOp->setCurrentIndex(dlg->cbxOp->findText("greater than"));
    EXPECT_FALSE(dlg->pnlOptValue->isHidden());
    choose_field("GEIcon");
    // The operator is picked after the field, because choosing a field changes the operators on
    // offer.
    dlg->cbxOp->setCurrentIndex(dlg->cbxOp->findText("greater than"));
    Type(dlg->edtOptValue, "2");
    dlg->btnOptAdd->click();
    choose_field("Name");
    dlg->cbxOp->setCurrentIndex(dlg->cbxOp->findText("not like"));
    Type(dlg->edtOptValue, "EX-2");
    dlg->btnOptAdd->click();
    ASSERT_EQ(dlg->lbxConditions->count(), 2);
    EXPECT_EQ(dlg->lbxConditions->item(1)->text().toStdString(), "Name is not like 'EX-2'");
    EXPECT_TRUE(dlg->ckbxOptFlds->isChecked());
    EXPECT_EQ(fields->currentIndex(), 0);
    Set_All(false);
    dlg->ckbxSurface->setChecked(false);
    dlg->btnApply->click();
    EXPECT_EQ(Enabled(), "EX-1\n");   // an icon above 2 and not EX-2
    dlg->lbxConditions->setCurrentRow(0);
    dlg->btnOptRemoveClick();
    // One condition is left, so the criterion stays ticked; clearing the list is what unticks it.
    EXPECT_TRUE(dlg->ckbxOptFlds->isChecked());
    dlg->btnOptClearAllClick();
    EXPECT_EQ(dlg->lbxConditions->count(), 0);
    EXPECT_FALSE(dlg->ckbxOptFlds->isChecked());
}

TEST_F(Select_Boreholes, SummaryAndSqlPagesAndTheMemoStatement)
{
    REQUIRE_TOOL("sqlite3");
    auto dlg = Open(vnsmSelect);
    // With the surface criterion off nothing is ticked, which is the one way to see the text for
    // an empty selection.
    dlg->ckbxSurface->setChecked(false);
    dlg->btnShowSummary->click();
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->tbsSummary);
    EXPECT_TRUE(dlg->tbSummary->isHidden());
    EXPECT_EQ(dlg->mmoSummary->toPlainText().toStdString(), "No criteria has been selected.");
    // Typing one elevation limit switches on the vertical criterion as a whole, so the summary
    // also lists the total depths, with their opening range.
    Type(dlg->edtZMax, "1615");
    dlg->btnShowSummary->click();
    EXPECT_EQ(dlg->mmoSummary->toPlainText().toStdString(),
              "Boreholes will be Enabled for the following criteria:\n\nElevation values inside the range from " +
                  dlg->edtZMin->Text() + " to " + dlg->edtZMax->Text() + "\nTotal Depth values inside the range from " +
                  dlg->edtTDFrom->Text() + " to " + dlg->edtTDTo->Text());
    dlg->rbDisables->setChecked(true);   // the shown summary follows
    EXPECT_EQ(dlg->mmoSummary->toPlainText().toStdString().rfind("Boreholes will be Disabled", 0), 0u);
    dlg->rbEnables->setChecked(true);
    dlg->btnShowSQL->click();
    // The panel tbSummary belongs to the SQL page; the summary hides it.
    EXPECT_FALSE(dlg->tbSummary->isHidden());
    EXPECT_FALSE(dlg->mmoSummary->isReadOnly());
    EXPECT_EQ(dlg->mmoSummary->toPlainText().toStdString().rfind("UPDATE ", 0), 0u);
    // The SQL shown (and edited) in the memo is what Apply runs.
    dlg->mmoSummary->setPlainText("UPDATE Location SET Enabled = 1 WHERE Name = 'EX-3'");
    // EX-3 is not what the controls would select on their own, so the result shows which statement
    // was run.
    Set_All(false);
    dlg->btnApply->click();
    EXPECT_EQ(Enabled(), "EX-3\n");
}

// Applies a selection, exports it, clears the flags and replays the file. The boreholes enabled by
// Apply are the measure for the replay, so the expected names need not be written out.
TEST_F(Select_Boreholes, ScriptOutputReplaysThroughTheExecutorAndEnablesTheSameBoreholes)
{
    REQUIRE_TOOL("sqlite3");
    const struct {
        const char* Name;
        std::function<void(TdlgSelectBoreholes&)> Set;
    } cases[] = {
        {"outside rectangle",
         [](TdlgSelectBoreholes& d) {
             Type(d.edtXMin, "500000");
             Type(d.edtXMax, "500200");
             Type(d.edtYMin, "4400000");
             Type(d.edtYMax, "4400150");
             d.rbOutside->setChecked(true);
         }},
        {"circle and interval values",
         [](TdlgSelectBoreholes& d) {
             d.rbCircular->setChecked(true);
             Type(d.edtXMid, "500300");
             Type(d.edtYMid, "4400200");
             // EX-2 lies about 54 from the centre and passes. EX-1 and EX-3 are more than 220
             // away, outside the radius of 120.
             Type(d.edtRadius, "120");
             Choose(d.cbxINames, "Grade");
             Type(d.edtIMin, "3.5");
         }},
        {"text condition",
         [](TdlgSelectBoreholes& d) {
             d.ckbxSurface->setChecked(false);
             d.cbxOptFields->setCurrentIndex(d.cbxOptFields->findData(QString("Name")));
             d.cbxOp->setCurrentIndex(d.cbxOp->findText("like"));
             // The % stands for any run of characters, an empty one included, so the pattern
             // matches EX-3 and keeps its meaning through the file and back.
             Type(d.edtOptValue, "EX-%3");
             d.btnOptAdd->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_All(false);
        auto dlg = Open(vnsmSelect);
        c.Set(*dlg);
        dlg->btnShowSQL->click();
        dlg->btnApply->click();
        const std::string applied = Enabled();
        // An empty result would match a replay that did nothing.
        ASSERT_NE(applied, "\n");
        // The exported command file, its title answered through the dialog service.
        const std::string file = folder + "Selection.VnCmd";
        {
            Interactive();
            TDialog_Recorder dialogs;
            TDialogAnswer save;
            save.ModalResult = mrOk;
            save.Value = file;
            TDialogAnswer title;
            title.ModalResult = mrOk;
            title.Value = "Select the wells";
            // The answers are used in this order: the file name first, then the title that ends up
            // on the EXECUTE line.
            dialogs.answers = {save, title};
            dlg->Export_To_Command_File();
            ASSERT_EQ(dialogs.asked.size(), 2u);
            EXPECT_EQ(dialogs.asked[0].Caption, "Save SQL to Command file");
            dna->Set_Batch_Mode(true);
        }
        // Read as binary so that the CR LF line ends reach the check below unchanged.
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("EXECUTE: 1 SQLSTATEMENT_CMD Select the wells\r\nGENERAL SQL_STMNT UPDATE "), std::string::npos) << text;
        // The window is gone and the flags are cleared, so the boreholes enabled afterwards come
        // from the command file.
        dlg.reset();
        Set_All(false);
        EXPECT_EQ(Run_Command_Line_Playlist(file), 0);
        EXPECT_EQ(Enabled(), applied);
        dna->Set_Batch_Mode(true);
        // Playlist mode is reset by hand, so that the next case starts outside a playlist as this
        // one did.
        dna->Playlist_Mode = false;
    }
}

TEST_F(Select_Boreholes, PolygonPickerWithoutTheTableListReportsItselfAsNotBuilt)
{
    // An empty set of dialogs leaves the picker without a function. The call returns the previous
    // set, which has to be put back at the end because it is shared by the program.
    TMenu_Dialogs saved = Set_Menu_Dialogs({});
    auto dlg = Open();
    Interactive();
    TDialog_Recorder dialogs;
    dlg->btnPolyTable->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "The table list is not available yet.");
    EXPECT_EQ(dialogs.asked[0].DlgType, mtError);
    // The button shows the chosen table's name, so it must stay blank after the failed pick.
    EXPECT_EQ(dlg->btnPolyTable->text().toStdString(), "");
    Set_Menu_Dialogs(std::move(saved));
}

TEST_F(Select_Boreholes, PolygonTableChosenInThePickerSelectsTheBoreholesInside)
{
    REQUIRE_TOOL("sqlite3");
    // "Area" holds EX-1 and EX-2 (south of 4400300); "Empty" lies away from every borehole.
    const auto polygon = [&](const char* Name, std::vector<std::pair<double, double>> Points) {
        // Makes a polygon table in the project database with one posted row for each corner. The
        // corners are listed once, without repeating the first to close the shape.
        TPolygon t;
        t.LoadTableDefinition(Name, &dm->dmConnection);
        t.Open();
        for (const auto& [x, y] : Points) {
            t.DataSet->Append();
            t.DataSet->FieldByName("X").SetValue(TVariant(x));
            t.DataSet->FieldByName("Y").SetValue(TVariant(y));
            t.DataSet->Post();
        }
    };
    dna->Set_Batch_Mode(false);   // batch runs make no new tables
    polygon("Area", {{500000, 4400000}, {500400, 4400000}, {500400, 4400300}, {500000, 4400300}});
    polygon("Empty", {{0, 0}, {10, 0}, {10, 10}});
    dna->Set_Batch_Mode(true);
    std::string picked;
    TMenu_Dialogs d;
    // Stands in for the list window closed with OK. It reads picked by reference, so the test
    // changes the next answer by assigning to that variable.
    d.Pick_Table_From_List = [&picked](const std::string& Caption, std::string& Name, TMTableType Kind) {
        EXPECT_EQ(Caption, "Polygon Table");
        EXPECT_EQ(Kind, mttPolygon);
        Name = picked;
        return true;
    };
    TMenu_Dialogs saved = Set_Menu_Dialogs(d);
    Set_All(false);
    auto dlg = Open(vnsmSelect);
    // The polygon takes the place of the rectangle as the surface shape and turns to its own page,
    // where the table button is.
    dlg->rbPolygon->setChecked(true);
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->tbsPolygon);
    picked = "Area";
    dlg->btnPolyTable->click();
    EXPECT_EQ(dlg->btnPolyTable->text().toStdString(), "Area");
    dlg->btnApply->click();
    EXPECT_EQ(Enabled(), "EX-1,EX-2\n");

    picked = "Empty";
    dlg->btnPolyTable->click();
    dlg->btnShowSQL->click();
    // A polygon without boreholes yields this message in place of a statement.
    EXPECT_EQ(dlg->mmoSummary->toPlainText().toStdString(), "Polygon \"Empty\" has no boreholes in it!");
    Interactive();
    TDialog_Recorder dialogs;
    dlg->btnShowSummary->click();   // the memo's text is not SQL then
    dlg->btnApply->click();
    // Exactly one question: Apply refuses with the message and runs nothing, which is why the
    // boreholes enabled through "Area" are still the enabled ones.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Polygon \"Empty\" has no boreholes in it!");
    EXPECT_EQ(Enabled(), "EX-1,EX-2\n");
    Set_Menu_Dialogs(std::move(saved));
}

// Goes through the launcher as a menu would, with the recorder giving the window's answer, so the
// command numbers, the mode they open and the work done on OK are tested together.
TEST_F(Select_Boreholes, FrameCommandsOpenTheWindowInTheirModeAndReopenTheList)
{
    REQUIRE_TOOL("sqlite3");
    EXPECT_TRUE(BM_Operation_Registered(BM_Operation::Select_By_Location));
    EXPECT_TRUE(BM_Operation_Registered(BM_Operation::Filter_By_Location));
    const struct {
        unsigned Command;
        TModalResult Answer;
        const char* Caption;
        const char* Enabled;
    } cases[] = {
        // Filter with the full extents enables every borehole; Cancel changes nothing.
        {114, mrOk, "Filter Boreholes", "EX-1,EX-2,EX-3"},
        {124, mrCancel, "Select Boreholes", "EX-1,EX-3"},
        {124, mrOk, "Select Boreholes", "EX-1,EX-2,EX-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        // EX-2 starts disabled, so OK shows as EX-2 coming back and Cancel as the list staying at
        // EX-1 and EX-3.
        dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = (Name <> 'EX-2')");
        TDialog_Recorder dialogs;
        TDialogAnswer a;
        a.ModalResult = c.Answer;
        dialogs.answers = {a};
        dna->Set_Batch_Mode(false);
        EXPECT_TRUE(Launch_Command_Reporting(c.Command, nullptr));
        dna->Set_Batch_Mode(true);
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.asked[0].Caption, c.Caption);
        EXPECT_EQ(Enabled(), std::string(c.Enabled) + "\n");
        // The borehole list must be open again after each command, after Cancel as well.
        EXPECT_TRUE(dm->qLocNames.Active());
    }
    // In batch mode nothing waits: the window answers Cancel.
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = (Name <> 'EX-2')");
    Set_Dialog_Batch_Mode(true);
    // The operation returns true although the window was cancelled, so the unchanged flags are
    // what shows that nothing was applied.
    EXPECT_TRUE(Run_BM_Operation(BM_Operation::Filter_By_Location, *bm));
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(Enabled(), "EX-1,EX-3\n");
}
