#pragma once
// The picture help window: a borderless black window, exactly as large as one help picture of
// the program's resources, with a Close button at its top right; a click on the picture closes
// it too. It stays on top and is centred on its owner. GUI thread only.

#include <QDialog>
#include <QImage>

#include <string>

class QLabel;
class QPushButton;

class TPicHelp_Form : public QDialog {
public:
    TPicHelp_Form(const QImage& Picture, QWidget* Owner = nullptr);

    QLabel* Image;
    QPushButton* Close_Button;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Shows the named picture resource modally; raises when the resource is missing (no window).
void Show_Picture_Help(const std::string& Resource_Name, QWidget* Owner = nullptr);
