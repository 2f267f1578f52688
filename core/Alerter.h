#pragma once
// Alert texts broadcast to the option frames of commands, and the one program-wide alerter,
// whose Abort is raised by the text "CANCEL".

#include "core/Observer_List.h"

#include <atomic>
#include <string>

namespace Alerter {

class IObserver {
public:
    virtual ~IObserver() = default;
    // Alert_Dat is the caller's data, passed through unchanged.
    virtual void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) = 0;
};

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Attach(IObserver* AObserver) = 0;
    virtual void Detach(IObserver* AObserver) = 0;
    virtual void Notify(const std::string& Alert_Prefix, void* Alert_Dat) = 0;
};

class TSubject : public ISubject {
public:
    explicit TSubject(void* Controller) : fController(Controller) {}

    void Attach(IObserver* AObserver) override { fObservers.Attach(AObserver); }
    void Detach(IObserver* AObserver) override { fObservers.Detach(AObserver); }
    void Notify(const std::string& Alert_Prefix, void* Alert_Dat) override
    {
        if (!fNotifyObservers) return;
        fObservers.For_Each([&](IObserver& o) { o.Receive_Alert(fController, Alert_Prefix, Alert_Dat); });
    }

    bool NotifyObservers() const { return fNotifyObservers; }
    void SetNotifyObservers(bool value) { fNotifyObservers = value; }
    void* Controller() const { return fController; }
    bool Has_Observer_List() const { return fObservers.Has_List(); }
    int Observer_Count() const { return fObservers.Count(); }

private:
    void* fController;
    TObserver_List<IObserver> fObservers;
    bool fNotifyObservers = true;
};

}  // namespace Alerter

class TAlert : public Alerter::TSubject {
public:
    using Alerter::TSubject::TSubject;
    // Notifies the observers, then raises Abort when the text is exactly "CANCEL".
    void Announce(const std::string& Alert_Prefix, void* Alert_Dat = nullptr);

    // Written on the main thread, read by workers through Global_Abort_Requested.
    std::atomic<bool> Abort{false};
};

// The program-wide alerter (its controller is the application: none in core).
extern TAlert* const Global_Alert;
