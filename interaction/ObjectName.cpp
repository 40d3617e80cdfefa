/*
 * Records each name built from text in the thread's innermost living Gathering; nested ones must
 * end in reverse order, as each restores its outer one.
 */
#include "interaction/ObjectName.h"

#include <utility>

namespace {

thread_local ObjectName::Gathering* gathering = nullptr;

}  // namespace

ObjectName::ObjectName(std::string name) : name(std::move(name)) {
    if (gathering) gathering->names.push_back(this->name);
}

ObjectName::Gathering::Gathering() : outer(std::exchange(gathering, this)) {}

ObjectName::Gathering::~Gathering() { gathering = outer; }
