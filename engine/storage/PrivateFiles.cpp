#include "engine/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return !folder.empty();
    if (folder.has_relative_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
    return std::filesystem::is_directory(folder, error);
}

void MakeFile(const std::filesystem::path& file) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) close(made);
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        chmod(file.c_str(), status.st_mode & S_IRWXU);
    }
}

bool IsOdd(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace PrivateFiles
