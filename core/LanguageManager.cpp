/*
 * Fills a shared table of texts by id when the component is created, and answers lookups from it.
 * LoadStrings rebuilds the table in the device's language. A ResourceError that stops it sets
 * `broken`, which keeps NeededString from reporting the texts that were never reached. A lookup
 * made before OnCreate finds the table empty.
 */
#include "core/LanguageManager.h"

#include "core/XmlExtend.h"
#include "engine/Engine.h"
#include "engine/base/BrokenFiles.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/scene/Templates.h"
#include "engine/text/Utf8.h"

REGISTER_COMPONENT(LanguageManager);

namespace {

// Used to name the file in NeededString's report. LoadStrings asks for it by the bare name, so the
// two must change together.
constexpr const char* StringsFile = "Xml/Zephyrix.xml";

}  // namespace

std::string LanguageManager::String(int id) {
    const auto found = StringClass::stringDict.find(id);
    return found == StringClass::stringDict.end() ? "" : found->second;
}

std::string LanguageManager::NeededString(int id) {
    std::string text = String(id);
    if (text.empty() && !StringClass::broken) {
        const std::filesystem::path file = Engine::Current().resources.File(StringsFile);
        BrokenFiles::Report(file, fmt::format("{}: the string with the id {} has no text in \"{}\"", file.string(), id,
                                              Attributes.In(Phone::Language())));
    }
    return text;
}

bool LanguageManager::IsHindiOnAndroid() {
    PlatformBridge& bridge = Engine::Current().bridge;
    const auto locale = std::get<PlatformBridge::Handle>(bridge.CallStatic("Locale", "getDefault"));
    const auto code = std::get<std::string>(bridge.Call(locale, "getLanguage"));
    Log::Debug("========{}", code);
    return code == "hi";
}

void LanguageManager::OnCreate() {
    if (!instance) instance = this;
    // Set before LoadStrings, which picks the attribute to read by it.
    language = Phone::Language();
    Log::Debug("************** current language : {} ***************", LanguageName(language));
    LoadStrings();
}

// The handler covers the whole body, so a fault midway keeps the entries read so far, and String
// goes on serving them.
void LanguageManager::LoadStrings() const try {
    StringClass::stringDict.clear();
    StringClass::broken = false;
    std::shared_ptr<XmlFile> file;
    for (const pugi::xml_node entry : XmlExtend::GetXmlNodeList(file, "Zephyrix", "Strings", XmlPathType::Resources)) {
        const auto id = ParseNumber<int>(entry.attribute("id").value());
        if (!id) file->Fail(entry, "the id is not a whole number");
        const char* attribute = Attributes.In(language);
        const std::string_view text = entry.attribute(attribute).value();
        // Shown as it is, but the player sees a box where the damage is.
        if (!IsUtf8(text)) {
            BrokenFiles::Report(file->Error(
                entry, fmt::format("the string with the id {} is not valid UTF-8 in \"{}\"", *id, attribute)));
        }
        // The first entry with an id wins: try_emplace leaves the table as it is when a later
        // entry repeats that id.
        StringClass::stringDict.try_emplace(*id, text);
    }
} catch (const ResourceError& error) {
    StringClass::broken = true;
    BrokenFiles::Report(error);
}
