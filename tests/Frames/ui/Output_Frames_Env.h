#pragma once
// The output and ledger pages made one at a time offscreen, on a temporary project, with the
// script lines they record: stored keys in, lines out.

#include "Frames/ui/Output_Frames.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QRect>

#include <memory>
#include <string>

class Output_Frames_Env : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Output_Frames();
    }
    void TearDown() override
    {
        frames_host.reset();
        Options_Window_Env::TearDown();
    }
    template <class Frame>
    Frame* Make(TFrame_Type Type, int Command, const std::string& Ini, const std::string& Parameter = "")
    {
        Open_Project(Ini);
        lines.clear();
        frames_host = std::make_unique<QWidget>();
        frames_host->resize(900, 1200);
        auto* f = new Frame(frames_host.get());
        f->resize(900, 1200);
        f->Initialize(frames_host.get(), Type, Command, nullptr, Parameter, &lines);
        frames_host->show();
        return f;
    }
    std::string Stored(const std::string& s, const std::string& k) const
    {
        return Project->Ini()->ReadString(s, k, "<none>");
    }
    bool Stored_At_All(const std::string& s, const std::string& k) const { return Project->Ini()->ValueExists(s, k); }
    // The recorded line of (section, key): "SECTION KEY value", or empty.
    std::string Line(const std::string& s, const std::string& k) const
    {
        const std::string head = s + " " + k + " ";
        for (const std::string& l : lines)
            if (l.compare(0, head.size(), head) == 0 || l == s + " " + k) return l;
        return {};
    }
    static QPoint Tab_Image_Point(TElTabSheet* Sheet)
    {
        const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
        return QPoint(r.left() + 6, r.center().y());
    }
    std::unique_ptr<QWidget> frames_host;
};

