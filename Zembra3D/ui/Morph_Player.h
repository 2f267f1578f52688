#pragma once
// The player of the two morph option dialogs: previous frame, rewind, stop, play and next frame
// (one of them down at a time), "Repeat (Loop)", the frame counter, "Create Video" and "Labels".
// Every step that moved the morph renders the viewer and updates its dialog. The play timer
// runs at ANIMATOR FPS frames a second exactly while Play is down and stops, with Stop down,
// when the last frame is reached without looping; with looping the item starts over by itself.
//
// "Create Video" saves one picture per frame, from the first to the last, into the shared
// animation frame store and makes the video of the ANIMATOR settings from them; the settings
// come from the options window of command 70 (ANISOLIDMORPH_CMD), which the user confirms
// first. The solid model morph clears the store before asking; the model morph asks first.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TMorph_State;
class TZb3DFrm;

inline constexpr int Morph_Video_Command = 70;

// The options window of the morph video: true when the user confirmed it. The program's own
// opens the launcher of command 70; without the animation output page it fails, saying that
// it is not built yet.
std::function<bool()>& Morph_Video_Options_Window();
bool Launch_Morph_Video_Options();

// The timer interval of an ANIMATOR FPS setting: 1000 div FPS ms; a rate of 0 or less plays
// one frame a second.
int Morph_Timer_Interval(int FPS);

class TMorph_Player : public QWidget {
public:
    // Model_Morph: the iso-surface morph's variant of the video (options asked before the
    // store is cleared, "animation frame" in the failure text).
    TMorph_Player(QWidget* Parent, TZb3DFrm& Frame, bool Model_Morph);

    // The item played and the dialog's update after every step that moved it.
    TMorph_State* Item = nullptr;
    std::function<void()> Form_Update;

    void NextSbClick();
    void PreviousSbClick();
    void RewindSbClick();
    // Play down: the timer starts at the rate of the settings; Stop down: it stops.
    void PlaySbClick();
    void StopSbClick();
    void PlayTimerTimer();
    void AVIBtnClick();
    // Edits the captions of the item's frames.
    void LabelsClick();
    // The frame counter shown.
    void Show_Frame_Counter();
    // Stops the timer for good (the dialog goes).
    void Halt();

    QToolButton *PreviousSb, *RewindSb, *StopSb, *PlaySb, *NextSb;
    QCheckBox* RepeatCb;
    QTimer* PlayTimer;
    QLabel* FrameLbl;
    QPushButton *AVIBtn, *Button1;

private:
    // Render and update after a step that moved the morph.
    void Stepped(bool Moved);
    void Save_Video_Frame();
    TZb3DFrm& Frame;
    bool Model_Morph;
};
