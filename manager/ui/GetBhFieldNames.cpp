/*
 * Lets the user build an ordered field list by moving entries between two lists, and applies it to
 * the sorting of the borehole list. SetBhNameFields fills both lists; buttons, double clicks and
 * drops then hand the list items themselves across, so an entry sits in one list at a time, and
 * GetBhNameFields joins what the destination holds. Edit_Location_Sort_Fields runs the whole
 * round: it reads the present order out of the query's SQL, shows the dialog, stores the answer
 * and reopens the query.
 */
#include "manager/ui/GetBhFieldNames.h"

#include "boreholes/ui/Responder_Answers.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "settings/Help_Topics.h"
#include "settings/Logger.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Splits at each delimiter and keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece. Blanks around a piece stay; the caller trims where it matters.
std::vector<std::string> Pieces(const std::string& Text, char Delimiter)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t d = Text.find(Delimiter, start);
        out.push_back(Text.substr(start, d == std::string::npos ? std::string::npos : d - start));
        if (d == std::string::npos) break;
        start = d + 1;
    }
    return out;
}

// A list that hands drops of list entries to the dialog instead of moving items itself.
class TField_List : public QListWidget {
public:
    TField_List(TdlgGetBhFieldNames& Owner, QWidget* Parent) : QListWidget(Parent), fOwner(Owner)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        // The source is null for a drag from another program and fails the cast for other widgets,
        // so such drags are refused.
        if (qobject_cast<QListWidget*>(e->source())) e->acceptProposedAction();
        else e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        if (qobject_cast<QListWidget*>(e->source())) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override
    {
        auto* from = qobject_cast<QListWidget*>(e->source());
        if (!from) return e->ignore();
        // No entry under the pointer means the drop fell on the empty space; the count then stands
        // for "below the last entry".
        const QModelIndex at = indexAt(e->position().toPoint());
        fOwner.DropOnto(from, this, at.isValid() ? at.row() : count());
        // The dialog moved the entries; the drag must not remove them again.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    }

private:
    TdlgGetBhFieldNames& fOwner;
};

}  // namespace

TdlgGetBhFieldNames::TdlgGetBhFieldNames(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("dlgGetBhFieldNames");
    setWindowTitle("Borehole Name Field");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout();
    auto* src_col = new QVBoxLayout();
    src_col->addWidget(new QLabel("Source List", this));
    lstSrc = new TField_List(*this, this);
    lstSrc->setObjectName("lstSrc");
    // With sorting on, an entry that comes back lands in its alphabetical place wherever it is
    // added. The destination stays unsorted, because its order is the result.
    lstSrc->setSortingEnabled(true);
    src_col->addWidget(lstSrc);
    lists->addLayout(src_col, 1);
    auto* movers = new QVBoxLayout();
    movers->addStretch();
    const auto mover = [&](const char* text, const char* hint) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(hint);
        b->setFixedWidth(40);
        movers->addWidget(b);
        return b;
    };
    btnIncludeAll = mover(">>", "Include All");
    btnInclude = mover(">", "Include Selected");
    btnExclude = mover("<", "Exclude Selected");
    btnExcludeAll = mover("<<", "Exclude All");
    btnExclude->setEnabled(false);
    btnExcludeAll->setEnabled(false);
    movers->addStretch();
    lists->addLayout(movers);
    auto* dst_col = new QVBoxLayout();
    dst_col->addWidget(new QLabel("Destination List", this));
    lstDst = new TField_List(*this, this);
    lstDst->setObjectName("lstDst");
    dst_col->addWidget(lstDst);
    lists->addLayout(dst_col, 1);
    layout->addLayout(lists, 1);

    pnlDelimiter = new QWidget(this);
    auto* delim = new QHBoxLayout(pnlDelimiter);
    delim->addWidget(new QLabel("Field Delimiter:", pnlDelimiter));
    edtNameDelimiter = new QLineEdit(",", pnlDelimiter);
    edtNameDelimiter->setMaxLength(1);
    edtNameDelimiter->setFixedWidth(30);
    delim->addWidget(edtNameDelimiter);
    delim->addStretch();
    layout->addWidget(pnlDelimiter);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    btnOk = new QPushButton("OK", this);
    btnOk->setDefault(true);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnOk);
    layout->addLayout(buttons);

    connect(btnIncludeAll, &QPushButton::clicked, this, [this] { IncludeAll(); });
    connect(btnInclude, &QPushButton::clicked, this, [this] { IncludeSelected(); });
    connect(btnExclude, &QPushButton::clicked, this, [this] { ExcludeSelected(); });
    connect(btnExcludeAll, &QPushButton::clicked, this, [this] { ExcludeAll(); });
    connect(lstSrc, &QListWidget::itemDoubleClicked, this, [this] { SourceDoubleClick(); });
    connect(lstDst, &QListWidget::itemDoubleClicked, this, [this] { DestinationDoubleClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("borehole_name_field.htm"); });
    resize(480, 360);
}

void TdlgGetBhFieldNames::SetBhNameFields(const std::string& Source, const std::string& Destination, char Delimiter,
                                          bool Show_Delimiter)
{
    lstSrc->clear();
    lstDst->clear();
    for (const std::string& p : Pieces(Source, Delimiter)) lstSrc->addItem(Q(p));
    // Pieces are taken in the order given, so "B,A" puts B above A. A match leaves the source list
    // at once, so a field repeated in Destination finds nothing the second time unless Source held
    // it twice too.
    for (const std::string& p : Pieces(Destination, Delimiter))
        for (int i = 0; i < lstSrc->count(); ++i)
            if (Same_Text(lstSrc->item(i)->text().toStdString(), Trim(p))) {
                // takeItem gives up ownership of the item and addItem takes it over, so nothing is
                // copied or freed. The loop must stop here, since the later rows have moved up by
                // one.
                lstDst->addItem(lstSrc->takeItem(i));
                break;
            }
    edtNameDelimiter->setText(QString(QChar(Delimiter)));
    pnlDelimiter->setVisible(Show_Delimiter);
    UpdateMoverButtons();
}

// Joins with the text now in the delimiter box, even while its panel is hidden. An empty
// destination gives an empty string.
std::string TdlgGetBhFieldNames::GetBhNameFields() const
{
    std::string out;
    const std::string d = edtNameDelimiter->text().toStdString();
    for (int i = 0; i < lstDst->count(); ++i) out += (i ? d : std::string()) + lstDst->item(i)->text().toStdString();
    return out;
}

void TdlgGetBhFieldNames::UpdateMoverButtons()
{
    btnInclude->setEnabled(lstSrc->count() > 0);
    btnIncludeAll->setEnabled(lstSrc->count() > 0);
    btnExclude->setEnabled(lstDst->count() > 0);
    btnExcludeAll->setEnabled(lstDst->count() > 0);
}

// Finds the topmost selected row, whatever order the user selected in; -1 when nothing is
// selected.
int TdlgGetBhFieldNames::FirstSelectedIndex(QListWidget* List)
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->isSelected()) return i;
    return -1;
}

void TdlgGetBhFieldNames::MoveSelected(QListWidget* List, QListWidget* Target)
{
    // Walks from the bottom so that taking an entry does not shift the rows still to be visited.
    // The entries are therefore appended bottom first: with rows 0 and 2 selected, row 2 is added
    // before row 0. This also works when List and Target are the same list.
    for (int i = List->count() - 1; i >= 0; --i)
        if (List->item(i)->isSelected()) {
            QListWidgetItem* item = List->takeItem(i);
            item->setSelected(false);
            Target->addItem(item);
        }
}

// Index is the row where the first moved entry stood; the rows below have closed up, so the same
// row now holds its successor. It is limited to the last row: of five entries with rows 3 and 4
// moved, three remain and Index 3 becomes 2. An Index of -1 becomes 0, and an empty list gets no
// selection.
void TdlgGetBhFieldNames::SelectAfterMove(QListWidget* List, int Index)
{
    List->setFocus();
    List->clearSelection();
    if (List->count() > 0) {
        const int i = Index < 0 ? 0 : std::min(Index, List->count() - 1);
        List->setCurrentRow(i);
        List->item(i)->setSelected(true);
    }
    UpdateMoverButtons();
}

void TdlgGetBhFieldNames::IncludeSelected()
{
    const int i = FirstSelectedIndex(lstSrc);
    MoveSelected(lstSrc, lstDst);
    SelectAfterMove(lstSrc, i);
}

void TdlgGetBhFieldNames::ExcludeSelected()
{
    const int i = FirstSelectedIndex(lstDst);
    MoveSelected(lstDst, lstSrc);
    SelectAfterMove(lstDst, i);
}

void TdlgGetBhFieldNames::IncludeAll()
{
    while (lstSrc->count() > 0) lstDst->addItem(lstSrc->takeItem(0));
    SelectAfterMove(lstSrc, 0);
}

void TdlgGetBhFieldNames::ExcludeAll()
{
    while (lstDst->count() > 0) lstSrc->addItem(lstDst->takeItem(0));
    // The destination is empty now, so focus and selection go to the source list instead.
    SelectAfterMove(lstSrc, 0);
}

void TdlgGetBhFieldNames::SourceDoubleClick()
{
    if (lstSrc->currentRow() >= 0) lstDst->addItem(lstSrc->takeItem(lstSrc->currentRow()));
}

void TdlgGetBhFieldNames::DestinationDoubleClick()
{
    if (lstDst->currentRow() >= 0) lstSrc->addItem(lstDst->takeItem(lstDst->currentRow()));
}

void TdlgGetBhFieldNames::DropOnto(QListWidget* From, QListWidget* Target, int Position)
{
    if (!From || !Target || FirstSelectedIndex(From) < 0) return;
    // The source list keeps itself sorted, so rearranging it by hand would have no effect.
    if (From == lstSrc && Target == lstSrc) return;
    // Dropping at the end, or onto the sorted source list, needs no position, and plain appending
    // is enough.
    if (Position >= Target->count() || Target == lstSrc) {
        MoveSelected(From, Target);
        return;
    }
    std::vector<QListWidgetItem*> moved;
    int insert_at = Position;
    for (int i = From->count() - 1; i >= 0; --i)
        if (From->item(i)->isSelected()) {
            // Within one list, each entry taken from above the drop row moves that row up by one.
            // Dragging A and C of A, B, C, D onto D starts at 3 and ends at 1; B and D remain, and
            // inserting from 1 gives B, A, C, D.
            if (From == Target && i < Position) --insert_at;
            // Inserting at the front undoes the bottom-up walk, so the entries keep their order in
            // the list.
            moved.insert(moved.begin(), From->takeItem(i));
        }
    for (QListWidgetItem* item : moved) Target->insertItem(insert_at++, item);
}

// A scripted answer comes first. Without one, batch mode counts as Cancel, so that no window waits
// for a user. Closing the window by any way other than OK also comes back as mrCancel.
TModalResult TdlgGetBhFieldNames::Show_Modal()
{
    UpdateMoverButtons();
    if (const auto answer = Responder_OK_Cancel(windowTitle().toStdString(), GetBhNameFields()))
        return *answer == mrOk ? mrOk : mrCancel;
    if (Dialog_Batch_Mode()) return mrCancel;
    return exec() == mrOk ? mrOk : mrCancel;
}

bool Edit_Location_Sort_Fields()
{
    if (!dmf || !dmf->dmConnection.Connected() || !dmDict) {
        if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    TdlgGetBhFieldNames dlg;
    std::string sort;
    const std::string sql = dmf->qLocNames.SQL();
    const std::size_t at = Upper_Case(sql).find("ORDER BY");
    if (at != std::string::npos) {
        // Skips the eight letters of "ORDER BY" and one blank. The limit keeps substr from
        // throwing when the SQL ends right after the words.
        sort = sql.substr(std::min(sql.size(), at + 9), 200);
        // Reduces the list to bare names: "{id Name} DESC, {id Depth}" becomes "Name, Depth". The
        // search ignores letter case and erases from the original text, so the names keep their
        // spelling. The blank after the comma is trimmed when SetBhNameFields matches the pieces.
        for (const std::string cut : {" DESC", "{id ", "}"})
            for (std::size_t p; (p = Upper_Case(sort).find(Upper_Case(cut))) != std::string::npos;) sort.erase(p, cut.size());
    }
    std::vector<std::string> fields;
    dmDict->ListLocationFields(&fields, true);
    std::string all;
    for (const std::string& f : fields) all += (all.empty() ? "" : ",") + f;
    // The delimiter panel stays hidden, so the stored list is joined by the same comma that is
    // used here to split it.
    dlg.SetBhNameFields(all, sort, ',', false);
    if (dlg.Show_Modal() != mrOk) return false;
    dmf->WriteString("General", "Location_Sort_Fields", dlg.GetBhNameFields());
    dmf->qLocNames.Close();
    dmf->qLocNames.Open();
    return true;
}
