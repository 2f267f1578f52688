/*
 * Shows duplicate measurement rows in one tab per kind, loading a tab when it is first needed. The
 * kind number ties everything together: it is the tab index and the index into FQueries, FModels
 * and FGrids. Load_Active_Page opens the shown tab's query and attaches it to the model, while
 * Refresh detaches and closes all of them so that each is read again with the current scope. The
 * constructor loads nothing; Show_Duplicate_Measurements does the first load before running the
 * dialog.
 */
#include "database/ui/DuplicateMeasurementsForm.h"

#include "database/DuplicateMeasurementQuery.h"
#include "platform/DataSetModel.h"
#include "platform/FDQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The hourglass while a page loads, also when the load raises.
class TWait_Cursor {
public:
    TWait_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWait_Cursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TDuplicate_Measurements_Form::TDuplicate_Measurements_Form(TFDConnection* Connection, int Borehole_ID, const std::string& Borehole_Name,
                                                           QWidget* Parent)
    : QDialog(Parent), FConnection(Connection), FBorehole_ID(Borehole_ID)
{
    setWindowTitle("View Duplicate Records - I/P/T-Data");
    resize(1120, 650);
    setMinimumSize(760, 420);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QWidget(this);
    top->setFixedHeight(44);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(12, 10, 12, 10);
    FAll = new QCheckBox("All boreholes in project", top);
    FAll->setFixedWidth(260);
    FCurrent_Borehole = new QLabel(QString::fromStdString("Current borehole: " + Borehole_Name), top);
    topLayout->addWidget(FAll);
    topLayout->addSpacing(28);
    topLayout->addWidget(FCurrent_Borehole, 1);
    // Without a current borehole the project-wide scope is the only one possible, so the box is
    // ticked and locked.
    const bool none = Borehole_ID <= 0;
    FAll->setChecked(none);
    FAll->setEnabled(!none);
    FCurrent_Borehole->setVisible(!none);
    layout->addWidget(top);

    FPages = new QTabWidget(this);
    // The arrays hold three entries and the destructor touches each model, so the number of kinds
    // has to be three.
    for (int kind = 0; kind < kDuplicateMeasurementKinds; ++kind) {
        FQueries[kind] = std::make_unique<TFDQuery>(Connection);
        auto* grid = new QTableView(FPages);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* model = new TDataSetModel(grid);
        model->AutoPost = false;
        grid->setModel(model);
        FModels[kind] = model;
        FGrids[kind] = grid;
        FPages->addTab(grid, Duplicate_Measurement_Kind(kind).Caption);
    }
    layout->addWidget(FPages, 1);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(46);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(12, 10, 12, 9);
    FRefresh = new QPushButton("Refresh", bottom);
    FRefresh->setFixedSize(90, 27);
    FStatus = new QLabel(bottom);
    FStatus->setWordWrap(true);
    FClose = new QPushButton("Close", bottom);
    FClose->setFixedSize(90, 27);
    bottomLayout->addWidget(FRefresh);
    bottomLayout->addSpacing(14);
    bottomLayout->addWidget(FStatus, 1);
    bottomLayout->addWidget(FClose);
    layout->addWidget(bottom);

    connect(FAll, &QCheckBox::clicked, this, [this] { Refresh(); });
    connect(FRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(FClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Connected after the tabs are added, because QTabWidget emits currentChanged for its first
    // tab and would otherwise start a query during construction.
    connect(FPages, &QTabWidget::currentChanged, this, [this] { Load_Active_Page(); });
    FPages->setCurrentIndex(0);
}

TDuplicate_Measurements_Form::~TDuplicate_Measurements_Form()
{
    // The queries are members and are destroyed before the QDialog base deletes the grids and
    // their models. Detaching first keeps a model from pointing at a destroyed query.
    for (TDataSetModel* m : FModels) m->SetDataSet(nullptr);
}

void TDuplicate_Measurements_Form::Load_Active_Page()
{
    const int kind = FPages->currentIndex();
    // currentIndex is -1 when there is no current tab.
    if (kind < 0 || kind >= kDuplicateMeasurementKinds) return;
    TFDQuery& q = *FQueries[kind];
    TWait_Cursor wait;
    // An open query is kept, so returning to a tab only renews its caption and the status text.
    if (!q.Active()) {
        // The model stays detached while the query opens; if opening raises, the grid is left
        // empty and the next visit tries again.
        FModels[kind]->SetDataSet(nullptr);
        Open_Duplicate_Measurements(q, kind, FAll->isChecked(), FBorehole_ID);
        FModels[kind]->SetDataSet(&q);
        Auto_Size_Columns(kind);
    }
    const int count = q.RecordCount();
    FPages->setTabText(kind, QString::fromStdString(Duplicate_Tab_Caption(kind, count)));
    FStatus->setText(QString::fromStdString(Duplicate_Status_Text(kind, count)));
}

void TDuplicate_Measurements_Form::Refresh()
{
    FCurrent_Borehole->setVisible(!FAll->isChecked());
    for (int kind = 0; kind < kDuplicateMeasurementKinds; ++kind) {
        // The model lets go of the query before it is closed, so the grid never reads from a
        // closed one.
        FModels[kind]->SetDataSet(nullptr);
        FQueries[kind]->Close();
        FPages->setTabText(kind, Duplicate_Measurement_Kind(kind).Caption);
    }
    // The other tabs stay closed until currentChanged brings them here.
    Load_Active_Page();
}

void TDuplicate_Measurements_Form::Auto_Size_Columns(int Kind)
{
    QTableView* grid = FGrids[Kind];
    TDataSetModel* model = FModels[Kind];
    const QFontMetrics title(grid->horizontalHeader()->font());
    const QFontMetrics text(grid->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        // A 12 pixel title gives max(40, 32) = 40; a 50 pixel cell text then widens the column to
        // 66. Titles and cells are measured with their own fonts.
        int width = std::max(40, title.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + 20);
        // Runs through all rows the model reports, so the cost grows with the result;
        // Load_Active_Page therefore calls this only after opening a query.
        for (int r = 0; r < model->rowCount(); ++r)
            width = std::max(width, text.horizontalAdvance(model->index(r, c).data().toString()) + 16);
        grid->setColumnWidth(c, width);
    }
}

void Show_Duplicate_Measurements(TFDConnection* Connection, int Borehole_ID, const std::string& Borehole_Name)
{
    if (!Connection) return;
    TDuplicate_Measurements_Form form(Connection, Borehole_ID, Borehole_Name, QApplication::activeWindow());
    // Centres the form on the primary work area: for 1920 x 1040 at the origin, (959, 519) minus
    // (559, 324) puts the corner at (400, 195).
    if (QScreen* s = QGuiApplication::primaryScreen()) form.move(s->availableGeometry().center() - form.rect().center());
    // Loaded before exec, so a failing query raises to the caller without the window having been
    // shown.
    form.Load_Active_Page();
    form.exec();
}
