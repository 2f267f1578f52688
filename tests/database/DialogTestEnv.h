#pragma once
// The environment of the dialog tests: the program's folders in a private test folder (the
// shipped tables, a configuration folder with its settings file), the progress window whose
// messages the scripted dialogs answer, and a project dictionary copied from the master as the
// program's own.

#include "tests/database/DbTestEnv.h"

#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"

#include <QApplication>
#include <QMouseEvent>

#include <filesystem>
#include <memory>

class TDialogTestEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.dir() + "data");
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Master_Folder());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        system = Open_Project_Dictionary(dict, tmp.dir(), log);
        dmDict = &dict;
    }
    void TearDown() override
    {
        dmDict = nullptr;
        dict.CloseDictionary();
        Free_Devavu();
        DNA = nullptr;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string system;   // the project's dictionary folder
};

// A mouse event of the left button at a point of a view's viewport, with the keys, as a user's.
inline void Send_Mouse(QWidget* viewport, QEvent::Type type, const QPointF& at, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  keys);
    QApplication::sendEvent(viewport, &e);
}
