#pragma once
// Scripted answers for the dialog service, for tests: a queue of expected questions, each with
// the answer to give. While an object lives it answers every question in place of the real
// dialogs. A question that was not expected, or an answer that the question does not offer,
// fails loudly: it is recorded and EUnexpectedDialog is thrown at the question. EUnexpectedDialog
// is no Exception of the program, so handlers of Exception do not swallow it.

#include "platform/Dialogs.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

class EUnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TScriptedDialogs : public IDialogResponder {
public:
    TScriptedDialogs();            // installs itself as the responder
    ~TScriptedDialogs() override;  // puts the previous responder back
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    // The next question is of this kind and holds `contains` (empty: anything) in its caption,
    // title, text, expanded text, footer or verification text; it gets `answer`.
    TScriptedDialogs& Expect(TDialogKind kind, const std::string& contains, const TDialogAnswer& answer);
    TScriptedDialogs& Expect(TDialogKind kind, const std::string& contains, TModalResult result);

    TDialogAnswer Answer(const TDialogQuestion& question) override;

    std::size_t Pending() const { return expected_.size(); }
    const std::vector<TDialogQuestion>& Asked() const { return asked_; }
    const std::vector<std::string>& Failures() const { return failures_; }
    // Throws EUnexpectedDialog naming every failure and every expected question not asked.
    void Verify();

private:
    struct Expectation {
        TDialogKind kind;
        std::string contains;
        TDialogAnswer answer;
    };
    [[noreturn]] void Fail(const std::string& message);

    std::deque<Expectation> expected_;
    std::vector<TDialogQuestion> asked_;
    std::vector<std::string> failures_;
    IDialogResponder* previous_;
    bool verified_ = false;
};
