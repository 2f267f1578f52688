/*
 * Keeps one process-wide set of reader functions and answers table queries through it. A query
 * whose reader is not installed comes back false or empty, because calling an empty std::function
 * would throw.
 */
#include "plot2d/Zb_Project_Tables.h"

#include <utility>

namespace {

TZb_Project_Tables& Tables()
{
    static TZb_Project_Tables tables;
    return tables;
}

}  // namespace

TZb_Project_Tables Set_Zb_Project_Tables(TZb_Project_Tables Tables_)
{
    TZb_Project_Tables old = std::move(Tables());
    Tables() = std::move(Tables_);
    return old;
}

bool Zb_Table_Exists(const std::string& Name, const std::string& Kind)
{
    return !Name.empty() && Tables().Table_Exists && Tables().Table_Exists(Name, Kind);
}

std::vector<TIndex_Table_Row> Zb_Index_Rows(const std::string& Kind, const std::string& Name)
{
    // Rows are read only after Table_Exists has confirmed the table, so a set with Index_Rows but
    // no Table_Exists still yields none.
    if (!Tables().Index_Rows || !Zb_Table_Exists(Name, Kind))
        return {};
    return Tables().Index_Rows(Kind, Name);
}

std::vector<TType_Unit_Row> Zb_Type_Units(TLayerTrackType Kind, const std::string& OrderField)
{
    if (!Tables().Type_Units || Kind == lttUnknown)
        return {};
    return Tables().Type_Units(Kind, OrderField);
}

TColorfill_Array Load_MinMaxColor_Table(const std::string& Name)
{
    TColorfill_Array colors;
    // An empty name never reaches the colour scheme's provider.
    if (Name.empty())
        return colors;
    // The colour schemes read the named table when they are handed no colours of their own.
    TColorFill fill;
    fill.Create_Color_Table(3, 0, 0, 0, false, 0, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, Name, colors);
    return colors;
}
