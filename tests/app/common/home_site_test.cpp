#include "app/common/home_site.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "common/output_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Sets a variable for one test and puts back what was there.
struct Variable {
    Variable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Variable() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> before;
};

TEST(HomeSite, IsUnderXdgConfigHomeElseUnderHomesConfig) {
    {
        const Variable config("XDG_CONFIG_HOME", "/somewhere/config"), home("HOME", "/home/u");
        EXPECT_EQ(homeSitePath(), "/somewhere/config/moonscope/site");
    }
    {
        const Variable config("XDG_CONFIG_HOME", ""), home("HOME", "/home/u");
        EXPECT_EQ(homeSitePath(), "/home/u/.config/moonscope/site");
    }
    const Variable config("XDG_CONFIG_HOME", nullptr), home("HOME", nullptr);
    EXPECT_EQ(homeSitePath(), std::nullopt);
    EXPECT_EQ(readHomeSite(), std::nullopt);
    EXPECT_THROW(saveHomeSite({{52.52, 13.4}, ""}), HomeSiteError);
}

TEST(HomeSite, IsWrittenWholeInAFolderMadeForItAndReadBackTheSame) {
    const TempFolder folder;
    const Variable config("XDG_CONFIG_HOME", (folder.path() / "config").c_str());
    EXPECT_EQ(readHomeSite(), std::nullopt);  // none saved yet
    const std::filesystem::path file = saveHomeSite({{52.52, 13.405}, "Berlin"});
    EXPECT_EQ(file, folder.path() / "config/moonscope/site");
    const std::optional<HomeSite> read = readHomeSite();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->site.latitudeDegrees, 52.52);
    EXPECT_EQ(read->site.longitudeDegrees, 13.405);
    EXPECT_EQ(read->name, "Berlin");
    EXPECT_EQ(siteNameOf(*read), "Berlin, latitude 52.5200, longitude 13.4050");

    // A new site replaces the old whole: no name is left over from it.
    saveHomeSite({{-33.87, 151.21}, ""});
    EXPECT_EQ(readHomeSite()->name, "");
    EXPECT_EQ(siteNameOf(*readHomeSite()), "latitude -33.8700, longitude 151.2100");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(HomeSite, RefusesAFileThatIsNoSiteWithOneLineNamingIt) {
    const TempFolder folder;
    const Variable config("XDG_CONFIG_HOME", folder.path().c_str());
    std::filesystem::create_directories(folder.path() / "moonscope");
    const struct {
        std::string content, named;
    } cases[] = {
        {"site 91,0\n", "line 1"},
        {"# mine\nsite 52.52\n", "line 2"},
        {"site nan,0\n", "\"nan,0\""},
        {"site 52.52,13.4\nplace Berlin\n", "\"place Berlin\""},
        {"site 52.52,13.4\nname\n", "no name"},
        {"name Berlin\n", "no line"},
        {"", "no line"},
        {"site 52.52,13.4\nsite 1,2\x01\n", "\"1,2?\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        folder.write("moonscope/site", c.content);
        try {
            readHomeSite();
            ADD_FAILURE() << "accepted";
        } catch (const HomeSiteError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find((folder.path() / "moonscope/site").string()), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    // A folder where the file should be cannot be read as one.
    std::filesystem::remove(folder.path() / "moonscope/site");
    std::filesystem::create_directory(folder.path() / "moonscope/site");
    EXPECT_THROW(readHomeSite(), HomeSiteError);
    EXPECT_THROW(saveHomeSite({{0, 0}, ""}), OutputFileError);
}

TEST(HomeSite, NamesAFolderWithALineBreakOnOneLine) {
    const TempFolder folder;
    const std::filesystem::path odd = folder.path() / "a\nb";
    std::filesystem::create_directories(odd / "moonscope");
    std::ofstream(odd / "moonscope/site") << "site 1\n";
    const Variable config("XDG_CONFIG_HOME", odd.c_str());
    try {
        readHomeSite();
        ADD_FAILURE() << "accepted";
    } catch (const HomeSiteError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_NE(message.find("a?b/moonscope/site"), std::string::npos) << message;
    }
}

TEST(SiteOfText, TakesLatitudeCommaLongitudeInRange) {
    EXPECT_EQ(siteOfText("-90,180")->latitudeDegrees, -90);
    EXPECT_EQ(siteOfText("52.52,13.4")->longitudeDegrees, 13.4);
    for (const char* bad : {"52.52", "91,0", "0,-181", "1,2,3", " 1,2", "inf,0", ",", "a,b"})
        EXPECT_EQ(siteOfText(bad), std::nullopt) << bad;
}

}  // namespace
