/*
 * Builds small folder trees in a temporary folder and checks which path the search returns. The
 * order of the folders decides first, and an exact name beats other spellings just within one
 * folder. If no folder holds a matching file, the result is empty.
 */
#include "display/find_data_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

class FindDataFile : public testing::Test {
protected:
    std::filesystem::path folder(const char* name) {
        const std::filesystem::path path = temp_.path() / name;
        std::filesystem::create_directories(path);
        return path;
    }
    // The temporary stream closes at the end of the statement, so the file exists before the
    // search runs.
    void write(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

    TempFolder temp_;
};

}  // namespace

TEST_F(FindDataFile, TakesTheFirstFolderInOrderThatHoldsTheFile) {
    const auto first = folder("first"), second = folder("second"), third = folder("third");
    write(second / "MOONSCOP.SL9");
    write(third / "MOONSCOP.SL9");
    EXPECT_EQ(findDataFile({first, second, third}, "MOONSCOP.SL9"), second / "MOONSCOP.SL9");
    // Swapping the order changes the result, so the order of the list counts and not that of the
    // names.
    EXPECT_EQ(findDataFile({third, second}, "MOONSCOP.SL9"), third / "MOONSCOP.SL9");
    EXPECT_EQ(findDataFile({first}, "MOONSCOP.SL9"), std::nullopt);
    EXPECT_EQ(findDataFile({}, "MOONSCOP.SL9"), std::nullopt);
}

TEST_F(FindDataFile, MatchesTheNameRegardlessOfCase) {
    const auto lower = folder("lower"), mixed = folder("mixed"), both = folder("both");
    write(lower / "moonscop.sl9");
    write(mixed / "MoonScop.Sl9");
    // This and the three names in one folder need a file system that tells upper and lower case
    // apart.
    write(both / "moonscop.sl9");
    write(both / "MOONSCOP.SL9");
    write(both / "Moonscop.sl9");
    EXPECT_EQ(findDataFile({lower}, "MOONSCOP.SL9"), lower / "moonscop.sl9");
    EXPECT_EQ(findDataFile({mixed}, "MOONSCOP.SL9"), mixed / "MoonScop.Sl9");
    // The exact name wins; otherwise the first name in byte order, whatever the folder's.
    EXPECT_EQ(findDataFile({both}, "Moonscop.sl9"), both / "Moonscop.sl9");
    // No name matches exactly here. Capitals come before small letters in byte order, so
    // MOONSCOP.SL9 precedes Moonscop.sl9 and moonscop.sl9.
    EXPECT_EQ(findDataFile({both}, "moonscop.SL9"), both / "MOONSCOP.SL9");
    // A case-insensitive match in an earlier folder comes before an exact one in a later.
    EXPECT_EQ(findDataFile({lower, both}, "MOONSCOP.SL9"), lower / "moonscop.sl9");
}

TEST_F(FindDataFile, PassesOverWhatIsNoFileAndFoldersThatAreNotThere) {
    const auto holder = folder("holder"), file = folder("file");
    // Folders with a matching name, exact or not, must not count as the file.
    std::filesystem::create_directory(holder / "MOONSCOP.SL9");
    std::filesystem::create_directory(holder / "moonscop.sl9");
    // One name is a character too long and the other one too short, so a comparison of just a part
    // of the name would find them.
    write(file / "MOONSCOP.SL9X");
    write(file / "OONSCOP.SL9");
    EXPECT_EQ(findDataFile({holder, file, temp_.path() / "missing"}, "MOONSCOP.SL9"), std::nullopt);
    write(file / "moonscop.sl9");
    EXPECT_EQ(findDataFile({temp_.path() / "missing", holder, file}, "MOONSCOP.SL9"),
              file / "moonscop.sl9");
}
