#include "shell/ui/Project_Property_Frames.h"

#include "compilers/ui/Dimension_Dialogs.h"
#include "compilers/ui/Project_Dimensions_Frame.h"
#include "shell/Start_Steps.h"
#include "shell/ui/VNmain.h"

#include <QWidget>

void Install_Project_Property_Frames()
{
    Install_Dimension_Windows();
    Register_Start_Step(Start_Step::Project_Property_Frames, [] {
        TVN* vn = VN();
        return vn && Fill_Project_Dimensions_Page(vn->findChild<QWidget*>("Dimensions_Page"));
    });
}
