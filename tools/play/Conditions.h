#pragma once

#include <functional>
#include <string>

#include "tools/play/Script.h"
#include "tools/play/Stage.h"

struct Finding {
    bool holds = false;
    std::string found;  ///< What is so, for the failure message.
};
using Condition = std::function<Finding()>;

/// Takes a condition's words. When `waiting`, a number after them is the patience and is left alone.
Condition ReadCondition(const Stage& stage, Words& words, bool waiting);
