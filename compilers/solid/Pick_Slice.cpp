#include "compilers/solid/Pick_Slice.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <utility>

namespace {

TPick_Slice_Window& Window()
{
    static TPick_Slice_Window window;
    return window;
}

bool Dialog_Skipped() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

double Middle(double Min, double Max) { return Min + (Max - Min) / 2; }

}  // namespace

bool Pick_Slice(const TSolid* Solid, int Orientation, int& Slice)
{
    const bool dialog = Read_Opt_Bool("MODEL_SLICE", "DISPLAY_DIALOG", false);
    if (!Solid) return false;
    if (dialog && !Dialog_Skipped()) {
        if (!Window()) {
            Current_Logger->Add("Error: The slice picker window is not built yet.");
            return false;
        }
        return Window()(*Solid, Orientation, Slice);
    }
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

TPick_Slice_Window Set_Pick_Slice_Window(TPick_Slice_Window Window_)
{
    TPick_Slice_Window old = std::move(Window());
    Window() = std::move(Window_);
    return old;
}

std::vector<std::string> Pick_Slice_Items(const TSolid& Solid, int Orientation)
{
    std::vector<std::string> items;
    const auto item = [&items](const char* Kind, int Index, const char* Axis, double At, double Spacing) {
        items.push_back(std::string(Kind) + Int64_To_Grouped_Text(Index) + " (" + Axis + "=" +
                        Float_To_Text(At, Decimals_For_Range(0, Spacing)) + ")");
    };
    if (Orientation == 0) {
        for (int z = Solid.Z_Nodes - 1; z >= 0; --z) item("Layer #", z, "Z", Solid.Z_Global(z), Solid.Z_Spacing);
    } else if (Orientation == 1 || Orientation == 2) {
        for (int y = 0; y < Solid.Y_Nodes; ++y) item("Slice #", y, "Y", Solid.Y_Global(y), Solid.Y_Spacing);
    } else if (Orientation == 3 || Orientation == 4) {
        for (int x = 0; x < Solid.X_Nodes; ++x) item("Slice #", x, "X", Solid.X_Global(x), Solid.X_Spacing);
    }
    return items;
}

int Slice_Of_Pick_Item(const TSolid& Solid, int Orientation, int Item)
{
    return Orientation == 0 ? Solid.Z_Nodes - 1 - Item : Item;
}
