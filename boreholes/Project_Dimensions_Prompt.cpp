/*
 * Keeps one replaceable window callback in a function-local static and routes both the question
 * after new data and the direct request through it, logging an error while none is installed.
 */
#include "boreholes/Project_Dimensions_Prompt.h"

#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <utility>

namespace {

TOutput_Dimensions_Window& Window()
{
    // Built on first use, so a window can be installed from another file's start-up code whatever
    // the initialisation order.
    static TOutput_Dimensions_Window window;
    return window;
}

}  // namespace

TOutput_Dimensions_Window Set_Output_Dimensions_Window(TOutput_Dimensions_Window window)
{
    return std::exchange(Window(), std::move(window));
}

void Ask_Update_Project_Dimensions(bool Flag)
{
    // Without DNA the question is still asked.
    if (DNA && DNA->Batch_Mode()) return;
    if (Message_Box("Update Project Dimensions", "Do you want to update the project dimensions based on this new data?",
                    mtConfirmation, mbYesNo) != mrYes)
        return;
    if (Window())
        Window()(Flag);
    else
        Current_Logger->Add("Error: The project dimensions window is not built yet.");
}

bool Show_Output_Dimensions(bool Flag)
{
    if (!Window()) {
        if (Current_Logger) Current_Logger->Add("Error: The project dimensions window is not built yet.");
        return false;
    }
    Window()(Flag);
    return true;
}
