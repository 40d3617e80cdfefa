#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Errors.h"

XmlFile::XmlFile(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    const auto result = document.load_buffer(this->text.data(), this->text.size());
    if (!result) FailAt(result.offset, result.description());
}

std::shared_ptr<XmlFile> XmlFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError(fmt::format("{}: cannot be read", file.string()));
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

void XmlFile::FailAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    throw ResourceError(fmt::format("{}:{}: {}", name, 1 + std::count(text.begin(), end, '\n'), message));
}

std::filesystem::path Resources::DefaultFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/think-sideways";
    return !exists(programFolder / "data") && exists(installed) ? installed : programFolder / "data";
}

std::shared_ptr<XmlFile> Resources::LoadXml(std::string_view path) const { return XmlFile::Load(File(path) += ".xml"); }
