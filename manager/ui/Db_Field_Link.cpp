/*
 * Binds one Qt input control to one dataset field in both directions. Dataset events arrive in
 * DataSetEvent and lead to Show, which fills the control; user input goes through User_Changed,
 * which puts the dataset into edit state, and then Write, which converts the value and hands it to
 * Store. Three flags keep the directions apart: fLoading while the control is being filled,
 * fWriting while the field is being set, and fModified while user input waits to be stored.
 */
#include "manager/ui/Db_Field_Link.h"

#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "core/TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <cmath>

namespace {

bool Editing(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

// Picks the fields that are shown with fixed decimals and parsed as numbers; others typed in a
// line edit, integers included, go through the field's own text conversion.
bool Is_Float(const TField& F)
{
    const TFieldType t = F.DataType();
    return t == ftFloat || t == ftExtended || t == ftSingle || t == ftBCD || t == ftFMTBcd || t == ftCurrency;
}

const QDateTime& Day_Zero()
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

// TDateTime counts days from 30 December 1899, with the time as the fraction of a day. 1.5 becomes
// 129600000 ms, which is noon on 31 December 1899. Rounding to whole milliseconds absorbs floating
// point noise.
QDateTime To_QDateTime(TDateTime Value) { return Day_Zero().addMSecs(std::llround(Value * 86400000.0)); }

TDateTime From_QDateTime(const QDateTime& Value) { return Day_Zero().msecsTo(Value) / 86400000.0; }

// The typed number in the user's format, grouping allowed, else in the invariant one.
bool Parse_Number(QString Text, double& Value)
{
    const QLocale here;
    Text.remove(here.groupSeparator());
    bool ok = false;
    Value = here.toDouble(Text.trimmed(), &ok);
    if (!ok) Value = QLocale::c().toDouble(Text.trimmed(), &ok);
    return ok;
}

}  // namespace

// The link is a child of its control and is destroyed with it. A control of any other type gets no
// change signals, so it is enabled and disabled with the record but never writes.
TDb_Field_Link::TDb_Field_Link(QWidget* Control, TDataSet& DataSet, std::string FieldName)
    : QObject(Control), fControl(Control), fDataSet(&DataSet), fFieldName(std::move(FieldName))
{
    // Db_Field_Link_Of finds the link by this name.
    setObjectName("Db_Field_Link");
    Control->installEventFilter(this);
    if (auto* e = qobject_cast<QLineEdit*>(Control)) {
        // textEdited fires for typing but not for setText. A line edit is stored only when editing
        // finishes, because half a number such as "-" could not be converted; the other controls
        // hold a complete value after each change and write at once.
        connect(e, &QLineEdit::textEdited, this, [this] { User_Changed(); });
        connect(e, &QLineEdit::editingFinished, this, [this] { Write(); });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(Control)) {
        connect(m, &QPlainTextEdit::textChanged, this, [this] {
            User_Changed();
            Write();
        });
    } else if (auto* c = qobject_cast<QCheckBox*>(Control)) {
        connect(c, &QCheckBox::toggled, this, [this] {
            User_Changed();
            Write();
        });
    } else if (auto* b = qobject_cast<QComboBox*>(Control)) {
        connect(b, &QComboBox::currentTextChanged, this, [this] {
            User_Changed();
            Write();
        });
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(Control)) {
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] {
            User_Changed();
            Write();
        });
    }
    fDataSet->AddObserver(this);
    Show();
}

TDb_Field_Link::~TDb_Field_Link()
{
    // The pointer is already null when the dataset was destroyed first.
    if (fDataSet) fDataSet->RemoveObserver(this);
}

// Searches direct children only, so a link on an inner widget, such as the line edit inside a
// combo box, is not taken for the control's own.
TDb_Field_Link* Db_Field_Link_Of(QWidget* Control)
{
    return Control ? Control->findChild<TDb_Field_Link*>("Db_Field_Link", Qt::FindDirectChildrenOnly) : nullptr;
}

// Looked up on each use instead of being kept, so no field pointer outlives a closed dataset. Null
// means closed, gone or without such a field.
TField* TDb_Field_Link::Field() const
{
    return fDataSet && fDataSet->Active() ? fDataSet->FindField(fFieldName) : nullptr;
}

// Grouping appears only while the control lacks the focus, so the user edits plain digits. With
// Thousands on, two decimals and a US locale, 1234.5 reads "1,234.50" at rest and "1234.50" while
// focused.
QString TDb_Field_Link::Number_Text(double Value) const
{
    QLocale here;
    const bool grouped = Thousands && !fControl->hasFocus();
    if (!grouped) here.setNumberOptions(here.numberOptions() | QLocale::OmitGroupSeparator);
    else here.setNumberOptions(here.numberOptions() & ~QLocale::OmitGroupSeparator);
    return here.toString(Value, 'f', Decimals ? Decimals() : 2);
}

// Replaces whatever the control holds, dropping input not yet stored. fLoading stays set
// throughout, because most of the setters below emit the same signals as a user's change and would
// otherwise start an edit.
void TDb_Field_Link::Show()
{
    fLoading = true;
    fModified = false;
    const TField* f = Field();
    // A new row being inserted counts as a record even if the dataset is still empty; otherwise
    // the control would be disabled just when it is needed.
    const bool has = f && (!fDataSet->IsEmpty() || fDataSet->State() == dsInsert);
    const bool null = !has || f->IsNull();
    if (auto* e = qobject_cast<QLineEdit*>(fControl)) {
        QString text;
        if (!null) {
            const bool decimals = Decimals && Decimals() >= 0 && Is_Float(*f);
            text = decimals ? Number_Text(f->AsFloat()) : QString::fromStdString(f->Text());
        }
        e->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(fControl)) {
        const QString text = null ? QString() : QString::fromStdString(f->AsString());
        // Setting the same text again would move the cursor to the start and clear the undo
        // history, so equal text is left alone.
        if (m->toPlainText() != text) m->setPlainText(text);
    } else if (auto* c = qobject_cast<QCheckBox*>(fControl)) {
        c->setChecked(!null && f->AsBoolean());
    } else if (auto* b = qobject_cast<QComboBox*>(fControl)) {
        b->setCurrentText(null ? QString() : QString::fromStdString(f->AsString()));
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(fControl)) {
        // The control cannot be empty, so null is shown as its earliest date.
        d->setDateTime(null ? d->minimumDateTime() : To_QDateTime(f->AsDateTime()));
    }
    fControl->setEnabled(has);
    fLoading = false;
}

// Returns true only if the dataset really is in edit or insert state afterwards; a missing or
// read-only field gives false without touching the dataset.
bool TDb_Field_Link::Start_Edit()
{
    TField* f = Field();
    if (!f || !f->CanModify()) return false;
    if (!Editing(*fDataSet)) fDataSet->Edit();
    return Editing(*fDataSet);
}

void TDb_Field_Link::User_Changed()
{
    if (fLoading || fWriting) return;
    fModified = true;
    try {
        // If the edit cannot start, the stored value is shown again, so the control never displays
        // a change that has nowhere to go.
        if (!Start_Edit()) Show();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        Show();
    }
}

// Sets the field through Put with fWriting raised. The field change comes back as a dataset event,
// and without the flag Show would overwrite the control while the user is still typing in it.
void TDb_Field_Link::Store(const std::function<void(TField&)>& Put)
{
    TField* f = Field();
    if (!f) return;
    const TVariant before = f->Value();
    fWriting = true;
    try {
        Put(*f);
    } catch (...) {
        fWriting = false;
        throw;
    }
    fWriting = false;
    fModified = false;
    // Fires only for a real difference, and after the flags are cleared, so changes made by the
    // handler to this field are shown again.
    if (!before.SameValue(f->Value()) && On_Changed) On_Changed(*this);
}

// Returns false only when the value was rejected, in which case the user has been told and the
// stored value is back in the control. Having nothing to store counts as success.
bool TDb_Field_Link::Write()
{
    if (!fModified || fLoading || fWriting) return true;
    TField* f = Field();
    // The edit ended before the input was stored, so the input is dropped in favour of the current
    // record.
    if (!f || !Editing(*fDataSet)) {
        Show();
        return true;
    }
    try {
        if (auto* e = qobject_cast<QLineEdit*>(fControl)) {
            const QString text = e->text().trimmed();
            if (text.isEmpty()) {
                // Blank input is stored as null, not as zero or an empty string.
                Store([](TField& F) { F.Clear(); });
            } else if (Is_Float(*f)) {
                double v = 0;
                if (!Parse_Number(text, v)) {
                    const std::string message = QString("'%1' is not a valid floating point value").arg(text).toStdString();
                    Message_Dlg(message, mtError, {mbOK});
                    Show();
                    return false;
                }
                Store([v](TField& F) { F.SetAsFloat(v); });
            } else {
                Store([&](TField& F) { F.SetText(text.toStdString()); });
            }
            // Shows the number as it was stored, in its fixed format: typing 3.14159 with two
            // decimals displays 3.14 while the field keeps the full value.
            if (Decimals && Decimals() >= 0 && Is_Float(*f) && !f->IsNull()) {
                fLoading = true;
                e->setText(Number_Text(f->AsFloat()));
                fLoading = false;
            }
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(fControl)) {
            const std::string text = m->toPlainText().toStdString();
            Store([&](TField& F) { text.empty() ? F.Clear() : F.SetAsString(text); });
        } else if (auto* c = qobject_cast<QCheckBox*>(fControl)) {
            const bool on = c->isChecked();
            Store([on](TField& F) { F.SetAsBoolean(on); });
        } else if (auto* b = qobject_cast<QComboBox*>(fControl)) {
            const std::string text = b->currentText().toStdString();
            Store([&](TField& F) { text.empty() ? F.Clear() : F.SetAsString(text); });
        } else if (auto* d = qobject_cast<QDateTimeEdit*>(fControl)) {
            const TDateTime v = From_QDateTime(d->dateTime());
            Store([v](TField& F) { F.SetAsDateTime(v); });
        }
    } catch (const std::exception& e) {
        fWriting = false;
        Message_Dlg(e.what(), mtError, {mbOK});
        Show();
        return false;
    }
    return true;
}

void TDb_Field_Link::DataSetEvent(TDataSet&, TDataEvent Event, const TField* Field)
{
    switch (Event) {
    // After this the pointer must not be used; Field and the destructor both test it.
    case deDestroying: fDataSet = nullptr; return;
    // The dataset is about to settle its edit, so text still waiting in a line edit is stored
    // first and goes into the same record.
    case deCheckBrowseMode: Write(); return;
    case deFieldChange:
        if (!fWriting && Field && SameTextNoCase(Field->FieldName(), fFieldName)) Show();
        return;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deActiveChange:
    case deLayoutChange:
        if (!fWriting) Show();
        return;
    case deUpdateState:
        // A cancelled edit reads the stored record again.
        if (!fWriting && !Editing(*fDataSet)) Show();
        return;
    default: return;
    }
}

bool TDb_Field_Link::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == fControl) {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && On_Escape) {
            // Cleared before the handler runs, so a cancel or a focus change it causes finds
            // nothing to write and the abandoned text is not stored.
            fModified = false;
            On_Escape();
            Show();
            // The key is consumed here, so Escape does not also reach the control or close the
            // surrounding dialog. Without an On_Escape handler it takes its normal way.
            return true;
        }
        // The thousands separators come and go with the focus.
        if ((Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) && Thousands && !fModified &&
            qobject_cast<QLineEdit*>(fControl))
            Show();
    }
    return QObject::eventFilter(Watched, Event);
}
