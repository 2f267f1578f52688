/*
 * Makes the program's icons at run time, from the pictures of the current Qt style and from small
 * drawings, and keeps them in image lists by index. The helpers each return one pixmap, and the
 * TIconModule constructor puts these at their indices. TImage_List is sparse: it brings pictures
 * to its own size and allows gaps between indices. Create_Icon_Module builds the single module at
 * first use, and IconList() goes through it.
 */
#include "settings/ui/Icon_Module.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

// Null until Create_Icon_Module has finished building the module; IconList() builds it when
// needed.
TIconModule* IconModule = nullptr;

namespace {

// The catalogue's button families 1, 2, ...
const QStyle::StandardPixmap Family[] = {
    QStyle::SP_DirHomeIcon,           QStyle::SP_FileDialogDetailedView, QStyle::SP_DriveHDIcon,
    QStyle::SP_FileDialogListView,    QStyle::SP_FileDialogInfoView,     QStyle::SP_FileDialogContentsView,
    QStyle::SP_BrowserReload,         QStyle::SP_TitleBarShadeButton,    QStyle::SP_DriveCDIcon,
    QStyle::SP_DialogHelpButton,      QStyle::SP_ArrowUp,                QStyle::SP_MediaSeekForward,
    QStyle::SP_FileDialogNewFolder,   QStyle::SP_ComputerIcon,           QStyle::SP_DriveFDIcon,
    QStyle::SP_DirOpenIcon,           QStyle::SP_DesktopIcon,            QStyle::SP_DriveNetIcon,
    QStyle::SP_DialogApplyButton,     QStyle::SP_MessageBoxInformation,  QStyle::SP_ArrowRight,
    QStyle::SP_TitleBarUnshadeButton, QStyle::SP_FileDialogToParent,    QStyle::SP_DialogOpenButton,
    QStyle::SP_MediaVolume,           QStyle::SP_ToolBarHorizontalExtensionButton,
    QStyle::SP_DialogResetButton,     QStyle::SP_FileDialogStart,        QStyle::SP_TitleBarMaxButton,
    QStyle::SP_MediaPlay,             QStyle::SP_FileIcon,               QStyle::SP_FileDialogEnd,
    QStyle::SP_DialogSaveButton,      QStyle::SP_DialogDiscardButton,    QStyle::SP_ArrowDown,
    QStyle::SP_DialogNoButton,        QStyle::SP_FileLinkIcon,           QStyle::SP_DialogYesButton,
    QStyle::SP_DirClosedIcon,         QStyle::SP_DialogOkButton,         QStyle::SP_DirLinkIcon,
    QStyle::SP_FileDialogBack,        QStyle::SP_MessageBoxWarning,      QStyle::SP_MessageBoxCritical,
    QStyle::SP_TrashIcon,             QStyle::SP_DirIcon,                QStyle::SP_DialogCloseButton,
};

// Pictures of the windows' actions at the indices the windows use.
const std::pair<int, QStyle::StandardPixmap> Named[] = {
    {99, QStyle::SP_DirLinkIcon},           {125, QStyle::SP_DialogCloseButton},  {146, QStyle::SP_DialogCancelButton},
    {560, QStyle::SP_FileDialogDetailedView}, {617, QStyle::SP_ArrowUp},          {618, QStyle::SP_ArrowDown},
    {734, QStyle::SP_FileDialogContentsView}, {735, QStyle::SP_MediaSeekForward}, {1241, QStyle::SP_BrowserReload},
    {1257, QStyle::SP_DialogOpenButton},    {TIconModule::Restore_Look, QStyle::SP_TitleBarNormalButton},
    {TIconModule::Maximize_Look, QStyle::SP_TitleBarMaxButton},
};

// Each letter is one pixel of the help disc: B is drawn blue, and a dot keeps the background,
// which Set_Masked makes transparent. The dots inside the disc are therefore see-through as well.
const char* const Help_Pattern[16] = {
    "................", ".....BBBBBB.....", "...BBB....BBB...", "..BBB......BBB..",
    "..BB...BB...BB..", ".BBB..BBBB..BBB.", ".BBBBBBBBB..BBB.", ".BBBBBBBB..BBBB.",
    ".BBBBBBB..BBBBB.", ".BBBBBB..BBBBBB.", ".BBBBBB..BBBBBB.", "..BBBBBBBBBBBB..",
    "..BBBBB..BBBBB..", "....BBB..BBB....", ".....BBBBBB.....", "................",
};

// The key colour for transparency. A bitmap passed with it to Set_Masked must not use it for a
// visible pixel.
constexpr QRgb Fuchsia = 0xFFFF00FF;

// Gives a null pixmap when there is no style. The icon may come smaller than asked for;
// TImage_List::Set then scales it.
QPixmap Standard(QStyle::StandardPixmap p, int size)
{
    return QApplication::style() ? QApplication::style()->standardIcon(p).pixmap(size, size) : QPixmap();
}

QPixmap Arrow(bool selected)
{
    QPixmap pm(16, 16);
    pm.fill(selected ? Qt::blue : Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(selected ? Qt::white : Qt::black);
    p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(11, 8), QPoint(5, 13)}));
    return pm;
}

// The program's logo: a white "V" on a blue square.
QPixmap Logo(int size)
{
    QPixmap pm(size, size);
    pm.fill(QColor(30, 112, 196));
    QPainter p(&pm);
    // The stroke grows with the logo: 2 at size 16, 4 at 32, 8 at 64. The max keeps it at 1 for
    // sizes below 8.
    p.setPen(QPen(Qt::white, std::max(1, size / 8)));
    p.drawLine(size / 4, size / 4, size / 2, size * 3 / 4);
    p.drawLine(size / 2, size * 3 / 4, size * 3 / 4, size / 4);
    return pm;
}

// A radio button or check box of the style, checked or not.
QPixmap Indicator(QStyle::PrimitiveElement element, bool on)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    if (QStyle* style = QApplication::style()) {
        QStyleOptionButton opt;
        opt.rect = QRect(0, 0, 16, 16);
        // Without State_Enabled the style would draw the indicator greyed.
        opt.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        QPainter p(&pm);
        style->drawPrimitive(element, &opt, &p);
    }
    return pm;
}

// Draws a framed plus or minus. A one-pixel pen makes drawRect cover one pixel more than its
// width, hence size - 1: at size 10 the frame runs from 0 to 9, and the bar from 2 to 7 on row 5.
QPixmap Sign(int size, bool plus)
{
    QPixmap pm(size, size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size - 1, size - 1);
    p.drawLine(2, size / 2, size - 3, size / 2);
    if (plus) p.drawLine(size / 2, 2, size / 2, size - 3);
    return pm;
}

}  // namespace

// One past the highest index, not the number of pictures: a list holding only index 99 gives 100.
// Use Has to tell whether an index is filled.
int TImage_List::Count() const { return fImages.empty() ? 0 : fImages.rbegin()->first + 1; }

bool TImage_List::Has(int Index) const { return fImages.count(Index) != 0; }

// An index without a picture gives a null pixmap and adds no entry.
QPixmap TImage_List::Bitmap(int Index) const
{
    const auto it = fImages.find(Index);
    return it == fImages.end() ? QPixmap() : it->second;
}

// Replaces what the index held. A picture of another size is stretched to the list's size without
// keeping its proportions. A null picture is stored as it is, so Has is true for it and Count
// includes it.
void TImage_List::Set(int Index, const QPixmap& Picture)
{
    fImages[Index] = Picture.isNull() || Picture.size() == QSize(fWidth, fHeight)
                         ? Picture
                         : Picture.scaled(fWidth, fHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The colours are compared without their alpha byte, so 0xFFFF00FF and 0x00FF00FF match alike. The
// conversion comes first because a format without alpha can't hold a transparent pixel. Masking
// comes before Set, whose smooth scaling would mix the key colour into the edges and leave pixels
// that no longer match.
void TImage_List::Set_Masked(int Index, const QImage& Bitmap, QRgb Transparent)
{
    QImage image = Bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (Transparent & 0xFFFFFF)) image.setPixel(x, y, 0);
    Set(Index, QPixmap::fromImage(image));
}

// The pattern keeps its 16 by 16 pixels at the top left: a larger bitmap has key colour around it,
// a smaller one cuts it off. The double loop limits keep the reads inside the pattern.
QImage Help_Disc_Bitmap(int Width, int Height)
{
    QImage bmp(Width, Height, QImage::Format_RGB888);
    bmp.fill(QColor::fromRgb(Fuchsia));
    for (int row = 0; row < 16 && row < Height; ++row)
        for (int col = 0; col < 16 && col < Width; ++col) {
            const char c = Help_Pattern[row][col];
            if (c == 'B') bmp.setPixel(col, row, qRgb(30, 112, 196));
            else if (c != '.') bmp.setPixel(col, row, qRgb(255, 255, 255));
        }
    return bmp;
}

TIconModule::TIconModule()
{
    // Family is numbered by position, its first entry getting index 1, so an entry added in the
    // middle would shift the icons after it. New ones belong at the end.
    int index = 1;
    for (QStyle::StandardPixmap p : Family) IconList.Set(index++, Standard(p, 16));
    for (const auto& [at, p] : Named) IconList.Set(at, Standard(p, 16));
    // A stock help picture until the drawn disc below replaces it.
    IconList.Set(Help_Disc, Standard(QStyle::SP_DialogHelpButton, 16));
    IconList.Set(Submenu_Arrow, Arrow(false));
    IconList.Set(Submenu_Arrow_Selected, Arrow(true));
    IconList.Set(Program_Logo, Logo(16));
    IconList.Set(Tab_Check_Checked, Indicator(QStyle::PE_IndicatorCheckBox, true));
    IconList.Set(Tab_Check_Unchecked, Indicator(QStyle::PE_IndicatorCheckBox, false));
    IconList.Set(Tab_Radio_Selected, Indicator(QStyle::PE_IndicatorRadioButton, true));
    IconList.Set(Tab_Radio_Unselected, Indicator(QStyle::PE_IndicatorRadioButton, false));
    // The disc is made in the list's own size, so Set has nothing to scale.
    if (IconList.Count() >= Help_Disc + 1)
        IconList.Set_Masked(Help_Disc, Help_Disc_Bitmap(IconList.Width(), IconList.Height()), Fuchsia);

    Plus_Minus_Icons.Set(0, Sign(10, true));
    Plus_Minus_Icons.Set(1, Sign(10, false));
    Up_Down_Arrow_Icons.Set(0, Standard(QStyle::SP_ArrowUp, 16));
    Up_Down_Arrow_Icons.Set(1, Standard(QStyle::SP_ArrowDown, 16));
    Icons_32x32.Set(0, Logo(32));
    Icons_64x64.Set(0, Logo(64));
    // scaled uses the fast method by default, which repeats pixels and mixes no colours, so the
    // key colour is still exact when Set_Masked looks for it.
    Help_Icons.Set_Masked(0, Help_Disc_Bitmap().scaled(32, 32), Fuchsia);
}

// Building waits for the first call because pixmaps need a running QApplication; call this only
// after that exists. Later calls return the same module.
TIconModule& Create_Icon_Module()
{
    static std::unique_ptr<TIconModule> module;
    if (!module) {
        module = std::make_unique<TIconModule>();
        IconModule = module.get();
    }
    return *module;
}

TImage_List& IconList() { return Create_Icon_Module().IconList; }
