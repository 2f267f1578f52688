#pragma once
// The lighting dialog: the upper and lower light placed on a dial with the left and right mouse
// buttons, which lights are on, flat (ambient) lighting, the ambient and diffuse levels with
// their presets, and the surface luster. Every change goes straight into the frame's light
// record and renders; nothing is applied once the frame is going. One per frame, docked beside
// the item dialogs.

#include "Zembra3D/Zb3D_View.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TZb3DFrm;

class TDirLightFrm : public QWidget {
public:
    TDirLightFrm(TZb3DFrm* Owner, TNewLights* Lights);

    // The dialog's state into the record, then a render of the frame.
    void Apply_Lights();
    void AmbientCbClick();
    void Set_Luster(int v);
    void Luster_EditExit();
    void Preset_Click(int index);
    // Mouse on the dial, in dial pixels; Left selects the upper light, any other the lower.
    void LightsPBMouseDown(bool Left, int x, int y);
    void LightsPBMouseMove(int x, int y);
    void LightsPBMouseUp(bool Left, int x, int y);

    int XLA = 0, YLA = 0, XLB = 0, YLB = 0;
    int MyButton = 0;
    QImage bmp;

    QCheckBox* AmbientCb;
    QWidget* DirPnl;
    QWidget* LightsPB;
    QGroupBox *Light_Group, *Presets_Group, *Surface_Group;
    QWidget* TrackBar_Panel;
    QRadioButton *LightARb, *LightBothRb, *LightBRb;
    QSlider *Ambient_TrackBar, *Diffuse_TrackBar, *Luster_TrackBar;
    QLabel *Ambient_Percent, *Diffuse_Percent;
    QPushButton* Presets[4];
    QLineEdit* Luster_Edit;
    QPushButton *OKBtn, *HelpBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Move_Marker(int button, int x, int y);
    void Paint_Dial();
    QPointer<TZb3DFrm> Frame;
    TNewLights* NewLights;
    bool Sliders_Have_Been_Initialized = false;
};

// Finds or creates the frame's dialog; a failure shows "Unable to create or display the
// Lighting dialog - ...".
TDirLightFrm* Show_Lighting_Dialog(TZb3DFrm* Frame, TNewLights* Lights);
