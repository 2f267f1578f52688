#pragma once
// The window "View Duplicate Records - I/P/T-Data": three read-only tables of the interval,
// point and time-interval rows that have twins (database/DuplicateMeasurementQuery.h), for the
// current borehole or, with "All boreholes in project", the whole project. Only the shown tab
// is loaded; the others load when they are first shown after a refresh. Main thread only.

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TDataSetModel;
class TFDConnection;
class TFDQuery;

class TDuplicate_Measurements_Form : public QDialog {
public:
    // The window over the connection (not owned); Borehole_ID <= 0: no current borehole.
    TDuplicate_Measurements_Form(TFDConnection* Connection, int Borehole_ID, const std::string& Borehole_Name,
                                 QWidget* Parent = nullptr);
    ~TDuplicate_Measurements_Form() override;

    // Loads the shown tab unless its query is open. A failing query raises; the cursor is restored.
    void Load_Active_Page();
    // The current-borehole label follows the box; every query is closed, the captions reset and
    // the shown tab loaded again.
    void Refresh();
    // Each column as wide as its title (+ 20, at least 40) or its widest text (+ 16).
    void Auto_Size_Columns(int Kind);

    TFDConnection* FConnection;
    int FBorehole_ID;
    QTabWidget* FPages = nullptr;
    QCheckBox* FAll = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FCurrent_Borehole = nullptr;
    QPushButton* FRefresh = nullptr;
    QPushButton* FClose = nullptr;
    std::array<std::unique_ptr<TFDQuery>, 3> FQueries;
    std::array<TDataSetModel*, 3> FModels{};
    std::array<QTableView*, 3> FGrids{};
};

// Shows the window modally for the connection; nothing without one.
void Show_Duplicate_Measurements(TFDConnection* Connection, int Borehole_ID, const std::string& Borehole_Name);
