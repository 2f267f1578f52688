/*
 * Turns dialog calls into a TDialogQuestion and sends it through Ask_Dialog, which picks who
 * answers: batch mode first, then an installed responder, then the installed windows, with a
 * logged substitute answer when no window can be shown. The wrappers at the end fill in a question
 * and copy the answer back to the caller's variables or fields. The same question also yields a
 * one-line text for logs and error messages, and the list of results it may return. Mode, sink,
 * held lines, responder and windows live in one shared state without a lock.
 */
#include "platform/Dialogs.h"

#include "platform/Captions.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

struct ServiceState {
    bool batch = false;
    TDialogLogSink sink;
    // Batch answers given before the log sink exists, handed to it when it comes.
    std::vector<std::pair<TMsgDlgType, std::string>> held;
    IDialogResponder* responder = nullptr;
    TDialogWindows windows;
};

// The state is built on first use, so a setter called while other static objects are being
// constructed still finds it ready.
ServiceState& State()
{
    static ServiceState state;
    return state;
}

std::string OneLine(const std::string& text)
{
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" keeps two
            // blanks.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}


// Custom buttons are looked up first, so a result that the caller gave its own caption is logged
// under that caption. If two buttons share a result, the first one names it.
std::string ResultName(const TDialogQuestion& q, TModalResult r)
{
    for (const TTaskDialogButton& b : q.CustomButtons)
        if (b.ModalResult == r) return OneLine(Strip_Accelerators(b.Caption));
    return Modal_Result_Name(r);
}

std::string KindWord(const TDialogQuestion& q)
{
    switch (q.Kind) {
    // A custom message needs its own word here, because Dialog_Kind_Caption would return the
    // application's title for it.
    case TDialogKind::dkMessage: return q.DlgType == mtCustom ? "Message" : Dialog_Kind_Caption(q.DlgType);
    case TDialogKind::dkTask: return "Task dialog";
    case TDialogKind::dkInput: return "Input box";
    case TDialogKind::dkOpenFile: return "Open file";
    case TDialogKind::dkSaveFile: return "Save file";
    case TDialogKind::dkFolder: return "Choose folder";
    case TDialogKind::dkColor: return "Choose colour";
    case TDialogKind::dkFont: return "Choose font";
    case TDialogKind::dkPrint: return "Print";
    }
    return "Dialog";
}

// Builds the answer from the question itself: the result is BatchResult and the check box, filter
// and colour keep their entry state. A warning captioned Setup with the text "Go on?", Yes and No
// buttons and no BatchResult logs: Batch mode, no dialog shown: Warning "Setup": Go on? [Yes/No]
// -> answer: none.
TDialogAnswer AnswerWithoutWindow(const TDialogQuestion& q, const std::string& reason)
{
    TDialogAnswer a;
    a.ModalResult = q.BatchResult;
    a.VerificationChecked = q.VerificationChecked;
    a.FilterIndex = q.FilterIndex;
    a.Color = q.Color;
    // The proposed value counts as chosen only when the batch result is OK. With any other result
    // Value and Files stay empty.
    if (q.BatchResult == mrOk) {
        a.Value = q.Value;
        if (!q.Value.empty() && (q.Kind == TDialogKind::dkOpenFile || q.Kind == TDialogKind::dkSaveFile))
            a.Files.push_back(q.Value);
    }
    std::string line = reason + ", no dialog shown: " + Dialog_Question_Line(q) + " -> answer: " + ResultName(q, a.ModalResult);
    if (a.ModalResult == mrOk && !a.Value.empty() && q.Kind != TDialogKind::dkMessage && q.Kind != TDialogKind::dkTask)
        line += " \"" + OneLine(a.Value) + "\"";
    ServiceState& s = State();
    if (s.sink)
        s.sink(q.DlgType, line);
    else if (s.batch && s.held.size() < 100)
        s.held.emplace_back(q.DlgType, std::move(line));
    return a;
}

} // namespace

std::vector<TMsgDlgBtn> TMsgDlgButtons::List() const
{
    std::vector<TMsgDlgBtn> r;
    // Walks the enum values from first to last, so the result follows the enum and not the order
    // in which the set was written: mbYesAllNoAllCancel lists Yes, No, Cancel, No to All, Yes to
    // All. A new button must lie between mbYes and mbClose to be listed.
    for (int b = mbYes; b <= mbClose; ++b)
        if (Contains(static_cast<TMsgDlgBtn>(b))) r.push_back(static_cast<TMsgDlgBtn>(b));
    return r;
}

TModalResult Button_Modal_Result(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
    }
    return mrNone;
}

std::string Button_Caption(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes: return "&Yes";
    case mbNo: return "&No";
    case mbOK: return "OK";
    case mbCancel: return "Cancel";
    case mbAbort: return "&Abort";
    case mbRetry: return "&Retry";
    case mbIgnore: return "&Ignore";
    case mbAll: return "&All";
    case mbNoToAll: return "N&o to All";
    case mbYesToAll: return "Yes to &All";
    case mbHelp: return "&Help";
    case mbClose: return "&Close";
    }
    return std::string();
}

std::string Dialog_Kind_Caption(TMsgDlgType t)
{
    switch (t) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    // Leaves the switch, so a custom message takes the application's title below.
    case mtCustom: break;
    }
    return Qt_Application_Title();
}

std::string Modal_Result_Name(TModalResult r)
{
    switch (r) {
    case mrNone: return "none";
    case mrOk: return "OK";
    case mrCancel: return "Cancel";
    case mrAbort: return "Abort";
    case mrRetry: return "Retry";
    case mrIgnore: return "Ignore";
    case mrYes: return "Yes";
    case mrNo: return "No";
    case mrClose: return "Close";
    case mrHelp: return "Help";
    case mrTryAgain: return "Try Again";
    case mrContinue: return "Continue";
    case mrAll: return "All";
    case mrNoToAll: return "No to All";
    case mrYesToAll: return "Yes to All";
    // Results outside the standard set, such as those of a caller's own buttons, appear as their
    // number: 100 gives "100".
    default: return std::to_string(r);
    }
}

namespace {

// The results of the buttons a question shows.
std::vector<TModalResult> ShownResults(const TDialogQuestion& q)
{
    std::vector<TModalResult> r;
    // Custom buttons count for task dialogs only, and come before the standard ones.
    if (q.Kind == TDialogKind::dkTask)
        for (const TTaskDialogButton& b : q.CustomButtons) r.push_back(b.ModalResult);
    for (TMsgDlgBtn b : q.Buttons.List()) r.push_back(Button_Modal_Result(b));
    // A question without buttons still needs a way to be answered, so it shows OK. This also puts
    // "[OK]" in its log line.
    if (r.empty()) r.push_back(mrOk);
    return r;
}

} // namespace

std::vector<TModalResult> Dialog_Offered_Results(const TDialogQuestion& q)
{
    switch (q.Kind) {
    case TDialogKind::dkMessage: return ShownResults(q);
    case TDialogKind::dkTask: {
        std::vector<TModalResult> r = ShownResults(q);
        // Closing a task dialog gives Cancel, so that result is valid even without such a button.
        // The search avoids listing it twice. ShownResults leaves it out, so the log line names
        // only real buttons.
        if (std::find(r.begin(), r.end(), mrCancel) == r.end()) r.push_back(mrCancel);
        return r;
    }
    default: return {mrOk, mrCancel};
    }
}

std::string Dialog_Question_Line(const TDialogQuestion& q)
{
    std::string line = KindWord(q);
    if (!q.Caption.empty()) line += " \"" + OneLine(q.Caption) + "\"";
    line += ":";
    if (!q.Title.empty()) line += " " + OneLine(q.Title);
    if (!q.Text.empty()) line += " " + OneLine(q.Text);
    if (!q.Value.empty()) line += " (" + OneLine(q.Value) + ")";
    // Choices are written only for message boxes and task dialogs; the other kinds have a fixed OK
    // and Cancel.
    if (q.Kind == TDialogKind::dkMessage || q.Kind == TDialogKind::dkTask) {
        std::string choices;
        for (TModalResult r : ShownResults(q)) {
            if (!choices.empty()) choices += '/';
            choices += ResultName(q, r);
        }
        line += " [" + choices + "]";
    }
    if (!q.VerificationText.empty())
        line += std::string(" {") + (q.VerificationChecked ? "x" : " ") + "} " + OneLine(q.VerificationText);
    return line;
}

// The order of the tests decides who answers. Batch mode wins even over a responder, and the
// thread test comes last because it matters only when a real window would open; off the main
// thread that raises EInvalidOperation.
TDialogAnswer Ask_Dialog(const TDialogQuestion& question)
{
    ServiceState& s = State();
    if (s.batch) return AnswerWithoutWindow(question, "Batch mode");
    if (s.responder) return s.responder->Answer(question);
    if (!Dialog_Windows_Available()) return AnswerWithoutWindow(question, "No window system");
    if (!Qt_On_Gui_Thread())
        throw EInvalidOperation("Dialogs can only be shown from the main thread: " + Dialog_Question_Line(question));
    return s.windows.Answer(question);
}

TDialogWindows Set_Dialog_Windows(TDialogWindows windows) { return std::exchange(State().windows, std::move(windows)); }

bool Dialog_Windows_Available()
{
    const TDialogWindows& w = State().windows;
    // Both functions are tested before the call, since calling an empty std::function throws.
    // Ask_Dialog relies on this before it calls Answer.
    return w.Answer && w.Available && w.Available();
}

bool Qt_On_Gui_Thread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // The GUI thread is taken to be the one the application object belongs to. Without an
    // application object the result is false.
    return app && QThread::currentThread() == app->thread();
}

std::string Qt_Application_Title()
{
    // The display name falls back to the application's name (the executable's).
    return QGuiApplication::applicationDisplayName().toStdString();
}

void Set_Dialog_Batch_Mode(bool on)
{
    State().batch = on;
    // Lines still held when batch mode ends are discarded, so a sink installed later does not
    // receive them.
    if (!on) State().held.clear();
}

bool Dialog_Batch_Mode() { return State().batch; }

TDialogLogSink Set_Dialog_Log_Sink(TDialogLogSink sink)
{
    ServiceState& s = State();
    TDialogLogSink previous = std::exchange(s.sink, std::move(sink));
    if (s.sink)
        for (const auto& [kind, line] : std::exchange(s.held, {})) s.sink(kind, line);
    return previous;
}

IDialogResponder* Set_Dialog_Responder(IDialogResponder* responder)
{
    return std::exchange(State().responder, responder);
}

IDialogResponder* Dialog_Responder() { return State().responder; }

TModalResult Message_Dlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                         TModalResult DefaultResult)
{
    return Message_Box(Dialog_Kind_Caption(DlgType), Msg, DlgType, Buttons, DefaultResult);
}

// BatchResult is not set here, so an answer without a window is mrNone. Callers must expect that
// value besides the results of their buttons.
TModalResult Message_Box(const std::string& Caption, const std::string& Msg, TMsgDlgType DlgType,
                         TMsgDlgButtons Buttons, TModalResult DefaultResult)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkMessage;
    q.DlgType = DlgType;
    q.Caption = Caption;
    q.Text = Msg;
    q.Buttons = Buttons;
    q.DefaultResult = DefaultResult;
    return Ask_Dialog(q).ModalResult;
}

void Show_Message(const std::string& Msg)
{
    Message_Box(Dialog_Kind_Caption(mtCustom), Msg, mtCustom, {mbOK});
}

bool Input_Query(const std::string& Caption, const std::string& Prompt, std::string& Value)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkInput;
    q.Caption = Caption;
    q.Text = Prompt;
    q.Value = Value;
    const TDialogAnswer a = Ask_Dialog(q);
    // Anything but OK leaves Value alone, including the mrNone given when no window is shown.
    // Input_Box then returns its default.
    if (a.ModalResult != mrOk) return false;
    Value = a.Value;
    return true;
}

std::string Input_Box(const std::string& Caption, const std::string& Prompt, const std::string& Default)
{
    std::string value = Default;
    return Input_Query(Caption, Prompt, value) ? value : Default;
}

TModalResult Message_Dlg_Hideable(const std::string& Title, const std::string& Msg, TMsgDlgType DlgType,
                                  TMsgDlgButtons Buttons, int /*HelpCtx*/, int /*X*/, int /*Y*/,
                                  const std::string& /*HelpFileName*/, bool ShowCheckBox, bool& Hide)
{
    if (ShowCheckBox && Hide) return mrOk;
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = DlgType;
    q.Caption = Dialog_Kind_Caption(DlgType);
    q.Title = Title;
    q.Text = Msg;
    // The buttons go in as custom buttons and q.Buttons stays empty. If the set held nothing but
    // Help, no button is left and ShownResults falls back to OK.
    for (TMsgDlgBtn b : Buttons.List())
        if (b != mbHelp) q.CustomButtons.push_back({Button_Modal_Result(b), Button_Caption(b), {}});
    if (ShowCheckBox) {
        q.VerificationText = "Hide warnings.";
        q.VerificationChecked = false;
    }
    const TDialogAnswer a = Ask_Dialog(q);
    // Without the check box the caller's Hide is left as it was.
    if (ShowCheckBox) Hide = a.VerificationChecked;
    return a.ModalResult;
}

bool TTaskDialog::Execute()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = MainIcon;
    q.Caption = Caption.empty() ? Dialog_Kind_Caption(mtCustom) : Caption;
    q.Title = Title;
    q.Text = Text;
    q.Buttons = CommonButtons;
    q.CustomButtons = Buttons;
    q.CommandLinks = CommandLinks;
    q.DefaultResult = DefaultButton;
    q.VerificationText = VerificationText;
    q.VerificationChecked = VerificationChecked;
    q.ExpandButtonCaption = ExpandButtonCaption;
    q.ExpandedText = ExpandedText;
    q.FooterText = FooterText;
    q.BatchResult = BatchResult;
    const TDialogAnswer a = Ask_Dialog(q);
    ModalResult = a.ModalResult;
    // Copied back only when a check box was asked for, so the field otherwise keeps the caller's
    // value.
    if (!VerificationText.empty()) VerificationChecked = a.VerificationChecked;
    return ModalResult != mrNone;
}

bool TFileDialog::Execute()
{
    TDialogQuestion q;
    q.Kind = kind_;
    q.Caption = Title;
    q.Filter = Filter;
    q.FilterIndex = FilterIndex;
    // The question holds the extension without its dot, so ".txt" and "txt" both become "txt".
    // Only one leading dot is removed.
    q.DefaultExt = DefaultExt.starts_with('.') ? DefaultExt.substr(1) : DefaultExt;
    q.InitialDir = InitialDir;
    q.Value = FileName;
    q.FileOptions = Options;
    const TDialogAnswer a = Ask_Dialog(q);
    // On this return the fields are untouched, so Files may still hold the choice of an earlier
    // Execute.
    if (a.ModalResult != mrOk) return false;
    Files = a.Files;
    // An answer may name its file in Value alone; it then becomes the single entry of Files. An OK
    // with neither gives false, though Files is by then empty and FilterIndex updated.
    if (Files.empty() && !a.Value.empty()) Files.push_back(a.Value);
    if (!Files.empty()) FileName = Files.front();
    FilterIndex = a.FilterIndex;
    return !Files.empty();
}

bool Browse_Folder_Dialog(const std::string& Caption, std::string& Folder, bool AllowNewFolder)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = Caption;
    q.Value = Folder;
    q.FileOptions = AllowNewFolder ? 0u : static_cast<unsigned>(ofNoNewFolder);
    const TDialogAnswer a = Ask_Dialog(q);
    // OK with an empty path counts as no choice, so Folder is not overwritten with an empty text.
    if (a.ModalResult != mrOk || a.Value.empty()) return false;
    Folder = a.Value;
    return true;
}
