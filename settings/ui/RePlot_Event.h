#pragma once
// The re-plot request (message 0x40A of the viewers' hosts). A 2D viewer window that receives it
// draws its document again and accepts the event; every other widget lets it pass.
// Hosts of output pages send it to the forms on their active page. Main thread only.

#include <QEvent>

class QWidget;

inline constexpr QEvent::Type RePlot_Event_Type = static_cast<QEvent::Type>(QEvent::User + 10);

// Sends the request to Root and then to its widgets, depth first, until one accepts it; false
// when none did.
bool Send_RePlot(QWidget* Root);
