/*
 * Moves a colour scheme between a TPalette and one settings section, and translates scheme kinds
 * to and from the option page's integer codes. The reader and the writer name the same thirteen
 * keys, so a renamed key has to change in both or its value is lost on the way back. Both
 * translations search one table, so a new row there serves both directions.
 */
#include "Zembra3D/Color_Scheme.h"

namespace {

struct TScheme_Code {
    TColorType Type;
    int Code;
};

// The codes skip 8 to 10, so a code is not a position in the table: gcWellConstruction stands at
// index 8 but has code 11. Each kind and each code occurs once, which keeps the two lookups
// inverse to each other.
const TScheme_Code Scheme_Codes[] = {{gcMinMax, 0},     {gcMinMidMax, 1},  {gcLogical, 2},
                                     {gcColorTable, 3}, {gcSolid, 4},      {gcLithTable, 5},
                                     {gcStratTable, 6}, {gcZerezIviriTable, 7}, {gcWellConstruction, 11},
                                     {gcContinuous, 12}, {gcAquifer, 13}};

}  // namespace

void Read_Color_Scheme_Options(TPalette& Palette, const std::string& Section)
{
    Palette.Color_Scheme = Read_Opt_Int(Section, "COLOR_SCHEME", 0);
    Palette.Min_Color = Read_Opt_Color(Section, "MIN_COLOR", 0);
    Palette.Max_Color = Read_Opt_Color(Section, "MAX_COLOR", 0);
    Palette.MMM_Min_Color = Read_Opt_Color(Section, "MMM_MIN_COLOR", 0);
    Palette.MMM_Mid_Color = Read_Opt_Color(Section, "MMM_MID_COLOR", 0);
    Palette.MMM_Max_Color = Read_Opt_Color(Section, "MMM_MAX_COLOR", 0);
    Palette.False_Color = Read_Opt_Color(Section, "FALSE_COLOR", 0);
    Palette.True_Color = Read_Opt_Color(Section, "TRUE_COLOR", 0);
    Palette.Cycles = Read_Opt_Int(Section, "CYCLES", 0);
    Palette.Table_Name = Read_Opt_String(Section, "COLOR_TABLE", "");
    Palette.Shaded_Relief = Read_Opt_Bool(Section, "SHADED_RELIEF", false);
    Palette.Shaded_Angle = Read_Opt_Int(Section, "ILLUMINATION_ANGLE", 0);
    Palette.Shaded_Intensity = Read_Opt_Int(Section, "ILLUMINATION_INTENSITY", 0);
}

void Write_Color_Scheme_Keys(TScript_List* List, const std::string& Section, const TPalette& Palette)
{
    // The colours are stored as plain integers, the form Read_Opt_Color has to accept when the
    // section is read back.
    Write_Opt_Int(List, Section, "COLOR_SCHEME", Palette.Color_Scheme);
    Write_Opt_Int(List, Section, "MIN_COLOR", Palette.Min_Color);
    Write_Opt_Int(List, Section, "MAX_COLOR", Palette.Max_Color);
    Write_Opt_Int(List, Section, "MMM_MIN_COLOR", Palette.MMM_Min_Color);
    Write_Opt_Int(List, Section, "MMM_MID_COLOR", Palette.MMM_Mid_Color);
    Write_Opt_Int(List, Section, "MMM_MAX_COLOR", Palette.MMM_Max_Color);
    Write_Opt_Int(List, Section, "FALSE_COLOR", Palette.False_Color);
    Write_Opt_Int(List, Section, "TRUE_COLOR", Palette.True_Color);
    Write_Opt_Int(List, Section, "CYCLES", Palette.Cycles);
    Write_Opt_String(List, Section, "COLOR_TABLE", Palette.Table_Name);
    Write_Opt_Bool(List, Section, "SHADED_RELIEF", Palette.Shaded_Relief);
    Write_Opt_Int(List, Section, "ILLUMINATION_ANGLE", Palette.Shaded_Angle);
    Write_Opt_Int(List, Section, "ILLUMINATION_INTENSITY", Palette.Shaded_Intensity);
}

void Read_Modplot_Color_Scheme(TPalette& Palette) { Read_Color_Scheme_Options(Palette, "MODPLOT"); }

int Color_Scheme_Code(TColorType Type)
{
    for (const TScheme_Code& s : Scheme_Codes)
        if (s.Type == Type) return s.Code;
    // No row uses -1, so it cannot be confused with a real code.
    return -1;
}

bool Color_Scheme_Type(int Code, TColorType& Type)
{
    for (const TScheme_Code& s : Scheme_Codes)
        if (s.Code == Code) {
            // Assigned only on a match, so a caller can preset Type with a fallback.
            Type = s.Type;
            return true;
        }
    return false;
}
