/*
 * Keeps the progress display of one long step in a single optional record and drives its window,
 * when there is one, through an interface. Standby_Show creates the record, the progress
 * procedures run pending events, read the abort flag and update it, and Standby_Close destroys it
 * with its window. Gauge and texts are held in the record itself, so the accessors answer the same
 * without a window.
 */
#include "settings/Standby.h"

#include "core/Cancellation.h"
#include "core/Geometry.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"

#include <QString>

#include <cmath>
#include <optional>

namespace {

struct TStandby {
    std::string Title;
    std::string Status;
    int Gauge = 0;
    bool Abort_Visible = false;
    std::unique_ptr<IStandby_Window> Window;
};

TStandby_Window_Factory& Factory()
{
    static TStandby_Window_Factory f;
    return f;
}

std::optional<TStandby>& State()
{
    static std::optional<TStandby> s;
    return s;
}

bool Batch_Run() { return (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode(); }

void Set_Gauge(int percent)
{
    State()->Gauge = percent;
    if (State()->Window) State()->Window->Set_Gauge(percent);
}

}  // namespace

TStandby_Window_Factory Set_Standby_Window_Factory(TStandby_Window_Factory Factory_)
{
    TStandby_Window_Factory old = std::move(Factory());
    Factory() = std::move(Factory_);
    return old;
}

void Standby_Show(const std::string& Title, bool Show_Abort)
{
    // A repeated call keeps the record with its window, gauge and status; batch mode and the
    // factory count only at creation.
    if (!State()) {
        State().emplace();
        if (!Batch_Run() && Factory()) State()->Window = Factory()();
    }
    State()->Title = Title;
    State()->Abort_Visible = Show_Abort;
    if (IStandby_Window* w = State()->Window.get()) {
        w->Show_Standby(Title, Show_Abort);
        w->Process_Messages();
    }
}

bool Standby_Check_Abort()
{
    if (IStandby_Window* w = Standby_Window()) w->Process_Messages();
    return Global_Abort_Requested();
}

void Standby_Close() { State().reset(); }

bool Standby_Progress(double Done, double Total)
{
    if (!State()) return false;
    if (Standby_Check_Abort()) {
        Standby_Close();
        return false;
    }
    // In the default rounding mode halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3
    // of 8 is 37.5 and gives 38.
    Set_Gauge(Near_Zero(Total) ? 0 : static_cast<int>(std::nearbyint(Done / Total * 100)));
    return true;
}

int Standby_Gdal_Progress(double Complete, const char* Message, void*)
{
    if (State()) {
        State()->Status = QString::fromLocal8Bit(Message ? Message : "").toStdString();
        if (State()->Window) State()->Window->Set_Status(State()->Status);
        // Dropping the fraction keeps 100 for a finished step: 0.999 gives 99.
        Set_Gauge(static_cast<int>(std::trunc(Complete * 100)));
    }
    // An abort leaves the standby open here, unlike in Standby_Progress, so the caller still has
    // to close it.
    return Standby_Check_Abort() ? 0 : 1;
}

bool Standby_Exists() { return State().has_value(); }
IStandby_Window* Standby_Window() { return State() ? State()->Window.get() : nullptr; }
int Standby_Gauge() { return State() ? State()->Gauge : 0; }
std::string Standby_Title() { return State() ? State()->Title : std::string(); }
std::string Standby_Status() { return State() ? State()->Status : std::string(); }
bool Standby_Abort_Visible() { return State() && State()->Abort_Visible; }
