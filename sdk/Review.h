#pragma once

#include <memory>
#include <string>

namespace sdk {

// A step of the review flow, to be polled until it is done.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    std::string reviewInfo;  // what a request gives and a launch takes
};

// The store's in-app review. The store decides whether a dialog really appears.
class Review {
public:
    virtual ~Review() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string& reviewInfo) = 0;
};

}  // namespace sdk
