#pragma once
// The error summary: error lines collected during a long run and shown together at its end in
// the "Error Summary" window, whose answer says whether the run goes on. One list at a time,
// created on demand and freed by Error_List_Show. Main thread only.

#include <functional>
#include <string>
#include <vector>

class TError_List {
public:
    std::vector<std::string> List;
    bool Show_Errors = true;
};

// Creates the list when there is none and empties it; Show_Errors is KVCL SHOW_ERRORS (default
// true) in batch mode, else true.
void Error_List_Reset();
// Appends the line, creating the list first when there is none.
void Error_List_Add(const std::string& Text);
// True ("continue") without a list, with an empty one or with Show_Errors off; else the
// window's answer. In batch mode no window waits: the lines go to the progress log and the run
// goes on. The list is freed in every case.
bool Error_List_Show();
// The current list, or null.
const TError_List* Error_List();

// The window: shows the lines modally, true for "Ignore && Continue", false for "Abort Process".
// Installed by the windows layer at start-up; returns the one it replaces.
using TError_List_Window = std::function<bool(const std::vector<std::string>& Lines)>;
TError_List_Window Set_Error_List_Window(TError_List_Window Window);
