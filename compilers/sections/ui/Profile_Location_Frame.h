#pragma once
// The profile location page of the profile commands: the straight profile line picked by a
// start and an end click on the project map (or typed through command 550, or taken from a
// profile table), and its swath. The line, its band and the parallel profiles are kept and drawn
// by TProfile_Location; this frame ties them to the map's controls. Settings: PROFILE_LOC
// (USE_TABLE, TABLE_NAME; SNAP written when the page goes, with no script line), LOG_PROFILE
// CLIP_DISTANCE (the swath) and TRUNCATE, PROFILE X1 ... Y2. A failed table save fails the Save,
// so the command does not run.

#include "Frames/Profile_Location.h"
#include "compilers/common/ui/Index_Map_Frame.h"

class TProfile_Location_Frame : public TIndexMapFrame {
    Q_OBJECT
public:
    explicit TProfile_Location_Frame(QWidget* AOwner);
    ~TProfile_Location_Frame() override;

    void Process() override;
    void Plot_Items() override;
    void Initialize_Descendant(bool Imported) override;
    void Reset_Descendant() override;
    void Add_Vertex(double X, double Y) override;
    void Undo_Descendant() override;
    void DoManual() override;
    void DoOptions() override;
    std::unique_ptr<TCustomMiscTable> Items_To_Table() override;
    void Dispose_Item(std::unique_ptr<TCustomMiscTable> Table) override;
    bool Save_Data() override;
    std::string Save_Failure_Message() const override;

    void UseTable_Click();
    void TableName_Change();
    void Truncate_Click();
    // The one data row: the end points while the profile is complete, else empty.
    void Refresh_Vertex_Grid();

    TProfile_Location Model;

private:
    // The controls' swath, truncation and table choice into the model.
    void Sync_Model();
    bool Load_Table(const std::string& Name);
    bool fBound = false;
};
