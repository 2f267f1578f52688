#pragma once
// The summary shown after a point set was declustered with a report: method, resolutions and
// the populations before and after. The declustered points can be copied into the datasheet
// for inspection; OK goes on with the modelling, Cancel abandons it.

#include "datasheet/Particle_Core.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;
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

class TDeclustering_Report : public QDialog {
public:
    explicit TDeclustering_Report(QWidget* owner);

    // Fills the value labels.
    void Show_Texts(const TDeclustering_Texts& texts, bool two_dimensional);
    // Copies the points into fGrid as a new sheet; false when the sheet was not replaced or the
    // user chose to stop the modelling in the question that follows.
    bool Copy_Button_Click();

    TSuperGrid* fGrid = nullptr;
    TParticles Particles;
    bool Two_Dimensional = false;

    QLabel* Declustering_Method = nullptr;
    QLabel* Horizontal_Resolution = nullptr;
    QWidget* Vertical_Resolution_Panel = nullptr;
    QLabel* Vertical_Resolution = nullptr;
    QLabel* Original_Population = nullptr;
    QLabel* Points_Removed = nullptr;
    QLabel* Final_Population = nullptr;
    QPushButton* Copy_Button = nullptr;
    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
};

// Shows the summary modally; true when it closed with OK. In batch mode nothing is shown, the
// summary goes to the log and the answer is OK.
bool Show_Declustering_Report(int Algorithm, bool Two_Dimensional, double Horizontal_Resolution,
                              double Vertical_Resolution, int Population_Before, int Population_After,
                              const TParticles& Particles, TSuperGrid* Grid);

// Replaces the modal showing (tests): gets the filled window, returns its modal result.
extern std::function<int(TDeclustering_Report&)> Declustering_Report_Responder;
