/*
 * Reads the colour-name rows into plain structs and builds the caption that names the active
 * colour systems. A read uses the shared table when it is open and in browse state; otherwise it
 * loads and opens a table of its own for that one call. Either way the same loop collects the
 * rows, and it puts the table's filter back afterwards because the shared table may be on screen.
 */
#include "datasheet/Color_Name_Rows.h"

#include "datasheet/MiscTables.h"

namespace {

TColorName*& Shared() {
    static TColorName* table = nullptr;
    return table;
}

std::vector<TColor_Name_Row> Rows_Of(TColorName& table, bool Filtered)
{
    TDataSet& d = *table.DataSet;
    const bool was = table.Filtered();
    const TBookmark here = d.GetBookmark();
    d.DisableControls();
    table.SetFiltered(Filtered);
    std::vector<TColor_Name_Row> rows;
    try {
        for (d.First(); !d.Eof(); d.Next()) {
            const TField& system = d.FieldByName("ColorSystem");
            rows.push_back({d.FieldByName("Caption").AsString(), static_cast<TColor>(d.FieldByName("Color").AsInteger()),
                            system.IsNull() ? 0 : system.AsInteger()});
        }
    } catch (...) {
        table.SetFiltered(was);
        d.EnableControls();
        throw;
    }
    // The filter goes back before the bookmark is tried, so that the row is looked up in the same
    // set of rows in which it was marked.
    table.SetFiltered(was);
    if (d.BookmarkValid(here)) d.GotoBookmark(here);
    d.EnableControls();
    return rows;
}

}  // namespace

void Share_Color_Name_Table(TColorName* Table) { Shared() = Table; }
TColorName* Shared_Color_Name_Table() { return Shared(); }

std::vector<TColor_Name_Row> Read_Color_Name_Rows(bool Filtered)
{
    // An edit in progress is not the table's yet: the saved rows answer until it is posted.
    if (TColorName* shared = Shared(); shared && shared->DataSet && shared->DataSet->Active() && shared->DataSet->State() == dsBrowse)
        return Rows_Of(*shared, Filtered);
    TColorName table;
    table.LoadSysTableDefinition(table.TableTypeCaption());
    table.Open();
    return Rows_Of(table, Filtered);
}

std::string Color_Filter_Caption(const std::string& Kind_Caption, const std::vector<std::int32_t>& Filter,
                                 const std::vector<std::string>& System_Lines)
{
    std::string names;
    for (std::int32_t id : Filter) {
        // The equals sign belongs to the key, so id 1 matches "1=Red" but not "11=Blue".
        const std::string key = std::to_string(id) + "=";
        for (const std::string& line : System_Lines)
            if (line.rfind(key, 0) == 0) {
                names += line.substr(key.size()) + ", ";
                break;
            }
    }
    if (names.empty()) return Kind_Caption;
    // Drops the last ", ". Filter {2, 5} with the lines "2=Red" and "5=Blue" first gives "Red,
    // Blue, " and ends as "Red, Blue".
    names.resize(names.size() - 2);
    return Kind_Caption + " ( Filtered - " + names + ")";
}
