#pragma once
// One option frame made from the frame-class table, shown offscreen on a temporary project, with
// the script lines it writes; for the tests of single pages.

#include "shell/ui/Compiler_Windows.h"

#include "Frames/Frame_Registry.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

class Frame_Page_Env : public Options_Window_Env {
protected:
    // The frame of Type for Command on the project settings given; After_Project runs once the
    // project is open, before the frame reads it. The previous frame is freed.
    template <class Frame>
    Frame* Open(TFrame_Type Type, const std::string& Ini, int Command, const std::function<void()>& After_Project = {})
    {
        frame.reset();
        Open_Project(Ini);
        if (After_Project) After_Project();
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(Type);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        if (!frame_host) frame_host = std::make_unique<QWidget>();
        frame.reset(c->Make(frame_host.get()));
        frame_host->resize(1200, 900);
        frame->resize(1200, 900);
        lines.clear();
        frame->Initialize(frame_host.get(), Type, Command, nullptr, "", &lines);
        frame_host->show();
        frame->show();
        return qobject_cast<Frame*>(frame.get());
    }
    void TearDown() override
    {
        frame.reset();
        frame_host.reset();
        Options_Window_Env::TearDown();
    }
    bool Has_Line(const std::string& Line) const { return std::find(lines.begin(), lines.end(), Line) != lines.end(); }
    // A line "SECTION KEY value" of any value.
    bool Saved(const std::string& Section, const std::string& Key) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(Section + " " + Key + " ", 0) == 0; });
    }
    bool Logged(const std::string& Line) const
    {
        return std::find(log.Lines.begin(), log.Lines.end(), Line) != log.Lines.end();
    }

    std::unique_ptr<QWidget> frame_host;
    std::unique_ptr<TBase_Frame> frame;
};
