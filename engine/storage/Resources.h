#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"

/// A parsed XML document that can say where its nodes stand.
class XmlFile {
public:
    /// Throws ResourceError with the name and the line.
    XmlFile(std::string name, std::string text);
    /// Throws ResourceError if the file is missing or malformed.
    static std::shared_ptr<XmlFile> Load(const std::filesystem::path& file);

    const pugi::xml_document& Document() const { return document; }
    /// Throws ResourceError unless the root element has this name.
    pugi::xml_node Root(std::string_view expected) const;
    /// Throws ResourceError as "name:line: message".
    [[noreturn]] void Fail(pugi::xml_node where, std::string_view message) const;
    /// What Fail throws, for a fault that the reader goes on past.
    ResourceError Error(pugi::xml_node where, std::string_view message) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view message) const;
    ResourceError ErrorAt(std::ptrdiff_t offset, std::string_view message) const;

    std::string name;
    std::string text;
    pugi::xml_document document;
};

/// The game's built-in files.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}
    /// "data" beside the program, or where an installation puts it.
    static std::filesystem::path DefaultFolder();

    std::filesystem::path File(std::string_view path) const { return folder / path; }
    /// `path` has no ending: "Level/Level1".
    std::shared_ptr<XmlFile> LoadXml(std::string_view path) const;
    /// Reports to BrokenFiles each baked file that is missing or has another size than the build's list says, and
    /// the list itself if it is missing or unreadable. Sizes alone: cheap enough for every start.
    void CheckSizes() const;

private:
    std::filesystem::path folder;
};
