#pragma once
// The dock site of a main window over QDockWidget: the window's panels (identified as the form's
// name, a point and the panel's object name, "VN.PM_Panel") arranged from and saved to the
// site lists of the docking layouts. Every panel lives in one dock area of the window; the
// window keeps no central widget, so the panels fill it. Main thread only.

#include "commands/Dock_Layouts.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QDockWidget;
class QMainWindow;
class THistory_Frame;

class TDock_Host : public QObject, public IDock_Manager {
public:
    explicit TDock_Host(QMainWindow* Window, std::string Form_Name = "VN");
    ~TDock_Host() override;

    // Takes a panel into the site (docked, shown) and gives it its caption.
    void Add_Panel(QDockWidget* Panel, const std::string& Caption);
    QDockWidget* Panel(const std::string& Id) const;
    std::string Panel_Id(const QDockWidget* Panel) const;
    THistory_Frame* History() const { return History_Frame; }

    // What the site shows now, as a site list.
    TSite_List Current_Site_List() const;
    // Arranges the panels as the site list says; panels it does not name are closed.
    void Apply_Site_List(const TSite_List& Sites);

    // IDock_Manager
    void Load_From_File(const std::string& Path) override;
    void Save_To_File(const std::string& Path) override;
    // Shows the Execution History panel, then page Page of the main panels (1: Borehole
    // Manager) in front.
    void Configure_Main(int Page) override;
    void Ensure_History_Panel() override;
    // The six panels back into the site, arranged as the default layout.
    void Redock_Main_Panels() override;

private:
    void Place(const TDock_Zone& Zone, QDockWidget* First);
    QDockWidget* First_Panel(const TDock_Zone& Zone) const;
    std::vector<QDockWidget*> Panels_Of(const TDock_Zone& Zone) const;
    QDockWidget* Space_Anchor() const;

    QMainWindow* Window;
    std::string Form_Name;
    std::vector<QDockWidget*> Panel_List;
    THistory_Frame* History_Frame = nullptr;
};

// The captions of the six main panels (each ending in three blanks), by identifier.
std::string Main_Panel_Caption(const std::string& Id);
