#pragma once
// The viewer's "KMZ (Google Earth)" export: every exportable item becomes a Collada model placed
// at the scene's south-west corner in a KMZ that Google Earth opens. A scene that is not in
// degrees is converted to local metres about that corner for the export and reloaded as it was
// afterwards, on every path (Cancel and failures too), with its name, saved flag and caption.
// The backup and converted scenes are private temporary files. TGoogleEarthFrm edits the
// options, kept in section ZB3D2GE: KMZ_FILE, GE_AUTO_OPEN, AUTO_OFFSET,
// USE_PROJECT_DIMENSIONS, VERTICAL_OFFSET, VERTICAL_EXAGGERATION, INCLUDE_SHADING.

#include "Zembra3D/World_Dim.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKMZ;
class TZb3DFrm;

class TGoogleEarthFrm : public QDialog {
public:
    explicit TGoogleEarthFrm(QWidget* owner);

    // Where the browse dialog starts and where a bare name is placed.
    std::string ProjectFolder;

    void FormShow();
    void FilenameEdBeforeDialogExecute();
    // A name not ending in ".KMZ" (any case) gets ".Kmz".
    void FilenameEdExit();
    void HelpBtnClick();

    QLineEdit* FilenameEd;
    QPushButton* BrowseBtn;
    QCheckBox *OpenCb, *NormalsCb, *AutoOffset;
    QDoubleSpinBox *VOffsetEd, *VExagEd;
    QRadioButton *UseProjDimRb, *UseSceneDimRb;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

protected:
    void showEvent(QShowEvent* e) override;
};

// Loads the dialog from the writer and the settings, shows it, and on OK stores it into both.
bool Ask_Export_KMZ(TZb3DFrm& Owner, TKMZ& Writer);

// Saves the scene to a private backup (its name in Backup), converts the extents record to
// degrees (XY) and metres (Z) and the scene to local metres about its south-west corner, labels
// it as degrees, and reloads it. The converted file is removed again.
void Convert_Scene_To_Local_Meters(TZb3DFrm& Frame, std::string& Backup, TWorldDim& Extents);

void File_Export_KMZ_Action_Execute(TZb3DFrm& Frame);

// The viewer's progress gauge in the status line, at most 100 %; hidden again by the second.
void Zb3D_Show_Gauge(TZb3DFrm& Frame, int Percent);
void Zb3D_Hide_Gauge(TZb3DFrm& Frame);
