#pragma once
// Answers every question of the dialog service while it lives, recording what was asked. The
// answer is the next queued one, else the question's first offered result.

#include "platform/Dialogs.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class TDialog_Recorder : public IDialogResponder {
public:
    TDialog_Recorder() : previous_(Set_Dialog_Responder(this)) {}
    ~TDialog_Recorder() override { Set_Dialog_Responder(previous_); }
    TDialog_Recorder(const TDialog_Recorder&) = delete;
    TDialog_Recorder& operator=(const TDialog_Recorder&) = delete;

    TDialogAnswer Answer(const TDialogQuestion& question) override
    {
        asked.push_back(question);
        if (!answers.empty()) {
            TDialogAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        TDialogAnswer a;
        a.ModalResult = Dialog_Offered_Results(question).front();
        return a;
    }

    // (title, text) of every question asked; a message box has its text only.
    std::vector<std::pair<std::string, std::string>> Titles_And_Texts() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const TDialogQuestion& q : asked) out.emplace_back(q.Title, q.Text);
        return out;
    }

    std::vector<TDialogQuestion> asked;
    std::deque<TDialogAnswer> answers;

private:
    IDialogResponder* previous_;
};
