#pragma once
// The summary shown after a point set was declustered with a report: method, resolutions and
// the populations before and after. The declustered points can be copied into the datasheet
// for inspection; OK goes on with the modelling, Cancel abandons it. The window is in
// datasheet/ui/DeclusteringReport.h.

#include "datasheet/Particle_Core.h"

#include <functional>
#include <string>

class TSuperGrid;

// The value texts of the summary.
struct TDeclustering_Texts {
    std::string Method;        // empty for a method outside 0..4
    std::string Horizontal;
    std::string Vertical;      // empty in plan
    std::string Original;
    std::string Removed;
    std::string Final;
};
TDeclustering_Texts Declustering_Report_Texts(int Algorithm, bool Two_Dimensional, double Horizontal_Resolution,
                                              double Vertical_Resolution, int Population_Before, int Population_After);

// Shows the summary modally; true when it closed with OK. In batch mode, or where no window is
// installed (Install_Datasheet_UI), nothing is shown, the summary goes to the log and the answer
// is OK.
bool Show_Declustering_Report(int Algorithm, bool Two_Dimensional, double Horizontal_Resolution,
                              double Vertical_Resolution, int Population_Before, int Population_After,
                              const TParticles& Particles, TSuperGrid* Grid);

// The summary's window: shows the texts, offers the copy into Grid (when there is one) and
// returns true when it closed with OK.
using TDeclustering_Report_Window = std::function<bool(const TDeclustering_Texts& Texts, bool Two_Dimensional,
                                                       const TParticles& Particles, TSuperGrid* Grid)>;
TDeclustering_Report_Window Set_Declustering_Report_Window(TDeclustering_Report_Window window);
