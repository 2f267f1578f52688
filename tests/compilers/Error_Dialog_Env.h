#pragma once
// A project with the progress window made and every question answered OK, the texts asked
// kept in Errors, for compilers whose refusals go through the error dialog.

#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/ui/Devavu.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <string>
#include <vector>

struct TKept_Questions : IDialogResponder {
    std::vector<std::string> Texts;
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        Texts.push_back(q.Text);
        TDialogAnswer a;
        a.ModalResult = mrOk;
        return a;
    }
};

class Error_Dialog_Env : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Project("");
        old_responder = Set_Dialog_Responder(&Errors);
        Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
    }
    void TearDown() override
    {
        Free_Devavu();
        Set_Dialog_Responder(old_responder);
        Compiler_Test_Env::TearDown();
    }
    TKept_Questions Errors;

private:
    IDialogResponder* old_responder = nullptr;
};
