#pragma once
// The option dialogs of iso-surfaces and morph animations, docked like every item dialog:
//  - TIsoOpsFrm ("IsoSurface Options") for iso-surfaces and their X levels: the iso-level (a
//    slider over the model's whole range that applies when released, and an edit that applies
//    when left), surface and cap styles with the contour interval, draw style, colouring,
//    opacity, outline, the enclosed volume, and a Slices tab;
//  - TMorphModOpsFrm ("Model Morphing Options") for morph models: the same level, style and
//    colouring controls with smoothing, and the morph player;
//  - TSolidMorpOpsFrm ("Solid Model Morph Options") for solid model morphs: colouring, draw
//    style, value range and value filter with its sliders, outlines, and the morph player.
// Apply writes the controls into the item and recolours it; a check that fails shows a warning
// and stops with the item partly written, as the fields before it were. Each morph dialog
// class has one instance while it is open (the player of one morph at a time): asking for
// another morph's dialog closes the open one without applying. Register_Iso_Dialogs adds the
// three Show procedures to the viewer's dialog registry.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "Zembra3D/ui/Scheme_Working_Copy.h"
#include "platform/Exceptions.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class T3DIsoSurface;
class TMorph_Player;
class TZb3DVoxelMorph;
class T3DMorphModel;
class TvnColorButton;

// What the three dialogs share: the number edits, the colour list with its working copy and
// the buttons.
class TModel_Dialog_Base : public TItem_Options_Dialog {
public:
    TModel_Dialog_Base(TZb3DFrm& Owner, const std::string& Title);

    // Apply; false when one of its checks stopped it.
    virtual bool Apply() = 0;
    virtual void UpdateForm() = 0;
    // Apply, then the form shows the item as it now is.
    void ApplyBtnClick();
    // Applies (a failed check does not keep the dialog open), then closes.
    void CloseBtnClick();
    void ColorOpsBtnClick();
    virtual void InfoBtnClick();

    // The edit's value; false when it holds no number.
    static bool Read_Number(const QLineEdit* Edit, double& Value);
    static double Number(const QLineEdit* Edit, double Otherwise = 0);
    // The value with d decimals, without the edit's change event.
    static void Set_Number(QLineEdit* Edit, double Value, int d);
    // A warning box; the edit gets the focus with its text selected.
    static void Warn(const std::string& Text, QLineEdit* Focus);
    // "<Title> - <node>", with " - Volume = <v>" when Volume is not empty.
    void Show_Caption(const std::string& Volume);
    QLineEdit* Number_Edit(QWidget* Parent, const char* Name);
    std::string Node_Text() const;
    // The item as the dialog's kind; raises with What when it is another.
    template <class T>
    T& Data_As(const char* What) const
    {
        auto* item = dynamic_cast<T*>(Data);
        if (!item) throw Exception(std::string("The item is not ") + What);
        return *item;
    }

    std::string Title;
    TScheme_Working_Copy Scheme;
    TColorType last_color_scheme = gcMinMax;
    bool Simple_Scheme_Window = false;

    QComboBox* ColorCmb;
    QPushButton* ColorOpsBtn;
    TvnColorButton* SolidColorBtn;
    QSpinBox* TranspSpEd;
    QPushButton *ApplyBtn, *CloseBtn, *HelpBtn, *InfoBtn;

protected:
    QWidget* Buttons();
};

// The iso-level, styles and volume of an iso-surface item (TIsoOpsFrm and TMorphModOpsFrm).
class TIso_Level_Dialog : public TModel_Dialog_Base {
public:
    TIso_Level_Dialog(TZb3DFrm& Owner, const std::string& Title);
    T3DIsoSurface& Iso() const;

    // Abs_GMin + position x Abs_GRange / slider maximum.
    double Level_Slider_Value() const;
    // The slider at the level (10000 x (level - Abs_GMin) / Abs_GRange, rounded).
    void Place_Level_Slider(double Level);
    // The slider's change: the edit follows, unless the edit is moving the slider.
    void Level_TrackBarChange();
    // A click on the slider or the end of its drag: apply and update.
    void LevelSldr_End_Drag();
    virtual void LevelEdChange() = 0;
    virtual void LevelEdExit() = 0;
    // The enclosed volume as the caption and the volume panel show it, d decimals.
    void Show_Volume(int d);
    // The colour list chose "Solid" or "Continuous".
    bool Solid_Chosen() const;
    bool Continuous_Chosen() const;
    // Init's common part: the working copy and the colour list from the item's scheme.
    void Init_Scheme();

    bool SettingIsoLevel = false, IsoLevelChanged = false, ContourIntervalChanged = false, GMinGMaxChanged = false;
    bool FormVisible = false;

    QGroupBox* FilterGb;
    QLabel *MinLbl, *MaxLbl;
    QSlider* Level_TrackBar;
    QLineEdit* LevelEd;
    QWidget* Color_Range_Group_Box;
    QLineEdit *GMinEd, *GMaxEd;
    QCheckBox* ShowVolCb;
    QLabel* VolumePnl;
    QComboBox* StyleCmb;
    QWidget* Thickness_Panel;
    QDoubleSpinBox* LineWdSpEd;
    QComboBox *CapStyleCmb, *IsoStyleCmb;
    QLineEdit* IntervalEd;

protected:
    // The level slider takes the keyboard.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TIsoOpsFrm : public TIso_Level_Dialog {
public:
    explicit TIsoOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    void UpdateForm() override;
    bool Apply() override;
    void LevelEdChange() override;
    void LevelEdExit() override;
    void MinMaxChange() { GMinGMaxChanged = true; }
    void SliceLocationSldrChange();
    void AddSliceBtnClick();
    // The minimum and maximum labels from the absolute range.
    void Show_Range_Labels();

    double slider_value = 0;

    QTabWidget* OptionsPages;
    QWidget *AppearanceTab, *SlicesTab;
    QCheckBox* OutlineCb;
    TvnColorButton* OutlineColorBtn;
    QDoubleSpinBox* OutlineWidthEd;
    QGroupBox* GroupBox6;
    QLabel *MinSliceLbl, *MaxSliceLbl, *LocationLbl;
    QSlider* SliceLocationSldr;
    QRadioButton *EWSliceRb, *HzSliceRb, *NSSliceRb;
    QPushButton* AddSliceBtn;
    QComboBox* AddSliceCmb;
};

class TMorphModOpsFrm : public TIso_Level_Dialog {
public:
    explicit TMorphModOpsFrm(TZb3DFrm& Owner);
    ~TMorphModOpsFrm() override;
    T3DMorphModel& Morph() const;
    void Init() override;
    void UpdateForm() override;
    bool Apply() override;
    void LevelEdChange() override { IsoLevelChanged = true; }
    void LevelEdExit() override;

    QComboBox* SmoothCmb;
    TMorph_Player* Player;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class TSolidMorpOpsFrm : public TModel_Dialog_Base {
public:
    explicit TSolidMorpOpsFrm(TZb3DFrm& Owner);
    ~TSolidMorpOpsFrm() override;
    TZb3DVoxelMorph& Morph() const;
    void Init() override;
    void UpdateForm() override;
    bool Apply() override;
    void ColorCmbChange();
    // A slider moved: its edit follows (unless the edit moved it), then the form.
    void LowSldrChange();
    void HighSldrChange();
    // A filter edit changed: its slider follows.
    void LoFilterEdChange();
    void HiFilterEdChange();

    bool SettingFilterEd = false;

    QComboBox *StyleCmb, *SmoothCmb;
    QDoubleSpinBox *LineWdSpEd, *PtSzSpEd;
    QWidget* Min_Max_Panel;
    QLineEdit *GMinEd, *GMaxEd;
    QGroupBox* Filter_Group;
    QCheckBox* ShowVolCb;
    QLabel* VolumeLbl;
    QLabel *HighLbl, *LowLbl, *MinLbl, *MaxLbl;
    QLineEdit *HiFilterEd, *LoFilterEd;
    QSlider *HighSldr, *LowSldr;
    QCheckBox *OutlineCb, *VoxelOutlineCb;
    TMorph_Player* Player;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Filter_Edit_Change(QLineEdit* Edit, QSlider* Slider);
    void Slider_Change(QSlider* Slider, QLineEdit* Edit);
};

// The open dialog of each morph class, or null.
TMorphModOpsFrm* Open_Morph_Model_Dialog();
TSolidMorpOpsFrm* Open_Voxel_Morph_Dialog();

// Show_Iso_Options, Show_Morph_Model_Options and Show_Voxel_Morph_Options.
void Register_Iso_Dialogs();
