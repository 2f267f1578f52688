/*
 * Fills a menu from a history list, one item per caption.
 */
#include "settings/ui/HistoryMenu.h"

#include "settings/HistoryList.h"

#include <QMenu>

void BuildMenu(THistoryList& List, QMenu* AParent)
{
    AParent->clear();
    const std::vector<std::string> captions = List.Menu_Captions();
    AParent->setEnabled(!captions.empty());
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        QAction* item = AParent->addAction(QString::fromStdString(captions[i]));
        item->setData(i);
        // The handler is copied into the connection, so one set later takes effect only at the
        // next BuildMenu.
        if (List.OnClick()) QObject::connect(item, &QAction::triggered, [handler = List.OnClick(), i]() { handler(i); });
    }
}
