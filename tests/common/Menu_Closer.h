#pragma once
// Closes every menu the moment it shows, and counts them: a menu that drops down runs its own
// event loop until it is closed.

#include <QApplication>
#include <QEvent>
#include <QMenu>

#include <vector>

class TMenu_Closer : public QObject {
public:
    TMenu_Closer() { qApp->installEventFilter(this); }
    ~TMenu_Closer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (auto* menu = qobject_cast<QMenu*>(Watched); menu && Event->type() == QEvent::Show) {
            Shown.push_back(menu);
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        }
        return false;
    }
    std::vector<QMenu*> Shown;
};
