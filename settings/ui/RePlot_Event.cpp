#include "settings/ui/RePlot_Event.h"

#include <QCoreApplication>
#include <QWidget>

bool Send_RePlot(QWidget* Root)
{
    if (!Root) return false;
    std::vector<QWidget*> order{Root};
    for (QWidget* w : Root->findChildren<QWidget*>()) order.push_back(w);
    for (QWidget* w : order) {
        QEvent e(RePlot_Event_Type);
        if (QCoreApplication::sendEvent(w, &e)) return true;
    }
    return false;
}
