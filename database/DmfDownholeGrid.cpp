// Building, loading and writing back one downhole editing grid.

#include "database/DmfDownholeGrid.h"

#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "database/VnDmF.h"

#include <algorithm>

namespace {

void Type_Params(TFDParams& params, bool text)
{
    for (int i = 0; i < params.Count(); ++i) {
        TFDParam& p = params[i];
        if (p.Name.find("Date") != std::string::npos) p.DataType = ftDateTime;
        else if (p.Name.find("Depth") != std::string::npos) p.DataType = ftFloat;
        else if (SameTextNoCase(p.Name, "Value")) p.DataType = text ? ftWideString : ftFloat;
        else p.DataType = ftInteger;
    }
}

// The name of a key column in the statements' parameters (SampleDate goes by Date).
std::string Key_Param(const std::string& key) { return key == "SampleDate" ? std::string("Date") : key; }

bool Is_Date_Key(const std::string& key) { return key == "SampleDate"; }

// Key values compare exactly, dates as date-time numbers; a null equals only a null.
bool Same_Key(const TVariant& a, const TVariant& b, bool date)
{
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return date ? a.AsDateTime() == b.AsDateTime() : a.AsFloat() == b.AsFloat();
}

bool Same_Value(const TVariant& a, const TVariant& b, bool text)
{
    return text ? a.AsString() == b.AsString() : a.AsFloat() == b.AsFloat();
}

bool Is_Visible(const TDataSet& types)
{
    const TField* v = types.FindField("Visible");
    return v && !v->IsNull() && v->AsBoolean();
}

}  // namespace

TDownholeGrid::TDownholeGrid(Tdmf& Module, const TDownholeGridKind& Kind, std::unique_ptr<TClientDataSet>& Grid)
    : fModule(Module), fKind(Kind), fGrid(Grid)
{
    const std::string l = fKind.Letter;
    auto query = [&](TFDQuery& q, const std::string& name, const std::string& sql) {
        q.Name = name;
        q.SetConnection(&fModule.dmConnection);
        q.SetSQL(sql);
        Type_Params(q.Params(), fKind.Text);
    };
    auto command = [&](TFDCommand& c, const std::string& name, const std::string& sql) {
        c.Name = name;
        c.SetConnection(&fModule.dmConnection);
        c.SetCommandText(sql);
        Type_Params(c.Params(), fKind.Text);
    };
    query(qGetDepths, std::string("qGet") + fKind.Component + "Depths", fKind.GetDepths);
    query(qGetValues, "qGet" + l + "Values", fKind.GetValues);
    command(qUpdateDepths, "qUpdate" + l + "Depths", fKind.UpdateDepths);
    command(qUpdateValue, "qUpdate" + l + "Value", fKind.UpdateValue);
    command(qDeleteValue, "qDelete" + l + "Value", fKind.DeleteValue);
    command(qInsertValue, "qInsert" + l + "Value", fKind.InsertValue);
    command(qDeleteAllValues, "qDeleteAll" + l + "Values", fKind.DeleteAllValues);
}

TFDQuery& TDownholeGrid::Types() const { return *fModule.TrackNames(fKind.Track); }

bool TDownholeGrid::Goto_Visible_Type(int k) const
{
    TFDQuery& types = Types();
    int seen = -1;
    for (types.First(); !types.Eof(); types.Next())
        if (Is_Visible(types) && ++seen == k) return true;
    return false;
}

void TDownholeGrid::Bind_Handlers(bool On)
{
    TClientDataSet& g = *fGrid;
    if (!On) {
        g.AfterInsert = nullptr;
        g.BeforePost = nullptr;
        g.AfterPost = nullptr;
        return;
    }
    g.AfterInsert = [this](TDataSet& d) { fModule.DataSetAfterInsert(d); };
    g.BeforePost = [this](TDataSet& d) { BeforePost(d); };
    g.AfterPost = [this](TDataSet& d) { AfterPost(d); };
}

// ---- columns ----

void TDownholeGrid::Define()
{
    fGrid = std::make_unique<TClientDataSet>();
    TClientDataSet& g = *fGrid;
    g.Name = std::string("cds") + fKind.Component;
    g.AutoCalcFields = false;
    TFDQuery& types = Types();
    if (!types.Active()) types.Open();
    types.SetIndexFieldNames("SortOrder");

    std::vector<std::string> taken;
    auto add = [&](const std::string& name, TFieldType type, int size, bool required) {
        g.FieldDefs().Add(name, type, size, required);
        TField* f = g.CreateField(name, type, size);
        f->SetRequired(required);
        return f;
    };
    auto fixed = [&](const std::string& name, TFieldType type, bool required, const std::string& component, const std::string& label,
                     bool shown) {
        TField* f = add(name, type, 0, required);
        f->SetName(component);
        f->SetDisplayLabel(label);
        f->SetVisible(shown);
        if (type == ftFloat) {
            f->OnSetText = &Tdmf::FloatFieldSetText;
            f->SetDisplayFormat(Float_Display_Format);
            f->SetEditFormat(Float_Edit_Format);
        } else if (type == ftDateTime) {
            f->OnSetText = &Tdmf::DateTimeFieldSetText;
        }
        // The field name too: a type named like a fixed column ("Depth 1") must not take it.
        taken.push_back(component);
        taken.push_back(name);
        return f;
    };
    const std::string c = fKind.Component;
    fixed("BhId", ftInteger, true, c + "BhId", "BhId", false);
    for (const std::string& k : fKind.Keys) {
        if (k == "SampleDate") fixed(k, ftDateTime, true, c + "Date", "Sample Date", true);
        else fixed(k, ftFloat, true, c + k, k == "Depth1" ? "Top Depth" : k == "Depth2" ? "Base Depth" : "Depth", true);
    }
    for (const std::string& xyz : fKind.Coords) fixed(xyz, ftFloat, false, c + xyz, xyz, false)->SetReadOnly(true);

    for (types.First(); !types.Eof(); types.Next()) {
        if (!Is_Visible(types)) continue;
        const TField& nameField = types.FieldByName("Name");
        const std::string typeName = nameField.IsNull() ? std::string() : nameField.AsString();
        std::string name = typeName.empty() ? std::string() : Make_Identifier(typeName);
        const bool used =
            std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return SameTextNoCase(t, name); });
        if (name.empty() || used) {
            int counter = -1;
            Tdmf::MakeUniqueTrackFieldName(types, taken, name, counter);
        }
        TField* value = add(name, fKind.Text ? ftWideString : ftFloat, fKind.Text ? 255 : 0, false);
        if (fKind.Text) {
            value->SetDisplayLabel(typeName);
            value->SetDisplayWidth(160);
        } else {
            const TField* units = types.FindField("Units");
            const std::string u = units && !units->IsNull() ? units->AsString() : std::string();
            value->SetDisplayLabel(u.empty() ? typeName : typeName + " (" + u + ")");
            value->SetDisplayWidth(10);
            value->SetDisplayFormat(Float_Display_Format);
            value->SetEditFormat(Interval_Edit_Format);
        }
        TField* id = add(name + "Id", ftInteger, 0, false);
        id->SetVisible(false);
        id->SetTag(1);
        taken.push_back(name);
        taken.push_back(name + "Id");
    }
    std::string keys;
    for (const std::string& k : fKind.Keys) keys += (keys.empty() ? "" : ";") + k;
    g.AddIndex("", keys, ixPrimary);
    Bind_Handlers(true);
    g.BeforeDelete = [this](TDataSet& d) { BeforeDelete(d); };
    g.AfterDelete = [this](TDataSet& d) { AfterDelete(d); };
}

// ---- loading ----

void TDownholeGrid::Load()
{
    TFDQuery& types = Types();
    if (types.Active() && fGrid) fGrid->Close();
    else Define();
    types.SetIndexFieldNames("SortOrder");
    TClientDataSet& g = *fGrid;
    Bind_Handlers(false);
    g.CreateDataSet();
    g.SetLogChanges(true);
    g.DisableControls();
    auto restore = [&] {
        g.EnableControls();
        Bind_Handlers(true);
    };
    try {
        const int bhId = fModule.Current_Log();
        qGetDepths.Close();
        qGetDepths.ParamByName("BhId").SetAsInteger(bhId);
        qGetDepths.Open();
        if (!qGetDepths.IsEmpty()) {
            qGetValues.Close();
            qGetValues.ParamByName("BhId").SetAsInteger(bhId);
            qGetValues.Open();
            const int pairs = Pair_Count(g);
            for (qGetDepths.First(); !qGetDepths.Eof(); qGetDepths.Next()) {
                g.Append();
                g.FieldByName("BhId").SetAsInteger(bhId);
                for (const std::string& k : fKind.Keys) g.FieldByName(k).SetValue(qGetDepths.FieldByName(k).Value());
                for (const std::string& xyz : fKind.Coords)
                    Tdmf::SetReadOnlyFieldValue(g.FieldByName(xyz), qGetDepths.FieldByName(xyz).Value());
                bool placed = false;
                auto same = [&] {
                    for (const std::string& k : fKind.Keys)
                        if (!Same_Key(qGetValues.FieldByName(k).Value(), qGetDepths.FieldByName(k).Value(), Is_Date_Key(k)))
                            return false;
                    return true;
                };
                for (; !qGetValues.Eof() && same(); qGetValues.Next()) {
                    const int typeId = qGetValues.FieldByName(fKind.TypeIdColumn).AsInteger();
                    int pair = -1, seen = -1;
                    for (types.First(); !types.Eof(); types.Next()) {
                        if (!Is_Visible(types)) continue;
                        ++seen;
                        if (types.FieldByName(fKind.TypeIdColumn).AsInteger() == typeId) {
                            pair = seen;
                            break;
                        }
                    }
                    if (pair < 0 || pair >= pairs) continue;
                    try {
                        g.Fields()[Value_Index(pair)].SetValue(qGetValues.FieldByName("Value").Value());
                        g.Fields()[Value_Index(pair) + 1].SetValue(qGetValues.FieldByName(fKind.KeyColumn).Value());
                        placed = true;
                    } catch (const Exception&) {
                    }
                }
                if (placed) g.Post();
                else g.Cancel();
            }
        }
        qGetValues.Close();
        qGetDepths.Close();
        g.First();
        g.MergeChangeLog();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---- editing ----

void TDownholeGrid::BeforePost(TDataSet& DataSet)
{
    for (const std::string& k : fKind.Keys)
        if (!DataSet.FieldByName(k).IsNull()) return;
    DataSet.Cancel();
    AbortSilently();
}

void TDownholeGrid::Set_Id_Cell(TDataSet& DataSet, int Pair, const TVariant& Id)
{
    DataSet.Edit();
    DataSet.Fields()[Value_Index(Pair) + 1].SetValue(Id);
    DataSet.Post();
}

void TDownholeGrid::Write_Row(TDataSet& DataSet)
{
    const TUpdateStatus status = DataSet.UpdateStatus();
    if (status != usInserted && status != usModified) return;
    TFDConnection& c = fModule.dmConnection;
    const int pairs = Pair_Count(DataSet);
    const TVariant bhId = DataSet.FieldByName("BhId").Value();
    auto insert = [&](int pair, const TVariant& value) {
        qInsertValue.ParamByName("BhId").SetValue(bhId);
        for (const std::string& k : fKind.Keys) qInsertValue.ParamByName(k).SetValue(DataSet.FieldByName(k).Value());
        qInsertValue.ParamByName(fKind.TypeIdColumn).SetValue(Types().FieldByName(fKind.TypeIdColumn).Value());
        qInsertValue.ParamByName("Value").SetValue(value);
        qInsertValue.Execute();
        // The new row's key goes into the id cell, so that a later change or clear reaches it.
        Set_Id_Cell(DataSet, pair, TVariant(static_cast<long long>(c.GetLastAutoGenValue())));
    };
    bool xyz = false;
    if (status == usInserted) {
        for (int k = 0; k < pairs && Goto_Visible_Type(k); ++k) {
            const TVariant v = DataSet.Fields()[Value_Index(k)].Value();
            if (!v.IsNull()) insert(k, v);
        }
        xyz = true;
    } else {
        bool moved = false, stored = false;
        for (const std::string& k : fKind.Keys) {
            const TField& f = DataSet.FieldByName(k);
            if (!f.IsNull() && !Same_Key(f.Value(), f.OldValue(), Is_Date_Key(k))) moved = true;
        }
        for (int k = 0; k < pairs; ++k) stored = stored || !DataSet.Fields()[Value_Index(k) + 1].OldValue().IsNull();
        if (moved) {
            qUpdateDepths.ParamByName("BhId").SetValue(bhId);
            for (const std::string& k : fKind.Keys) {
                const TField& f = DataSet.FieldByName(k);
                qUpdateDepths.ParamByName("n" + Key_Param(k)).SetValue(f.Value());
                qUpdateDepths.ParamByName("o" + Key_Param(k)).SetValue(f.OldValue());
            }
            qUpdateDepths.Execute();
            if (stored && qUpdateDepths.RowsAffected() == 0) DatabaseError("No records updated");
            xyz = true;
        }
        for (int k = 0; k < pairs; ++k) {
            const TField& value = DataSet.Fields()[Value_Index(k)];
            const TVariant n = value.Value(), o = value.OldValue();
            const TVariant id = DataSet.Fields()[Value_Index(k) + 1].Value();
            if (!n.IsNull() && !o.IsNull()) {
                if (Same_Value(n, o, fKind.Text)) continue;
                qUpdateValue.ParamByName("Value").SetValue(n);
                qUpdateValue.ParamByName(fKind.KeyColumn).SetValue(id);
                qUpdateValue.Execute();
                if (qUpdateValue.RowsAffected() == 0) DatabaseError("No records updated");
            } else if (n.IsNull() && !o.IsNull()) {
                qDeleteValue.ParamByName(fKind.KeyColumn).SetValue(id);
                qDeleteValue.Execute();
                if (qDeleteValue.RowsAffected() == 0) DatabaseError("No records deleted");
                Set_Id_Cell(DataSet, k, TVariant());
            } else if (!n.IsNull() && Goto_Visible_Type(k)) {
                insert(k, n);
                xyz = true;
            }
        }
    }
    if (xyz) {
        std::vector<double> depths;
        for (const std::string& k : fKind.Keys)
            if (!Is_Date_Key(k)) depths.push_back(DataSet.FieldByName(k).AsFloat());
        SetKeyRowsXYZ(depths);
    }
}

void TDownholeGrid::AfterPost(TDataSet& DataSet)
{
    if (fWriting) return;
    const int n = DataSet.ChangeCount();
    if (n <= 0) return;
    Types().SetIndexFieldNames("SortOrder");
    TFDConnection& c = fModule.dmConnection;
    bool started = false;
    fWriting = true;
    try {
        c.StartTransaction();
        started = true;
        if (n == 1) {
            Write_Row(DataSet);
        } else {
            const TBookmark mark = DataSet.GetBookmark();
            for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) Write_Row(DataSet);
            if (DataSet.BookmarkValid(mark)) DataSet.GotoBookmark(mark);
        }
        c.Commit();
        started = false;
    } catch (...) {
        fWriting = false;
        if (started) {
            try {
                c.Rollback();
            } catch (...) {
            }
        }
        // Nothing of this post is stored: the grid shows what is.
        DataSet.CancelUpdates();
        throw;
    }
    fWriting = false;
    DataSet.MergeChangeLog();
}

void TDownholeGrid::BeforeDelete(TDataSet& DataSet)
{
    qDeleteAllValues.ParamByName("BhId").SetValue(DataSet.FieldByName("BhId").OldValue());
    for (const std::string& k : fKind.Keys) qDeleteAllValues.ParamByName("o" + Key_Param(k)).SetValue(DataSet.FieldByName(k).OldValue());
    qDeleteAllValues.Execute();
}

void TDownholeGrid::AfterDelete(TDataSet& DataSet)
{
    if (DataSet.ChangeCount() > 0) DataSet.MergeChangeLog();
}

// ---- positions ----

void TDownholeGrid::SetKeyRowsXYZ(const std::vector<double>& Depths)
{
    if (fModule.qLocData.State() == dsEdit || fModule.qLocData.State() == dsInsert) fModule.qLocDataBeforePost(fModule.qLocData);
    if (!fModule.IsXYZCalcOutdated()) return;
    TFDQuery q(&fModule.dmConnection);
    q.SetSQL(fKind.RowsXYZ);
    q.Params()[0].DataType = ftInteger;
    q.Params()[0].SetAsInteger(fModule.Current_Log());
    for (size_t i = 0; i < Depths.size() && static_cast<int>(i) + 1 < q.Params().Count(); ++i) {
        TFDParam& p = q.Params()[static_cast<int>(i) + 1];
        p.DataType = ftFloat;
        p.SetAsFloat(Depths[i]);
    }
    q.Open();
    if (q.IsEmpty()) {
        if (fKind.Track == dttTData) DatabaseError("Cannot Set XYZ Values, no records found");
        return;
    }
    fModule.UpdateRowsXYZ(q, fKind.Table);
}
