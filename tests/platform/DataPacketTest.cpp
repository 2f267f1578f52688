/*
 * Checks that a client dataset survives the trip to an XML packet and back, in memory and through
 * files, and that failed loads and saves do no damage. One helper fills a dataset with difficult
 * values and pending changes, and another returns its packet as a string, so two datasets can be
 * compared byte for byte. xmllint serves as an independent reader of the saved files.
 */
#include "DbTestUtil.h"

#include "platform/ClientDataSet.h"
#include "platform/MemoryStream.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every kind of column, rows with nulls, empty texts, line breaks, control characters and
// bytes, and a change log with each kind of change.
void MakeFull(TClientDataSet& ds)
{
    // The order of the columns matters: the rows below give their values by position, and the
    // xmllint queries reach Name as the second field.
    ds.FieldDefs().Add("FieldId", ftAutoInc);
    ds.FieldDefs().Add("Name", ftWideString, 50, true);
    ds.FieldDefs().Add("Short", ftString, 10);
    ds.FieldDefs().Add("Small", ftSmallint);
    ds.FieldDefs().Add("Big", ftLargeint);
    ds.FieldDefs().Add("Value", ftFloat);
    ds.FieldDefs().Add("Money", ftCurrency);
    ds.FieldDefs().Add("Flag", ftBoolean);
    ds.FieldDefs().Add("Day", ftDate);
    ds.FieldDefs().Add("At", ftTime);
    ds.FieldDefs().Add("When", ftDateTime);
    ds.FieldDefs().Add("Notes", ftWideMemo);
    ds.FieldDefs().Add("Data", ftBlob);
    ds.FieldDefs().Add("Odd name", ftInteger);
    ds.AddIndex("ByName", "Name;Value", ixCaseInsensitive | ixDescending, "Value");
    ds.CreateDataSet();
    ds.FieldByName("Name").SetDisplayLabel("Field Name");
    ds.FieldByName("Value").SetDisplayFormat("#,##0.0######");
    ds.FieldByName("Flag").SetDefaultExpression("True");
    ds.FieldByName("Big").SetVisible(false);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a trip through floating point
    // would change its last digit. The bytes are given with their length because the first one is
    // zero and would end a C string.
    ds.AppendRecord({1, "Location", "abc", 7, 9007199254740993LL, 0.1, 12.34, true, TVariant::DateTime(EncodeDate(1899, 12, 30)),
                     TVariant::DateTime(EncodeTime(23, 59, 59, 999)), TVariant::DateTime(EncodeDate(2024, 2, 29) + EncodeTime(1, 2, 3, 4)),
                     "two\nlines & <tags> \"quoted\"", TVariant::Bytes(std::string("\0\x01\xff", 3)), -5});
    // Sets empty values beside nulls, so a packet that mixes the two up is noticed. The bell
    // character is not allowed in XML 1.0, so it cannot simply be written as it is.
    ds.AppendRecord({2, "", TVariant(), TVariant(), TVariant(), -1e-300, TVariant(), false, TVariant(), TVariant(), TVariant(),
                     std::string("bell\x07 tab\t"), TVariant::Bytes(""), TVariant()});
    ds.AppendRecord({3, "Ünïcødé", "x", 1, 2, 1e27, 0.0, TVariant(), TVariant(), TVariant(), TVariant(), TVariant(), TVariant(), 3});
    ds.AppendRecord({4, "gone", TVariant(), 0, 0, 0.0, 0.0, false, TVariant(), TVariant(), TVariant(), TVariant(), TVariant(), 4});
    // Makes the four rows the unchanged base. The steps after this leave exactly three changes:
    // row 3 modified, row 4 deleted and row 5 inserted. If the merge came last, the packet would
    // carry no change log.
    ds.MergeChangeLog();
    ds.Locate("FieldId", TVariant(3));
    ds.Edit();
    ds.FieldByName("Value").SetAsFloat(2.5);
    ds.Post();
    ds.Locate("FieldId", TVariant(4));
    ds.Delete();
    ds.AppendRecord({5, "new", "n", 5, 5, 5.0, 5.0, true, TVariant(), TVariant(), TVariant(), TVariant(), TVariant(), 5});
}

std::string Packet(TClientDataSet& ds)
{
    TMemoryStream ms;
    ds.SaveToStream(ms);
    return ms.ToString();
}

}  // namespace

class DataPacketTest : public TempDbTest {};

TEST_F(DataPacketTest, RoundTripsByteIdenticalWithTheChangeLog)
{
    TClientDataSet a;
    MakeFull(a);
    const std::string first = Packet(a);

    TClientDataSet b;
    TMemoryStream in(first);
    b.LoadFromStream(in);
    // Compared before the checks below, since CancelUpdates changes the rows and the log that the
    // packet is made from.
    EXPECT_EQ(Packet(b), first);

    // What the packet carried: structure, field properties, values, and the change log.
    EXPECT_EQ(b.FieldByName("Name").Size(), 50);
    EXPECT_TRUE(b.FieldByName("Name").Required());
    EXPECT_EQ(b.FieldByName("Name").DisplayLabel(), "Field Name");
    EXPECT_FALSE(b.FieldByName("Big").Visible());
    EXPECT_EQ(b.FieldByName("FieldId").DataType(), ftAutoInc);
    EXPECT_EQ(b.IndexDefs().Find("ByName")->DescFields, "Value");
    EXPECT_EQ(b.ChangeCount(), 3);
    ASSERT_TRUE(b.Locate("FieldId", TVariant(1)));
    EXPECT_EQ(b.FieldByName("Big").AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(b.FieldByName("Value").AsFloat(), 0.1);
    EXPECT_EQ(b.FieldByName("Notes").AsString(), "two\nlines & <tags> \"quoted\"");
    EXPECT_EQ(b.FieldByName("Data").Value().RawText(), std::string("\0\x01\xff", 3));
    EXPECT_EQ(b.FieldByName("Odd name").AsInteger(), -5);
    ASSERT_TRUE(b.Locate("FieldId", TVariant(2)));
    EXPECT_FALSE(b.FieldByName("Name").IsNull());            // empty text is not null
    EXPECT_TRUE(b.FieldByName("Short").IsNull());
    EXPECT_EQ(b.FieldByName("Notes").AsString(), std::string("bell\x07 tab\t"));
    ASSERT_TRUE(b.Locate("FieldId", TVariant(3)));
    EXPECT_EQ(b.UpdateStatus(), usModified);
    // The current value is 2.5, so finding 1e27 here shows that the packet carries the earlier
    // value and not just a mark that the row was modified.
    EXPECT_EQ(b.FieldByName("Value").OldValue().AsFloat(), 1e27);
    EXPECT_EQ(b.FieldByName("Name").AsString(), "Ünïcødé");
    EXPECT_FALSE(b.Locate("FieldId", TVariant(4)));
    // Works only if the loaded log is complete: row 4 has to be restored from it and row 5
    // recognised as an insertion.
    b.CancelUpdates();
    EXPECT_TRUE(b.Locate("FieldId", TVariant(4)));           // the deleted row came back
    EXPECT_FALSE(b.Locate("FieldId", TVariant(5)));
}

TEST_F(DataPacketTest, FilesAreWellFormedXmlForOutsideReaders)
{
    TClientDataSet a;
    MakeFull(a);
    const std::string file = Path("Field.xml");
    a.SaveToFile(file);
    // xmllint has to be installed on the machine. It ends with a nonzero code when the file is not
    // well formed, and --noout keeps it from printing the document.
    const TProgramResult lint = RunProgram("xmllint", {"--noout", file});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    // XPath counts from 1, so FIELD[2] is Name.
    const TProgramResult names = RunProgram("xmllint", {"--xpath", "string(/DATAPACKET/METADATA/FIELDS/FIELD[2]/@fieldtype)", file});
    EXPECT_EQ(Lines(names.out).at(0), "string.uni");
    // Name was defined with 50 characters, hence 100.
    const TProgramResult width = RunProgram("xmllint", {"--xpath", "string(/DATAPACKET/METADATA/FIELDS/FIELD[2]/@width)", file});
    EXPECT_EQ(Lines(width.out).at(0), "100");   // characters of a wide text column, counted twice
    // Rows 1, 2, 3 and 5 are visible and row 4 is deleted, so the file has five ROW elements while
    // RecordCount below gives 4.
    const TProgramResult rows = RunProgram("xmllint", {"--xpath", "count(/DATAPACKET/ROWDATA/ROW)", file});
    EXPECT_EQ(Lines(rows.out).at(0), "5");      // the deleted row is kept for the change log

    // Open binds a dataset to its file; Close writes it only when the rows changed.
    TClientDataSet b;
    b.SetFileName(file);
    b.Open();
    EXPECT_EQ(b.RecordCount(), 4);
    b.Close();
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), Packet(a));
    f.close();
    b.Open();
    // Alters no value, only the change log, yet Close must still write the file: reopening it has
    // to show no pending changes.
    b.MergeChangeLog();
    b.Close();
    b.Open();
    EXPECT_EQ(b.ChangeCount(), 0);
    EXPECT_EQ(b.RecordCount(), 4);

    // A table created empty under a file name is written when it closes.
    TClientDataSet empty;
    empty.FieldDefs().Add("Id", ftInteger);
    empty.FieldDefs().Add("Made", ftDateTime);
    // The name is set before the table is created, so that the first Close already knows where to
    // write.
    empty.SetFileName(Path("Key.xml"));
    empty.CreateDataSet();
    empty.FieldByName("Made").SetDefaultExpression("Now");   // not a constant: left to whoever fills it
    empty.Append();
    EXPECT_TRUE(empty.FieldByName("Made").IsNull());
    // Drops the row begun by Append, so the file ends up with two columns and no rows.
    empty.Cancel();
    empty.Close();
    TClientDataSet again;
    again.LoadFromFile(Path("Key.xml"));
    EXPECT_EQ(again.FieldCount(), 2);
    EXPECT_EQ(again.RecordCount(), 0);
}

TEST_F(DataPacketTest, PersistentFieldsRefuseAPacketWithOtherColumnTypes)
{
    TClientDataSet narrow;
    narrow.FieldDefs().Add("TableName", ftString, 25);
    narrow.FieldDefs().Add("KeyValue", ftInteger);
    narrow.CreateDataSet();
    narrow.AppendRecord({"cdTable", 7});
    const std::string packet = Packet(narrow);

    // A dataset designed with a wide text column cannot take the narrow one.
    TClientDataSet key;
    key.CreateField("TableName", ftWideString, 25);
    key.CreateField("KeyValue", ftInteger);
    TMemoryStream in(packet);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it has to
    // name the offending field.
    try {
        key.LoadFromStream(in);
        FAIL() << "the narrow column was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("Type mismatch for field 'TableName'"), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(key.Active());

    // The same text with the column made wide (type "string.uni", width doubled) loads.
    std::string wide = packet;
    const std::string from = "fieldtype=\"string\" width=\"25\"", to = "fieldtype=\"string.uni\" width=\"50\"";
    // Guards the replacement: if the attributes were written in another form or order, replace
    // would get npos and throw out_of_range instead of giving a readable failure.
    ASSERT_NE(wide.find(from), std::string::npos);
    wide.replace(wide.find(from), from.size(), to);
    key.SetXMLData(wide);
    EXPECT_EQ(key.FieldByName("TableName").AsString(), "cdTable");
    // The width of 50 is halved on loading, which matches the 25 characters the field was designed
    // with.
    EXPECT_EQ(key.FieldByName("TableName").Size(), 25);
}

TEST_F(DataPacketTest, BrokenPacketsRaiseAndLeaveTheDataSetAsItWas)
{
    TClientDataSet ds;
    MakeFull(ds);
    const int rows = ds.RecordCount();
    // The texts fail at different depths: unclosed XML, a foreign root element, an unknown column
    // type, a value that is no integer, and change numbers that are too large or negative.
    const char* broken[] = {
        "<DATAPACKET><METADATA><FIELDS>",
        "<OTHER/>",
        "<DATAPACKET Version=\"1\"><METADATA><FIELDS><FIELD name=\"A\" attrname=\"A\" fieldtype=\"thing\"/></FIELDS></METADATA></DATAPACKET>",
        "<DATAPACKET Version=\"1\"><METADATA><FIELDS><FIELD name=\"A\" attrname=\"A\" fieldtype=\"int32\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW A=\"12x\"/></ROWDATA></DATAPACKET>",
        // Change sequence numbers the change log cannot count on from: once a signed overflow.
        "<DATAPACKET Version=\"1\"><METADATA><FIELDS><FIELD name=\"A\" attrname=\"A\" fieldtype=\"int32\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW RowState=\"inserted\" ChangeSeq=\"99999999999999999999999\" A=\"1\"/></ROWDATA></DATAPACKET>",
        "<DATAPACKET Version=\"1\"><METADATA><FIELDS><FIELD name=\"A\" attrname=\"A\" fieldtype=\"int32\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW RowState=\"modified\" ChangeSeq=\"-3\" A=\"1\"/></ROWDATA></DATAPACKET>",
    };
    // One dataset takes all the texts in turn, so a load that replaced part of it before failing
    // would show in the row count.
    for (const char* text : broken) {
        EXPECT_THROW(ds.SetXMLData(text), EDatabaseError) << text;
        EXPECT_TRUE(ds.Active());
        EXPECT_EQ(ds.RecordCount(), rows);
    }
}

TEST_F(DataPacketTest, ASaveThatFailsKeepsTheOldFile)
{
    TClientDataSet a;
    MakeFull(a);
    const std::string file = Path("Field.xml");
    a.SaveToFile(file);
    // Taken before more rows are added, so it equals what the file holds now and must still hold
    // at the end.
    const std::string old = Packet(a);
    // The names alone come to 60 * 40 = 2400 bytes, which already exceeds the 2048 allowed below.
    for (int i = 0; i < 60; ++i) {
        a.Append();
        a.FieldByName("Name").SetAsString(std::string(40, 'x'));
        a.Post();
    }
    // Writes past 2 KiB fail (as on a full disk), whoever runs the test.
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    // Going over the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the dataset can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Results are kept in flags and checked once the limit is lifted. A fatal assertion in between
    // would leave the test early, with the limit still on for the whole process.
    bool raised = false, raisedOnClose = false;
    try {
        a.SaveToFile(file);
    } catch (const EStreamError&) {
        raised = true;
    }
    {
        QFile g(QString::fromStdString(file));
        g.open(QIODevice::ReadOnly);
        const std::string now = g.readAll().toStdString();
        std::fprintf(stderr, "DBG raised=%d same=%d size=%zu old=%zu\n", raised, now == old, now.size(), old.size());
    }
    // The second way to fail: reading the old file is not limited, but the added rows make Close
    // write it.
    TClientDataSet b;
    b.SetFileName(file);
    b.Open();
    for (int i = 0; i < 60; ++i) {
        b.Append();
        b.FieldByName("Name").SetAsString(std::string(40, 'y'));
        b.Post();
    }
    try {
        b.Close();
    } catch (const EStreamError&) {
        raisedOnClose = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(raised) << "the failed save is reported";
    EXPECT_TRUE(raisedOnClose) << "the failed save on closing is reported";
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), old) << "the old file stays";
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // counted. The one entry is Field.xml.
    EXPECT_EQ(QDir(QString::fromStdString(Path("."))).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left";
}
