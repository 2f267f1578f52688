/*
 * Builds the property frames on the main window's pages in a start step and reaches them again
 * later through the widget tree. No frame pointer is kept here: refresh, save and reload find each
 * frame by its page's object name and its type. The frames must therefore stay descendants of
 * those pages.
 */
#include "shell/ui/Project_Property_Frames.h"

#include "compilers/common/ui/Dimension_Dialogs.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "platform/ui/Std_Controls.h"
#include "shell/Start_Steps.h"
#include "shell/ui/Project_Frames.h"
#include "shell/ui/VNmain.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

// A page that already has a layout keeps it; the frame becomes the page's child and is deleted
// with it. Process runs before the return, so the controls are filled by then. A null page gives
// null, which the start step counts as failure.
template <class T>
T* Put_On_Page(QWidget* Page)
{
    if (!Page) return nullptr;
    auto* layout = Page->layout() ? Page->layout() : new QVBoxLayout(Page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new T(Page);
    frame->Frame_Name_Panel->setVisible(false);
    layout->addWidget(frame);
    frame->Process();
    return frame;
}

template <class T>
T* Page_Frame(TVN& Main, const char* Page)
{
    QWidget* page = Main.findChild<QWidget*>(Page);
    return page ? page->findChild<T*>() : nullptr;
}

}  // namespace

void Install_Project_Property_Frames()
{
    Install_Dimension_Windows();
    Register_Shell_Frames();
    Register_Start_Step(Start_Step::Project_Property_Frames, [] {
        TVN* vn = VN();
        // Only a missing main window or dimensions page ends the step here. The three pages below
        // are each tried before their results are combined, so a missing Units_Page still leaves
        // the image frame in place.
        if (!vn || !Fill_Project_Dimensions_Page(vn->findChild<QWidget*>("Dimensions_Page"))) return false;
        const bool coordinates = Put_On_Page<TProject_Coordinates_Frame>(vn->findChild<QWidget*>("Coordinates_Page"));
        const bool units = Put_On_Page<TProject_Units_Frame>(vn->findChild<QWidget*>("Units_Page"));
        auto* image = Put_On_Page<TProject_Image_Frame>(vn->findChild<QWidget*>("Image_Page"));
        if (image) image->Update_Preview();
        return coordinates && units && image;
    });
}

void Refresh_Project_Property_Frames(TVN& Main)
{
    if (auto* f = Page_Frame<TProject_Coordinates_Frame>(Main, "Coordinates_Page")) f->Process();
    if (auto* f = Page_Frame<TProject_Units_Frame>(Main, "Units_Page")) f->Process();
}

void Save_Project_Property_Frames(TVN& Main)
{
    if (auto* f = Page_Frame<TProject_Coordinates_Frame>(Main, "Coordinates_Page")) f->Save();
    if (auto* f = Page_Frame<TProject_Units_Frame>(Main, "Units_Page")) f->Save();
}

void Reload_Project_Dimensions_Frame(TVN& Main)
{
    if (auto* f = Page_Frame<TProject_Dimensions_Frame>(Main, "Dimensions_Page")) f->LoadDims2Ctrls();
}
