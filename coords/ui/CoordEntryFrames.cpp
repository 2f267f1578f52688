#include "coords/ui/CoordEntryFrames.h"

#include "coords/ConverterShared.h"
#include "coords/ui/PickerButtons.h"
#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Option_Tabs.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int Paste_Image = 26;
constexpr int Copy_Image = 24;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QSpinBox* Int_Spin(int Min, int Max)
{
    auto* e = new QSpinBox;
    e->setRange(Min, Max);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QDoubleSpinBox* Float_Spin(double Max, int Decimals)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(0, Max);
    e->setDecimals(Decimals);
    e->setSingleStep(1);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The page step of 10 that the spin edits of minutes and seconds take with Page Up and Down.
class TPage_Step_Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(Event);
        auto* spin = qobject_cast<QAbstractSpinBox*>(Watched);
        if (!spin || (key->key() != Qt::Key_PageUp && key->key() != Qt::Key_PageDown)) return false;
        spin->stepBy(key->key() == Qt::Key_PageUp ? 10 : -10);
        return true;
    }
};

QToolButton* Paste_Button(const char* Hint)
{
    auto* b = new QToolButton;
    b->setIcon(QIcon(IconList().Bitmap(Paste_Image)));
    b->setToolTip(Hint);
    return b;
}

void Set_Texts(QLineEdit* Edit, const std::string& Text)
{
    if (Edit->text() != Q(Text)) Edit->setText(Q(Text));
}

// The frame's key-press handler given a key of one of its edits; true when it swallows the key.
bool Handle_Key_Press(const TKey_Press_Event& Handler, QObject* Watched, QEvent* Event)
{
    return Event->type() == QEvent::KeyPress && Handler && Handler(Watched, static_cast<QKeyEvent*>(Event));
}

// Two radios side by side in a box of their own, so that each pair is a group.
QWidget* Radio_Pair(QRadioButton* A, QRadioButton* B)
{
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(A);
    h->addWidget(B);
    return box;
}

} // namespace

// ================================================================ TCoord_Float_Edit

TCoord_Float_Edit::TCoord_Float_Edit(QWidget* Parent) : QLineEdit(Parent)
{
    setAlignment(Qt::AlignRight);
    SetValue(0);
}

double TCoord_Float_Edit::Value() const
{
    if (text() == fShown) return fValue;
    double v = 0;
    return Try_Str_To_Float_Local(text().toStdString(), v) ? v : 0;
}

void TCoord_Float_Edit::SetValue(double Value)
{
    fValue = Value;
    Show(!hasFocus());
}

void TCoord_Float_Edit::SetDecimals(int Decimals)
{
    fDecimals = Decimals;
    Show(!hasFocus());
}

void TCoord_Float_Edit::Show(bool Grouped)
{
    std::string t = Float_To_Text(fValue, fDecimals);
    if (!Grouped) t = Strip_Thousands_Separators(t);
    fShown = Q(t);
    setText(fShown);
}

void TCoord_Float_Edit::focusInEvent(QFocusEvent* Event)
{
    if (text() == fShown) Show(false);
    QLineEdit::focusInEvent(Event);
}

void TCoord_Float_Edit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    fValue = Value();
    Show(true);
}

// ================================================================ TfrLonLatInput

TfrLonLatInput::TfrLonLatInput(QWidget* AOwner) : QFrame(AOwner)
{
    auto* filter = new TPage_Step_Filter(this);
    lblLon = new QLabel("Longitude:");
    lblLat = new QLabel("Latitude:");
    pgLonLat = new QStackedWidget;

    tsDD = new QWidget;
    edtLongitude = new QLineEdit;
    edtLatitude = new QLineEdit;
    edtLongitude->setAlignment(Qt::AlignRight);
    edtLatitude->setAlignment(Qt::AlignRight);
    auto* dd = new QVBoxLayout(tsDD);
    dd->setContentsMargins(0, 0, 0, 0);
    dd->addWidget(edtLongitude);
    dd->addWidget(edtLatitude);

    tsDDM = new QWidget;
    edtDDMLonDeg = Int_Spin(-180, 180);
    edtDDMLatDeg = Int_Spin(-90, 90);
    edtDDMLonMin = Float_Spin(59.999, 3);
    edtDDMLatMin = Float_Spin(59.999, 3);
    auto* ddm = new QGridLayout(tsDDM);
    ddm->setContentsMargins(0, 0, 0, 0);
    ddm->addWidget(edtDDMLonDeg, 0, 0);
    ddm->addWidget(edtDDMLonMin, 0, 1);
    ddm->addWidget(edtDDMLatDeg, 1, 0);
    ddm->addWidget(edtDDMLatMin, 1, 1);

    tsDMS = new QWidget;
    edtDMSLonDeg = Int_Spin(-180, 180);
    edtDMSLatDeg = Int_Spin(-90, 90);
    edtDMSLonMin = Int_Spin(0, 59);
    edtDMSLatMin = Int_Spin(0, 59);
    edtDMSLonSec = Float_Spin(59.9999, 5);
    edtDMSLatSec = Float_Spin(59.9999, 5);
    auto* dms = new QGridLayout(tsDMS);
    dms->setContentsMargins(0, 0, 0, 0);
    dms->addWidget(edtDMSLonDeg, 0, 0);
    dms->addWidget(edtDMSLonMin, 0, 1);
    dms->addWidget(edtDMSLonSec, 0, 2);
    dms->addWidget(edtDMSLatDeg, 1, 0);
    dms->addWidget(edtDMSLatMin, 1, 1);
    dms->addWidget(edtDMSLatSec, 1, 2);

    pgLonLat->addWidget(tsDD);
    pgLonLat->addWidget(tsDDM);
    pgLonLat->addWidget(tsDMS);

    btnXYPaste = Paste_Button("Paste coordinates from the Windows clipboard ...");
    btnFormat = new QToolButton;
    btnFormat->setText("Format");
    btnFormat->setToolTip("Change the Long/Lat format");
    PopupMenu1 = new QMenu(this);
    const char* const items[] = {"Decimal Degrees", "Degrees && Decimal Minutes (sep)", "Degrees && Decimal Minutes",
                                 "Degrees, Minutes && Seconds (sep)",
                                 "Degrees, Minutes && Seconds (\u00b0,\u2019,\u201d)",
                                 "Degrees, Minutes && Seconds (d,',\")"};
    for (int i = 0; i < 6; ++i) {
        QAction* a = PopupMenu1->addAction(items[i]);
        a->setData(XY_DD + i);
    }

    auto* labels = new QVBoxLayout;
    labels->addWidget(lblLon);
    labels->addWidget(lblLat);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnXYPaste);
    buttons->addWidget(btnFormat);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(labels);
    row->addWidget(pgLonLat, 1);
    row->addLayout(buttons);

    connect(edtLongitude, &QLineEdit::editingFinished, this, [this] { edtLongitudeExit(edtLongitude); });
    connect(edtLatitude, &QLineEdit::editingFinished, this, [this] { edtLatitudeExit(edtLatitude); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{edtDDMLonDeg, edtDDMLonMin})
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] { DDMLonExit(); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{edtDDMLatDeg, edtDDMLatMin})
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] { DDMLatExit(); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{edtDMSLonDeg, edtDMSLonMin, edtDMSLonSec})
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] { DMSLonExit(); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{edtDMSLatDeg, edtDMSLatMin, edtDMSLatSec})
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] { DMSLatExit(); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{edtDDMLonMin, edtDDMLatMin, edtDMSLonSec,
                                                                        edtDMSLatSec})
        e->installEventFilter(filter);
    connect(PopupMenu1, &QMenu::triggered, this, [this](QAction* a) { PopUpClick(a); });
    connect(btnFormat, &QToolButton::clicked, this, [this] { btnFormatClick(); });
    connect(btnXYPaste, &QToolButton::pressed, this,
            [this] { btnXYPasteMouseDown(QGuiApplication::queryKeyboardModifiers()); });
    SetDDFormat(XY_DD);
}

void TfrLonLatInput::DoCoordChange()
{
    if (fCoordChange && !fInitializing) fCoordChange(this);
}

void TfrLonLatInput::SetDDFormat(TVN_Units Value)
{
    fInitializing = true;
    const TLonLat_Display d = Lon_Lat_Display(Coords, Value);
    Ffmt = d.Format;
    switch (d.Page) {
    case llpText:
        pgLonLat->setCurrentWidget(tsDD);
        Set_Texts(edtLongitude, d.Lon.Text);
        Set_Texts(edtLatitude, d.Lat.Text);
        break;
    case llpDDM:
        pgLonLat->setCurrentWidget(tsDDM);
        edtDDMLonDeg->setValue(d.Lon.Degrees);
        edtDDMLonMin->setValue(d.Lon.Minutes);
        edtDDMLatDeg->setValue(d.Lat.Degrees);
        edtDDMLatMin->setValue(d.Lat.Minutes);
        break;
    case llpDMS:
        pgLonLat->setCurrentWidget(tsDMS);
        edtDMSLonDeg->setValue(d.Lon.Degrees);
        edtDMSLonMin->setValue(d.Lon.Whole_Minutes);
        edtDMSLonSec->setValue(d.Lon.Seconds);
        edtDMSLatDeg->setValue(d.Lat.Degrees);
        edtDMSLatMin->setValue(d.Lat.Whole_Minutes);
        edtDMSLatSec->setValue(d.Lat.Seconds);
        break;
    }
    fInitializing = false;
}

void TfrLonLatInput::Apply_Format(TVN_Units Value)
{
    SetDDFormat(Value);
    DoCoordChange();
}

void TfrLonLatInput::Initialize(const xy_type& Input_Coord, TVN_Units XY_Units)
{
    Coords.SetAsPoint(Input_Coord);
    Apply_Format(XY_Units);
}

void TfrLonLatInput::Initialize(const std::string& Lon, const std::string& Lat, TVN_Units XY_Units)
{
    Coords = TGeoCoord2D::Create(Lon, Lat);
    Apply_Format(XY_Units);
}

void TfrLonLatInput::Initialize(const std::string& Lon, const std::string& Lat) { Initialize(Lon, Lat, Ffmt); }

void TfrLonLatInput::SetCoord(const xy_type& Value) { Initialize(Value, Ffmt); }

void TfrLonLatInput::edtLongitudeExit(QObject* Sender)
{
    double v = Coords.Longitude.Value;
    if (Read_Degree_Text(edtLongitude->text().toStdString(), v)) Coords.Longitude.Value = v;
    if (Sender == edtLongitude) Apply_Format(Ffmt);
}

void TfrLonLatInput::edtLatitudeExit(QObject* Sender)
{
    double v = Coords.Latitude.Value;
    if (Read_Degree_Text(edtLatitude->text().toStdString(), v)) Coords.Latitude.Value = v;
    if (Sender == edtLatitude) Apply_Format(Ffmt);
}

void TfrLonLatInput::DDMLonExit()
{
    Coords.Longitude.Set_DDM(edtDDMLonDeg->value(), edtDDMLonMin->value());
    DoCoordChange();
}

void TfrLonLatInput::DDMLatExit()
{
    Coords.Latitude.Set_DDM(edtDDMLatDeg->value(), edtDDMLatMin->value());
    DoCoordChange();
}

void TfrLonLatInput::DMSLonExit()
{
    Coords.Longitude.Set_DMS(edtDMSLonDeg->value(), edtDMSLonMin->value(), edtDMSLonSec->value());
    DoCoordChange();
}

void TfrLonLatInput::DMSLatExit()
{
    Coords.Latitude.Set_DMS(edtDMSLatDeg->value(), edtDMSLatMin->value(), edtDMSLatSec->value());
    DoCoordChange();
}

void TfrLonLatInput::PopUpClick(QAction* Item) { Apply_Format(static_cast<TVN_Units>(Item->data().toInt())); }

void TfrLonLatInput::btnFormatClick() { PopupMenu1->popup(btnFormat->mapToGlobal(QPoint(0, btnFormat->height()))); }

void TfrLonLatInput::btnXYPasteMouseDown(Qt::KeyboardModifiers Shift)
{
    QClipboard* clip = QGuiApplication::clipboard();
    if (!fInput) {
        clip->setText(edtLongitude->text() + "\t" + edtLatitude->text());
        return;
    }
    const TLonLat_Paste p = Paste_Text(clip->text().toStdString(), Shift.testFlag(Qt::ControlModifier));
    if (p.Split) {
        edtLongitude->setText(Q(p.Lon));
        edtLatitude->setText(Q(p.Lat));
    }
    edtLongitudeExit(nullptr);
    edtLatitudeExit(nullptr);
    Apply_Format(Ffmt);
}

void TfrLonLatInput::SetForOutput()
{
    btnXYPaste->setIcon(QIcon(IconList().Bitmap(Copy_Image)));
    btnXYPaste->setToolTip("Copy coordinates to Windows clipboard ...");
    fInput = false;
}

void TfrLonLatInput::SetKeyPressEvents(TKey_Press_Event KeyPressEvent)
{
    fKeyPress = std::move(KeyPressEvent);
    for (QWidget* e : std::initializer_list<QWidget*>{edtLongitude, edtLatitude, edtDDMLonDeg, edtDDMLonMin,
                                                       edtDDMLatDeg, edtDDMLatMin, edtDMSLonDeg, edtDMSLonMin,
                                                       edtDMSLonSec, edtDMSLatDeg, edtDMSLatMin, edtDMSLatSec})
        e->installEventFilter(this);
}

bool TfrLonLatInput::eventFilter(QObject* Watched, QEvent* Event)
{
    return Handle_Key_Press(fKeyPress, Watched, Event) || QFrame::eventFilter(Watched, Event);
}

// ================================================================ TfrXYInput

TfrXYInput::TfrXYInput(QWidget* AOwner) : QFrame(AOwner)
{
    lblEasting = new QLabel("Easting:");
    lblNorthing = new QLabel("Northing:");
    edtEasting = new TCoord_Float_Edit;
    edtNorthing = new TCoord_Float_Edit;
    btnXYPaste = Paste_Button("Paste coordinate pair from the Windows clipboard ...");
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(lblEasting, 0, 0);
    g->addWidget(edtEasting, 0, 1);
    g->addWidget(btnXYPaste, 0, 2, 2, 1);
    g->addWidget(lblNorthing, 1, 0);
    g->addWidget(edtNorthing, 1, 1);
    connect(edtEasting, &QLineEdit::textChanged, this, [this] { CoordChange(); });
    connect(edtNorthing, &QLineEdit::textChanged, this, [this] { CoordChange(); });
    connect(btnXYPaste, &QToolButton::clicked, this, [this] { btnXYPasteClick(); });
}

xy_type TfrXYInput::GetCoord() const { return {edtEasting->Value(), edtNorthing->Value()}; }

void TfrXYInput::SetCoord(const xy_type& Value)
{
    edtEasting->SetValue(Value.X);
    edtNorthing->SetValue(Value.Y);
}

void TfrXYInput::CoordChange()
{
    if (fCoordChange) fCoordChange(this);
}

void TfrXYInput::btnXYPasteClick()
{
    const TXY_Paste p = Split_XY_Paste(QGuiApplication::clipboard()->text().toStdString());
    if (p.Has_Easting) edtEasting->SetValue(p.Easting);
    if (p.Has_Northing) edtNorthing->SetValue(p.Northing);
}

void TfrXYInput::SetKeyPressEvents(TKey_Press_Event KeyPressEvent)
{
    fKeyPress = std::move(KeyPressEvent);
    edtEasting->installEventFilter(this);
    edtNorthing->installEventFilter(this);
}

bool TfrXYInput::eventFilter(QObject* Watched, QEvent* Event)
{
    return Handle_Key_Press(fKeyPress, Watched, Event) || QFrame::eventFilter(Watched, Event);
}

// ================================================================ TfrPLSSInput

TfrPLSSInput::TfrPLSSInput(QWidget* AOwner) : QFrame(AOwner)
{
    btnMeridian = new TVnMeridianBtn;
    btnMeridian->VerboseHint = true;
    edtRange = Int_Spin(0, 9999);
    rbWest = new QRadioButton("West");
    rbEast = new QRadioButton("East");
    rbEast->setChecked(true);
    edtTownship = Int_Spin(0, 9999);
    rbNorth = new QRadioButton("North");
    rbSouth = new QRadioButton("South");
    rbNorth->setChecked(true);
    edtSection = Int_Spin(0, 99);

    auto* pairs = new QGridLayout;
    auto pair = [pairs](int row, const char* caption, QWidget* edit, QRadioButton* a, QRadioButton* b) {
        pairs->addWidget(new QLabel(caption), row, 0);
        pairs->addWidget(edit, row, 1);
        pairs->addWidget(Radio_Pair(a, b), row, 2);
    };
    pair(0, "Range:", edtRange, rbWest, rbEast);
    pair(1, "Township:", edtTownship, rbNorth, rbSouth);
    pairs->addWidget(new QLabel("Section:"), 2, 0);
    pairs->addWidget(edtSection, 2, 1);

    gbDescription = new QGroupBox("Description");
    gbDescription->setToolTip("Sub-Section Description");
    pcDescription = new TSide_Page_Control;
    pcDescription->Side_Bar()->Set_Tab_Height(29);
    pgOffset = new QWidget;
    pgQuarter = new QWidget;
    edtXOffset = new TCoord_Float_Edit;
    edtYOffset = new TCoord_Float_Edit;
    rbFWL = new QRadioButton("FWL");
    rbFWL->setToolTip("Feet from West Line");
    rbFEL = new QRadioButton("FEL");
    rbFEL->setToolTip("Feet from East Line");
    rbFNL = new QRadioButton("FNL");
    rbFNL->setToolTip("Feet from North Line");
    rbFSL = new QRadioButton("FSL");
    rbFSL->setToolTip("Feet from South Line");
    rbFWL->setChecked(true);
    rbFNL->setChecked(true);
    auto* off = new QGridLayout(pgOffset);
    auto offset_row = [off](int row, QWidget* edit, QRadioButton* a, QRadioButton* b) {
        off->addWidget(edit, row, 0);
        off->addWidget(Radio_Pair(a, b), row, 1);
    };
    offset_row(0, edtXOffset, rbFWL, rbFEL);
    offset_row(1, edtYOffset, rbFNL, rbFSL);
    edtDescription = new QPlainTextEdit;
    edtDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* quarter = new QVBoxLayout(pgQuarter);
    quarter->addWidget(edtDescription);
    pcDescription->addTab(pgOffset, "Offset");
    pcDescription->setTabToolTip(0, "Footage Offset");
    pcDescription->addTab(pgQuarter, "Quarter");
    pcDescription->setTabToolTip(1, "Quarter Quarter Section");
    auto* gd = new QVBoxLayout(gbDescription);
    gd->addWidget(pcDescription);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(btnMeridian);
    v->addLayout(pairs);
    v->addWidget(gbDescription);

    btnMeridian->OnChange = [this](QObject*) { InternalCoordChange(); };
    for (QSpinBox* e : {edtRange, edtTownship, edtSection})
        connect(e, &QSpinBox::valueChanged, this, [this] { InternalCoordChange(); });
    for (TCoord_Float_Edit* e : {edtXOffset, edtYOffset})
        connect(e, &QLineEdit::textChanged, this, [this] { InternalCoordChange(); });
    for (QRadioButton* r : {rbWest, rbEast, rbNorth, rbSouth, rbFWL, rbFEL, rbFNL, rbFSL})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) InternalCoordChange();
        });
    connect(edtDescription, &QPlainTextEdit::textChanged, this, [this] { InternalCoordChange(); });
    pcDescription->Side_Bar()->OnMouseDown = [this](const QPoint& Pos) { pcDescriptionMouseDown(Pos); };
    Choose_Description_Page(1);
}

void TfrPLSSInput::DoCoordChange()
{
    if (fCoordChange) fCoordChange(this);
}

void TfrPLSSInput::InternalCoordChange() { DoCoordChange(); }

void TfrPLSSInput::Choose_Description_Page(int Index)
{
    fOffsetBased = Index;
    pcDescription->setCurrentIndex(Index);
    Set_Tab_Radio(pcDescription, 0, Index == 0);
    Set_Tab_Radio(pcDescription, 1, Index == 1);
}

void TfrPLSSInput::Initialize(const TPLSS& PLS)
{
    btnMeridian->SetMeridian(PLS.Meridian);
    edtRange->setValue(static_cast<int>(std::nearbyint(std::fabs(PLS.Range))));
    (PLS.Range >= 0 ? rbEast : rbWest)->setChecked(true);
    edtTownship->setValue(static_cast<int>(std::nearbyint(std::fabs(PLS.Township))));
    (PLS.Township >= 0 ? rbNorth : rbSouth)->setChecked(true);
    edtSection->setValue(PLS.Section);
    xy_type offset{0, 0};
    std::string rest;
    if (PLS.Is_Offset_Based(offset, rest)) {
        Choose_Description_Page(0);
        edtXOffset->SetValue(std::fabs(offset.X));
        edtYOffset->SetValue(std::fabs(offset.Y));
        (offset.X > 0 ? rbFWL : rbFEL)->setChecked(true);
        (offset.Y > 0 ? rbFSL : rbFNL)->setChecked(true);
    } else {
        Choose_Description_Page(1);
        edtXOffset->SetValue(0);
        edtYOffset->SetValue(0);
    }
    edtDescription->setPlainText(Q(rest));
    Style_Page_Control(pcDescription);
}

void TfrPLSSInput::Update_PLS(TPLSS& PLS) const
{
    PLS.Meridian = btnMeridian->Meridian();
    PLS.Range = static_cast<float>(rbWest->isChecked() ? -edtRange->value() : edtRange->value());
    PLS.Township = static_cast<float>(rbSouth->isChecked() ? -edtTownship->value() : edtTownship->value());
    PLS.Section = edtSection->value();
    PLS.BuildLegalDesc(edtDescription->toPlainText().toStdString(), fOffsetBased == 0, edtXOffset->Value(),
                       rbFWL->isChecked(), edtYOffset->Value(), rbFSL->isChecked());
}

void TfrPLSSInput::Update_CC() const
{
    TPLSS p;
    Update_PLS(p);
    Shared_Converter().SetQuillValues(p);
}

void TfrPLSSInput::pcDescriptionMouseDown(const QPoint& Pos)
{
    for (int i = 0; i < pcDescription->count(); ++i) {
        int chosen = fOffsetBased;
        if (Select_Radio_Tab_At(pcDescription, Pos, chosen, i)) {
            fOffsetBased = chosen;
            DoCoordChange();
            return;
        }
    }
}

void TfrPLSSInput::SetKeyPressEvents(TKey_Press_Event KeyPressEvent)
{
    fKeyPress = std::move(KeyPressEvent);
    for (QWidget* e : std::initializer_list<QWidget*>{edtDescription, edtRange, edtSection, edtTownship, edtXOffset,
                                                       edtYOffset})
        e->installEventFilter(this);
}

bool TfrPLSSInput::eventFilter(QObject* Watched, QEvent* Event)
{
    return Handle_Key_Press(fKeyPress, Watched, Event) || QFrame::eventFilter(Watched, Event);
}
