/*
 * Checks that a score file is read into the right notes, and that the music has no click where its
 * end meets its start.
 */
#include "tests/bake/BakeTest.h"
#include "tools/bake/Synth.h"

namespace bake {
namespace {

class SoundTest : public BakeTest {
protected:
    Score Read(const std::string& text) {
        WriteFile(folder / "tune.score", text);
        return ReadScore(folder / "tune.score");
    }
};

TEST_F(SoundTest, TheMusicIsLongAndPlaysThroughItsSeam) {
    const auto music = Synthesise(ReadScore(SCORE_FOLDER "/music.score"));
    ASSERT_GE(music.size(), 20u * kSampleRate);
    // A click is a sudden bend in the wave, so compare the seam with the 20 ms that lead up to it.
    const auto at = [&](int i) { return music[(music.size() + i) % music.size()]; };
    // Twice the distance of a sample from the middle of its two neighbours. For -1 and 0 this
    // reaches across the seam.
    const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    int usual = 0;
    for (int i = -kSampleRate / 50; i < -1; ++i) usual = std::max(usual, bend(i));
    EXPECT_GT(usual, 0) << "the last notes should still be ringing";
    EXPECT_LE(std::max(bend(-1), bend(0)), usual + 2);
}

TEST_F(SoundTest, NotesHaveTheirPitchAndTime) {
    // A4 takes 0.5, the rest takes over that length, and the chord's 3 fill the bar of 4, so the
    // chord starts at 1. The `#` that stands alone begins a comment.
    const auto notes = Read("track bass 1 A4:0.5 - F#3+Bb4:3 | # C4").notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NEAR(notes[0].frequency, 440, 0.01);
    EXPECT_NEAR(notes[1].frequency, 185, 0.01);
    EXPECT_NEAR(notes[2].frequency, 466.16, 0.01);
    EXPECT_EQ(notes[2].start, 1);
}

TEST_F(SoundTest, MistakesNameTheFileAndTheLine) {
    for (const std::string line : {"C4", "tempo 0", "track kazoo 1 C4", "track bass 1 H4", "track bass 1 C4:3 |"}) {
        EXPECT_THAT([&] { Read("peak -6\n" + line + "\ntrack bass 1 C4"); }, FailsWith("tune.score:2: ")) << line;
    }
}

}  // namespace
}  // namespace bake
