#pragma once
// The frames that name the grid files of the grid commands, and the optional export of a new
// grid. TGrid_Input_Output_Frame (F_Grid_Input_Output: INPUT_GRID and OUTPUT_GRID of the
// command's section, Parameter_1; no input for 298), TGrid_Load_Frame and TGrid_Save_Frame
// (GRID_NAME of Parameter_1), TGrid_Output_Frame (F_Grid_Output: the new grid (Primary,
// Secondary), SHOWSTATS for the gridding commands; the run's one question before replacing
// files covers the grid), the
// plane of a new grid (TGrid_Init_Frame, GRID_INIT), the foreign-grid import (TGrid_Import_Frame,
// GRID_IMPORT with INPUT_FORMAT as radio tabs), one export format's options (TGrid_Export_Frame,
// by the frame's command: 279 ASCII matrix ... 1085 GeoTIFF) and the export shell
// (TGrid_Export_Shell_Frame: GRID_EXPORT EXPORT and EXPORT_TYPE; EXPORT_CMD only while ticked).
// The frames that name an output grid write its name to GRID_EXPORT INPUT_GRID for the export.
// The export frame binds exactly the controls its format shows, again on every format change.

#include "Frames/ui/Base_Frame.h"

class TCheckBox;
class TComboBox;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TElFloatSpinEdit;
class TLabel;
class TOutFileItem;
class TRadioButton;
class TVNFileEdit;

class TGrid_Export_Shell_Frame;

class TGrid_Input_Output_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Input_Output_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TPanel* Input_Panel = nullptr;
    TVNFileEdit* Input_Grid = nullptr;
    TVNFileEdit* Output_Grid = nullptr;
    TPanel* Shell_Panel = nullptr;
    TBase_Frame* Grid_Export_Shell_Frame = nullptr;
};

// Load (Output false) or save the grid GRID_NAME of Parameter_1.
class TGrid_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    TGrid_File_Frame(QWidget* AOwner, bool Output);
    void Process() override;

    const bool Output;
    TVNFileEdit* Grid_File = nullptr;
};

class TGrid_Output_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Output_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TPanel* Main_Panel = nullptr;
    TCheckBox* View_Stats = nullptr;
    TElGroupBox* Group_Box = nullptr;
    TVNFileEdit* New_Model_Name = nullptr;
    TBase_Frame* Grid_Export_Shell_Frame = nullptr;
};

class TGrid_Init_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Init_Frame(QWidget* AOwner);
    void Process() override;

    TRadioButton *Horizontal = nullptr, *Inclined = nullptr;
    TESBPosFloatEdit *Default_Z = nullptr, *Reference_X = nullptr, *Reference_Y = nullptr, *Reference_Z = nullptr;
    TElFloatSpinEdit *Dip_Direction = nullptr, *Dip_Amount = nullptr;
    TLabel *X_Units = nullptr, *Y_Units = nullptr;
};

class TGrid_Import_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Import_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1_Change();
    void PC1_Mouse_Down(int X, int Y);

    TVNFileEdit* Input_File = nullptr;
    TVNFileEdit* Output_File = nullptr;
    TElPageControl* PC1 = nullptr;
    // ASCII, ESRI, Geosoft, Vantrel7, Surfer, ZMAP, Vantrel15.
    std::array<TElTabSheet*, 7> Sheets{};
    int Input_Type = 0;
};

class TGrid_Export_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Export_Frame(QWidget* AOwner);
    void Process() override;
    // The format changed (the frame's command): the layout and the bindings of that format.
    void UpdateLayout();
    void Update_Frame();

    TPanel* Bulk_Panel = nullptr;
    TRadioButton *Convert_Single = nullptr, *Convert_All = nullptr;
    TElGroupBox* Input_Group = nullptr;
    TVNFileEdit* Grid_Input = nullptr;
    TElGroupBox* Output_File_Group = nullptr;
    TVNFileEdit* Output_File = nullptr;
    TElGroupBox* Decimals_Panel = nullptr;
    TPanel* XY_Decimals_Panel = nullptr;
    TElSpinEdit* XY_Decimals = nullptr;
    TPanel* Z_Decimals_Panel = nullptr;
    TElSpinEdit* Z_Decimals = nullptr;
    TCheckBox* Export_Nulls = nullptr;
    TElGroupBox* Replace_Nulls = nullptr;
    TESBPosFloatEdit* Null_Replacement = nullptr;
    TPanel* Delimiter_Panel = nullptr;
    TPanel* Delimiter = nullptr;
    TCheckBox* Header = nullptr;
    TPanel* DXF_Panel = nullptr;
    TElSpinEdit *DXF_Layer = nullptr, *DXF_Color = nullptr;
    TElGroupBox* DXF_Rescale = nullptr;
    TESBPosFloatEdit *DXF_Horizontal_Scale = nullptr, *DXF_Vertical_Scale = nullptr;
    TElGroupBox* DXF_Skirt = nullptr;
    TRadioButton *DXF_Skirt_Automatic = nullptr, *DXF_Skirt_Manual = nullptr;
    TESBPosFloatEdit* DXF_Skirt_Elevation = nullptr;
    TElGroupBox* Shape_Group = nullptr;
    TRadioButton *Shape_Elevations = nullptr, *Shape_Values = nullptr;
    TOutFileItem* Outfile = nullptr;

private:
    void Bind_Format();
};

class TGrid_Export_Shell_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Export_Shell_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Export_Format_Change();
    void Toggle();

    TCheckBox* Export_CheckBox = nullptr;
    TComboBox* Export_Format = nullptr;
    TPanel* Export_Options_Panel = nullptr;
    TGrid_Export_Frame* Grid_Export_Frame = nullptr;
    int Export_Command = 279;
};

// The export command of a shell item (0 "ASCII Matrix" 279 ... 16 "Vista Pro" 281); 0 outside.
int Grid_Export_Command_Of_Item(int Item);

// F_Grid_Input_Output, F_Grid_Load, F_Grid_Save, F_Grid_Output, F_Grid_Init, F_Grid_Import,
// F_Grid_Export, F_Grid_Export_Shell.
void Register_Grid_File_Frames();
