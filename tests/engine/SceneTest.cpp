/*
 * Runs scenes written as XML templates through the engine, frame by frame, and compares what their
 * Probe components report. Load or Add builds objects, Frames, Run and Tap move the scene on, and
 * Heard gives the lines reported since it was last called, narrowed to a word if one is given.
 * Handlers placed in "on" run inside the callback they name, which lets a test change the scene in
 * the middle of a step. The tests cover the order of steps, destruction during callbacks,
 * reparenting, repeats and faulty templates.
 */
#include <fmt/core.h>

#include "engine/base/Event.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"

using testing::HasSubstr;
using SceneTest = EngineTest;

TEST_F(SceneTest, StepsRunByPriorityAndHiddenObjectsStartWhenShown) {
    Load(R"(<Object name="A"><Probe/></Object>
            <Object name="Hidden" active="false"><Probe/></Object>
            <Object name="First"><Probe priority="-1"/></Object>)");
    // First comes last in the template but has the lower priority number, so it leads. A hidden
    // object is created at once but not enabled.
    EXPECT_EQ(Heard(), (Lines{"First Create", "First Enable", "A Create", "A Enable", "Hidden Create"}));
    Frames(1);
    EXPECT_EQ(Heard("Start"), (Lines{"First Start", "A Start"}));

    The("A").Get<Probe>()->After(0, [this] { heard.push_back("Timer"); });
    The("A").TweenX(1, 0).OnComplete([this] { heard.push_back("Tween"); });
    // Showing an object during Update enables it at once, but its Start waits until the frame's
    // Late steps are over, and it gets no Update in that frame.
    on["A Update"] = [this] { The("Hidden").Show(); };
    Frames(1);
    EXPECT_EQ(Heard(), (Lines{"First Physics", "A Physics", "First Update", "A Update", "Hidden Enable", "Timer",
                              "Tween", "First Late", "A Late", "Hidden Start"}));

    The("Hidden").Hide();
    The("Hidden").Show();
    Frames(1);
    // Start runs once in an object's life, so hiding and showing it again does not repeat it.
    EXPECT_EQ(Heard("Start"), Lines{});
}

TEST_F(SceneTest, EveryCallbackMayDestroyItsOwnSceneAndBuildTheNext) {
    for (const char* step : {"Enable", "Start", "Physics", "TriggerBegin B", "Update", "Late", "Down", "Up",
                             "TriggerEnd B", "Timer", "Tween", "Disable", "Destroy"}) {
        SCOPED_TRACE(step);
        Load(R"(<Object name="Old" active="false">
                  <Object name="A" z="-1"><BoxCollider size="1"/><Probe/></Object>
                  <Object name="B"><BoxCollider size="1" solid="true"/><RigidBody gravityScale="0"/><Probe/></Object>
                </Object>)");
        const SceneObject old = The("Old"), a = The("A"), b = The("B");
        // Destroy leaves the objects in place until later, so the lines are cleared before B
        // reports its end. That is why exactly one "B Destroy" must follow, and no further "B
        // Update".
        const auto replace = [&] {
            old.Destroy();
            Add("<Object name='New'><BoxCollider size='1'/><Probe/></Object>");
            heard.clear();
        };
        on = {{std::string("A ") + step, replace}};
        // Timer and Tween are not callbacks that "on" can name here, so they get the replacement
        // directly.
        if (step == std::string("Timer")) a.Get<Probe>()->After(0.1f, replace);
        if (step == std::string("Tween")) a.TweenScale(2, 0.1f).OnComplete(replace);

        old.Show();
        Run(0.2f);
        Tap({0, 0});
        // Moving B away ends its overlap with A. The handles are tested first because the scene
        // may already have been replaced in an earlier step.
        if (b) b.SetX(5);
        Frames(2);
        if (a) a.Destroy();
        Frames(2);

        EXPECT_FALSE(old || a || b);
        EXPECT_EQ(std::ranges::count(heard, "New Start"), 1);
        EXPECT_EQ(std::ranges::count(heard, "B Destroy"), 1);
        EXPECT_EQ(Heard("B Update"), Lines{});
    }
}

TEST_F(SceneTest, WhatIsPutBelowADestroyedObjectGoesWithIt) {
    Load("<Object name='Doomed'/><Object name='Moved'><Probe/></Object>");
    const SceneObject doomed = The("Doomed"), moved = The("Moved");
    doomed.Destroy();
    // The doomed object can still take children until the frame removes it. Instantiating,
    // creating and reparenting below it must all end with it, and Show must not bring it back.
    const SceneObject built = Instantiate(XmlFile("test", "<Object name='Built'><Probe/></Object>"), doomed);
    const SceneObject made = doomed.CreateChild("Made");
    made.Add<Probe>();
    moved.SetParent(doomed);
    doomed.Show();
    EXPECT_FALSE(root.Find("Doomed") || doomed.IsActive());
    Frames(1);
    EXPECT_FALSE(doomed || moved || built || made);
    EXPECT_EQ(Heard("Start"), Lines{});
}

TEST_F(SceneTest, ADeadHandleCostsOnlyTheCallbackThatUsedIt) {
    Load("<Object name='Gone'/><Object name='A'><Probe/></Object><Object name='B'><Probe/></Object>");
    const SceneObject gone = The("Gone");
    gone.Destroy();
    Frames(1);
    Heard();
    on["A Update"] = [&] { gone.Show(); };
    Frames(2);
    // The handler uses the dead handle in both frames, yet one error is expected, and both probes
    // go on being updated.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Heard("Update"), (Lines{"A Update", "B Update", "A Update", "B Update"}));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    Load(R"(<Object pos="1 2" rot="30" scale="2" z="1"><Object name="Toy" pos="1 0" rot="10" scale="0.5 1"/></Object>
            <Object name="Mirrored" pos="-1 0" rot="70" scale="-3 3" z="-2"/>
            <Object name="Turned" yRot="180" rot="20"/>)");
    const SceneObject toy = The("Toy");
    const Affine before = toy.LocalToWorld();
    // The toy passes from parent to parent without being reset, so an error made by one move would
    // carry over into the next. Each parent scales both axes by the same amount apart from the
    // sign, so no shear arises that a rotation and a scale could not express.
    for (const SceneObject parent : {The("Mirrored"), The("Turned"), root}) {
        toy.SetParent(parent);
        EXPECT_TRUE(IsNear(toy.Position(), before.origin));
        EXPECT_TRUE(IsNear(toy.ToWorld({1, 2}), before.Point({1, 2})));
        EXPECT_EQ(toy.WorldZ(), 1);
    }
    // The toy is now below root, so this would close a loop in the tree.
    EXPECT_THROW(root.SetParent(toy), ScriptError);
}

TEST(EventTest, AHandlerAddedDuringACallWaitsForTheNext) {
    Event<> event;
    int late = 0;
    // Each call adds one more handler. The first call must leave late at 0, and the second runs
    // the one added before it, giving 1, while its own addition waits again.
    event += [&] { event += [&] { ++late; }; };
    event();
    EXPECT_EQ(late, 0);
    event();
    EXPECT_EQ(late, 1);
}

TEST_F(SceneTest, RepeatsStepAndCountAndEachFindsItsNearestNamesake) {
    Load(R"xml(<Repeat count="2" from="4" step="1 0"><Repeat count="2" step="0 1">
              <Object name="Cell$(i)" pos="10 0"><Probe partner="Dot"/><Object name="Dot"/></Object>
            </Repeat></Repeat>)xml");
    ASSERT_EQ(root.ChildCount(), 4);
    const SceneObject last = root.Child(3);
    EXPECT_EQ(last.Name(), "Cell2");
    // The offset counts steps from zero and not from the value of i: 10 + 1 and 0 + 1 give 11 and
    // 1, although the outer i is 5 by then. The name takes the inner i, which is 2.
    EXPECT_TRUE(IsNear(last.Child("Dot").Position(), {11, 1}));
    EXPECT_TRUE(last.Get<Probe>()->partner == last.Child("Dot"));
}

TEST_F(SceneTest, AFaultyTemplateNamesItsLineAndLeavesNothing) {
    // Pairs a faulty element with a word that the message must contain, so that the author of a
    // template can find the mistake.
    const std::pair<const char*, const char*> faults[] = {
        {"<Nonsense/>", "Nonsense"},
        {"<Object colour='red'/>", "colour"},
        {"<BoxCollider sise='1'/>", "sise"},
        {"<Object pos='1 two'/>", "two"},
        {"<Object scale='nan'/>", "nan"},
        {"<Object active='yes'/>", "yes"},
        {"<Object name='$(x)'/>", "$(x)"},
        {"<Object sprite='marks/nothing'/>", "nothing"},
        {"<Probe partner='Outsider'/>", "Outsider"},
        {"<ScrollView/>", "content"},
        {"<Include file='Shared/Nothing'/>", "Shared/Nothing"},
        {"<Include file='Shared/Snore' volume='3'/>", "volume"},
        {"<Animator autoplay='Dance'/>", "Dance"},
        {"<Animator><Clip><Track keys='1:0 0:1'/></Clip></Animator>", "order"},
        {"<Object name=></Object>", "attribute"},
    };
    // This object exists in the scene, yet a partner of that name must not be found from inside
    // another template.
    Load("<Object name='Outsider'/>");
    for (const auto& [element, word] : faults) {
        EXPECT_THAT([&] { Add(fmt::format("<Object><Probe/>\n{}</Object>", element)); },
                    testing::ThrowsMessage<ResourceError>(AllOf(HasSubstr("test:2:"), HasSubstr(word))))
            << element;
    }
    Frames(1);
    // Only Outsider is left, and the valid Probe ahead of each fault has reported nothing, so a
    // failed template ran none of its callbacks.
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(Heard(), Lines{});
}
