#pragma once
// Reports longer than a line or two: TLst (settings/Lst.h) builds simple HTML lines with a
// plain-text mirror, TDevavu2 shows the HTML modally with buttons by message kind and a menu
// to copy or save the content (Show_Html_Message and its siblings). Main thread only.

#include "platform/Dialogs.h"
#include "settings/Lst.h"

#include <QDialog>

#include <string>
#include <vector>

class QTextBrowser;
class QLabel;
class QWidget;
class QMenuBar;
class QHBoxLayout;

class TDevavu2 : public QDialog {
public:
    explicit TDevavu2(QWidget* parent = nullptr);

    TMsgDlgType DlgType() const { return fMsgDlgType; }
    void SetDlgType(TMsgDlgType value);
    void Set_Html(const std::string& html);
    std::string Html() const { return html_; }
    // The buttons shown, in order.
    std::vector<TModalResult> Button_Results() const;
    // Shows modally (or asks the installed dialog responder) and returns the result.
    TModalResult Show_Modal();

    void mmiCopyClick();
    void mmiSavetAsTextClick();
    void mmiSaveAsHtmlClick();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Add_Button(TModalResult result, const char* caption, int extra_width);

    TMsgDlgType fMsgDlgType = mtCustom;
    std::string html_;
    QTextBrowser* view_ = nullptr;
    QLabel* icons_[4] = {};
    QWidget* flowPanel_ = nullptr;
    QHBoxLayout* flow_ = nullptr;
    std::vector<TModalResult> results_;
    std::vector<QWidget*> buttons_;
};

// The modal result, or -1 when the viewer could not be prepared or shown. Reports above 15000
// characters show their first 15000 under a "Partial list..." heading.
TModalResult Show_Html_Message(const std::string& html, TMsgDlgType kind);
bool Html_Confirm(const std::string& html);
TModalResult Html_Results(const std::string& html);
TModalResult Html_Warning(const std::string& html);
// Shows the error and writes its plain text to the run log without a prefix.
void Html_Message_And_Log(const std::string& html);
// The clipboard "HTML Format" text: the header with the fragment's start (81) and the byte
// length of the whole UTF-8 text, then the fragment and CR LF.
std::string Cf_Html_Text(const std::string& fragment);
// Puts the HTML and the plain text on the clipboard (HTML as "text/html").
void Copy_Html_To_Clipboard(const std::string& plain, const std::string& html);
