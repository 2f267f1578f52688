/*
 * Plays back a queue of prepared answers to dialog questions. Constructing the object installs it
 * as the responder, Expect fills the queue, and Ask_Dialog then hands questions to Answer, which
 * checks them against the front entry only, so the order of the Expect calls matters. Failures
 * collect in failures_ until Verify throws them in one message; the destructor prints them when
 * Verify was not called. Ask_Dialog tests batch mode before the responder, so questions asked in
 * batch mode do not reach the script.
 */
#include "platform/DialogScript.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* KindName(TDialogKind k)
{
    switch (k) {
    case TDialogKind::dkMessage: return "message box";
    case TDialogKind::dkTask: return "task dialog";
    case TDialogKind::dkInput: return "input box";
    case TDialogKind::dkOpenFile: return "open-file chooser";
    case TDialogKind::dkSaveFile: return "save-file chooser";
    case TDialogKind::dkFolder: return "folder chooser";
    case TDialogKind::dkColor: return "colour chooser";
    case TDialogKind::dkFont: return "font chooser";
    case TDialogKind::dkPrint: return "printer chooser";
    }
    return "dialog";
}

// The search is case-sensitive and goes field by field, so a text that runs from Title into Text
// is not found. Value and the button captions are not searched.
bool Holds(const TDialogQuestion& q, const std::string& text)
{
    if (text.empty()) return true;
    for (const std::string* s : {&q.Caption, &q.Title, &q.Text, &q.ExpandedText, &q.FooterText, &q.VerificationText})
        if (s->find(text) != std::string::npos) return true;
    return false;
}

std::string Describe(TDialogKind kind, const std::string& contains)
{
    return std::string(KindName(kind)) + (contains.empty() ? "" : " holding \"" + contains + "\"");
}

} // namespace

TScriptedDialogs::TScriptedDialogs() : previous_(Set_Dialog_Responder(this)) {}

TScriptedDialogs::~TScriptedDialogs()
{
    // Nested objects must be destroyed in reverse order of construction, or a responder that is
    // already gone is put back.
    Set_Dialog_Responder(previous_);
    // Leftovers are printed, not thrown, because an exception leaving a destructor would end the
    // program.
    if (!verified_ && (!failures_.empty() || !expected_.empty())) {
        for (const std::string& f : failures_) std::fprintf(stderr, "Scripted dialogs: %s\n", f.c_str());
        for (const Expectation& e : expected_)
            std::fprintf(stderr, "Scripted dialogs: expected %s was never asked\n", Describe(e.kind, e.contains).c_str());
    }
}

TScriptedDialogs& TScriptedDialogs::Expect(TDialogKind kind, const std::string& contains, const TDialogAnswer& answer)
{
    expected_.push_back(Expectation{kind, contains, answer});
    return *this;
}

TScriptedDialogs& TScriptedDialogs::Expect(TDialogKind kind, const std::string& contains, TModalResult result)
{
    TDialogAnswer a;
    a.ModalResult = result;
    return Expect(kind, contains, a);
}

void TScriptedDialogs::Fail(const std::string& message)
{
    failures_.push_back(message);
    throw EUnexpectedDialog(message);
}

TDialogAnswer TScriptedDialogs::Answer(const TDialogQuestion& q)
{
    asked_.push_back(q);
    const std::string line = Dialog_Question_Line(q);
    if (expected_.empty()) Fail("unexpected question: " + line);
    // A copy, because pop_front destroys the entry while its answer is still needed. Fail does not
    // return, so on a mismatch the entry stays queued and Verify also lists it as not asked.
    const Expectation e = expected_.front();
    if (e.kind != q.Kind || !Holds(q, e.contains))
        Fail("expected " + Describe(e.kind, e.contains) + ", asked: " + line);
    expected_.pop_front();

    const std::vector<TModalResult> offered = Dialog_Offered_Results(q);
    if (std::find(offered.begin(), offered.end(), e.answer.ModalResult) == offered.end())
        Fail("answer " + Modal_Result_Name(e.answer.ModalResult) + " is not offered by: " + line);
    if (e.answer.VerificationChecked && q.VerificationText.empty())
        Fail("answer ticks a verification box that is not shown: " + line);

    TDialogAnswer a = e.answer;
    if (q.VerificationText.empty()) a.VerificationChecked = q.VerificationChecked;
    // Value and Files are filled from one another, so a script may set either: Value "a.txt" alone
    // gives Files {"a.txt"}.
    if ((q.Kind == TDialogKind::dkOpenFile || q.Kind == TDialogKind::dkSaveFile) && a.ModalResult == mrOk) {
        if (a.Files.empty() && !a.Value.empty()) a.Files.push_back(a.Value);
        if (a.Value.empty() && !a.Files.empty()) a.Value = a.Files.front();
    }
    return a;
}

void TScriptedDialogs::Verify()
{
    // Set before the throw, so that the destructor does not report the same failures again.
    verified_ = true;
    std::string message;
    for (const std::string& f : failures_) message += f + "\n";
    for (const Expectation& e : expected_) message += "expected " + Describe(e.kind, e.contains) + " was never asked\n";
    if (!message.empty()) throw EUnexpectedDialog(message);
}
