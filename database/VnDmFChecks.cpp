// Consistency checks of layers and collars: strata against the order of their types,
// lithology gaps and overlaps (inverted intervals swapped first), collar symbols and
// orientations, and the layer type tables with the type ids of their data.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "settings/Devavu2.h"
#include "settings/Format_Args.h"

namespace {

// Turns a depth into text for the messages of both depth checks, so a change of number format here
// reaches all their lines.
std::string N(double v) { return Format_Args("%n", {v}); }

// Lines under a heading for the whole check and one for each borehole.
class TReport {
public:
    // Keeps a reference to the caller's list, so the list must outlive the report. Nothing is
    // written yet.
    TReport(TLst& list, std::string heading) : fList(list), fHeading(std::move(heading)) {}
    // Just remembers the name and clears the flag for its heading. A borehole without findings
    // therefore leaves no trace in the list. The checks call this at the first row of a borehole,
    // before any Line for it.
    void Borehole(const std::string& name)
    {
        fName = name;
        fBoreholeHeaded = false;
    }
    void Line(const std::string& line)
    {
        // Headings are written late, at the first finding that needs them: the check's heading
        // once, the borehole's once for each Borehole call.
        if (!fHeaded) fList.AddLn(fHeading);
        fHeaded = true;
        if (!fBoreholeHeaded) fList.AddLnBr("Borehole: <i>" + fName + "</i>");
        fBoreholeHeaded = true;
        fList.AddLnBr(line);
        // The finding is indented by rewriting the entry just added, so this has to follow AddLnBr
        // directly. A list without Lst skips the indent.
        if (fList.Lst) fList.Lst->Set_Last("  " + fList.Lst->Last());
    }
    // Tells the checks whether they still owe the list their sentence that all is consistent.
    bool Reported() const { return fHeaded; }

private:
    TLst& fList;
    std::string fHeading, fName;
    bool fHeaded = false, fBoreholeHeaded = false;
};

}  // namespace

// Walks the layers of each borehole in the order of their types and expects depths that never
// decrease. With type A at 0 to 10 and the next type B at 8 to 20, B's top 8 is less than 10 and
// is reported; the compared depth stays 10, then B's base 20 passes and becomes the new one.
void Tdmf::CheckStratigraphy(TLst& List, TLayerTrackType LayerType)
{
    const std::string table = LayerTrackTable[LayerType];
    const std::string L = Id_Macro(table), T = Id_Macro(LayerTrackTypeTable[LayerType]), I = Id_Macro(LayerTrackTypeIdField[LayerType]);
    List.Add("");
    TFDQuery q(&dmConnection);
    // Sorting by GValue, the rank of the type, and not by depth is what makes the comparison
    // meaningful. The inner joins leave out layers whose type id has no row in the type table.
    q.SetSQL("SELECT {id Location}.{id BhId} AS BhId, {id Location}.{id Name} AS Name, {id Depth1}, {id Depth2}, " + T +
             ".{id Name} AS Strat\n FROM {id Location} INNER JOIN (" + L + " \n  INNER JOIN " + T + " ON " + L + "." + I + "=" + T + "." +
             I + ") ON {id Location}.{id BhId}=" + L + ".{id BhId} \n ORDER BY {id Location}.{id Name}, {id GValue} ");
    q.Open();
    TReport report(List, "<u>" + table + " Consistency</u>");
    int bhId = 0;
    bool first = true;
    double last = 0;
    std::string lastName;
    for (q.First(); !q.Eof(); q.Next()) {
        // The flag is needed beside the id because bhId starts at 0, which alone could not tell
        // the first row from a borehole with that id.
        if (first || q.FieldByName("BhId").AsInteger() != bhId) {
            first = false;
            bhId = q.FieldByName("BhId").AsInteger();
            report.Borehole(q.FieldByName("Name").AsString());
            // Each borehole starts again from depth 0, so depths of the previous one cannot cause
            // a finding.
            last = 0;
            lastName.clear();
        }
        const std::string name = q.FieldByName("Strat").AsString();
        const TField& d1 = q.FieldByName("Depth1");
        const TField& d2 = q.FieldByName("Depth2");
        if (!d1.IsNull()) {
            // Equal depths pass, since a layer may start just where the one above ends. A null top
            // is not compared at all.
            if (d1.AsFloat() < last) {
                report.Line("&#160;&#160;The " + table + " \"<i>" + name + "</i>\" Depth-to-Top (" + N(d1.AsFloat()) + ") and the " + table +
                            " \"" + lastName + "\" (" + N(last) + ") are not in the order listed in the " + table + " Types Table.");
            } else {
                // The depth moves on only when it is in order, so last stays the deepest accepted
                // depth and later layers are still measured against it.
                last = d1.AsFloat();
                lastName = name;
            }
        }
        if (!d2.IsNull()) {
            if (d2.AsFloat() < last) {
                // The same name on both sides is reported as an inverted layer: with top 12 and
                // base 9, the top was accepted a moment ago, and 9 is less than 12.
                if (name == lastName)
                    report.Line("&#160;&#160;The " + table + " \"<i>" + lastName + "</i>\" Depth-to-Top (" + N(d1.AsFloat()) +
                                ") is lower than Depth-to-Base (" + N(d2.AsFloat()) + ").");
                else
                    report.Line("&#160;&#160;The " + table + " \"<i>" + name + "</i>\" Depth-to-Base (" + N(d2.AsFloat()) + ") and the " +
                                table + " \"" + lastName + "\" (" + N(last) + ") are not in the order listed in the " + table +
                                " Types Table.");
            } else {
                last = d2.AsFloat();
                lastName = name;
            }
        }
    }
    if (!report.Reported()) List.AddLn(table + " is consistent with the current stratigraphic order.");
}

// Repairs first and checks afterwards, so the gap and overlap pass already reads the swapped
// depths. Intervals of 0 to 10, 12 to 20 and 18 to 25 give a gap from 10 to 12 and an overlap at
// 18.
void Tdmf::CheckLithology(TLst& List)
{
    List.Add("");
    int swapped = 0;
    {
        TFDQuery fix(&dmConnection);
        fix.SetSQL("SELECT {id LithId}, {id Depth1}, {id Depth2} FROM {id Lithology} WHERE {id Depth1} > {id Depth2};");
        fix.Open();
        for (fix.First(); !fix.Eof(); fix.Next()) {
            // The old top is copied before its field is overwritten; without the copy both fields
            // would end up with the base. A record of 30 to 20 becomes 20 to 30.
            const TVariant d1 = fix.FieldByName("Depth1").Value();
            fix.Edit();
            fix.FieldByName("Depth1").SetValue(fix.FieldByName("Depth2").Value());
            fix.FieldByName("Depth2").SetValue(d1);
            fix.Post();
            ++swapped;
        }
    }
    TFDQuery q(&dmConnection);
    q.SetSQL("SELECT {id Location}.{id BhId} AS BhId, {id Location}.{id Name} AS Name, {id Depth1}, {id Depth2}, {id LithType}.{id Name} AS Lith\n"
             " FROM {id Location} INNER JOIN ({id Lithology} \n"
             "  INNER JOIN {id LithType} ON {id Lithology}.{id LithTypeId}={id LithType}.{id LithTypeId}) ON "
             "{id Location}.{id BhId}={id Lithology}.{id BhId} \n"
             " ORDER BY {id Location}.{id Name}, {id Depth1}, {id Depth2} ");
    q.Open();
    TReport report(List, "<u>Lithology Consistency</u>");
    int bhId = 0;
    bool first = true;
    double lastBase = 0;
    std::string lastName;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string lith = q.FieldByName("Lith").AsString();
        const double d1 = q.FieldByName("Depth1").AsFloat();
        // The first interval of a borehole has nothing to be compared with, so a start below depth
        // 0 is not reported as a gap.
        if (first || q.FieldByName("BhId").AsInteger() != bhId) {
            first = false;
            bhId = q.FieldByName("BhId").AsInteger();
            report.Borehole(q.FieldByName("Name").AsString());
        } else if (d1 < lastBase) {
            report.Line("&#160;&#160;Overlap: The the start of Lithology \"<i>" + lith + "</i>\" Depth-to-Top (" + N(d1) +
                        ") is less than the Depth-to-Base of Lithology \"" + lastName + "\" (" + N(lastBase) + ").");
        } else if (d1 > lastBase) {
            report.Line("&#160;&#160;Gap: Lithology from " + N(lastBase) + " to " + N(d1) + ".");
        }
        lastBase = q.FieldByName("Depth2").AsFloat();
        lastName = lith;
    }
    if (!report.Reported()) List.AddLn("Lithology shows no depth gaps or overlaps.");
    if (swapped > 0)
        List.AddLn("Lithology fixed " + std::to_string(swapped) + " record" + (swapped != 1 ? "s" : "") +
                   " where Depth To Top was greater then Depth To Base");
}

void Tdmf::CheckLocationSymbol(TLst& List)
{
    TFDQuery q(&dmConnection);
    // In SQL a null orientation makes NOT BETWEEN null rather than true, hence the separate IS
    // NULL test.
    q.SetSQL("SELECT {id BhId}, {id Name}, {id SymbolTypeId}, {id Color}, {id Orientation}, {id NeedXYZCalc} \nFROM {id Location} \n"
             "WHERE ({id SymbolTypeId} IS NULL) OR ({id Color} IS NULL) OR NOT ({id Orientation} BETWEEN 1 AND 3)\n"
             "OR ({id Orientation} IS NULL) ORDER BY {id Name}");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        if (q.FieldByName("SymbolTypeId").IsNull()) q.FieldByName("SymbolTypeId").SetAsInteger(14);
        if (q.FieldByName("Color").IsNull()) q.FieldByName("Color").SetAsInteger(0);
        TField& orientation = q.FieldByName("Orientation");
        // Tested again because the row may have been selected for its symbol or color alone. Only
        // a changed orientation asks for new positions.
        if (orientation.IsNull() || orientation.AsInteger() < 1 || orientation.AsInteger() > 3) {
            orientation.SetAsInteger(1);
            q.FieldByName("NeedXYZCalc").SetAsBoolean(true);
        }
        q.Post();
        List.AddLn("Symbol adjusted for <i>" + q.FieldByName("Name").AsString() + "</i>");
    }
}

// Works through each type table in three steps: an empty table gets one default type, null fields
// of the types are filled, and layer rows without a type id get the first type's id. The order
// matters, because the last step needs a type to point to.
void Tdmf::CheckTypeTables(TLst& List)
{
    static const std::pair<const char*, const char*> kDefaults[] = {
        {"Name", "Undefined"},       {"PatternTypeId", "1"}, {"PatternSize", "3"}, {"PatternThick", "1"}, {"Background", "16777215"},
        {"Foreground", "0"},         {"FillPercent", "100"}, {"Density", "1"},     {"GValue", "1"},       {"ShowInLegend", "True"}};
    // Counts through the enum values, so the types between these two must stay contiguous and have
    // entries in the three name tables.
    for (int k = lttAquifer; k <= lttWellConst; ++k) {
        const auto kind = static_cast<TLayerTrackType>(k);
        const std::string typeTable = LayerTrackTypeTable[kind], typeId = LayerTrackTypeIdField[kind];
        TFDQuery q(&dmConnection);
        q.SetSQL("SELECT * FROM " + Id_Macro(typeTable));
        q.Open();
        int counter = 1;
        TVariant firstId;
        if (q.IsEmpty()) {
            q.Append();
            for (const auto& [name, value] : kDefaults) q.FieldByName(name).SetAsString(value);
            q.Post();
            // Refreshed so that the loop below starts from the stored row and can pick up its type
            // id.
            q.Refresh();
            List.AddLn("   <i>\"Undefined\"</i> type added to table \"" + typeTable + "\"");
        }
        for (q.First(); !q.Eof(); q.Next()) {
            bool changed = false;
            for (const auto& [name, value] : kDefaults) {
                TField& f = q.FieldByName(name);
                if (!f.IsNull()) continue;
                // Edit is called at the first null field of a row; after that the state is no
                // longer browse and the remaining fields share the same edit.
                if (q.State() == dsBrowse) q.Edit();
                // Null ranks are numbered by a counter of their own: ranks of null, 5, null become
                // 1, 5, 2.
                if (SameTextNoCase(name, "GValue")) f.SetAsInteger(counter++);
                else f.SetAsString(value);
                changed = true;
            }
            if (changed) q.Post();
            // The query has no ORDER BY, so the first type is whichever row the database returns
            // first.
            if (firstId.IsNull()) firstId = q.FieldByName(typeId).Value();
        }
        q.Close();
        if (firstId.IsNull()) continue;
        const int n = dmConnection.ExecSQL("UPDATE " + Id_Macro(LayerTrackTable[kind]) + " SET " + Id_Macro(typeId) + "=:Id WHERE " +
                                               Id_Macro(typeId) + " is NULL",
                                           {firstId});
        if (n > 0)
            List.AddLn("   <i>" + std::to_string(n) + " null values updated in table \"" + LayerTrackTable[kind] + "</i>\"");
    }
}
