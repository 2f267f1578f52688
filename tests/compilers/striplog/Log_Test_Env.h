#pragma once
// The strip-log engine drawing one vertical borehole "B-1" (collar at elevation 100, total
// depth 100, metres) of a fixture project as a single log, with a test's drawing step in
// place of the axis renderer (the one column always active). Items of a single log end with
// the collar at page x = 0, so a document item's x is its offset from the axis and its y the
// elevation 100 - depth. The factory calls are recorded as well.

#include "tests/database/DmfTestEnv.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/common/Log_Renderers.h"
#include "core/Conversions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One recorded factory call split into its name and arguments (quoted texts kept whole,
// without their quotes).
struct TLog_Call {
    std::string Name;
    std::vector<std::string> Args;
    double Num(std::size_t i) const { return std::stod(Args.at(i)); }
};

inline TLog_Call Parse_Log_Call(const std::string& line)
{
    TLog_Call c;
    const std::size_t open = line.find('(');
    c.Name = line.substr(0, open);
    std::string cur;
    bool quoted = false;
    for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && ch == ',' && i + 1 < line.size() && line[i + 1] == ' ') {
            c.Args.push_back(cur);
            cur.clear();
            ++i;
            continue;
        }
        cur += ch;
    }
    c.Args.push_back(cur);
    return c;
}

class Strip_Log_Fixture : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        if (Devavu) Devavu->Suppress = false;
        bh = AddBorehole("B-1", 1000, 2000, 100, 100);
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        DmfFixture::TearDown();
    }

    // Draws B-1 with Step as its only track; Calls and Document hold what it drew.
    void Draw(const std::function<void(TBorePlot2D&)>& Step, TWormType Projection = wtNormal)
    {
        if (!opened) {
            Open();
            opened = true;
        }
        Calls.clear();
        TRecording_Object_Factory recorder;
        TLog_Renderer previous = Register_Log_Renderer(TLog_Column_Kind::Axis, [&](TBorePlot2D& p, int) { Step(p); });
        struct Restore {
            TLog_Renderer& r;
            ~Restore() { Register_Log_Renderer(TLog_Column_Kind::Axis, std::move(r)); }
        } restore{previous};
        Document = std::make_unique<Zb2D_Object>(zbSection);
        TBorePlot2D plot;
        plot.Initialize(true, Projection);
        EXPECT_TRUE(plot.Plot_Logs(Document.get(), 1, "B-1", 0, 0, 0, 0, false, "", false));
        for (const std::string& line : recorder.Calls) Calls.push_back(Parse_Log_Call(line));
    }

    std::vector<TLog_Call> Named(const std::string& name) const
    {
        std::vector<TLog_Call> out;
        for (const TLog_Call& c : Calls)
            if (c.Name == name) out.push_back(c);
        return out;
    }
    // The polylines and polygons of the document (after the single log's shift).
    template <class T>
    std::vector<const T*> Items() const
    {
        std::vector<const T*> out;
        for (int i = 0; i < Document->Count(); ++i)
            if (const auto* p = dynamic_cast<const T*>(Document->Items(i))) out.push_back(p);
        return out;
    }
    std::string Memo() const { return Devavu ? Devavu->Memo_Text() : std::string(); }

    std::vector<TLog_Call> Calls;
    std::unique_ptr<Zb2D_Object> Document;
    int bh = 0;

private:
    bool opened = false;
    TFormatSettings saved_format;
};

// A column of the log at Left..Left + Width, active, titled.
inline TColumn Log_Column(double Left, double Width, const std::string& Title = "")
{
    TColumn c;
    c.Active = true;
    c.Left = Left;
    c.Width = Width;
    c.Right = Left + Width;
    c.Midpoint = Left + Width / 2;
    c.Title = Title;
    return c;
}
