#include "settings/ui/RePlot_Event.h"

#include <QCoreApplication>
#include <QWidget>

bool Send_RePlot(QWidget* Root)
{
    if (!Root) return false;
    std::vector<QWidget*> order{Root};
    for (QWidget* w : Root->findChildren<QWidget*>()) order.push_back(w);
    for (QWidget* w : order) {
        // Every widget answers a user event as delivered; only a viewer that draws accepts it.
        QEvent e(RePlot_Event_Type);
        e.ignore();
        QCoreApplication::sendEvent(w, &e);
        if (e.isAccepted()) return true;
    }
    return false;
}
