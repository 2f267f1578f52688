#include "datasheet/Color_Name_Rows.h"

#include "datasheet/MiscTables.h"

std::vector<TColor_Name_Row> Read_Color_Name_Rows(bool Filtered)
{
    TColorName table;
    table.LoadSysTableDefinition(table.TableTypeCaption());
    table.Open();
    table.SetFiltered(Filtered);
    std::vector<TColor_Name_Row> rows;
    TDataSet& d = *table.DataSet;
    for (d.First(); !d.Eof(); d.Next()) {
        const TField& system = d.FieldByName("ColorSystem");
        rows.push_back({d.FieldByName("Caption").AsString(), static_cast<TColor>(d.FieldByName("Color").AsInteger()),
                        system.IsNull() ? 0 : system.AsInteger()});
    }
    return rows;
}
