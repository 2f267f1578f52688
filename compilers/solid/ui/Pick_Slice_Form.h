#pragma once
// TPickSliceForm, the modal window of the slice pick (compilers/solid/Pick_Slice.h): one list of
// the solid's layers (top down) or rows or columns, double-click or OK to accept, Cancel to
// decline. Install_Solid_UI installs Run_Pick_Slice_Form as the pick's window.

#include <QDialog>

class QListWidget;
class QPushButton;
class TSolid;

class TPickSliceForm : public QDialog {
    Q_OBJECT
public:
    TPickSliceForm(const TSolid& Solid, int Orientation, int Slice, QWidget* Owner = nullptr);

    QListWidget* ListBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    int Slice;

    void FormShow();
    // Stays open after the message when nothing is selected.
    void OkButtonClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    const TSolid& Solid;
    int Orientation;
};

bool Run_Pick_Slice_Form(const TSolid& Solid, int Orientation, int& Slice);
