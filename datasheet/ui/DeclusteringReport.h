#pragma once
// The window of the declustering summary (datasheet/DeclusteringReport.h): the value labels, the
// copy into the datasheet, OK and Cancel.

#include "datasheet/DeclusteringReport.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;
class TSuperGrid;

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

// The installed window of Show_Declustering_Report: fills a TDeclustering_Report and shows it
// modally.
bool Show_Declustering_Window(const TDeclustering_Texts& Texts, bool Two_Dimensional, const TParticles& Particles,
                              TSuperGrid* Grid);

// Replaces the modal showing (tests): gets the filled window, returns its modal result.
extern std::function<int(TDeclustering_Report&)> Declustering_Report_Responder;
