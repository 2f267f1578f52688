/*
 * Builds the lighting window and turns its controls into the frame's light record. The constructor
 * fills the controls from the record before it connects any handler, then applies once so that
 * record, controls and picture agree. After that a level or luster slider writes its own value,
 * and Apply_Lights adds the check box, the radio buttons and the two dial positions and renders.
 * The dial and the Enter key of the luster box are served by eventFilter. Marker positions stay in
 * dial pixels and become light directions only when applied.
 */
#include "Zembra3D/ui/Lighting_Dialog.h"

#include "Zembra3D/Light_Dial.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

// All three sliders work in whole percent, while the light record holds fractions: 0.35 in the
// record stands at 35 here.
QSlider* Track_Bar(QWidget* parent, Qt::Orientation o, const char* hint)
{
    auto* s = new QSlider(o, parent);
    s->setRange(0, 100);
    s->setTickInterval(10);
    s->setTickPosition(o == Qt::Vertical ? QSlider::TicksBothSides : QSlider::TicksBelow);
    s->setToolTip(hint);
    return s;
}

}  // namespace

// Lights is kept as a plain pointer and written on each change, so the record must outlive the
// window. Frame is a QPointer and turns null by itself when the frame is destroyed.
TDirLightFrm::TDirLightFrm(TZb3DFrm* Owner, TNewLights* Lights) : QWidget(Owner, Qt::Tool), Frame(Owner), NewLights(Lights)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Lighting");
    setFont(QFont("Segoe UI"));
    auto* layout = new QVBoxLayout(this);
    AmbientCb = new QCheckBox("Ambient Lighting", this);
    AmbientCb->setToolTip("No Directional Lighting (Flat)");
    layout->addWidget(AmbientCb);

    DirPnl = new QWidget(this);
    layout->addWidget(DirPnl);
    auto* dir = new QVBoxLayout(DirPnl);
    auto* top = new QHBoxLayout;
    dir->addLayout(top);
    LightsPB = new QWidget(DirPnl);
    // The same 151 by 151 as the background image, so mouse, marker and image coordinates are one
    // system without scaling.
    LightsPB->setFixedSize(151, 151);
    LightsPB->setToolTip("Use the left mouse button to position the top light.\n"
                         "Use the right mouse button to position the bottom light.");
    // A plain QWidget has no painting or mouse handling for this purpose; the filter supplies both
    // without a subclass.
    LightsPB->installEventFilter(this);
    top->addWidget(LightsPB);
    Light_Group = new QGroupBox("Lights", DirPnl);
    auto* lights = new QVBoxLayout(Light_Group);
    // The three radio buttons share Light_Group as parent, which makes them exclusive; another
    // parent for one of them would let two be checked together.
    LightARb = new QRadioButton("Light Above Only", Light_Group);
    LightBothRb = new QRadioButton("Both Lights", Light_Group);
    LightBRb = new QRadioButton("Light Below Only", Light_Group);
    lights->addWidget(LightARb);
    lights->addWidget(new QLabel("(Left Mouse Button)", Light_Group));
    lights->addWidget(LightBothRb);
    lights->addWidget(LightBRb);
    lights->addWidget(new QLabel("(Right Mouse Button)", Light_Group));
    top->addWidget(Light_Group);

    auto* middle = new QHBoxLayout;
    dir->addLayout(middle);
    auto* intensity = new QGroupBox("Intensity", DirPnl);
    auto* il = new QVBoxLayout(intensity);
    TrackBar_Panel = new QWidget(intensity);
    il->addWidget(TrackBar_Panel);
    auto* tg = new QGridLayout(TrackBar_Panel);
    Ambient_TrackBar = Track_Bar(TrackBar_Panel, Qt::Vertical, "Increase the ambient intensity to reduce highlighting.");
    Diffuse_TrackBar = Track_Bar(TrackBar_Panel, Qt::Vertical, "Increase the Diffuse intensity to lighten the view.");
    Ambient_Percent = new QLabel("100%", TrackBar_Panel);
    Diffuse_Percent = new QLabel("100%", TrackBar_Panel);
    auto* diffuse_title = new QLabel("Diffuse", TrackBar_Panel);
    for (QWidget* w : {static_cast<QWidget*>(diffuse_title), static_cast<QWidget*>(Diffuse_Percent)})
        w->setToolTip("Increse the diffuse intensity to lighten the view.");
    tg->addWidget(new QLabel("Ambient", TrackBar_Panel), 0, 1);
    tg->addWidget(diffuse_title, 0, 2);
    tg->addWidget(new QLabel("High", TrackBar_Panel), 1, 0, Qt::AlignTop);
    tg->addWidget(new QLabel("Low", TrackBar_Panel), 1, 0, Qt::AlignBottom);
    tg->addWidget(Ambient_TrackBar, 1, 1);
    tg->addWidget(Diffuse_TrackBar, 1, 2);
    tg->addWidget(Ambient_Percent, 2, 1);
    tg->addWidget(Diffuse_Percent, 2, 2);
    middle->addWidget(intensity);
    Presets_Group = new QGroupBox("Presets", DirPnl);
    auto* pl = new QVBoxLayout(Presets_Group);
    for (int i = 0; i < 4; ++i) {
        Presets[i] = new QPushButton(Light_Presets[i].Caption, Presets_Group);
        Presets[i]->setFlat(true);
        Presets[i]->setStyleSheet("color: blue; text-decoration: underline; text-align: left");
        connect(Presets[i], &QPushButton::clicked, this, [this, i] { Preset_Click(i); });
        pl->addWidget(Presets[i]);
    }
    middle->addWidget(Presets_Group);

    Surface_Group = new QGroupBox("Surface Luster", DirPnl);
    auto* sl = new QHBoxLayout(Surface_Group);
    Luster_TrackBar = Track_Bar(Surface_Group, Qt::Horizontal, "Increase the surface highlight luster.");
    Luster_Edit = new QLineEdit("0", Surface_Group);
    Luster_Edit->setAlignment(Qt::AlignRight);
    Luster_Edit->setMaximumWidth(60);
    Luster_Edit->installEventFilter(this);
    sl->addWidget(Luster_TrackBar);
    sl->addWidget(Luster_Edit);
    dir->addWidget(Surface_Group);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("Close", this);
    HelpBtn = new QPushButton("&Help", this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);

    // The dial background: silver, three rings and the cross.
    bmp = QImage(151, 151, QImage::Format_RGB32);
    bmp.fill(QColor(192, 192, 192));
    {
        QPainter p(&bmp);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        const int R = Dial_Radius;
        // Integer division sets the rings: with a radius of 70, say, R / 3 is 23 and the rings
        // have radii 70, 47 and 24.
        for (int r : {R, R - R / 3, R - R / 3 - R / 3}) p.drawEllipse(QPoint(Dial_Centre, Dial_Centre), r, r);
        p.drawLine(1, Dial_Centre, 151, Dial_Centre);
        p.drawLine(Dial_Centre, 1, Dial_Centre, 151);
    }
    // The markers must be placed before the AmbientCbClick at the end, since its Apply_Lights
    // writes them back; markers still at 0, 0 would replace the stored directions.
    Direction_To_Marker(NewLights->LightAbove.Position, XLA, YLA);
    Direction_To_Marker(NewLights->LightBelow.Position, XLB, YLB);
    AmbientCb->setChecked(NewLights->Ambient);
    // With neither light enabled the last branch applies, and the first Apply_Lights then enables
    // the lower light in the record.
    if (NewLights->LightAbove.enabled && NewLights->LightBelow.enabled)
        LightBothRb->setChecked(true);
    else if (NewLights->LightAbove.enabled)
        LightARb->setChecked(true);
    else
        LightBRb->setChecked(true);
    // Both levels are read from the upper light's first component alone. Rounding keeps a float
    // that lies just under a whole percent from losing one.
    Ambient_TrackBar->setValue(static_cast<int>(std::lround(NewLights->LightAbove.ambient[0] * 100)));
    Diffuse_TrackBar->setValue(static_cast<int>(std::lround(NewLights->LightAbove.diffuse[0] * 100)));
    // A specular value outside 0 to 1 is limited for display only: 1.5 shows as 100, and the
    // record keeps 1.5 until the luster is changed here.
    Luster_TrackBar->setValue(
        static_cast<int>(std::lround(std::clamp(NewLights->SurfaceSpecular, 0.0f, 1.0f) * 100)));
    Ambient_Percent->setText(QString::number(Ambient_TrackBar->value()) + "%");
    Diffuse_Percent->setText(QString::number(Diffuse_TrackBar->value()) + "%");
    Luster_Edit->setText(QString::number(Luster_TrackBar->value()));
    // The slider handlers below return at once until this is set; the values set above come from
    // the record and need no writing back.
    Sliders_Have_Been_Initialized = true;

    // The clicked signal comes from the user and not from setChecked, so the presetting above
    // stays silent. The radio buttons share the handler because Apply_Lights reads all four
    // controls anyway.
    connect(AmbientCb, &QCheckBox::clicked, this, [this] { AmbientCbClick(); });
    for (QRadioButton* rb : {LightARb, LightBothRb, LightBRb})
        connect(rb, &QRadioButton::clicked, this, [this] { AmbientCbClick(); });
    // The level is written here because Apply_Lights does not touch levels; it adds the rest and
    // renders.
    connect(Ambient_TrackBar, &QSlider::valueChanged, this, [this](int v) {
        if (!Sliders_Have_Been_Initialized) return;
        Set_Ambient_Level(*NewLights, v);
        Ambient_Percent->setText(QString::number(v) + "%");
        Apply_Lights();
    });
    connect(Diffuse_TrackBar, &QSlider::valueChanged, this, [this](int v) {
        if (!Sliders_Have_Been_Initialized) return;
        Set_Diffuse_Level(*NewLights, v);
        Diffuse_Percent->setText(QString::number(v) + "%");
        Apply_Lights();
    });
    connect(Luster_TrackBar, &QSlider::valueChanged, this, [this](int v) {
        if (!Sliders_Have_Been_Initialized) return;
        Set_Luster(v);
        Apply_Lights();
    });
    connect(Luster_Edit, &QLineEdit::editingFinished, this, [this] { Luster_EditExit(); });
    // close() with WA_DeleteOnClose defers the deletion to the event loop, so this object and
    // Frame can still be used on the next line.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        close();
        if (Frame && !Frame->CloseInProgress) Frame->Render();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_lighting.htm"); });
    // Brings the panel's enabled state in line with the check box and renders the first time.
    AmbientCbClick();
}

// Collects the switches and marker positions into the record and renders. The guard comes before
// any write, so nothing is touched once the frame is closing or gone. Levels and luster must
// already be in the record, written by the slider handlers or Set_Luster.
void TDirLightFrm::Apply_Lights()
{
    if (!Frame || Frame->CloseInProgress) return;
    NewLights->Ambient = AmbientCb->isChecked();
    NewLights->LightAbove.enabled = LightARb->isChecked() || LightBothRb->isChecked();
    // Directions are stored for a disabled light too, so it returns to its marker when it is
    // switched on again.
    Marker_To_Direction(XLA, YLA, true, NewLights->LightAbove.Position);
    NewLights->LightBelow.enabled = LightBRb->isChecked() || LightBothRb->isChecked();
    Marker_To_Direction(XLB, YLB, false, NewLights->LightBelow.Position);
    Frame->Render();
}

// Serves the check box and the radio buttons. Disabling DirPnl disables everything in it, the dial
// included, so no mouse input reaches the markers under flat lighting. The dial is repainted
// because the markers shown depend on these controls.
void TDirLightFrm::AmbientCbClick()
{
    const bool directional = !AmbientCb->isChecked();
    DirPnl->setEnabled(directional);
    Apply_Lights();
    LightsPB->update();
}

void TDirLightFrm::Set_Luster(int v)
{
    // The :: is needed, as the member of the same name hides the free function. Its result, and
    // not the argument, goes into both controls.
    v = ::Set_Luster(*NewLights, v);
    // Without the blocker setValue would emit valueChanged, whose handler calls this method again
    // and renders. Rendering is left to the callers.
    const QSignalBlocker quiet(Luster_TrackBar);
    Luster_TrackBar->setValue(v);
    Luster_Edit->setText(QString::number(v));
}

// Runs when editing ends and on Enter. A text that is no number falls back to the slider's value,
// so the box shows the last valid luster again.
void TDirLightFrm::Luster_EditExit()
{
    if (!Frame || Frame->CloseInProgress) return;
    int v = 0;
    if (!Try_Str_To_Int_Lenient(Luster_Edit->text().trimmed().toStdString(), v)) v = Luster_TrackBar->value();
    Set_Luster(v);
    Apply_Lights();
}

// Only the sliders are moved; their valueChanged handlers write the levels, set the percent labels
// and render. A slider already at the preset's value emits nothing.
void TDirLightFrm::Preset_Click(int index)
{
    Ambient_TrackBar->setValue(Light_Presets[index].Ambient);
    Diffuse_TrackBar->setValue(Light_Presets[index].Diffuse);
}

void TDirLightFrm::Move_Marker(int button, int x, int y)
{
    // A point outside the dial leaves the marker at its last position inside, so a drag past the
    // rim stops there.
    if (!Inside_Dial(x, y)) return;
    if (button == 1)
        XLA = x, YLA = y;
    else if (button == 2)
        XLB = x, YLB = y;
}

void TDirLightFrm::LightsPBMouseDown(bool Left, int x, int y)
{
    // The button is remembered for the whole drag because a mouse move event carries no button of
    // its own: 1 moves the upper marker, 2 the lower, 0 means no drag.
    MyButton = Left ? 1 : 2;
    Move_Marker(MyButton, x, y);
    LightsPB->update();
}

void TDirLightFrm::LightsPBMouseMove(int x, int y)
{
    if (MyButton == 0) return;
    Move_Marker(MyButton, x, y);
    // Only the dial is repainted during a drag; the scene is rendered once, on release.
    LightsPB->update();
}

void TDirLightFrm::LightsPBMouseUp(bool Left, int x, int y)
{
    Move_Marker(Left ? 1 : 2, x, y);
    MyButton = 0;
    Apply_Lights();
    LightsPB->update();
}

void TDirLightFrm::Paint_Dial()
{
    QPainter p(LightsPB);
    // The background goes first and wipes the markers' previous places. Under flat lighting the
    // dial stays without markers.
    p.drawImage(0, 0, bmp);
    if (AmbientCb->isChecked()) return;
    p.setPen(QPen(QColor(0, 0, 128), 1));
    auto marker = [&](int x, int y, const QColor& c) {
        p.setBrush(c);
        p.drawEllipse(QRect(x - 5, y - 5, 10, 10));
    };
    if (LightBRb->isChecked() || LightBothRb->isChecked()) marker(XLB, YLB, Qt::green);
    // Drawn last, so the upper light's marker covers the lower one where they overlap.
    if (LightARb->isChecked() || LightBothRb->isChecked()) marker(XLA, YLA, Qt::yellow);
}

// Returning true ends the event here. For the dial that replaces the widget's own painting and
// mouse handling; for the luster box it keeps Enter from going further after the value is taken.
bool TDirLightFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Luster_Edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Luster_EditExit();
            return true;
        }
    }
    if (watched != LightsPB) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: Paint_Dial(); return true;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        LightsPBMouseDown(m->button() == Qt::LeftButton, m->position().toPoint().x(), m->position().toPoint().y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        LightsPBMouseMove(m->position().toPoint().x(), m->position().toPoint().y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        LightsPBMouseUp(m->button() == Qt::LeftButton, m->position().toPoint().x(), m->position().toPoint().y());
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

TDirLightFrm* Show_Lighting_Dialog(TZb3DFrm* Frame, TNewLights* Lights)
{
    try {
        // An open dialog is docked again and keeps the record it was built with; Lights matters
        // only for a new one.
        if (auto* open = Frame->Open_Dialog<TDirLightFrm>()) {
            Frame->Dock_Dialog(open);
            return open;
        }
        auto* form = new TDirLightFrm(Frame, Lights);
        Frame->Dock_Dialog(form);
        return form;
    } catch (const std::exception& e) {
        Message_Dlg(std::string("Unable to create or display the Lighting dialog - ") + e.what(), mtError,
                    TMsgDlgButtons{mbOK});
        return nullptr;
    }
}
