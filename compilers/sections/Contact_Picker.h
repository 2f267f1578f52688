#pragma once
// Commands 528 (lithology), 529 (stratigraphy or hydrostratigraphy by STRAT_TYPE TABLE) and 781
// (hydrostratigraphy): the contact picker. The route of the section-location page (SECLOC
// USE_TABLE, TABLE_NAME, XY_LIST, read by the sections' one route reader) becomes the boreholes
// along the section; they are placed (PICK_CONTACTS VERTICAL_ALIGNMENT, DATUM_INDEX,
// LOG_SPACING, MANUAL_SPACING), their logs drawn into an in-memory section diagram (nothing is
// written to a file), an existing section diagram is loaded as background when PICK_CONTACTS
// BACKGROUND allows it, and the picker window opens modally on the picks of the layer type. The
// picks are the command's only output: the rows the window saves. Afterwards the borehole
// database is reopened so that its datasets show them.
//
// The window lives with the windows and installs itself (Set_Picker_Window); until then the
// command reports "Error: The contact picker window is not built yet." and fails. Main thread.

#include "compilers/sections/Contact_Picks.h"
#include "modelling/Engine2.h"

#include <functional>
#include <memory>

class TClientDataSet;
class TCommand_Registry;
class TSuperGrid;
class Zb2D_Object;

// What the window works on; the engine owns it for the window's lifetime.
struct TPicker_Session {
    TLayerTrackType Layer = lttStrat;
    TSuperGrid* SuperGrid = nullptr;
    TDataSet* qLoc = nullptr;
    Zb2D_Object* Zb2D = nullptr;
    bool Include_Background = false;
    Zb2D_Object* Background = nullptr;
    TLog_Girth Log_Girth{0, 0};
    // The section's boreholes in route order, placed along the section.
    std::vector<TWell> Wells;
    // Exactly one of the two kinds.
    std::unique_ptr<TStrat_Picks> Strat;
    std::unique_ptr<TLith_Picks> Lith;
};

// Shows the window modally; true when it closed with its Exit button.
using TPicker_Window = std::function<bool(TPicker_Session& Session)>;
TPicker_Window Set_Picker_Window(TPicker_Window Window);

class TPicker : public E2_Object {
public:
    explicit TPicker(TLayerTrackType aLayerType);
    // False when a check stopped the command or the window closed otherwise than by Exit.
    bool Process(int Command, TSuperGrid* aSuperGrid);

    // The route's vertices put into the Section table.
    void Load_Route();
    // The reasons that forbid the background, joined by two carriage returns; empty: none.
    static std::string Background_Refusal(int Vertical_Alignment, int Log_Spacing);
};

// The layer type that a command number picks (0 for other numbers).
TLayerTrackType Picker_Layer_Of(int Command);
// Rows 528, 529 and 781.
void Register_Picker_Commands(TCommand_Registry& Registry);
