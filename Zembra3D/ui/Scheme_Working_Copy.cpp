#include "Zembra3D/ui/Scheme_Working_Copy.h"

#include "Zembra3D/ui/Mini_Form.h"

#include <strings.h>

void TScheme_Working_Copy::Load(TColorType Type, const T3DColor& Min, const T3DColor& Mid, const T3DColor& Max,
                                int cycles, const std::string& Table)
{
    color_scheme = Type;
    min_color = mmm_min_color = false_color = Min.ToIntColor() & 0xFFFFFF;
    mmm_mid_color = Mid.ToIntColor() & 0xFFFFFF;
    max_color = mmm_max_color = true_color = Max.ToIntColor() & 0xFFFFFF;
    Cycles = cycles;
    color_table = Table;
}

namespace {

bool Write_Color(TColor c, T3DColor& target)
{
    const T3DColor v = Int_To_3DColor(c);
    if (v.Equal(target)) return false;
    target = v;
    return true;
}

}  // namespace

bool TScheme_Working_Copy::Store(TColorType& Type, T3DColor& Min, T3DColor& Mid, T3DColor& Max, int& cycles,
                                 std::string& Table, std::initializer_list<TColorType> Table_Types) const
{
    bool changed = color_scheme != Type;
    Type = color_scheme;
    switch (color_scheme) {
    case gcMinMax:
        changed |= Write_Color(min_color, Min);
        changed |= Write_Color(max_color, Max);
        break;
    case gcMinMidMax:
        changed |= Write_Color(mmm_min_color, Min);
        changed |= Write_Color(mmm_mid_color, Mid);
        changed |= Write_Color(mmm_max_color, Max);
        break;
    case gcLogical:
        changed |= Write_Color(false_color, Min);
        changed |= Write_Color(true_color, Max);
        break;
    default: break;
    }
    for (TColorType t : Table_Types)
        if (t == color_scheme && strcasecmp(Table.c_str(), color_table.c_str()) != 0) {
            Table = color_table;
            changed = true;
        }
    if (cycles != Cycles) {
        cycles = Cycles;
        changed = true;
    }
    return changed;
}

std::string TScheme_Working_Copy::Options_Caption() const
{
    std::string s;
    switch (color_scheme) {
    case gcColorTable: s = "Color Table"; break;
    case gcContinuous: s = "Direct"; break;
    case gcMinMax: s = "Min - Max"; break;
    case gcMinMidMax: s = "Min - Mid - Max"; break;
    case gcLogical: s = "True - False"; break;
    default: break;
    }
    if (color_scheme == gcMinMax || color_scheme == gcMinMidMax) s += " (" + std::to_string(Cycles) + ")";
    if (color_scheme == gcColorTable) s += " (" + color_table + ")";
    return s;
}

bool TScheme_Working_Copy::Edit(bool Simple)
{
    if (Simple)
        return Edit_Color_Scheme_Simple(color_scheme, min_color, max_color, mmm_min_color, mmm_mid_color,
                                        mmm_max_color, true_color, false_color, Cycles, color_table);
    bool relief = false;
    std::int32_t angle = 0, intensity = 0;
    return Edit_Color_Scheme(color_scheme, min_color, max_color, mmm_min_color, mmm_mid_color, mmm_max_color,
                             true_color, false_color, Cycles, color_table, relief, angle, intensity);
}

bool Store_Fill_Color(TColor Button, T3DColor& Fill)
{
    const T3DColor c = Int_To_3DColor(Button & 0xFFFFFF);
    if (c.Red == Fill.Red && c.Green == Fill.Green && c.Blue == Fill.Blue) return false;
    Fill = T3DColor{c.Red, c.Green, c.Blue, 1};
    return true;
}
