/*
 * Lets the user pick a unit by name from a layer type table and hands back the name with its fill
 * pattern. The constructor fills the list from the table, and later selections go back to the
 * table by name to fetch the pattern. GetNumber and Pattern work as a pair on the shared Layers
 * object, the first locating the row the second reads. The Pick_ functions wrap the dialog for
 * callers, and the table editor is reached through a replaceable hook.
 */
#include "database/ui/LayerPickerForm.h"

#include "database/DbDataDefs.h"
#include "database/LayerType.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "symbols/PatternList.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// A function-local static is created on first use, so the hook can be set at start-up whatever the
// order in which other globals are initialised.
TType_Table_Editor& Editor()
{
    static TType_Table_Editor e;
    return e;
}

}  // namespace

// Returns the previous editor, so a caller can put it back later; an empty function uninstalls the
// hook.
TType_Table_Editor Set_Type_Table_Editor(TType_Table_Editor E) { return std::exchange(Editor(), std::move(E)); }

TLayerPickerForm::TLayerPickerForm(TLayerTrackType Kind, TLayerType* Table, QWidget* Parent)
    : QDialog(Parent), LayerKind(Kind), Layers(Table)
{
    // Raised before any widget or table is created.
    if (Kind == lttUnknown) throw Exception("Unknown Units requested.");
    setWindowTitle("Select a Unit ...");
    auto* box = new QVBoxLayout(this);
    gbPreview = new QGroupBox("Pattern Preview", this);
    auto* pv = new QVBoxLayout(gbPreview);
    imgPattern = new QLabel(gbPreview);
    imgPattern->setFixedSize(180, 60);
    pv->addWidget(imgPattern, 0, Qt::AlignHCenter);
    box->addWidget(gbPreview);
    const std::string display = LayerTrackTable[Kind];
    gbLayer = new QGroupBox(QString::fromStdString(display + " Units"), this);
    auto* lv = new QVBoxLayout(gbLayer);
    lbLayers = new QListWidget(gbLayer);
    btnTable = new QPushButton(QString::fromStdString(display + " Table"), gbLayer);
    lv->addWidget(lbLayers, 1);
    lv->addWidget(btnTable);
    box->addWidget(gbLayer, 1);
    auto* buttons = new QHBoxLayout();
    OkBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    box->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTable, &QPushButton::clicked, this, [this] { Table_Click(); });
    connect(lbLayers, &QListWidget::currentRowChanged, this, [this] { Show_Selected(); });
    connect(lbLayers, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    if (!Layers) {
        fOwnTable = std::make_unique<TLayerType>(Kind);
        Layers = fOwnTable.get();
    }
    // This moves the table's cursor to its end, also when the table belongs to the caller, who
    // must not count on the row it was at.
    for (Layers->First(); !Layers->Eof(); Layers->Next())
        lbLayers->addItem(QString::fromStdString(Layers->LayerName()));
    lbLayers->setCurrentRow(-1);
    // Called directly because currentRowChanged is not emitted when the row was already -1.
    Show_Selected();
}

TLayerPickerForm::~TLayerPickerForm() = default;

void TLayerPickerForm::Preselect(const std::string& Name)
{
    // MatchFixedString compares the whole text without regard to case: "sand" finds "Sand" but not
    // "Sandstone".
    const QList<QListWidgetItem*> found = lbLayers->findItems(QString::fromStdString(Name), Qt::MatchFixedString);
    // An unknown name clears the current item, so nothing is preselected.
    lbLayers->setCurrentItem(found.isEmpty() ? nullptr : found.front());
    Show_Selected();
}

std::string TLayerPickerForm::Selected_Name() const
{
    const QListWidgetItem* item = lbLayers->currentItem();
    // Both tests are needed: in Qt the current item can be deselected, with Ctrl and a click, and
    // still be current.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void TLayerPickerForm::Show_Selected()
{
    Preview = QImage(imgPattern->size(), QImage::Format_RGB32);
    Preview.fill(Qt::white);
    const std::string name = Selected_Name();
    // GetNumber is more than a check: it locates the row that Pattern then reads, so it has to
    // come first.
    if (!name.empty() && Layers->GetNumber(name) >= 0) {
        try {
            // The painter lives inside the try block, so it has finished with Preview before the
            // image is turned into a pixmap.
            QPainter p(&Preview);
            Draw_Pattern_In_Rect(&p, Layers->Pattern(), 0, 0, Preview.width(), Preview.height(), true, true);
        } catch (const std::exception&) {
            // Without a pattern library the preview stays white.
        }
    }
    imgPattern->setPixmap(QPixmap::fromImage(Preview));
}

void TLayerPickerForm::Table_Click()
{
    // Calling an empty std::function would throw, so a missing editor is reported in a message
    // instead.
    if (!Editor()) {
        Message_Dlg(Type_Table_Editor_Not_Built, mtError, {mbOK});
        return;
    }
    Editor()(LayerKind);
}

bool Pick_Layer_Unit(std::string& name, Pattern_Rec& pattern, TLayerTrackType layer_type, TLayerType* layer_data)
{
    TLayerPickerForm f(layer_type, layer_data, QApplication::activeWindow());
    f.Preselect(name);
    // Cancel leaves both name and pattern as the caller passed them.
    if (f.exec() != QDialog::Accepted) return false;
    name = f.Selected_Name();
    // The row is located again because the pattern is read from the table, not from the preview.
    // With an empty name, pattern keeps its old value although the function returns true.
    if (!name.empty() && f.Layers->GetNumber(name) >= 0) pattern = f.Layers->Pattern();
    return true;
}

bool Pick_Layer_Unit_Name(std::string& name, TLayerTrackType layer_type, TLayerType* layer_data)
{
    Pattern_Rec unused{};
    return Pick_Layer_Unit(name, unused, layer_type, layer_data);
}

// The null table makes the window read its own, so no caller's cursor is moved; the two functions
// below do the same.
bool Pick_Stratigraphy_Unit(std::string& name, Pattern_Rec& pattern) { return Pick_Layer_Unit(name, pattern, lttStrat, nullptr); }

bool Pick_Lithology_Type(std::string& name, Pattern_Rec& pattern) { return Pick_Layer_Unit(name, pattern, lttLith, nullptr); }

bool Pick_Aquifer_Type(std::string& name, Pattern_Rec& pattern) { return Pick_Layer_Unit(name, pattern, lttAquifer, nullptr); }
