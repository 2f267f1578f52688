#pragma once
// The results viewer: the HTML of a report, modally, with buttons by message kind and a menu to
// copy or save the content. Show_Html_Message (settings/Devavu2.h) opens it once
// Install_Settings_UI installed it.

#include "settings/Devavu2.h"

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

// The viewer's showing of Show_Html_Message: -1 without a QApplication.
TModalResult Show_Html_Window(const std::string& html, TMsgDlgType kind);
