/*
 * Gives the settings tests a folder of their own, a record of what is logged, and ways to make
 * writes fail or to run code in a forked child. The constructor diverts the log into `warnings`
 * and `messages`. A child changes only its own copies of these members, so the parent learns of
 * its work through the exit status, a report file or what it left in the folder.
 */
#pragma once

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        // With a soft limit of 0, writes to regular files fail; the hard limit is kept so that the
        // destructor can raise the soft one again.
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Initialised before the constructor's body runs, so SIGXFSZ is already ignored when the limit
    // drops. Its default action would kill the process instead of failing the write.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest() {
        Log::Divert([this](Log::Level, std::string_view message) {
            ++warnings;
            messages.emplace_back(message);
        });
    }
    ~SettingsStoreTest() override {
        Log::Divert({});
        std::filesystem::remove_all(folder);
    }

    void SaveMany(const std::string& prefix) {
        SettingsStore store(folder);
        for (int i = 0; i < Many; ++i) {
            store.SetInt(prefix + std::to_string(i), i);
            store.Save();
        }
    }

    // The caller must wait for the child. `_exit` skips the fixture's destructor, which would
    // remove the folder under the parent.
    static pid_t InAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(0);
    }

    /// Runs `work` in a child process as an ordinary account, which file permissions bind, and returns what it
    /// reports: empty if all went well.
    std::string AsOrdinaryAccount(const std::function<std::string()>& work) const {
        constexpr uid_t nobody = 65534;
        std::filesystem::create_directories(folder);
        const std::filesystem::path report = folder.string() + ".report";
        const pid_t child = fork();
        if (child == 0) {
            // `setuid` comes last, as the steps before it need root.
            if (geteuid() == 0 && (chown(folder.c_str(), nobody, nobody) != 0 || setgroups(0, nullptr) != 0 ||
                                   setgid(nobody) != 0 || setuid(nobody) != 0)) {
                _exit(2);
            }
            std::ofstream(report) << work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::string said;
        std::getline(std::ifstream(report), said);
        std::filesystem::remove(report);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : fmt::format("the child ended with {}", status);
    }

    /// Runs `work` in a child process and says whether it ended by itself within ten seconds.
    static bool EndsSoon(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            // SIGALRM kills a child that hangs, so `WIFEXITED` is false.
            alarm(10);
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static constexpr int Many = 750;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("sideways settings?{}", getpid());
    const std::filesystem::path file = folder / "settings.db";
    int warnings = 0;
    std::vector<std::string> messages;
};
