#pragma once

#include "core/QuestionManager.h"
#include "engine/physics/Collider.h"

/// Lays `object` and its box collider on a word of the question, wherever this language and screen have put it.
inline void LayOnWord(SceneObject object, std::string_view word) {
    constexpr float FingerSize = 0.6f;
    const auto place = QuestionManager::Instance->FindWord(word);
    if (!place) throw ScriptError("the question lacks \"" + std::string(word) + "\"");
    object.SetPosition(place->Centre());
    const float scale = Length(object.LocalToWorld().x);
    object.Get<BoxCollider>()->SetRect(Rect::Around({}, glm::max(place->Size(), FingerSize) / scale));
}
