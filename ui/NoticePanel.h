#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "ui/UIPanel.h"

/// A small card that tells the player of trouble they should know about: progress that cannot be saved for now or was
/// damaged, or a file of the game that is missing or damaged. It comes up by itself, takes no press, leaves the game
/// state alone and goes again.
class NoticePanel final : public UIPanel {
public:
    void Bind(Fields& f) override;
    void OnUpdate(float deltaTime) override;
    /// Shows the notice that progress cannot be saved.
    void Show() override;

private:
    struct Notice {
        std::string text;
        float seconds;
        int lines;
        /// For a broken file: that file, empty where no one file is to blame.
        std::optional<std::filesystem::path> file;
        /// Tells of damage to the saved progress, which the store keeps until the card has been shown.
        bool damage = false;
    };

    static Notice Broken(const std::filesystem::path& file);
    void Tell(const Notice& notice);
    Routine Cycle(float seconds);

    SceneObject card;
    std::deque<Notice> waiting;
    bool toldOfSaving = false;
    bool toldOfDamage = false;
    std::size_t brokenTold = 0;
    /// The notice on the card.
    std::optional<Notice> current;
};
