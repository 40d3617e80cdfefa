/*
 * Turns a script's words into functions that test the running game. The words are taken, and bad
 * ones refused, once while reading; the function then looks at the game afresh on each call, so
 * `until` and `while` can ask frame after frame while objects come and go. Conditions about the
 * stage keep a reference to it and must not outlive it. The text in a `Finding` is worded to
 * follow "found" in a failure's message.
 */
#include "tools/play/Conditions.h"

#include <fmt/core.h>

#include <map>

#include "core/BaseLevel.h"
#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/canvas/Text.h"
#include "tools/play/Place.h"

namespace {

// Holds only on the exact number, so a count that has gone past `expected` does not pass.
Condition Counts(int expected, std::function<int()> count) {
    return [=] { return Finding{count() == expected, std::to_string(count())}; };
}

/// Compares something that an active object shows.
Condition Shows(const Stage& stage, Words& words, std::string (*read)(SceneObject)) {
    // The name must be taken before the expected text, as each `Word` moves on through the
    // command.
    const std::string name = words.Word();
    return [&stage, name, read, expected = words.Word()] {
        const SceneObject object = stage.Find(name);
        if (!object) return Finding{false, "no such active object"};
        return Finding{read(object) == expected, fmt::format("\"{}\"", read(object))};
    };
}

Condition IsStored(Words& words) {
    const std::string key = words.Word();
    return [key, expected = words.Word()] {
        if (!Stored().HasKey(key)) return Finding{false, "no such key"};
        // `GetInt` hands back its second argument when the key holds no integer. Two different
        // defaults that yield one answer therefore prove that an integer is stored, even if it is
        // 0 or 1.
        const bool isInt = Stored().GetInt(key, 0) == Stored().GetInt(key, 1);
        const std::string value = isInt ? std::to_string(Stored().GetInt(key)) : Stored().GetString(key);
        return Finding{value == expected, value};
    };
}

Condition WasSent(const Stage& stage, Words& words, bool waiting) {
    const auto count = [&stage, name = words.Word()] { return stage.Sent(name); };
    // "expect sent X 2" wants exactly two. In "until sent X 2" the 2 is left in `words` as the
    // seconds to wait, and one or more sent is enough.
    if (!waiting && words.Any()) return Counts(words.Integer(), count);
    return [=] { return Finding{count() > 0, std::to_string(count())}; };
}

Condition AdIsShown(const Stage& stage, Words& words) {
    static const std::map<std::string, std::string> cards{
        {"banner", "AdBanner"}, {"interstitial", "AdInterstitial"}, {"rewarded", "AdVideo"}};
    const std::string format = words.Word();
    // Refused while reading, so a misspelt kind fails even under "not", where a false finding
    // would pass.
    if (!cards.contains(format)) throw Failure(fmt::format("expected a kind of ad, found \"{}\"", format));
    return [&stage, card = cards.at(format)] {
        return stage.Find(card) ? Finding{true, "it on screen"} : Finding{false, "no such ad"};
    };
}

/// Tests the way from the second place to the first.
Condition Lies(const Stage& stage, const std::string& relation, Words& words) {
    static const std::map<std::string, Vec2> sides{
        {"rightof", {1, 0}}, {"leftof", {-1, 0}}, {"above", {0, 1}}, {"below", {0, -1}}};
    const Place first(stage, words.Word());
    const Place second(stage, words.Word());
    // The reach comes before any patience: "until near A B 2 10" means within 2 units, waiting up
    // to 10 seconds.
    const float reach = relation == "near" ? words.Number() : 0;
    return [=] {
        if (!first.World() || !second.World()) return Finding{false, "no such active object"};
        const Vec2 way = *first.World() - *second.World();
        // With A at 3,1 and B at 1,5 the way is 2,-4: A is right of B (2 > 0) and below it (4 >
        // 0), but not above. Equal coordinates satisfy neither side. "near" has no entry in
        // `sides`, so it must be tested before `at`, which would throw.
        const bool holds = relation == "near" ? Length(way) <= reach : glm::dot(way, sides.at(relation)) > 0;
        return Finding{holds, fmt::format("it {:.2f},{:.2f} from there", way.x, way.y)};
    };
}

}  // namespace

Condition ReadCondition(const Stage& stage, Words& words, bool waiting) {
    const std::string word = words.Word();
    if (word == "not") {
        // Only `holds` is turned round, so a missing object satisfies "not": "not text X Go"
        // passes while there is no active X. `waiting` is handed on so that "until not sent X 5"
        // still keeps its 5 for the patience.
        return [inner = ReadCondition(stage, words, waiting)] {
            const Finding finding = inner();
            return Finding{!finding.holds, finding.found};
        };
    }
    if (word == "won") {
        return [&stage] {
            const Ref<BaseLevel> level = stage.Level();
            // Having won is not enough: the level must also be ending. Until then the finding says
            // "the level not won".
            if (level && level->HasWon() && level->IsEnding()) return Finding{true, "the level won"};
            return Finding{false, level && level->HasFailed() ? "the level failed" : "the level not won"};
        };
    }
    if (word == "shown") {
        return [&stage, name = words.Word()] {
            if (stage.Find(name)) return Finding{true, "it shown"};
            // `stage.Find` has found nothing active, so this second search only tells a hidden
            // object from one that does not exist.
            return Finding{false, SceneRoot().Find(name) ? "it hidden" : "no such object"};
        };
    }
    if (word == "settled") {
        return [&stage, name = words.Word()] {
            const SceneObject object = stage.Find(name);
            if (!object) return Finding{false, SceneRoot().Find(name) ? "it hidden" : "no such object"};
            // An object with no active tween counts as settled, even if something else, such as
            // physics, is moving it.
            const bool moving = std::ranges::any_of(Engine::Current().tweens.Of(object, false), &Tween::IsActive);
            return Finding{!moving, moving ? "it still moving" : "it settled"};
        };
    }
    if (word == "reachable") {
        // The `Place` keeps the word and not a position, so reach is judged anew on each call as
        // the object moves or gets covered.
        return [place = Place(stage, words.Word())] {
            return Finding{place.IsReachable(), place.IsReachable() ? "it within reach" : "it out of reach"};
        };
    }
    if (word == "logged") {
        return [&stage, text = words.Word()] {
            const auto holding = [&](const std::string& error) { return error.find(text) != std::string::npos; };
            const bool holds = std::ranges::any_of(stage.expectedLogged, holding);
            return Finding{holds, holds ? "it logged" : "no such error logged"};
        };
    }
    if (word == "crosses") return Counts(words.Integer(), [&stage] { return stage.Crosses(); });
    if (word == "restarts") return Counts(words.Integer(), [&stage] { return stage.Restarts(); });
    if (word == "position") return Counts(words.Integer(), LevelManager::LevelNumber);
    if (word == "text") return Shows(stage, words, [](SceneObject object) { return object.Get<Text>()->text; });
    if (word == "sprite") return Shows(stage, words, [](SceneObject object) { return object.GetSprite()->name; });
    if (word == "sent") return WasSent(stage, words, waiting);
    if (word == "ad") return AdIsShown(stage, words);
    if (word == "stored") return IsStored(words);
    if (word == "near" || word == "rightof" || word == "leftof" || word == "above" || word == "below") {
        return Lies(stage, word, words);
    }
    throw Failure(fmt::format("expected a condition, found \"{}\"", word));
}
