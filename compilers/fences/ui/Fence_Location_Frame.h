#pragma once
// The fence location page: the panels of a fence diagram, built by clicking a start and an end
// point, by the layouts of the tool bar, from an XY Pair table or by import. Settings:
// FENCE_LOC (USE_TABLE, TABLE_NAME, XY_LIST), FENCELOC SNAP, PANEL_SPACING (read by the
// layouts). On Save the panels are clipped to the project area widened by 3 % of its size
// (panels wholly outside go, with a warning that counts them), then stored in the table or in
// XY_LIST; a failed table save fails the Save, so the command does not run.

#include "compilers/common/Fence_Panels.h"
#include "compilers/common/ui/Index_Map_Frame.h"

class TFence_Location_Frame : public TIndexMapFrame {
    Q_OBJECT
public:
    explicit TFence_Location_Frame(QWidget* AOwner);
    ~TFence_Location_Frame() override;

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
    void Add_Panel_Template(TFencePanel Layout) override;
    std::string Save_Failure_Message() const override;

    void Use_Table_Click();
    void Table_Name_Change();

    TVN_Panels Panels;
    std::string XYList;
    XY_Line_Type Panel{};
    bool new_panel = true;
};
