#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A name that a level's code gives one of its objects, such as a gesture's target. Those made while a level's
/// template is built are checked against the level's objects as it starts, as the template's own names are, so that a
/// misspelt one is named at once rather than never matching.
class ObjectName {
public:
    // Implicit, so that a target reads as the plain string it is: `.target = "Blanket"`.
    ObjectName(const char* name) : ObjectName(std::string(name)) {}
    ObjectName(std::string name);

    operator std::string_view() const { return name; }
    const std::string& Text() const { return name; }

    /// While one lives, the names made on this thread are gathered, as a level's template is built.
    class Gathering {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
        const std::vector<std::string>& Names() const { return names; }

    private:
        friend class ObjectName;
        std::vector<std::string> names;
        Gathering* outer;
    };

private:
    std::string name;
};
