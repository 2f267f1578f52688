#pragma once
// The option frames of the command families: the grid histogram's frame (F_Grid_Hist,
// section GRID_HISTOGRAM: the grid file INPUT_GRID and the radio buttons of DATA_TYPE, 1
// Elevations(Z), 2 Slope, 3 Aspect, 4 Strike; with none checked DATA_TYPE is not written).
// Register_Compiler_Frames puts them in the frame-class table, with the grid family's frames and
// the modelling frames (Register_Modelling_Frames); Install_Compilers_UI calls it.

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

void Register_Compiler_Frames();
