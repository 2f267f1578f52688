// The sources put names into SQL only through the one quoting helper: no string literal opens a
// name or text escape that a concatenated value then closes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(SQLText, NamesReachSQLOnlyThroughTheQuotingHelper)
{
    const fs::path root = fs::path(VN_TEST_DATA_DIR).parent_path().parent_path();
    ASSERT_TRUE(fs::exists(root / "platform" / "SQLPreprocessor.h")) << root;
    // A literal that ends inside "{id ..." or "{s ..." and goes on with "+": the text after it
    // could end the escape and run as SQL. Written in pieces so that this file does not match.
    const std::regex spliced(std::string("\\{(id|s)\\s[^\"}]*") + "\"\\s*\\+");
    const fs::path helper = root / "platform" / "SQLPreprocessor.cpp";
    std::vector<std::string> found;
    std::size_t files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name.front() == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h") || it->path() == helper) continue;
        ++files;
        std::ifstream in(it->path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, spliced))
                found.push_back(fs::relative(it->path(), root).string() + ":" + std::to_string(number) + ": " + line);
    }
    EXPECT_GT(files, 100u);
    std::ostringstream list;
    for (const std::string& f : found) list << f << "\n";
    EXPECT_TRUE(found.empty()) << "names spliced into SQL outside Id_Macro / QuoteSQLIdentifier:\n" << list.str();
}
