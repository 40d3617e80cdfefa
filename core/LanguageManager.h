#pragma once

#include <map>
#include <string>

#include "core/Translations.h"
#include "engine/scene/Component.h"

/// Loads the questions and hints in the device's language.
class LanguageManager final : public Component {
public:
    struct StringClass {
        static inline std::map<int, std::string> stringDict;
        /// The load stopped on a fault, which has been reported: a text it left out is no fault of its own.
        static inline bool broken = false;
    };
    /// The attributes of the strings file.
    static constexpr Translations Attributes{"ctext", "cntrtext", "etext", "ftext",  "gtext",  "idtext",
                                             "jtext", "kotext",   "ptext", "estext", "trtext", "vntext"};
    static inline Ref<LanguageManager> instance;
    DeviceLanguage language = DeviceLanguage::English;

    /// Empty for an unknown id.
    static std::string String(int id);
    /// The same, but a missing or empty text is reported as a fault of the strings file.
    static std::string NeededString(int id);
    static bool IsHindiOnAndroid();

    void OnCreate() override;

private:
    void LoadStrings() const;
};
