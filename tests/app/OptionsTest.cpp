/*
 * Runs ReadOptions on made-up command lines and checks where progress is kept and which values are
 * refused. An accepted line gives Options, and a refused one gives an exit code. Homes must be set
 * up before the line is read, because the default folder depends on HOME and XDG_DATA_HOME.
 */
#include "app/Options.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Sets HOME and XDG_DATA_HOME, or unsets those given as none, while it lives.
class Homes {
public:
    Homes(std::optional<std::string> home, std::optional<std::string> data) {
        Set("HOME", std::move(home));
        Set("XDG_DATA_HOME", std::move(data));
    }
    ~Homes() {
        for (const auto& [name, value] : before) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        before[name] = old ? std::optional<std::string>(old) : std::nullopt;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    // A name without a value was not set before, and is unset again at the end.
    std::map<const char*, std::optional<std::string>> before;
};

std::variant<Options, int> Read(std::vector<std::string> words) {
    words.insert(words.begin(), "sideways");
    std::vector<char*> argv;
    // The pointers lead into `words`, which must not change from here until ReadOptions returns.
    for (std::string& word : words) argv.push_back(word.data());
    return ReadOptions(static_cast<int>(argv.size()), argv.data());
}

fs::path DataFolder(std::vector<std::string> words = {}) {
    const auto read = Read(std::move(words));
    // "(stopped)" equals no expected folder, so a refused line fails the comparison.
    return std::holds_alternative<Options>(read) ? std::get<Options>(read).game.engine.dataFolder : "(stopped)";
}

// Comes from the account database, which does not depend on HOME.
const fs::path AccountData = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/think-sideways";

TEST(OptionsTest, ProgressGoesUnderTheDataHomeOrElseTheHome) {
    {
        const Homes homes("/home/someone", "/data");
        EXPECT_EQ(DataFolder(), "/data/think-sideways");
    }
    {
        // A relative XDG_DATA_HOME is passed over.
        const Homes homes("/home/someone", "relative");
        EXPECT_EQ(DataFolder(), "/home/someone/.local/share/think-sideways");
    }
}

TEST(OptionsTest, WithNeitherHomeTheAccountsHomeIsUsedNeverTheCurrentFolder) {
    // Homes that are unset, empty or relative all count as none.
    for (const auto& [home, data] :
         {std::pair<std::optional<std::string>, std::optional<std::string>>{}, {"", ""}, {".", std::nullopt}}) {
        const Homes homes(home, data);
        EXPECT_EQ(DataFolder(), AccountData);
        EXPECT_EQ(DataFolder({"--data-dir", "/elsewhere"}), "/elsewhere");
    }
}

TEST(OptionsTest, AnEmptyDataFolderIsRefused) {
    const auto read = Read({"--data-dir", ""});
    ASSERT_TRUE(std::holds_alternative<int>(read));
    EXPECT_NE(std::get<int>(read), 0);
}

TEST(OptionsTest, APositionOutsideThePlayOrderIsRefusedNotFolded) {
    // 1 to 105 are taken, and 106 must not wrap round to 1.
    for (const auto& [position, taken] :
         {std::pair{"1", true}, {"105", true}, {"0", false}, {"106", false}, {"200", false}, {"-3", false}}) {
        const auto read = Read({"--debug", "--position", position, "--data-dir", "/elsewhere"});
        EXPECT_EQ(std::holds_alternative<Options>(read), taken) << position;
        if (taken) {
            EXPECT_EQ(std::get<Options>(read).game.position, std::stoi(position));
        }
    }
}

}  // namespace
