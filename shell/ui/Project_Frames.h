#pragma once
// The three frames of the project's properties: the output coordinate system with the output
// decimals (F_Project_Coordinates), the output units of areas, masses and volumes
// (F_Project_Units) and the project image with its preview (F_Project_Image). Process fills
// the controls from the open project, Save stores them back. The decimals change only the
// values in memory (Decimals_XY, Decimals_Z), which the project settings take when the main
// window writes the project decimals; a units list stores its code in the project database at
// every change. The image frame follows the subsite table (qProjectDesc): moving to another
// subsite or reopening the table refreshes the preview. Main thread only.

#include "Frames/ui/Base_Frame.h"
#include "platform/DataSet.h"

#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

class TProject_Coordinates_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TProject_Coordinates_Frame(QWidget* AOwner);

    void Process() override;
    // Nothing while Loading; else the spins become the output decimals in memory.
    void Save() override;
    // The coordinate wizards of the project, then Process.
    void Reassign_Action_Execute();
    void Reproject_Action_Execute();
    // Writes the project's coordinate reference system to a chosen file.
    void Export_Action_Execute();

    bool Loading = true;
    QWidget* Button_Panel = nullptr;
    QToolButton* Reassign_Button = nullptr;
    QToolButton* Reproject_Button = nullptr;
    QToolButton* Export_Button = nullptr;
    QGroupBox* Coordinates_Group = nullptr;
    QPlainTextEdit* Coords = nullptr;
    QGroupBox* Decimals_Group = nullptr;
    QSpinBox* XY_Decimals = nullptr;
    QSpinBox* Z_Decimals = nullptr;
};

class TProject_Units_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TProject_Units_Frame(QWidget* AOwner);

    // Selects each list's item of the project's code; a code without an item leaves the list.
    void Process() override;
    // Each list with a selection sets the project's units to its code.
    void Save() override;
    void Volume_ComboChange();

    QGroupBox* Master_Group = nullptr;
    QComboBox* Area_Combo = nullptr;
    QComboBox* Mass_Combo = nullptr;
    QComboBox* Volume_Combo = nullptr;

private:
    bool fFilling = false;
};

class TProject_Image_Frame : public TBase_Frame, public TDataSetObserver {
    Q_OBJECT
public:
    explicit TProject_Image_Frame(QWidget* AOwner);
    ~TProject_Image_Frame() override;

    // The subsite table's whole-record changes (moves, reopening) refresh the preview.
    void DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField* Field) override;
    void dsProjectDescDataChange(const TField* Field);
    // OnSave, then command 556 (the project image and its geo-referencing); true: Update_Preview.
    void Select_Button_OnClick();
    // OnSave, then command 526 (image calibration) the same way.
    void Create_Button_OnClick();
    // OnSave, then the Full Project image cropped to the subsite.
    void Set_Image_Btn_OnClick();
    // "Set Image" only for a subsite other than "Full Project"; the caption names the image
    // file, or "Preview (Image Undefined)" with the picture hidden when it does not exist.
    void Update_Preview();

    // Called before any button starts its work, so that an embedding window stores its edits.
    std::function<void()> OnSave;
    QWidget* Button_Panel = nullptr;
    QToolButton* Select_Button = nullptr;
    QToolButton* Create_Button = nullptr;
    QToolButton* Set_Image_Btn = nullptr;
    QGroupBox* Preview_Group = nullptr;
    QLabel* Preview_Image = nullptr;

private:
    TDataSet* fProjectDesc = nullptr;
};

// The output format of a CRS export by the file's extension (any case): ".prj" 1 (ESRI),
// ".wkt" 2, ".json" 3, anything else 0 (PROJ text).
int Crs_Export_Format(const std::string& FileName);

// Registers F_Project_Coordinates, F_Project_Units and F_Project_Image.
void Register_Shell_Frames();
