#pragma once
// The "Coordinate Reference System" dialog: a PROJ definition in a memo with pick lists of
// projections, ellipsoids and datums and the State Plane and UTM zone buttons, which write
// their parameters into it; the text is parsed back into them after every change
// (coords/ProjectionDefinition.h). Menus import, export, verify, show and list the definition,
// search PROJ's database and take an init file entry.

#include "coords/ProjectionDefinition.h"

#include <QDialog>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TVnSPCZoneBtn;
class TVnUTMZoneBtn;

class TfrmSetProjection : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSetProjection(QWidget* parent = nullptr);

    // The memo's text, each line followed by a line break.
    std::string Projection() const;
    // Parses the definition into the controls (the zone buttons' change events stay quiet).
    void SetProjection(const std::string& Value);
    void Set_Param_And_Show(const std::string& Key, const std::string& Value);

    void Verify();
    void Show_Description();
    void Display();
    void Search();
    void Select_From_Init();
    void Import();

    TProjection_Definition Model;
    QComboBox* cbProjection = nullptr;
    QComboBox* cbEllipsoid = nullptr;
    QComboBox* cbDatum = nullptr;
    QGroupBox* gbSPCZone = nullptr;
    TVnSPCZoneBtn* btnSPCZone = nullptr;
    QGroupBox* gbUTMZone = nullptr;
    TVnUTMZoneBtn* btnUTMZone = nullptr;
    QLabel* lblUnits = nullptr;
    QPlainTextEdit* memProj = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Show_Model();
    bool fUpdating = false;
};
