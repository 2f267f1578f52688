/*
 * Each picker button keeps one number and shows it as caption and tool tip. A click goes to Click,
 * which calls Pick to let a dialog change the number, then UpdateCaption and Changed. A value
 * setter takes the same last two steps but stops early when the value is the same, while a
 * confirmed picker notifies even then. The base class handles width and text, and the derived
 * classes supply the value, the wording and the picker.
 */
#include "coords/ui/PickerButtons.h"

#include "coords/DatumInfo.h"
#include "coords/PickerArt.h"
#include "coords/ui/PickerForms.h"
#include "coords/ZoneTables.h"
#include "core/CoordServices.h"
#include "platform/Dialogs.h"

#include <QIcon>
#include <QPixmap>

TVnBitBtn::TVnBitBtn(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(16, 16));
    // The picker opens after every handler of the click itself has run.
    connect(this, &QPushButton::clicked, this, [this] { Click(); }, Qt::QueuedConnection);
}

void TVnBitBtn::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    updateGeometry();
    update();
    Adjust_Width();
}

QSize TVnBitBtn::sizeHint() const
{
    QSize s = QPushButton::sizeHint();
    // A caption 60 pixels wide with the 16 pixel icon gives 60 + 16 + 24 = 100. Layouts ask for
    // this; Adjust_Width sets the same width directly.
    if (FAutoSize)
        s.setWidth(fontMetrics().horizontalAdvance(text()) + iconSize().width() + 24);
    return s;
}

void TVnBitBtn::Adjust_Width()
{
    if (FAutoSize)
        resize(fontMetrics().horizontalAdvance(text()) + iconSize().width() + 24, height());
}

void TVnBitBtn::setText(const QString& text)
{
    // The text is placed and then overwritten by UpdateCaption, through CMTextChanged. In the base
    // class UpdateCaption is empty, so there the text stays.
    QPushButton::setText(text);
    CMTextChanged();
}

void TVnBitBtn::CMTextChanged()
{
    UpdateCaption();
    updateGeometry();
    update();
    Adjust_Width();
}

void TVnBitBtn::Set_Caption(const std::string& caption, const std::string& hint)
{
    // Calls the setText of QPushButton, since the one of this class would come back here through
    // UpdateCaption without end.
    QPushButton::setText(QString::fromStdString(caption));
    setToolTip(QString::fromStdString(hint));
    updateGeometry();
    Adjust_Width();
}

void TVnBitBtn::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TVnBitBtn::Click()
{
    if (!Pick())
        return;
    UpdateCaption();
    Changed();
}

// ------------------------------------------------------------ meridian

TVnMeridianBtn::TVnMeridianBtn(QWidget* parent) : TVnBitBtn(parent)
{
    setIcon(QIcon(QPixmap::fromImage(Picker_Glyph(TPicker_Glyph::Meridian))));
    // Called in each derived constructor because a virtual call from the base constructor would
    // reach only the empty base version.
    UpdateCaption();
}

void TVnMeridianBtn::SetMeridian(int value)
{
    if (value == FMeridian)
        return;
    FMeridian = value;
    UpdateCaption();
    Changed();
}

void TVnMeridianBtn::UpdateCaption()
{
    Set_Caption(Principal_Meridian_Caption(FMeridian, VerboseCaption), Principal_Meridian_Caption(FMeridian, VerboseHint));
}

bool TVnMeridianBtn::Pick() { return Select_Meridian(FMeridian); }

// ------------------------------------------------------------ UTM zone

TVnUTMZoneBtn::TVnUTMZoneBtn(QWidget* parent) : TVnBitBtn(parent)
{
    setIcon(QIcon(QPixmap::fromImage(Picker_Glyph(TPicker_Glyph::UTM_Zone))));
    UpdateCaption();
}

void TVnUTMZoneBtn::SetZone(int value)
{
    if (value == FZone)
        return;
    FZone = value;
    // The caption is refreshed first, so a handler of OnChange sees the new zone and its text
    // together.
    UpdateCaption();
    Changed();
}

void TVnUTMZoneBtn::UpdateCaption()
{
    Set_Caption(UTM_Zone_Caption(FZone, VerboseCaption), UTM_Zone_Caption(FZone, VerboseHint));
}

bool TVnUTMZoneBtn::Pick() { return Select_UTM_Zone(FZone); }

// ------------------------------------------------------------ datum

TVnDatumBtn::TVnDatumBtn(QWidget* parent) : TVnBitBtn(parent)
{
    setIcon(QIcon(QPixmap::fromImage(Picker_Glyph(TPicker_Glyph::Datum))));
    UpdateCaption();
}

void TVnDatumBtn::SetDatum(int value)
{
    if (value == FDatum)
        return;
    FDatum = value;
    UpdateCaption();
    Changed();
}

void TVnDatumBtn::UpdateCaption()
{
    // Without datums the caption is left alone; FDatum still changes and OnChange is still called.
    if (Vantrel_Datums.empty())
        return;
    try {
        Set_Caption(Datum_Index_Caption(FDatum, VerboseCaption), Datum_Index_Caption(FDatum, VerboseHint));
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

bool TVnDatumBtn::Pick() { return Select_Datum(FDatum); }

// ------------------------------------------------------------ State Plane zone

TVnSPCZoneBtn::TVnSPCZoneBtn(QWidget* parent) : TVnBitBtn(parent)
{
    setIcon(QIcon(QPixmap::fromImage(Picker_Glyph(TPicker_Glyph::SPC_Zone))));
    UpdateCaption();
}

void TVnSPCZoneBtn::SetZone(int value)
{
    if (value == FZone)
        return;
    FZone = value;
    UpdateCaption();
    Changed();
}

void TVnSPCZoneBtn::UpdateCaption()
{
    Set_Caption(SPC_Zone_Caption(FZone, VerboseCaption), SPC_Zone_Caption(FZone, VerboseHint));
}

// Works on FZone itself, so after true Click has only to refresh and notify.
bool TVnSPCZoneBtn::Pick() { return Select_SPC_Zone(FZone); }
