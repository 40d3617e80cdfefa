#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Parse.h"

namespace {

// Written by the build beside the baked files.
constexpr const char* SizesFile = "sizes.txt";

}  // namespace

XmlFile::XmlFile(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    const auto result = document.load_buffer(this->text.data(), this->text.size());
    if (!result) FailAt(result.offset, result.description());
}

std::shared_ptr<XmlFile> XmlFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ThrowIfOutOfFiles(file);
        throw ResourceError(file, fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<XmlFile>(file.string(), std::move(text).str());
}

pugi::xml_node XmlFile::Root(std::string_view expected) const {
    const auto root = document.document_element();
    if (root.name() != expected) Fail(root, fmt::format("the root element must be <{}>", expected));
    return root;
}

void XmlFile::Fail(pugi::xml_node where, std::string_view message) const { FailAt(where.offset_debug(), message); }

ResourceError XmlFile::Error(pugi::xml_node where, std::string_view message) const {
    return ErrorAt(where.offset_debug(), message);
}

void XmlFile::FailAt(std::ptrdiff_t offset, std::string_view message) const { throw ErrorAt(offset, message); }

ResourceError XmlFile::ErrorAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return {name, fmt::format("{}:{}: {}", name, 1 + std::count(text.begin(), end, '\n'), message)};
}

std::filesystem::path Resources::DefaultFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/think-sideways";
    return !exists(programFolder / "data") && exists(installed) ? installed : programFolder / "data";
}

void Resources::CheckSizes() const {
    const std::filesystem::path list = File(SizesFile);
    std::ifstream in(list);
    if (!in) {
        ThrowIfOutOfFiles(list);
        return BrokenFiles::Report(list, fmt::format("{}: cannot be read", list.string()));
    }
    int line = 0;
    // A list cut to nothing would check nothing.
    if (in.peek() == std::ifstream::traits_type::eof()) {
        return BrokenFiles::Report(list, fmt::format("{} is empty, so no file can be checked", list.string()));
    }
    for (std::string entry; std::getline(in, entry);) {
        ++line;
        const std::size_t space = entry.find(' ');
        const auto expected = ParseNumber<std::uintmax_t>(std::string_view(entry).substr(0, space));
        if (space == std::string::npos || !expected) {
            return BrokenFiles::Report(list, fmt::format("{}:{}: expected a size and a path", list.string(), line));
        }
        const std::filesystem::path file = File(entry.substr(space + 1));
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        if (missing) {
            BrokenFiles::Report(file, fmt::format("{} is missing", file.string()));
        } else if (size != *expected) {
            BrokenFiles::Report(
                file, fmt::format("{} has {} bytes, not the {} that were installed", file.string(), size, *expected));
        }
    }
}

std::shared_ptr<XmlFile> Resources::LoadXml(std::string_view path) const { return XmlFile::Load(File(path) += ".xml"); }
