/*
 * Checks that only a regular file can be opened as one, and that a FIFO found where the game
 * expects a file is reported instead of waited on. Each FIFO read runs in a forked child, where
 * Thrown or Logged turns the exception or the log into text that RefusedAtOnce searches. The last
 * test reaches XML data through a linked folder and expects its faults to give the real path.
 */
#include "engine/base/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/audio/Speaker.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/draw/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/text/Font.h"
#include "sdk/ServiceSettings.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// Runs `read` in a child process: true if it ended by itself within ten seconds, having said that the file is not a
/// regular file.
bool RefusedAtOnce(const std::function<std::string()>& read) {
    // Opening a FIFO for reading normally blocks until a writer comes, so the read happens in a
    // child that alarm can end. SIGALRM then kills the child, WIFEXITED is false, and a hang
    // becomes a failed check instead of a stuck test run.
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        // _exit leaves without running the exit handlers and flushing the stream buffers that fork
        // copied from the parent.
        _exit(read().find("not a regular file") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives the message of the ResourceError that read throws, or an empty text if it throws nothing.
// Other exceptions pass through.
std::string Thrown(const std::function<void()>& read) {
    try {
        read();
    } catch (const ResourceError& error) {
        return error.what();
    }
    return "";
}

std::string Logged(const std::function<void()>& read) {
    std::string said;
    Log::Divert([&](Log::Level, std::string_view message) { said += message; });
    read();
    Log::Divert({});
    return said;
}

TEST(RegularFileTest, OnlyARegularFileOpensAndNothingWaits) {
    const TempFolder temp;
    const fs::path file = temp.path / "file", fifo = temp.path / "fifo", link = temp.path / "link";
    std::ofstream(file) << "text";
    mkfifo(fifo.c_str(), 0600);
    fs::create_symlink(file, link);
    EXPECT_EQ(RegularFile(file).ReadAll(), "text");
    EXPECT_EQ(RegularFile(link).ReadAll(), "text") << "built-in files may be links";
    // The link leads to the same readable file as above, so only the Refuse mode can cause the
    // failure.
    const RegularFile refused(link, RegularFile::Links::Refuse);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(refused.Problem(), "it is a link, which is not followed");
    for (const fs::path& odd : {fifo, temp.path}) {
        const RegularFile opened(odd);
        EXPECT_FALSE(opened.IsOpen()) << odd;
        EXPECT_EQ(opened.Problem(), "it is not a regular file") << odd;
    }
    EXPECT_EQ(RegularFile(temp.path / "missing").Error(), ENOENT);
}

TEST(RegularFileTest, AFifoInTheGamesOwnFilesIsNamedAndStopsNothing) {
    const TempFolder temp;
    const fs::path fifo = temp.path / "fifo";
    mkfifo(fifo.c_str(), 0600);
    // CheckSizes is handed the folder and not a file, so this FIFO has to lie there under the
    // list's own name.
    mkfifo((temp.path / "sizes.txt").c_str(), 0600);
    const struct {
        const char* what;
        std::function<std::string()> read;
    } cases[] = {
        {"a font", [&] { return Thrown([&] { Font::CheckFile(fifo); }); }},
        {"a sound", [&] { return Thrown([&] { Speaker::Check(fifo); }); }},
        {"a template or the strings", [&] { return Thrown([&] { XmlFile::Load(fifo); }); }},
        {"the service settings",
         [&]() -> std::string {
             // Thrown catches ResourceError alone, while this case accepts a std::runtime_error.
             try {
                 sdk::ServiceSettings settings(fifo);
             } catch (const std::runtime_error& error) {
                 return error.what();
             }
             return "";
         }},
        {"the list of sizes", [&] { return Logged([&] { Resources(temp.path).CheckSizes(); }); }},
        {"a picture", [&] { return Logged([&] {
                                Texture(fifo, {2, 2}).Level(0);
                            }); }},
    };
    for (const auto& [what, read] : cases) EXPECT_TRUE(RefusedAtOnce(read)) << what;
}

}  // namespace

namespace {

// The build and the script player reach data/ through links; a fault must send its reader to the file itself.
TEST(DataFileTest, AFaultNamesTheFileItselfNotTheLinkItWasReachedBy) {
    const TempFolder folder;
    create_directories(folder.path / "data/Level");
    std::ofstream(folder.path / "data/Level/Broken.xml") << "<Object>\n<Object></Object";
    std::ofstream(folder.path / "data/Level/Bare.xml") << "<Object/>";
    create_directory_symlink(folder.path / "data", folder.path / "copy");
    const fs::path real = canonical(folder.path / "data/Level");

    const std::string broken = Thrown([&] { Resources(folder.path / "copy").LoadXml("Level/Broken"); });
    // Cutting at the first colon and space drops the parser's wording: "/d/Broken.xml:2: reason"
    // becomes "/d/Broken.xml:2".
    EXPECT_EQ(broken.substr(0, broken.find(": ")), (real / "Broken.xml").string() + ":2");
    const std::string missing = Thrown([&] { Resources(folder.path / "copy").LoadXml("Level/Missing"); });
    // A file that could not be read has no line to name, so the path stands alone.
    EXPECT_EQ(missing, (real / "Missing.xml").string() + ": cannot be read");
    const auto bare = Resources(folder.path / "copy").LoadXml("Level/Bare");
    EXPECT_EQ(bare->Error(bare->Root("Object"), "x").what(), (real / "Bare.xml").string() + ":1: x");
}

}  // namespace
