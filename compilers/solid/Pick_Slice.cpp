#include "compilers/solid/Pick_Slice.h"

#include "core/Conversions.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

namespace {

bool Dialog_Skipped() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

double Middle(double Min, double Max) { return Min + (Max - Min) / 2; }

}  // namespace

bool Pick_Slice(const TSolid* Solid, int Orientation, int& Slice)
{
    const bool dialog = Read_Opt_Bool("MODEL_SLICE", "DISPLAY_DIALOG", false);
    if (dialog && !Dialog_Skipped()) {
        Current_Logger->Add("Error: The slice picker window is not built yet.");
        return false;
    }
    if (!Solid) return false;
    double coordinate = 0;
    if (dialog) {
        const TSolid& s = *Solid;
        double middle = 0;
        if (Orientation == 0) middle = Middle(s.Z_Min, s.Z_Max);
        else if (Orientation == 1 || Orientation == 2) middle = Middle(s.Y_Min, s.Y_Max);
        else if (Orientation == 3 || Orientation == 4) middle = Middle(s.X_Min, s.X_Max);
        coordinate = Read_Opt_Float("MODEL_SLICE", "COORDINATE", middle);
        Current_Logger->Add("Interactive model-slice selection was skipped during Playlist processing. Using coordinate " +
                   Float_To_Text(coordinate, 3) + ".");
    } else {
        coordinate = Read_Opt_Float("MODEL_SLICE", "COORDINATE", 0.0);
    }
    switch (Orientation) {
    case 0: Slice = Solid->Z_Local(coordinate); break;
    case 1:
    case 2: Slice = Solid->Y_Local(coordinate); break;
    case 3:
    case 4: Slice = Solid->X_Local(coordinate); break;
    default: break;
    }
    return true;
}
