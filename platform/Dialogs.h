#pragma once
// The dialog service: the one road for every question to the user (message boxes,
// confirmations, task dialogs with command links and a verification box, input boxes, file and
// folder choosers, the hideable message). Every call becomes a TDialogQuestion answered by
//  - nobody, in batch mode: no window opens; the question and its batch answer (BatchResult,
//    mrNone unless the caller names one) go to the log sink that a higher layer installs;
//  - a responder that a test installs (scripted answers, DialogScript.h);
//  - otherwise the dialog windows that the platform's ui library installs (the Qt dialogs,
//    Install_Platform_UI). Without them, or without a QApplication, there is no window to show,
//    and the question is answered and logged as in batch mode.
// Main thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Modal results, with the values of the class library.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;
constexpr TModalResult mrHelp = 9;
constexpr TModalResult mrTryAgain = 10;
constexpr TModalResult mrContinue = 11;
constexpr TModalResult mrAll = 12;
constexpr TModalResult mrNoToAll = 13;
constexpr TModalResult mrYesToAll = 14;

// Dialog kinds (warning 0, error 1, information 2, confirmation 3, custom 4). A custom message
// has the application's title as caption and no icon.
enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Buttons in the order in which dialogs show them.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons) bits_ |= 1u << b;
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (bits_ >> b) & 1u; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TMsgDlgButtons operator|(TMsgDlgButtons o) const { TMsgDlgButtons r; r.bits_ = bits_ | o.bits_; return r; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;
    // The members in showing order.
    std::vector<TMsgDlgBtn> List() const;

private:
    unsigned bits_ = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

TModalResult Button_Modal_Result(TMsgDlgBtn b);
std::string Button_Caption(TMsgDlgBtn b);       // "&Yes", "OK", "N&o to All" ...
std::string Dialog_Kind_Caption(TMsgDlgType t);   // "Warning", "Error", "Information", "Confirm"; custom: the application's title
std::string Modal_Result_Name(TModalResult r);    // "Yes", "Cancel" ...; "none" for 0

// dkColor: the colour chooser (Color, CustomColors); dkFont: the font chooser (Value, the font
// as text); dkPrint: the printer chooser (answer Value the printer's name, Files the output
// file when printing to a file).
enum class TDialogKind { dkMessage, dkTask, dkInput, dkOpenFile, dkSaveFile, dkFolder, dkColor, dkFont, dkPrint };

// File chooser options (a set of bits).
enum TFileDialogOption : unsigned {
    ofOverwritePrompt = 1u << 0,
    ofFileMustExist = 1u << 1,
    ofPathMustExist = 1u << 2,
    ofAllowMultiSelect = 1u << 3,
    ofNoNewFolder = 1u << 4,         // folder chooser without a new-folder action
};

// A button of a task dialog of the caller's own: its result, caption and, for a command link,
// its note (a caption with a line break and no note shows the rest as the note).
struct TTaskDialogButton {
    TModalResult ModalResult = mrNone;
    std::string Caption;
    std::string Note;
};

struct TDialogQuestion {
    TDialogKind Kind = TDialogKind::dkMessage;
    TMsgDlgType DlgType = mtInformation;     // icon and standard caption
    std::string Caption;                      // window caption
    std::string Title;                        // main instruction of a task dialog
    std::string Text;                         // message, content, or the prompt of an input box
    TMsgDlgButtons Buttons;                   // standard buttons
    std::vector<TTaskDialogButton> CustomButtons;
    bool CommandLinks = false;                // custom buttons shown as command links
    TModalResult DefaultResult = mrNone;      // the default button; none: OK, else Yes, else Retry
    std::string VerificationText;             // a verification check box when not empty
    bool VerificationChecked = false;         // its state on entry
    std::string ExpandButtonCaption;
    std::string ExpandedText;
    std::string FooterText;
    int X = -1, Y = -1;                       // position of a message box; negative: centred
    std::string Value;                        // input text, file name or folder on entry
    std::string Filter;                       // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"
    int FilterIndex = 1;                      // 1-based
    std::string InitialDir;
    std::string DefaultExt;                   // without the dot
    unsigned FileOptions = 0;                 // TFileDialogOption bits
    std::int32_t Color = 0;                   // colour chooser: 0x00BBGGRR on entry
    std::vector<std::string> CustomColors;    // its custom colours, "ColorA=000000" lines
    TModalResult BatchResult = mrNone;        // the answer when no window can be shown
};

struct TDialogAnswer {
    TModalResult ModalResult = mrNone;        // input and file choosers: mrOk or mrCancel
    bool VerificationChecked = false;
    std::string Value{};                      // typed text, first chosen file, chosen folder
    std::vector<std::string> Files{};         // every chosen file
    int FilterIndex = 1;
    std::int32_t Color = 0;                   // the chosen colour
    std::vector<std::string> CustomColors{};  // the custom colours at closing (empty: unchanged)
};

// The results a question offers: its buttons (OK when it has none), and Cancel for a task
// dialog, which may always be closed; OK and Cancel for input boxes and choosers.
std::vector<TModalResult> Dialog_Offered_Results(const TDialogQuestion& q);
// One line that names the question (kind, caption, title, text, buttons), for logs.
std::string Dialog_Question_Line(const TDialogQuestion& q);

class IDialogResponder {
public:
    virtual ~IDialogResponder() = default;
    virtual TDialogAnswer Answer(const TDialogQuestion& question) = 0;
};

// Receives one line per question answered without a window (batch mode, no window system).
using TDialogLogSink = std::function<void(TMsgDlgType kind, const std::string& line)>;

// The one road: every routine below calls it.
TDialogAnswer Ask_Dialog(const TDialogQuestion& question);

void Set_Dialog_Batch_Mode(bool on);
bool Dialog_Batch_Mode();
TDialogLogSink Set_Dialog_Log_Sink(TDialogLogSink sink);
// Installs a responder in place of the real dialogs (nullptr: the real dialogs again); returns
// the one it replaces.
IDialogResponder* Set_Dialog_Responder(IDialogResponder* responder);
// The installed responder, or null.
IDialogResponder* Dialog_Responder();

// The real dialogs: Available tells whether a window can be shown now (a QApplication exists),
// Answer shows the question's window and returns the user's answer.
struct TDialogWindows {
    std::function<bool()> Available;
    std::function<TDialogAnswer(const TDialogQuestion&)> Answer;
};
TDialogWindows Set_Dialog_Windows(TDialogWindows windows);
// Windows are installed and can be shown now.
bool Dialog_Windows_Available();
bool Qt_On_Gui_Thread();
// The application's display name (the caption of custom messages and untitled task dialogs).
std::string Qt_Application_Title();

// Message box with the kind's standard caption.
TModalResult Message_Dlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                         TModalResult DefaultResult = mrNone);
// Message box with a caption of the caller's.
TModalResult Message_Box(const std::string& Caption, const std::string& Msg, TMsgDlgType DlgType,
                         TMsgDlgButtons Buttons, TModalResult DefaultResult = mrNone);
void Show_Message(const std::string& Msg);

// True on OK, with the typed text in Value; Value is unchanged on Cancel.
bool Input_Query(const std::string& Caption, const std::string& Prompt, std::string& Value);
// The typed text, or Default on Cancel.
std::string Input_Box(const std::string& Caption, const std::string& Prompt, const std::string& Default);

// The message box whose following showings the user can switch off. With ShowCheckBox and Hide
// both true nothing is shown and the result is OK. Otherwise a task dialog: caption the kind's
// standard caption, main instruction Title, text Msg, the kind's icon, one push button per
// member of Buttons (Help skipped) and, with ShowCheckBox, the verification box
// "Hide warnings."; Hide takes its state. Help context and help file are accepted for callers
// and not used; X and Y do not move a task dialog.
TModalResult Message_Dlg_Hideable(const std::string& Title, const std::string& Msg, TMsgDlgType DlgType,
                                  TMsgDlgButtons Buttons, int HelpCtx, int X, int Y,
                                  const std::string& HelpFileName, bool ShowCheckBox, bool& Hide);

// Task dialog. Closing it without a button (Escape, close box) gives mrCancel.
class TTaskDialog {
public:
    std::string Caption;                      // empty: the application's title
    std::string Title;                        // main instruction
    std::string Text;                         // content
    TMsgDlgType MainIcon = mtCustom;          // mtCustom: no icon
    TMsgDlgButtons CommonButtons;
    std::vector<TTaskDialogButton> Buttons;
    bool CommandLinks = false;
    TModalResult DefaultButton = mrNone;
    std::string VerificationText;
    bool VerificationChecked = false;         // in: initial state; out: state at closing
    std::string ExpandButtonCaption;
    std::string ExpandedText;
    std::string FooterText;
    TModalResult BatchResult = mrNone;

    TModalResult ModalResult = mrNone;        // out
    // True when answered (ModalResult is not mrNone).
    bool Execute();
};

// Open and save choosers. Filter uses the "description|patterns|..." form. Options start
// empty: a save chooser asks before replacing a file only with ofOverwritePrompt.
class TFileDialog {
public:
    std::string Title;
    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string InitialDir;
    std::string FileName;                     // in: proposed; out: the first chosen file
    unsigned Options = 0;
    std::vector<std::string> Files;           // out

    bool Execute();

protected:
    explicit TFileDialog(TDialogKind kind) : kind_(kind) {}

private:
    TDialogKind kind_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(TDialogKind::dkOpenFile) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(TDialogKind::dkSaveFile) {}
};

// Folder chooser starting at Folder; true with the chosen folder in Folder.
bool Browse_Folder_Dialog(const std::string& Caption, std::string& Folder, bool AllowNewFolder = true);
