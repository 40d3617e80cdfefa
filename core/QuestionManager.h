#pragma once

#include <optional>
#include <string_view>

#include "core/BaseManager.h"

class Text;

/// Shows the current level's question and hands its hint to the hint panel.
class QuestionManager final : public BaseManager<QuestionManager> {
public:
    Ref<Text> questionText;

    /// `levelNum` is the text number in the level's id.
    void ResetQuestion(int levelNum);
    void HideQuestion() const;
    void ShowQuestion() const;
    /// Where in the world `word` stands in the question as it is laid out.
    std::optional<Rect> FindWord(std::string_view word) const;

    void Bind(Fields& f) override;
    void OnCreate() override;
};
