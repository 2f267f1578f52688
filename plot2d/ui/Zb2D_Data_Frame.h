#pragma once
// The digitised-data window of the 2D viewer: the viewer writes each digitised point, line,
// polyline and polygon into its memo as text lines ("Point: x y", "Line: x1 y1 x2 y2",
// "Polyline:" ... "End-Polyline:", "Polygon:" ... "End-Polygon:"); its Export sends them to a
// destination chosen in the export options window (plot2d/Zb2d_Data_Export.h does the work).

#include "plot2d/Zb2d_Data_Export.h"

#include <QFrame>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QToolButton;

class TZb2D_Data_Frame : public QFrame {
public:
    explicit TZb2D_Data_Frame(QWidget* Parent = nullptr);

    void Set_Title(const std::string& Primary_Instructions, const std::string& Secondary_Instructions,
                   bool First_Point_Digitized);
    // Tab stops at 4 dialog units per character column; an empty list restores the default.
    void Set_Memo_Tab_Stops(const std::vector<int>& Character_Columns);
    void Clear_Data_List_Execute();
    void Initialize() {}
    std::vector<std::string> Lines() const;
    void Add_Line(const std::string& Line);
    // The export command: the viewer's section geometry first, then the options, then the
    // destination.
    void Export_Execute();

    TZbDiagram Diagram_Type = zbUnknown;
    std::vector<xy_type> GPoints;
    std::vector<double> ScrnX;

    // Supplied by the viewer.
    std::function<void()> Get_GPrime_;
    std::function<void()> Export_To_Current_Diagram_;
    std::function<void()> Export_To_New_Diagram_;

    QLabel* Instructions = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QToolButton* Options_Button = nullptr;
};
