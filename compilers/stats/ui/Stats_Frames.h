#pragma once
// The stats family's windows: the grid histogram's frame (F_Grid_Hist, section GRID_HISTOGRAM:
// the grid file INPUT_GRID and the radio buttons of DATA_TYPE, 1 Elevations(Z), 2 Slope, 3
// Aspect, 4 Strike; with none checked DATA_TYPE is not written). Register_Stats_Frames puts it in
// the frame-class table; Install_Stats_UI makes the histogram range dialog (HistRang.h) the window
// of Confirm_Histogram_Range. The start-up's compiler list calls both (shell/ui/Compiler_Windows.h).

#include "Frames/ui/Base_Frame.h"

class TLabel;
class TRadioButton;
class TVNFileEdit;

class TGrid_Hist_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Hist_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TVNFileEdit* Grid_File = nullptr;
    TRadioButton *Grid_Z = nullptr, *Grid_Slope = nullptr, *Grid_Aspect = nullptr, *Grid_Strike = nullptr;
};

void Register_Stats_Frames();
void Install_Stats_UI();
