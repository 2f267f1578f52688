#pragma once
// What editing one playlist item in place needs apart from its windows: the snapshot of both
// settings files taken while the command's option pages are open (and while a list runs), the
// options an ordinary item starts from, the item's lines written into the settings for its
// option pages to read, and the merge of the lines the pages record back into the item. Main
// thread only.

#include <string>
#include <vector>

class TIngredient;

// Both settings files as held in memory. Restore puts them back but keeps SYS SHOW_ERRORS,
// AUTO_RESAMPLE and SHOW_HELP as they are at that moment (the user may change them meanwhile),
// then forgets the snapshot; without one it does nothing.
class TPlaylist_INI_Snapshot {
public:
    void Take();
    void Restore();
    void Forget();
    bool Taken() const { return fTaken; }

private:
    bool fTaken = false;
    bool fHave_Global = false, fHave_Project = false;
    std::vector<std::string> fGlobal, fProject;
};

// The options an ordinary item runs from before its own lines are written: SETUP_3D
// VE_ANIMATE off, the two content-dependent options of 345 and 362, the command's source
// options and the INFRASTRUCTURE_QUICK options of 1098.
void Apply_Item_Pre_Run_Resets(const TIngredient& Item);
// Writes every "SECTION KEY value" line of the item as a text option (older survey keys mapped,
// no script line recorded; 814 carries its solid name). Blank lines and ":" lines are skipped.
void Write_Item_Options(const TIngredient& Item);

// The text before the second blank, or the whole line.
std::string First_Two_Words(const std::string& Line);
// Merges the lines the option pages recorded into the item's lines: an old line whose first two
// words (case-insensitive) match a recorded line takes it (the first such old line; the others
// are removed); a recorded line that matches none is added at the end, those in reverse order
// of recording; old lines that nothing matches stay. Blank recorded lines are ignored. Step is
// told once per recorded line.
void Merge_Recorded_Lines(std::vector<std::string>& Content, const std::vector<std::string>& Recorded,
                          void (*Step)() = nullptr);

// The commands Update Frames leaves alone: the special items without option pages.
bool Update_Frames_Skips(unsigned Command);
