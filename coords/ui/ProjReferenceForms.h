#pragma once
// The reference windows of the PROJ vocabulary: the 43 ellipsoids with their radii and
// flattening beside a help page, and the 10 classic datums with their ellipsoid and their shift
// to WGS84 (coords/ProjReference.h).

#include <QDialog>

#include <string>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWidget;

class TfrmEllipsoidSelector : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEllipsoidSelector(QWidget* parent = nullptr);
    // Selects the first name, or the one equal to Name (without case), and describes it.
    void Preselect(const std::string& Name);
    void ShowEllipsoid();

    std::string fHelp_File_Path;
    QListWidget* lbEllipsoid = nullptr;
    QLabel* lblIdent = nullptr;
    QLabel* lblEquatorialRadius = nullptr;
    QLabel* lblPolarRadius = nullptr;
    QLabel* lblInverseFlattening = nullptr;
    QTextBrowser* Browser = nullptr;
    QAction* Back_Action = nullptr;
    QAction* Forward_Action = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fShown = false;
};

class TfrmEditDatum : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditDatum(QWidget* parent = nullptr);
    void Select_Datum(const std::string& Name);

    QListWidget* lbDatums = nullptr;
    QLineEdit* edtDatum = nullptr;
    QLineEdit* edtDatumId = nullptr;
    QComboBox* cbEllipsoid = nullptr;
    QPushButton* btnView = nullptr;
    QGroupBox* rgMethod = nullptr;
    QRadioButton* rbMethod[3] = {};
    QWidget* pnlTransform = nullptr;
    QWidget* pnlGrid = nullptr;
    QLineEdit* edtDeltaX = nullptr;
    QLineEdit* edtDeltaY = nullptr;
    QLineEdit* edtDeltaZ = nullptr;
    QLineEdit* edtRx = nullptr;
    QLineEdit* edtRy = nullptr;
    QLineEdit* edtRz = nullptr;
    QLineEdit* edtM_BF = nullptr;
    QListWidget* lbNadGrids = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

bool Select_Ellipsoid(std::string& Name, bool ViewOnly);
bool Select_Proj_Datum(std::string& Name);
