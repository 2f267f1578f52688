/*
 * Runs the logged file routines on real files in a temporary folder and compares what they return,
 * what they leave on disk and which labelled messages they record. Many calls in a test share one
 * record, so messages pile up in call order, while the success flag follows the latest operation
 * and can turn true again after a failure. An empty description makes a routine fall back on a
 * general word such as "file" or "folder".
 */
#include "core/Logged_File_Ops.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Puts the severity in front of each text ("Error: ", "Info: "), so the comparisons also fail when
// a message is recorded with the wrong severity.
std::vector<std::string> Texts(const TZap_Conversion_Result& r)
{
    std::vector<std::string> out;
    for (int i = 0; i < r.Message_Count(); ++i) out.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    return out;
}

}  // namespace

TEST(LoggedFileOps, OutputAndFolderChecks)
{
    TempFolder tmp;
    struct Case {
        std::string name;
        bool ok;
        std::string error;
    };
    // A bare name has no folder part to check and passes. The file itself need not exist, only its
    // folder.
    const std::vector<Case> cases = {
        {"bare.txt", true, ""},
        {tmp.file("x.txt"), true, ""},
        {"", false, "Unable to save PNG output file because the output file name is blank."},
        {tmp.file("no/x.txt"), false,
         "Unable to save PNG output file because the output folder does not exist: " + tmp.file("no/x.txt")},
    };
    for (const Case& c : cases) {
        TZap_Conversion_Result r;
        // Filled beforehand to prove that a successful check clears the text, and does not merely
        // leave it alone.
        std::string error = "stale";
        EXPECT_EQ(Check_Output_File_Logged(c.name, "PNG output file", error, &r), c.ok) << c.name;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(r.Success(), c.ok);
        EXPECT_EQ(r.Message_Count(), c.ok ? 0 : 1);
    }
    TZap_Conversion_Result r;
    EXPECT_FALSE(Check_Folder_Logged(tmp.file("none"), "", &r));
    // A passing check records nothing, so three calls leave two messages.
    EXPECT_TRUE(Check_Folder_Logged(tmp.dir(), "", &r));
    EXPECT_FALSE(Check_Folder_Logged("", "backup folder", &r));
    EXPECT_EQ(Texts(r), (std::vector<std::string>{
                            "Error: Unable to use folder because the folder does not exist: " + tmp.file("none"),
                            "Error: Unable to use backup folder because the folder name is blank."}));
    EXPECT_FALSE(Check_Output_File_Logged("", "", nullptr));  // no record: only the result reports
}

TEST(LoggedFileOps, LocateForceAndDelete)
{
    TempFolder tmp;
    TZap_Conversion_Result r;
    const std::string f = tmp.file("in.txt");
    Write_Bytes(f, "x");
    EXPECT_TRUE(Locate_Input_File_Logged(f, "", &r));
    EXPECT_FALSE(Locate_Input_File_Logged(tmp.file("none.txt"), "grid file", &r));
    EXPECT_TRUE(Force_Folder_Logged(tmp.file("a/b/c"), "", &r));
    // Creating a folder that is already there succeeds again and records the same message a second
    // time, which is the fourth text and is not compared below.
    EXPECT_TRUE(Force_Folder_Logged(tmp.file("a/b/c"), "", &r));
    EXPECT_FALSE(Force_Folder_Logged(f + "/sub", "output folder", &r));  // a file stands in the way
    EXPECT_TRUE(Delete_File_Logged(f, "", false, &r));
    EXPECT_FALSE(std::filesystem::exists(f));
    // The file was deleted just above. Here a missing file counts as success with an Info message,
    // whereas the plain delete below treats it as an error.
    EXPECT_TRUE(Delete_File_If_Present(f, "log", &r));
    EXPECT_TRUE(r.Success());
    EXPECT_FALSE(Delete_File_Logged(f, "", false, &r));
    EXPECT_FALSE(r.Success());
    const std::vector<std::string> t = Texts(r);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "Info: Located input file (" + f + ").");
    EXPECT_EQ(t[1], "Error: Unable to locate grid file (" + tmp.file("none.txt") + ").");
    EXPECT_EQ(t[2], "Info: Verified folder (" + tmp.file("a/b/c") + ").");
    // Only the start is compared, since the reason that follows comes from the failed creation and
    // its wording is not fixed here.
    EXPECT_EQ(t[4].rfind("Error: Unable to create output folder (" + f + "/sub): ", 0), 0u) << t[4];
    EXPECT_EQ(t[5], "Info: Deleted file (" + f + ").");
    EXPECT_EQ(t[6], "Info: Skipped missing log (" + f + ").");
    EXPECT_EQ(t[7], "Error: Unable to delete file: file does not exist (" + f + ").");
}

TEST(LoggedFileOps, CopyKeepsTheTargetUnlessAskedToReplaceIt)
{
    TempFolder tmp;
    const std::string src = tmp.file("src.txt"), dst = tmp.file("dst.txt");
    Write_Bytes(src, "new");
    Write_Bytes(dst, "old");
    TZap_Conversion_Result r;
    // Without permission to replace, the copy fails and the old content must survive.
    EXPECT_FALSE(Copy_File_Logged(src, dst, "", false, &r));
    EXPECT_EQ(Read_Bytes(dst), "old");
    EXPECT_TRUE(Copy_File_Logged(src, dst, "", true, &r));
    EXPECT_EQ(Read_Bytes(dst), "new");
    // A failed output check leaves exactly its own message.
    EXPECT_FALSE(Copy_File_Logged(src, tmp.file("no/dst.txt"), "template", true, &r));
    EXPECT_FALSE(Copy_File_Logged(tmp.file("none"), dst, "", true, &r));
    const std::vector<std::string> t = Texts(r);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].rfind("Error: Unable to copy file from " + src + " to " + dst + ": ", 0), 0u) << t[0];
    EXPECT_EQ(t[1], "Info: Copied file from " + src + " to " + dst + ".");
    EXPECT_EQ(t[2], "Error: Unable to save template because the output folder does not exist: " + tmp.file("no/dst.txt"));
    EXPECT_EQ(t[3], "Error: Unable to copy file: source file does not exist (" + tmp.file("none") + ").");
    // Neither the successful copies nor the failed ones may leave a temporary file in the folder.
    for (const std::string& n : tmp.names()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST(LoggedFileOps, CopyListedFilesCountsEveryEntry)
{
    TempFolder tmp;
    std::filesystem::create_directory(tmp.file("in"));
    Write_Bytes(tmp.file("in/a.txt"), "a");
    // One entry of each kind: a name to be trimmed, a blank one that is passed over without a
    // message, and one with no file, which only earns a warning. All three count in the total,
    // hence "1 of 3", and the call still succeeds.
    const std::vector<std::string> list = {" a.txt ", "", "missing.txt"};
    TZap_Conversion_Result r;
    // The output folder does not exist yet, nor does its parent; the routine creates both.
    EXPECT_TRUE(Copy_Listed_Files_Logged(&list, tmp.file("in"), tmp.file("out/deep"), &r));
    EXPECT_TRUE(r.Success());
    EXPECT_EQ(Read_Bytes(tmp.file("out/deep/a.txt")), "a");
    EXPECT_EQ(Texts(r), (std::vector<std::string>{
                            "Info: Copied " + tmp.file("in/a.txt") + " to " + tmp.file("out/deep/a.txt") + ".",
                            "Warning: Input file does not exist: " + tmp.file("in/missing.txt"),
                            "Info: Copied 1 of 3 listed files."}));
    TZap_Conversion_Result n;
    EXPECT_FALSE(Copy_Listed_Files_Logged(nullptr, "", tmp.dir(), &n));
    EXPECT_FALSE(Copy_Listed_Files_Logged(&list, "", "", &n));
    EXPECT_EQ(Texts(n), (std::vector<std::string>{"Error: File list is nil.", "Error: Output folder is blank."}));
}

TEST(LoggedFileOps, StreamsSaveAndLoadWholeFiles)
{
    TempFolder tmp;
    const std::string f = tmp.file("s.bin");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "abc".
    TMemoryStream out(std::string("abc\0def", 7));
    out.SetPosition(2);
    TZap_Conversion_Result r;
    EXPECT_TRUE(Save_Stream_Logged(f, &out, &r));
    // The whole stream is written, not just what follows position 2, and the caller's position is
    // put back.
    EXPECT_EQ(out.Position(), 2);
    EXPECT_EQ(Read_Bytes(f), std::string("abc\0def", 7));

    Write_Bytes(f, "xy");
    // Longer than the file, so any leftover of the old content would show. Loading replaces
    // everything and rewinds to 0.
    TMemoryStream in("a much longer previous content");
    in.SetPosition(5);
    EXPECT_TRUE(Load_Stream_Logged(f, &in, &r));
    EXPECT_EQ(in.ToString(), "xy");
    EXPECT_EQ(in.Position(), 0);

    EXPECT_FALSE(Save_Stream_Logged(tmp.file("no/s.bin"), &out, &r));
    EXPECT_FALSE(Load_Stream_Logged(tmp.file("none"), &in, &r));
    EXPECT_FALSE(Save_Stream_Logged(f, nullptr, &r));
    EXPECT_EQ(Texts(r), (std::vector<std::string>{
                            "Info: Wrote 7 stream bytes to " + f + ".",
                            "Info: Loaded 2 stream bytes from " + f + ".",
                            "Error: Unable to save stream output file because the output folder does not exist: " +
                                tmp.file("no/s.bin"),
                            "Error: Input file does not exist: " + tmp.file("none"),
                            "Error: Input stream is nil."}));
}

TEST(LoggedFileOps, SuccessTellsTheLastOperation)
{
    TempFolder tmp;
    TZap_Conversion_Result r;
    EXPECT_FALSE(Locate_Input_File_Logged(tmp.file("none"), "", &r));
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(Check_Folder_Logged(tmp.dir(), "", &r));
    EXPECT_TRUE(r.Success());
    // The output check succeeds inside the save, but the save's own error has the last word.
    if (::geteuid() != 0) {
        // Mode 0500 allows reading and entering the folder but no new files in it. Root is not
        // held back by this, so the block is skipped for it. The mode is restored afterwards to
        // make the folder writable again.
        ASSERT_EQ(::chmod(tmp.dir().c_str(), 0500), 0);
        TMemoryStream s("x");
        EXPECT_FALSE(Save_Stream_Logged(tmp.file("denied.bin"), &s, &r));
        EXPECT_FALSE(r.Success());
        ::chmod(tmp.dir().c_str(), 0700);
    }
}

TEST(LoggedFileOps, QualifyFileName)
{
    // A name is joined to the folder only when it has no folder part of its own. An empty name
    // stays empty, an empty folder adds nothing, and a folder that already ends in a slash gets no
    // second one.
    EXPECT_EQ(Qualify_File_Name("", "/d"), "");
    EXPECT_EQ(Qualify_File_Name("a.txt", "/d"), "/d/a.txt");
    EXPECT_EQ(Qualify_File_Name("a.txt", "/d/"), "/d/a.txt");
    EXPECT_EQ(Qualify_File_Name("a.txt", ""), "a.txt");
    EXPECT_EQ(Qualify_File_Name("x/a.txt", "/d"), "x/a.txt");
}
