#include "tools/bake/Voice.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bake {

const Voice& FindVoice(std::string_view name) {
    static const Voice voices[] = {
        // The slightly sharp twin makes it shimmer; the brief 6.27 is the ping of a plucked tine.
        {"music-box",
         0.003,
         0.9,
         {{1, 1, 0.55}, {1.003, 0.2, 0.7}, {2, 0.18, 0.3}, {3, 0.05, 0.15}, {6.27, 0.05, 0.04}}},
        {"marimba", 0.004, 0.3, {{1, 1, 0.22}, {4, 0.22, 0.05}, {9.9, 0.04, 0.015}}},
        // A phone's speaker plays only the overtones of a bass note.
        {"bass", 0.012, 0.15, {{1, 1, 0.6}, {2, 0.5, 0.4}, {3, 0.2, 0.25}, {4, 0.08, 0.15}}},
    };
    for (const Voice& voice : voices) {
        if (voice.name == name) return voice;
    }
    throw std::runtime_error(fmt::format("unknown voice '{}'", name));
}

}  // namespace bake
