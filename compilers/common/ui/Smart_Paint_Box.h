#pragma once
// The placement box of one peripheral element in the layout preview: it paints itself through
// its owner's callback (which draws with the primitives below onto the box's picture), moves
// by dragging or with the arrow keys (Shift: 10 pixels) and resizes at its right and bottom
// edges. Its four spinners (X, Y, W, H in percent of the diagram; W in percent of the box's own
// height when Width_Based_On_Height) move and size it, and a finished drag, resize or key move
// writes the position back into them (only then: spinners keep their values during a drag).
// Pixels and percents are converted by the owner's scaler.

#include "compilers/common/Placement_Box.h"
#include "compilers/common/Scaler.h"
#include "core/TypeDefs.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class TElFloatSpinEdit;
class TElPageControl;
class TElTabSheet;
class QPushButton;

class TSmartPaintBox : public QWidget {
    Q_OBJECT
public:
    TSmartPaintBox(QWidget* Owner, const std::string& Caption, QWidget* Parent, TElPageControl* Page_Control,
                   TElTabSheet* Tab_Sheet, TElFloatSpinEdit* X_Spinner, TElFloatSpinEdit* Y_Spinner,
                   TElFloatSpinEdit* W_Spinner, TElFloatSpinEdit* H_Spinner, std::function<void(TSmartPaintBox*)> OnPaint,
                   bool Width_Based_On_Height, QPushButton* Refresh_Button, const TScaler* Scaler);

    void Position_From_Spinners();
    void Spinner_Changed(QWidget* Sender);
    int X_Local(double X) const;
    int Y_Local(double Y) const;

    // ---- drawing primitives for the paint callback (client pixels, the current pen and font)
    QPainter& Canvas() { return *fPainter; }
    void Clear();
    void Add_Border(QColor Border_Color, Qt::PenStyle Border_Style, int Border_Width);
    void Add_Line(int X1, int Y1, int X2, int Y2);
    void Add_Rectangle(int X_Min, int Y_Min, int X_Max, int Y_Max, bool Fill, QColor Fill_Color);
    void Add_Text(int X, int Y, const std::string& St);
    void Add_Centered_Text(int X_Min, int X_Max, int Y, const std::string& St);
    void Add_Shrink_To_Fit_Text(int X_Min, int X_Max, int Y, bool Centered, const std::string& St);
    void Add_Text(int X_Min, int Y_Min, int X_Max, int Y_Max, bool X_Centered, bool Y_Centered, const std::string& St);
    void Add_Image_File(const std::string& File_Name, bool Stretch);
    void Add_Image_File(const std::string& File_Name, int X_Min, int Y_Min, int X_Max, int Y_Max);
    void Add_TImage(const QImage& Image, bool Stretch, int X_Min, int Y_Min, int X_Max, int Y_Max);
    void Add_Template(const std::string& Title, double Title_Size, const QImage& Image, bool Stretch);
    void Add_Pattern_Key(TLayerTrackType Data_Type, double Title_Box_Height, double Box_Width, bool Name_Sort,
                         const std::string& Title, bool Show_Patterns);

    // Paints the box into its picture (as the screen shows it).
    void Render();
    // What the last paint drew (the box's client area).
    const QImage& Picture() const { return fPicture; }

    std::string Caption;
    bool Width_Based_On_Height = false;
    bool IsDragging = false;
    int MouseDownX = 0, MouseDownY = 0;
    int ResizeMouseDownX = 0, ResizeMouseDownY = 0;
    int Edit_Mode = 0;
    bool Highlight = false;
    bool X_Is_Updating_From_Spin = true, Y_Is_Updating_From_Spin = true, W_Is_Updating_From_Spin = true,
         H_Is_Updating_From_Spin = true;
    QPointer<TElPageControl> Page_Control;
    QPointer<TElTabSheet> Tab_Sheet;
    QPointer<TElFloatSpinEdit> X_Spinner, Y_Spinner, W_Spinner, H_Spinner;
    QPointer<QPushButton> Refresh_Button;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Write_Spinners(bool Size_Too);
    void Update_Hint(int X, int Y);
    std::function<void(TSmartPaintBox*)> FOnPaint;
    const TScaler* fScaler;
    QImage fPicture;
    QPainter* fPainter = nullptr;
};
