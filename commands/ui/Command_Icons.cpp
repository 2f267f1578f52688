/*
 * Supplies small pictures by number without any image files: family numbers, counted from 1,
 * select standard icons of the current Qt style, and the two sub-menu arrows are painted by hand.
 * Has and Bitmap test the same ranges separately, so a change to one needs the same change in the
 * other.
 */
#include "commands/ui/Command_Icons.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <QStyle>

namespace {

// One picture per button family, in the order of the catalogue's icon numbers 1, 2, ...
const QStyle::StandardPixmap kFamily[] = {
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
// Follows the table's length, now 47. New pictures belong at the end, because an entry inserted
// earlier would shift the numbers of all those after it.
constexpr int kFamilyCount = static_cast<int>(sizeof kFamily / sizeof kFamily[0]);

// Draws a triangle pointing right, with its tip at (11, 8); a selected item swaps to white on
// blue.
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

}  // namespace

bool TIcon_List::Has(int Index) const
{
    return (Index >= 1 && Index <= kFamilyCount) || Index == Submenu_Arrow || Index == Submenu_Arrow_Selected;
}

// Leaves out the two arrows, so this is also the highest family number.
int TIcon_List::Count() const { return kFamilyCount; }

QPixmap TIcon_List::Bitmap(int Index) const
{
    if (Index == Submenu_Arrow) return Arrow(false);
    if (Index == Submenu_Arrow_Selected) return Arrow(true);
    if (Index < 1 || Index > kFamilyCount || !QApplication::style()) return QPixmap();
    // Numbers start at 1 and the array at 0, so 1 reads kFamily[0] and 47 reads kFamily[46]. The
    // style is asked on each call, so a changed application style shows in the next picture
    // fetched.
    return QApplication::style()->standardIcon(kFamily[Index - 1]).pixmap(16, 16);
}

TIcon_List& IconList()
{
    static TIcon_List list;
    return list;
}
