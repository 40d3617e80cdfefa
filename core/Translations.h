#pragma once

#include <array>
#include <utility>

#include "engine/platform/DeviceLanguage.h"

/// One thing in each of the game's twelve languages: simplified and traditional Chinese, English, French, German,
/// Indonesian, Japanese, Korean, Portuguese, Spanish, Turkish and Vietnamese.
template <class T>
struct ByLanguage {
    T cn{}, zh{}, en{}, fr{}, gm{}, in{}, ja{}, ko{}, pt{}, es{}, tk{}, vt{};

    /// Each entry with its two-letter name.
    std::array<std::pair<const char*, T*>, 12> Named() {
        return {{{"cn", &cn},
                 {"zh", &zh},
                 {"en", &en},
                 {"fr", &fr},
                 {"gm", &gm},
                 {"in", &in},
                 {"ja", &ja},
                 {"ko", &ko},
                 {"pt", &pt},
                 {"es", &es},
                 {"tk", &tk},
                 {"vt", &vt}}};
    }

    /// English for any other language.
    const T& In(DeviceLanguage language) const {
        // In the order of DeviceLanguage.
        const T* const entries[] = {&cn, &cn, &zh, &en, &fr, &gm, &in, &ja, &ko, &pt, &es, &tk, &vt, &en};
        return *entries[static_cast<int>(language)];
    }
};

using Translations = ByLanguage<const char*>;

/// The text in the device's language; in English where it is left out.
const char* Translate(const Translations& texts);
