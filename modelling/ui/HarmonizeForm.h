#pragma once
// THarmonize_Form: the borderless notice that a grid's XY geometry differs from the model it is
// used with. It shows both geometries side by side; clicking the pale cyan OK panel closes it
// with mrOk (resample), the Abort button with mrAbort. The check box writes SYS AUTO_RESAMPLE at
// once. Install_Modelling_UI installs Run_Harmonize_Form as the harmonizing's window.

#include "modelling/Harmonize.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class THarmonize_Form : public QDialog {
    Q_OBJECT
public:
    explicit THarmonize_Form(const THarmonize_Notice& Notice, QWidget* parent = nullptr);

    QLabel *Error_Notice, *Description, *OK_Label;
    QPushButton* Abort_Button;
    QCheckBox* Auto_Resize;

    void OK_Label_OnClick();
    void Auto_Resize_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

int Run_Harmonize_Form(const THarmonize_Notice& Notice);
