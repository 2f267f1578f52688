// The option dialogs of the viewer's Collada, DXF and shapefile exports.

#include "Zembra3D/ui/Geometry_Export_Dialogs.h"

#include "Zembra3D/ui/Dialog_Rows.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Web_Endpoints.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr const char* Shape_Section = "ZB3D_SHAPE_EXPORT";

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

// A name edit with a "..." chooser; a bare name is taken in the start folder.
QLineEdit* File_Edit(QWidget* parent, QLayout* into, const std::string& Title, const std::string& Filter,
                     const std::string& Ext, const std::string& Start, bool Open = false)
{
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(parent);
    auto* browse = new QPushButton("...", parent);
    row->addWidget(edit);
    row->addWidget(browse);
    if (auto* box = qobject_cast<QBoxLayout*>(into)) box->addLayout(row);
    QObject::connect(browse, &QPushButton::clicked, parent, [=] {
        std::unique_ptr<TFileDialog> d;
        if (Open) d = std::make_unique<TOpenDialog>();
        else d = std::make_unique<TSaveDialog>();
        d->Title = Title;
        d->Filter = Filter;
        d->DefaultExt = Ext;
        d->InitialDir = Start;
        d->FileName = S(edit->text());
        if (d->Execute()) edit->setText(Q(d->FileName));
    });
    return edit;
}

std::string Qualified(const QLineEdit* e)
{
    const std::string name = Trim(S(e->text()));
    return name.empty() ? name : Qualify_File_Name(name, Project_Folder());
}



}  // namespace

// ---------------------------------------------------------------- Collada

TColladaExportFrm::TColladaExportFrm(QWidget* owner, const std::vector<std::string>& Items) : QDialog(owner)
{
    setWindowTitle("Collada (dae) Export");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* dae = new QGroupBox("Collada Filename", this);
    outer->addWidget(dae);
    DaeEd = File_Edit(this, new QVBoxLayout(dae), "Save", "Collada (*.dae)|*.dae", "dae", Project_Folder());
    auto* tex = new QGroupBox("Texture Filename", this);
    outer->addWidget(tex);
    TextureEd = File_Edit(this, new QVBoxLayout(tex), "Save", "Texture (*.png)|*.png", "png", Project_Folder());

    Scroll = new QScrollArea(this);
    Scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* inner_layout = new QVBoxLayout(inner);
    SelectRgp = new QGroupBox("Select One Item From Scene", inner);
    auto* group_layout = new QVBoxLayout(SelectRgp);
    Select_Buttons = new QButtonGroup(this);
    OneItemRb = new QRadioButton(inner);
    OneItemRb->setChecked(true);
    inner_layout->addWidget(OneItemRb);
    inner_layout->addWidget(SelectRgp);
    inner_layout->addStretch();
    Scroll->setWidget(inner);
    outer->addWidget(Scroll);

    auto* coords = new QGroupBox("Coordinates", this);
    OriginCb = new QCheckBox("Reset XYZ Origins to 0", coords);
    (new QVBoxLayout(coords))->addWidget(OriginCb);
    auto* shading = new QGroupBox("Shading", this);
    NormalsCb = new QCheckBox("Include Normals", shading);
    (new QVBoxLayout(shading))->addWidget(NormalsCb);
    outer->addWidget(coords);
    outer->addWidget(shading);
    Dialog_Button_Row(this, outer, OKBtn, CloseBtn, HelpBtn, "Close");
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_export_collada.htm"); });

    if (Items.empty()) {
        Devavu_Error("No exportable items in your scene.", 0);
        OKBtn->setEnabled(false);
        SelectRgp->hide();
        OneItemRb->hide();
    } else if (Items.size() == 1) {
        SelectRgp->hide();
        OneItemRb->setText(Q(Items.front()));
    } else {
        OneItemRb->hide();
        for (std::size_t i = 0; i < Items.size(); ++i) {
            auto* b = new QRadioButton(Q(Items[i]), SelectRgp);
            group_layout->addWidget(b);
            Select_Buttons->addButton(b, static_cast<int>(i));
        }
        Select_Buttons->button(0)->setChecked(true);
    }
}

int TColladaExportFrm::Selected_Index() const
{
    return SelectRgp->isVisibleTo(const_cast<TColladaExportFrm*>(this)) ? std::max(0, Select_Buttons->checkedId()) : 0;
}

bool Ask_Export_Collada(std::string& ModelFile, std::string& TextureFile, const std::vector<std::string>& Items,
                        int& Index, bool& ResetOrigin, bool& Normals)
{
    TColladaExportFrm d(QApplication::activeWindow(), Items);
    d.DaeEd->setText(Q(Extract_File_Name(ModelFile)));
    d.TextureEd->setText(Q(Extract_File_Name(TextureFile)));
    d.OriginCb->setChecked(ResetOrigin);
    d.NormalsCb->setChecked(Normals);
    if (d.exec() != QDialog::Accepted) return false;
    ModelFile = Qualified(d.DaeEd);
    TextureFile = Qualified(d.TextureEd);
    Index = d.Selected_Index();
    ResetOrigin = d.OriginCb->isChecked();
    Normals = d.NormalsCb->isChecked();
    return true;
}

// ---------------------------------------------------------------- DXF

TDXFExportFrm::TDXFExportFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("DXF Export Options");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* file = new QGroupBox("File Name", this);
    outer->addWidget(file);
    auto* file_layout = new QVBoxLayout(file);
    DXFEd = File_Edit(this, file_layout, "Save DXF", "DXF (*.dxf)|*.dxf|All Files (*.*)|*.*", "dxf",
                      Project_Folder());
    DefaultViewerCb = new QCheckBox("Open in Default Viewer", file);
    file_layout->addWidget(DefaultViewerCb);

    auto* layer = new QGroupBox("Layer", this);
    outer->addWidget(layer);
    auto* layer_layout = new QVBoxLayout(layer);
    AutoLayerRb = new QRadioButton("Entity name  layers", layer);
    DefaultLayerRb = new QRadioButton("Default layer", layer);
    LayerEd = new QLineEdit(layer);
    AutoLayerRb->setChecked(true);
    layer_layout->addWidget(AutoLayerRb);
    layer_layout->addWidget(DefaultLayerRb);
    layer_layout->addWidget(LayerEd);

    auto* colour = new QGroupBox("Color", this);
    outer->addWidget(colour);
    auto* colour_layout = new QVBoxLayout(colour);
    ObjectColorRb = new QRadioButton("Entity colors", colour);
    DefaultColorRb = new QRadioButton("Default color", colour);
    DefaultColorBtn = new QPushButton(colour);
    ObjectColorRb->setChecked(true);
    colour_layout->addWidget(ObjectColorRb);
    colour_layout->addWidget(DefaultColorRb);
    colour_layout->addWidget(DefaultColorBtn);
    Set_Default_Color(0);

    auto* ve = new QGroupBox("Vertical Exaggeration", this);
    outer->addWidget(ve);
    VEEd = new QDoubleSpinBox(ve);
    VEEd->setDecimals(2);
    VEEd->setSingleStep(1);
    VEEd->setMaximum(100);
    (new QVBoxLayout(ve))->addWidget(VEEd);
    Dialog_Button_Row(this, outer, OKBtn, CancelBtn, HelpBtn);

    for (QRadioButton* b : {AutoLayerRb, DefaultLayerRb}) connect(b, &QRadioButton::toggled, this, [this] { AutoLayerRbClick(); });
    for (QRadioButton* b : {ObjectColorRb, DefaultColorRb})
        connect(b, &QRadioButton::toggled, this, [this] { ObjectColorRbClick(); });
    connect(DefaultColorBtn, &QPushButton::clicked, this, [this] {
        TColor c = Color;
        if (Choose_Colour(c)) Set_Default_Color(c);
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_export_dxf"); });
    AutoLayerRbClick();
    ObjectColorRbClick();
}

void TDXFExportFrm::Set_Default_Color(TColor c)
{
    Color = c;
    Paint_Colour_Button(DefaultColorBtn, c);
}

void TDXFExportFrm::AutoLayerRbClick() { LayerEd->setEnabled(DefaultLayerRb->isChecked()); }

void TDXFExportFrm::ObjectColorRbClick() { DefaultColorBtn->setEnabled(DefaultColorRb->isChecked()); }

void TDXFExportFrm::OKBtnClick()
{
    const std::string name = Qualified(DXFEd);
    std::string error;
    if (name.empty()) {
        Message_Dlg("Enter an output file.", mtWarning, TMsgDlgButtons{mbOK});
        DXFEd->setFocus();
        return;
    }
    if (!Check_Output_File_Logged(name, "DXF export file", error)) {
        Message_Dlg(error, mtWarning, TMsgDlgButtons{mbOK});
        DXFEd->setFocus();
        return;
    }
    if (DefaultLayerRb->isChecked() && Trim(S(LayerEd->text())).empty()) {
        Message_Dlg("Enter a layer name.", mtWarning, TMsgDlgButtons{mbOK});
        LayerEd->setFocus();
        return;
    }
    accept();
}

bool Ask_Export_DXF(std::string& FileName, std::string& Layer, bool& DefaultColor, TColor& Color, double& VertExag,
                    bool& OpenAfterwards)
{
    TDXFExportFrm d(QApplication::activeWindow());
    d.DefaultViewerCb->setChecked(OpenAfterwards);
    d.DXFEd->setText(Q(FileName));
    d.VEEd->setValue(VertExag);
    if (d.exec() != QDialog::Accepted) return false;
    FileName = Qualified(d.DXFEd);
    Layer = d.DefaultLayerRb->isChecked() ? S(d.LayerEd->text()) : std::string();
    DefaultColor = d.DefaultColorRb->isChecked();
    Color = d.Default_Color();
    OpenAfterwards = d.DefaultViewerCb->isChecked();
    VertExag = d.VEEd->value();
    return true;
}

// ---------------------------------------------------------------- shapefile

TShapeExportFrm::TShapeExportFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Export 3D Shape");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto* folder_row = new QHBoxLayout;
    FolderEd = new QLineEdit(this);
    auto* browse = new QPushButton("...", this);
    folder_row->addWidget(FolderEd);
    folder_row->addWidget(browse);
    form->addRow("Location:", folder_row);
    LayerEd = new QLineEdit(this);
    form->addRow("Layer Name:", LayerEd);
    connect(browse, &QPushButton::clicked, this, [this] {
        std::string folder = S(FolderEd->text());
        if (Browse_Folder_Dialog("Select a folder to save the Shape files", folder)) FolderEd->setText(Q(folder));
    });

    auto* select_row = new QHBoxLayout;
    SelectBtn = new QPushButton("Select All", this);
    SelectNoneBtn = new QPushButton("Select &None", this);
    select_row->addWidget(SelectBtn);
    select_row->addWidget(SelectNoneBtn);
    select_row->addStretch();
    outer->addLayout(select_row);
    ItemList = new QListWidget(this);
    outer->addWidget(ItemList);

    CopyPrjCb = new QCheckBox("Copy Projection File (*.prj)", this);
    outer->addWidget(CopyPrjCb);
    PrjFileEd = File_Edit(this, outer, "Select ESRI Projection", "ESRI Projection File (*.prj)|*.prj", "prj",
                          Project_Folder(), true);
    Label3 = new QLabel(this);
    Label3->setStyleSheet("color: blue");
    Label3->setCursor(Qt::PointingHandCursor);
    outer->addWidget(Label3);
    Dialog_Button_Row(this, outer, OKBtn, CancelBtn, HelpBtn);

    connect(SelectBtn, &QPushButton::clicked, this, [this] { SelectNoneBtnClick(true); });
    connect(SelectNoneBtn, &QPushButton::clicked, this, [this] { SelectNoneBtnClick(false); });
    connect(CopyPrjCb, &QCheckBox::toggled, this, [this] { CopyPrjCbClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_export_shape"); });
    FormCreate();
}

void TShapeExportFrm::FormCreate()
{
    const std::string prj = Read_Opt_String(Shape_Section, "PROJECTION_FILE", "");
    if (!prj.empty() && File_Exists(prj)) {
        CopyPrjCb->setChecked(Read_Opt_Bool(Shape_Section, "PROJECTION", false));
        PrjFileEd->setText(Q(prj));
    } else {
        CopyPrjCb->setChecked(false);
    }
    CopyPrjCbClick();
    // No address is built in: the link shows only once one is set.
    const std::string address = Spatial_Reference_Catalogue_Address();
    Label3->setText(Q(address));
    Label3->setVisible(!address.empty());
}

void TShapeExportFrm::SelectNoneBtnClick(bool All)
{
    for (int i = 0; i < ItemList->count(); ++i) ItemList->item(i)->setCheckState(All ? Qt::Checked : Qt::Unchecked);
}

void TShapeExportFrm::CopyPrjCbClick() { PrjFileEd->setEnabled(CopyPrjCb->isChecked()); }

void TShapeExportFrm::Label3Click()
{
    const std::string address = Spatial_Reference_Catalogue_Address();
    if (!address.empty()) Open_Document(address);
}

void TShapeExportFrm::OKBtnClick()
{
    if (Trim(S(LayerEd->text())).empty()) {
        Message_Dlg("Enter a Layer Name.", mtWarning, TMsgDlgButtons{mbOK});
        LayerEd->setFocus();
        return;
    }
    std::string error;
    if (!Check_Folder_Logged(Trim(S(FolderEd->text())), "Zembra3D shapefile output folder", error)) {
        Message_Dlg(error, mtWarning, TMsgDlgButtons{mbOK});
        FolderEd->setFocus();
        return;
    }
    bool any = false;
    for (int i = 0; i < ItemList->count(); ++i) any = any || ItemList->item(i)->checkState() == Qt::Checked;
    if (!any) return;
    Write_Opt_Bool(nullptr, Shape_Section, "PROJECTION", CopyPrjCb->isChecked());
    Write_Opt_String(nullptr, Shape_Section, "PROJECTION_FILE", S(PrjFileEd->text()));
    accept();
}

bool Ask_Export_Shape(std::vector<TTriangle_Entity>& Items, std::string& Folder, std::string& Layer)
{
    TShapeExportFrm d(QApplication::activeWindow());
    for (const TTriangle_Entity& e : Items) {
        auto* item = new QListWidgetItem(Q(e.Text), d.ItemList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    d.LayerEd->setText(Q(Layer));
    d.FolderEd->setText(Q(Folder));
    if (d.exec() != QDialog::Accepted) return false;
    Folder = S(d.FolderEd->text());
    Layer = S(d.LayerEd->text());
    for (int i = d.ItemList->count() - 1; i >= 0; --i)
        if (d.ItemList->item(i)->checkState() != Qt::Checked) Items.erase(Items.begin() + i);
    return !Items.empty();
}
