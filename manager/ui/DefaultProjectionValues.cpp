/*
 * Edits core's default coordinate variables in a dialog made of a projection frame and a PLSS
 * frame. Show_Coordinate_Defaults sets cs, calls FormShow to fill the controls from the variables,
 * and only then runs the dialog, since the constructor loads no values. OK runs Save, which copies
 * the controls back to the variables and then, if the dictionary can be positioned on Location,
 * into the field records there. Cancel changes neither.
 */
#include "manager/ui/DefaultProjectionValues.h"

#include "coords/ui/CoordEntryFrames.h"
#include "coords/ui/PickerButtons.h"
#include "coords/ui/ProjSysFrame.h"
#include "core/CoordServices.h"
#include "core/Conversions.h"
#include "database/DictData.h"
#include "settings/ui/Option_Tabs.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

TfrmDefaultProjectionValues::TfrmDefaultProjectionValues(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Coordinate Systems Defaults");
    auto* layout = new QVBoxLayout(this);
    frInputProjUnits = new TfrProjSys(this);
    frInputProjUnits->setObjectName("InputProjectionUnitsFrame");
    layout->addWidget(frInputProjUnits, 1);
    // The PLSS frame is built here and placed in the projection frame's scroll box, so both Save
    // and FormShow reach it through frPLS and not through frInputProjUnits.
    frPLS = new TfrPLSSInput(frInputProjUnits->PLS_Scroll_Box);
    if (frPLS->gbDescription) frPLS->gbDescription->hide();
    if (frInputProjUnits->PLS_Scroll_Box) {
        frInputProjUnits->PLS_Scroll_Box->setWidget(frPLS);
        frInputProjUnits->PLS_Scroll_Box->setWidgetResizable(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // Save runs before accept, so the variables are already current when exec returns to the
    // caller.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Save();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TfrmDefaultProjectionValues::FormShow()
{
    TUnitz u;
    u.SetToDefaults();
    // The caller's units replace the default ones, so cs must be set before FormShow is called.
    u.XY_Units = cs;
    frInputProjUnits->SetVisiblePages(Coord_System_Bit(qcsPLS) | Coord_System_Bit(qcsSPC) | Coord_System_Bit(qcsUTM) |
                                      Coord_System_Bit(qcsPJ4));
    frInputProjUnits->SetSideTabs(etsTabs, true, 0);
    frInputProjUnits->SetProjSystem(u);
    // Range and township are held as signed numbers: the sign picks the radio button and the spin
    // box gets the magnitude. A range of -5 shows as West and 5; zero falls on the West and South
    // side.
    frPLS->btnMeridian->SetMeridian(Default_PLS_Meridian);
    (Default_PLS_Range > 0 ? frPLS->rbEast : frPLS->rbWest)->setChecked(true);
    frPLS->edtRange->setValue(static_cast<int>(std::abs(Default_PLS_Range)));
    (Default_PLS_Township > 0 ? frPLS->rbNorth : frPLS->rbSouth)->setChecked(true);
    frPLS->edtTownship->setValue(static_cast<int>(std::abs(Default_PLS_Township)));
    frPLS->edtSection->setValue(Default_PLS_Section);
    resize(width(), 260);
}

void TfrmDefaultProjectionValues::Save()
{
    Default_SPC_Zone = frInputProjUnits->btnSPCZone->Zone();
    Default_UTM_Datum = frInputProjUnits->btnUTMDatum->Datum();
    Default_UTM_Zone = frInputProjUnits->btnUTMZone->Zone();
    Default_PJ_Params = frInputProjUnits->PjParams();
    Default_PLS_Meridian = frPLS->btnMeridian->Meridian();
    Default_PLS_Range = frPLS->edtRange->value() * (frPLS->rbWest->isChecked() ? -1.0 : 1.0);
    Default_PLS_Township = frPLS->edtTownship->value() * (frPLS->rbSouth->isChecked() ? -1.0 : 1.0);
    Default_PLS_Section = frPLS->edtSection->value();
    // The variables are already set at this point, so without an active dictionary or a Location
    // entry they are all that changes.
    if (!dmDict || !dmDict->cdTable.Active() || !dmDict->cdTable.Locate("TableName", TVariant(std::string("Location")))) return;
    // The searches below use the field name alone, so the dictionary has to stand on Location
    // first.
    dmDict->PositionTable("Location");
    const std::pair<const char*, std::string> values[] = {
        {"spc_zone", std::to_string(Default_SPC_Zone)},       {"utm_datum", std::to_string(Default_UTM_Datum)},
        {"utm_zone", std::to_string(Default_UTM_Zone)},       {"pls_meridian", std::to_string(Default_PLS_Meridian)},
        {"pls_range", Float_To_Invariant_Text(Default_PLS_Range)},       {"pls_township", Float_To_Invariant_Text(Default_PLS_Township)},
        {"pls_section", std::to_string(Default_PLS_Section)}, {"pj4_paramstr", Default_PJ_Params}};
    TDataSet& f = dmDict->cdField;
    for (const auto& [name, value] : values) {
        // A field the dictionary does not list is skipped, and the remaining ones are still
        // written.
        if (!f.Locate("FieldName", TVariant(std::string(name)), loCaseInsensitive)) continue;
        f.Edit();
        f.FieldByName("DefaultValue").SetAsString(value);
        f.Post();
    }
}

void Show_Coordinate_Defaults(TVN_Units XYUnits)
{
    TfrmDefaultProjectionValues d;
    d.cs = XYUnits;
    d.FormShow();
    d.exec();
}
