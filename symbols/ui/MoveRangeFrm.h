#pragma once
// The range dialog of the symbol dialog: a range of symbol numbers to move within the library
// ("Move Symbols") or to import from another library ("Import Symbols", with the source file).
// Main thread only.

#include <QDialog>

#include <string>

class QPushButton;
class QSpinBox;
class TVNFileEdit;

class TMoveRangeFrm : public QDialog {
public:
    TMoveRangeFrm(bool Import, QWidget* Parent = nullptr);

    QSpinBox* edtFromStart = nullptr;
    QSpinBox* edtFromEnd = nullptr;
    QSpinBox* edtToStart = nullptr;
    TVNFileEdit* edtSrcName = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    std::string CurrentSymFile;
};

// Fills the edits with first, last and destination and the file edit with the file; OK: true
// with the three numbers and the file edit's text.
bool Ask_Symbol_Range(bool Import, std::string& symbol_file_name, int& first, int& last, int& destination);
