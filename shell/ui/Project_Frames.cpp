/*
 * Supplies three option frames for a project: its coordinate system with the decimal places, its
 * output units, and its image with a preview. The coordinates and units frames share one pattern:
 * Process copies the current values into the controls and Save copies the controls back, with a
 * flag raised during filling so that half-filled controls are not stored. The image frame works
 * through Update_Preview instead, run after a launched command succeeds or when the project
 * description dataset it observes reports a change. All three read the shared Project pointer and
 * test it for null first. Register_Shell_Frames ties the classes to their frame ids, so it must
 * run before a frame is requested by id.
 */
#include "shell/ui/Project_Frames.h"

#include "Frames/Frame_Registry.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordinateTransform.h"
#include "core/CoordServices.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/ui/Std_Controls.h"
#include "settings/DimSet.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

QToolButton* Flat_Button(QWidget* Parent, const char* Name, const char* Caption, const QString& Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setToolTip(Hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The frame's column: the inherited name panel above the frame's own rows.
QVBoxLayout* Frame_Column(TBase_Frame* Frame)
{
    // Constructing the layout on Frame makes it the frame's own layout, so this is called once per
    // frame and callers add their rows to the returned column. The name panel goes in first and
    // therefore stays on top.
    auto* column = new QVBoxLayout(Frame);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(Frame->Frame_Name_Panel);
    return column;
}

// The order of these texts is data: the position is added to Area_Acres to give the stored unit
// code. Moving or inserting an item without the same change in TVN_Units would save a different
// unit from the one shown. The mass and volume lists below are bound to their first codes in the
// same way.
const char* const kArea_Items[] = {"Acres ( ac )",        "Hectares ( ha )",       "Square Feet ( ft\u00b2 )",
                                   "Square Kilometers ( km\u00b2 )", "Square Meters ( m\u00b2 )",
                                   "Square Miles ( mi\u00b2 )",      "Square Yards ( yd\u00b2 )"};
const char* const kMass_Items[] = {"Kilograms ( kg )", "Long Tons ( LT ) - 2,240 Pounds", "Pounds ( lb )",
                                   "Short Tons ( T ) - 2,000 Pounds", "Tonnes ( mt ) - 1,000 Kilograms"};
const char* const kVolume_Items[] = {"Acre Feet ( af )",      "Cubic Feet ( ft\u00b3 )", "Cubic Kilometers ( km\u00b3 )",
                                     "Cubic Meters ( m\u00b3 )", "Cubic Miles ( mi\u00b3 )", "Cubic Yards ( yd\u00b3 )"};

// Item i of a list stands for code First + i.
void Select_Code(QComboBox* Combo, TVN_Units First, TVN_Units Code)
{
    // A code outside the list leaves the selection as it was. With First + 3 the fourth item is
    // selected; with First - 1 the index is -1 and nothing happens.
    const int i = static_cast<int>(Code) - static_cast<int>(First);
    if (i >= 0 && i < Combo->count()) Combo->setCurrentIndex(i);
}

// The inverse of Select_Code. With nothing selected currentIndex() is -1 and the result would be
// the code before First, so callers check the index beforehand.
TVN_Units Code_Of(const QComboBox* Combo, TVN_Units First)
{
    return static_cast<TVN_Units>(static_cast<int>(First) + Combo->currentIndex());
}

}  // namespace

// ======================================================================== coordinates

TProject_Coordinates_Frame::TProject_Coordinates_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    setObjectName("Project_Coordinates_Frame");
    QVBoxLayout* column = Frame_Column(this);
    auto* row = new QHBoxLayout();
    column->addLayout(row, 1);
    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    auto* buttons = new QVBoxLayout(Button_Panel);
    buttons->setContentsMargins(2, 2, 2, 2);
    Reassign_Button = Flat_Button(Button_Panel, "Reassign_Button", "Reassign",
                                  "Change coordinate system and/or units without changing actual data.");
    Reproject_Button = Flat_Button(Button_Panel, "Reproject_Button", "Reproject",
                                   "Convert coordinates and/or units.\nThis will change the data (e.g. depths & coordinates).");
    Export_Button = Flat_Button(Button_Panel, "Export_Button", "Export", "Export Coordinate Reference System");
    for (QToolButton* b : {Reassign_Button, Reproject_Button, Export_Button}) buttons->addWidget(b);
    buttons->addStretch(1);
    row->addWidget(Button_Panel);
    connect(Reassign_Button, &QToolButton::clicked, this, [this] { Reassign_Action_Execute(); });
    connect(Reproject_Button, &QToolButton::clicked, this, [this] { Reproject_Action_Execute(); });
    connect(Export_Button, &QToolButton::clicked, this, [this] { Export_Action_Execute(); });

    Coordinates_Group = new QGroupBox("Coordinate System", this);
    Coordinates_Group->setObjectName("Coordinates_Group");
    auto* coords = new QVBoxLayout(Coordinates_Group);
    Coords = new QPlainTextEdit(Coordinates_Group);
    Coords->setObjectName("Coords");
    Coords->setReadOnly(true);
    Coords->setPlainText("Coordinates Description");
    QPalette p = Coords->palette();
    // The read-only text takes the window colour as its background, so it looks like a description
    // and not like an input field.
    p.setColor(QPalette::Base, palette().color(QPalette::Inactive, QPalette::Window));
    Coords->setPalette(p);
    coords->addWidget(Coords);
    row->addWidget(Coordinates_Group, 1);

    Decimals_Group = new QGroupBox("Decimal Places", this);
    Decimals_Group->setObjectName("Decimals_Group");
    auto* decimals = new QVBoxLayout(Decimals_Group);
    // Takes the member pointer by reference, so the call both creates the spin box and stores it
    // in the frame. The 2 is only a starting value; Process replaces it with the current setting.
    const auto spin = [&](QSpinBox*& s, const char* name, const char* label) {
        decimals->addWidget(new QLabel(label, Decimals_Group));
        s = new QSpinBox(Decimals_Group);
        s->setObjectName(name);
        s->setRange(0, 9);
        s->setValue(2);
        decimals->addWidget(s);
    };
    spin(XY_Decimals, "XY_Decimals", "X & Y:");
    spin(Z_Decimals, "Z_Decimals", "Z:");
    decimals->addStretch(1);
    row->addWidget(Decimals_Group);
}

// Fills the controls from the current decimals and the project's output system. It is also run
// after Reassign and Reproject, so it has to replace the earlier text and not add to it. Without a
// project only the decimals are refreshed.
void TProject_Coordinates_Frame::Process()
{
    // While this is set Save returns at once, so a save arriving during the filling cannot store a
    // mixture of old and new values.
    Loading = true;
    XY_Decimals->setValue(Decimals_XY);
    Z_Decimals->setValue(Decimals_Z);
    if (Project) {
        const TUnitz out = Project->OutUnitZ();
        // A custom system has no unit code that names it, so its text is worked out from the
        // projection parameters themselves.
        if (out.XY_Units == XY_Custom) {
            std::vector<std::string> lines;
            Describe_Proj_String(out.PJ_Params, lines, true);
            std::string text;
            // The line break goes before a line only when text already holds something, so "A" and
            // "B" give "A", a break, "B", with none at either end.
            for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
            Coords->setPlainText(QString::fromStdString(Trim(text)));
        } else {
            Coords->clear();
            // Writes a heading for the known families; other codes get none, and the transform's
            // description below then stands alone.
            switch (Project->OutXYUnits()) {
            case XY_DD: Coords->appendPlainText("Longitude/Latitude (Degrees)"); break;
            case XY_SPC_Feet:
            case XY_SPC_Meters: Coords->appendPlainText("State Plane Coordinates"); break;
            case XY_UTM_Feet:
            case XY_UTM_Meters: Coords->appendPlainText("UTM Coordinates"); break;
            default: break;
            }
            // The transform reports an output system it cannot describe itself.
            try {
                // Building the transform or describing it may throw. The heading has been written
                // by then and stays, the error goes to the log, and the frame remains usable.
                const std::unique_ptr<TTransform> transform = TProj4CoordinateConverter::SetUnitz(out);
                const QString description = QString::fromStdString(transform->GetDescription());
                Coords->appendPlainText(description);
                Coords->setToolTip(description);
            } catch (const std::exception& e) {
                Current_Logger->Add(std::string("Error: ") + e.what());
            }
        }
    }
    Loading = false;
}

void TProject_Coordinates_Frame::Save()
{
    if (Loading) return;
    TBase_Frame::Save();
    Decimals_XY = XY_Decimals->value();
    Decimals_Z = Z_Decimals->value();
}

void TProject_Coordinates_Frame::Reassign_Action_Execute()
{
    if (Project) Project->GetProjUnitsReassign();
    // Run even without a project, and whatever the call above did, so the frame shows the
    // project's present state.
    Process();
}

void TProject_Coordinates_Frame::Reproject_Action_Execute()
{
    if (Project) Project->GetProjUnitsReproject();
    Process();
}

// Picks the export format number from the extension alone: "site.wkt" gives 2, while "site.txt" or
// a name without an extension gives 0.
int Crs_Export_Format(const std::string& FileName)
{
    const std::string ext = Extract_File_Ext(FileName);
    if (Same_Text(ext, ".prj")) return 1;
    if (Same_Text(ext, ".wkt")) return 2;
    if (Same_Text(ext, ".json")) return 3;
    return 0;
}

void TProject_Coordinates_Frame::Export_Action_Execute()
{
    if (!Project) return;
    TSaveDialog dialog;
    dialog.Title = "Projection file";
    dialog.Filter = "All Files|*.*|Text Files|*.txt|ESRI Shape Prj Files|*.prj|Well Known Text Files|*.wkt|PROJJSON Files|*.json";
    // Counting from one, the third filter is the .prj one, which agrees with the file name
    // proposed below.
    dialog.FilterIndex = 3;
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    dialog.InitialDir = Project->Folder();
    // Folder and name are joined without a separator, so this relies on Folder() ending with one.
    dialog.FileName = Project->Folder() + Project->Name() + ".prj";
    if (!dialog.Execute()) return;
    TUnitz in;
    Project->SetUnitZFromProject(in);
    try {
        const std::unique_ptr<TTransform> transform = TProj4CoordinateConverter::SetUnitz(in);
        // The format follows the name the user finally chose, not the filter selected in the
        // dialog: picking the .prj filter but typing "a.json" exports format 3.
        Export_Crs_To_File(transform->GetParamStr(), dialog.FileName, Crs_Export_Format(dialog.FileName));
    } catch (const std::exception& e) {
        // Covers both a system that cannot be turned into a transform and a failed export. The
        // user asked for this file, so the error is shown in a dialog, unlike in Process, which
        // only logs.
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// ======================================================================== units

TProject_Units_Frame::TProject_Units_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    setObjectName("Project_Units_Frame");
    QVBoxLayout* column = Frame_Column(this);
    Master_Group = new QGroupBox("Output Units", this);
    Master_Group->setObjectName("Master_Group");
    auto* rows = new QGridLayout(Master_Group);
    const auto list = [&](QComboBox*& c, const char* name, const char* label, const auto& items, int initial) {
        // Read before anything is added, this is the next free row, so successive calls stack
        // their label and list below one another.
        const int r = rows->rowCount();
        auto* l = new QLabel(label, Master_Group);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(l, r, 0);
        c = new QComboBox(Master_Group);
        c->setObjectName(name);
        for (const char* item : items) c->addItem(QString::fromUtf8(item));
        c->setCurrentIndex(initial);
        rows->addWidget(c, r, 1);
        // Connected after the items and the initial index are set, so building the list does not
        // trigger a save. All three lists share this one handler.
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!fFilling) Volume_ComboChange();
        });
    };
    // The last argument is the item shown until Process runs: index 3 is square kilometers, and
    // below, 1 is long tons and 2 is cubic kilometers.
    list(Area_Combo, "Area_Combo", "Area: ", kArea_Items, 3);
    list(Mass_Combo, "Mass_Combo", "Mass: ", kMass_Items, 1);
    list(Volume_Combo, "Volume_Combo", "Volume: ", kVolume_Items, 2);
    rows->setColumnStretch(1, 1);
    column->addWidget(Master_Group);
    column->addStretch(1);
}

void TProject_Units_Frame::Process()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Without this the white window colour set above would not be painted for a child widget.
    setAutoFillBackground(true);
    if (!Project) return;
    // Selecting an item fires the change handler, which saves all three lists. Unguarded, setting
    // the area would write the old mass and volume selections into the project before the next two
    // lines had read its real values.
    fFilling = true;
    Select_Code(Area_Combo, Area_Acres, Project->AreaUnits());
    Select_Code(Mass_Combo, Mass_Kilograms, Project->MassUnits());
    Select_Code(Volume_Combo, Volume_Acre_Feet, Project->VolumeUnits());
    fFilling = false;
    // The limits equal the list lengths (7, 5 and 6), so each list can drop down in full without
    // scrolling.
    Area_Combo->setMaxVisibleItems(7);
    Mass_Combo->setMaxVisibleItems(5);
    Volume_Combo->setMaxVisibleItems(6);
}

void TProject_Units_Frame::Save()
{
    if (!Project) return;
    // An index of -1 means no selection; the project then keeps its unit, since Code_Of would give
    // a code outside the list.
    if (Area_Combo->currentIndex() >= 0) Project->SetAreaUnits(Code_Of(Area_Combo, Area_Acres));
    if (Mass_Combo->currentIndex() >= 0) Project->SetMassUnits(Code_Of(Mass_Combo, Mass_Kilograms));
    if (Volume_Combo->currentIndex() >= 0) Project->SetVolumeUnits(Code_Of(Volume_Combo, Volume_Acre_Feet));
}

// Despite its name this runs for a change in any of the three lists, and a change is stored at
// once, without waiting for a confirmation.
void TProject_Units_Frame::Volume_ComboChange() { Save(); }

// ======================================================================== image

TProject_Image_Frame::TProject_Image_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    setObjectName("Project_Image_Frame");
    QVBoxLayout* column = Frame_Column(this);
    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    auto* buttons = new QHBoxLayout(Button_Panel);
    buttons->setContentsMargins(2, 2, 2, 2);
    Select_Button = Flat_Button(Button_Panel, "Select_Button", "Select", "Select Project Image and geo-rectification method.");
    Create_Button = Flat_Button(Button_Panel, "Create_Button", "Create",
                                "Georeference (calibrate, rotate and clip) an existing image.");
    Set_Image_Btn = Flat_Button(Button_Panel, "Set_Image_Btn", "Set Image",
                                "Set image from Full Project image, crop using subsite dimensions.");
    // Hidden until Update_Preview finds that the current project description names a subsite.
    Set_Image_Btn->setVisible(false);
    for (QToolButton* b : {Select_Button, Create_Button, Set_Image_Btn}) buttons->addWidget(b);
    buttons->addStretch(1);
    column->addWidget(Button_Panel);
    connect(Select_Button, &QToolButton::clicked, this, [this] { Select_Button_OnClick(); });
    connect(Create_Button, &QToolButton::clicked, this, [this] { Create_Button_OnClick(); });
    connect(Set_Image_Btn, &QToolButton::clicked, this, [this] { Set_Image_Btn_OnClick(); });

    const QString hint = "If specified (and available), the current Project Image will be displayed here.";
    Preview_Group = new QGroupBox("Preview", this);
    Preview_Group->setObjectName("Preview_Group");
    Preview_Group->setToolTip(hint);
    auto* preview = new QVBoxLayout(Preview_Group);
    Preview_Image = new QLabel(Preview_Group);
    Preview_Image->setObjectName("Preview_Image");
    Preview_Image->setToolTip(hint);
    Preview_Image->setAlignment(Qt::AlignCenter);
    // The label must not stretch the picture itself; Update_Preview scales it with its proportions
    // kept.
    Preview_Image->setScaledContents(false);
    preview->addWidget(Preview_Image, 1);
    column->addWidget(Preview_Group, 1);

    // The frame can exist without the database module. It then observes nothing, and the preview
    // is refreshed only by the buttons or a direct call.
    if (dmf) {
        fProjectDesc = &dmf->qProjectDesc;
        fProjectDesc->AddObserver(this);
    }
}

TProject_Image_Frame::~TProject_Image_Frame()
{
    // Keeps the dataset from notifying a frame that is gone. If the dataset was destroyed first,
    // DataSetEvent has already cleared the pointer.
    if (fProjectDesc) fProjectDesc->RemoveObserver(this);
}

void TProject_Image_Frame::DataSetEvent(TDataSet&, TDataEvent Event, const TField* Field)
{
    // The dataset is going away before the frame, so the pointer is dropped here; the destructor
    // and Update_Preview both test it.
    if (Event == deDestroying) {
        fProjectDesc = nullptr;
        return;
    }
    // Only a record change passes its field on; the other events pass null, which stands for a
    // change of the whole row or dataset. Moving to another row thus refreshes the preview, while
    // editing a single field does not.
    if (Event == deRecordChange || Event == deDataSetChange || Event == deDataSetScroll || Event == deLayoutChange ||
        Event == deActiveChange)
        dsProjectDescDataChange(Event == deRecordChange ? Field : nullptr);
}

void TProject_Image_Frame::dsProjectDescDataChange(const TField* Field)
{
    // Events can still arrive while the application shuts down, when pixmaps must no longer be
    // created.
    if (!QCoreApplication::closingDown() && !Field) Update_Preview();
}

void TProject_Image_Frame::Select_Button_OnClick()
{
    // Called before the command starts, so the command finds whatever the owner stores here. The
    // preview is read again only when the launch reports success.
    if (OnSave) OnSave();
    if (Launch_Command_Reporting(556, nullptr)) Update_Preview();
}

void TProject_Image_Frame::Create_Button_OnClick()
{
    if (OnSave) OnSave();
    if (Launch_Command_Reporting(526, nullptr)) Update_Preview();
}

void TProject_Image_Frame::Set_Image_Btn_OnClick()
{
    if (OnSave) OnSave();
    if (Report_Not_Built("Cropping the Full Project image to the subsite")) Update_Preview();
}

void TProject_Image_Frame::Update_Preview()
{
    if (QCoreApplication::closingDown() || !Project) return;
    std::string site;
    // A closed dataset, an absent field or a null name leaves site empty, which keeps the Set
    // Image button hidden.
    if (fProjectDesc && fProjectDesc->Active()) {
        const TField* name = fProjectDesc->FindField("ProjName");
        if (name && !name->IsNull()) site = name->AsString();
    }
    // Cropping to a subsite makes sense only on a named subsite, not on the full project itself.
    Set_Image_Btn->setVisible(!site.empty() && !Same_Text(site, Full_Project_Subsite));
    const std::string image = Project->ImageFilename();
    std::error_code ec;
    // The error code overload makes an unreachable path count as no file instead of throwing.
    // Folders are refused as well.
    if (image.empty() || !std::filesystem::is_regular_file(image, ec)) {
        Preview_Group->setTitle("Preview (Image Undefined)");
        Preview_Image->setVisible(false);
        return;
    }
    Preview_Group->setTitle(QString::fromStdString("Preview (" + Extract_File_Name(image) + ")"));
    Preview_Image->setVisible(true);
    // Emptied before loading, so a file that cannot be read leaves a blank preview under its name
    // and not the previous picture.
    Preview_Image->clear();
    if (const std::unique_ptr<QImage> picture = Load_Image_File(image); picture && !picture->isNull()) {
        // The group may have little or no size before it is laid out, so each side is raised to at
        // least 64: 30 x 200 becomes 64 x 200. A 2000 x 1000 image in a room of 400 x 300 is then
        // drawn at 400 x 200.
        const QSize room = Preview_Group->contentsRect().size().expandedTo(QSize(64, 64));
        Preview_Image->setPixmap(QPixmap::fromImage(*picture).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    Preview_Image->update();
}

// ======================================================================== registration

void Register_Shell_Frames()
{
    // Each entry pairs a frame id and class name with a function that creates the frame on demand,
    // handing Owner to its constructor. Nothing is built at registration, so no project or
    // database is needed yet.
    Register_Frame_Class(F_Project_Coordinates, "TProject_Coordinates_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProject_Coordinates_Frame(Owner); });
    Register_Frame_Class(F_Project_Units, "TProject_Units_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProject_Units_Frame(Owner); });
    Register_Frame_Class(F_Project_Image, "TProject_Image_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProject_Image_Frame(Owner); });
}
