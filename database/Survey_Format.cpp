/*
 * Describes the survey-axis conventions in words, converts stored inclinations between them and
 * carries out the decisions of the two dialog modes. In project mode a click leads either to an
 * SQL update of the values or to a recalculation of positions, and both roads store the new
 * offset. In import mode a click only yields a result code and the database is not touched.
 */
#include "database/Survey_Format.h"

#include "boreholes/Borehole_Questions.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

namespace {

// A project that has never stored an offset counts as 0.
int Stored_Offset(Tdmf& Dm) { return Dm.ReadInteger(kOrientationOffsetCategory, kOrientationOffsetItem, 0); }

}  // namespace

std::string GetOrientationDesc(int Offset)
{
    // The reading for a hole going straight down is the offset less 90: -90 for 0, 0 for 90 and
    // +90 for 180. Only a positive reading needs its sign added.
    const int n = Offset - 90;
    std::string down = std::to_string(n);
    if (Offset >= 91) down.insert(down.begin(), '+');
    const char* pattern = "Inclination is measured from the %s (straight down = %s\u00B0)";
    if (Offset == 0 || Offset == 180) return Format_Args(pattern, {"Horizontal", down});
    if (Offset == 90) return Format_Args(pattern, {"Vertical", down});
    return "Unknown setting!";
}

std::string ConversionString(int CurrentIncl, int ConvertIncl)
{
    const std::string s = "In this project, " + GetOrientationDesc(CurrentIncl);
    if (CurrentIncl == ConvertIncl) return s + " - No conversion.";
    return s + ", imported data will be converted from " + GetOrientationDesc(ConvertIncl);
}

std::string Inclination_Conversion_Expression(int Current, int Target)
{
    // Current and Target must differ, as the caller makes sure; 0 to 0 would negate the values.
    // Straight down shows the formulas: -90 under 0 becomes 0 under 90 (-90 + 90) and 90 under 180
    // (-1 * -90).
    switch (Current) {
    case 0: return Target == 90 ? "({id Inclination} + 90)" : "(-1 * {id Inclination})";
    case 90: return Target != 0 ? "(90 - {id Inclination})" : "({id Inclination} - 90)";
    case 180: return Target != 0 ? "(90 - {id Inclination})" : "(-1 * {id Inclination})";
    default: throw Exception("Invalid Orientation Offset");
    }
}

void Convert_Inclinations(Tdmf& Dm, int Target)
{
    const int current = Stored_Offset(Dm);
    if (current == Target) return;
    // Built before the transaction starts, so an invalid stored offset raises with nothing to roll
    // back.
    const std::string expression = Inclination_Conversion_Expression(current, Target);
    TFDConnection& c = Dm.dmConnection;
    // The values and the convention they are counted in change together or not at all.
    c.StartTransaction();
    try {
        // The values are only expressed differently and the holes keep their direction, so no
        // positions are recalculated on this road.
        const int changed = c.ExecSQL("Update {id Orientation} SET {id Inclination} = " + expression);
        Dm.WriteInteger(kOrientationOffsetCategory, kOrientationOffsetItem, Target);
        c.Commit();
        Current_Logger->Add(Format_Args("%d Orientation records changed by %s.", {changed, expression}));
    } catch (...) {
        c.Rollback();
        throw;
    }
}

void Change_Axis_Use(Tdmf& Dm, int Target)
{
    Dm.WriteInteger(kOrientationOffsetCategory, kOrientationOffsetItem, Target);
    // The marks must be set before the calculation, which works on the boreholes that need it.
    Dm.SetNeedXYZCalcForDeviated();
    Dm.Calculate_XYZ(true, false, dttUnknown);
}

TModalResult Survey_Axis_Button_Click(Tdmf& Dm, int& Offset, int Target)
{
    if (Target == Offset) return mrCancel;
    bool again = false;
    const TModalResult r = Ask_Yes_No_Remember(
        "Orientation Axis Change", "Warning", "Change the survey axis so that " + GetOrientationDesc(Target),
        "Change the Current Values", "Change all the existing inclination values to reflect the new axis orientation.",
        "Change how Vantrel uses the Axis",
        "Changing how the axis is used will not change the inclination values, it will cause Vantrel to recalculate all "
        "of the X, Y, Z values to reflect the new axis orientation.",
        "", again, true);
    // Yes converts the values, No keeps them and changes their meaning, and any other answer
    // leaves everything as it was.
    if (r == mrYes) Convert_Inclinations(Dm, Target);
    else if (r == mrNo) Change_Axis_Use(Dm, Target);
    else return mrCancel;
    // Reached only when the database work did not raise, so after an error the dialog still stands
    // for the old convention.
    Offset = Target;
    return mrOk;
}

TModalResult Survey_Import_Button_Click(int Offset, int Target)
{
    // Offsets 0, 90 and 180 give 3, 4 and 5.
    const TModalResult chosen = Target / 90 + 3;
    if (Target == Offset) return chosen;
    // The data comes in under Target and the project uses Offset, hence the conversion from the
    // first to the second.
    const std::string text =
        Format_Args("Convert the orientation from %s to %s?", {GetOrientationDesc(Target), GetOrientationDesc(Offset)});
    return Message_Box("Inclination Conversion", text, mtWarning, mbYesNo) == mrYes ? chosen : mrCancel;
}
