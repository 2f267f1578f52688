#pragma once
// The output files of commands whose result is a table, a datasheet, a DXF, KMZ or shape file,
// and the option pages of the OBJ and Leapfrog exports. The ledger pages (CSV, RTF, TXT,
// datasheet) keep their naming choice and display switches in the shared LEDGER section, so
// they are one setting for every command, and the manual file name in the command's own
// section (keyword + Parameter_1). The executor and the commands read these keys; the frames
// only bind them, with the enable rules and the few name mends noted per class.

#include "Frames/ui/Base_Frame.h"

#include <array>

class TCheckBox;
class TEdit;
class TElComboBox;
class TElFloatSpinEdit;
class TElGroupBox;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;
class TfrLonLatInput;
class TStratControl;

// Registers the ten frames below; called by Register_Output_Frames.
void Register_Ledger_Frames();

// What every ledger-style page has: the Automatic / Manual naming pair and the file edit.
class TLedger_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    using TBase_Frame::TBase_Frame;
    // The file edit is enabled exactly while "Manual" is chosen.
    virtual void OutputFileClick();
    std::string Section;
    TRadioButton* Automatic = nullptr;
    TRadioButton* Manual = nullptr;
    TElGroupBox* File_Group = nullptr;
    TVNFileEdit* File = nullptr;

protected:
    // Builds the naming pair and the file group into this frame's layout.
    void Build_File_Rows(const char* Automatic_Caption, const char* Manual_Caption, const char* File_Title);
    // The Automatic button's hint: the design text, two blanks and the example name.
    void Set_Example_Hint(const char* Design_Hint, const char* Ending);
};

class TOutput_CSV_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_CSV_Frame(QWidget* AOwner);
    void Process() override;
    TCheckBox* Display = nullptr;
};

class TOutput_RTF_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_RTF_Frame(QWidget* AOwner);
    void Process() override;
    TElGroupBox* Beautify = nullptr;
    TCheckBox* Display = nullptr;
};

class TOutput_TXT_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_TXT_Frame(QWidget* AOwner);
    void Process() override;
    // Enabled only while "Manual" is both enabled and chosen.
    void OutputFileClick() override;
    void WarningClick();
    TElGroupBox* Save_Group = nullptr;
    TElGroupBox* Display_Group = nullptr;
    // New Tab, New Dialog, Default Program.
    std::array<TRadioButton*, 3> Destination{};
    TRadioButton* Readability = nullptr;
    TRadioButton* For_Import = nullptr;
    TCheckBox* Column_Titles = nullptr;
    TPanel* Delimiter = nullptr;
    TCheckBox* Remove_Commas = nullptr;
    TCheckBox* Quotes = nullptr;
    TLabel* Warning = nullptr;
};

class TOutput_VnDat_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_VnDat_Frame(QWidget* AOwner);
    void Process() override;
    void WarningClick();
    TElGroupBox* Save_Group = nullptr;
    TElGroupBox* Display_Group = nullptr;
    // New Tab, Vantrel Datasheet.
    std::array<TRadioButton*, 2> Destination{};
    TLabel* Warning = nullptr;
};

// The datasheet written by import commands; section Parameter_1, else the keyword. An empty
// stored name becomes the project's first free <section>_NN.VnDat.
class TOutput_VnDat2_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_VnDat2_Frame(QWidget* AOwner);
    void Process() override;
};

class TOutput_DXF_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_DXF_Frame(QWidget* AOwner);
    void Process() override;
    TElGroupBox* Display = nullptr;
};

// KMZ file and camera view (KMZ_VIEW); a stored ".kml" name is shown and saved as ".kmz".
class TOutput_KMZ_Frame : public TLedger_File_Frame {
    Q_OBJECT
public:
    explicit TOutput_KMZ_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    TElGroupBox* Display = nullptr;
    TElGroupBox* Custom_View = nullptr;
    TElFloatSpinEdit* Heading = nullptr;
    TElFloatSpinEdit* Tilt = nullptr;
    TElFloatSpinEdit* Range = nullptr;
    TfrLonLatInput* Lon_Lat = nullptr;
};

class TShape_Output_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TShape_Output_Frame(QWidget* AOwner);
    void Process() override;
    TVNFileEdit* File = nullptr;
    TElGroupBox* Type_Group = nullptr;
    TRadioButton* Polylines = nullptr;
    TRadioButton* Points = nullptr;
    QWidget* Null_Row = nullptr;
    TESBPosFloatEdit* Null_Value = nullptr;
    TPanel* Strat_Panel = nullptr;
    // Command 949 only: the stratigraphy table choice, saved with this frame's bindings.
    TStratControl* Strat_Control = nullptr;
};

// Wavefront OBJ export (OBJ_EXPORT). A Z-up export stores REAL_WORLD_COORDS 1 and VERT_EXAG 1;
// the file name follows the zip switch (name.obj / name.obj.zip).
class TObj_Export_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TObj_Export_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void ZipFilesClick();
    TElGroupBox* File_Group = nullptr;
    TVNFileEdit* File = nullptr;
    TESBPosFloatEdit* Exaggeration = nullptr;
    TESBPosFloatEdit* Text_Scaler = nullptr;
    std::array<TRadioButton*, 3> Position{};
    TRadioButton* Y_Up = nullptr;
    TRadioButton* Z_Up = nullptr;
    TCheckBox* Real_World = nullptr;
    TCheckBox* Zip_Files = nullptr;
};

class TLeapfrog_Export_Frame : public TBase_Frame {
    Q_OBJECT
public:
    static constexpr int Tables = 6;
    explicit TLeapfrog_Export_Frame(QWidget* AOwner);
    void Process() override;
    // Locations, survey, lithology, stratigraphy, P-data, I-data.
    std::array<TCheckBox*, Tables> Table{};
    std::array<TVNFileEdit*, Tables> Table_File{};
    TRadioButton* Use_Z = nullptr;
    TRadioButton* Use_Collar = nullptr;
    TElComboBox* PData_Track = nullptr;
    TElComboBox* IData_Track = nullptr;
    TCheckBox* View_Output = nullptr;
};
