#pragma once
// The pages that decide where a command's diagram or scene goes, and the options of the
// commands that convert an existing diagram. TOutput_2D_Frame (section: the command keyword +
// Parameter_1) saves, displays and exports a 2D diagram to PDF, PNG, DXF and, for command 93
// only, a HyperMap page; TOutput_3D_Frame (the command keyword, with the display flag, the 3D
// PDF and PNG exports shared by every command in GENERAL, ZB3D_PDF and ZB3D_PNG) does the same
// for a scene and holds the 3D rendering set-up. The conversion pages: PNG and raster images
// (RASTER_EXPORT, one section for both), metafile pages (WMF), vector PDF (VECTOR_PDF) and DXF
// (VNZ2DXF). The frames compute nothing: the command executor reads these keys after the run.
// Page flags (the check tabs) are frame fields written by Save after the bindings.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <functional>

class QLabel;
class TCheckBox;
class TComboBox;
class TEdit;
class TElGroupBox;
class TElSpinEdit;
class TESBIntEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;
class TvnColorButton;

// Registers every output, ledger, set-up, label and map-extent frame of this folder, and
// installs the shared stratigraphy table chooser (Strat_Control.h) for the pages that ask for
// one. Called once by the program's window install.
void Register_Output_Frames();

class TOutput_2D_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TOutput_2D_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void UpdateCtrls();
    void PC1_OnMouseDown(int X, int Y);
    void PC2_OnMouseDown(int X, int Y);
    void Help_Click();
    // The modal "DXF Conversion Options" window; on OK its VNZ2DXF values are written and
    // their script lines join this frame's list, so a playlist made from the window keeps them.
    void DXF_Options_Click();
    // Test seam: answers the DXF window in place of the user (true = OK) after its frame is made.
    std::function<bool(TBase_Frame* Dxf_Frame)> DXF_Window_Answer;

    std::string Root;
    bool Save_Flag = false, Display_Flag = false, Export_Flag = false;
    bool PDF_Flag = false, PNG_Flag = false, DXF_Flag = false, HyperMap_Flag = false;

    TElPageControl* PC1 = nullptr;
    TElTabSheet* Save_Sheet = nullptr;
    TElTabSheet* Display_Sheet = nullptr;
    TElTabSheet* Export_Sheet = nullptr;
    TElTabSheet* HyperMap_Sheet = nullptr;
    TElPageControl* PC2 = nullptr;
    TElTabSheet* PDF_Sheet = nullptr;
    TElTabSheet* PNG_Sheet = nullptr;
    TElTabSheet* DXF_Sheet = nullptr;

    TElGroupBox* Display_Group = nullptr;
    TRadioButton* New_Window = nullptr;
    TRadioButton* Embedded_Tab = nullptr;
    TRadioButton* Automatic = nullptr;
    TRadioButton* Manual = nullptr;
    TElGroupBox* File_Group = nullptr;
    TVNFileEdit* Output_File = nullptr;
    TVNFileEdit* PDF_File = nullptr;
    TCheckBox* PDF_Display = nullptr;
    TRadioButton* PDF_Manual_Width = nullptr;
    TRadioButton* PDF_Automatic_Width = nullptr;
    TElSpinEdit* PDF_Width = nullptr;
    TLabel* PDF_Pixels = nullptr;
    TVNFileEdit* PNG_File = nullptr;
    TCheckBox* PNG_Display = nullptr;
    TVNFileEdit* DXF_File = nullptr;
    TCheckBox* DXF_Display = nullptr;
    TButton* DXF_Options = nullptr;
    TElGroupBox* Adjoin = nullptr;
    TVNFileEdit* Adjoin_File = nullptr;
    TVNFileEdit* HyperMap_HTML = nullptr;
    TVNFileEdit* HyperMap_PDF = nullptr;
    TCheckBox* HyperMap_Zip = nullptr;
    TButton* HyperMap_Help = nullptr;
};

class TOutput_3D_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TOutput_3D_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void UpdateCtrls();
    void PC1_OnMouseDown(int X, int Y);
    void PC2_OnMouseDown(int X, int Y);

    std::string Root;
    bool Save_Flag = false, Display_Flag = false, Export_Flag = false, PDF_Flag = false, PNG_Flag = false;

    QWidget* Group_Row = nullptr;
    TEdit* Group_Name = nullptr;
    TLabel* Warning = nullptr;
    TElPageControl* PC1 = nullptr;
    TElTabSheet* Save_Sheet = nullptr;
    TElTabSheet* Display_Sheet = nullptr;
    TElTabSheet* Export_Sheet = nullptr;
    TElPageControl* PC2 = nullptr;
    TElTabSheet* PDF_Sheet = nullptr;
    TElTabSheet* PNG_Sheet = nullptr;
    TRadioButton* Automatic = nullptr;
    TRadioButton* Manual = nullptr;
    TElGroupBox* File_Group = nullptr;
    TVNFileEdit* Output_File = nullptr;
    TCheckBox* Embed_Images = nullptr;
    TVNFileEdit* PDF_File = nullptr;
    TCheckBox* PDF_Display = nullptr;
    TVNFileEdit* PNG_File = nullptr;
    TCheckBox* PNG_Display = nullptr;
    TCheckBox* Trim_Background = nullptr;
    TCheckBox* Use_Existing = nullptr;
    TElGroupBox* Adjoin = nullptr;
    TVNFileEdit* Adjoin_File = nullptr;
    TPanel* Setup_Panel = nullptr;
    TBase_Frame* Setup_Frame = nullptr;
};

class TPNG_Options_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPNG_Options_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();
    void Dimensions_Page_Control_MouseDown(int X, int Y);
    void Pattern_Scaling_Page_Control_MouseDown(int X, int Y);

    int Scaling_Method = 0;
    int Pattern_Scaling_Method = 0;

    TCheckBox* Progressive = nullptr;
    TCheckBox* Transparent = nullptr;
    TvnColorButton* Transparent_Color = nullptr;
    TCheckBox* Change_Background = nullptr;
    TvnColorButton* Background_Color = nullptr;
    TComboBox* Compression = nullptr;
    TElPageControl* Dimensions_PC = nullptr;
    TElTabSheet* Size_Sheet = nullptr;
    TElTabSheet* Scale_Sheet = nullptr;
    TESBIntEdit* Image_Width = nullptr;
    TLabel* Resolution_Prompt = nullptr;
    TESBIntEdit* Resolution = nullptr;
    TLabel* Scale_Prompt = nullptr;
    TESBPosFloatEdit* Scale = nullptr;
    TRadioButton* Metric = nullptr;
    TRadioButton* Imperial = nullptr;
    TESBPosFloatEdit* Exaggeration = nullptr;
    TESBIntEdit* Margin = nullptr;
    TElPageControl* Pattern_PC = nullptr;
    TElTabSheet* Pattern_Automatic_Sheet = nullptr;
    TElTabSheet* Pattern_Manual_Sheet = nullptr;
    TESBPosFloatEdit* Horizontal_Scaler = nullptr;
    TESBPosFloatEdit* Vertical_Scaler = nullptr;
};

class TRaster_Export_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TRaster_Export_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Format_Page_Control_MouseDown(int X, int Y);

    int Output_Format = 0;
    TElPageControl* Format_PC = nullptr;
    // BMP, JPG, PNG, TIF.
    std::array<TElTabSheet*, 4> Format_Sheets{};
    TVNFileEdit* BMP_File = nullptr;
    TComboBox* BMP_Pixel_Format = nullptr;
    TVNFileEdit* JPG_File = nullptr;
    TElSpinEdit* JPG_Quality = nullptr;
    TVNFileEdit* PNG_File = nullptr;
    TComboBox* PNG_Compression = nullptr;
    TCheckBox* PNG_Progressive = nullptr;
    TCheckBox* PNG_Transparent = nullptr;
    TvnColorButton* PNG_Transparent_Color = nullptr;
    TCheckBox* PNG_Change_Background = nullptr;
    TvnColorButton* PNG_Background_Color = nullptr;
    TVNFileEdit* TIF_File = nullptr;
    TComboBox* TIF_Compression = nullptr;
    TComboBox* TIF_Pixel_Format = nullptr;
    TElGroupBox* World_File = nullptr;
    TRadioButton* Append_W = nullptr;
    TRadioButton* Three_Character = nullptr;
    TPanel* Scale_Panel = nullptr;
};

class TWMF_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TWMF_Frame(QWidget* AOwner);
    void Process() override;

    TESBPosFloatEdit* Page_Width = nullptr;
    TESBPosFloatEdit* Page_Height = nullptr;
    std::array<TRadioButton*, 3> Scaling{};
    TESBPosFloatEdit* Exaggeration = nullptr;
    TCheckBox* Autoview = nullptr;
};

class TVector_PDF_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TVector_PDF_Frame(QWidget* AOwner);
    void Process() override;

    TComboBox* Page_Size = nullptr;
    TComboBox* Orientation = nullptr;
    TESBPosFloatEdit* Exaggeration = nullptr;
    // Left, right, top, bottom.
    std::array<TESBPosFloatEdit*, 4> Margins{};
    TCheckBox* Display_Output = nullptr;
};

class TVNZ_2_DXF_Frame : public TBase_Frame {
    Q_OBJECT
public:
    static constexpr int Layer_Kinds = 7;
    explicit TVNZ_2_DXF_Frame(QWidget* AOwner);
    void Process() override;

    TRadioButton* Rescale = nullptr;
    TRadioButton* Original = nullptr;
    TESBPosFloatEdit* Exaggeration = nullptr;
    TESBPosFloatEdit* Horizontal_Scale = nullptr;
    TESBPosFloatEdit* Vertical_Scale = nullptr;
    TESBPosFloatEdit* X_Origin = nullptr;
    TESBPosFloatEdit* Y_Origin = nullptr;
    TESBPosFloatEdit* Horizontal_Pattern = nullptr;
    TESBPosFloatEdit* Vertical_Pattern = nullptr;
    std::array<TRadioButton*, 3> Layers{};
    TEdit* Layer_Name = nullptr;
    TEdit* Root_Name = nullptr;
    // Circles, lines, patterns, polylines, solids, symbols, text.
    std::array<TCheckBox*, Layer_Kinds> Export_Kind{};
    std::array<TEdit*, Layer_Kinds> Kind_Layer{};
    std::array<TRadioButton*, 8> Pen_Color{};
    std::array<TRadioButton*, 2> Version{};
    TCheckBox* Export_Comments = nullptr;
    TCheckBox* Export_Extents = nullptr;
    TCheckBox* Export_Elevations = nullptr;
    TESBPosFloatEdit* Default_Elevation = nullptr;
    TCheckBox* Error_Report = nullptr;
};
