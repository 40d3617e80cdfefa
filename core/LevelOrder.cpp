#include "core/LevelOrder.h"

#include "core/LevelManager.h"
#include "core/XmlExtend.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(LevelOrder);

void LevelOrder::Bind(Fields& f) { f("autoLoadOrder", autoLoadOrder); }

void LevelOrder::OnCreate() {
    Instance = this;
    if (autoLoadOrder) LoadXml();
}

void LevelOrder::LoadXml() try {
    std::shared_ptr<XmlFile> file;
    const auto entries =
        XmlExtend::GetXmlNodeList(file, fmt::format("LevelOrder{}", orderId), "LevelOrder", XmlPathType::Resources);
    if (entries.empty()) file->Fail(file->Root("LevelOrder"), "the play order is empty");
    levelOrder.clear();
    for (const pugi::xml_node entry : entries) levelOrder.emplace_back(entry.attribute(IdKey).value());
    LevelManager::Instance->TotleLevelNum = static_cast<int>(levelOrder.size());
} catch (const ResourceError& error) {
    Log::Warning("{}", error.what());
}
