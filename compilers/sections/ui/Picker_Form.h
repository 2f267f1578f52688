#pragma once
// The contact picker's window: the section's logs as an image (zoom, vertical exaggeration,
// optional background section), a legend of the units or lithotypes a click sets, and the grid of
// the picks below, editable by hand. A click on the image picks at the nearest borehole; Save and
// the close question (Discard, Save, Adjust, Cancel for the stratigraphic kinds; Yes, No, Cancel
// for lithology) write the picks through the kind. Settings: PICK_CONTACTS LITH_SNAP, FILL_PICKS,
// EDGE_TO_EDGE (written back), VERTICAL_ALIGNMENT; EXTRAS SNIP with SNIP TOP_ELEVATION and
// BASE_ELEVATION. An exaggeration at or below 0 is refused. Main thread only.

#include "compilers/sections/Contact_Picker.h"

#include <QColor>
#include <QCursor>
#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TPickerCheckListBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;

// The close-options question; Closing false asks before the unit editor ("Save options").
TCloseType Ask_Close_Options(bool Closing);

class TPickerForm : public QDialog {
    Q_OBJECT
public:
    TPickerForm(QWidget* Owner, TPicker_Session& Session);

    // Fills legend and grid from the kind and sizes the view.
    void FormShow();
    // True when the window may close (after saving as the user chose).
    bool FormCloseQuery();
    void SaveButtonClick();
    void StratigraphyButtonClick();
    void AdjustContactsClick();
    // A pick at image pixel (Px, Py).
    void Pick_At(int Px, int Py);
    // Applies a typed exaggeration; false (nothing changes) for one at or below 0.
    bool Apply_Exaggeration(const std::string& Text);
    void Redraw();

    // The grid's clipboard and row actions on its selection.
    TGrid_Selection Selection() const;
    void Copy_Selection();
    void Cut_Selection();
    void Paste_Clipboard();
    void Delete_Selection();
    void Select_All_Data();
    void Insert_Rows_Asked();
    void Delete_Rows_Asked();
    void Change_Column_Widths(int By);

    int X_To_Pixel(double x) const;
    int Y_To_Pixel(double y) const;
    double Pixel_To_X(int px) const;
    double Pixel_To_Y(int py) const;

    // 1 pick, 2 zoom (waiting for a drag), 3 dragging the zoom rectangle.
    int CurrentMode = 1;
    QRect ZoomRect;
    // Zooms to a rectangle of image pixels: both factors take the smaller fit.
    void Zoom_To(const QRect& Rect);
    void Paint_Title();
    // The image with the zoom rectangle drawn over it while it is dragged.
    void Show_Rubber_Band();

    bool Modified = false;
    double VertExag = 1, XZoom = 1, YZoom = 1;
    double X_Scale = 1, Y_Scale = 1, X_Range = 1, Y_Range = 1;
    int X_Pixels = 0, Y_Pixels = 0;
    Rectangle_Type Header_Rect{};
    bool Hang_From_KB = false;
    std::string Caption_Prefix;

    QPushButton *Exit_Button = nullptr, *Save_Button = nullptr, *Redraw_Button = nullptr;
    QPushButton *Adjust_Button = nullptr, *Stratigraphy_Button = nullptr;
    QLineEdit* Decimals = nullptr;
    QLineEdit* Exag_Edit = nullptr;
    QComboBox* Zoom_List = nullptr;
    QPushButton* Zoom_Button = nullptr;
    QPushButton *Exag_Down = nullptr, *Exag_Up = nullptr;
    QCheckBox *Background_Box = nullptr, *Datasheet_Box = nullptr, *Fill_Picks = nullptr, *Lith_Snap = nullptr;
    QRadioButton *Axis_To_Axis = nullptr, *Edge_To_Edge = nullptr;
    TPickerCheckListBox* Legend = nullptr;
    QTableWidget* Grid = nullptr;
    QLabel* Image = nullptr;
    QLabel* Title_Strip = nullptr;
    QLabel* Status = nullptr;
    QScrollArea* Scroll = nullptr;
    QImage Bitmap;
    // The pick marker, clear where its bottom-left pixel's colour is; null when not shipped.
    QImage Arrow;
    QCursor Zoom_Cursor;
    // Data cells of odd grid rows (the first data row is 1) take even_color, the others odd_color.
    QColor odd_color, even_color;

protected:
    void done(int Result) override;
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TPick_Grid& Picks();
    void Grid_From_Picks();
    void Picks_From_Grid();
    void Legend_To_Kind();
    void Size_View();
    void Plot_Picks(QPainter& P);
    void Draw_Diagram(Zb2D_Object& Diagram);
    int Visible_Width() const;
    int Visible_Height() const;

    TPicker_Session& S;
    bool fFilling = false;
};

// The window behind the picker commands.
void Install_Picker_Window();
