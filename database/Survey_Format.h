#pragma once
// The project's survey-axis convention: how the stored inclinations of the Orientation table are
// counted, kept as the offset "General" "OrientationOffset" in ProjectInfo (0: negatively from
// the horizontal, 180: positively from the horizontal, 90: positively from the vertical). The
// window TdlgSurveyFormat (database/ui/SurveyFormat_Dialog.h) asks for a convention in two
// modes; the decisions of its buttons and the conversion of the database are here.
//
// Project mode: choosing another convention either converts every stored inclination (one
// UPDATE, the offset written in the same transaction only after it succeeded) or keeps the
// values, changes the offset and recalculates the stored positions of the deviated boreholes
// (Location Orientation 3, as the borehole module stores the kinds 1 vertical, 2 inclined,
// 3 deviated). Import mode: the convention of the imported data, as result 3, 4 or 5
// (offset = result x 90 - 270). Main thread only.

#include "platform/Dialogs.h"

#include <string>

class Tdmf;

inline constexpr const char* kOrientationOffsetCategory = "General";
inline constexpr const char* kOrientationOffsetItem = "OrientationOffset";

// "Inclination is measured from the Horizontal (straight down = -90°)" and the like; "Unknown
// setting!" for an offset other than 0, 90 and 180.
std::string GetOrientationDesc(int Offset);
// "In this project, " + the current convention, then " - No conversion." or ", imported data
// will be converted from " + the other one.
std::string ConversionString(int CurrentIncl, int ConvertIncl);
// The SQL expression of a stored inclination converted from the convention Current to Target
// ("({id Inclination} + 90)" ...); raises "Invalid Orientation Offset" for a Current of none of
// the three.
std::string Inclination_Conversion_Expression(int Current, int Target);

// Converts every stored inclination from the project's convention to Target and makes Target the
// project's convention; nothing when they are equal. Logs "%d Orientation records changed by
// %s."; an invalid stored offset raises "Invalid Orientation Offset", a database error reaches
// the caller, and either way nothing changes.
void Convert_Inclinations(Tdmf& Dm, int Target);
// Keeps the values: Target becomes the convention, the deviated boreholes are marked for
// recalculation and the stored positions of the boreholes that need it are recalculated.
void Change_Axis_Use(Tdmf& Dm, int Target);

// Project mode, the button of convention Target pressed while the dialog stands for Offset:
// mrCancel when it is the same one or the user cancels the question; otherwise the database is
// brought in line (either road), Offset becomes Target and the result is mrOk.
TModalResult Survey_Axis_Button_Click(Tdmf& Dm, int& Offset, int Target);
// Import mode: Target div 90 + 3 at once for the dialog's own convention, else after a Yes to
// "Convert the orientation from ... to ...?"; mrCancel on No.
TModalResult Survey_Import_Button_Click(int Offset, int Target);
