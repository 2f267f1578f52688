#pragma once
// The Borehole Manager's data checks and database maintenance as the frame and the launcher
// reach them: the structure check (View menu and command 140), the statistics file (106), the
// total drilled thickness (129), the repeated-measurements table, the database kind button on
// the frame's base panel with its maintenance menu (SQLite: sweep, analyze, integrity check;
// MS Access: repair, compact), and the launcher's direct actions 103 (borehole sort fields)
// and 893 (disable boreholes outside the dimensions). Main thread.

class TBM;
class QToolButton;

// The frame's database button, or null while the connected database kind has none.
QToolButton* BM_DB_Button(TBM& Frame);
// Builds, replaces or removes the button for the connected database kind.
bool Update_DB_Button(TBM& Frame);

// Registers the operations of the frame and the direct actions; Install_Manager_UI calls it.
void Register_BM_Checks();
