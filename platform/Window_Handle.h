#pragma once
// A window of the ui libraries as the libraries below them pass it on (the owner of an option
// frame or of a launcher, an output form, an output page) without knowing the widget classes:
// they keep the QObject every window is, and never look inside. Where the ui side expects its
// own window class the handle gives the window back as that class (null for an object of
// another class); a window converts to a handle as it is, null to a null handle. QObject is only
// declared here, so that the model headers that pass windows on stay free of Qt's keyword macros.

#include <type_traits>

class QObject;

class TWindow_Handle {
public:
    TWindow_Handle() = default;
    TWindow_Handle(QObject* Window) : fWindow(Window) {}

    QObject* Object() const { return fWindow; }
    explicit operator bool() const { return fWindow != nullptr; }

    template <class TWindow>
        requires std::is_base_of_v<QObject, TWindow>
    TWindow* As() const
    {
        return dynamic_cast<TWindow*>(fWindow);
    }
    // So that a ui function or maker that takes its window class takes the handle as well.
    template <class TWindow>
        requires std::is_base_of_v<QObject, TWindow>
    operator TWindow*() const
    {
        return As<TWindow>();
    }

private:
    QObject* fWindow = nullptr;
};
