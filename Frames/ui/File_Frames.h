#pragma once
// The single-file pages. The page passes the section and key as its check section and key and
// a file kind and description in the parameter ("GRID:T-Data Grid"): the kind gives the dialog
// filter (core/File_Kind_Table.h), the description the captions. On a check tab the tab's state
// is saved as "SAVE_" (output) or "USE_" (input) + the kind. Also two input files of one kind,
// and the input and output files of one command (F_Input_Output_File).

#include "Frames/ui/Base_Frame.h"

#include <functional>
#include <string>

class QLabel;
class TCheckBox;
class TElGroupBox;
class TPanel;
class TVNFileEdit;

// Adds the grid fault flag choice (enable or disable the faults of a grid) to Panel, bound
// through Frame's binder. Installed by the grid commands' window install; returns the previous.
using TGrid_Fault_Flag_Adder = std::function<void(TBase_Frame& Frame, QWidget* Panel)>;
TGrid_Fault_Flag_Adder Set_Grid_Fault_Flag_Adder(TGrid_Fault_Flag_Adder Adder);

class TOutput_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TOutput_File_Frame(QWidget* AOwner);
    void Process() override;
    // Leaving the frame: a grid name also becomes the grid of the fault map and fault commands.
    void Output_File_Frame_On_Exit();
    TElGroupBox* Group = nullptr;
    TVNFileEdit* File_Edit = nullptr;
    TCheckBox* Viewer_Box = nullptr;
    TCheckBox* Trim_Box = nullptr;
    // The key the file name is bound under.
    std::string File_Key;
};

class TInput_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TInput_File_Frame(QWidget* AOwner);
    void Process() override;
    TElGroupBox* Group = nullptr;
    TVNFileEdit* File_Edit = nullptr;
    QWidget* Garmin_Note = nullptr;
    std::string File_Key;
};

class TInput_Input_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TInput_Input_File_Frame(QWidget* AOwner);
    void Process() override;
    TElGroupBox* Group_1 = nullptr;
    TElGroupBox* Group_2 = nullptr;
    TVNFileEdit* File_1 = nullptr;
    TVNFileEdit* File_2 = nullptr;
};

class TInput_Output_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TInput_Output_File_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    TElGroupBox* Input_Group = nullptr;
    TElGroupBox* Output_Group = nullptr;
    TVNFileEdit* Input_Edit = nullptr;
    TVNFileEdit* Output_Edit = nullptr;
    QWidget* Delimiter_Row = nullptr;
    TPanel* Delimiter_Panel = nullptr;
    QWidget* Extra_Panel = nullptr;
    QWidget* Main_Panel = nullptr;
    QLabel* Fault_Flag_Unbuilt = nullptr;
    QPointer<TBase_Frame> Grid_Export_Shell;
};

void Register_File_Frames();
