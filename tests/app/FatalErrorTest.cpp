#include "app/FatalError.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Ten pixels a character, as a fixed-width font draws it.
int Measure(std::string_view text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count * 10;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FatalErrorTest, AMessageBoxOnlyWhereAPersonCanSeeIt) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* driver;
        bool shown;
    };
    const Case cases[] = {
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", "wayland", true},
        {":1", nullptr, "x11", true},
        {nullptr, nullptr, nullptr, false},
        {"", "", nullptr, false},
        // As the tests run, where a box would wait for ever.
        {":0", nullptr, "dummy", false},
        {":0", nullptr, "offscreen", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanShowMessageBox(c.x11, c.wayland, c.driver), c.shown)
            << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
    }
}

TEST(FatalErrorTest, TheBoxTextIsWrappedToTheDisplay) {
    using testing::ElementsAre;
    // What fits stays as it is.
    EXPECT_EQ(WrapToWidth("Think Sideways cannot start", 400, Measure), "Think Sideways cannot start");
    // Lines break at spaces and are as full as the width lets them be.
    EXPECT_THAT(Lines(WrapToWidth("one two three four five six", 140, Measure)),
                ElementsAre("one two three", "four five six"));
    // A command goes whole to the next line rather than be split at its spaces, with what clings to it.
    EXPECT_THAT(Lines(WrapToWidth("close it with \"chmod go-w /home/a/x\", or not", 280, Measure)),
                ElementsAre("close it with", "\"chmod go-w /home/a/x\", or", "not"));
    // The message's own lines stay.
    EXPECT_THAT(Lines(WrapToWidth("first\n\nsecond line", 300, Measure)), ElementsAre("first", "", "second line"));
}

TEST(FatalErrorTest, WhatIsWiderThanALineIsBrokenWhereItCanBe) {
    using testing::ElementsAre;
    // After a slash of the path, when the command cannot fit a line of its own.
    EXPECT_THAT(Lines(WrapToWidth("with \"chmod u+rwx /home/someone/.local/share/game\"", 200, Measure)),
                ElementsAre("with", "\"chmod u+rwx /home/", "someone/.local/", "share/game\""));
    // Else between characters, never inside one; a slash that begins it is no place to break.
    EXPECT_THAT(Lines(WrapToWidth("in /überlangername", 60, Measure)), ElementsAre("in", "/überl", "angern", "ame"));
    // Every line fits, and nothing is lost.
    const std::string message =
        "Think Sideways cannot keep its progress in /home/someone/.local/share/think-sideways: others can write in "
        "it, and so delete or change the progress in it: close it with \"chmod go-w "
        "/home/someone/.local/share/think-sideways\", or name another folder with --data-dir";
    for (const int width : {120, 350, 560, 760}) {
        std::string joined;
        for (const std::string& line : Lines(WrapToWidth(message, width, Measure))) {
            EXPECT_LE(Measure(line), width) << line;
            joined += line;
        }
        std::string unspaced = message;
        std::erase(unspaced, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, unspaced) << width;
    }
}

}  // namespace
