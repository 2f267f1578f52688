#pragma once
// For tests of modal windows: runs an action on the next modal window of a type once the
// event loop shows it, as a user answering it would.

#include <QApplication>
#include <QTimer>

#include <functional>

template <class T>
void When_Shown(std::function<void(T*)> action)
{
    QTimer::singleShot(0, [action] {
        if (auto* w = dynamic_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) action(w);
        else When_Shown<T>(action);
    });
}
