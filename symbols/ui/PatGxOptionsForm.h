#pragma once
// The pattern designer's "Options" window for one element: line width for every kind, solid
// fill for closed kinds, smoothing for lines and polygons, and the box size (in hundreds of
// design units, kept centred) for circles and rectangles. Rows that do not apply are hidden and
// take no space. Apply writes into the element and repaints the designer's paint box. Main
// thread only.

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class TBaseGraphic;

class TPatGxOptionsFrm : public QDialog {
public:
    // pb, the paint box to repaint after Apply, may be null.
    TPatGxOptionsFrm(TBaseGraphic* gx, QWidget* pb, QWidget* Parent = nullptr);

    TBaseGraphic* gx;
    QWidget* pb;

    QWidget* LineWidthRow = nullptr;
    QWidget* FillRow = nullptr;
    QWidget* SmoothRow = nullptr;
    QWidget* SizeRow = nullptr;
    QWidget* ButtonRow = nullptr;
    QSpinBox* LineWidthEd = nullptr;
    QCheckBox* FillCb = nullptr;
    QCheckBox* SmoothCb = nullptr;
    QDoubleSpinBox* WidthEd = nullptr;
    QDoubleSpinBox* HeightEd = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    QPushButton* ApplyBtn = nullptr;

    bool Fill_Shown() const;
    bool Smooth_Shown() const;
    bool Size_Shown() const;

    // Reads the element into the controls and fits the height to the shown rows.
    void Form_Show();
    // Writes the controls into the element and repaints the paint box.
    void Apply();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The line width is set only while the element is not filled solid.
    void Update_Line_Width_Enabled();
};

// Shows the window modally with its top-left corner at Pt (screen); true when closed with OK.
bool Gx_Options(TBaseGraphic& gx, const QPoint& Pt, QWidget* Pb);
