/*
 * Reads the play order, a list of level template ids, from its XML file. CheckFile tests the file
 * and each template it names, and lets the ResourceError out to stop the start. LoadXml reads the
 * same file into `levelOrder` when the scene asks for it, but only logs a fault.
 */
#include "core/LevelOrder.h"

#include "core/LevelManager.h"
#include "core/XmlExtend.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(LevelOrder);

void LevelOrder::Bind(Fields& f) { f("autoLoadOrder", autoLoadOrder); }

void LevelOrder::OnCreate() {
    Instance = this;
    if (autoLoadOrder) LoadXml();
}

void LevelOrder::CheckFile() {
    std::shared_ptr<XmlFile> file;
    const auto entries =
        XmlExtend::GetXmlNodeList(file, fmt::format("LevelOrder{}", orderId), "LevelOrder", XmlPathType::Resources);
    if (entries.empty()) file->Fail(file->Root("LevelOrder"), "the play order is empty");
    const Resources& resources = Engine::Current().resources;
    for (const pugi::xml_node entry : entries) {
        const std::string id = entry.attribute(IdKey).value();
        if (id.empty()) file->Fail(entry, "the entry has no id");
        const std::filesystem::path level = resources.File(fmt::format("Level/{}.xml", id));
        std::error_code missing;
        // On failure file_size returns the largest value, not 0, and sets `missing`, so both tests
        // are needed to catch an absent file and an empty one.
        if (std::filesystem::file_size(level, missing) == 0 || missing) {
            file->Fail(entry, fmt::format("{} is {}", level.string(), missing ? "missing" : "empty"));
        }
    }
}

void LevelOrder::LoadXml() try {
    std::shared_ptr<XmlFile> file;
    const auto entries =
        XmlExtend::GetXmlNodeList(file, fmt::format("LevelOrder{}", orderId), "LevelOrder", XmlPathType::Resources);
    if (entries.empty()) file->Fail(file->Root("LevelOrder"), "the play order is empty");
    // Cleared only once the new entries are known to exist, so a fault above leaves the old order
    // whole.
    levelOrder.clear();
    for (const pugi::xml_node entry : entries) levelOrder.emplace_back(entry.attribute(IdKey).value());
    // LevelManager folds positions by this count before it indexes the list, so the two must
    // agree.
    LevelManager::Instance->TotleLevelNum = static_cast<int>(levelOrder.size());
} catch (const ResourceError& error) {
    Log::Warning("{}", error.what());
}
