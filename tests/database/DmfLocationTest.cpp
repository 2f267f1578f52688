// The location list and record: sort order, the new-borehole protocol with its checks,
// lookups, enabled lists and their files, orientation and type lookups, and the editing rules
// of borehole tables.

#include "tests/database/DmfTestEnv.h"

#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"

#include <QImage>

namespace {

// Drives the data module against a small project of three boreholes and compares its datasets,
// return values and dialogs with what direct SQL finds in the tables. Two linked datasets carry
// most of the tests: qLocNames is the list and qLocData the full record of its current row, so
// moving, adding or cancelling in the first reloads or prepares the second. Rows written through
// Sql() or AddBorehole() bypass an open list, which is why tests close and reopen it where it must
// see them. An expected dialog is queued before the call that raises it.
class DmfLocation : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // These positions matter to the later tests: b1 and b3 share Easting 100 and lie 10 apart
        // in Northing, so a sort by Easting needs a second key and a point halfway between them is
        // a tie. b1 has a stickup of 12 - 10 = 2, and b2 is the disabled one.
        b1 = AddBorehole("B-1", 100, 200, 10, 50, 12);
        b2 = AddBorehole("B-2", 300, 200, 20, 60, -1e27, false);
        b3 = AddBorehole("C-3", 100, 210, 30, 70);
        // The rows go in before Open(), so the list starts with all three and stands on B-1.
        Open();
    }
    // Starts a new borehole in the list as the Borehole Manager does and types its values.
    void TypeNewBorehole(const std::string& name, bool withDepth = true)
    {
        // Appending to the list also opens a new row in qLocData, so the record is filled below
        // without an Append of its own. The name is typed in the list, the other values in the
        // record.
        dm->qLocNames.Append();
        dm->qLocNames.FieldByName("Name").SetAsString(name);
        dm->qLocData.FieldByName("Easting").SetAsFloat(5);
        dm->qLocData.FieldByName("Northing").SetAsFloat(6);
        dm->qLocData.FieldByName("Elevation").SetAsFloat(7);
        // Clear() leaves the depth null instead of zero, which is the state the required-value
        // check reports.
        if (withDepth) dm->qLocData.FieldByName("TotalDepth").SetAsFloat(8);
        else dm->qLocData.FieldByName("TotalDepth").Clear();
    }
    int b1 = 0, b2 = 0, b3 = 0;
};

}  // namespace

// Location_List_SQL is static and works on text alone, so no project is opened here. It replaces
// the ORDER BY part when the setting asks for another order and otherwise hands the text back as
// it was.
TEST(DmfSortOrder, TheListIsSortedByTheProjectSetting)
{
    const std::string base = "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} FROM {id Location} ORDER BY {id Name}";
    EXPECT_EQ(Tdmf::Location_List_SQL(base, "Name", "SQLite"), base) << "an unchanged setting keeps the text";
    EXPECT_EQ(Tdmf::Location_List_SQL(base, "", "SQLite"), base);
    const std::string head = "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} FROM {id Location} ORDER BY ";
    // The direction of Enabled depends on the engine: the same setting gives DESC for MSSQL and no
    // direction for SQLite.
    EXPECT_EQ(Tdmf::Location_List_SQL(base, "Enabled,Name", "MSSQL"), head + "{id Enabled} DESC,{id Name}");
    EXPECT_EQ(Tdmf::Location_List_SQL(base, "Enabled,Name", "SQLite"), head + "{id Enabled},{id Name}");
    // Text that already carries the MSSQL order must come back unchanged, so the rewrite can be
    // applied again to its own result.
    const std::string mssql = head + "{id Enabled} DESC,{id Name}";
    EXPECT_EQ(Tdmf::Location_List_SQL(mssql, "Enabled,Name", "MSSQL"), mssql);
    // With nothing to rewrite, the whole statement is replaced by the default list sorted by Name;
    // the Easting setting is not used.
    EXPECT_EQ(Tdmf::Location_List_SQL("SELECT 1", "Easting", "SQLite"), head + "{id Name}") << "no ORDER BY to rewrite";
    // A closing brace inside a field name would end the {id ...} macro early. With that name
    // dropped no sort field is left, so the order falls back to Name.
    EXPECT_EQ(Tdmf::Location_List_SQL(base, "Bad}Name", "SQLite"), head + "{id Name}") << "names the macro cannot carry are dropped";
}

TEST_F(DmfLocation, TheListFollowsTheSortSettingAndLoadsTheCurrentRecord)
{
    EXPECT_EQ(dm->Total_Logs(), 3);
    EXPECT_EQ(dm->Current_Log(), b1);
    EXPECT_EQ(dm->qLocData.FieldByName("Name").AsString(), "B-1");
    EXPECT_EQ(dm->qLocData.FieldByName("Easting").DisplayFormat(), Float_Display_Format);
    dm->WriteString("General", "Location_Sort_Fields", "Easting DESC,Name");
    // The new order takes effect when the list is opened again, so it is closed and reopened after
    // the setting is written.
    dm->qLocNames.Close();
    dm->qLocNames.Open();
    // The setting's DESC is dropped: Easting ascending, then Name.
    EXPECT_EQ(dm->Current_Log(), b1);
    // By Name the second row would be B-2. By Easting and then Name the order is B-1 (100), C-3
    // (100), B-2 (300), so landing on C-3 proves that both keys are used; a descending Easting
    // would have put B-2 first.
    dm->qLocNames.Next();
    EXPECT_EQ(dm->Current_Log(), b3);
    EXPECT_EQ(dm->qLocData.FieldByName("Name").AsString(), "C-3") << "the record follows the list";
}

TEST_F(DmfLocation, ANewBoreholeIsWrittenOnceAndBecomesCurrent)
{
    // An older borehole with the same name makes a search by name ambiguous, so the new row can be
    // told apart by its id alone.
    AddBorehole("Twin", 0, 0, 0, 1);
    dm->qLocNames.Close();
    dm->qLocNames.Open();
    int beforeInsertPosts = 0;
    // The callback counts how often the record is about to be inserted; a second write within the
    // same Post would show as 2.
    dm->OnLocDataBeforeInsertPost = [&](Tdmf&) { ++beforeInsertPosts; };
    TypeNewBorehole("Twin");
    EXPECT_TRUE(dm->qLocData.FieldByName("pls_fwl").AsBoolean()) << "the record starts with a borehole's defaults";
    EXPECT_EQ(dm->qLocData.FieldByName("SymbolTypeId").AsInteger(), 14);
    EXPECT_EQ(dm->qLocData.FieldByName("pj4_paramstr").AsString(), "+proj=utm +zone=13 +ellps=WGS84");
    // The list's Post writes the row through qLocData, reloads, and then raises EAbort to stop the
    // list's own insert. The exception therefore also ends a successful save, and callers must
    // look at the dataset state or the table to learn the outcome.
    EXPECT_THROW(dm->qLocNames.Post(), EAbort) << "the list never posts its own new row";

    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE Name = 'Twin'"), 2);
    // Three boreholes from SetUp, the older Twin and the new one make 5; a second insert by the
    // list would make 6.
    EXPECT_EQ(Count("SELECT Count(*) FROM Location"), 5);
    const int newest = Scalar("SELECT Max(BhId) FROM Location").AsInteger();
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    EXPECT_EQ(dm->Current_Log(), newest) << "the new row, not the older borehole of the same name";
    EXPECT_EQ(dm->qLocData.FieldByName("BhId").AsInteger(), newest);
    EXPECT_EQ(dm->qLocData.FieldByName("TotalDepth").AsFloat(), 8);
    // After the save _bhid is back at -1, so no id from this insert is carried over to the next
    // one.
    EXPECT_EQ(dm->_bhid, -1);
    EXPECT_EQ(beforeInsertPosts, 1);
    // A new borehole starts out marked for the XYZ calculation, although the test never sets that
    // flag.
    EXPECT_EQ(Scalar("SELECT NeedXYZCalc FROM Location WHERE BhId = :b", {TVariant(newest)}).AsInteger(), 1);
}

TEST_F(DmfLocation, RequiredValuesKeepTheNewRowOpen)
{
    // The name and coordinates are typed and only the total depth is missing, so the depth check
    // is the one that stops the save.
    TypeNewBorehole("B-9", false);
    dialogs.Expect(TDialogKind::dkTask, "Borehole Total Depth must have a value.", mrOk);
    EXPECT_THROW(dm->qLocNames.Post(), EAbort);
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked().back().Title, "Value required");
    // Unlike the EAbort after a successful save, this one leaves both datasets in dsInsert, so the
    // typed values survive and the user can complete them.
    EXPECT_EQ(dm->qLocNames.State(), dsInsert);
    EXPECT_EQ(dm->qLocData.State(), dsInsert);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location"), 3);

    // The depth is now filled and the name emptied, which moves the failure on to the name check
    // while the same new row is still open.
    dm->qLocData.FieldByName("TotalDepth").SetAsFloat(9);
    dm->qLocNames.FieldByName("Name").SetAsString("");
    dialogs.Expect(TDialogKind::dkTask, "(Press \"Esc\" in the Borehole Name field to Cancel)", mrOk);
    EXPECT_THROW(dm->qLocNames.Post(), EAbort);
    dm->qLocNames.FieldByName("Name").SetAsString("B-9");
    // EAbort comes here too, but this time both values are present and the row has been saved; the
    // count on the next line tells the two outcomes apart.
    EXPECT_THROW(dm->qLocNames.Post(), EAbort);
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE Name = 'B-9'"), 1);
}

TEST_F(DmfLocation, AProjectWithoutUnitsAsksForThemBeforeABorehole)
{
    TProjectUnitFields u = proj->Unit_Fields();
    // Only the Z units are made undefined. The XY units and the zone stay set, so the wizard can
    // be seen to receive them as presets.
    u.ZUnits = Units_Undefined;
    proj->Set_Unit_Fields(u);
    int asked = 0;
    dm->Hooks.UnitsOnlyWizard = [&](TUnitz& u, TVN_Units&) {
        ++asked;
        EXPECT_EQ(u.XY_Units, XY_UTM_Meters) << "preset with what is set";
        EXPECT_EQ(u.SPC_Zone, 502);
        // Returning false means the user gave up, so Append is aborted and the list stays in
        // browse state with no half-started row.
        return false;
    };
    EXPECT_THROW(dm->qLocNames.Append(), EAbort);
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    // The accepting wizard returns its choice in two places: the project units through the first
    // argument and the output units through the second.
    dm->Hooks.UnitsOnlyWizard = [&](TUnitz& u, TVN_Units& out) {
        ++asked;
        u.Z_Units = Linear_Feet;
        u.XY_Units = XY_UTM_Feet;
        out = XY_UTM_Feet;
        return true;
    };
    dm->qLocNames.Append();
    // Each Append asked once: the refused one and the accepted one.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dm->qLocNames.State(), dsInsert);
    // The units are stored under their constant names, the project's in DBUnits and the output
    // units in a separate Units section.
    EXPECT_EQ(dm->ReadString("DBUnits", "Z Units", ""), "Linear_Feet");
    EXPECT_EQ(dm->ReadString("Units", "Output Units", ""), "XY_UTM_Feet");
    dm->qLocNames.Cancel();
    EXPECT_EQ(dm->qLocData.State(), dsBrowse) << "the cancelled row reloads the current record";
}

TEST_F(DmfLocation, LookupsByNameIdPointAndCollar)
{
    EXPECT_EQ(dm->GetBoreholeByName("C-3"), b3);
    EXPECT_EQ(dm->GetBoreholeByName("Nope"), -1);
    // The borehole exists, but this lookup answers for a disabled one just as for an unknown name,
    // with -1.
    EXPECT_EQ(dm->GetBoreholeByNameEnabled("B-2"), -1) << "disabled";
    EXPECT_EQ(dm->GetBhName(b2), "B-2");
    EXPECT_EQ(dm->GetBhName(999), "");
    EXPECT_EQ(dm->Enabled_Logs(), 2);
    // Stickup is collar elevation minus ground elevation, 12 - 10 = 2. A borehole without a collar
    // value and an unknown id both give 0, so 0 does not prove that the borehole exists.
    EXPECT_DOUBLE_EQ(dm->GetBhStickup(b1), 2);
    EXPECT_EQ(dm->GetBhStickup(b3), 0);
    EXPECT_EQ(dm->GetBhStickup(999), 0);

    std::string name;
    double e = -1, n = -1;
    // B-2 at (300, 200) is about 14 away. With disabled boreholes left out, B-1 at about 190.3
    // just beats C-3 at about 191.0.
    EXPECT_EQ(dm->GetClosestPoint(290, 190, false, name, e, n), b2);
    EXPECT_EQ(name, "B-2");
    EXPECT_EQ(e, 300);
    EXPECT_EQ(dm->GetClosestPoint(290, 190, true, name, e, n), b1) << "the nearest enabled one";
    // The point lies 5 from both B-1 (Northing 200) and C-3 (Northing 210).
    EXPECT_EQ(dm->GetClosestPoint(100, 205), b1) << "equal distances: the first returned wins";
    // The arguments are both input and output: (120, 220) is overwritten with C-3's position,
    // about 22.4 away against 28.3 for B-1.
    double x = 120, y = 220;
    dm->ClosestPoint(x, y, true);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 210);

    double cx, cy, cz, td, ce;
    dm->GetXYZValues(b1, cx, cy, cz, td, ce);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cz, 10);
    EXPECT_EQ(ce, 12);
    EXPECT_EQ(td, 50);

    // A comment of blanks counts as empty in the title: the field is skipped together with its
    // separator, giving "C-3-30" and not "C-3-  -30".
    Sql("UPDATE Location SET Comments = '  ' WHERE BhId = " + std::to_string(b3));
    EXPECT_EQ(dm->GetBoreholeTitle(b1, "Name,Easting", " / "), "B-1 / 100");
    EXPECT_EQ(dm->GetBoreholeTitle(b3, "Name,Comments,Elevation", "-"), "C-3-30");
    // An empty field list falls back to the borehole's name.
    EXPECT_EQ(dm->GetBoreholeTitle(b3, "", "-"), "C-3");
    EXPECT_EQ(dm->GetBoreholeTitle(999, "Name", "-"), "");
    // The field list becomes part of the SQL text, so a name that would close the {id ...} macro
    // has to be refused with an error before it is used.
    EXPECT_THROW(dm->GetBoreholeTitle(b1, "Name} FROM x;--", "-"), EDatabaseError);

    Sql("UPDATE Location SET Enabled = 0");
    // When no borehole qualifies, the outputs are reset too, so the name and position of the
    // previous search do not linger.
    EXPECT_EQ(dm->GetClosestPoint(0, 0, true, name, e, n), -1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(e, 0);
}

TEST_F(DmfLocation, EnabledListsRoundTripThroughATextFile)
{
    TSuperGrid sheet;
    sheet.Clear(3, 10);
    // The sheet is cut down from the 10 rows it was given, and the names go into column 2 below
    // the header in row 0. B-2 is disabled and therefore absent.
    dm->Export_Enabled(sheet, true);
    EXPECT_EQ(sheet.Cells(2, 0), "Borehole");
    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Cells(2, 1), "B-1");
    EXPECT_EQ(sheet.Cells(2, 2), "C-3");
    EXPECT_TRUE(sheet.Modified());

    // The list as a file: a header, a rule, a dotted line, a stranger and a blank line.
    const std::string file = folder + "enabled.txt";
    // The names are altered on purpose: B-1 is followed by dots and C-3 is in lower case, so the
    // import has to strip the filler and ignore case to find them.
    Write_Bytes(file, "Borehole\n--------\n" + sheet.Cells(2, 1) + " ........\n" + Lower_Case(sheet.Cells(2, 2)) + "\nZ-99\n\n");
    dm->Enable_All(false);
    EXPECT_EQ(dm->Enabled_Logs(), 0);
    // The list is moved off its first row, because an import that merely reopened it would end on
    // B-1.
    dm->qLocNames.Locate("Name", TVariant("C-3"));
    dm->Import_Enabled(file, true, false, false, {14, 0});
    EXPECT_EQ(dm->Enabled_Names(true), (std::vector<std::string>{"B-1", "C-3"}));
    EXPECT_TRUE(log.Has("Borehole: \"Z-99\" was not found."));
    EXPECT_EQ(log.Lines.back(), "Info: 2 boreholes were updated");
    EXPECT_EQ(dm->Current_Log(), b3) << "the list comes back to the borehole that was current";

    // Both boreholes are already enabled, so the same file changes nothing. Without FLIP_OFF the
    // count covers real changes, not matched names.
    dm->Import_Enabled(file, true, false, false, {14, 0});
    EXPECT_EQ(log.Lines.back(), "Info: No boreholes were updated");

    // From the settings: enable the listed ones after switching all off, with a symbol.
    Sql("UPDATE Location SET Enabled = 1");
    Write_Opt_Bool(nullptr, "TXT_2_ENABLED", "FLIP_OFF", true);
    Write_Opt_Bool(nullptr, "TXT_2_ENABLED", "SET_SYMBOL", true);
    Write_Opt_Symbol(nullptr, "TXT_2_ENABLED", "CUSTOM_SYMBOL", {7, 255});
    Write_Opt_Filename(nullptr, "TXT_2_ENABLED", "FILE_NAME", file);
    // Without arguments the import takes the file, the symbol and the switches from the stored
    // options written above.
    dm->Import_Enabled();
    // Passing false asks for the disabled names: B-2 is not in the file, so it was switched off
    // and stayed off.
    EXPECT_EQ(dm->Enabled_Names(false), std::vector<std::string>{"B-2"});
    EXPECT_EQ(log.Lines.back(), "Info: 3 boreholes were updated") << "with FLIP_OFF the total is reported";
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE SymbolTypeId = 7 AND Color = 255"), 2)
        << "the listed ones were switched off first, then on again with the symbol";

    Write_Bytes(file, "B-2\n");
    // With FLIP_OFF false the import only adds: B-1 and C-3 keep their state and symbol, and B-2
    // joins them, which makes 3.
    Write_Opt_Bool(nullptr, "TXT_2_ENABLED", "FLIP_OFF", false);
    dm->Import_Enabled();
    EXPECT_EQ(Count("SELECT Count(*) FROM Location WHERE SymbolTypeId = 7 AND Color = 255"), 3);
    dm->Import_Enabled(folder + "missing.txt", true, true, false, {14, 0});
    EXPECT_EQ(dm->Enabled_Logs(), 3) << "a missing file does nothing";
}

TEST_F(DmfLocation, OrientationConventionsAndTypeLookups)
{
    AddSurvey(b1, 0, 10, 0);
    std::vector<TSurveyRec> s;
    dm->Orientation_Survey(b1, s);
    EXPECT_EQ(s.at(0).Inclination, 0);
    dm->WriteInteger("General", "OrientationOffset", 90);
    // The survey is stored with inclination 0. An offset of 90 is subtracted on reading, so 0
    // becomes -90; the stored row is not changed.
    dm->Orientation_Survey(b1, s);
    EXPECT_EQ(s.at(0).Inclination, -90);
    dm->WriteInteger("General", "OrientationOffset", 180);
    // An offset of 180 turns into a sign change within the SQL itself. The result keeps the column
    // name Inclination, so code reading the query need not know about the convention.
    EXPECT_EQ(dm->GetOrientationQryString("O."), "(-1 * O.{id Inclination}) as {id Inclination}");
    dm->WriteInteger("General", "OrientationOffset", 45);
    // Offsets other than the known conventions raise an exception instead of returning unconverted
    // angles.
    EXPECT_THROW(dm->GetOrientationQryString(b1), Exception);

    struct Case {
        double v;
        int from, to;
        double r;
    };
    // The three conventions differ by a shift or a sign. From 0 to 90 adds 90 (-90 gives 0), from
    // 90 to 0 subtracts it (10 gives -80), 0 and 180 are negatives of each other, and between 90
    // and 180 the result is 90 minus the value (10 gives 80). Equal conventions return the value
    // as it is.
    for (const Case& c : {Case{-90, 0, 90, 0}, Case{-30, 0, 180, 30}, Case{10, 90, 0, -80}, Case{10, 90, 180, 80},
                          Case{10, 180, 0, -10}, Case{10, 180, 90, 80}, Case{5, 90, 90, 5}})
        EXPECT_EQ(Tdmf::NewInclination(c.v, c.from, c.to), c.r) << c.from << "->" << c.to;
    EXPECT_THROW(Tdmf::NewInclination(1, 45, 0), Exception);

    // The type with id 7 is named "3" so that one text matches both a name and another type's id.
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (3, 'Gamma'), (7, '3')");
    EXPECT_EQ(dm->GetTrackId("Gamma", dttPData), 3);
    EXPECT_EQ(dm->GetTrackId("3", dttPData), 7) << "a type named by the text comes first";
    EXPECT_EQ(dm->GetTrackId(" 7 ", dttPData), 7) << "else the id of that number";
    // A number is accepted only if a type with that id exists; otherwise the answer is -1, as for
    // an unknown name.
    EXPECT_EQ(dm->GetTrackId("8", dttPData), -1);
    EXPECT_EQ(dm->GetTrackId("Gamma", dttUnknown), -1);
    EXPECT_EQ(dm->Track_Title(dttPData, 7), "3");
    EXPECT_EQ(dm->Track_Title(dttPData, 99), "");
    EXPECT_EQ(dm->TrackNames(dttUnknown), nullptr);
    Sql("INSERT INTO LithType (LithTypeId, Name) VALUES (4, 'Clay')");
    EXPECT_EQ(dm->GetLayerId("Clay", lttLith), 4);
    // The whole name must match, so "Clay" is not found through a longer text that begins with it.
    EXPECT_EQ(dm->GetLayerId("clay stone", lttLith), -1);

    // The switch is read for each table by its name from the DepthsMeasure section, and a missing
    // entry counts as off.
    EXPECT_FALSE(dm->UseDepthOffset("Lithology"));
    dm->WriteInteger("DepthsMeasure", "Lithology", 1);
    EXPECT_TRUE(dm->UseDepthOffset("Lithology"));
    Sql("INSERT INTO Lithology (BhId, Depth1, LithTypeId) VALUES (" + std::to_string(b1) + ", 1, 4)");
    dm->Delete_From_Table("Lithology", b1);
    EXPECT_EQ(Count("SELECT Count(*) FROM Lithology"), 0);
}

TEST_F(DmfLocation, TypeNameDatasetsKeepAnUndefinedType)
{
    // A stored type needs a page of its kind, as every opened project has.
    Sql("INSERT INTO BoreholeManagerPage (PageKind, Caption, SortOrder, Visible) VALUES (1, 'I-Data', 1, 1)");
    ASSERT_TRUE(dm->TrackNames(dttIData));
    // Opening the name list on an empty type table is what writes the "Undefined" row; nothing
    // else here inserts it.
    dm->qIntervalNames.Open();
    EXPECT_EQ(Count("SELECT Count(*) FROM IntervalType"), 1);
    EXPECT_EQ(Scalar("SELECT Name FROM IntervalType").AsString(), "Undefined");
    EXPECT_EQ(Scalar("SELECT SortOrder FROM IntervalType").AsFloat(), 1);
    dm->qIntervalNames.Append();
    // A new type is offered the next sort position, 1 + 1 = 2, and the Cancel below keeps it out
    // of the table.
    EXPECT_EQ(dm->qIntervalNames.FieldByName("SortOrder").AsFloat(), 2);
    dm->qIntervalNames.Cancel();

    // Unused "Undefined" types go once their table has rows of other types.
    Sql("INSERT INTO IntervalType (Name) VALUES ('Gold')");
    // "Undefined" took id 1, so 2 refers to Gold. This row puts Gold in use and leaves "Undefined"
    // without any data.
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2) VALUES (" + std::to_string(b1) + ", 2, 0, 1)");
    dm->ClearUndefinedTrack(dttIData);
    EXPECT_EQ(Count("SELECT Count(*) FROM IntervalType"), 1);

    std::unique_ptr<TFDQuery> units = dm->GetUnits(lttLith, false, "");
    EXPECT_EQ(units->RecordCount(), 1) << "an empty type table gets an Undefined type shown in the legend";
    EXPECT_EQ(units->FieldByName("Name").AsString(), "Undefined");
    // The renamed type still exists but is hidden from the legend. GetUnits finds no type to show
    // and adds a fresh "Undefined" beside it, hence two rows.
    Sql("UPDATE LithType SET Name = 'Sand', ShowInLegend = 0");
    EXPECT_EQ(dm->GetUnits("LithType", false, "GValue")->FieldByName("Name").AsString(), "Undefined");
    EXPECT_EQ(Count("SELECT Count(*) FROM LithType"), 2);
    EXPECT_THROW(dm->GetUnits(lttUnknown, true, ""), EAssertionFailed);
}

TEST_F(DmfLocation, LayerRowsGetTheirTypeAndUntouchedRowsDisappear)
{
    TFDQuery lith(&dm->dmConnection);
    lith.SetSQL("SELECT * FROM {id Lithology} WHERE {id BhId} = :BhId");
    // The query gets the same handlers that fill and check a borehole table in use: one runs when
    // a row is started, the other can abort its Post.
    lith.AfterInsert = [this](TDataSet& d) { dm->DataSetAfterInsert(d); };
    lith.BeforePost = [this](TDataSet& d) { dm->qBeforePost(d); };
    dm->RefreshDataset(lith, b1, false);
    lith.Append();
    lith.FieldByName("Depth1").SetAsFloat(3);
    dialogs.Expect(TDialogKind::dkMessage, "The Lithology must have a type value.", mrOk);
    // No lithology type exists yet, so none can be filled in. A depth was typed, so the row stays
    // open for correction instead of being dropped.
    EXPECT_THROW(lith.Post(), EAbort);
    EXPECT_EQ(lith.State(), dsInsert);
    Sql("INSERT INTO LithType (LithTypeId, Name) VALUES (5, 'Sand'), (6, 'Clay')");
    // The same open row is posted again. Types now exist, so the missing one is filled in with
    // Sand, id 5, and no message appears.
    lith.Post();
    EXPECT_EQ(Scalar("SELECT LithTypeId FROM Lithology").AsInteger(), 5);

    lith.Append();
    EXPECT_EQ(lith.FieldByName("BhId").AsInteger(), b1);
    // Here EAbort means the opposite of the earlier one: the row holds nothing but its automatic
    // borehole id, so it is cancelled and the dataset returns to browse.
    EXPECT_THROW(lith.Post(), EAbort) << "nothing typed: the row is dropped without a message";
    EXPECT_EQ(lith.State(), dsBrowse);
    EXPECT_EQ(Count("SELECT Count(*) FROM Lithology"), 1);

    dm->qLocNames.Close();
    Sql("DELETE FROM Lithology; DELETE FROM Location");
    dm->qLocNames.Open();
    dialogs.Expect(TDialogKind::dkMessage, "You must first create a Borehole.", mrOk);
    // With the location list empty there is no current borehole to own the row, so Append is
    // refused before anything can be typed.
    EXPECT_THROW(lith.Append(), EAbort);
    dialogs.Verify();
}

TEST_F(DmfLocation, SurveyChangesMarkTheirBorehole)
{
    // The flags are cleared by direct SQL and the list is reopened, so that its own copy also
    // starts at 0 and stands on B-1.
    Sql("UPDATE Location SET NeedXYZCalc = 0");
    dm->qLocNames.Close();
    dm->qLocNames.Open();
    TFDQuery survey(&dm->dmConnection);
    survey.SetSQL("SELECT * FROM {id Orientation} WHERE {id BhId} = :BhId");
    survey.BeforePost = [this](TDataSet& d) { dm->OrientationBeforePost(d); };
    dm->RefreshDataset(survey, b3, false);
    survey.Append();
    survey.FieldByName("BhId").SetAsInteger(b3);
    survey.FieldByName("Depth").SetAsFloat(10);
    // C-3 is not the current borehole, so its flag is written straight to the table.
    survey.Post();
    EXPECT_EQ(Scalar("SELECT NeedXYZCalc FROM Location WHERE BhId = :b", {TVariant(b3)}).AsInteger(), 1);
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse) << "another borehole than the current one leaves the list alone";

    dm->RefreshDataset(survey, b1, false);
    survey.Append();
    survey.FieldByName("BhId").SetAsInteger(b1);
    survey.FieldByName("Depth").SetAsFloat(10);
    survey.Post();
    // B-1 is current, so the mark is made in the list's row, which is left in edit state. It
    // reaches the table only when the list is posted.
    EXPECT_EQ(dm->qLocNames.State(), dsEdit);
    EXPECT_TRUE(dm->qLocNames.FieldByName("NeedXYZCalc").AsBoolean());
    dm->qLocNames.Post();
    EXPECT_EQ(Scalar("SELECT NeedXYZCalc FROM Location WHERE BhId = :b", {TVariant(b1)}).AsInteger(), 1);
}

TEST_F(DmfLocation, BitmapRowsAreMeasuredFromTheirImage)
{
    QImage image(50, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(folder + "core.png")));
    Sql("INSERT INTO BitmapType (Name) VALUES ('Core')");
    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM {id Bitmap} WHERE {id BhId} = :BhId");
    dm->RefreshDataset(q, b1, false);
    struct Case {
        double d1, d2;
        int header, footer;
        double adj1, adj2;
        bool ok;
        const char* message;
    };
    // In the first case pixels 100 to 300 of 400 cover depths 10 to 20, which is 0.05 per pixel.
    // The 100 pixels above and below add 5 each, so the whole image spans 5 to 25. The second case
    // has its depths reversed and is corrected to 10 to 20. In the third the header leaves no
    // image below it, so the plain depths are kept and DataOk is false.
    for (const Case& c : {Case{10, 20, 100, 300, 5, 25, true, nullptr}, Case{20, 10, 0, 0, 10, 20, true, "depths were switched"},
                          Case{10, 20, 400, -1, 10, 20, false, "header and footer"}}) {
        // The footers 300, 0 and -1 differ, so the number in a failure message identifies the
        // case.
        SCOPED_TRACE(c.footer);
        q.Append();
        q.FieldByName("BhId").SetAsInteger(b1);
        q.FieldByName("BitmapTypeId").SetAsInteger(1);
        q.FieldByName("Depth1").SetAsFloat(c.d1);
        q.FieldByName("Depth2").SetAsFloat(c.d2);
        q.FieldByName("Header").SetAsInteger(c.header);
        q.FieldByName("Footer").SetAsInteger(c.footer);
        q.FieldByName("Filename").SetAsString("core.png");
        if (c.message) dialogs.Expect(TDialogKind::dkMessage, c.message, mrOk);
        dm->CheckBitmap(q);
        EXPECT_DOUBLE_EQ(q.FieldByName("Depth1Adj").AsFloat(), c.adj1);
        EXPECT_DOUBLE_EQ(q.FieldByName("Depth2Adj").AsFloat(), c.adj2);
        EXPECT_EQ(q.FieldByName("BitmapHeight").AsInteger(), 400);
        EXPECT_EQ(q.FieldByName("DataOk").AsBoolean(), c.ok);
        // The row is dropped after the checks, so nothing is stored and each case starts from a
        // new one.
        q.Cancel();
    }
    q.Append();
    q.FieldByName("Depth1").SetAsFloat(1);
    q.FieldByName("Depth2").SetAsFloat(2);
    q.FieldByName("Filename").SetAsString("missing.png");
    // The stored file name is relative; the message shows it resolved against the project folder.
    dialogs.Expect(TDialogKind::dkMessage, "Bitmap \"File Name\" is bad. (" + folder + "missing.png)", mrOk);
    dm->CheckBitmap(q);
    EXPECT_FALSE(q.FieldByName("DataOk").AsBoolean());
    q.Cancel();
    dialogs.Verify();
}

TEST_F(DmfLocation, ColumnNamesOfTheDownholeGrids)
{
    TClientDataSet grid;
    for (const char* n : {"BhId", "Depth1", "Depth2", "X1", "Gold_ppm"}) grid.FieldDefs().Add(n, ftFloat);
    grid.CreateDataSet();
    // The 4 says how many leading columns are fixed: BhId, Depth1, Depth2 and X1. Gold_ppm comes
    // fifth, so its name does not clash.
    EXPECT_THROW(Tdmf::CheckTrackColumnName("Depth2", grid, 4), EDatabaseError);
    EXPECT_THROW(Tdmf::CheckTrackColumnName("X 1", grid, 4), EDatabaseError) << "its identifier form clashes";
    EXPECT_NO_THROW(Tdmf::CheckTrackColumnName("Gold_ppm", grid, 4)) << "not a fixed column";

    Sql("INSERT INTO IntervalType (Name) VALUES ('X'), ('X!')");
    dm->qIntervalNames.Open();
    dm->qIntervalNames.Locate("Name", TVariant("X!"));
    std::string name = "X";
    int counter = -1;
    // "X" is already taken, so a two-digit suffix is added, starting from _00. The search must
    // leave the dataset on the row it stood on, "X!".
    Tdmf::MakeUniqueTrackFieldName(dm->qIntervalNames, {"X"}, name, counter);
    EXPECT_EQ(name, "X_00");
    EXPECT_EQ(dm->qIntervalNames.FieldByName("Name").AsString(), "X!");
    name = "X";
    // The counter is passed by reference and is set back to -1 first, so numbering starts afresh;
    // with X_00 taken as well, the result is X_01.
    Tdmf::MakeUniqueTrackFieldName(dm->qIntervalNames, {"X", "X_00"}, name, counter = -1);
    EXPECT_EQ(name, "X_01");

    dm->qIntervalNames.Edit();
    // Without a page of that kind and caption the assignment fails instead of leaving the type
    // without a page.
    EXPECT_THROW(dm->AssignTrackPage(dm->qIntervalNames, 1, "I-Data"), EDatabaseError);
    Sql("INSERT INTO BoreholeManagerPage (PageKind, Caption, Visible) VALUES (2, 'P-Data', 1), (1, 'Other', 0), (1, 'I-Data', 1)");
    dm->AssignTrackPage(dm->qIntervalNames, 1, "I-Data");
    // I-Data is the third page inserted; the other two differ from it in caption.
    EXPECT_EQ(dm->qIntervalNames.FieldByName("Page").AsInteger(), 3);
    dm->qIntervalNames.Cancel();
}
