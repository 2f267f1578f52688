// The borehole module as a whole: opening and re-opening the database with its announcements,
// the login, the error handlers, table listing, the version, project information items,
// subsites and the list of XYZ update queries.

#include "tests/database/DmfTestEnv.h"

namespace {

struct TRecordingObserver : UObserver::IObserver {
    std::vector<TConnectionOperation> ops;
    // The list keeps the order of the announcements, so a test can compare the whole sequence and
    // not just a count.
    void UpdateV(void*, TConnectionOperation op) override { ops.push_back(op); }
};

// Counts each notice whatever its sender or operation. The counter holds a reference, so the int
// it is given must outlive it.
struct TNoticeCounter : UObserver::IObserver {
    explicit TNoticeCounter(int& n) : count(n) {}
    void UpdateV(void*, TConnectionOperation) override { ++count; }
    int& count;
};

class DmfModule : public DmfFixture {
protected:
    void TearDown() override
    {
        // The login dialog is a static handler shared by the connections, and a test's lambda may
        // capture its locals by reference. Clearing it here keeps a later test from calling a
        // lambda whose variables are gone, even when an assertion has ended the test early.
        TFDConnection::LoginDialog() = nullptr;
        DmfFixture::TearDown();
    }
};

}  // namespace

TEST_F(DmfModule, ReopeningAnnouncesTheDisconnectFirstAndDropsTheGrids)
{
    TRecordingObserver seen;
    // The observer lives on the test's stack while dm lives until TearDown, so it has to be
    // detached before the test returns.
    dm->Attach(&seen);
    Open();
    EXPECT_EQ(seen.ops, std::vector<TConnectionOperation>{coConnected});
    EXPECT_TRUE(dm->qLocNames.Active());
    // Empty datasets are enough here: the second Open has to reset both pointers, whatever they
    // hold.
    dm->cdsPoint = std::make_unique<TClientDataSet>();
    dm->cdsIText = std::make_unique<TClientDataSet>();
    Open();
    // The list is not cleared between the two opens. The first coConnected belongs to the first
    // Open, and the other three come from the second, which closes the old connection before it
    // connects again.
    EXPECT_EQ(seen.ops, (std::vector<TConnectionOperation>{coConnected, coDisconnecting, coDisconnected, coConnected}));
    EXPECT_FALSE(dm->cdsPoint);
    EXPECT_FALSE(dm->cdsIText);
    dm->Detach(&seen);
    // These are the values the fixture's SetUp inserts into ProjectInfo under the category
    // DBUnits.
    EXPECT_EQ(proj->ZUnits(), Linear_Meters) << "the project's units come from the database";
    EXPECT_EQ(proj->XYUnits(), XY_UTM_Meters);
}

TEST_F(DmfModule, WithoutConnectionParametersNothingIsOpened)
{
    // This takes away the driver and the database path that the fixture has set.
    dm->dmConnection.Params().Clear();
    bool terminated = false;
    // The hook sets a flag in place of ending the process, so the test goes on and can check that
    // termination was asked for.
    dm->Hooks.TerminateApplication = [&] { terminated = true; };
    dialogs.Expect(TDialogKind::dkTask, "No Database specified, cannot continue!", mrOk);
    Open();
    dialogs.Verify();
    EXPECT_TRUE(terminated);
    EXPECT_FALSE(dm->dmConnection.Connected());
}

TEST_F(DmfModule, TheLoginPromptIsForSqlServerWithoutFullCredentials)
{
    struct Case {
        std::string driver, osAuthent, user, password;
        bool prompt;
    };
    // SQLite needs no login and neither does Windows authentication. Without it, both a user name
    // and a password must be there: "sa" without a password prompts, and so does "pw" without a
    // user.
    for (const Case& c : {Case{"SQLite", "", "", "", false}, Case{"MSSQL", "Yes", "", "", false}, Case{"MSSQL", "No", "sa", "pw", false},
                          Case{"MSSQL", "No", "sa", "", true}, Case{"MSSQL", "", "", "pw", true}}) {
        TFDConnection conn;
        conn.Params().SetDriverID(c.driver);
        conn.Params().SetValue("OSAuthent", c.osAuthent);
        conn.Params().SetUserName(c.user);
        conn.Params().SetPassword(c.password);
        // The flag starts as the opposite of the expected answer, so a handler that left it alone
        // would fail in each case.
        conn.LoginPrompt = !c.prompt;
        dm->dmConnectionBeforeConnect(conn);
        EXPECT_EQ(conn.LoginPrompt, c.prompt) << c.driver << " " << c.user << "/" << c.password;
    }
}

TEST_F(DmfModule, LoginGivesThreeAttemptsAndKeepsAChangedUserName)
{
    // An SQLite file refuses every password, so "x" is a wrong one and an empty one is right.
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(db);
    int asked = 0;
    TFDConnection::LoginDialog() = [&](const std::string& database, std::string& user, std::string& password) {
        // The dialog is given "Wells" although the parameter holds the full path of Wells.sqlite:
        // the folder and the extension are cut off.
        EXPECT_EQ(database, "Wells");
        ++asked;
        // The first answer, bob with "x", is refused and the second, alice with an empty password,
        // connects, which makes two questions. The user name kept in the project is that of the
        // attempt that worked.
        user = asked == 1 ? "bob" : "alice";
        password = asked == 1 ? "x" : "";
        return true;
    };
    dm->dmConnectionLogin(conn, conn.Params());
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(proj->UserId, "alice");
    // The connection had no password before the login, and the accepted one is empty too.
    EXPECT_EQ(proj->LoginOverride, 1) << "the password ended as it began";
    conn.Close();

    TFDConnection::LoginDialog() = [&](const std::string&, std::string&, std::string& password) {
        // Each answer is wrong now, so the attempts run out and the login ends in an exception.
        password = "x";
        return true;
    };
    try {
        dm->dmConnectionLogin(conn, conn.Params());
        // FAIL records the failure and returns from the test without throwing, so the catch block
        // below cannot hide it.
        FAIL();
    } catch (const EDatabaseLoginError& e) {
        EXPECT_EQ(e.Message(), "Unsuccessful login");
    }
    // Returning false stands for the Cancel button. It raises the same exception type as running
    // out of attempts, so the message is what tells them apart.
    TFDConnection::LoginDialog() = [](const std::string&, std::string&, std::string&) { return false; };
    try {
        dm->dmConnectionLogin(conn, conn.Params());
        FAIL();
    } catch (const EDatabaseLoginError& e) {
        EXPECT_EQ(e.Message(), "User Cancelled login");
    }
}

TEST_F(DmfModule, PostErrorsCancelChangedRowsAndKeepDuplicatesInEdit)
{
    Open();
    TDataAction action = daFail;
    // The handler is given a plain EDatabaseError in these three cases, so the wording of the
    // message decides which way it goes.
    EDatabaseError changed("Row cannot be located for updating. Some values may have been changed since it was last read.");
    dialogs.Expect(TDialogKind::dkMessage, "Someone else has changed the record", mrOk);
    // Append puts the dataset into insert state, so the return to dsBrowse below proves that the
    // handler cancelled the row.
    dm->qLocNames.Append();
    dm->qPostError(dm->qLocNames, changed, action);
    EXPECT_EQ(action, daAbort);
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse) << "the row was cancelled";

    EDatabaseError unique("[FireDAC][Phys][SQLite] ERROR: a unique constraint failed: Location.Name");
    dialogs.Expect(TDialogKind::dkTask, "Please enter unique value!", mrOk);
    dm->qPostError(dm->qLocNames, unique, action);
    EXPECT_EQ(action, daAbort);
    // The bracketed driver prefixes are removed up to the last "]". The blank after that bracket
    // stays, which is why the text begins with a space.
    EXPECT_EQ(dialogs.Asked().back().Text, " ERROR: a unique constraint failed: Location.Name");

    EDatabaseError other("disk I/O error");
    // The action still holds daAbort from the case before, so the handler must set daFail itself
    // for an error it does not recognise.
    dm->qPostError(dm->qLocNames, other, action);
    EXPECT_EQ(action, daFail);
    dialogs.Verify();

    EFDException failed("no such column");
    TFDErrorAction update = eaFail;
    dialogs.Expect(TDialogKind::dkTask, "Location table update error: ", mrOk);
    dm->qUpdateError(dm->qLocNames, failed, ukModify, update);
    // The error is reported in the dialog and then counted as dealt with: eaFail goes in and
    // eaExitSuccess comes out.
    EXPECT_EQ(update, eaExitSuccess);
    dm->dmConnectionError(dm->dmConnection, "qLocNames", failed);
    EXPECT_EQ(log.Lines.back(), "Connection Error:  [qLocNames] no such column");
}

TEST_F(DmfModule, TablesDataSetsAndVersion)
{
    Open();
    EXPECT_EQ(dm->GetDataSet("NoSuchTable"), nullptr);
    // The name is matched without regard to case, but it goes into the SQL as the caller wrote it.
    // The query comes back closed, so opening it is up to the caller.
    std::unique_ptr<TFDQuery> q = dm->GetDataSet("lithology");
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(q->SQL(), "SELECT * FROM {id lithology} LIMIT 1 ");
    std::vector<std::string> tables;
    List_Connection_Tables(dm->dmConnection, tables);
    EXPECT_NE(std::find(tables.begin(), tables.end(), "Location"), tables.end());
    // SQLite keeps sqlite_sequence for its own numbering of AUTOINCREMENT keys, so it is left out
    // of the project's tables.
    EXPECT_EQ(std::find(tables.begin(), tables.end(), "sqlite_sequence"), tables.end());

    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectInfo WHERE Item = 'Version'"), 0);
    // Reading the version has a side effect: when the item is missing, a row with the value 1 is
    // written under General, as the next check shows.
    EXPECT_EQ(dm->Version(), 1) << "a database without the item gets version 1";
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'Version' AND Category = 'General'").AsString(), "1");
    dm->SetVersion(35);
    EXPECT_EQ(dm->Version(), 35);
}

TEST_F(DmfModule, RefreshingADatasetThatCannotOpen)
{
    Open();
    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM {id Lithology} WHERE {id BhId} = :BhId");
    // The last argument chooses how a failure is reported: false lets the exception through to the
    // caller, true shows a dialog and returns.
    dm->RefreshDataset(q, 3, false);
    EXPECT_TRUE(q.Active());
    // Lithology has no column called Nothing, so this statement fails when it is opened.
    q.SetSQL("SELECT Nothing FROM {id Lithology} WHERE {id BhId} = :BhId");
    dialogs.Expect(TDialogKind::dkTask, "Could not open dataset", mrOk);
    dm->RefreshDataset(q, 3, true);
    dialogs.Verify();
    // The dataset was open before the failed refresh and is left closed after it, so a caller that
    // passes true must check Active.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(dialogs.Asked().back().ExpandButtonCaption, "SQL Statement");
    EXPECT_THROW(dm->RefreshDataset(q, 3, false), EDatabaseError);
    EXPECT_TRUE(log.Has("Error: "));
}

TEST_F(DmfModule, ProjectInformationItems)
{
    Open();
    // The fixture and the opening have already put items into the table, so the checks compare
    // against this count.
    const int rows = Count("SELECT Count(*) FROM ProjectInfo");
    EXPECT_EQ(dm->ReadString("General", "Colour", "blue"), "blue");
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectInfo"), rows) << "reading creates nothing";
    dm->WriteString("General", "Colour", "Red");
    // Writing the same value again must find the existing row by category and item. A second
    // insert would make the count rows + 2.
    dm->WriteString("General", "Colour", "Red");
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectInfo"), rows + 1);
    dm->WriteString("General", "Colour", "red");
    EXPECT_EQ(dm->ReadString("General", "Colour", ""), "red") << "a change of case is a change";

    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{0.1, "0.1"}, Case{1e20, "1E20"}, Case{-2.5, "-2.5"}}) {
        // Numbers are stored as text with a decimal point, and the exponent has neither a plus
        // sign nor padding: 1e20 becomes "1E20". Each must read back as exactly the same double.
        dm->WriteFloat("Dimensions", "XMax", c.value);
        EXPECT_EQ(dm->ReadString("Dimensions", "XMax", ""), c.text);
        EXPECT_EQ(dm->ReadFloat("Dimensions", "XMax", 7), c.value);
    }
    dm->WriteString("Dimensions", "XMax", "2,5");
    // "2,5" is not a number with a decimal point, so ReadFloat gives the default 7 and does not
    // throw.
    EXPECT_EQ(dm->ReadFloat("Dimensions", "XMax", 7), 7);
    // The text keeps 15 significant digits, so even a default that was never stored comes back
    // rounded and differs from 1.0 / 3 in its last bits.
    EXPECT_EQ(dm->ReadFloat("Dimensions", "Nothing", 1.0 / 3), 0.333333333333333) << "the default goes through its text";

    dm->WriteString("General", "Count", "");
    EXPECT_EQ(dm->ReadInteger("General", "Count", 4), 4);
    dm->WriteInteger("General", "Count", -12);
    EXPECT_EQ(dm->ReadInteger("General", "Count", 4), -12);
    dm->WriteString("General", "Count", "abc");
    // Empty text gives the default, but other text that is not an integer throws. This differs
    // from ReadFloat, which falls back to its default for bad text.
    EXPECT_THROW(dm->ReadInteger("General", "Count", 4), EConvertError);

    // The leftover line shows that ReadSection empties the list first, even when the category has
    // no items.
    std::vector<std::string> lines{"left over"};
    dm->ReadSection("Nothing", lines);
    EXPECT_TRUE(lines.empty());
    dm->ReadSection("Units", lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Output Units=XY_UTM_Meters"), lines.end());
    // With the table gone the read fails inside ReadSection. The caller gets an empty list and a
    // log line, not an exception, and the lines of the earlier read do not remain.
    dm->dmConnection.ExecSQL("DROP TABLE ProjectInfo");
    dm->ReadSection("Units", lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(log.Has("[ProjectInfo] "));
}

TEST_F(DmfModule, TheFullProjectSubsiteIsMadeFromTheDimensionItems)
{
    // The rows go in before Open, because opening is what builds the subsite from them.
    Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('XMax', 'Dimensions', '500'), ('ZNodes', 'Dimensions', '21')");
    Sql("INSERT INTO ProjectDesc (ProjName, XMin) VALUES (NULL, -5), ('North', 1)");
    int notices = 0;
    TNoticeCounter counter(notices);
    proj->Attach(&counter);
    Open();
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'Subsite' AND Category = 'Dimensions'").AsString(), "Full Project");
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectDesc"), 2) << "the unnamed row became the Full Project";
    EXPECT_EQ(Scalar("SELECT XMax FROM ProjectDesc WHERE ProjName = 'Full Project'").AsFloat(), 500);
    // No XMin item was inserted, so the value becomes 0 and the -5 of the unnamed row is
    // overwritten.
    EXPECT_EQ(Scalar("SELECT XMin FROM ProjectDesc WHERE ProjName = 'Full Project'").AsFloat(), 0);
    EXPECT_EQ(Scalar("SELECT ZNodes FROM ProjectDesc WHERE ProjName = 'Full Project'").AsInteger(), 21);
    EXPECT_EQ(proj->X.Max, 500);
    EXPECT_EQ(proj->SiteName, "Full Project");
    EXPECT_EQ(notices, 0) << "the copy into the project is not announced";

    // Closing stores the open project's subsite; the stored one is found on the next open, and a
    // lost one falls back to the Full Project.
    dm->dmConnection.Close();
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'Subsite' AND Category = 'Dimensions'").AsString(), "Full Project");
    Sql("UPDATE ProjectInfo SET Value = 'north' WHERE Item = 'Subsite' AND Category = 'Dimensions'");
    Open();
    // The stored name 'north' is matched without regard to case, and the project takes the
    // spelling of the row it found.
    EXPECT_EQ(proj->SiteName, "North");
    EXPECT_EQ(proj->X.Min, 1);
    // By now the close or the reopening has announced at least one change, unlike the first open.
    EXPECT_GT(notices, 0);
    dm->dmConnection.Close();
    Sql("UPDATE ProjectInfo SET Value = 'Gone' WHERE Item = 'Subsite' AND Category = 'Dimensions'");
    Open();
    EXPECT_EQ(proj->SiteName, "Full Project");

    TSubsiteList list;
    Sql("UPDATE ProjectDesc SET ProjName = 'full project' WHERE ProjName = 'Full Project'; "
        "INSERT INTO ProjectDesc (ProjName) VALUES ('Alpha')");
    dm->LoadSubsites(&list);
    ASSERT_EQ(list.size(), 3u);
    // The list shows the fixed spelling "Full Project" for the row named 'full project' and puts
    // it first. The others follow by name, so Alpha stands before North although it was inserted
    // last.
    EXPECT_EQ(list[0].Name, "Full Project");
    EXPECT_EQ(list[0].ProjectDescId, Scalar("SELECT ProjectDescId FROM ProjectDesc WHERE ProjName = 'full project'").AsInteger());
    EXPECT_EQ(list[1].Name, "Alpha");
    EXPECT_EQ(list[2].Name, "North");
    // A null list is allowed: the call just has to return.
    dm->LoadSubsites(nullptr);
    proj->Detach(&counter);
}

TEST_F(DmfModule, LoadSubsitesAddsAMissingFullProject)
{
    Open();
    // The rows are deleted after the opening, so LoadSubsites itself has to put the Full Project
    // back and return the id of the new row.
    Sql("DELETE FROM ProjectDesc");
    TSubsiteList list;
    dm->LoadSubsites(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ProjectDescId, Scalar("SELECT ProjectDescId FROM ProjectDesc WHERE ProjName = 'Full Project'").AsInteger());
    EXPECT_GT(list[0].ProjectDescId, 0);
}

TEST_F(DmfModule, UpdateQueriesCoverTheTablesThatHoldRows)
{
    const int b = AddBorehole("B-1", 0, 0, 0, 10);
    Sql("INSERT INTO LithType (Name) VALUES ('Sand'); INSERT INTO StratType (Name) VALUES ('Top')");
    // The type id 1 is that of the first row inserted into LithType just above.
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(b) + ", 0, 1, 1)");
    Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(b) + ", 0, 1, 1)");
    Sql("INSERT INTO Fracture (BhId, Depth) VALUES (" + std::to_string(b) + ", 3)");
    Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Stratigraphy', 'DepthsMeasure', '-1'), ('Fracture', 'DepthsMeasure', '1')");
    Open();
    const TUpdateQueryList list = dm->GetXYZUpdateQueries();
    ASSERT_EQ(list.size(), 3u);
    // The list is in table name order, not in the order of the inserts, which began with
    // Lithology.
    EXPECT_EQ(list[0]->TableName(), "Fracture");
    EXPECT_TRUE(list[0]->DepthOffset());
    // Fracture has a single Depth, so it gets the point kind of query, while the other two have
    // Depth1 and Depth2.
    EXPECT_NE(dynamic_cast<TUpdateQueryPoint*>(list[0].get()), nullptr);
    EXPECT_EQ(list[1]->TableName(), "Lithology");
    EXPECT_EQ(list[1]->KeyColumn(), "LithId");
    EXPECT_FALSE(list[1]->DepthOffset());
    EXPECT_EQ(list[2]->TableName(), "Stratigraphy");
    EXPECT_FALSE(list[2]->DepthOffset()) << "-1 is not above 0";
    EXPECT_TRUE(log.Has("No 'DepthsMeasure' found for 'Lithology'"));
    // The empty default does not come back, so the missing item was written as "0" while the list
    // was built.
    EXPECT_EQ(dm->ReadString("DepthsMeasure", "Lithology", ""), "0");

    list[1]->SetForTracks({4, -2, 7});
    // The negative id is dropped and the parameters are numbered without a gap: 4 and 7 become
    // TypeId0 and TypeId1.
    EXPECT_NE(list[1]->ReadSQL().find("{id LithologyTypeId} in (:TypeId0, :TypeId1)"), std::string::npos);
    // An empty set of types means no filter at all, not a filter that matches nothing.
    list[0]->SetForTracks({});
    EXPECT_EQ(list[0]->ReadSQL().find("TypeId"), std::string::npos);
}
