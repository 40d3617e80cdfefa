#pragma once

#include <functional>
#include <vector>

namespace sdk {

// Answers that are on their way. Even one with no delay waits for the next step.
class Replies {
public:
    void After(float seconds, std::function<void()> reply);
    void Soon(std::function<void()> reply);
    // Runs what has become due, in the order it was asked.
    void Step(float seconds);

private:
    struct Reply {
        float secondsLeft;
        std::function<void()> run;
    };

    std::vector<Reply> waiting;
};

}  // namespace sdk
