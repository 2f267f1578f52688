// The editing rules that the owners of borehole table datasets bind: new rows belong to the
// current borehole, untouched rows disappear, layers get a type, bitmaps are measured, survey
// changes mark the borehole for recalculation and type tables keep an "Undefined" type.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// True as well when the list is closed or has no BhId field, so callers can use the current row
// without further tests once this returns false.
bool No_Current_Borehole(TFDQuery& list)
{
    if (!list.Active() || list.IsEmpty()) return true;
    const TField* id = list.FindField("BhId");
    return !id || id->IsNull();
}

std::string Two_Digit_Name(const std::string& name, int counter)
{
    // Pads to two digits, so "Au" with 7 gives "Au_07". The caller stops before 100, which keeps
    // the suffix at two digits.
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%2.2d", counter);
    return name + buf;
}

}  // namespace

void Tdmf::DataSetAfterInsert(TDataSet& DataSet)
{
    if (No_Current_Borehole(qLocNames)) {
        Show_Message("You must first create a Borehole.");
        // The new row is dropped before the abort; AbortSilently has to leave the method, or the
        // lines below would write into a cancelled row.
        DataSet.Cancel();
        AbortSilently();
    }
    if (TField* id = DataSet.FindField("BhId")) {
        if (id->ReadOnly()) id->SetReadOnly(false);
        id->SetAsInteger(Current_Log());
    }
    SetDefaults(DataSet);
}

void Tdmf::SetDefaults(TDataSet& DataSet)
{
    // Field 0 is skipped. Defaults only fill nulls, so values already set, such as BhId, stay.
    // GValue is set whatever it held, also over its default: a RecordCount of 4 gives 5.
    for (int i = 1; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields()[i];
        if (!f.DefaultExpression().empty() && f.IsNull()) f.SetAsString(f.DefaultExpression());
        if (SameTextNoCase(f.FieldName(), "GValue")) f.SetAsInteger(DataSet.RecordCount() + 1);
    }
}

void Tdmf::DataSetAfterPost(TDataSet& DataSet) { DataSet.Refresh(); }

// Cancels the row when each required field still is empty or equals its default, and tells the
// caller so by returning true. A single changed field is enough to keep the row. BhId and booleans
// do not count, as they hold a value without the user having typed one.
bool Tdmf::CancelIfUntouched(TDataSet& DataSet)
{
    int considered = 0;
    for (int i = 1; i < DataSet.FieldCount(); ++i) {
        const TField& f = DataSet.Fields()[i];
        if (!f.Required() || SameTextNoCase(f.FieldName(), "BhId") || f.DataType() == ftBoolean) continue;
        ++considered;
        // The comparison is by text: a default of "0" counts as untouched while the field reads
        // "0".
        const bool untouched = f.DefaultExpression().empty() ? (f.IsNull() || f.AsString().empty())
                                                             : f.AsString() == f.DefaultExpression();
        if (!untouched) return false;
    }
    // Without any field to judge by, the row is kept rather than cancelled.
    if (considered == 0) return false;
    DataSet.Cancel();
    return true;
}

// The order matters: an untouched row is dropped before a type is filled in, since a filled type
// could make it look edited. Then come the bitmap check, the pending borehole edits and the
// coordinates of the row.
void Tdmf::qBeforePost(TDataSet& DataSet)
{
    if (CancelIfUntouched(DataSet)) AbortSilently();
    // Walks the enum by number, so the layer kinds between these two must stay contiguous and have
    // entries in both name tables. Only a type field that exists and is null gets a value.
    for (int k = lttAquifer; k <= lttWellConst; ++k) {
        const auto kind = static_cast<TLayerTrackType>(k);
        TField* type = DataSet.FindField(LayerTrackTypeIdField[kind]);
        if (!type || !type->IsNull()) continue;
        const std::string col = Id_Macro(LayerTrackTypeIdField[kind]), table = Id_Macro(LayerTrackTypeTable[kind]);
        // SQLite limits rows with LIMIT, the other branch with TOP. There is no ORDER BY, so which
        // type counts as first is up to the database.
        const TVariant first = dmConnection.ExecSQLScalar(dmConnection.RDBMSKind() == mkSQLite
                                                              ? "SELECT " + col + " FROM " + table + " LIMIT 1 "
                                                              : "SELECT TOP 1 " + col + " FROM " + table);
        // An empty type table leaves nothing to assign, so the post is stopped with a message.
        if (first.IsNull()) {
            Message_Dlg(std::string("The ") + LayerTrackTable[kind] + " must have a type value.", mtWarning, {mbOK});
            AbortSilently();
        }
        type->SetValue(first);
    }
    if (DataSet.FindField("BitmapId")) CheckBitmap(DataSet);
    if (Editing(qLocData)) qLocDataBeforePost(qLocData);
    if (IsXYZCalcOutdated()) {
        const TField* id = DataSet.FindField("BhId");
        SetRowXYZ(DataSet, id ? id->AsInteger() : Current_Log());
    }
}

void Tdmf::qFkBeforePost(TDataSet& DataSet)
{
    if (CancelIfUntouched(DataSet)) AbortSilently();
}

void Tdmf::OrientationBeforePost(TDataSet& DataSet)
{
    if (CancelIfUntouched(DataSet)) AbortSilently();
    const int bhId = DataSet.FieldByName("BhId").AsInteger();
    // For the current borehole the flag goes through the open dataset row, which is put into edit
    // mode when needed and not posted here. Any other borehole is marked by its id.
    if (!No_Current_Borehole(qLocNames) && bhId == Current_Log()) {
        if (qLocNames.State() == dsBrowse) qLocNames.Edit();
        qLocNames.FieldByName("NeedXYZCalc").SetAsBoolean(true);
    } else {
        SetNeedXYZCalc(bhId, true);
    }
    CalcUpdate();
}

void Tdmf::OrientationAfterDelete(TDataSet&)
{
    // The deleted row can no longer be asked for its borehole, so the current one is marked.
    if (No_Current_Borehole(qLocNames)) return;
    if (qLocNames.State() == dsBrowse) qLocNames.Edit();
    qLocNames.FieldByName("NeedXYZCalc").SetAsBoolean(true);
}

void Tdmf::StratigraphyBeforeDelete(TDataSet& DataSet)
{
    // Replaces the delete of the dataset: the row is removed by SQL and the dataset reloaded, then
    // the abort stops the built-in delete, which would otherwise go on with whatever row is
    // current after the refresh.
    dmConnection.ExecSQL("DELETE FROM {id Stratigraphy} WHERE {id StratId}=:Id", {DataSet.FieldByName("StratId").Value()});
    DataSet.Refresh();
    AbortSilently();
}

void Tdmf::ZerezIviriigraphyBeforeDelete(TDataSet& DataSet)
{
    // Same pattern as for Stratigraphy: the abort must come last, after the SQL delete and the
    // refresh.
    dmConnection.ExecSQL("DELETE FROM {id ZerezIviriigraphy} WHERE {id ZerezIviriId}=:Id", {DataSet.FieldByName("ZerezIviriId").Value()});
    DataSet.Refresh();
    AbortSilently();
}

void Tdmf::NamesAfterOpen(TDataSet& DataSet)
{
    // Only an empty table gets the "Undefined" row, so opening it again adds nothing.
    if (!DataSet.IsEmpty()) return;
    DataSet.Append();
    DataSet.FieldByName("Name").SetAsString("Undefined");
    DataSet.FieldByName("Visible").SetAsBoolean(true);
    DataSet.FieldByName("SortOrder").SetAsFloat(1);
    if (TField* page = DataSet.FindField("Page")) page->Clear();
    DataSet.Post();
}

void Tdmf::NamesAfterInsert(TDataSet& DataSet)
{
    DataSet.FieldByName("Visible").SetAsBoolean(true);
    // Places the new row at the end: a RecordCount of 3 gives 4.
    DataSet.FieldByName("SortOrder").SetAsFloat(DataSet.RecordCount() + 1);
    if (TField* page = DataSet.FindField("Page")) page->Clear();
}

void Tdmf::fkAfterOpen(TDataSet& DataSet)
{
    DataSet.First();
    if (!DataSet.IsEmpty()) return;
    DataSet.Append();
    DataSet.FieldByName("Name").SetAsString("Undefined");
    DataSet.FieldByName("GValue").SetAsFloat(1);
    DataSet.FieldByName("ShowInLegend").SetAsBoolean(true);
    DataSet.Post();
    // Reopens only when no AfterOpen handler is set, because opening again would fire that handler
    // a second time.
    if (!DataSet.AfterOpen) {
        DataSet.Close();
        DataSet.Open();
    }
}

// Collects all problems into one message and stores the verdict in DataOk; it does not stop the
// post. Reversed depths are corrected and do not clear the verdict, unlike a missing thickness, a
// bad file, an unknown format or equal header and footer rows.
void Tdmf::CheckBitmap(TDataSet& DataSet)
{
    std::string messages;
    bool ok = true;
    TField& f1 = DataSet.FieldByName("Depth1");
    TField& f2 = DataSet.FieldByName("Depth2");
    double d1 = f1.AsFloat(), d2 = f2.AsFloat();
    if (std::fabs(d2 - d1) < 1e-6) {
        messages += "Bitmap interval has no thickness.\n";
        ok = false;
    }
    if (d1 > d2) {
        messages += "Bitmap depths are reversed, depths were switched.\n";
        // The locals are swapped along with the fields, because the scale below is computed from
        // them.
        std::swap(d1, d2);
        f1.SetAsFloat(d1);
        f2.SetAsFloat(d2);
    }
    std::string folder = Proj().Folder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + Trim(DataSet.FieldByName("Filename").AsString());
    std::error_code ec;
    // The error code overload does not throw, so a path that cannot be examined ends in the bad
    // file name message.
    if (!Trim(DataSet.FieldByName("Filename").AsString()).empty() && std::filesystem::is_regular_file(path, ec)) {
        int w = 0, h = 0;
        // A hook that is not set counts as an unrecognized format, and the size is then stored as
        // 0 by 0.
        if (!Hooks.ImageSize || !Hooks.ImageSize(path, w, h)) {
            messages += "Bitmap format not recognized.\n";
            ok = false;
            w = h = 0;
        }
        TField& footerField = DataSet.FieldByName("Footer");
        // Null, -1 and 0 all mean that no footer row was given; the bottom of the image is used.
        if (footerField.IsNull() || footerField.AsInteger() == -1 || footerField.AsInteger() == 0) footerField.SetAsInteger(h);
        const int header = DataSet.FieldByName("Header").AsInteger();
        const int footer = footerField.AsInteger();
        double adj1 = d1, adj2 = d2;
        if (footer != header) {
            // Depth per pixel row, used to extend the interval to the full image. With depths 10
            // to 20, header 100, footer 600 and height 700, s is 10 / 500 = 0.02, so the image
            // runs from 10 - 2 = 8 to 20 + 2 = 22.
            const double s = std::fabs(d2 - d1) / (footer - header);
            adj1 = d1 - s * header;
            adj2 = d2 + s * (h - footer);
        } else {
            // Header and footer on the same pixel row give no depth scale: the image is taken to
            // span the interval and the row is not accepted.
            messages += "Bitmap header and footer rows are the same.\n";
            ok = false;
        }
        SetReadOnlyFieldValue(DataSet.FieldByName("Depth1Adj"), TVariant(adj1));
        SetReadOnlyFieldValue(DataSet.FieldByName("Depth2Adj"), TVariant(adj2));
        SetReadOnlyFieldValue(DataSet.FieldByName("BitmapWidth"), TVariant(w));
        SetReadOnlyFieldValue(DataSet.FieldByName("BitmapHeight"), TVariant(h));
    } else {
        messages += "Bitmap \"File Name\" is bad. (" + path + ")\n";
        ok = false;
    }
    SetReadOnlyFieldValue(DataSet.FieldByName("DataOk"), TVariant(ok));
    if (!messages.empty()) Message_Dlg(messages, mtWarning, {mbOK});
}

void Tdmf::ClearUndefinedTrack(TDataTrackType TrackType)
{
    if (TrackType == dttUnknown) return;
    const std::string t = DataTrackTable[TrackType];
    const std::string key = Id_Macro(t + "TypeId"), types = Id_Macro(t + "Type"), data = Id_Macro(t);
    // Removes the "Undefined" type only when the data table has rows and none of them uses it.
    // While the data table is empty the type stays, so the type table keeps its entry. The names
    // are built from the table name: "Interval" gives "IntervalType" and "IntervalTypeId".
    dmConnection.ExecSQL("DELETE FROM " + types + " WHERE EXISTS (SELECT NULL FROM " + data + ") AND NOT EXISTS (SELECT NULL FROM " +
                         data + " WHERE (" + types + "." + key + " = " + data + "." + key + ")) AND ({id Name}={s Undefined})");
}

void Tdmf::CheckTrackColumnName(const std::string& Name, const TDataSet& GridDataSet, int FixedCount)
{
    // The name is tried as typed and as an identifier, since either form could hit one of the
    // fixed columns. With FixedCount 4, a match at index 0 to 3 raises the error, and a match
    // further on is accepted.
    for (const std::string& candidate : {Name, Make_Identifier(Name)}) {
        const TField* f = GridDataSet.FindField(candidate);
        if (f && f->Index() < FixedCount) DatabaseError("\"" + Name + "\" is an invalid name.");
    }
}

// Keeps the page of an existing row if that page still exists with the right kind; otherwise it
// searches for one. Datasets without a Page field are left alone.
void Tdmf::AssignTrackPage(TDataSet& DataSet, int PageKind, const std::string& Caption)
{
    TField* page = DataSet.FindField("Page");
    if (!page) return;
    bool keep = false;
    if (DataSet.State() != dsInsert && !page->IsNull())
        keep = dmConnection
                   .ExecSQLScalar("SELECT Count(*) FROM {id BoreholeManagerPage} WHERE ({id BoreholeManagerPageId} = :PageId) AND "
                                  "({id PageKind} = :PageKind)",
                                  {page->Value(), TVariant(PageKind)})
                   .AsInteger() > 0;
    if (!keep) {
        // COALESCE turns "no match" into 0, so a found page is recognized by an id of at least 1.
        // MIN makes the choice repeatable when several pages match.
        const std::string head = "SELECT COALESCE(MIN({id BoreholeManagerPageId}), 0) FROM {id BoreholeManagerPage} WHERE ";
        // From strict to loose: visible with this caption, any with this caption, any visible page
        // of the kind, any page of the kind. The first hit wins, so the order is the rule.
        const std::pair<std::string, bool> tries[] = {
            {head + "({id PageKind} = :PageKind) AND ({id Caption} = :Caption) AND ({id Visible} = {l True})", true},
            {head + "({id PageKind} = :PageKind) AND ({id Caption} = :Caption)", true},
            {head + "({id PageKind} = :PageKind) AND ({id Visible} = {l True})", false},
            {head + "{id PageKind} = :PageKind", false}};
        int found = 0;
        for (const auto& [sql, withCaption] : tries) {
            const std::vector<TVariant> params =
                withCaption ? std::vector<TVariant>{TVariant(PageKind), TVariant(Caption)} : std::vector<TVariant>{TVariant(PageKind)};
            found = dmConnection.ExecSQLScalar(sql, params).AsInteger();
            if (found >= 1) break;
        }
        if (found < 1) DatabaseError("The Borehole Manager " + Caption + " page is missing.");
        page->SetAsInteger(found);
    }
    TField* order = DataSet.FindField("BMPageOrder");
    TField* sort = DataSet.FindField("SortOrder");
    // Fills only a missing page order; one already set is kept.
    if (order && sort && order->IsNull() && !sort->IsNull()) order->SetValue(sort->Value());
}

// Counter is raised in place, so a caller that passes it on continues from the last number instead
// of starting over. With "Au" as both names, Counter 0, "Au_01" in UsedNames and a type "Au_02",
// the result is "Au_03".
void Tdmf::MakeUniqueTrackFieldName(TDataSet& TypeDataSet, const std::vector<std::string>& UsedNames, std::string& Name,
                                    int& Counter)
{
    auto used = [&](const std::string& n) {
        for (const std::string& u : UsedNames)
            if (SameTextNoCase(u, n)) return true;
        return false;
    };
    for (;;) {
        const TBookmark mark = TypeDataSet.GetBookmark();
        do {
            ++Counter;
            // 99 is the last number tried, which also ends the outer loop.
            if (Counter >= 100)
                throw EDatabaseError("Way too many similar names (" + Name + ") for the dataset " + TypeDataSet.Name + ".");
        } while (used(Two_Digit_Name(Name, Counter)));
        const std::string typeName = Two_Digit_Name(TypeDataSet.FieldByName("Name").AsString(), Counter);
        const bool exists = TypeDataSet.Locate("Name", TVariant(typeName), loCaseInsensitive);
        // Locate may move to the row it finds. Without going back, the next round would read that
        // row's name and build "Au_02_03" instead of "Au_03".
        if (TypeDataSet.BookmarkValid(mark)) TypeDataSet.GotoBookmark(mark);
        if (!exists) {
            Name = Make_Identifier(typeName);
            return;
        }
    }
}
