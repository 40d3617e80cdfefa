/*
 * Makes a new temporary folder before a test, removes it afterwards, and matches a thrown
 * runtime_error by a part of its message.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "tools/bake/Files.h"

namespace bake {

// Gives each test a folder of its own.
class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "bake-XXXXXX";
        // mkdtemp writes the name it chose over the X's in `pattern`.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static auto FailsWith(const std::string& text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    }

    std::filesystem::path folder;
};

}  // namespace bake
