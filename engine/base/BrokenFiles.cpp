#include "engine/base/BrokenFiles.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Log.h"

namespace BrokenFiles {
namespace {

std::mutex guard;
std::vector<std::string> reported;

}  // namespace

void Report(const std::string& message) {
    {
        const std::scoped_lock lock(guard);
        if (std::ranges::find(reported, message) != reported.end()) return;
        reported.push_back(message);
    }
    Log::Error("{}", message);
}

std::vector<std::string> Since(std::size_t first) {
    const std::scoped_lock lock(guard);
    return {reported.begin() + static_cast<std::ptrdiff_t>(std::min(first, reported.size())), reported.end()};
}

void Forget() {
    const std::scoped_lock lock(guard);
    reported.clear();
}

}  // namespace BrokenFiles
