#pragma once
// The page control that receives a command's outputs (the launcher's pages after "Options"):
// the executor and the viewers see it only as the opaque dock site TOutput_Page_Control of
// commands/Output_Services.h. Flat tabs on top, a close button on every tab.

#include "Frames/ui/Page_Master.h"

class TOutput_Page_Control : public TElPageControl {
    Q_OBJECT
public:
    explicit TOutput_Page_Control(QWidget* Parent);
};
