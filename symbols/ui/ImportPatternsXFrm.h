#pragma once
// The "Import Patterns" dialog: a library file (current or legacy format), the range of pattern
// numbers to import and the number where they go in the current library. The pattern picker
// performs the import. Main thread only.

#include <QDialog>

#include <string>

class QPushButton;
class QSpinBox;
class TVNFileEdit;

class TImportPatternsXFrm : public QDialog {
public:
    explicit TImportPatternsXFrm(QWidget* Parent = nullptr);

    TVNFileEdit* ImportFileNameEd = nullptr;
    QSpinBox* ImportFromEd = nullptr;
    QSpinBox* ImportToEd = nullptr;
    QSpinBox* InsertToEd = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The current library; the file chooser starts in its folder.
    std::string CurrentPatFile;

    // The hint follows the name; OK is enabled exactly when a file of that name exists.
    void File_Name_Changed();
};

// Shows From, To and InsertAt and keeps FileName as the current library; the file box starts
// empty. OK: true with the numbers and the typed file name; otherwise false, nothing changed.
bool Ask_Import_Patterns(int& From, int& To, int& InsertAt, std::string& FileName);
