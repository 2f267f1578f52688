#pragma once
// The modal windows of the borehole selection and the Borehole Manager under scripted answers: OK
// or Cancel as the installed responder answers the window's caption and text; no answer without
// a responder (the window then runs itself).

#include "platform/Dialogs.h"

#include <optional>
#include <string>

// The whole answer (a chosen name in Value, for windows that choose one).
inline std::optional<TDialogAnswer> Responder_Answer(const std::string& Caption, const std::string& Text = {})
{
    IDialogResponder* responder = Dialog_Responder();
    if (!responder) return std::nullopt;
    TDialogQuestion q;
    q.Kind = TDialogKind::dkMessage;
    q.DlgType = mtCustom;
    q.Caption = Caption;
    q.Text = Text;
    q.Buttons = {mbOK, mbCancel};
    return responder->Answer(q);
}

inline std::optional<TModalResult> Responder_OK_Cancel(const std::string& Caption, const std::string& Text = {})
{
    const std::optional<TDialogAnswer> answer = Responder_Answer(Caption, Text);
    if (!answer) return std::nullopt;
    return answer->ModalResult;
}
