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
        BindLists(f, "Ups", ups);
        BindLists(f, "Dns", dns);
    }

    static void BindLists(Fields& f, const std::string& variant, Lists& lists) {
        const std::pair<const char*, std::vector<std::string>*> named[] = {
            {"cn", &lists.cn}, {"zh", &lists.zh}, {"en", &lists.en}, {"fr", &lists.fr},
            {"gm", &lists.gm}, {"in", &lists.in}, {"ja", &lists.ja}, {"ko", &lists.ko},
            {"pt", &lists.pt}, {"es", &lists.es}, {"tk", &lists.tk}, {"vt", &lists.vt}};
        for (const auto& [prefix, list] : named) f((prefix + variant).c_str(), *list);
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

REGISTER_COMPONENT(LocalLanguage);

}  // namespace
