#include "tools/layout/Check.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/storage/Resources.h"
#include "tools/play/Stage.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Level9's script reacts only to its vehicles, so it can host anything.
std::vector<std::string> Check(const std::string& content, PixelSize screen) {
    return CheckLevel("Level9", screen, [&](Stage& stage) {
        stage.ReplaceResource("Level/Level9.xml",
                              "<Object name='Root'><Level9/><PlayerController/>" + content + "</Object>");
    });
}

std::string Thing(const std::string& name, const std::string& pos, const std::string& more = "") {
    return "<Object name='" + name + "' pos='" + pos + "'><BoxCollider size='0.8'/><ClickController/>" + more +
           "</Object>";
}

constexpr PixelSize Reference{750, 1334};
constexpr PixelSize Tallest{1440, 3360};

}  // namespace

TEST(LayoutCheckTest, NamesWhatTheScreenThePaperTheButtonsOrTheBannerHide) {
    EXPECT_THAT(Check(Thing("Clear", "0 0") + Thing("NearTheEdge", "2.3 0"), Reference), IsEmpty());
    EXPECT_THAT(Check(Thing("NearTheEdge", "2.3 0"), Tallest),
                ElementsAre(AllOf(HasSubstr("Level9 on 1440x3360"), HasSubstr("NearTheEdge runs off the screen"))));
    const auto faults = Check(Thing("High", "0 2.7") + Thing("Low", "0 -3.5") + Thing("Lowest", "2 -4.55") +
                                  Thing("Small", "-1 0", "<Object/>") +
                                  "<Object name='Tiny' pos='1 0'><BoxCollider "
                                  "size='0.3'/><ClickController/></Object>",
                              Reference);
    EXPECT_THAT(faults, Contains(HasSubstr("High reaches under the question's paper")));
    EXPECT_THAT(faults, Contains(HasSubstr("Low lies under the game's TipsBtn")));
    EXPECT_THAT(faults, Contains(HasSubstr("Lowest lies under the banner")));
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Small"))));
    EXPECT_THAT(faults, Contains(HasSubstr("Tiny is only 0.30 by 0.30, less than a finger")));

    // What only gives under a finger counts too; a collider nothing answers does not, nor a controller whose tag the
    // object has lost.
    EXPECT_THAT(Check("<Object name='Flinching' pos='0 0'><BoxCollider size='0.3'/><PressLook/></Object>"
                      "<Object name='Scenery' pos='1 0'><BoxCollider size='0.3'/></Object>"
                      "<Object name='Spent' pos='-1 0' tag='Untagged'><BoxCollider size='0.3'/><ClickController/>"
                      "</Object>",
                      Reference),
                ElementsAre(HasSubstr("Flinching is only 0.30 by 0.30, less than a finger")));
}

// A finger on the edge of one must not press the other: the level's controls keep a third of a finger from the game's
// buttons, measured from their outline, so a round thing by a button's corner may come nearer than its box.
TEST(LayoutCheckTest, AsksForAThirdOfAFingerBetweenTheLevelsControlsAndTheGamesButtons) {
    EXPECT_THAT(Check(Thing("JustAbove", "0 -2.9"), Reference),
                ElementsAre(HasSubstr("JustAbove stands only 0.10 from the game's TipsBtn")));
    EXPECT_THAT(Check("<Object name='ByTheCorner' pos='-1.8 -2.94'><CircleCollider radius='0.4'/><ClickController/>"
                      "</Object>" +
                          Thing("Clear", "0 -2.75"),
                      Reference),
                IsEmpty());
    EXPECT_THAT(Check("<Object name='NearTheCorner' pos='-1.72 -3'><CircleCollider radius='0.4'/><ClickController/>"
                      "</Object>",
                      Reference),
                ElementsAre(HasSubstr("NearTheCorner stands only 0.")));
}

TEST(LayoutCheckTest, LetsWhatIsMarkedReachPastTheEdgesButNotUnderTheButtons) {
    EXPECT_THAT(Check(Thing("Waiting", "3 0", "<Offstage/>"), Reference), IsEmpty());
    EXPECT_THAT(Check(Thing("Waiting", "1.2 -3.5", "<Offstage/>"), Reference),
                ElementsAre(HasSubstr("Waiting lies under the game's NextLevel")));
    EXPECT_THAT(Check("<Object name='Wall'><BoxCollider size='12 12'/><ClickController/><Offstage surface='true'/>"
                      "</Object>",
                      Reference),
                IsEmpty());
}

namespace {

/// How large Level79's keys are drawn, with the keypad open.
float Level79KeyScale(PixelSize screen) {
    Stage stage;
    stage.StartAtLevel("Level79");
    stage.device.screen = screen;
    stage.Launch();
    const SceneObject keypad = SceneRoot().Find("Cipherer");
    keypad.Show();
    stage.Run(0.1f);
    return Length(keypad.Child("5").LocalToWorld().x);
}

}  // namespace

// The check sees a level as it starts; a keypad that opens later must be clear and a finger wide all the same, and
// on a narrow screen no smaller than on the phone it was drawn for.
TEST(LayoutCheckTest, FindsLevel79sKeypadAFingerWideOnEveryShape) {
    std::stringstream original;
    original << std::ifstream(Resources::DefaultFolder() / "Level/Level79.xml").rdbuf();
    std::string opened = original.str();
    const std::string shut = R"(name="Cipherer" pos="0 0.75" active="false")";
    ASSERT_NE(opened.find(shut), std::string::npos);
    opened.replace(opened.find(shut), shut.size(), R"(name="Cipherer" pos="0 0.75")");
    for (const PixelSize screen : EveryShape) {
        EXPECT_THAT(
            CheckLevel("Level79", screen, [&](Stage& stage) { stage.ReplaceResource("Level/Level79.xml", opened); }),
            IsEmpty());
    }
    EXPECT_GE(Level79KeyScale(Tallest), Level79KeyScale(Reference) - 0.01f);
}

TEST(LayoutCheckTest, InPlaySeesWhatComesLaterAndOnlyWhatRestsOnTheScreen) {
    Stage stage;
    stage.ReplaceResource("Level/Level9.xml",
                          "<Object name='Root'><Level9/><PlayerController/><Object name='Keypad' active='false'>" +
                              Thing("Key", "0 0", "<Object scale='0.5'/>") +
                              "<Object name='Dot' pos='1 0'><BoxCollider size='0.4'/><ClickController/></Object>"
                              "</Object>" +
                              Thing("Gone", "4 0") + Thing("Leaving", "2.6 0") + Thing("Flying", "0 2.7") +
                              "<Object name='Carried' pos='0 2.7'><BoxCollider size='0.8'/><DragController/></Object>"
                              "</Object>");
    stage.StartAtLevel("Level9");
    stage.device.screen = Reference;
    stage.Launch();
    stage.Run(1);
    const auto found = [&](const ShownCheck& how) {
        std::vector<std::string> texts;
        for (const LayoutFault& fault : CheckShown(stage, "now", how)) texts.push_back(fault.text);
        return texts;
    };
    stage.Find("Flying").TweenY(0, 5);
    stage.Frame();
    // The player has carried it a little way from where the level put it.
    stage.Find("Carried").SetX(0.5f);
    EXPECT_THAT(found({.playing = true}), ElementsAre(HasSubstr("Leaving runs off the screen")));

    SceneRoot().Find("Keypad").Show();
    EXPECT_THAT(found({.playing = true}), ElementsAre(HasSubstr("Dot is only 0.40 by 0.40, less than a finger"),
                                                      HasSubstr("Leaving runs off the screen")));
    // What is pressed counts even on its way; of what the player has carried only the size.
    EXPECT_THAT(found({.playing = true, .only = stage.Find("Flying")}),
                ElementsAre(HasSubstr("Flying reaches under the question's paper")));
    EXPECT_THAT(found({.playing = true, .only = stage.Find("Carried")}), IsEmpty());
    EXPECT_THAT(found({.playing = true, .only = stage.Find("Dot")}), ElementsAre(HasSubstr("Dot is only 0.40")));
    // As the level starts, nothing is on its way and nothing is carried yet.
    EXPECT_THAT(found({}), Contains(HasSubstr("Carried reaches under the question's paper")));
    EXPECT_THAT(found({}), Contains(HasSubstr("Gone runs off the screen")));
}

namespace {

/// The built-in file with one piece of it changed.
std::string Changed(const std::string& file, const std::string& from, const std::string& to) {
    std::stringstream original;
    original << std::ifstream(Resources::DefaultFolder() / file).rdbuf();
    std::string text = original.str();
    const auto at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << file << " has no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

// A dialog may cover what it is opened over, but what stands out of its card seems to belong to what it lies on; a
// notice darkens nothing, so it may hide nothing.
TEST(LayoutCheckTest, SeesEachPanelOverThePanelsThatOpenIt) {
    EXPECT_THAT(CheckPanels(Reference), IsEmpty());
    const auto gearAbove = [](Stage& stage) {
        stage.ReplaceResource("Ui/SettingPanel.xml",
                              Changed("Ui/SettingPanel.xml", R"(pos="0 206" scale="0.85"><Image sprite="ui/big-gear")",
                                      R"(pos="0 290" scale="0.85"><Image sprite="ui/big-gear")"));
    };
    EXPECT_THAT(CheckPanels(Reference, gearAbove),
                ElementsAre(AllOf(HasSubstr("SettingPanel over SelectLevelPanel on 750x1334"),
                                  HasSubstr("the picture big-gear lies on LevelIndex"))));
    // A notice with no room to keep clear of the skip dialog.
    const auto tallNotice = [](Stage& stage) {
        stage.ReplaceResource("Ui/LoadingPanel.xml", Changed("Ui/LoadingPanel.xml", R"(<Object size="560 130">)",
                                                             R"(<Object size="560 1000">)"));
    };
    EXPECT_THAT(CheckPanels(Reference, tallNotice), Contains(HasSubstr("LoadingPanel over PassHintPanel on 750x1334")));
}

namespace {

/// A log, its picture 1.37 by 0.67 about its middle, pressed only where `press` says.
std::string Log(const std::string& name, const std::string& pos, const std::string& press,
                const std::string& more = "") {
    return "<Object name='" + name + "' pos='" + pos + "' sprite='props/log' " + more + ">" + press +
           "<ClickController/></Object>";
}

const std::string Middle = "<BoxCollider size='0.7 0.65'/>";
const std::string Raised = "<BoxCollider size='0.7 0.65' offset='0 0.3'/>";

}  // namespace

// A finger aims at the picture: what of it lies beyond its press area must keep a third of a finger from the game's
// buttons, and from what else may be pressed, or a finger on it presses the other.
TEST(LayoutCheckTest, MeasuresWhatIsPressedByItsPicture) {
    EXPECT_THAT(Check(Log("Low", "0 -3", Raised), Reference),
                Contains(HasSubstr("Low shows its picture only 0.15 from the game's TipsBtn")));
    EXPECT_THAT(Check(Log("Clear", "0 -2.8", Raised), Reference), IsEmpty());

    const std::string back =
        "<Object name='Back'><BoxCollider size='1.6 1'/><ClickController/>"
        "<Fill color='#c0a080' rect='-0.8 -0.5 0.45 0.5'/></Object>";
    EXPECT_THAT(Check(back + Log("Front", "1.2 0", Middle, "order='2'"), Reference),
                ElementsAre(HasSubstr("Front shows its picture on Back's press area, where a finger presses Back")));
    EXPECT_THAT(Check(back + Log("Front", "1.2 0.9", Middle, "order='2'"), Reference),
                ElementsAre(HasSubstr("Front shows its picture only 0.1")));
    // Its press area over all of its picture takes the finger, if the pick prefers it there.
    EXPECT_THAT(Check(back + Log("Front", "1.2 0", "<BoxCollider/>", "order='2'"), Reference), IsEmpty());
    // A picture drawn over it hides it; of a heap of pieces of one kind, any is what the finger wants.
    EXPECT_THAT(Check(back + Log("Under", "1.2 0", Middle, "order='2'") +
                          "<Object order='3'><Fill color='#80a0c0' rect='0.3 -0.5 1.2 0.5'/></Object>",
                      Reference),
                IsEmpty());
    EXPECT_THAT(Check(Log("Piece", "0 0", Middle, "order='2'") + Log("Piece", "0.6 0", Middle), Reference), IsEmpty());
    // A press area with no picture marks a part of the picture it lies on, as a cork on a bottle.
    EXPECT_THAT(
        Check(Log("Bottle", "0 0", Middle) +
                  "<Object name='Cork' pos='0.6 0' order='2'><BoxCollider size='0.6'/><ClickController/></Object>",
              Reference),
        IsEmpty());
    // What no finger aims at and that takes no press, such as the wind a fan blows, is left out of its picture.
    const auto fan = [](const std::string& mark) {
        return Log(
            "Fan", "0 -2.8",
            Raised + "<Object order='-1'>" + mark + "<Fill color='#a0c0e0' rect='-0.3 -0.9 0.3 -0.4'/></Object>");
    };
    EXPECT_THAT(Check(fan(""), Reference), Contains(HasSubstr("Fan shows its picture")));
    EXPECT_THAT(Check(fan("<Unaimed/>"), Reference), IsEmpty());
}
