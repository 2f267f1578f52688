#pragma once
// "Coordinate Systems Defaults": the program-wide defaults of the coordinate fields that new
// borehole locations receive (State Plane zone, UTM datum and zone, PROJ parameters, PLSS
// meridian, range, township and section), kept in core's default variables and written as the
// default values of the Location fields in the project's dictionary. Main thread.

#include "core/VnUnits.h"

#include <QDialog>

class TfrProjSys;
class TfrPLSSInput;

class TfrmDefaultProjectionValues : public QDialog {
public:
    explicit TfrmDefaultProjectionValues(QWidget* Parent = nullptr);
    void FormShow();
    // OK: the defaults stored, and the dictionary's Location defaults when it has that table.
    void Save();

    TfrProjSys* frInputProjUnits = nullptr;
    TfrPLSSInput* frPLS = nullptr;
    TVN_Units cs = XY_UTM_Meters;
};

void Show_Coordinate_Defaults(TVN_Units XYUnits);
