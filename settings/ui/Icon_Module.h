#pragma once
// The program's image lists, from which every tool bar, menu and button takes its pictures by
// index: IconList (16 x 16, the main list: the catalogue's button families 1 .. 47, the editor
// and window-frame pictures, the help disc 312, the sub-menu arrows 615 and 1017, the
// maximise 975 and restore 974 looks), and the smaller and larger lists beside it. One module
// lives for the program's run (IconModule), made by Install_Settings_UI before the windows.
// An index a list does not hold gives a null pixmap. Needs a QGuiApplication.

#include <QImage>
#include <QPixmap>

#include <map>

class TImage_List {
public:
    TImage_List(int Width, int Height) : fWidth(Width), fHeight(Height) {}
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    // One past the highest index held.
    int Count() const;
    bool Has(int Index) const;
    QPixmap Bitmap(int Index) const;
    void Set(int Index, const QPixmap& Picture);
    // The bitmap with the pixels of the transparent colour see-through.
    void Set_Masked(int Index, const QImage& Bitmap, QRgb Transparent);

private:
    int fWidth, fHeight;
    std::map<int, QPixmap> fImages;
};

class TIconModule {
public:
    // Indices into IconList that windows quote.
    static constexpr int Help_Disc = 312;
    static constexpr int Submenu_Arrow = 615;
    static constexpr int Submenu_Arrow_Selected = 1017;
    static constexpr int Restore_Look = 974;
    static constexpr int Maximize_Look = 975;
    static constexpr int Program_Logo = 1100;
    // The images of option-page tabs chosen like radio buttons or ticked like check boxes.
    static constexpr int Tab_Check_Checked = 473;
    static constexpr int Tab_Radio_Unselected = 474;
    static constexpr int Tab_Radio_Selected = 475;
    static constexpr int Tab_Check_Unchecked = 476;

    // The lists with their pictures, then image 312 redrawn as the help disc (DataModuleCreate).
    TIconModule();

    TImage_List IconList{16, 16};
    TImage_List Special_Checkbox_Icons{16, 16};
    TImage_List Plus_Minus_Icons{10, 10};
    TImage_List Ribbon_Icons{7, 7};
    TImage_List Icons_32x32{32, 32};
    TImage_List Icons_64x64{64, 64};
    TImage_List Up_Down_Arrow_Icons{16, 16};
    TImage_List Help_Icons{32, 32};
};

// The module of the run; null before Create_Icon_Module.
extern TIconModule* IconModule;
// Makes the module once (later calls keep it) and answers it.
TIconModule& Create_Icon_Module();
// The main list of the module, made on first use.
TImage_List& IconList();

// The help picture: a question mark cut out of a blue disc (red 30, green 112, blue 196) on
// fuchsia, 16 x 16 at the list's image size, 24 bits per pixel.
QImage Help_Disc_Bitmap(int Width = 16, int Height = 16);
