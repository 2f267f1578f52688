#pragma once
// Connection notices: the borehole database module, the project dimension set and the open
// project tell windows about their database connection and dimension changes.

#include "core/Observer_List.h"

enum TConnectionOperation { coConnected = 0, coDisconnecting = 1, coDisconnected = 2 };

namespace UObserver {

class IObserver {
public:
    virtual ~IObserver() = default;
    // Subject is the controller the notifying subject speaks for.
    virtual void UpdateV(void* Subject, TConnectionOperation ConnectionOp) = 0;
};

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Attach(IObserver* AObserver) = 0;
    virtual void Detach(IObserver* AObserver) = 0;
    virtual void Notify(TConnectionOperation ConnectionOp) = 0;
};

class TSubject : public ISubject {
public:
    // Controller is not owned; it is handed to every observer.
    explicit TSubject(void* Controller) : fController(Controller) {}

    void Attach(IObserver* AObserver) override { fObservers.Attach(AObserver); }
    void Detach(IObserver* AObserver) override { fObservers.Detach(AObserver); }
    void Notify(TConnectionOperation ConnectionOp) override
    {
        if (!fNotifyObservers) return;
        fObservers.For_Each([&](IObserver& o) { o.UpdateV(fController, ConnectionOp); });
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

}  // namespace UObserver
