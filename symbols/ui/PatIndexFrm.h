#pragma once
// The printable index of a pattern library or of a vector symbol library: every number from 1
// to 1000 as a numbered cell, page after page, on the printer (a PDF file when the printer is
// set to one). The layout is in symbols/Pattern_Library_Rules.h. Main thread only.

#include "symbols/Pattern_Library_Rules.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

class TPatIndexFrm : public QDialog {
public:
    TPatIndexFrm(const std::string& FileName, bool SymbolIndex, QWidget* Parent = nullptr);
    ~TPatIndexFrm() override;

    std::string Filename;
    bool SymbolIndex = false;

    QLabel* PerRowLbl = nullptr;
    QSpinBox* PatsPerRowEd = nullptr;
    QCheckBox* SkipEmptyCb = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* SetupBtn = nullptr;
    // The printer the index goes to.
    std::unique_ptr<QPrinter> Printer;

    // What the last print laid out.
    TIndex_Layout Last_Layout;
    std::vector<TIndex_Cell> Last_Cells;

    // A printer must exist (or the output be a PDF file): otherwise error 1108 and false. Loading
    // failures of the library pass on.
    bool Print();
    // The printer set-up question of the dialog service: the chosen printer, or its output file.
    void Printer_Setup();
};

// Shows the index window modally for the library file; SymbolIndex makes it a symbol index.
void Print_Pattern_Index(const std::string& FileName, bool SymbolIndex);
