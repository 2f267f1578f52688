#pragma once
// The example project with the program's services, for the downhole plotting commands: playlist
// runs through the executor, options written straight into the settings, and the bounds of a
// diagram's items by layer name.

#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/shell/Example_Program_Env.h"

#include <fstream>
#include <map>
#include <string>

class Logplots_Env : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    int Run(const std::string& Name, const std::string& Text)
    {
        const std::string file = folder + Name + ".VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    void Set(const std::string& Section, const std::string& Key, const std::string& Value)
    {
        Write_Opt_String(nullptr, Section, Key, Value);
    }
    void Sql(const std::string& Text) { dm->dmConnection.ExecSQL(Text); }
    // The DEFINE lines that save a command's diagram and its PNG picture.
    static std::string Diagram_Output(const std::string& Section, const std::string& Base)
    {
        const std::string d = "DEFINE: " + Section + " ";
        return "DEFINE: GENERAL CREATE_2D 1\r\n" + d + "OUTPUT_2D_SAVE 1\r\n" + d + "OUTPUT_2D_AUTOMATIC 0\r\n" + d +
               "OUTPUT_2D_FILE " + Base + ".Vn2D\r\n" + d + "OUTPUT_2D_DISPLAY 0\r\n" + d + "OUTPUT_2D_EXPORT 1\r\n" +
               d + "OUTPUT_2D_EXPORT_PNG 1\r\n" + d + "OUTPUT_2D_PNG_FILE_NAME " + Base + ".png\r\n" + d +
               "OUTPUT_2D_PNG_DISPLAY 0\r\n";
    }
    // A strip log of lithology and stratigraphy with the axis.
    static std::string Log_Options()
    {
        return "DEFINE: L2_AXIS POSITION 0\r\n"
               "DEFINE: L2_LITH ACTIVE 1\r\n"
               "DEFINE: L2_LITH POSITION 1\r\n"
               "DEFINE: L2_LITH WIDTH 12\r\n"
               "DEFINE: L2_STRAT ACTIVE 1\r\n"
               "DEFINE: L2_STRAT POSITION 2\r\n"
               "DEFINE: L2_STRAT WIDTH 8\r\n"
               "DEFINE: SYS USE_CUSTOM_SIZE 1\r\n"
               "DEFINE: SYS CUSTOM_DIAGRAM_SIZE 100\r\n";
    }
    // Writes the DEFINE lines straight into the settings (for compilers run without the executor).
    void Define(const std::string& Lines)
    {
        std::size_t at = 0;
        while (at < Lines.size()) {
            std::size_t end = Lines.find("\r\n", at);
            if (end == std::string::npos) end = Lines.size();
            const std::string line = Lines.substr(at, end - at);
            at = end + 2;
            if (line.rfind("DEFINE: ", 0) != 0) continue;
            const std::string rest = line.substr(8);
            const std::size_t s1 = rest.find(' '), s2 = rest.find(' ', s1 + 1);
            Set(rest.substr(0, s1), rest.substr(s1 + 1, s2 - s1 - 1),
                s2 == std::string::npos ? "" : rest.substr(s2 + 1));
        }
    }
    // The bounds of all items of each layer, by layer name.
    static std::map<std::string, Rectangle_Type> Bounds_By_Layer(Zb2D_Object& Doc)
    {
        std::map<std::int64_t, std::string> names;
        for (int i = 0; i < Doc.Header().LayerCount(); ++i)
            names[Doc.Header().GetLayerID(i)] = Doc.Header().GetLayerName(i);
        std::map<std::string, Rectangle_Type> out;
        for (int i = 0; i < Doc.Count(); ++i) {
            TZbBase* item = Doc.Items(i);
            if (!item) continue;
            const Rectangle_Type b = item->Bounds();
            auto [it, fresh] = out.try_emplace(names[item->LayerID()], b);
            if (fresh) continue;
            Rectangle_Type& r = it->second;
            r.X_Min = std::min(r.X_Min, b.X_Min);
            r.Y_Min = std::min(r.Y_Min, b.Y_Min);
            r.X_Max = std::max(r.X_Max, b.X_Max);
            r.Y_Max = std::max(r.Y_Max, b.Y_Max);
        }
        return out;
    }
    static bool Overlap(const Rectangle_Type& a, const Rectangle_Type& b)
    {
        return a.X_Min < b.X_Max && b.X_Min < a.X_Max && a.Y_Min < b.Y_Max && b.Y_Min < a.Y_Max;
    }
};

// Its distinct colours, for the "not one colour" check of a picture.
inline const char* Picture_Colours = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
print(json.dumps({'colours': len(im.getcolors(1 << 24)), 'width': im.size[0], 'height': im.size[1]}))
)";
