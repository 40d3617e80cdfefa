#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

class XmlFile;
namespace pugi {
struct xml_node_struct;
}

/// What "$(name)" stands for in an included or repeated piece of a template.
using TemplateParameters = std::map<std::string, std::string, std::less<>>;

/// Reads one template element into a component. A mistake throws ResourceError with the file and the line.
class Fields {
public:
    Fields(const XmlFile& file, pugi::xml_node_struct* element, const TemplateParameters& parameters,
           SceneObject owner = {}, SceneObject templateRoot = {});

    /// Objects, components and sprites must be given; any other field keeps its value when the attribute is absent.
    template <class T>
    void operator()(const char* name, T& value) {
        if (IsReference(&value) && !Has(name)) Fail(std::string("the field \"") + name + "\" is missing");
        Optional(name, value);
    }
    template <class T>
    void Optional(const char* name, T& value) {
        if (const auto text = Take(name)) Read(*text, value);
    }
    /// An enumeration, with its names in the order of their values.
    template <class Enum>
    void operator()(const char* name, Enum& value, std::initializer_list<std::string_view> names) {
        if (const auto text = Take(name)) value = static_cast<Enum>(IndexOf(*text, names));
    }
    /// Reads every child element of that name.
    void Each(const char* name, const std::function<void(Fields&)>& read);

    bool Has(const char* name) const;
    /// Fails on an attribute that nothing has read.
    void RejectUnknownAttributes() const;
    /// Fails on an attribute or a child element that nothing has read.
    void RejectUnknown() const;
    [[noreturn]] void Fail(std::string_view message) const;

    void Read(std::string_view text, bool& value) const;
    void Read(std::string_view text, int& value) const;
    void Read(std::string_view text, float& value) const;
    void Read(std::string_view text, std::string& value) const { value = text; }
    /// "x y", or one number for both.
    void Read(std::string_view text, Vec2& value) const;
    /// "left bottom right top".
    void Read(std::string_view text, Rect& value) const;
    /// "#rrggbb" or "#rrggbbaa".
    void Read(std::string_view text, Color& value) const;
    /// "sheet/id".
    void Read(std::string_view text, Sprite& value) const;
    /// A name or a path. The match nearest to the owner wins.
    void Read(std::string_view text, SceneObject& value) const;
    template <class T>
    void Read(std::string_view text, Ref<T>& value) const {
        SceneObject object;
        Read(text, object);
        value = object.Get<T>();
        if (!value) Fail("\"" + object.Name() + "\" lacks the component that this field needs");
    }
    template <class T>
    void Read(std::string_view text, std::optional<T>& value) const {
        Read(text, value.emplace());
    }
    /// Separated by commas.
    template <class T>
    void Read(std::string_view text, std::vector<T>& values) const {
        values.clear();
        for (const std::string_view item : Items(text)) Read(item, values.emplace_back());
    }

private:
    static constexpr bool IsReference(const void*) { return false; }
    static constexpr bool IsReference(const SceneObject*) { return true; }
    static constexpr bool IsReference(const Sprite*) { return true; }
    template <class T>
    static constexpr bool IsReference(const Ref<T>*) {
        return true;
    }
    template <class T>
    static constexpr bool IsReference(const std::vector<T>*) {
        return IsReference(static_cast<const T*>(nullptr));
    }
    static std::vector<std::string_view> Items(std::string_view text);
    std::vector<float> Numbers(std::string_view text) const;
    int IndexOf(std::string_view text, std::initializer_list<std::string_view> names) const;
    std::optional<std::string> Take(const char* name);

    const XmlFile& file;
    pugi::xml_node_struct* element;
    const TemplateParameters& parameters;
    SceneObject owner;
    SceneObject templateRoot;
    std::vector<std::string_view> attributesRead;
    std::vector<std::string_view> childrenRead;
};
