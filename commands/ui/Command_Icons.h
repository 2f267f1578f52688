#pragma once
// The program's icon list, indexed as the catalogue's Icon column and the menu painter use
// it: small pictures of the application-bar buttons and the other button families, and the
// sub-menu arrows (615 plain, 1017 for a selected item). An index the list does not hold gives
// a null pixmap. Needs a QGuiApplication.

#include <QPixmap>

class TIcon_List {
public:
    static constexpr int Submenu_Arrow = 615;
    static constexpr int Submenu_Arrow_Selected = 1017;

    bool Has(int Index) const;
    QPixmap Bitmap(int Index) const;
    int Count() const;
};

TIcon_List& IconList();
