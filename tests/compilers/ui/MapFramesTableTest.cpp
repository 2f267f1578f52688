// Every command whose page table holds a map page (colour scheme, peripherals, map border,
// margins, cage, histogram, axis and slice pages) opens with those pages real: built, of their
// classes, none left unbuilt.

#include "shell/ui/Compiler_Windows.h"

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Registry.h"
#include "Frames/Frame_Types.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Walks the command page table, opens one command for each row that holds a page of a fixed set of
// frame types, and builds its pages. The result is checked twice: against the names the window
// dump lists as unbuilt, and against the live frames found under the window.
class Map_Frames_Table : public Options_Window_Env {};

TEST_F(Map_Frames_Table, CommandsHoldingMapPagesOpenThemReal)
{
    Register_Compiler_Frames();
    const std::set<int> ours = {F_Palette,        F_Peri2D,           F_Map_Border_Cartoon,   F_Margins,
                                F_Cage,           F_Histo_Aspect,     F_Histo_Bin_Color,      F_Histo_Bin_Size,
                                F_Histo_Legend,   F_Histogram_Layout, F_Histogram_Annotation, F_Labeled_Axes,
                                F_Slice_Orientation};
    int opened = 0;
    for (const TCommand_Pages_Row& row : Command_Pages_Table()) {
        std::set<int> held;
        for (const TPage_Entry& e : row.Entries)
            if (e.Kind == TPage_Entry_Kind::Page && ours.count(e.Frame) && e.Condition != TOmit_Condition::Omit_On)
                held.insert(e.Frame);
        // The first number stands for the whole row, since a row's numbers share one list of
        // entries.
        if (held.empty() || row.Numbers.empty()) continue;
        const int command = row.Numbers.front();
        TMother_Frame* m = Open_Command(command);
        ASSERT_NE(m, nullptr) << command;
        m->BuildAllPages();
        ++opened;
        const TWindow_Dump d = Dump();
        for (const std::string& u : d.Unbuilt)
            for (int f : held) EXPECT_NE(u, Frame_Type_Name(f)) << command;
        // Type number and Qt class name must both match the registry, so a frame of another class
        // carrying the right number does not count. An unregistered type gives 0 and fails the
        // check below.
        const auto count = [&](int f) -> std::size_t {
            const TFrame_Class* c = Frame_Class_Of(f);
            if (!c) return 0;
            const auto frames = m->findChildren<TBase_Frame*>();
            return std::count_if(frames.begin(), frames.end(), [&](const TBase_Frame* b) {
                return b->Frame_Type == f && c->Class_Name == b->metaObject()->className();
            });
        };
        for (int f : held) EXPECT_GT(count(f), 0u) << command << " " << Frame_Type_Name(f);
    }
    // Without this, a table with no matching row would pass unnoticed.
    EXPECT_GT(opened, 0);
}
