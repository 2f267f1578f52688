/*
 * Builds a text browser with a toolbar for moving through its history, and opens pages in it from
 * a file or an address.
 */
#include "settings/ui/HelpBrowser.h"

#include <QAction>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

THelp_Browser Make_Help_Browser(QWidget* Parent)
{
    THelp_Browser h;
    h.Tools = new QToolBar(Parent);
    h.Back = h.Tools->addAction("&Back");
    h.Back->setToolTip("Back");
    // Both actions start disabled because a new browser has no history; the availability signals
    // connected below switch them from then on.
    h.Back->setEnabled(false);
    h.Forward = h.Tools->addAction("&Forward");
    h.Forward->setToolTip("Forward");
    h.Forward->setEnabled(false);
    h.Browser = new QTextBrowser(Parent);
    QObject::connect(h.Back, &QAction::triggered, h.Browser, &QTextBrowser::backward);
    QObject::connect(h.Forward, &QAction::triggered, h.Browser, &QTextBrowser::forward);
    QObject::connect(h.Browser, &QTextBrowser::backwardAvailable, h.Back, &QAction::setEnabled);
    QObject::connect(h.Browser, &QTextBrowser::forwardAvailable, h.Forward, &QAction::setEnabled);
    return h;
}

void Show_Help_Page(QTextBrowser* Browser, const std::string& Page)
{
    const QString page = QString::fromStdString(Page);
    // A relative name is looked up from the working directory.
    Browser->setSource(QFileInfo(page).exists() ? QUrl::fromLocalFile(page) : QUrl(page));
}
