/*
 * Turns the figures of a declustering run into display texts and passes them to an installed
 * window callback, or writes them to the log as one line when the run is unattended or no callback
 * is set. The callback sits in a single static slot, which the setter swaps and the show routine
 * calls, so it has to be installed before the first interactive report.
 */
#include "datasheet/DeclusteringReport.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "datasheet/Project_Frame.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <utility>

namespace {

// Gives the resolution as a percentage of size with the distance in brackets: 50 against a size of
// 2000 is 50 / 20 = 2.5 %. The test is written as !(size > 0) so that a NaN size also takes the
// branch without a percentage.
std::string Resolution_Text(double resolution, double size, TVN_Units units)
{
    const std::string distance =
        Float_To_Text(resolution, Default_Decimals_For_Units(units)) + " " + Units_Caption(units);
    // Without a project extent there is no diagram size to relate the resolution to.
    if (!(size > 0)) return "(" + distance + ")";
    return Float_To_Text(resolution / (size * 0.01), 2) + "% (" + distance + ")";
}

// The slot is built on first use, so a setter that runs during static initialisation still finds
// it constructed.
TDeclustering_Report_Window& Report_Window()
{
    static TDeclustering_Report_Window window;
    return window;
}

}  // namespace

TDeclustering_Texts Declustering_Report_Texts(int Algorithm, bool Two_Dimensional, double Horizontal_Resolution,
                                              double Vertical_Resolution, int Population_Before, int Population_After)
{
    static const char* const methods[5] = {"Average", "Closest Point", "Distance Weighted", "Highest Value",
                                           "Lowest Value"};
    TDeclustering_Texts t;
    const int removed = Population_Before - Population_After;
    // Going from 200 to 150 points gives 25 %. The guard leaves 0 when nothing was removed and
    // keeps a zero population out of the division.
    const double percent = removed > 0 && Population_Before > 0 ? 100.0 * removed / Population_Before : 0;
    if (Algorithm >= 0 && Algorithm <= 4) t.Method = methods[Algorithm];
    const double size = Project_Frame().Size(Size_2D);
    t.Horizontal = Resolution_Text(Horizontal_Resolution, size, Project_Out_XY_Units());
    if (!Two_Dimensional) t.Vertical = Resolution_Text(Vertical_Resolution, size, Project_Out_Z_Units());
    t.Original = Int_To_Text(Population_Before);
    t.Final = Int_To_Text(Population_After);
    t.Removed = Int_To_Text(removed) + " (" + Float_To_Text(percent, 1) + "%)";
    return t;
}

// Returns the previous callback so that a caller can put it back later. Passing an empty function
// sends later reports to the log.
TDeclustering_Report_Window Set_Declustering_Report_Window(TDeclustering_Report_Window window)
{
    return std::exchange(Report_Window(), std::move(window));
}

bool Show_Declustering_Report(int Algorithm, bool Two_Dimensional, double Horizontal_Resolution,
                              double Vertical_Resolution, int Population_Before, int Population_After,
                              const TParticles& Particles, TSuperGrid* Grid)
{
    const TDeclustering_Texts texts = Declustering_Report_Texts(Algorithm, Two_Dimensional, Horizontal_Resolution,
                                                                Vertical_Resolution, Population_Before,
                                                                Population_After);
    Current_Logger->Hides();
    // The empty slot has to be caught here, because calling an empty std::function throws.
    if ((DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode() || !Report_Window()) {
        Current_Logger->Add("Info: Declustering Summary: " + texts.Method + ", " + texts.Original + " points, " +
                            texts.Removed + " removed or consolidated, " + texts.Final + " remain.");
        return true;
    }
    return Report_Window()(texts, Two_Dimensional, Particles, Grid);
}
