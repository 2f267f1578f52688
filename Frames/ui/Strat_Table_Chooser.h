#pragma once
// The stratigraphy table chooser of the isopach page of 362: a radio pair bound to STRAT_TYPE
// TABLE that tells its observer when the choice changes. The unit that builds it installs its
// maker at start-up; without one the isopach page shows that the chooser is not built yet.
// Main thread only.

#include <functional>
#include <memory>

class QWidget;
class TMenu_Manager;

class TStrat_Table_Chooser {
public:
    virtual ~TStrat_Table_Chooser() = default;
    // The chooser's group, to be placed by the page.
    virtual QWidget* Group() = 0;
    // Binds the radio pair through the page's manager; the loaded choice reaches On_Change.
    virtual void Process(TMenu_Manager* MM) = 0;
    virtual bool Stratigraphy_Selected() const = 0;
    std::function<void()> On_Change;
};

using TStrat_Table_Chooser_Maker = std::function<std::unique_ptr<TStrat_Table_Chooser>(QWidget* Owner)>;

// Installs the maker; returns the one it replaces.
TStrat_Table_Chooser_Maker Set_Strat_Table_Chooser_Maker(TStrat_Table_Chooser_Maker Maker);
// Null while no maker is installed.
std::unique_ptr<TStrat_Table_Chooser> Make_Strat_Table_Chooser(QWidget* Owner);
