// The stratigraphy fill: the layers of every borehole walked in type order, zero-thickness
// layers added for the types a borehole lacks, open bases closed by the next layer's top.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "settings/Logger.h"

#include <optional>

namespace {

// The test comes first so that a null top or base appears in the report as a word and is not read
// as a number.
std::string Number_Or_Null(const TVariant& v) { return v.IsNull() ? std::string("null") : Float_To_General_Text(v.AsFloat(), User_Format); }

}  // namespace

// Two cursors move together: rows holds the stored layers by borehole name and GValue, t the type
// list, also by GValue. Types that t has to pass to reach the type of the current row are the ones
// the borehole lacks. With types A, B, C and stored layers A 0 to 10 and C 10 to 20, B is inserted
// at 10 to 10. Both orders must stay the same or the gaps come out wrong.
void Tdmf::FillStratigraphy(int Command, bool Show_All, std::vector<std::string>& List, bool AddZeroThickness, bool AddAbove)
{
    // Any command other than 756 works on lttZerezIviri; the table, key and caption names all
    // follow from this choice.
    const TLayerTrackType kind = Command == 756 ? lttStrat : lttZerezIviri;
    const std::string layers = LayerTrackTable[kind], key = LayerTrackIdField[kind], types = LayerTrackTypeTable[kind],
                      typeId = LayerTrackTypeIdField[kind], display = LayerTrackTypeCaption[kind];

    // The connection closes without announcements; whatever happens below, observers are told
    // afterwards as on a reconnect, so that none keeps a dataset that is no longer open.
    struct TAnnounceAfter {
        Tdmf& dm;
        // Runs on every way out, the early return and exceptions included. The object is declared
        // before the commands and queries, so it is destroyed after them. Exceptions are swallowed
        // because one escaping during unwinding would end the program.
        ~TAnnounceAfter()
        {
            try {
                if (dm.fSubject) {
                    dm.fSubject->SetNotifyObservers(true);
                    dm.Notify(coDisconnecting);
                    dm.Notify(coDisconnected);
                    if (dm.dmConnection.Connected()) dm.Notify(coConnected);
                }
                Current_Logger->Hides();
            } catch (...) {
            }
        }
    } announce{*this};

    if (fSubject) fSubject->SetNotifyObservers(false);
    dmConnection.Close();
    TFDCommand insert(&dmConnection), update(&dmConnection);
    insert.SetCommandText("INSERT INTO " + Id_Macro(layers) + " ( {id BhId}, {id Depth1}, {id Depth2}, " + Id_Macro(typeId) +
                          " ) VALUES ( :BhId, :Depth1, :Depth2, :TypeId ) ");
    update.SetCommandText("UPDATE " + Id_Macro(layers) + " SET {id Depth1} = :Depth1, {id Depth2} = :Depth2 WHERE " + Id_Macro(key) +
                          " = :Id");
    // The types are set beforehand because an update may bind a null top, which carries no type of
    // its own.
    for (TFDCommand* c : {&insert, &update}) {
        c->ParamByName("Depth1").DataType = ftFloat;
        c->ParamByName("Depth2").DataType = ftFloat;
    }
    const std::unique_ptr<TFDQuery> t = GetUnits(kind, true, "GValue");
    if (fSubject) fSubject->SetNotifyObservers(true);
    Current_Logger->Add("Filling in Missing " + display);

    TFDQuery rows(&dmConnection);
    const std::string T = Id_Macro(types), I = Id_Macro(typeId), K = Id_Macro(key), L = Id_Macro(layers);
    // The inner joins leave out boreholes without layers, so such boreholes receive no
    // zero-thickness layers either.
    rows.SetSQL("SELECT {id Location}.{id BhId} as BhId, {id Location}.{id Name} as Name, {id Depth1}, {id Depth2}, " + T + "." + I +
                " as " + I + ", " + K + ", " + T + ".{id Name} as StratName FROM {id Location} INNER JOIN (" + L + "   INNER JOIN " + T +
                " ON " + L + "." + I + "=" + T + "." + I + ") ON {id Location}.{id BhId}=" + L +
                ".{id BhId}  ORDER BY {id Location}.{id Name}, " + T + ".{id GValue} ");
    rows.Open();
    if (rows.IsEmpty()) return;

    int bhId = -1;
    std::string bhName;
    bool headed = false, changed = false;
    // The deepest depth reached so far in this borehole, empty until the first layer or insert
    // supplies one.
    std::optional<double> r;
    int p = -1;
    // d1 and d2 belong to the row just read; v1, v2 and k belong to the layer before it, whose
    // base may still need closing.
    TVariant d1, d2, v1, v2, k;
    std::string kName;
    auto add_line = [&](const std::string& line) {
        if (!headed) List.push_back("BoreHole: " + bhName);
        headed = true;
        List.push_back(line);
    };
    auto type_of = [&](const TDataSet& d) { return d.FieldByName(typeId).AsInteger(); };
    auto start_borehole = [&] {
        bhId = rows.FieldByName("BhId").AsInteger();
        bhName = rows.FieldByName("Name").AsString();
        d1 = rows.FieldByName("Depth1").Value();
        d2 = rows.FieldByName("Depth2").Value();
        t->First();
        // Types above the first stored layer are skipped unless AddAbove is set and that layer has
        // a top; when they are kept, they are inserted at depth 0.
        if (!(AddAbove && !d1.IsNull()))
            while (!t->Eof() && type_of(*t) != type_of(rows)) t->Next();
        p = -1;
        headed = changed = false;
        r.reset();
        v1 = d1;
        v2 = d2;
    };

    rows.First();
    start_borehole();
    while (!rows.Eof()) {
        const int rowType = type_of(rows);
        while (!t->Eof() && type_of(*t) != rowType) {
            // After a match t already stands one type further on, so a second row of the same type
            // would run through the rest of the list. Stepping back puts t on the matched type
            // again.
            if (rowType == p) {
                add_line("  Duplicate " + display + " layer \"" + rows.FieldByName("StratName").AsString() + "\"");
                t->Prior();
                break;
            }
            if (!r) r = 0;
            if (AddZeroThickness && (Show_All || t->FieldByName("ShowInLegend").AsBoolean())) {
                insert.ParamByName("BhId").SetAsInteger(bhId);
                insert.ParamByName("Depth1").SetAsFloat(*r);
                insert.ParamByName("Depth2").SetAsFloat(*r);
                insert.ParamByName("TypeId").SetAsInteger(type_of(*t));
                insert.Execute();
                add_line("  \"" + t->FieldByName("Name").AsString() + "\" " + display + " layer added with depth = " + Float_To_Text(*r, 4) + ".");
                changed = true;
            }
            t->Next();
        }
        // The depth only grows once it is set. From 10, a layer 10 to 15 moves it to 15, a layer
        // 12 to null moves it to 12, and a layer 5 to 8 leaves it at 10.
        if (!r) {
            if (!d2.IsNull()) r = d2.AsFloat();
            else if (!d1.IsNull()) r = d1.AsFloat();
        } else if (!d2.IsNull() && d2.AsFloat() > *r) {
            r = d2.AsFloat();
        } else if (!d1.IsNull() && d1.AsFloat() > *r) {
            r = d1.AsFloat();
        }
        // With t past its end the last type is taken as the match, and t is then returned to its
        // end.
        if (!t->Eof()) p = type_of(*t);
        else if (!t->IsEmpty()) {
            t->Last();
            p = type_of(*t);
            t->Next();
        }
        // The key and name are saved before rows moves on, because the update further down
        // concerns this layer.
        k = rows.FieldByName(key).Value();
        kName = rows.FieldByName("StratName").AsString();
        t->Next();

        rows.Next();
        // The recalculation flag has to be set before start_borehole clears changed and replaces
        // bhId.
        if (rows.Eof() || rows.FieldByName("BhId").AsInteger() != bhId) {
            if (changed) SetNeedXYZCalc(bhId, true);
            if (rows.Eof()) p = -1;
            else start_borehole();
        } else {
            d1 = rows.FieldByName("Depth1").Value();
            d2 = rows.FieldByName("Depth2").Value();
        }
        // A layer 0 to null followed by one starting at 10 becomes 0 to 10; if the next top is
        // null too, the deepest depth reached is used. The last layer of a borehole has p at -1
        // here and keeps its open base.
        if (p > -1 && v2.IsNull()) {
            if (!d1.IsNull()) v2 = d1;
            else if (r) v2 = TVariant(*r);
            if (!v2.IsNull()) {
                update.ParamByName("Id").SetValue(k);
                update.ParamByName("Depth1").SetValue(v1);
                update.ParamByName("Depth2").SetValue(v2);
                update.Execute();
                if (update.RowsAffected() > 0) {
                    changed = true;
                    add_line("  \"" + kName + "\" " + display + " layer modified: depth 1 = " + Number_Or_Null(v1) +
                             ", depth 2 = " + Number_Or_Null(v2));
                }
            }
        }
        v1 = d1;
        v2 = d2;
        Current_Logger->Percent(rows.RecNo(), rows.RecordCount());
    }
}
