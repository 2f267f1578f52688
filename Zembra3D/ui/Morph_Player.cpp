/*
 * Steps a morph item through its frames by button or timer, and turns the same sequence into a
 * video. Each step asks the item to move and hands its answer to Stepped, which redraws the
 * viewer, the dialog and the counter only when something moved. Without an Item the buttons change
 * state but move nothing. Playback, manual steps and the video share the item's one position, so a
 * manual step also stops the timer, and making a video rewinds the item and runs it to its end.
 */
#include "Zembra3D/ui/Morph_Player.h"

#include "Frames/Frame_Registry.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/ui/Frame_Labels_Dialog.h"
#include "Zembra3D/ui/GLBitmap.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Frame_Animations.h"
#include "commands/Animation_Frames.h"
#include "commands/Launch_Command.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Busy cursor for the length of a scope. The destructor restores it on an early return or an
// exception too, which keeps Qt's stack of override cursors balanced.
struct TStart_Cursor {
    TStart_Cursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TStart_Cursor() { QApplication::restoreOverrideCursor(); }
};

QToolButton* Player_Button(QWidget* parent, const char* text, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(true);
    return b;
}

}  // namespace

bool Launch_Morph_Video_Options()
{
    // The launcher would show an empty page: say what is missing instead.
    if (!Frame_Class_Of(F_Animation_Options)) throw Exception("The animation output options page is not built yet");
    // The window only confirms the settings; the dialog makes the video itself.
    return Launch_Command_On_Main_Datasheet(Morph_Video_Command, true, nullptr, true, [] { return true; }, true, "");
}

// Returns a reference to the stored function, so assigning to the result replaces the window that
// AVIBtnClick opens.
std::function<bool()>& Morph_Video_Options_Window()
{
    static std::function<bool()> window = Launch_Morph_Video_Options;
    return window;
}

// Integer division drops the fraction: 25 gives 40 ms and 30 gives 33 ms, while 0 or -5 counts as
// 1 and gives 1000 ms. A rate above 1000 gives 0, at which a QTimer fires whenever the event queue
// is empty.
int Morph_Timer_Interval(int FPS) { return 1000 / (FPS > 0 ? FPS : 1); }

TMorph_Player::TMorph_Player(QWidget* Parent, TZb3DFrm& frame, bool model_morph)
    : QWidget(Parent), Frame(frame), Model_Morph(model_morph)
{
    setObjectName("ActionPnl");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    PreviousSb = Player_Button(this, "|<", "Previous Frame");
    RewindSb = Player_Button(this, "<<", "Rewind");
    StopSb = Player_Button(this, "[]", "Stop");
    PlaySb = Player_Button(this, ">", "Play");
    NextSb = Player_Button(this, ">|", "Next Frame");
    auto* group = new QButtonGroup(this);
    // Checking one button releases the others, so the handlers only have to check Stop to bring
    // Play up.
    group->setExclusive(true);
    for (QToolButton* b : {PreviousSb, RewindSb, StopSb, PlaySb, NextSb}) {
        group->addButton(b);
        row->addWidget(b);
    }
    StopSb->setChecked(true);
    FrameLbl = new QLabel("1", this);
    FrameLbl->setObjectName("FrameLbl");
    row->addWidget(FrameLbl);
    row->addStretch();
    RepeatCb = new QCheckBox("Repeat (Loop)", this);
    RepeatCb->setToolTip("Replay continuously");
    layout->addWidget(RepeatCb);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    AVIBtn = new QPushButton("Create Video", this);
    AVIBtn->setToolTip("Save sequence as an AVI");
    Button1 = new QPushButton("Labels", this);
    buttons->addWidget(AVIBtn);
    buttons->addWidget(Button1);
    buttons->addStretch();
    PlayTimer = new QTimer(this);

    // The handlers hang on clicked, which setChecked does not emit. Code that puts Stop down
    // therefore does not reach StopSbClick and has to stop the timer itself.
    connect(PreviousSb, &QToolButton::clicked, this, [this] { PreviousSbClick(); });
    connect(RewindSb, &QToolButton::clicked, this, [this] { RewindSbClick(); });
    connect(NextSb, &QToolButton::clicked, this, [this] { NextSbClick(); });
    connect(PlaySb, &QToolButton::clicked, this, [this] { PlaySbClick(); });
    connect(StopSb, &QToolButton::clicked, this, [this] { StopSbClick(); });
    connect(PlayTimer, &QTimer::timeout, this, [this] { PlayTimerTimer(); });
    connect(AVIBtn, &QPushButton::clicked, this, [this] { AVIBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { LabelsClick(); });
}

void TMorph_Player::Stepped(bool Moved)
{
    if (!Moved) return;
    Frame.Render();
    // Optional: calling an empty std::function would throw.
    if (Form_Update) Form_Update();
    Show_Frame_Counter();
}

void TMorph_Player::Show_Frame_Counter()
{
    if (Item) FrameLbl->setText(QString::number(Item->FrameCounter()));
}

void TMorph_Player::NextSbClick()
{
    if (Item) Stepped(Item->DoFrameForward(RepeatCb->isChecked()));
    StopSb->setChecked(true);
    PlayTimer->stop();
}

void TMorph_Player::PreviousSbClick()
{
    if (Item) Stepped(Item->DoFrameBackward(RepeatCb->isChecked()));
    StopSb->setChecked(true);
    PlayTimer->stop();
}

void TMorph_Player::RewindSbClick()
{
    if (Item) Stepped(Item->Rewind());
    StopSb->setChecked(true);
    PlayTimer->stop();
}

void TMorph_Player::PlaySbClick()
{
    if (!PlaySb->isChecked()) return;
    // The rate is read at each press of Play, so a changed setting takes effect at the next press.
    // A missing setting reads as 0 and plays one frame a second.
    PlayTimer->setInterval(Morph_Timer_Interval(Read_Opt_Int("ANIMATOR", "FPS", 0)));
    PlayTimer->start();
}

void TMorph_Player::StopSbClick() { PlayTimer->stop(); }

void TMorph_Player::PlayTimerTimer()
{
    if (!Item) return;
    if (Item->DoFrameForward(RepeatCb->isChecked())) {
        Stepped(true);
        return;
    }
    StopSb->setChecked(true);
    PlayTimer->stop();
}

// Item is a plain pointer to something this widget does not delete, so it is cleared together with
// the timer; a later tick or click then finds null and moves nothing.
void TMorph_Player::Halt()
{
    PlayTimer->stop();
    Item = nullptr;
}

// Saves the current position as one picture. A false capture result skips the frame silently,
// whereas success without a bitmap is an error. The suffix is added to whatever failed, as in "The
// scene could not be captured: Unable to create the frame."
void TMorph_Player::Save_Video_Frame()
{
    const char* suffix = Model_Morph ? ": Unable to create the animation frame." : ": Unable to create the frame.";
    try {
        std::unique_ptr<QImage> bitmap;
        if (!Draw_And_Capture_Scene(Frame, bitmap)) return;
        if (!bitmap) throw Exception("The scene could not be captured");
        Save_Captured_Frame(Morph_Video_Command, *bitmap);
    } catch (const std::exception& e) {
        throw Exception(std::string(e.what()) + suffix);
    }
}

void TMorph_Player::AVIBtnClick()
{
    if (!Item) return;
    try {
        if (!Model_Morph) Animation_Frames::Clear_Animation_Frames();
        if (!Morph_Video_Options_Window()()) return;
        // Declared inside the try block, so the normal cursor is back before the handler below
        // opens its message.
        TStart_Cursor cursor;
        if (Model_Morph) Animation_Frames::Clear_Animation_Frames();
        // The error is kept as text rather than passed on at once, so that the compiler run and
        // the refresh below still happen; it is thrown again after them and shown by the outer
        // handler.
        std::string failure;
        try {
            // The result is ignored because the first frame is saved even if the item already
            // stood there. The loop passes false instead of the Repeat box, as a looping item
            // would never end it. Three frames give one save here and two in the loop.
            Item->Rewind();
            Save_Video_Frame();
            while (Item->DoFrameForward(false)) Save_Video_Frame();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // The video of the frames saved so far, also after a failure.
        Animation_Frames::Run_Animation_Compiler();
        if (Form_Update) Form_Update();
        Show_Frame_Counter();
        if (!failure.empty()) throw Exception(failure);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TMorph_Player::LabelsClick()
{
    if (Item) Edit_Frame_Labels(Item->LabelAttr, Item->TotalFrames(), window());
}
