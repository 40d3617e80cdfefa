/*
 * Holds the one running engine and fixes the order of work in a frame: clock, input, newly made
 * components, physics, updates, scheduler, tweens, late updates, then the sweep. Everything
 * reached through Current() relies on the pointer that the constructor sets and the destructor
 * clears. While the engine is paused, the clock, physics, scheduler and tweens are left out, and
 * only components that ask for it are updated.
 */
#include "engine/Engine.h"

#include "engine/base/BrokenFiles.h"
#include "engine/base/Guarded.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"

namespace {

Engine* current = nullptr;

void TellAll(const Scene& scene, const std::function<void(Component&)>& tell) {
    for (Component* component : scene.Root().Data().AllComponents()) Guarded([&] { tell(*component); });
}

}  // namespace

Engine::Engine(Device& device, const EngineOptions& options)
    : device(device),
      debug(options.debug),
      dataFolder(options.dataFolder),
      resources(options.resources),
      settings(options.dataFolder),
      random(device.RandomSeed()) {
    if (current) throw ScriptError("an engine is already running");
    current = this;
    BrokenFiles::Forget();
}

// `current` is cleared last, because components may still call Engine::Current() while they are
// told to quit and are destroyed.
Engine::~Engine() {
    TellAll(scene, &Component::OnQuit);
    for (const SceneObject object : scene.Root().Children()) object.Destroy();
    scene.Sweep();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw ScriptError("no engine is running");
    return *current;
}

void Engine::Frame() {
    if (!paused) scheduler.AdvanceClock();
    input.Route(device.ReadInput());
    scene.StartNew();
    if (paused) {
        scene.Each([](Component& component) {
            if (component.RunsWhilePaused()) component.OnUpdate(FrameTime);
        });
    } else {
        input.ShowFrame();
        StepPhysics();
        scene.Each([](Component& component) { component.OnUpdate(FrameTime); });
        scheduler.Run();
        tweens.Run();
        // Runs after the scheduler and the tweens, so late updates see the values this frame ends
        // up with.
        scene.Each(&Component::OnLateUpdate);
    }
    // Nothing is drawn before it has started.
    scene.StartNew();
    scene.Sweep();
}

void Engine::StepPhysics() {
    // Fits 50 steps into 60 frames without rounding: each frame adds 50 and a step costs 60. From
    // 0 the credit goes 50 (no step), 100 (step, 40 left), 90, 80, 70, 60 (a step each, 0 left),
    // which makes five steps in six frames.
    for (physicsCredit += PhysicsStepsPerSecond; physicsCredit >= FramesPerSecond; physicsCredit -= FramesPerSecond) {
        input.BeginPhysicsStep();
        scene.Each([](Component& component) { component.OnPhysicsStep(PhysicsStepTime); });
        // What those steps made or showed must have subscribed before its first contact.
        scene.StartNew();
        physics.Step();
        input.EndPhysicsStep();
    }
}

DrawList Engine::Draw() const {
    DrawList picture{.screen = device.ScreenSize(), .background = background};
    Painter::PaintScene(scene.Root(), picture);
    return picture;
}

// Components hear of the change before the save, so what they store in OnFocus is written with it.
void Engine::SetFocus(bool focused) {
    TellAll(scene, [&](Component& component) { component.OnFocus(focused); });
    if (!focused) settings.Save();
}
