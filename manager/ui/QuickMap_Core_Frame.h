#pragma once
// The quick map of the Borehole Manager's "QuickMap" page: the raster of its renderer (TBmap)
// shown at a chosen size (percent) in a scroll box, with tick boxes for the map layers, seven
// pop-down panels for their sizes and colours, the map coordinates under the mouse and the
// current borehole framed in red. It finds the borehole closest to the mouse, starts the
// well-production command (548) for it, copies the map to the clipboard and saves it as an
// image. Every option lives in section QUICKMAP: a control writes its key and asks for a
// repaint, and the repaint rebuilds the raster only when a setting changed (layer boxes
// PLOT_RASTER, PLOT_COLLAR_SYMBOLS, PLOT_TRACKS, PLOT_TD_SYMBOLS, LABEL_BOREHOLES, PLOT_BORDER;
// panels SIZE_INCREMENT, BORDER_THICKNESS, BORDER_COLOR, LABEL_LENGTH, BOREHOLE_LABEL_SIZE,
// MARGIN, BACKGROUND, COLLAR_SYMBOL_SIZE, TD_SYMBOL_SIZE, TRACK_THICKNESS; the saved image's
// name IMAGE_FILE_NAME, which the save dialog also proposes). Main thread only.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TBmap;
class TvnColorButton;

// A borderless panel of one or two QUICKMAP integer settings; it hides when it loses the
// focus and then, when a value changed, calls UpdateEvent.
class TQuickMap_PopDown : public QWidget {
public:
    TQuickMap_PopDown(QWidget* Owner, const std::string& Name);
    // An integer box of a key; its value is loaded now (default 0).
    QSpinBox* Add_Number(const std::string& Name, const std::string& Key, const std::string& Label,
                         const std::string& Unit, int Minimum, int Maximum);
    TvnColorButton* Add_Color(const std::string& Name, const std::string& Key, const std::string& Label);
    // Shows the panel with its top-left corner at a screen point, kept inside the work area.
    void Open_At(const QPoint& Screen_Point);

    bool Changed = false;
    std::function<void()> UpdateEvent;

protected:
    void hideEvent(QHideEvent* Event) override;
};

class TQuickMap_Core_Frame : public QWidget {
public:
    explicit TQuickMap_Core_Frame(QWidget* Owner);
    ~TQuickMap_Core_Frame() override;

    virtual void Initialize();
    void Draw_Map();
    void UpdateData();
    // The host's mark that the borehole data changed.
    void Mark_Changed();
    int Well_Count() const;
    void Change_Map_Option(QAction* Sender);
    void Show_PopDown(QAction* Sender);
    void Zoom_In_Execute();
    void Zoom_Out_Execute();
    void Fit_To_Window_Execute();
    void Find_Borehole_Execute();
    void Well_Production_Execute();
    void Copy_To_Clipboard_Execute();
    void Save_To_File_Execute();
    void Paint_Map(QPainter& Canvas, const QRect& Clip);
    void Mouse_Moved(const QPoint& Pixel);
    void Paintbox_Click(const QPoint& Pixel);
    int Size_Percent() const;
    void Set_Size_Percent(int Percent);

    TBmap* Bmap = nullptr;
    bool FirstDraw = true;
    int Current_Mode = 0;
    double Mouse_X_Global = 0, Mouse_Y_Global = 0;
    TQuickMap_PopDown* QuickMap_Border_Options = nullptr;
    TQuickMap_PopDown* QuickMap_Label_Options = nullptr;
    TQuickMap_PopDown* QuickMap_Misc_Options = nullptr;
    TQuickMap_PopDown* QuickMap_Size_Options = nullptr;
    TQuickMap_PopDown* QuickMap_Symbol_Options = nullptr;
    TQuickMap_PopDown* QuickMap_TD_Symbol_Options = nullptr;
    TQuickMap_PopDown* QuickMap_Track_Options = nullptr;
    QSpinBox* Size_Increment = nullptr;

    QAction* Plot = nullptr;
    QAction* Plot_Symbols = nullptr;
    QAction* Plot_Tracks = nullptr;
    QAction* Plot_TD_Symbols = nullptr;
    QAction* Plot_Labels = nullptr;
    QAction* Plot_Border = nullptr;
    QAction* Plot_Raster = nullptr;
    QSpinBox* Size = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* PaintBox = nullptr;
    QLabel* Coord_Panel = nullptr;
    QLabel* Error_Panel = nullptr;
    QLabel* Prompt_Panel = nullptr;
    QMenu* Popup = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Enter_Mode_0();
    void Repaint();
    QWidget* Button_Of(QAction* Action) const;
    std::vector<std::pair<QAction*, QWidget*>> fButtons;
    std::unique_ptr<TBmap> fBmap;
    QAction* Size_Options = nullptr;
    QAction* Symbol_Options = nullptr;
    QAction* Track_Options = nullptr;
    QAction* TD_Symbol_Options = nullptr;
    QAction* Label_Options = nullptr;
    QAction* Border_Options = nullptr;
    QAction* Image_Options = nullptr;
    QAction* Misc_Options = nullptr;
};
