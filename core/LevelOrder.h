#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The ids of the level templates in the order of play.
class LevelOrder final : public Component {
public:
    static inline Ref<LevelOrder> Instance;
    std::vector<std::string> levelOrder;

    /// A faulty file is logged, and the order stays as it was.
    void LoadXml();
    /// Throws ResourceError, naming the file, unless the order can be read, is not empty, and names only templates
    /// that are there.
    static void CheckFile();

    void Bind(Fields& f) override;
    void OnCreate() override;

private:
    static constexpr const char* IdKey = "id";
    static constexpr int orderId = 1;
    bool autoLoadOrder = false;
};
