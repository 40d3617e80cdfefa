#pragma once

#include "sdk/Review.h"
#include "sdk/local/Context.h"

namespace sdk {

// A store that logs the flow and chooses to show no dialog.
class LocalReview final : public Review {
public:
    explicit LocalReview(Context& context) : context(context) {}

    std::shared_ptr<const ReviewOperation> RequestFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string& reviewInfo) override;

private:
    Context& context;
};

}  // namespace sdk
