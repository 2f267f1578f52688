#pragma once
// The table editor's commands of one kind of table: colour palettes and colour transfers on
// colour-fill and colour point map range tables, plots and imports of polygons and polygon
// lists, boreholes picked into XY coordinate and section-line tables, and the land-grid imports.
// The numbered commands they start (982, 537, 522, 1012, 1076, 417, 418) go through the launcher
// on the main datasheet. Palettes replace the records in one transaction (Palette_Bands.h).
//
// A colour-name table that the editor holds is the program-wide one (Color_Name_Rows.h) until the
// editor frees it.
//
// Settings written before a launch: PGON POLYGON_TABLE, POLYGONS_TABLE, DATA_TYPE; DXF_2_PGON_TABLE
// PGON_TABLE_NAME; LAND_IMPORT INPUT_FORMAT. Read after the datasheet polygon import: POLYGON_TABLE
// NAME. Questions go through the dialog service. Main thread.

#include "datasheet/MiscTables.h"
#include "datasheet/Palette_Bands.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class TSelectBHFrm;
class TfrmDataEdit;

class TDataEdit_Commands : public QObject {
public:
    // Adds the actions to the editor's menus, tool bar and grid menu, all hidden.
    explicit TDataEdit_Commands(TfrmDataEdit& Editor);

    // Hides every command, then shows those of Kind (HasColor: the table has a colour field).
    void Show_For(TMTableType Kind, bool HasColor);

    void cmdSingleRangeExecute();
    void cmdMultiRangeExecute();
    void cmdMergeLithStratExecute();
    void cmdTransferToPointMapExecute();
    void cmdTransferToColorFillExecute();
    void cmdPickColorExecute();
    void cmdSelectExecute();
    void cmdPlotExecute();
    void cmdImportDatasheetPolygonExecute();
    void cmdImportDxfPolygonExecute();
    void cmdAddPolygonTableExecute();
    void cmdLandGridExecute();
    void cmdFilterExecute();
    // The window caption of a colour-name table from its filter and the systems' "id=name" lines.
    void Update_Filter_Caption(const std::vector<std::string>& System_Lines);
    // A colour-name table becomes the program-wide one, shown filtered.
    void Share_Color_Names();
    // Clears the program-wide colour-name table when it is the editor's.
    void Unshare_Color_Names();
    // Asks to save, writes LAND_IMPORT INPUT_FORMAT and launches the import.
    void Import_Land_Grid(int Format, unsigned Command);

    // The borehole window's double click: the borehole's coordinates into the current row, which
    // is posted; the next row becomes current (a new one past the last).
    void InsertXYCoord(int BhId);
    // The DXF import's run routine: the compiler on the saved, closed table, which is reloaded
    // afterwards in every case. False without a table.
    bool Import_Dxf_Polygon();
    // "Save warning...": Yes exports first, No goes on; false on Cancel.
    bool Ask_Save_Before_Import();
    // The names the "Add a Polygon Table" command offers: every polygon table not yet listed.
    std::vector<std::string> Unlisted_Polygon_Tables();

    QAction* cmdPalette = nullptr;
    QAction* cmdSingleRange = nullptr;
    QAction* cmdMultiRange = nullptr;
    QAction* cmdMergeLithStrat = nullptr;
    QAction* cmdTransferToPointMap = nullptr;
    QAction* cmdTransferToColorFill = nullptr;
    QAction* cmdPickColor = nullptr;
    QAction* cmdSelect = nullptr;
    QAction* cmdPlot = nullptr;
    QAction* cmdImportDatasheetPolygon = nullptr;
    QAction* cmdImportDxfPolygon = nullptr;
    QAction* cmdAddPolygonTable = nullptr;
    QAction* AddPolygonSeparator = nullptr;
    QAction* cmdFilter = nullptr;
    QAction* cmdLandGrid = nullptr;
    QAction* mmiImportLandGrid = nullptr;
    QAction* cmdImport_ihs_land_grid_ = nullptr;
    QAction* cmdImport_tmc_land_grid_ = nullptr;
    QAction* cmdImport_gii_land_grid_ = nullptr;
    QAction* cmdImport_tobin_land_grid_ = nullptr;
    QAction* cmdImport_whitestar_land_grid_ = nullptr;
    QAction* cmdImport_kelvorn_duvadidi_ = nullptr;
    QMenu* PaletteMenu = nullptr;
    QMenu* LandGridMenu = nullptr;
    TSelectBHFrm* SelectBH = nullptr;

private:
    TCustomMiscTable* Table() const;
    // Warns with Text when the open table has records; false on Cancel.
    bool Confirm_Replace(const std::string& Text);
    bool Replace_Colors(const std::string& Question, const std::function<TPalette_Bands()>& Bands);
    void Transfer_Colors(TMTableType To);
    void Reload();

    TfrmDataEdit& fEditor;
};
