#pragma once

#include <optional>
#include <random>

#include "tools/play/Stage.h"

/// Taps, drags, types and tilts at random. It aims at things as often as not, so that most of its presses do something.
class Monkey {
public:
    Monkey(Stage& stage, std::mt19937& whim) : stage(stage), whim(whim) {}
    void Run(float seconds);

private:
    bool OnceIn(unsigned times) { return whim() % times == 0; }
    float Share() { return static_cast<float>(whim() % 1001) / 1000; }
    Vec2 Somewhere();
    void MoveFinger(int finger);

    Stage& stage;
    std::mt19937& whim;
    std::optional<Vec2> goals[2];
};
