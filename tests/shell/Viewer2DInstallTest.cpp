// The start-up installs the 2D viewer behind both roads that open it: a diagram's Close and the
// executor's 2D display. The windows install after the services, whose outputs they extend.

#include "commands/Output_Services.h"
#include "plot2d/Diagram.h"
#include "shell/Program_Services.h"
#include "shell/ui/Program_Windows.h"

#include <gtest/gtest.h>

TEST(Program_Windows_2D, TheViewerIsBehindTheDiagramsCloseAndTheExecutorsDisplay)
{
    const TOutput_Services before = Register_Output_Services({});
    const TShow_2D_Viewer old = Set_Show_2D_Viewer(nullptr);
    Install_Program_Services();
    Install_Program_Windows();
    EXPECT_TRUE(static_cast<bool>(Output_Services().Show_2D_Viewer));
    EXPECT_TRUE(static_cast<bool>(Output_Services().Last_2D_Viewer_Failure));
    EXPECT_TRUE(static_cast<bool>(Output_Services().Open_Document));
    EXPECT_TRUE(static_cast<bool>(Set_Show_2D_Viewer(old)));
    Register_Output_Services(before);
}
