#pragma once
// The standby: the small progress window commands show while one long step runs (a title, a
// percentage gauge, an optional Abort button and a status line), driven by free procedures.
// It exists from Standby_Show to Standby_Close. Its Abort button raises the program-wide abort
// flag, and Standby_Gdal_Progress lets GDAL operations report into it and stop on an abort.
//
// The window itself belongs to the windows layer, which installs its factory at start-up
// (Install_Settings_UI of settings/ui). In batch mode, or without a factory, the standby
// runs without a window: the procedures keep the gauge, the status and the abort answers just
// the same. Main thread only; the procedures process pending window events so that the window
// repaints and its Abort button works while the step runs.

#include <functional>
#include <memory>
#include <string>

// What the procedures ask of the window.
class IStandby_Window {
public:
    virtual ~IStandby_Window() = default;
    // Shows the window non-modally (the wait cursor on) with the title and with or without
    // its Abort button; called again when the standby is shown once more.
    virtual void Show_Standby(const std::string& Title, bool Show_Abort) = 0;
    virtual void Set_Gauge(int Percent) = 0;
    virtual void Set_Status(const std::string& Text) = 0;
    // Processes pending window events.
    virtual void Process_Messages() = 0;
};

using TStandby_Window_Factory = std::function<std::unique_ptr<IStandby_Window>()>;
// Installs the factory of the window and returns the one it replaces.
TStandby_Window_Factory Set_Standby_Window_Factory(TStandby_Window_Factory Factory);

// Creates the standby when there is none (with a window outside batch mode), then shows the
// title and the Abort button (or hides the button) and processes pending events.
void Standby_Show(const std::string& Title, bool Show_Abort);
// With a window, processes pending events; then the program-wide abort flag.
bool Standby_Check_Abort();
// Frees the standby and its window (the default cursor again).
void Standby_Close();
// False without a standby; after an abort request the standby is closed and the result is
// false; else the gauge becomes done / total x 100 (0 when total is near zero), rounded half
// to even, and the result is true.
bool Standby_Progress(double Done, double Total);
// A GDAL progress callback (GDALProgressFunc): the status line takes the message (in the
// system's 8-bit encoding), the gauge complete x 100 without its fraction; 1 to go on, 0 after
// an abort request, which stops the GDAL operation.
int Standby_Gdal_Progress(double Complete, const char* Message, void* User_Data);

// ---- the state, for the window layer and tests

bool Standby_Exists();
// The window, or null (no standby, batch mode, no factory).
IStandby_Window* Standby_Window();
int Standby_Gauge();
std::string Standby_Title();
std::string Standby_Status();
bool Standby_Abort_Visible();
