#pragma once

#include "engine/scene/Component.h"

/// Asks the store for its review dialog. The store decides whether it appears.
class StoreReview final : public Component {
public:
    static inline Ref<StoreReview> Instance;

    void OpenReview() { StartRoutine(IE_Review()); }

    void OnCreate() override { Instance = this; }

private:
    static Routine IE_Review();
};
