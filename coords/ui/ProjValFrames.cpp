/*
 * Extends the chooser with coordinate inputs on its pages, so that a value can be entered together
 * with its system, then converted, shown in Google Earth or stored. A change in an input passes
 * through DoCoordChange, which brings the degree input's format into line before the host hears of
 * it. Update_CC copies the chosen system and value into the shared converter, and the Google Earth
 * command converts from there. A further class loads and saves everything under FMajor_Flag, and a
 * small dialog edits the project's local origin.
 */
#include "coords/ui/ProjValFrames.h"

#include "coords/ConverterShared.h"
#include "coords/GoogleEarthPoint.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The placemark symbol of a single converted point.
constexpr int Single_Point_Symbol = 171;

// Relies on the degree formats being declared in one unbroken run from XY_DD to XY_DMS_String2; a
// format declared outside it would not be recognised.
bool Is_Degree_Format(TVN_Units Code) { return Code >= XY_DD && Code <= XY_DMS_String2; }

void Report_Error(const std::string& Message) { Message_Dlg(Message, mtError, {mbOK}); }

} // namespace

void Place_Input_Frame(QWidget* Frame, QScrollArea* Scroll_Box, QWidget* Anchor)
{
    QWidget* content = Scroll_Box->widget();
    auto* layout = qobject_cast<QVBoxLayout*>(content->layout());
    Frame->setParent(content);
    Frame->setAutoFillBackground(false);
    Frame->setPalette(content->palette());
    // The frame goes right below Anchor: with the anchor at index 0 it is inserted at 1. An anchor
    // missing from the layout puts it at the end, and without a vertical layout it is placed 4
    // pixels under the anchor.
    const int at = layout ? layout->indexOf(Anchor) : -1;
    if (layout) layout->insertWidget(at < 0 ? layout->count() : at + 1, Frame);
    else Frame->move(Anchor->x(), Anchor->y() + Anchor->height() + 4);
}

// ================================================================ TfrProjVal

TfrProjVal::TfrProjVal(QWidget* AOwner) : TfrProjSys(AOwner)
{
    // All inputs share this handler, which tells them apart by the sender.
    const auto change = [this](QObject* Sender) { Input_Coord_Change(Sender); };

    frPLS = new TfrPLSSInput;
    frPLS->setObjectName("frPLSInput");
    Place_Input_Frame(frPLS, PLS_Scroll_Box, PLSS_Label);
    frPLS->SetCoordChange(change);

    frLonLat = new TfrLonLatInput;
    frLonLat->setObjectName("frDDInput");
    // The page's own list already chooses the format, so the input's button would be a second
    // control for it.
    frLonLat->btnFormat->hide();
    Place_Input_Frame(frLonLat, LonLat_Scroll_Box, gbLonLat);
    frLonLat->SetCoordChange(change);

    const auto xy = [&](TfrXYInput*& Frame, const char* Name, QScrollArea* Box, QWidget* Anchor) {
        Frame = new TfrXYInput;
        Frame->setObjectName(Name);
        Place_Input_Frame(Frame, Box, Anchor);
        Frame->SetCoordChange(change);
    };
    xy(frSPC, "frSPCInput", SPC_Scroll_Box, gbSPC);
    xy(frUTM, "frUTMInput", UTM_Scroll_Box, gbUTM);
    xy(frLCS, "frLCSInput", LCS_Scroll_Box, gbLCS);
    xy(frPJ4, "frPJ4Input", Custom_Scroll_Box, gbParams);
}

void TfrProjVal::Input_Coord_Change(QObject* Sender)
{
    // Brings the page's list into line when the format was changed in the input itself. A format
    // not on offer selects the first one, and DoCoordChange then sets the input to that.
    if (Sender == frLonLat && frLonLat->objectName() == "frDDInput") SetDDFormat(frLonLat->DDFormat());
    DoCoordChange();
}

void TfrProjVal::DoCoordChange()
{
    const TVN_Units code = GetProjVN_Units();
    // Runs before the base call so that a host reading the input during the event finds the new
    // format. frLonLat is null until the constructor has created it.
    if (frLonLat && Is_Degree_Format(code)) frLonLat->SetDDFormat(code);
    TfrProjSys::DoCoordChange();
}

void TfrProjVal::UpdateParamsDisplay()
{
    // The base has to run first because it sets IsLatLon, which decides between the two inputs
    // below.
    TfrProjSys::UpdateParamsDisplay();
    if (!frPJ4) return;  // the chooser's own creation
    // Own visibility flags: the frame may not be on screen yet.
    const xy_type value = !frPJ4->isHidden() || !frPJLL ? frPJ4->GetCoord() : frPJLL->GetCoord();
    if (IsLatLon) {
        frPJ4->hide();
        // The Long/Lat input is created when first needed and kept. It takes over the handlers of
        // frPJ4, so a host that attached to that one also hears from this one.
        if (!frPJLL) {
            frPJLL = new TfrLonLatInput;
            frPJLL->setObjectName("frPJLLInput");
            Place_Input_Frame(frPJLL, Custom_Scroll_Box, gbParams);
            frPJLL->SetCoordChange(frPJ4->GetCoordChange());
            if (frPJ4->KeyPressEvents()) frPJLL->SetKeyPressEvents(frPJ4->KeyPressEvents());
        }
        // The value read before the swap is carried across, so the numbers entered survive a
        // change of definition.
        frPJLL->SetCoord(value);
        frPJLL->show();
    } else {
        if (frPJLL) frPJLL->hide();
        frPJ4->SetCoord(value);
        frPJ4->show();
    }
}

void TfrProjVal::Update_CC()
{
    TFull_Coordinate_Converter& cc = Shared_Converter();
    // The converter is shared with other code, so the input system is replaced whole before the
    // value is set; nothing from an earlier use remains in it.
    cc.InDat = GetProjSystem();
    switch (GetProjCoordSys()) {
    case qcsDD: cc.SetXY(frLonLat->GetCoord()); break;
    case qcsLCS: cc.SetXY(frLCS->GetCoord()); break;
    case qcsSPC: cc.SetXY(frSPC->GetCoord()); break;
    case qcsUTM: cc.SetXY(frUTM->GetCoord()); break;
    // Takes the input in use, and until a Long/Lat definition has created the second one that is
    // frPJ4.
    case qcsPJ4: cc.SetXY(!frPJ4->isHidden() || !frPJLL ? frPJ4->GetCoord() : frPJLL->GetCoord()); break;
    // A land survey description is not a coordinate pair, so its frame fills the converter itself.
    // The Undefined page sets no value at all.
    case qcsPLS: frPLS->Update_CC(); break;
    default: break;
    }
}

void TfrProjVal::ShowInGoogleEarth(QObject*)
{
    std::string msg;
    if (!CheckInputs(msg, true)) {
        Report_Error(msg);
        return;
    }
    try {
        Update_CC();
        TFull_Coordinate_Converter& cc = Shared_Converter();
        // Asks for decimal degrees so that XY() holds longitude and latitude after Process. The
        // setting stays in the shared converter afterwards.
        cc.OutDat.XY_Units = XY_DD;
        std::string cmsg;
        if (!cc.Process(cmsg)) {
            Report_Error("Unable to convert input to Longitude/Latitude.\r\n" + cmsg);
            return;
        }
        Show_Single_Point_In_Google_Earth(cc.XY(), Single_Point_Symbol);
    } catch (const std::exception& e) {
        // Exceptions from filling, converting or showing end here as a message, so none of the
        // standard ones leaves the handler.
        Report_Error("Unable to convert input to Longitude/Latitude.\r\n" + std::string(e.what()));
    }
}

// ================================================================ TfrProjVal2

TfrProjVal2::TfrProjVal2(QWidget* AOwner) : TfrProjVal(AOwner) {}

bool TfrProjVal2::LoadValues()
{
    const TUniversal_Coordinate_Type rec = Read_Coordinate_Record(FMajor_Flag);
    // Comes before the coordinates because setting the PROJ text may swap inputs and carry an old
    // value across; the calls below then overwrite it.
    SetProjSystem(rec.Unitz);
    // The unit code in the record covers one page, so each page's own choice is read separately
    // and applied over it. With nothing stored, local and SPC start in feet and UTM in meters.
    Set_Units_Radios(PageSettings[qcsLCS], LCS_Units_Panel, Read_Opt_Bool(FMajor_Flag, "LCS_FEET", true));
    Set_Units_Radios(PageSettings[qcsSPC], SPC_Units_Panel, Read_Opt_Bool(FMajor_Flag, "SPC_FEET", true));
    Set_Units_Radios(PageSettings[qcsUTM], UTM_Units_Panel, Read_Opt_Bool(FMajor_Flag, "UTM_FEET", false));
    frPLS->Initialize(rec.PLS);
    frLonLat->Initialize(rec.DD_Coord, rec.Unitz.XY_Units);
    frSPC->SetCoord(rec.SPC_Coord);
    frUTM->SetCoord(rec.UTM_Coord);
    frLCS->SetCoord(rec.LCS_Coord);
    frPJ4->SetCoord(rec.PJ4_Coord);
    // Both inputs of the Other page get the same value, whichever of them is showing.
    if (frPJLL) frPJLL->SetCoord(frPJ4->GetCoord());
    return true;
}

void TfrProjVal2::SaveValues()
{
    TUniversal_Coordinate_Type rec;
    Update_Input_Rec(rec);
    Write_Coordinate_Record(FMajor_Flag, rec);
    // Saved beside the record because its unit code keeps the units of the chosen page alone;
    // these flags let LoadValues restore all three.
    Write_Opt_Bool(nullptr, FMajor_Flag, "LCS_FEET", Page_Is_Feet(PageSettings[qcsLCS]));
    Write_Opt_Bool(nullptr, FMajor_Flag, "SPC_FEET", Page_Is_Feet(PageSettings[qcsSPC]));
    Write_Opt_Bool(nullptr, FMajor_Flag, "UTM_FEET", Page_Is_Feet(PageSettings[qcsUTM]));
}

void TfrProjVal2::Update_Input_Rec(TUniversal_Coordinate_Type& Input_Coord)
{
    TUnitz u;
    try {
        u = GetProjSystem();
    } catch (const std::exception& e) {
        // On failure the caller's record is left as it was, since its fields are assigned further
        // down.
        Report_Error("Could not update coordinate record: \r\n" + std::string(e.what()));
        return;
    }
    // The degree format is a display choice: the value is kept in decimal degrees.
    if (Is_Degree_Format(u.XY_Units)) u.XY_Units = XY_DD;
    // Values from all pages are stored, not just the chosen one, so switching pages after a reload
    // finds each entry again.
    Input_Coord.Unitz = u;
    Input_Coord.DD_Coord = frLonLat->GetCoord();
    Input_Coord.LCS_Coord = frLCS->GetCoord();
    Input_Coord.SPC_Coord = frSPC->GetCoord();
    Input_Coord.UTM_Coord = frUTM->GetCoord();
    Input_Coord.PJ4_Coord = frPJLL && !frPJLL->isHidden() ? frPJLL->GetCoord() : frPJ4->GetCoord();
    frPLS->Update_PLS(Input_Coord.PLS);
}

// ================================================================ TfrmLCSOrigin

TfrmLCSOrigin::TfrmLCSOrigin(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle("Set LCS Origin");
    gbLCS_Origin = new QGroupBox("Origin for Local Coordinate System");
    frLonLatInput1 = new TfrLonLatInput;
    frLonLatInput1->setObjectName("frLonLatInput1");
    (new QVBoxLayout(gbLCS_Origin))->addWidget(frLonLatInput1);
    btnOK = new QPushButton("OK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel");
    btnHelp = new QPushButton("&Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto* v = new QVBoxLayout(this);
    v->addWidget(gbLCS_Origin);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help leaves the dialog open, as it is connected to neither accept nor reject.
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("utils_coords_origin.htm"); });
}

bool Edit_Project_LCS_Origin()
{
    // Checked before the dialog is built, because the origin is read from the project and written
    // back to it.
    if (!Project) throw Exception("No project is open.");
    TfrmLCSOrigin form;
    form.frLonLatInput1->Initialize(Project->LCSOrigin(), XY_DD);
    // Cancelling leaves the project untouched. The result true means OK was pressed, even if the
    // origin is the same as before.
    if (form.exec() != QDialog::Accepted) return false;
    Project->SetLCSOrigin(form.frLonLatInput1->GetCoord());
    return true;
}
