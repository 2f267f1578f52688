/*
 * Takes over the process-wide extra compilers for the lifetime of one object. The constructor
 * empties each scene and map slot, keeps what the setters return, and then lets five command
 * families install theirs. The destructor moves the kept compilers back, so the object has to
 * outlive the compiling under test.
 */
#pragma once
// The scene and map extras as the program's start-up installs them from their families, for one
// test: the compilers installed before are put back when it ends.

#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/infrastructure/Infrastructure_Commands.h"
#include "compilers/mapcontent/Map_Content_Commands.h"
#include "compilers/mapshapes/Map_Shape_Commands.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/striplog3d/Striplog_3D_Commands.h"

#include <map>
#include <utility>

class TFamily_Extras {
public:
    TFamily_Extras()
    {
        // The enum values are used as a range from 0 to Files, so an extra added after Files would
        // be neither emptied here nor put back later.
        for (int e = 0; e <= static_cast<int>(TScene_Extra::Files); ++e)
            scene[static_cast<TScene_Extra>(e)] = Set_Scene_Extra(static_cast<TScene_Extra>(e), {});
        for (int e = 0; e <= static_cast<int>(TDiagram_Extra::Slice_Annotation); ++e)
            map[static_cast<TDiagram_Extra>(e)] = Set_Diagram_Extra(static_cast<TDiagram_Extra>(e), {});
        peripherals = Set_Peripherals_Version_Check({});
        Striplog_3D_Commands::Install_Extra_Compilers();
        Scene_Content_Commands::Install_Extra_Compilers();
        Map_Shape_Commands::Install_Extra_Compilers();
        Infrastructure_Commands::Install_Extra_Compilers();
        Map_Content_Commands::Install_Extra_Compilers();
    }
    ~TFamily_Extras()
    {
        for (auto& [e, c] : scene) Set_Scene_Extra(e, std::move(c));
        for (auto& [e, c] : map) Set_Diagram_Extra(e, std::move(c));
        Set_Peripherals_Version_Check(std::move(peripherals));
    }
    // A copy would put the saved compilers back a second time.
    TFamily_Extras(const TFamily_Extras&) = delete;
    TFamily_Extras& operator=(const TFamily_Extras&) = delete;

private:
    std::map<TScene_Extra, TScene_Extra_Compiler> scene;
    std::map<TDiagram_Extra, TDiagram_Extra_Compiler> map;
    TPeripherals_Version_Check peripherals;
};
