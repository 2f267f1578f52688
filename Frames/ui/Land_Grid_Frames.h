#pragma once
// The US public land grid map pages: which part of the grid is mapped (LAND_MAP EXTENT_METHOD:
// 0 project dimensions, 1 a longitude/latitude window, 2 ranges and townships of one meridian,
// with the range and township limits and the meridian in SPOT), and how section and township
// borders, fills and labels are drawn (LAND_MAP). The switches never grey anything: every
// control stays editable and every key is written on save.

#include "Frames/ui/Base_Frame.h"

#include "core/TypeDefs.h"

#include <array>

class TCheckBox;
class TEdit;
class TElSpinEdit;
class TESBPosFloatEdit;
class TImage;
class TRadioButton;
class TVnMeridianBtn;
class TvnColorButton;

// Registers the three frames below; called by Register_Output_Frames.
void Register_Land_Grid_Frames();

class TPls_Map_Extents_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPls_Map_Extents_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1_Mouse_Down(int X, int Y);
    int Extent_Method = 0;
    TElPageControl* PC1 = nullptr;
    // Project dimensions, longitude and latitude, range and township.
    std::array<TElTabSheet*, 3> Sheets{};
    TVnMeridianBtn* Meridian = nullptr;
    TCheckBox* Clip = nullptr;
    TPanel* Rectangle_Panel = nullptr;
    TPanel* Extents_Panel = nullptr;
};

class TPLS_Extents_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPLS_Extents_Frame(QWidget* AOwner);
    void Process() override;
    TEdit* Min_Range = nullptr;
    TEdit* Max_Range = nullptr;
    TEdit* Min_Township = nullptr;
    TEdit* Max_Township = nullptr;
};

class TPls_Map_Options_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPls_Map_Options_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1MouseDown(int X, int Y);
    void Section_Ltype_Image_Click();
    void Township_Ltype_Image_Click();
    void Draw_Line_Images();

    bool Section_Borders = false, Fill_Sections = false, Section_Labels = false;
    bool Township_Borders = false, Fill_Townships = false, Township_Labels = false;
    LType Section_Ltype{};
    LType Township_Ltype{};

    TElPageControl* PC1 = nullptr;
    // In tab order: section borders, fill sections, section labels, township borders, fill
    // townships, township labels.
    std::array<TElTabSheet*, 6> Sheets{};
    TImage* Section_Ltype_Image = nullptr;
    TRadioButton* Section_Fixed = nullptr;
    TRadioButton* Section_Random = nullptr;
    TvnColorButton* Section_Fill_Color = nullptr;
    TElSpinEdit* Section_Opacity = nullptr;
    TCheckBox* Section_Verbose = nullptr;
    TCheckBox* Acreages = nullptr;
    TESBPosFloatEdit* Section_Label_Size = nullptr;
    TvnColorButton* Section_Label_Color = nullptr;
    TCheckBox* Section_Label_BG = nullptr;
    TvnColorButton* Section_Label_BG_Color = nullptr;
    TImage* Township_Ltype_Image = nullptr;
    TRadioButton* Township_Fixed = nullptr;
    TRadioButton* Township_Random = nullptr;
    TvnColorButton* Township_Fill_Color = nullptr;
    TElSpinEdit* Township_Opacity = nullptr;
    TCheckBox* Fractions = nullptr;
    TCheckBox* Township_Verbose = nullptr;
    TESBPosFloatEdit* Township_Label_Size = nullptr;
    TvnColorButton* Township_Label_Color = nullptr;
    TCheckBox* Township_Label_BG = nullptr;
    TvnColorButton* Township_Label_BG_Color = nullptr;
    TRadioButton* Range_Township = nullptr;
    TRadioButton* Township_Range = nullptr;
};
