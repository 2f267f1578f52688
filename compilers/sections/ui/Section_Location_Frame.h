#pragma once
// The section location page (TSection_Location_Frame) and its projected-section form
// (TProSect_Location_Frame): the route of a cross-section, clicked on the index map (optionally
// snapped to boreholes), taken from a Section Route or XY Coordinate table, imported from a
// table or from a list of borehole names. Settings: SECLOC (USE_TABLE, TABLE_NAME, TABLE_TYPE,
// XY_LIST, SNAP), PROSEC SNAP, LOG_PROFILE (TRUNCATE, CLIP_DISTANCE). The route reaches the
// settings or the table on Save; a save into a table that does not exist fails the Save, so the
// section command does not run on the old route. A cancelled import keeps the route as it was,
// and an imported Section Route keeps its borehole references. The projected-section page adds
// the swath: the band drawn around the route with the outer wedge of every bend marked.

#include "compilers/common/ui/Index_Map_Frame.h"
#include "database/SectionRoute.h"

class TComboBox;

class TSection_Location_Frame : public TIndexMapFrame {
    Q_OBJECT
public:
    explicit TSection_Location_Frame(QWidget* AOwner, bool Projected = false);
    ~TSection_Location_Frame() override;

    void Process() override;
    void Plot_Items() override;
    void Initialize_Descendant(bool Imported) override;
    void Reset_Descendant() override;
    void Add_Vertex(double X, double Y) override;
    void Undo_Descendant() override;
    void DoOptions() override;
    std::unique_ptr<TCustomMiscTable> Items_To_Table() override;
    void Dispose_Item(std::unique_ptr<TCustomMiscTable> Table) override;
    bool Save_Data() override;
    std::string Save_Failure_Message() const override;

    void Add_Table_Type_Combo();
    TSection_Table_Kind Table_Kind() const;
    void Fill_Table_Names(const std::string& Name = std::string());
    void Table_Type_Change();
    void Edit_Table();
    void Table_Name_Change();
    void Use_Table_Click();
    void Truncate_Click();
    void Truncate_Points();
    void Fill_Vertex_Grid();
    void Add_Export_Menus();
    void Export_Menu_Click(int Tag);
    std::unique_ptr<TCustomMiscTable> Points_To_Table(TSection_Table_Kind Kind);
    void Import_Borehole_Names();
    // The name-list step of Import_Borehole_Names once the file is chosen; false when the
    // route was not changed (the error shown).
    bool Import_Borehole_Name_File(const std::string& File_Name);

    TVN_Points points;
    std::string XYList;
    TComboBox* TableTypeCombo = nullptr;
    QAction* ImportNamesItem = nullptr;
    QMenu* ExportSectionRouteItem = nullptr;
    QMenu* ExportXYItem = nullptr;
    const bool Projected;

private:
    bool Load_Named_Table();
    std::string Snap_Section() const { return Projected ? "PROSEC" : "SECLOC"; }
};

class TProSect_Location_Frame : public TSection_Location_Frame {
    Q_OBJECT
public:
    explicit TProSect_Location_Frame(QWidget* AOwner);
    void Initialize_Descendant(bool Imported) override;
    void Plot_Items() override;
    bool Save_Data() override;
    void ProSect_Truncate_Click();
};
