#pragma once

#include <string_view>
#include <vector>

namespace bake {

// A struck instrument: a few sine waves that each die away. Times are in seconds.
struct Voice {
    struct Partial {
        double ratio;  // To the note's frequency.
        double level;
        double decay;  // The time it takes to fall to 1/e.
    };

    std::string_view name;
    double attack;
    double release;  // How long it rings on after the note's written end.
    std::vector<Partial> partials;
};

// Throws if there is no such voice.
const Voice& FindVoice(std::string_view name);

}  // namespace bake
