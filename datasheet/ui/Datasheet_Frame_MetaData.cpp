// The datasheet frame's metadata pages: notes, the coordinate groups that the sheet's column
// units call for (made on first need), the number and date format, and the coordinate summary
// at the right end of the status line.

#include "datasheet/ui/Datasheet_Frame.h"

#include "datasheet/ui/Col_Setup_Frame.h"

#include "coords/CoordWindows.h"
#include "coords/ProjDefinitions.h"
#include "coords/ui/CoordEntryFrames.h"
#include "coords/ui/PickerButtons.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/ui/Option_Tabs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// The static inside the function is built on the first call, so a refresher can be installed
// however early in start-up. The reference lets the setter below replace it in place.
std::function<void()>& Launch_Forms_Refresher()
{
    static std::function<void()> refresher;
    return refresher;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A TColor keeps red in its lowest byte, the reverse of the usual RRGGBB order. 0x000080FF splits
// into 255, 128 and 0 and gives "rgb(255,128,0)", an orange.
QString Css_Color(TColor c) { return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF); }

// The box starts hidden because its hidden state is what Shown_Groups reports. The empty layout
// has to exist from the start, since the Create_ methods add their controls through layout().
QGroupBox* Group(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    new QVBoxLayout(g);
    g->hide();
    layout->addWidget(g);
    return g;
}

}  // namespace

std::function<void()> Set_Launch_Forms_Refresher(std::function<void()> Refresher)
{
    // The exchange hands the previous refresher back, so a caller can put it back later by passing
    // it in again.
    return std::exchange(Launch_Forms_Refresher(), std::move(Refresher));
}

TColor Coordinate_Summary_Background(const TDatasheet_Frame& Frame)
{
    // Reads the number that Update_Coordinate_Summary stored on the label. A property that was
    // never set converts to 0, which is black.
    return static_cast<TColor>(Frame.Coordinate_Summary->property("Background").toUInt());
}

void TDatasheet_Frame::Build_Info_Pages()
{
    Style_Page_Control(PC);
    Column_Setup_Page = new QWidget(PC);
    auto* setup = new QVBoxLayout(Column_Setup_Page);
    setup->setContentsMargins(0, 0, 0, 0);
    Column_Setup_Scroll_Box = new QScrollArea(Column_Setup_Page);
    Column_Setup_Scroll_Box->setWidgetResizable(true);
    setup->addWidget(Column_Setup_Scroll_Box);
    PC->addTab(Column_Setup_Page, "Column\r\nSetup");

    Metadata_Page = new QWidget(PC);
    auto* notes = new QVBoxLayout(Metadata_Page);
    Metadata = new QPlainTextEdit(Metadata_Page);
    notes->addWidget(Metadata);
    // textChanged also fires when the program sets the text, so each fill of this box has to be
    // wrapped in filling_.
    connect(Metadata, &QPlainTextEdit::textChanged, this, [this] { Metadata_Change(); });
    PC->addTab(Metadata_Page, "Metadata\r\n(Notes)");

    Coordinate_System_Page = new QWidget(PC);
    auto* coords = new QVBoxLayout(Coordinate_System_Page);
    LCS_Group = Group(Coordinate_System_Page, coords, "LCS_Group", "Local Coordinate System Origin");
    SPC_Group = Group(Coordinate_System_Page, coords, "SPC_Group", "State Plane Coordinates (NAD83)");
    UTM_Group = Group(Coordinate_System_Page, coords, "UTM_Group", "Universal Transverse Mercator (WGS-84)");
    PJ4_Group = Group(Coordinate_System_Page, coords, "PJ4_Group", "Custom Coordinate Reference System");
    coords->addStretch(1);
    PC->addTab(Coordinate_System_Page, "Coordinate\r\nSystem");

    Numeric_Format_Page = new QWidget(PC);
    auto* format = new QFormLayout(Numeric_Format_Page);
    // The box is taken as a reference to the pointer, so the call fills the frame's member.
    // textEdited fires for the user's typing but not for setText, which lets Update_MetaData and
    // the handlers write to these boxes without filling_ and without calling themselves again.
    auto edit = [&](QLineEdit*& box, const char* name, const char* label, const char* text, void (TDatasheet_Frame::*handler)()) {
        box = new QLineEdit(text, Numeric_Format_Page);
        box->setObjectName(name);
        format->addRow(label, box);
        connect(box, &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
    };
    edit(Decimal_Separator, "Decimal_Separator", "Decimal Separator:", ".", &TDatasheet_Frame::Decimal_SeparatorChange);
    edit(Thousands_Separator, "Thousands_Separator", "Thousands Separator:", ",",
         &TDatasheet_Frame::Thousands_SeparatorChange);
    edit(Date_Separator, "Date_Separator", "Date Separator:", "/", &TDatasheet_Frame::Date_SeparatorChange);
    edit(Date_Format, "Date_Format", "Date Format:", "", &TDatasheet_Frame::Date_FormatChange);
    PC->addTab(Numeric_Format_Page, "Format");
}

bool TDatasheet_Frame::eventFilter(QObject* watched, QEvent* event)
{
    // A QLabel has no clicked signal, so the mouse release stands in for one. Returning true ends
    // the handling of the event here.
    if (watched == Coordinate_Summary && event->type() == QEvent::MouseButtonRelease) {
        Coordinate_Summary_OnClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Without an open project the answer is a default TUnitz, so callers need no null check of their
// own.
TUnitz TDatasheet_Frame::Project_Out_Unitz() const { return Project ? Project->OutUnitZ() : TUnitz(); }

// isHidden looks at the group's own flag. isVisible would also be false whenever another tab is in
// front or the info panel is closed, and the summary would then lose its coordinate groups.
TCoord_Needs TDatasheet_Frame::Shown_Groups() const
{
    TCoord_Needs n;
    n.LCS = !LCS_Group->isHidden();
    n.SPC = !SPC_Group->isHidden();
    n.UTM = !UTM_Group->isHidden();
    n.PJ4 = !PJ4_Group->isHidden();
    return n;
}

std::string TDatasheet_Frame::PJ4_Summary_Text(const std::string& Proj) { return Proj_Summary_Text(Proj, false); }

// ---- the coordinate controls, made on first need ----

void TDatasheet_Frame::Create_LCS_Input()
{
    // Update_MetaData calls this each time the sheet needs the group, so an existing input is kept
    // and its callback is not set twice.
    if (frLCSOrigin) return;
    frLCSOrigin = new TfrLonLatInput(LCS_Group);
    frLCSOrigin->setObjectName("LCSOrigin");
    LCS_Group->layout()->addWidget(frLCSOrigin);
    frLCSOrigin->SetCoordChange([this](QObject*) { LCS_Coord_Changed(); });
}

void TDatasheet_Frame::Create_SPC_Button()
{
    if (SPC_Zone_Button) return;
    SPC_Zone_Button = new TVnSPCZoneBtn(SPC_Group);
    SPC_Zone_Button->setFixedHeight(29);
    SPC_Zone_Button->VerboseCaption = true;
    SPC_Zone_Button->VerboseHint = true;
    SPC_Group->layout()->addWidget(SPC_Zone_Button);
    SPC_Zone_Button->OnChange = [this](QObject*) { SPC_Zone_Changed(); };
}

void TDatasheet_Frame::Create_UTM_Buttons()
{
    // Both buttons are made in the same call, so testing one of them covers the pair.
    if (UTM_Datum_Button) return;
    UTM_Datum_Button = new TVnDatumBtn(UTM_Group);
    UTM_Zone_Button = new TVnUTMZoneBtn(UTM_Group);
    for (TVnBitBtn* b : std::initializer_list<TVnBitBtn*>{UTM_Datum_Button, UTM_Zone_Button}) {
        b->setFixedHeight(29);
        b->VerboseCaption = true;
        b->VerboseHint = true;
        UTM_Group->layout()->addWidget(b);
    }
    UTM_Datum_Button->OnChange = [this](QObject*) { UTM_Datum_Changed(); };
    UTM_Zone_Button->OnChange = [this](QObject*) { UTM_Zone_Changed(); };
}

void TDatasheet_Frame::Create_PJ4_Button()
{
    if (PJ4_Button) return;
    PJ4_Button = new QPushButton(PJ4_Group);
    PJ4_Button->setFixedHeight(29);
    PJ4_Group->layout()->addWidget(PJ4_Button);
    connect(PJ4_Button, &QPushButton::clicked, this, [this] { PJ4_ButtonClick(); });
}

// ---- the update ----

void TDatasheet_Frame::Reset_MetaData()
{
    // Clearing the box emits textChanged. Without the flag, Metadata_Change would take that for an
    // edit and mark the sheet as modified.
    filling_ = true;
    Metadata->clear();
    filling_ = false;
    // The notes must be emptied before Update_MetaData, which fills the box again from them.
    SuperGrid->Notes.clear();
    SuperGrid->Unitz = Project_Out_Unitz();
    Update_MetaData(true, true);
}

// Brings the pages in line with the sheet. With NewFile the project's coordinate definition
// replaces the sheet's; without it the sheet keeps its own and only the controls are refilled.
// UpdateCoDef additionally renews the unit defaults of the column setup, if the frame has one and
// offers extras.
void TDatasheet_Frame::Update_MetaData(bool NewFile, bool UpdateCoDef)
{
    // A reference, so the assignments below change the sheet's own definition and not a copy.
    TUnitz& u = SuperGrid->Unitz;
    if (NewFile) u = Project_Out_Unitz();
    filling_ = true;
    Metadata->setPlainText(Q(SuperGrid->Notes));
    filling_ = false;
    // The modified flag is dropped here, so a caller that wants the sheet to count as changed must
    // set it after this call.
    SuperGrid->SetModified(false);

    const TCoord_Needs need = Coordinate_Needs(*SuperGrid);
    // Taken before the groups are switched below, so it still describes the previous update.
    // Take_Project_Coordinates thus gets both what the columns need now and what was on show until
    // now.
    const TCoord_Needs shown = Shown_Groups();
    if (NewFile) Take_Project_Coordinates(u, Project_Out_Unitz(), need, shown);
    // Should a control report a change while it is being filled, its handler returns at once
    // instead of writing back to the sheet.
    filling_ = true;
    if (need.LCS) {
        Create_LCS_Input();
        frLCSOrigin->SetCoord(u.GetLCSOrigin());
    }
    if (need.SPC) {
        Create_SPC_Button();
        SPC_Zone_Button->SetZone(u.SPC_Zone);
    }
    if (need.UTM) {
        Create_UTM_Buttons();
        UTM_Datum_Button->SetDatum(u.DatumIdx);
        UTM_Zone_Button->SetZone(u.UTM_Zone);
    }
    if (need.PJ4) {
        Create_PJ4_Button();
        PJ4_Button->setText(Q(PJ4_Summary_Text(u.PJ_Params)));
    }
    filling_ = false;
    // The visibility has to be settled before Update_Coordinate_Summary runs, because the summary
    // reads the needed systems from the groups and not from the columns.
    LCS_Group->setVisible(need.LCS);
    SPC_Group->setVisible(need.SPC);
    UTM_Group->setVisible(need.UTM);
    PJ4_Group->setVisible(need.PJ4);

    Decimal_Separator->setText(Q(SuperGrid->DecimalSeparator()));
    Thousands_Separator->setText(Q(SuperGrid->ThousandsSeparator()));
    Date_Separator->setText(Q(SuperGrid->DateSeparator()));
    Date_Format->setText(Q(SuperGrid->DateFormat()));

    if (UpdateCoDef && Allow_Extras && Col_Setup_Frame) Col_Setup_Frame->Update_Col_Units_Defaults();
    Update_Coordinate_Summary();
    Refresh_Launch_Forms();
}

void TDatasheet_Frame::Refresh_Launch_Forms()
{
    // Calling an empty std::function throws, so the missing refresher is tested first and ends in
    // a log line.
    if (Launch_Forms_Refresher())
        Launch_Forms_Refresher()();
    else
        Current_Logger->Add("Error: Re-reading the launchers' column lists is not built yet.");
}

void TDatasheet_Frame::Update_Coordinate_Summary()
{
    // Both the sheet's and the project's definitions go in. The custom definition's text is worked
    // out only while its group is shown; otherwise an empty text is passed.
    const TCoordinate_Summary s = Build_Coordinate_Summary(Shown_Groups(), SuperGrid->Unitz, Project_Out_Unitz(),
                                                           Shown_Groups().PJ4 ? PJ4_Summary_Text(SuperGrid->Unitz.PJ_Params) : "");
    Coordinate_Summary->setText(Q(s.Text));
    Coordinate_Summary->setToolTip(Q(s.Hint));
    // The colour is kept as a number beside the style sheet, which holds it only as text, so that
    // Coordinate_Summary_Background can return it without parsing.
    Coordinate_Summary->setProperty("Background", static_cast<uint>(s.Background));
    Coordinate_Summary->setStyleSheet(
        QString("QLabel { background-color: %1; color: %2; }").arg(Css_Color(s.Background), Css_Color(s.Font_Color)));
}

// ---- edit handlers ----

void TDatasheet_Frame::Metadata_Change()
{
    if (filling_) return;
    SuperGrid->Notes = Metadata->toPlainText().toStdString();
    SuperGrid->SetModified(true);
}

void TDatasheet_Frame::LCS_Coord_Changed()
{
    if (filling_ || !frLCSOrigin) return;
    SuperGrid->Unitz.SetLCSOrigin(frLCSOrigin->GetCoord());
}

void TDatasheet_Frame::SPC_Zone_Changed()
{
    // A callback that brings the zone the sheet already has is dropped, so choosing the same zone
    // again does not mark the sheet as modified. The UTM handlers below follow the same pattern.
    if (filling_ || !SPC_Zone_Button || SPC_Zone_Button->Zone() == SuperGrid->Unitz.SPC_Zone) return;
    SuperGrid->Unitz.SPC_Zone = SPC_Zone_Button->Zone();
    SuperGrid->SetModified(true);
    Update_Coordinate_Summary();
}

void TDatasheet_Frame::UTM_Zone_Changed()
{
    if (filling_ || !UTM_Zone_Button || UTM_Zone_Button->Zone() == SuperGrid->Unitz.UTM_Zone) return;
    SuperGrid->Unitz.UTM_Zone = UTM_Zone_Button->Zone();
    SuperGrid->SetModified(true);
    Update_Coordinate_Summary();
}

void TDatasheet_Frame::UTM_Datum_Changed()
{
    if (filling_ || !UTM_Datum_Button || UTM_Datum_Button->Datum() == SuperGrid->Unitz.DatumIdx) return;
    SuperGrid->Unitz.DatumIdx = UTM_Datum_Button->Datum();
    SuperGrid->SetModified(true);
}

void TDatasheet_Frame::PJ4_ButtonClick()
{
    // The question edits a copy, so when it returns false the sheet's definition stays as it was.
    std::string definition = SuperGrid->Unitz.PJ_Params;
    if (!Ask_Projection_Definition(definition)) return;
    SuperGrid->Unitz.PJ_Params = definition;
    if (PJ4_Button) PJ4_Button->setText(Q(PJ4_Summary_Text(definition)));
    Update_Coordinate_Summary();
}

namespace {

// The first character of a box, or the current value put back when the box is empty.
bool First_Character(QLineEdit* box, const std::string& current, std::string& value)
{
    const QString text = box->text();
    if (text.isEmpty()) {
        // Putting the value back through setText does not emit textEdited, so the handler is not
        // entered a second time.
        box->setText(Q(current));
        return false;
    }
    // Only the first character counts: typing ", " gives ",". The result is UTF-8, so a character
    // outside ASCII takes more than one byte in the string.
    value = QString(text.at(0)).toStdString();
    return true;
}

}  // namespace

void TDatasheet_Frame::Decimal_SeparatorChange()
{
    std::string v;
    // The value is filled only when the answer is true, so an emptied box never passes an empty
    // separator to the sheet. The next two handlers rely on the same rule.
    if (First_Character(Decimal_Separator, SuperGrid->DecimalSeparator(), v)) SuperGrid->SetDecimalSeparator(v);
}

void TDatasheet_Frame::Thousands_SeparatorChange()
{
    std::string v;
    if (First_Character(Thousands_Separator, SuperGrid->ThousandsSeparator(), v)) SuperGrid->SetThousandsSeparator(v);
}

void TDatasheet_Frame::Date_SeparatorChange()
{
    std::string v;
    if (First_Character(Date_Separator, SuperGrid->DateSeparator(), v)) SuperGrid->SetDateSeparator(v);
}

void TDatasheet_Frame::Date_FormatChange()
{
    // Unlike the separators, the format is taken whole. Emptying the box brings the current format
    // back and leaves the sheet alone.
    if (Date_Format->text().isEmpty())
        Date_Format->setText(Q(SuperGrid->DateFormat()));
    else
        SuperGrid->SetDateFormat(Date_Format->text().toStdString());
}

void TDatasheet_Frame::Coordinate_Summary_OnClick()
{
    // The box is checked rather than toggled, so a click on the summary never closes a panel that
    // is already open. setChecked does not emit clicked, hence the direct call of the click
    // handler.
    Show_Info->setChecked(true);
    Show_Info_Click();
    PC->setCurrentWidget(Coordinate_System_Page);
}
