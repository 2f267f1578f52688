// The shipped master dictionary is made from its readable source and stays in step with it.

#include "tests/database/DbTestEnv.h"
#include "tests/database/MasterSource.h"

#include <cstdlib>

TEST(MasterDictionary, ShippedFilesAreTheOnesTheSourceGives)
{
    const TMasterSource source = Parse_Master_Source(Master_Folder() + "Master_Dictionary.txt");
    const bool write = std::getenv("VN_WRITE_MASTER_DICTIONARY") != nullptr;
    TempFolder tmp;
    const std::string out = write ? Master_Folder() : tmp.dir();
    Build_Master_Dictionary(source, out);
    if (write) GTEST_SKIP() << "master dictionary written to " << out;
    for (const auto& f : kMasterFiles)
        EXPECT_TRUE(Read_Bytes(out + f) == Read_Bytes(Master_Folder() + f))
            << f << " differs from tables/Master_Dictionary.txt: run scripts/make-master-dictionary.sh";
}
