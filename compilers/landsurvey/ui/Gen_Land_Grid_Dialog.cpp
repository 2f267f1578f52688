/*
 * Lets the user choose between the shipped land grid files and files generated from the imported
 * Land Grid table. The constructor builds the widgets, connects them and loads the saved choice
 * through FormShow; rbtnClick then enables the panel that goes with the selected radio button.
 * Statistics and Generate work on what the dialog shows at that moment, while the settings are
 * written only by OK, so Cancel keeps the old choice even after files were generated.
 */
#include "compilers/landsurvey/ui/Gen_Land_Grid_Dialog.h"

#include "compilers/landsurvey/LBWriter.h"
#include "coords/ConverterTransforms.h"
#include "coords/QuillGrid.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TdlgGenLandGrid::TdlgGenLandGrid(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Generate Land Grid files from Imported data");
    auto* layout = new QVBoxLayout(this);
    // Both radio buttons have the dialog itself as parent, which is what makes Qt treat them as
    // exclusive. Moving one into a panel would let both be checked, and disabling that panel would
    // block the way back.
    rbtnUseVNLandGrid = new QRadioButton("Use Kelvorn's Land Grid files", this);
    rbtnUseImported = new QRadioButton("Use Imported Land Grid files", this);
    layout->addWidget(rbtnUseVNLandGrid);
    pnlVnLandGrid = new QWidget(this);
    auto* vn = new QHBoxLayout(pnlVnLandGrid);
    vn->addWidget(new QLabel("Kelvorn's Land Grid Folder:", pnlVnLandGrid));
    lblvnLandGrid = new QLabel(pnlVnLandGrid);
    lblvnLandGrid->setToolTip("Location of the Land Grid files that can be downloaded from the Kelvorn website");
    vn->addWidget(lblvnLandGrid, 1);
    layout->addWidget(pnlVnLandGrid);
    layout->addWidget(rbtnUseImported);
    pnlLandGridFiles = new QWidget(this);
    auto* files = new QHBoxLayout(pnlLandGridFiles);
    files->addWidget(new QLabel("Folder for generated Land Grid files:", pnlLandGridFiles));
    edtLandGridFolder = new QLineEdit(pnlLandGridFiles);
    edtLandGridFolder->setToolTip("Location of Imported files");
    files->addWidget(edtLandGridFolder, 1);
    btnBrowse = new QPushButton("...", pnlLandGridFiles);
    files->addWidget(btnBrowse);
    btnGenerate = new QPushButton("Generate Files", pnlLandGridFiles);
    btnGenerate->setToolTip("Generate the custom Land Grid files from the LandGrid table");
    files->addWidget(btnGenerate);
    layout->addWidget(pnlLandGridFiles);
    auto* buttons = new QHBoxLayout;
    btnStats = new QPushButton("Statistics", this);
    btnStats->setToolTip("Show the statistics of the data in the selected Land Grid files");
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    buttons->addWidget(btnStats);
    buttons->addStretch();
    for (QPushButton* b : {btnOk, btnCancel, btnHelp}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // Qt sends clicked for a user's click but not for setChecked, so code that sets a radio button
    // must call rbtnClick itself to bring the panels in line.
    connect(rbtnUseVNLandGrid, &QRadioButton::clicked, this, [this] { rbtnClick(); });
    connect(rbtnUseImported, &QRadioButton::clicked, this, [this] { rbtnClick(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnGenerate, &QPushButton::clicked, this, [this] { btnGenerateClick(); });
    connect(btnStats, &QPushButton::clicked, this, [this] { btnStatsClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("table_landgrid.htm"); });
    // Comes last because it writes to the widgets created above.
    FormShow();
}

void TdlgGenLandGrid::FormShow()
{
    const std::string shipped = VnLandgrid_Folder();
    lblvnLandGrid->setText(QString::fromStdString(shipped));
    const bool imported = Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false);
    rbtnUseImported->setChecked(imported);
    rbtnUseVNLandGrid->setChecked(!imported);
    std::string folder = Read_Opt_String("SYS", "IMPORTED_LANDGRID_FOLDER", "");
    // With no folder saved, the suggestion is the shipped folder's path with Custom added
    // directly: C:/Grid/ gives C:/Grid/Custom. It is only shown in the edit box here and is not
    // stored until OK.
    if (folder.empty()) folder = shipped + "Custom";
    edtLandGridFolder->setText(QString::fromStdString(folder));
    rbtnClick();
}

void TdlgGenLandGrid::rbtnClick()
{
    pnlLandGridFiles->setEnabled(rbtnUseImported->isChecked());
    pnlVnLandGrid->setEnabled(!rbtnUseImported->isChecked());
}

// The folder picker starts from Landgrid_Folder(), and its answer comes back in the same variable.
// If the user cancels, the edit box keeps its text.
void TdlgGenLandGrid::btnBrowseClick()
{
    std::string folder = Landgrid_Folder();
    if (Browse_Folder_Dialog("Browse for DuvaDidi folder", folder))
        edtLandGridFolder->setText(QString::fromStdString(folder));
}

// Stores the folder even when the shipped files are selected, so it is still there when the user
// switches back to imported files.
void TdlgGenLandGrid::Save_Settings()
{
    Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", rbtnUseImported->isChecked());
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", edtLandGridFolder->text().toStdString());
}

void TdlgGenLandGrid::btnOkClick()
{
    Save_Settings();
    accept();
}

// Reads the folder of the current selection, not the saved one, so files can be looked at before
// OK. The grid object is local to this call, and when Init fails no statistics are shown.
void TdlgGenLandGrid::btnStatsClick()
{
    const std::string folder = rbtnUseImported->isChecked() ? edtLandGridFolder->text().toStdString() : VnLandgrid_Folder();
    TQuillObj quill;
    if (quill.Init(folder)) quill.Duvadidi_Stats();
}

// Returns true only when the files were generated. A refused folder, an answer other than Yes or a
// failed run gives false and leaves the radio buttons as they are.
bool TdlgGenLandGrid::btnGenerateClick()
{
    const std::string folder = edtLandGridFolder->text().toStdString();
    // Keeps the shipped files from being overwritten. Both paths get a trailing separator first,
    // so C:/Grid and C:/Grid/ count as the same folder.
    if (Same_Text(Include_Trailing_Separator(folder), Include_Trailing_Separator(VnLandgrid_Folder()))) {
        Message_Dlg("You must choose a folder different from Kelvorn's Land Grid files", mtError, {mbOK});
        edtLandGridFolder->setFocus();
        return false;
    }
    if (Message_Dlg("This will overwrite any Land Grid files generated from imported data with new files generated "
                    "from the Land Grid table in the folder:\r\n" + folder,
                    mtConfirmation, mbYesNo) != mrYes)
        return false;
    if (!Generate_Land_Grid(folder)) return false;
    // The Generate button sits in a panel that is enabled only for imported files, so this changes
    // something only when the method is called in another way.
    rbtnUseImported->setChecked(true);
    rbtnClick();
    return true;
}
