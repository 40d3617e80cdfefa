#pragma once

#include <filesystem>
#include <random>

#include "engine/Runtime.h"
#include "engine/animation/Tweens.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/input/InputRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Resources.h"
#include "engine/timing/Scheduler.h"

struct EngineOptions {
    std::filesystem::path resources = Resources::DefaultFolder();
    std::filesystem::path dataFolder;  ///< Where the settings are kept.
    bool debug = false;                ///< Lets the debug keys through.
};

/// Owns the engine's parts and runs the frame. Only one exists at a time.
class Engine {
public:
    Engine(Device& device, const EngineOptions& options);
    /// Tells the components that the game quits, destroys them and saves.
    ~Engine();
    static Engine& Current();

    /// Advances the game by one sixtieth of a second.
    void Frame();
    DrawList Draw() const;
    /// Losing the focus saves.
    void SetFocus(bool focused);

    Device& device;
    const bool debug;
    const std::filesystem::path dataFolder;
    Resources resources;
    SettingsStore settings;
    SpriteLibrary sprites{resources};
    PlatformBridge bridge{device};
    std::mt19937 random;
    PhysicsWorld physics;
    Scene scene;
    Scheduler scheduler;
    Tweens tweens;
    InputRouter input;

    Color background = White;
    /// Game time stands still; presses still reach the canvas.
    bool paused = false;

private:
    void StepPhysics();

    int physicsCredit = 0;
};
