/*
 * Converts the attributes of one template element into typed values and keeps track of what was
 * asked for. Take fetches an attribute, notes it as read and fills in parameters; a Read overload
 * then parses the text. Once the reading is done, RejectUnknown compares the element with those
 * notes, so a misspelt name becomes an error. It must therefore come after the last read.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Parse.h"

// The file and the parameters are held by reference and must outlive this object.
Fields::Fields(const XmlFile& file, pugi::xml_node_struct* element, const TemplateParameters& parameters,
               SceneObject owner, SceneObject templateRoot)
    : file(file), element(element), parameters(parameters), owner(owner), templateRoot(templateRoot) {}

void Fields::Each(const char* name, const std::function<void(Fields&)>& read) {
    // Noted even when no such child exists. The name is kept as a view, so its text must outlive
    // this object.
    childrenRead.emplace_back(name);
    for (const pugi::xml_node child : pugi::xml_node(element).children(name)) {
        Fields fields(file, child.internal_object(), parameters, owner, templateRoot);
        read(fields);
        fields.RejectUnknown();
    }
}

bool Fields::Has(const char* name) const { return pugi::xml_node(element).attribute(name); }

void Fields::RejectUnknownAttributes() const {
    for (const pugi::xml_attribute attribute : pugi::xml_node(element).attributes()) {
        if (std::ranges::count(attributesRead, attribute.name()) == 0) {
            Fail(fmt::format("unknown attribute \"{}\"", attribute.name()));
        }
    }
}

void Fields::RejectUnknown() const {
    RejectUnknownAttributes();
    for (const pugi::xml_node child : pugi::xml_node(element).children()) {
        if (std::ranges::count(childrenRead, child.name()) == 0) {
            file.Fail(child, fmt::format("unknown element <{}>", child.name()));
        }
    }
}

void Fields::Fail(std::string_view message) const {
    const pugi::xml_node node(element);
    file.Fail(node, fmt::format("<{}>: {}", node.name(), message));
}

void Fields::Read(std::string_view text, bool& value) const { value = IndexOf(text, {"false", "true"}) == 1; }

void Fields::Read(std::string_view text, int& value) const {
    const auto number = ParseNumber<int>(text);
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", text));
    value = *number;
}

void Fields::Read(std::string_view text, float& value) const {
    const auto number = ParseNumber<float>(text);
    if (!number || !std::isfinite(*number)) Fail(fmt::format("\"{}\" is not a number", text));
    value = *number;
}

void Fields::Read(std::string_view text, Vec2& value) const {
    const auto numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2) Fail(fmt::format("\"{}\" is not \"x y\"", text));
    // A single number is both front and back, so "2" gives (2, 2).
    value = {numbers.front(), numbers.back()};
}

void Fields::Read(std::string_view text, Rect& value) const {
    const auto numbers = Numbers(text);
    if (numbers.size() != 4) Fail(fmt::format("\"{}\" is not \"left bottom right top\"", text));
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Fields::Read(std::string_view text, Color& value) const {
    const auto color = ParseColor(text);
    if (!color) Fail(fmt::format("\"{}\" is not a colour", text));
    value = *color;
}

void Fields::Read(std::string_view text, Sprite& value) const {
    try {
        value = Engine::Current().sprites.Load(text);
    } catch (const ResourceError& error) {
        // Fails again through Fail, which adds the element to the message.
        Fail(error.what());
    }
}

void Fields::Read(std::string_view text, SceneObject& value) const {
    // Climbs from the owner towards the template's root, trying each object itself and then its
    // Find. The root is the last one tried, so names outside the template are not reached from
    // within it.
    for (SceneObject scope = owner; scope; scope = scope.Parent()) {
        value = scope.Name() == text ? scope : scope.Find(text);
        if (value) return;
        if (scope == templateRoot) break;
    }
    Fail(fmt::format("there is no object \"{}\"", text));
}

std::vector<std::string_view> Fields::Items(std::string_view text) { return Split(text, ","); }

std::vector<float> Fields::Numbers(std::string_view text) const {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, " ")) Read(word, numbers.emplace_back());
    return numbers;
}

// Returns the position in the list: "Kinematic" among "Dynamic" and "Kinematic" gives 1, which the
// caller may cast to an enumerator. Other text fails with the choices listed.
int Fields::IndexOf(std::string_view text, std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, text);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names) choices += fmt::format(" {}", name);
    Fail(fmt::format("\"{}\" is none of:{}", text, choices));
}

std::optional<std::string> Fields::Take(const char* name) {
    const pugi::xml_attribute attribute = pugi::xml_node(element).attribute(name);
    if (!attribute) return std::nullopt;
    // Keeps the attribute's own name, which lives in the document, rather than the caller's
    // pointer.
    attributesRead.emplace_back(attribute.name());

    std::string text = attribute.value();
    for (auto at = text.find("$("); at != text.npos; at = text.find("$(", at)) {
        const auto end = text.find(')', at);
        const auto parameter = parameters.find(text.substr(at + 2, end - at - 2));
        // With no closing bracket, the lookup above took the rest of the text; testing end here
        // stops it before the replacement.
        if (end == text.npos || parameter == parameters.end()) Fail(fmt::format("unknown parameter in \"{}\"", text));
        text.replace(at, end - at + 1, parameter->second);
        // Steps past the inserted value, so a "$(" inside it is not expanded again. For
        // "icons/$(id)" with id "gold", at goes from 6 to 10, the end of "icons/gold".
        at += parameter->second.size();
    }
    return text;
}
