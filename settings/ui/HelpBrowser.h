#pragma once
// The help pane of the reference windows: a browser whose Back and Forward actions follow its
// history, and the page it opens.

#include <string>

class QAction;
class QTextBrowser;
class QToolBar;
class QWidget;

struct THelp_Browser {
    QToolBar* Tools = nullptr;  // holds Back and Forward
    QTextBrowser* Browser = nullptr;
    QAction* Back = nullptr;
    QAction* Forward = nullptr;
};

THelp_Browser Make_Help_Browser(QWidget* Parent);
// Page as a local file when one exists by that name, else as an address. The browser runs no
// scripts, so there are no script errors to silence or to show.
void Show_Help_Page(QTextBrowser* Browser, const std::string& Page);
