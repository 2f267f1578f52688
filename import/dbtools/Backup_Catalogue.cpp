/*
 * Merges the JSON catalogue with a scan of the backup folder, keeps the result in memory and
 * writes it back. Load rebuilds Entries from both sources, Sort_By reorders them and Save writes
 * them in their current order, so a change to Entries lasts only once Save has run. Path must be
 * set before Load, Save or New_Backup_Name, because file names are appended to it as plain text.
 * Dates are day numbers in memory and text in the JSON, and the helpers convert between the two.
 * An index from Find holds only until Entries is next loaded, sorted or otherwise changed.
 */
#include "import/dbtools/Backup_Catalogue.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/DbErrors.h"
#include "platform/MemoryStream.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>

namespace {

const char* const Catalogue_File = "Backups.json";

const QDate& Day_Zero()
{
    // The whole part of a TDateTime counts days from this date, so 1 January 1900 is day 2. Both
    // conversions must use the same zero or dates shift on each load and save.
    static const QDate zero(1899, 12, 30);
    return zero;
}

TDateTime To_Day_Number(const QDateTime& When)
{
    // Whole days plus the elapsed fraction of the day: 1 January 1900 at 18:00 gives 2 + 64800000
    // / 86400000 = 2.75.
    return static_cast<double>(Day_Zero().daysTo(When.date())) + When.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime From_Day_Number(TDateTime Value)
{
    const qint64 days = static_cast<qint64>(Value);
    // The fraction is rounded to the nearest millisecond, since a time such as 14:30:01 has no
    // exact binary fraction and truncation could show the second before.
    const int ms = static_cast<int>((Value - static_cast<double>(days)) * 86400000.0 + 0.5);
    // Rounding can reach 86400000, which is no valid time of day; the cap keeps such a value at
    // 23:59:59.999 of the same day.
    return QDateTime(Day_Zero().addDays(days), QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999)));
}

// "yyyymmddThh:nn:ss", colons and a fraction optional on reading.
QString Date_Text(TDateTime Value) { return From_Day_Number(Value).toString("yyyyMMdd'T'HH:mm:ss"); }

// Dropping the colons and the fraction first lets one pattern read both "20250305T14:30:00.123"
// and "20250305T143000". A date alone is taken as midnight, and unreadable text gives 0 instead of
// an error, so a bad date does not cost the entry.
TDateTime Parse_Date_Text(const QString& Text)
{
    QString t = Text;
    t.remove(':');
    const int dot = t.indexOf('.');
    if (dot >= 0) t.truncate(dot);
    QDateTime when = QDateTime::fromString(t, "yyyyMMdd'T'HHmmss");
    if (!when.isValid()) when = QDateTime::fromString(t, "yyyyMMdd");
    return when.isValid() ? To_Day_Number(when) : 0;
}

QJsonObject Column(const char* Name, const char* Type, int Size)
{
    QJsonObject c{{"class", "Column"}, {"Name", Name}, {"SourceName", Name}, {"DataType", Type},
                  {"Searchable", true}, {"AllowNull", true}, {"Base", true}, {"OInUpdate", true},
                  {"OInWhere", true}, {"OriginColName", Name}};
    // A Size of 0 means the type has no length, as for the FileDate column, and both size keys are
    // then left out.
    if (Size > 0) c["Size"] = Size, c["SourceSize"] = Size;
    return c;
}

bool Has_Zip_Extension(const std::string& Name)
{
    // The size test demands at least one character before the extension, so a file named just
    // ".zip" is not listed.
    return Name.size() > 4 && Same_Text(Name.substr(Name.size() - 4), ".zip");
}

}  // namespace

bool Is_Backup_File_Name(const std::string& Name)
{
    // Both kinds of separator are refused on every platform, so "sub/Site.zip" and "sub\Site.zip"
    // fail alike.
    return !Name.empty() && Name != "." && Name != ".." && Name.find('/') == std::string::npos &&
           Name.find('\\') == std::string::npos;
}

void TBackup_Catalogue::Load()
{
    // Entries are cleared before anything can raise, so after an EDatabaseError the list is empty
    // and holds no remains of an earlier load.
    Entries.clear();
    const std::string file = Path + Catalogue_File;
    if (File_Exists(file)) {
        QFile in(QString::fromStdString(file));
        if (!in.open(QIODevice::ReadOnly)) throw EDatabaseError("Cannot open " + file);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            throw EDatabaseError("The backup catalogue " + file + " cannot be read: " + error.errorString().toStdString());
        // Missing keys yield empty objects and arrays in Qt, so well-formed JSON of another shape
        // gives no rows and raises nothing; the zips found on disk then fill the list.
        const QJsonArray tables = doc.object()["FDBS"].toObject()["Manager"].toObject()["TableList"].toArray();
        for (const QJsonValue& table : tables)
            for (const QJsonValue& row : table.toObject()["RowList"].toArray()) {
                const QJsonObject r = row.toObject();
                // "Current" wins when a row has both. Save writes the values under "Original"
                // alone, so the distinction is gone after the next save.
                const QJsonObject v = r.contains("Current") ? r["Current"].toObject() : r["Original"].toObject();
                TBackup_Entry e;
                e.Filename = v["Filename"].toString().toStdString();
                e.FileDate = Parse_Date_Text(v["FileDate"].toString());
                e.Description = v["Description"].toString().toStdString();
                if (!e.Filename.empty()) Entries.push_back(std::move(e));
            }
    }
    std::vector<std::string> zips;
    std::error_code ec;
    // A folder that cannot be opened reports through ec and gives an empty scan, which leaves no
    // entries at the end.
    for (const auto& f : std::filesystem::directory_iterator(Path, ec)) {
        const std::string name = f.path().filename().string();
        if (f.is_regular_file(ec) && Has_Zip_Extension(name)) zips.push_back(name);
    }
    // The directory order is unspecified; sorting makes new entries arrive in a repeatable order
    // after those from the JSON.
    std::sort(zips.begin(), zips.end());
    for (const std::string& z : zips)
        if (Find(z) < 0)
            Entries.push_back({z, To_Day_Number(QFileInfo(QString::fromStdString(Path + z)).lastModified()), ""});
    // This runs after the additions and ignores case, so an entry "SITE.ZIP" survives when the
    // disk holds "Site.zip" and keeps its description.
    Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                                 [&zips](const TBackup_Entry& e) {
                                     return std::none_of(zips.begin(), zips.end(),
                                                         [&e](const std::string& z) { return Same_Text(z, e.Filename); });
                                 }),
                  Entries.end());
}

void TBackup_Catalogue::Save() const
{
    QJsonArray rows;
    // Row numbers are given afresh from 0 on each save, so a RowID identifies a position and not a
    // lasting entry.
    int id = 0;
    for (const TBackup_Entry& e : Entries)
        rows.append(QJsonObject{{"RowID", id++},
                                {"Original", QJsonObject{{"Filename", QString::fromStdString(e.Filename)},
                                                         {"FileDate", Date_Text(e.FileDate)},
                                                         {"Description", QString::fromStdString(e.Description)}}}});
    const QJsonArray columns{Column("Filename", "WideString", 90), Column("FileDate", "DateTime", 0),
                             Column("Description", "WideString", 255)};
    const QJsonObject table{{"class", "Table"},      {"Name", "qBackups"},     {"SourceName", "qBackups"},
                            {"TabID", 0},            {"EnforceConstraints", false}, {"MinimumCapacity", 50},
                            {"ColumnList", columns}, {"ConstraintList", QJsonArray()}, {"ViewList", QJsonArray()},
                            {"RowList", rows}};
    const QJsonObject root{{"FDBS", QJsonObject{{"Version", 15},
                                                {"Manager", QJsonObject{{"UpdatesRegistry", true},
                                                                        {"TableList", QJsonArray{table}},
                                                                        {"RelationList", QJsonArray()},
                                                                        {"UpdatesJournal", QJsonObject{{"Changes", QJsonArray()}}}}}}}};
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // The whole document is built in memory before the atomic helper is called.
    TMemoryStream stream;
    stream.Write(bytes.constData(), bytes.size());
    Atomic_Write_Stream(Path + Catalogue_File, &stream, "backup catalogue");
}

void TBackup_Catalogue::Sort_By(int Field)
{
    // The sort is stable, so sorting by 0 and then by 2 leaves entries with equal descriptions in
    // name order. A Field other than 1 or 2 sorts by name.
    std::stable_sort(Entries.begin(), Entries.end(), [Field](const TBackup_Entry& a, const TBackup_Entry& b) {
        switch (Field) {
        case 1: return a.FileDate < b.FileDate;
        case 2: return Upper_Case(a.Description) < Upper_Case(b.Description);
        default: return Upper_Case(a.Filename) < Upper_Case(b.Filename);
        }
    });
}

int TBackup_Catalogue::Find(const std::string& Filename) const
{
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (Same_Text(Entries[i].Filename, Filename)) return static_cast<int>(i);
    return -1;
}

std::string TBackup_Catalogue::New_Backup_Name(const std::string& Proposed, TDateTime Day) const
{
    const std::string ext = Extract_File_Ext(Proposed);
    const std::size_t cut = ext.empty() ? Proposed.size() : Proposed.find(ext);
    const std::string stem = Proposed.substr(0, cut) + From_Day_Number(Day).toString("yyMMdd").toStdString();
    std::string candidate = Path + stem + ext;
    // The day's digits end the name: the counter starts after "_01", never on the date itself.
    if (File_Exists(candidate)) candidate = Next_Numbered_File_Name(Path + stem + "_01" + ext, 2);
    // The folder served only the existence tests. Nothing is created or reserved, so the name is
    // free only as of this call.
    return Extract_File_Name(candidate);
}

TModalResult Ask_Pre_Restore_Backup(const std::string& Zip)
{
    TTaskDialog dialog;
    dialog.Caption = "Save - Database Pre-Restore";
    dialog.Title = "Save a copy of the project's current files?";
    dialog.FooterText = "You can save your current files before doing the restore, and replacing them with the contents "
                        "of your backup: " + Extract_File_Name(Zip);
    dialog.CommandLinks = true;
    dialog.Buttons = {{mrYes, "Backup the current files first", ""},
                      {mrNo, "No extra Backup, continue with the restore", ""},
                      {mrCancel, "Cancel the restore", ""}};
    dialog.DefaultButton = mrCancel;
    dialog.BatchResult = mrCancel;
    if (!dialog.Execute()) return mrCancel;
    const TModalResult r = dialog.ModalResult;
    // Results other than yes and no collapse to cancel, so a caller may go on with the restore
    // only on those two.
    return r == mrYes || r == mrNo ? r : mrCancel;
}
