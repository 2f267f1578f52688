/*
 * Runs the template window as a view over TfrmOptTemplate: the model owns the tree, the selection
 * flags and the overlay numbers, and the widgets only mirror them. Each tree item carries its
 * industry and field index into fForm.Tree, so the widget and the model must keep the same order
 * between reloads. User selections go into the model, which may change them, and then come back as
 * selection and icons. The detail boxes follow the current record of cdOptfield, and its dataset
 * state decides what can be edited. fLoading silences the tree's handlers while code, not the
 * user, changes the tree.
 */
#include "database/ui/OptFieldTemplateForm.h"

#include "database/DictData.h"
#include "database/OptFieldTemplate.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The overlay pictures: a grey tick for a field Location has, a green plus for one to add.
void Paint_Overlay(QPainter& p, int Overlay, const QRect& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // A 9 by 9 badge in the lower right corner: for a 16 by 16 rectangle at the origin, right()
    // and bottom() are 15, so the badge covers 7 to 15 both ways. Its centre is then (11, 11), and
    // the tick runs (9, 11), (11, 13), (14, 9).
    const QRect box(r.right() - 8, r.bottom() - 8, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Overlay == TfrmOptTemplate::kInUseOverlay ? QColor(128, 128, 128) : QColor(0, 150, 0));
    p.drawEllipse(box);
    p.setPen(QPen(Qt::white, 1.6));
    if (Overlay == TfrmOptTemplate::kInUseOverlay) {
        p.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
        p.drawLine(box.center().x(), box.bottom() - 2, box.right() - 1, box.top() + 2);
    } else {
        p.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        p.drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
}

// A new record counts as editing too, so Post and the button states treat Insert and Edit alike.
bool Editing(const TDataSet& ds) { return ds.State() == dsEdit || ds.State() == dsInsert; }

}  // namespace

// Builds the controls, fills them and only then connects the signals. Form is kept by reference
// and must outlive the window.
TOptFieldTemplateForm::TOptFieldTemplateForm(TfrmOptTemplate& Form, QWidget* Parent) : QDialog(Parent), fForm(Form)
{
    setWindowTitle("Optional Fields Template");
    setMinimumSize(550, 350);

    auto* list = new QGroupBox("Field List", this);
    Tree = new QTreeWidget(list);
    Tree->setHeaderHidden(true);
    Tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnSelectAll = new QPushButton("Select &All", list);
    btnUnselectAll = new QPushButton("&Unselect All", list);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(btnSelectAll);
    listButtons->addWidget(btnUnselectAll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(Tree, 1);
    listLayout->addLayout(listButtons);

    auto* details = new QGroupBox("Field Details", this);
    edtFieldName = new QLineEdit(details);
    edtFieldName->setMaxLength(50);
    edtShortDesc = new QLineEdit(details);
    edtShortDesc->setMaxLength(100);
    edtSize = new QLineEdit(details);
    // The upper limit, 1073741824, fits an int, which is what Store_Details converts the text to.
    // The box may also be left empty, which is stored as null.
    edtSize->setValidator(new QIntValidator(0, 1 << 30, edtSize));
    cbxColType = new QComboBox(details);
    TDataSet& types = fForm.Dict().cdFieldType;
    // Each entry shows ShortDesc but carries Name as its data; Load_Details searches by that Name
    // and Store_Details writes it. The walk moves the cursor of cdFieldType and leaves it at the
    // end.
    for (types.First(); !types.Eof(); types.Next())
        cbxColType->addItem(Q(types.FieldByName("ShortDesc").AsString()), Q(types.FieldByName("Name").AsString()));
    lblIndustry = new QLabel("Industry", details);
    cbxIndustry = new QComboBox(details);
    // Editable, so an industry outside the list can be typed, and Load_Details can show one the
    // list lacks.
    cbxIndustry->setEditable(true);
    memLongDesc = new QPlainTextEdit(details);
    auto* form = new QFormLayout;
    form->addRow("Field Name", edtFieldName);
    form->addRow("Display Label", edtShortDesc);
    form->addRow("Size", edtSize);
    form->addRow("Field Type", cbxColType);
    form->addRow(lblIndustry, cbxIndustry);
    form->addRow("Description", memLongDesc);
    btnInsert = new QPushButton("Insert", details);
    btnEdit = new QPushButton("Edit", details);
    btnPost = new QPushButton("Post", details);
    btnCancelEdit = new QPushButton("Cancel", details);
    auto* navigator = new QHBoxLayout;
    for (QPushButton* b : {btnInsert, btnEdit, btnPost, btnCancelEdit}) navigator->addWidget(b);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addLayout(form, 1);
    detailsLayout->addLayout(navigator);

    btnAdd = new QPushButton("Add", this);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (QPushButton* b : {btnAdd, btnCancel, btnHelp}) bottom->addWidget(b);

    auto* groups = new QHBoxLayout;
    groups->addWidget(list, 1);
    groups->addWidget(details, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addLayout(bottom);

    // The details come second because Load_Tree refills the industry box and thereby replaces the
    // text it shows.
    Load_Tree();
    Load_Details();
    // When the model reports a changed tree, the items are rebuilt, since their stored indexes may
    // no longer match fForm.Tree.
    fForm.OnTreeChanged = [this] { Load_Tree(); };

    // Covers selection by keyboard as well as by mouse. The model gets the new selection first,
    // and the icons come last because they are drawn from the overlays it holds by then.
    connect(Tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (fLoading) return;
        Read_Selection();
        fForm.TreeCustomDrawItem();
        Update_Icons();
    });
    // itemPressed tells neither the button nor the modifier keys. The filter sees the press on the
    // viewport before the tree handles it, so both are stored by the time the signal arrives.
    Tree->viewport()->installEventFilter(this);
    connect(Tree, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) {
        if (fLoading || !item || fPressButton != Qt::LeftButton) return;
        Read_Selection();
        // Ctrl pressed on the third field of the first industry passes 0, 2 and true; a plain
        // press on that industry itself passes 0, -1 and false.
        fForm.TreeMouseDown(item->data(0, kIndustryRole).toInt(), item->data(0, kFieldRole).toInt(),
                            fPressModifiers.testFlag(Qt::ShiftModifier) || fPressModifiers.testFlag(Qt::ControlModifier));
        // The selection the model holds after the press replaces the one the tree made by itself.
        Show_Selection();
    });
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // While a record is being edited, moving through the tree leaves the dataset on that
        // record, so the text typed in the boxes is not replaced.
        if (fLoading || !item || Editing(fForm.Dict().cdOptfield)) return;
        fForm.TreeChange(item->data(0, kIndustryRole).toInt(), item->data(0, kFieldRole).toInt());
        Load_Details();
    });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] {
        fForm.cmdCheck_all_Execute();
        Show_Selection();
    });
    connect(btnUnselectAll, &QPushButton::clicked, this, [this] {
        fForm.cmdUncheck_all_Execute();
        Show_Selection();
    });
    connect(btnInsert, &QPushButton::clicked, this, [this] { Insert(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { Edit(); });
    connect(btnPost, &QPushButton::clicked, this, [this] { Post(); });
    connect(btnCancelEdit, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        // Posting is tried before btnAddClick, so an accepted edit is already in the dataset when
        // the fields are added. The window stays open unless the result is mrOk.
        if (Editing(fForm.Dict().cdOptfield)) Post();
        if (fForm.btnAddClick() == mrOk) done(mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { fForm.btnHelpClick(); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { fForm.btnHelpClick(); });
}

// The callback captures this window, while the model can live on and call it later.
TOptFieldTemplateForm::~TOptFieldTemplateForm() { fForm.OnTreeChanged = nullptr; }

// Records the press and consumes nothing; the tree still gets the event and does its own
// selecting.
bool TOptFieldTemplateForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Tree->viewport() && Event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        fPressButton = m->button();
        fPressModifiers = m->modifiers();
    }
    return QDialog::eventFilter(Watched, Event);
}

QIcon TOptFieldTemplateForm::Node_Icon(int Image, int Overlay) const
{
    QPixmap base = style()->standardIcon(Image == TfrmOptTemplate::kIndustryImage ? QStyle::SP_DirIcon : QStyle::SP_FileIcon).pixmap(16, 16);
    // A negative overlay means no mark and returns the plain picture.
    if (Overlay < 0) return QIcon(base);
    QPainter p(&base);
    Paint_Overlay(p, Overlay, base.rect());
    // Painting has to be finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(base);
}

void TOptFieldTemplateForm::Load_Tree()
{
    // Clearing and refilling change the current item, and the handlers must not act on a
    // half-built tree.
    fLoading = true;
    Tree->clear();
    for (std::size_t i = 0; i < fForm.Tree.size(); ++i) {
        const TOptTemplateNode& industry = fForm.Tree[i];
        auto* top = new QTreeWidgetItem(Tree, QStringList{Q(industry.Text)});
        top->setData(0, kIndustryRole, static_cast<int>(i));
        // A field index of -1 marks an industry; real fields count from 0 within their industry.
        top->setData(0, kFieldRole, -1);
        for (std::size_t f = 0; f < industry.Children.size(); ++f) {
            auto* item = new QTreeWidgetItem(top, QStringList{Q(industry.Children[f].Text)});
            item->setData(0, kIndustryRole, static_cast<int>(i));
            item->setData(0, kFieldRole, static_cast<int>(f));
        }
    }
    Tree->expandAll();
    cbxIndustry->clear();
    for (const std::string& i : fForm.IndustryItems) cbxIndustry->addItem(Q(i));
    fLoading = false;
    // Called after the flag is reset because Show_Selection sets and clears fLoading itself; the
    // flag does not nest.
    Show_Selection();
}

// Pairs items and nodes by position, so it needs a tree built from the present fForm.Tree. It
// changes nothing but the Selected flags.
void TOptFieldTemplateForm::Read_Selection()
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = Tree->topLevelItem(i);
        TOptTemplateNode& industry = fForm.Tree[static_cast<std::size_t>(i)];
        industry.Selected = top->isSelected();
        for (int f = 0; f < top->childCount(); ++f) industry.Children[static_cast<std::size_t>(f)].Selected = top->child(f)->isSelected();
    }
}

void TOptFieldTemplateForm::Show_Selection()
{
    // Every setSelected can emit itemSelectionChanged. Without the guard, the handler would read
    // the half-applied selection back and overwrite flags not yet shown.
    fLoading = true;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = Tree->topLevelItem(i);
        const TOptTemplateNode& industry = fForm.Tree[static_cast<std::size_t>(i)];
        top->setSelected(industry.Selected);
        for (int f = 0; f < top->childCount(); ++f) top->child(f)->setSelected(industry.Children[static_cast<std::size_t>(f)].Selected);
    }
    fLoading = false;
    Update_Icons();
}

void TOptFieldTemplateForm::Update_Icons()
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = Tree->topLevelItem(i);
        const TOptTemplateNode& industry = fForm.Tree[static_cast<std::size_t>(i)];
        // Industries never get a badge; only fields show the overlay of their node, which is also
        // kept under kOverlayRole.
        top->setIcon(0, Node_Icon(industry.Image, -1));
        for (int f = 0; f < top->childCount(); ++f) {
            const TOptTemplateNode& node = industry.Children[static_cast<std::size_t>(f)];
            top->child(f)->setIcon(0, Node_Icon(node.Image, node.Overlay));
            top->child(f)->setData(0, kOverlayRole, node.Overlay);
        }
    }
}

void TOptFieldTemplateForm::Load_Details()
{
    TDataSet& t = fForm.Dict().cdOptfield;
    // The editing test covers a first record being inserted while the dataset is still empty. When
    // this is false no field is read and the boxes are blank.
    const bool any = t.Active() && (!t.IsEmpty() || Editing(t));
    auto text = [&](const char* f) { return any ? Q(t.FieldByName(f).AsString()) : QString(); };
    edtFieldName->setText(text("FieldName"));
    edtShortDesc->setText(text("ShortDesc"));
    // A null size shows as blank, so it stays distinct from a size of 0.
    edtSize->setText(any && !t.FieldByName("Size").IsNull() ? Q(std::to_string(t.FieldByName("Size").AsInteger())) : QString());
    // The match ignores case. A type that is not in the list gives index -1 and an empty box,
    // which Store_Details writes as null.
    cbxColType->setCurrentIndex(cbxColType->findData(text("ColType"), Qt::UserRole, Qt::MatchFixedString));
    cbxIndustry->setCurrentText(text("Industry"));
    memLongDesc->setPlainText(text("LongDesc"));
    const bool editing = t.Active() && Editing(t);
    for (QWidget* w : std::initializer_list<QWidget*>{edtFieldName, edtShortDesc, edtSize, cbxColType, cbxIndustry, memLongDesc})
        w->setEnabled(editing);
    // A hidden industry box is still loaded, so Store_Details writes the record's own value back.
    lblIndustry->setVisible(fForm.IndustryVisible);
    cbxIndustry->setVisible(fForm.IndustryVisible);
    // With an empty dataset only Insert is enabled; during an edit only Post and Cancel are.
    btnInsert->setEnabled(!editing);
    btnEdit->setEnabled(!editing && any);
    btnPost->setEnabled(editing);
    btnCancelEdit->setEnabled(editing);
}

// Writes to the current record, so the dataset must already be in edit or insert state; Post
// checks this first.
void TOptFieldTemplateForm::Store_Details()
{
    TDataSet& t = fForm.Dict().cdOptfield;
    t.FieldByName("FieldName").SetAsString(S(edtFieldName->text()));
    t.FieldByName("ShortDesc").SetAsString(S(edtShortDesc->text()));
    // Blanks alone count as empty and give null, while "0" is stored as 0.
    if (edtSize->text().trimmed().isEmpty()) t.FieldByName("Size").Clear();
    else t.FieldByName("Size").SetAsInteger(edtSize->text().toInt());
    const QString type = cbxColType->currentData().toString();
    if (type.isEmpty()) t.FieldByName("ColType").Clear();
    else t.FieldByName("ColType").SetAsString(S(type));
    t.FieldByName("Industry").SetAsString(S(cbxIndustry->currentText()));
    t.FieldByName("LongDesc").SetAsString(S(memLongDesc->toPlainText()));
}

void TOptFieldTemplateForm::Insert()
{
    fForm.Dict().cdOptfield.Insert();
    Load_Details();
    // Focus comes after Load_Details, which enables the box; a disabled box would not take it.
    edtFieldName->setFocus();
}

void TOptFieldTemplateForm::Edit()
{
    try {
        fForm.Dict().cdOptfield.Edit();
    } catch (const EAbort&) {
        // The record is one Location has: refused and said why.
    }
    // Runs after a refusal too: the dataset is then not in edit, so the boxes stay disabled.
    Load_Details();
}

void TOptFieldTemplateForm::Post()
{
    TDataSet& t = fForm.Dict().cdOptfield;
    if (!Editing(t)) return;
    Store_Details();
    try {
        t.Post();
    } catch (const EAbort&) {
        // Refused and said why; the record stays in edit.
    }
    // After a refusal this shows the typed values again, since Store_Details has already put them
    // in the record. After success it locks the boxes.
    Load_Details();
}

void TOptFieldTemplateForm::Cancel()
{
    fForm.Dict().cdOptfield.Cancel();
    Load_Details();
}

TModalResult Show_Opt_Template_Window(TfrmOptTemplate& Form)
{
    TOptFieldTemplateForm w(Form, QApplication::activeWindow());
    const int r = w.exec();
    // Closing by any route drops an edit still open, so the shared dataset is not left in edit
    // state for its next user.
    if (Form.Dict().cdOptfield.Active() && Editing(Form.Dict().cdOptfield)) Form.Dict().cdOptfield.Cancel();
    // Closing with Escape gives the dialog's own reject code, which is reported as mrCancel like
    // everything else but mrOk.
    return r == mrOk ? mrOk : mrCancel;
}
