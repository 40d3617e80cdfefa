/*
 * Loads XML documents whose errors name file and line, finds the data folder, and checks the
 * installed files against a list of sizes. XmlFile keeps the text beside the parsed tree, because
 * ErrorAt turns a node's offset into a line number by counting newlines in it. Loading throws on
 * the first fault, while CheckSizes hands what it finds to BrokenFiles and goes on past a missing
 * or wrongly sized file.
 */
#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/RegularFile.h"

namespace {

// Written by the build beside the baked files.
constexpr const char* SizesFile = "sizes.txt";

/// Only what is not plain from "cannot be read" alone.
std::string Reason(const RegularFile& file) {
    return file.IsOpen() || file.Error() == ENOENT ? "" : ": " + file.Problem();
}

/// The file as its author knows it: the build and the script player reach data/ through links, and a path through
/// a temporary folder's link would send the reader to a copy.
std::string Shown(const std::filesystem::path& file) {
    std::error_code error;
    // The weak form also resolves a path whose last parts do not exist, so a missing file still
    // gets a full name.
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
    return (error ? file : real).string();
}

}  // namespace

XmlFile::XmlFile(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    const auto result = document.load_buffer(this->text.data(), this->text.size());
    if (!result) FailAt(result.offset, result.description());
}

std::shared_ptr<XmlFile> XmlFile::Load(const std::filesystem::path& file) {
    const RegularFile in(file);
    auto text = in.ReadAll();
    if (!text) {
        ThrowIfOutOfFiles(file, in.Error());
        throw ResourceError(file, fmt::format("{}: cannot be read{}", Shown(file), Reason(in)));
    }
    return std::make_shared<XmlFile>(Shown(file), std::move(*text));
}

pugi::xml_node XmlFile::Root(std::string_view expected) const {
    const auto root = document.document_element();
    // A document without a root element gives a null node, whose name is empty, so it fails here
    // too.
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
    // Data beside the program wins, and is also the answer if neither folder exists. For a program
    // in /usr/bin the installed folder is sought under /usr/share.
    return !exists(programFolder / "data") && exists(installed) ? installed : programFolder / "data";
}

void Resources::CheckSizes() const {
    const std::filesystem::path list = File(SizesFile);
    const RegularFile opened(list);
    const auto text = opened.ReadAll();
    if (!text) {
        ThrowIfOutOfFiles(list, opened.Error());
        return BrokenFiles::Report(list, fmt::format("{}: cannot be read{}", list.string(), Reason(opened)));
    }
    std::istringstream in(*text);
    int line = 0;
    // A list cut to nothing would check nothing.
    if (text->empty()) {
        return BrokenFiles::Report(list, fmt::format("{} is empty, so no file can be checked", list.string()));
    }
    for (std::string entry; std::getline(in, entry);) {
        ++line;
        const std::size_t space = entry.find(' ');
        // Without a space the whole line is parsed as the number, so the position is tested as
        // well. Only the first space divides: "120 a b.xml" means 120 bytes for "a b.xml".
        const auto expected = ParseNumber<std::uintmax_t>(std::string_view(entry).substr(0, space));
        if (space == std::string::npos || !expected) {
            // A malformed line ends the check, and the entries after it are not looked at.
            return BrokenFiles::Report(list, fmt::format("{}:{}: expected a size and a path", list.string(), line));
        }
        const std::filesystem::path file = File(entry.substr(space + 1));
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        // On failure the size is the largest value of its type, so the error must be tested before
        // the sizes are compared.
        if (missing) {
            BrokenFiles::Report(file, fmt::format("{} is missing", file.string()));
        } else if (size != *expected) {
            BrokenFiles::Report(
                file, fmt::format("{} has {} bytes, not the {} that were installed", file.string(), size, *expected));
        }
    }
}

// += adds the ending without a separator and keeps dots in the name: "Level/Level1" becomes
// "Level/Level1.xml" in the folder, and "a.b" becomes "a.b.xml".
std::shared_ptr<XmlFile> Resources::LoadXml(std::string_view path) const { return XmlFile::Load(File(path) += ".xml"); }
