/*
 * Sets up the coordinate services once for the whole test program, over a temporary share folder
 * and the shipped tables, and takes them down at the end.
 */
#include "tests/coords/CoordsTestEnv.h"

#include "coords/CoordServicesSetup.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TempFolder> Share;
std::unique_ptr<TDialog_Recorder> Quiet_Dialogs;

class Coords_Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Quiet_Dialogs = std::make_unique<TDialog_Recorder>();
        Share = std::make_unique<TempFolder>();
        Register_Coordinate_Services({Share->dir(), VN_TABLES_DIR});
    }
    void TearDown() override
    {
        // Unregistering comes first, while the share folder and dialog recorder still exist.
        Unregister_Coordinate_Services();
        Share.reset();
        Quiet_Dialogs.reset();
    }
};

[[maybe_unused]] ::testing::Environment* const Env = ::testing::AddGlobalTestEnvironment(new Coords_Environment);

} // namespace

const std::string& Test_Share_Folder()
{
    // Refreshed on each call, and empty outside the span between SetUp and TearDown.
    static std::string dir;
    dir = Share ? Share->dir() : std::string();
    return dir;
}
