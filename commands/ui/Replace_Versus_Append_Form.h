#pragma once
// The "Replace versus Append" window: asked when a playlist file is opened over a list that
// already has items. Its answer is 0 cancel, 1 replace, 2 append.

#include <QDialog>

class QPushButton;

class TReplace_Versus_Append_Form : public QDialog {
public:
    explicit TReplace_Versus_Append_Form(QWidget* Owner = nullptr);

    QPushButton* Replace_Button = nullptr;
    QPushButton* Append_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    int Selected_Button = 0;
};

// Shows the window (centred on Owner) and answers 0, 1 or 2.
int Run_Replace_Versus_Append_Form(QWidget* Owner = nullptr);
