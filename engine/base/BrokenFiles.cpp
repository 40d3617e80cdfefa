#include "engine/base/BrokenFiles.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace BrokenFiles {
namespace {

std::mutex guard;
std::vector<std::string> logged;
std::vector<std::filesystem::path> files;

}  // namespace

void Report(const std::filesystem::path& file, const std::string& message) {
    {
        const std::scoped_lock lock(guard);
        if (std::ranges::find(logged, message) != logged.end()) return;
        logged.push_back(message);
        // One file can fail in many ways, a strings file once for each text: the player hears of it once.
        if (std::ranges::find(files, file) == files.end()) files.push_back(file);
    }
    Log::Error("{}", message);
}

void Report(const ResourceError& error) { Report(error.file, error.what()); }

std::vector<std::filesystem::path> Since(std::size_t first) {
    const std::scoped_lock lock(guard);
    return {files.begin() + static_cast<std::ptrdiff_t>(std::min(first, files.size())), files.end()};
}

void Forget() {
    const std::scoped_lock lock(guard);
    logged.clear();
    files.clear();
}

}  // namespace BrokenFiles
