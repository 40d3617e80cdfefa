#include "core/LevelManager.h"
#include "core/Translations.h"
#include "engine/Runtime.h"
#include "engine/scene/Templates.h"

namespace {

/// Gives its object's text the entry of the current position, from lists that the scene holds for each language.
class LocalLanguage final : public Component {
    using Lists = ByLanguage<std::vector<std::string>>;

    void Bind(Fields& f) override {
        f("isUp", isUp);
        for (const auto& [name, list] : ups.Named()) f((std::string(name) + "Ups").c_str(), *list);
        for (const auto& [name, list] : dns.Named()) f((std::string(name) + "Dns").c_str(), *list);
    }

    void OnEnable() override {
        if (Phone::Language() == DeviceLanguage::Other) return;
        const auto& texts = (isUp ? ups : dns).In(Phone::Language());
        const int currentLevel = LevelManager::Instance->ShowNumber();
        if (currentLevel <= std::ssize(texts)) Object().SetText(texts[currentLevel - 1]);
    }

    bool isUp = true;
    Lists ups;
    Lists dns;
};

/// Gives its object's text the wording that the scene holds for the device's language.
class TranslatedText final : public Component {
    void Bind(Fields& f) override {
        for (const auto& [name, text] : texts.Named()) f(name, *text);
    }
    void OnCreate() override { Object().SetText(texts.In(Phone::Language())); }

    ByLanguage<std::string> texts;
};

REGISTER_COMPONENT(LocalLanguage);
REGISTER_COMPONENT(TranslatedText);

}  // namespace
