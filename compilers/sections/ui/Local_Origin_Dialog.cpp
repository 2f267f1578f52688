#include "compilers/sections/ui/Local_Origin_Dialog.h"

#include "compilers/sections/Local_Origin.h"
#include "coords/GoogleEarthPoint.h"
#include "coords/ui/CoordEntryFrames.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>


namespace {
const char* const Sec = "LOCAL_ORIGIN";
constexpr double kNot_A_Number = -1.7e308;
}  // namespace

// ---- TfrXYOutput ----

TfrXYOutput::TfrXYOutput(QWidget* AOwner) : QFrame(AOwner)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    lblXY = new QLabel("XY Values:", this);
    lblXY->setObjectName("lblXY");
    lblXY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblXY->setWordWrap(true);
    edtX = new QLineEdit(this);
    edtX->setObjectName("edtX");
    edtY = new QLineEdit(this);
    edtY->setObjectName("edtY");
    for (QLineEdit* e : {edtX, edtY}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    btnXYCopy = new QToolButton(this);
    btnXYCopy->setObjectName("btnXYCopy");
    btnXYCopy->setText("Copy");
    btnXYCopy->setToolTip("Copy coordinates to Windows clipboard ...");
    connect(btnXYCopy, &QToolButton::clicked, this, [this] { btnXYCopyClick(); });
    row->addWidget(lblXY);
    row->addWidget(edtX);
    row->addWidget(edtY);
    row->addWidget(btnXYCopy);
}

void TfrXYOutput::SetXY(const std::string& Title, double X, double Y, int Dec)
{
    SetXY(Title, Float_To_Text(X, Dec), Float_To_Text(Y, Dec));
}

void TfrXYOutput::SetXY(const std::string& Title, const std::string& X, const std::string& Y)
{
    lblXY->setText(QString::fromStdString(Title));
    edtX->setText(QString::fromStdString(X));
    edtY->setText(QString::fromStdString(Y));
}

void TfrXYOutput::SetXY(const std::string& Title, const xy_type& XY, int Dec) { SetXY(Title, XY.X, XY.Y, Dec); }

void TfrXYOutput::Update_Rec(xy_type& Output_Coord) const
{
    Output_Coord.X = Text_To_Float_Def(edtX->text().toStdString(), kNot_A_Number);
    Output_Coord.Y = Text_To_Float_Def(edtY->text().toStdString(), kNot_A_Number);
}

void TfrXYOutput::btnXYCopyClick() { QApplication::clipboard()->setText(edtX->text() + "\t" + edtY->text()); }

// ---- TLocal_Origin_Dialog ----

TLocal_Origin_Dialog::TLocal_Origin_Dialog(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("Local_Origin_Dialog");
    setWindowTitle("Compute Local Coordinate System Origin");
    auto* root = new QVBoxLayout(this);
    auto* splitter = new QSplitter(this);
    splitter->setObjectName("Splitter1");
    auto* left = new QWidget(splitter);
    left->setObjectName("pnlLeft");
    auto* lv = new QVBoxLayout(left);

    auto* input = new QGroupBox("Input: Calibration Point", left);
    input->setObjectName("gbInput");
    auto* iv = new QVBoxLayout(input);
    auto* en = new QGroupBox("Local Coordinates", input);
    en->setObjectName("gbEastNorth");
    auto* env = new QVBoxLayout(en);
    auto* units = new QWidget(en);
    units->setObjectName("LCS_Units_Panel");
    auto* uh = new QHBoxLayout(units);
    uh->setContentsMargins(0, 0, 0, 0);
    uh->addWidget(new QLabel("Units:", units));
    LCS_Feet = new QRadioButton("Feet", units);
    LCS_Feet->setObjectName("LCS_Feet");
    LCS_Meters = new QRadioButton("Meters", units);
    LCS_Meters->setObjectName("LCS_Meters");
    LCS_Meters->setChecked(true);
    uh->addWidget(LCS_Feet);
    uh->addWidget(LCS_Meters);
    env->addWidget(units);
    frCallibrationEN = new TfrXYInput(en);
    frCallibrationEN->setObjectName("frCallibrationEN");
    env->addWidget(frCallibrationEN);
    iv->addWidget(en);
    auto* ll = new QGroupBox("Global Coordinates", input);
    ll->setObjectName("gbLonLat");
    auto* llv = new QVBoxLayout(ll);
    frCallibrationLL = new TfrLonLatInput(ll);
    frCallibrationLL->setObjectName(QString::fromStdString("frIn" + Make_Identifier("Lon/Lat")));
    llv->addWidget(frCallibrationLL);
    iv->addWidget(ll);
    btnShowCalibration = new QPushButton("Show Location in Google Earth", input);
    btnShowCalibration->setObjectName("btnShowCalibration");
    btnShowCalibration->setToolTip("Show Longitude / Latitude point in Google Earth");
    iv->addWidget(btnShowCalibration);
    lv->addWidget(input);

    auto* output = new QGroupBox("Output: Local Coordinate System Origin", left);
    output->setObjectName("gbOutput");
    auto* ov = new QVBoxLayout(output);
    frOrigin = new TfrLonLatInput(output);
    frOrigin->setObjectName(QString::fromStdString("frOut" + Make_Identifier("Lon/Lat")));
    ov->addWidget(frOrigin);
    btnShowOrigin = new QPushButton("Show Location in Google Earth", output);
    btnShowOrigin->setObjectName("btnShowOrigin");
    btnShowOrigin->setToolTip("Show Longitude / Latitude origin point in Google Earth");
    ov->addWidget(btnShowOrigin);
    lv->addWidget(output);
    lv->addStretch();
    auto* help = new QWidget(splitter);
    help->setObjectName("pnlHelp");
    root->addWidget(splitter, 1);

    auto* buttons = new QWidget(this);
    buttons->setObjectName("pnlBasalButton");
    auto* bh = new QHBoxLayout(buttons);
    bh->addStretch();
    btnCompute = new QPushButton("Compute", buttons);
    btnCompute->setObjectName("btnCompute");
    btnCompute->setToolTip("Compute the Local Coordinate System Origin");
    btnCompute->setDefault(true);
    btnClose = new QPushButton("Close", buttons);
    btnClose->setObjectName("btnClose");
    bh->addWidget(btnCompute);
    bh->addWidget(btnClose);
    root->addWidget(buttons);

    connect(btnCompute, &QPushButton::clicked, this, [this] { btnComputeClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnShowCalibration, &QPushButton::clicked, this, [this] { btnShowCalibrationClick(); });
    connect(btnShowOrigin, &QPushButton::clicked, this, [this] { btnShowOriginClick(); });
    FormShow();
}

void TLocal_Origin_Dialog::FormShow()
{
    frCallibrationEN->SetCoord(xy_type{Read_Opt_Float(Sec, "CALIBRATION_EASTING", 0), Read_Opt_Float(Sec, "CALIBRATION_NORTHING", 0)});
    frCallibrationLL->Initialize(
        xy_type{Read_Opt_Float(Sec, "CALIBRATION_LONGITUDE", 0), Read_Opt_Float(Sec, "CALIBRATION_LATITUDE", 0)}, XY_DD);
    const bool meters = Read_Opt_Int(Sec, "CALIBRATION_UNITS", 0) != 0;
    LCS_Meters->setChecked(meters);
    LCS_Feet->setChecked(!meters);
    frOrigin->Initialize(std::string(), std::string(), XY_DD);
    frOrigin->SetForOutput();
}

void TLocal_Origin_Dialog::FormClose()
{
    if (fClosed) return;
    fClosed = true;
    const xy_type en = frCallibrationEN->GetCoord(), ll = frCallibrationLL->GetCoord();
    Write_Opt_Double(nullptr, Sec, "CALIBRATION_EASTING", en.X);
    Write_Opt_Double(nullptr, Sec, "CALIBRATION_NORTHING", en.Y);
    Write_Opt_Double(nullptr, Sec, "CALIBRATION_LONGITUDE", ll.X);
    Write_Opt_Double(nullptr, Sec, "CALIBRATION_LATITUDE", ll.Y);
    Write_Opt_Int(nullptr, Sec, "CALIBRATION_UNITS", LCS_Meters->isChecked() ? 1 : 0);
}

void TLocal_Origin_Dialog::closeEvent(QCloseEvent* Event)
{
    FormClose();
    QDialog::closeEvent(Event);
}

void TLocal_Origin_Dialog::done(int Result)
{
    FormClose();
    QDialog::done(Result);
}

void TLocal_Origin_Dialog::btnComputeClick()
{
    const xy_type en = frCallibrationEN->GetCoord();
    frOrigin->SetCoord(Local_Origin(en.X, en.Y, LCS_Meters->isChecked(), frCallibrationLL->GetCoord()));
}

void TLocal_Origin_Dialog::btnShowCalibrationClick() { Show_Single_Point_In_Google_Earth(frCallibrationLL->GetCoord(), 0); }

void TLocal_Origin_Dialog::btnShowOriginClick() { Show_Single_Point_In_Google_Earth(frOrigin->GetCoord(), 0); }

bool Show_Local_Origin_Dialog_Window(TSuperGrid* Datasheet)
{
    TLocal_Origin_Dialog d(QApplication::activeWindow());
    d.SuperGrid = Datasheet;
    d.exec();
    return true;
}

void Install_Local_Origin_Dialog() { Set_Local_Origin_Dialog(Show_Local_Origin_Dialog_Window); }
