/*
 * Runs the local services on a fresh temporary folder, in steps of a sixtieth of a second.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "sdk/local/LocalServices.h"

// The stand-ins, in a data folder of their own.
class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() { services.emplace(folder); }

    ~LocalServicesTest() override {
        // Destroyed first, so that the services no longer use the folder when it is removed.
        services.reset();
        std::filesystem::remove_all(folder);
    }

    void Wait(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) services->Step(1 / 60.0f);
    }

    std::string Read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    // mkdtemp writes the unique name into the temporary string, which lives until the path has
    // copied it.
    const std::filesystem::path folder = mkdtemp(std::string(testing::TempDir() + "sdk-XXXXXX").data());
    std::optional<sdk::LocalServices> services;
};
