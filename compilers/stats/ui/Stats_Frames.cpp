/*
 * Provides the settings frame of the grid histogram and hooks the statistics dialogs into the
 * program. The constructor builds the controls, Process fills them from the GRID_HISTOGRAM section
 * and Save writes the chosen data type back. The two functions at the end register the frame's
 * factory and install the range dialog.
 */
#include "compilers/stats/ui/Stats_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/common/Histogram.h"
#include "compilers/stats/ui/HistRang.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const std::string Section = "GRID_HISTOGRAM";
}

TGrid_Hist_Frame::TGrid_Hist_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Grid Model:", this), 0, 0);
    Grid_File = new TVNFileEdit(this);
    Grid_File->setObjectName("Grid_File");
    layout->addWidget(Grid_File, 0, 1);
    layout->addWidget(new QLabel("Data Type:", this), 1, 0);
    auto* types = new QVBoxLayout;
    // Takes the member pointer by reference, so each call sets the field that Process and Save use
    // later.
    const auto radio = [&](TRadioButton*& b, const char* name, const char* caption) {
        b = new TRadioButton(this);
        b->setObjectName(name);
        b->setText(caption);
        types->addWidget(b);
    };
    radio(Grid_Z, "Grid_Z", "Elevations(Z)");
    radio(Grid_Slope, "Grid_Slope", "Slope");
    radio(Grid_Aspect, "Grid_Aspect", "Aspect");
    radio(Grid_Strike, "Grid_Strike", "Strike");
    layout->addLayout(types, 1, 1);
}

void TGrid_Hist_Frame::Process()
{
    MM->InFile(Section, "INPUT_GRID", Grid_File, "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd",
               "Grid File");
    // The position gives the stored number, so this order must match the one in Save.
    TRadioButton* const buttons[4] = {Grid_Z, Grid_Slope, Grid_Aspect, Grid_Strike};
    const int type = Read_Opt_Int(Section, "DATA_TYPE", 0);
    // DATA_TYPE counts from 1: a 3 checks Grid_Aspect, and the default 0 checks none.
    for (int i = 0; i < 4; ++i) buttons[i]->setChecked(type == i + 1);
}

void TGrid_Hist_Frame::Save()
{
    TBase_Frame::Save();
    TRadioButton* const buttons[4] = {Grid_Z, Grid_Slope, Grid_Aspect, Grid_Strike};
    // Stores the first checked button as its index plus 1; with none checked the old setting
    // stays.
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked()) {
            Write_Opt_Int(Kvcl_List, Section, "DATA_TYPE", i + 1);
            return;
        }
}

void Register_Stats_Frames()
{
    Register_Frame_Class(F_Grid_Hist, "TGrid_Hist_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Hist_Frame(Owner); });
}

void Install_Stats_UI() { Set_Histogram_Range_Dialog(Run_Histogram_Range_Dialog); }
