/*
 * Puts a level's question on screen, passes its hint to TipsPanel, and finds where a word of the
 * question stands.
 */
#include "core/QuestionManager.h"

#include "core/LanguageManager.h"
#include "core/ScreenManager.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Templates.h"
#include "ui/TipsPanel.h"
#include "ui/UIManager.h"

REGISTER_COMPONENT(QuestionManager);

void QuestionManager::Bind(Fields& f) { f("questionText", questionText); }

// Scaled this early so that the first level already finds its words where they stay.
void QuestionManager::OnCreate() {
    BaseManager::OnCreate();
    if (ScreenManager::Instance->screenType == ScreenType::Narrow) questionText->Object().SetScale(0.88f);
}

void QuestionManager::ResetQuestion(int levelNum) {
    // Ids run in threes for each text number: number 4 has its question at 10 and its hint at 11.
    questionText->text = LanguageManager::NeededString(3 * levelNum - 2);
    UIManager::Instance->GetPanel<TipsPanel>()->ResetTips(LanguageManager::NeededString(3 * levelNum - 1));
}

void QuestionManager::HideQuestion() const { questionText->Object().Hide(); }
void QuestionManager::ShowQuestion() const { questionText->Object().Show(); }

// The layout gives the word's place in the text's own space, so it is carried into the world as a
// bounding box. Empty if the word is not found.
std::optional<Rect> QuestionManager::FindWord(std::string_view word) const {
    const auto place = questionText->Layout().Find(word);
    if (!place) return std::nullopt;
    return questionText->Object().LocalToWorld().Bounds(*place);
}
