// The Location page's optional-field pages: one page of PC2 per group (tab column Caption) of
// the dictionary's Location tab columns, from the fourth page on, each field a label and a
// data-aware control on the current Location record; and the "Optional Fields" dialog that
// chooses them.

#include "manager/ui/BM.h"
#include "manager/ui/Db_Field_Link.h"
#include "manager/ui/EditList.h"
#include "manager/ui/Location_Page.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/OptLocFieldsDlg.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "platform/Field.h"
#include "settings/Devavu2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>
#include <map>

namespace {

constexpr int Label_Left = 8;
constexpr int First_Row_Top = 16;
constexpr int Group_Help_Context = 351;

bool Editing(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

// The whole trimmed text must be a number: " 13 " gives 13, while "", "12a" and a value too large
// for int give Fallback.
int Int_Or(const std::string& Text, int Fallback)
{
    const std::string t = Trim(Text);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() && !t.empty() ? v : Fallback;
}

// Painting of PC2 and the record's controls come back however the build ends.
class TBuild_Guard {
public:
    TBuild_Guard(QWidget* Pages, TDataSet* Record) : fPages(Pages), fRecord(Record)
    {
        fPages->setUpdatesEnabled(false);
        if (fRecord) fRecord->DisableControls();
    }
    ~TBuild_Guard()
    {
        if (fRecord) fRecord->EnableControls();
        fPages->setUpdatesEnabled(true);
    }

private:
    QWidget* fPages;
    TDataSet* fRecord;
};

// The dictionary's tab columns of the positioned tab sheet, filtered for the walk.
class TTab_Columns {
public:
    // Opens the dataset when needed and remembers its filter switch; the destructor restores the
    // switch but leaves the dataset open. The walks still compare TabId on each row themselves.
    explicit TTab_Columns(TDataSet& Columns) : c(Columns), was(Columns.Filtered())
    {
        if (!c.Active()) c.Open();
        c.SetFiltered(true);
    }
    ~TTab_Columns() { c.SetFiltered(was); }
    TDataSet& c;
    bool was;
};

// An open dataset is asked for its fields, a closed one for its field definitions.
bool Has_Field(const TDataSet& D, const std::string& Name)
{
    return D.Active() ? D.FindField(Name) != nullptr : D.FieldDefs().Find(Name) != nullptr;
}

// Edits anchored to the right edge of their scroll box follow its width.
class TRight_Anchor : public QObject {
public:
    // A child of the control, so it goes when the control is deleted. Fit runs once at the start
    // because no resize event may come before the first showing.
    TRight_Anchor(QWidget* Box, QWidget* Control, int Left) : QObject(Control), fBox(Box), fControl(Control), fLeft(Left)
    {
        Box->installEventFilter(this);
        Fit();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == fBox && Event->type() == QEvent::Resize) Fit();
        return QObject::eventFilter(Watched, Event);
    }

private:
    // Leaves 50 pixels free at the right: a box 500 wide with the edit at 120 gives 330. In a box
    // 150 wide the result would be negative, so the edit keeps 40.
    void Fit() { fControl->setFixedWidth(std::max(40, fBox->width() - fLeft - 50)); }
    QWidget* fBox;
    QWidget* fControl;
    int fLeft;
};

}  // namespace

// Rebuilds the pages in passes that depend on their order. All tab columns of the Location sheet
// are first marked invisible, then those of the fields to show are marked visible again, and the
// rest are deleted. What survives is measured for label widths and finally turned into pages and
// controls.
void TLocation_Page::AddOptionalFields()
{
    if (!dmf || !dmDict) return;
    Tdmf& dm = *dmf;
    TdmDict& dict = *dmDict;
    TBuild_Guard guard(PC2, &dm.qLocData);
    // The first three tabs are fixed; indexes from 3 on belong to the optional groups.
    if (PC2->count() > 3) ClearOptionalFields();

    if (!dm.qLocNames.Active() && dm.dmConnection.Connected()) dm.qLocNames.Open();
    const TDataSet& record = dm.qLocData;

    // The tab sheet must stay on this row until the marking is done, because Mark_Optional_Column
    // reads its TabId again.
    dict.PositionCdTabSheet("Location");
    const TVariant tabId = dict.cdTabSheet.FieldByName("TabId").Value();
    {
        TTab_Columns tab(dict.cdTabColumn);
        for (tab.c.First(); !tab.c.Eof(); tab.c.Next()) {
            if (!tab.c.FieldByName("TabId").Value().SameValue(tabId) || !tab.c.FieldByName("Visible").AsBoolean()) continue;
            tab.c.Edit();
            tab.c.FieldByName("Visible").SetAsBoolean(false);
            tab.c.Post();
        }
    }

    if (!dict.cdTable.Active()) dict.cdTable.Open();
    if (!dict.cdTable.Locate("TableName", TVariant(std::string("Location")), loCaseInsensitive))
        throw Exception("'Location' table not found in Tables.xml");
    dict.RefreshTable(dict.cdField);
    dict.PositionTable("Location");

    // Holds every field of the table, hidden ones too, for the lookup by tab column name further
    // down; names match without regard to letter case.
    std::map<std::string, TOptional_Field, TNoCaseLess> fields;
    std::vector<TOptional_Field> shown;
    TDataSet& f = dict.cdField;
    for (f.First(); !f.Eof(); f.Next()) {
        TOptional_Field o;
        o.FieldName = f.FieldByName("FieldName").AsString();
        o.ShortDesc = f.FieldByName("ShortDesc").AsString();
        o.LongDesc = f.FieldByName("LongDesc").AsString();
        o.ColType = f.FieldByName("ColType").AsString();
        o.Size = f.FieldByName("Size").AsInteger();
        o.Displayed = f.FieldByName("IsDisplayed").AsBoolean();
        fields[o.FieldName] = o;
        // A field is hidden when it is both required and IsVN, even if displayed, or when it is
        // not both displayed and editable.
        const bool hidden = (f.FieldByName("IsRequired").AsBoolean() && f.FieldByName("IsVN").AsBoolean()) ||
                            !(o.Displayed && f.FieldByName("IsEditable").AsBoolean());
        if (hidden) {
            // Hidden coordinate fields carry the entry defaults of new boreholes.
            const std::string value = f.FieldByName("DefaultValue").AsString();
            const std::string& n = o.FieldName;
            // The fallback number applies when the dictionary's default is empty or not a whole
            // number: for utm_zone "12" gives 12 and "" gives 13. The parameter string is taken as
            // it stands. A coordinate field that is not hidden leaves its default variable
            // untouched.
            if (SameTextNoCase(n, "spc_zone")) Default_SPC_Zone = Int_Or(value, 502);
            else if (SameTextNoCase(n, "utm_datum")) Default_UTM_Datum = Int_Or(value, 22);
            else if (SameTextNoCase(n, "utm_zone")) Default_UTM_Zone = Int_Or(value, 13);
            else if (SameTextNoCase(n, "pls_meridian")) Default_PLS_Meridian = Int_Or(value, 6);
            else if (SameTextNoCase(n, "pls_range")) Default_PLS_Range = Int_Or(value, 0);
            else if (SameTextNoCase(n, "pls_township")) Default_PLS_Township = Int_Or(value, 0);
            else if (SameTextNoCase(n, "pls_section")) Default_PLS_Section = Int_Or(value, 0);
            else if (SameTextNoCase(n, "pj4_paramstr")) Default_PJ_Params = value;
            continue;
        }
        // A control needs a column of the record to link to, so fields without one are left out.
        // CollarElevation gets no control here even when displayed.
        if (Has_Field(record, o.FieldName) && !SameTextNoCase(o.FieldName, "CollarElevation")) shown.push_back(o);
    }
    for (const TOptional_Field& o : shown) Mark_Optional_Column(o.FieldName, o.ColType, o.Size);

    struct TColumn {
        std::string FieldName, Group;
        int Width = 0;
        bool Visible = false;
    };
    std::vector<TColumn> columns;
    {
        TTab_Columns tab(dict.cdTabColumn);
        tab.c.First();
        while (!tab.c.Eof()) {
            if (tab.c.FieldByName("TabId").Value().SameValue(tabId) && !tab.c.FieldByName("Visible").AsBoolean()) {
                // After a delete the dataset already stands on the following row, so the loop goes
                // on without Next; calling it would skip that row.
                tab.c.Delete();
                continue;
            }
            // Copied out so that building the controls does not depend on the dataset's position
            // or filter.
            if (tab.c.FieldByName("TabId").Value().SameValue(tabId))
                columns.push_back({tab.c.FieldByName("FieldName").AsString(), tab.c.FieldByName("Caption").AsString(),
                                   tab.c.FieldByName("Width").AsInteger(), tab.c.FieldByName("Visible").AsBoolean()});
            tab.c.Next();
        }
    }

    const QFontMetrics metrics(fFrame.font());
    std::map<std::string, int, TNoCaseLess> labelWidths;
    for (const TColumn& c : columns) {
        const auto it = fields.find(c.FieldName);
        if (it == fields.end() || !Has_Field(record, c.FieldName)) continue;
        // The widest caption sets the label width of its whole group, so the controls line up. A
        // Boolean counts as 50 because its caption belongs to the check box and needs no label.
        const int w = SameTextNoCase(it->second.ColType, "Boolean")
                          ? 50
                          : metrics.horizontalAdvance(QString::fromStdString(it->second.ShortDesc));
        int& best = labelWidths[c.Group];
        best = std::max(best, w);
    }

    for (const TColumn& c : columns) {
        QWidget* page = nullptr;
        // The search starts behind the fixed tabs, so a group captioned like one of them still
        // gets its own page. A group's page is made at its first column, which gives the pages the
        // order of the tab columns.
        for (int i = 3; i < PC2->count() && !page; ++i)
            if (SameTextNoCase(PC2->tabText(i).toStdString(), c.Group)) page = PC2->widget(i);
        if (!page) page = Add_Optional_Group_Page(c.Group);
        const auto it = fields.find(c.FieldName);
        // A null field makes the call return without adding a control or using up a row.
        Add_Optional_Field_Controls(page, it == fields.end() || !Has_Field(record, c.FieldName) ? nullptr : &it->second,
                                    c.Width, c.Visible, labelWidths[c.Group]);
    }
    if (PC2->count() > 3) {
        const int page = fFrame.prevActivePage;
        // Goes back to the remembered page when it still exists: with five tabs, 4 is kept, while
        // 1 or 7 leads to the first tab.
        PC2->setCurrentIndex(page >= 2 && page < PC2->count() ? page : 0);
    }
}

// Marks the field's tab column visible so that it survives the delete pass, adding the column when
// the sheet has none. The caller must have positioned the tab sheet. An existing column keeps its
// Caption and Width, so a chosen group outlasts the rebuild.
void TLocation_Page::Mark_Optional_Column(const std::string& FieldName, const std::string& ColType, int Size)
{
    TdmDict& dict = *dmDict;
    const TVariant tabId = dict.cdTabSheet.FieldByName("TabId").Value();
    TTab_Columns tab(dict.cdTabColumn);
    TDataSet& c = tab.c;
    bool found = false;
    int count = 0;
    for (c.First(); !c.Eof(); c.Next()) {
        if (!c.FieldByName("TabId").Value().SameValue(tabId)) continue;
        // Counts this sheet's columns alone. When the field is not found the walk has seen all of
        // them, so a sheet with four columns gives the new one ColIndex 4.
        ++count;
        if (SameTextNoCase(c.FieldByName("FieldName").AsString(), FieldName)) {
            found = true;
            break;
        }
    }
    if (found) {
        c.Edit();
    } else {
        c.Append();
        // Filled in here only when the append left it empty; the same goes for ColIndex.
        if (c.FieldByName("TabId").IsNull()) c.FieldByName("TabId").SetValue(tabId);
        if (TField* index = c.FindField("ColIndex"); index && index->IsNull()) index->SetAsInteger(count);
        c.FieldByName("FieldName").SetAsString(FieldName);
        const bool sized = SameTextNoCase(ColType, "String") || SameTextNoCase(ColType, "List");
        // Text and list fields start with their size as width, other types with -1; the value
        // comes back as ColumnWidth when the control is made.
        c.FieldByName("Width").SetAsInteger(sized ? Size : -1);
        c.FieldByName("Caption").SetAsString("Optional");
    }
    c.FieldByName("Visible").SetAsBoolean(true);
    c.Post();
}

// Nests a scroll box and a content widget in a new tab. The controls are placed on the content
// widget by coordinates, as it has no layout.
QWidget* TLocation_Page::Add_Optional_Group_Page(const std::string& Group)
{
    auto* page = new QWidget(PC2);
    page->setObjectName("Optional_Group_Page");
    page->setProperty("Help_Context", Group_Help_Context);
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QScrollArea(page);
    // Add_Optional_Field_Controls finds the box by this name, so the two must be changed together.
    box->setObjectName("Optional_Group_ScrollBox");
    box->setProperty("Help_Context", Group_Help_Context);
    // Lets the content follow the width of the box, which produces the resize events TRight_Anchor
    // waits for. The height is held by the content's minimum height, so long groups scroll.
    box->setWidgetResizable(true);
    auto* content = new QWidget(box);
    content->setObjectName("Optional_Group_Content");
    content->setAutoFillBackground(true);
    content->setPalette(white);
    box->setWidget(content);
    layout->addWidget(box);
    PC2->addTab(page, QString::fromStdString(Group));
    return page;
}

void TLocation_Page::Add_Optional_Field_Label(QScrollArea* Box, const std::string& Caption, const std::string& Hint, int Top,
                                              int Width)
{
    auto* l = new QLabel(QString::fromStdString(Caption), Box->widget());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setToolTip(QString::fromStdString(Hint));
    // The caller passes the control's left edge less 16. For a label width of 90 the control
    // starts at 108 and the label gets 92, so it runs from 8 to 100 and leaves a gap of 8.
    l->setGeometry(Label_Left, Top + 2, std::max(0, Width), Easting->sizeHint().height());
    // A child added to a window that is already visible stays hidden until it is shown.
    l->show();
}

void TLocation_Page::Add_Optional_Field_Controls(QWidget* Page, const TOptional_Field* Field, int ColumnWidth, bool Visible,
                                                 int LabelWidth)
{
    auto* box = Page->findChild<QScrollArea*>("Optional_Group_ScrollBox");
    if (!box || !dmf) return;
    QWidget* content = box->widget();
    const int rowHeight = Easting->sizeHint().height() + 2;
    // The page itself carries the number of rows used; a new page has no such property and reads
    // as 0. With a row height of 24, the first row is at 16 and the third at 64.
    const int count = Page->property("Field_Count").toInt();
    const int top = rowHeight * count + First_Row_Top;
    // Leaves before the count is raised, so a skipped field makes no gap in the column.
    if (!Field || !Field->Displayed || !Visible) return;
    const int left = LabelWidth + Label_Left + 10;
    Page->setProperty("Field_Count", count + 1);
    const QFontMetrics metrics(fFrame.font());
    const QString caption = QString::fromStdString(Field->ShortDesc);
    const QString hint = QString::fromStdString(Field->LongDesc);
    const int height = Easting->sizeHint().height();
    const int eastingWidth = std::max(Easting->width(), Easting->sizeHint().width());

    QWidget* control = nullptr;
    if (SameTextNoCase(Field->ColType, "Boolean")) {
        auto* check = new QCheckBox(caption, content);
        check->setToolTip(hint);
        check->setGeometry(left, top + 2, metrics.horizontalAdvance(caption) + 40, height);
        control = check;
    } else {
        Add_Optional_Field_Label(box, Field->ShortDesc, Field->LongDesc, top, left - 16);
        if (SameTextNoCase(Field->ColType, "Datetime")) {
            auto* date = new QDateTimeEdit(content);
            date->setCalendarPopup(true);
            // Qt shows this text while the editor stands at its minimum date, so that value looks
            // blank.
            date->setSpecialValueText(" ");
            const int button = 17;
            date->setGeometry(left, top, 2 * button + metrics.horizontalAdvance("99/99/9999 99:99 AM") + 5, height);
            control = date;
        } else if (SameTextNoCase(Field->ColType, "List")) {
            auto* combo = new QComboBox(content);
            // Must come before completer() is used: a combo box that is not editable has none and
            // returns null.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::InsertAtTop);
            combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
            std::vector<std::string> items;
            dmf->FillComboList("Location", Field->FieldName, items, false);
            for (const std::string& i : items) combo->addItem(QString::fromStdString(i));
            const int width = Optional_List_Width(ColumnWidth);
            combo->setGeometry(left, top, width, height);
            auto* edit = new QToolButton(content);
            edit->setObjectName("EditListButton");
            edit->setText("...");
            edit->setToolTip("Edit " + caption + " List values");
            edit->setGeometry(left + width + 2, top, height, height);
            // The button is the context of the connection, so the connection ends with it. The
            // combo box is on the same content widget and is deleted along with the page.
            QObject::connect(edit, &QToolButton::clicked, edit, [this, combo] { EditListButtonClick(combo); });
            edit->show();
            control = combo;
        } else {
            auto* edit = new QLineEdit(content);
            const int width = Optional_Edit_Width(Field->ColType, ColumnWidth, eastingWidth);
            // A width of 0 asks for an edit that stretches with the page: 400 is a placeholder
            // that TRight_Anchor replaces at once. A negative width keeps the fixed 400.
            edit->setGeometry(left, top, width > 0 ? width : 400, height);
            if (width == 0) new TRight_Anchor(content, edit, left);
            control = edit;
        }
        control->setToolTip(hint);
    }
    control->setObjectName(QString::fromStdString(Field->FieldName));
    control->show();
    // Grows with each row so that the scroll box reaches the last one: a row at 64 with height 24
    // needs 64 + 24 + 16 = 104.
    content->setMinimumHeight(top + rowHeight + First_Row_Top);
    // Ties the finished control to the field of the current record; EditListButtonClick later gets
    // the field name back from this link.
    Link(control, dmf->qLocData, Field->FieldName.c_str(), 0);
}

void TLocation_Page::ClearOptionalFields()
{
    if (fDestroying) return;
    // Goes from the last tab down, so that a removal does not shift the tabs still to come.
    for (int i = PC2->count() - 1; i >= 3; --i) {
        try {
            QWidget* page = PC2->widget(i);
            // removeTab only detaches the page, so it is deleted separately, together with its
            // scroll box and controls.
            PC2->removeTab(i);
            delete page;
        } catch (...) {
            return;
        }
    }
}

// Passes the entries of the combo box to the list editor and refills the box when the editor
// reports a change. Does nothing for a widget that is not a combo box or has no field link.
void TLocation_Page::EditListButtonClick(QWidget* Box)
{
    auto* combo = qobject_cast<QComboBox*>(Box);
    TDb_Field_Link* link = Db_Field_Link_Of(Box);
    if (!combo || !link) return;
    std::vector<std::string> values;
    for (int i = 0; i < combo->count(); ++i) values.push_back(combo->itemText(i).toStdString());
    if (!Edit_Value_List("Location", link->Field_Name(), values)) return;
    // The text shown is kept even when its value was removed from the list, so editing the list
    // does not change what the box displays.
    const QString current = combo->currentText();
    // Clearing and refilling would otherwise signal text changes to the box's listeners as if the
    // user had typed them.
    combo->blockSignals(true);
    combo->clear();
    for (const std::string& v : values) combo->addItem(QString::fromStdString(v));
    combo->setCurrentText(current);
    combo->blockSignals(false);
}

// Runs the field dialog and brings the page into line with its outcome. OK deletes the fields
// given up, checks the database against the dictionary and opens it again; a cancel after fields
// were added takes those additions back and rebuilds the pages.
void TLocation_Page::Choose_Optional_Fields()
{
    if (!dmf || !dmDict) return;
    Tdmf& dm = *dmf;
    // Pending edits are posted first, because the steps below can reopen the database.
    if (Editing(dm.qLocNames)) dm.qLocNames.Post();
    if (Editing(dm.qLocData)) dm.qLocData.Post();
    // Remembered because the optional pages may be deleted and built anew; the first tab, which
    // stays, is shown meanwhile.
    const int active = PC2->currentIndex();
    PC2->setCurrentIndex(0);
    dmDict->CheckTable("Location", &dm.qLocData, false);

    TdlgOptLocFields dialog(dmDict);
    dialog.SetTableName("Location");
    const TModalResult result = dialog.ShowModal();
    if (result == mrOk) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            std::string sort = dm.ReadString("General", "Location_Sort_Fields", "");
            if (dmDict->CheckLocationIndex(sort)) dm.WriteString("General", "Location_Sort_Fields", sort);
            dialog.DeleteFields();
            TLst report;
            dmDict->CheckDb(dm.dmConnection, &report, true);
            // Opening the database again rebuilds the page through the frame's opening steps.
            dm.OpenDataBase();
        } catch (...) {
            // Override cursors stack, so each one set needs exactly one restore, on the failing
            // path as well, before the exception goes on.
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    } else if (dialog.AddedField) {
        TDataSet& f = dmDict->cdField;
        dmDict->PositionTable("Location");
        for (const auto& o : dialog.Opts) {
            // Entries without a positive id are passed over, and a field whose column already
            // exists in the record stays in the dictionary. What is left are the additions that
            // never reached the database.
            if (o->FieldId <= 0 || Has_Field(dm.qLocData, o->FieldName)) continue;
            if (f.Locate("FieldId", TVariant(o->FieldId))) f.Delete();
        }
        AddOptionalFields();
    }
    // The number of tabs can differ now, so the old index is used only if it still exists.
    if (active >= 0 && active < PC2->count()) PC2->setCurrentIndex(active);
}
