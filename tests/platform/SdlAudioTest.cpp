/*
 * Plays real sound files through SDL and judges the player by the bytes that come out. SDL's disk
 * driver writes them to a file, which Recording reads while it grows, looking for sound or
 * silence. A Recording must be made before the player, because it picks the driver through the
 * environment.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/FileStorage.h"
#include "platform/RegularFile.h"
#include "platform/ScratchFolder.h"
#include "platform/SdlAudio.h"
#include "support/HeadlessPlatform.h"

namespace {

// Comes to 176,400 bytes.
constexpr std::size_t BYTES_A_SECOND = std::size_t{44100} * 4;

/// What the disk driver has played so far.
class Recording {
public:
    explicit Recording(std::string path) : path_(std::move(path)) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    // Throws when there is no file, so the tests create an empty one first.
    std::size_t size() const { return std::filesystem::file_size(path_); }
    std::string heard() const { return platform::readRegularFile(path_, std::uintmax_t{1} << 30U).value(); }

    /// Whether anything but silence comes after `from` bytes within a minute of playing.
    bool soundsAfter(std::size_t from) const {
        // Gives up after 6000 waits of 10 ms or once a minute of output has been written,
        // whichever comes first.
        for (int wait = 0; wait < 6000 && size() < from + 60 * BYTES_A_SECOND; ++wait) {
            if (heard().find_first_not_of('\0', from) != std::string::npos) {
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }

    /// Waits until a tenth of a second of silence has been played, and answers where it ends.
    std::size_t silence() const {
        // A tenth of a second is 17,640 zero bytes.
        const std::string tenthOfASecond(BYTES_A_SECOND / 10, '\0');
        for (int wait = 0; wait < 6000 && !heard().ends_with(tenthOfASecond); ++wait) {
            SDL_Delay(10);
        }
        return size();
    }

private:
    std::string path_;
};

class Audio : public testing::Test {
protected:
    // Runs after the test's own player is gone, and lets the next test choose another driver.
    ~Audio() override { SDL_Quit(); }

    support::ScratchFolder folder;
    std::string music = support::MemoryStorage().resourceFolder() + "/Audio_bgm_into_the_castle.mp3";
};

TEST_F(Audio, WithoutADeviceOnlyBadFilesFail) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    platform::SdlAudio audio;
    // Without a device a good file still counts as played.
    EXPECT_TRUE(audio.playMusic(music, true));
    EXPECT_TRUE(audio.playEffect(music, false));
    EXPECT_FALSE(audio.playEffect(folder.pathOf("missing.mp3"), false));
    EXPECT_FALSE(audio.preloadMusic(folder.write("words.mp3", "no sound")));
}

TEST_F(Audio, MusicLoopsWithoutAGap) {
    const Recording recording(folder.write("recording.raw", ""));
    {
        // The player is closed at the end of this block, so the recording no longer grows when it
        // is read.
        platform::SdlAudio audio;
        audio.playMusic(music, true);
        for (int wait = 0; wait < 6000 && recording.size() < 60 * BYTES_A_SECOND; ++wait) {
            SDL_Delay(10);
        }
    }
    const std::string heard = recording.heard();
    const std::size_t start = heard.find_first_not_of('\0');
    ASSERT_LT(start, heard.size());
    // Takes 64 bytes from one second into the music and looks for them again from two seconds on,
    // so they cannot be found where they were taken.
    const std::string passage = heard.substr(start + BYTES_A_SECOND, 64);
    EXPECT_NE(heard.find(passage, start + 2 * BYTES_A_SECOND), std::string::npos) << "it never came round";
    const std::string twoSilentMilliseconds(BYTES_A_SECOND / 500, '\0');
    // The first 352 zero bytes in a row may come only after the last sound. If there are none,
    // find gives npos, which is greater still.
    EXPECT_GT(heard.find(twoSilentMilliseconds, start), heard.find_last_not_of('\0'));
}

// As under the message box, which may come up while an effect plays.
TEST_F(Audio, PausedEffectsStandStillUntilResumed) {
    const Recording recording(folder.write("recording.raw", ""));
    platform::SdlAudio audio;
    audio.playEffect(music, false);
    ASSERT_TRUE(recording.soundsAfter(0));
    audio.pauseAllEffects();
    // Marks where the pause has taken hold, so sound played before it is not taken for the effect
    // going on.
    const std::size_t paused = recording.silence();
    audio.resumeAllEffects();
    EXPECT_TRUE(recording.soundsAfter(paused)) << "the effect did not go on where it stood";
}

/// Sound files that can no longer be read once they have been loaded: the player has to keep their data.
TEST_F(Audio, KeepsAPreloadedEffectAndAStoppedPiece) {
    const std::string effect = folder.pathOf("effect.mp3");
    const std::string piece = folder.pathOf("piece.mp3");
    // Copies, because the test destroys them later.
    std::filesystem::copy_file(support::MemoryStorage().resourceFolder() + "/Audio_jump.mp3", effect);
    std::filesystem::copy_file(music, piece);
    const Recording recording(folder.write("recording.raw", ""));
    platform::SdlAudio audio;
    audio.preloadEffect(effect);
    audio.playMusic(piece, false);
    ASSERT_TRUE(recording.soundsAfter(0));
    audio.stopMusic();
    const std::size_t stopped = recording.silence();
    for (const std::string& file : {effect, piece}) {
        std::filesystem::remove(file);
        // The name still leads to a file, but one that cannot be played, so a player that reads it
        // again falls silent.
        folder.write(std::filesystem::path(file).filename(), "ID3, and then no sound");
    }

    audio.playEffect(effect, false);
    EXPECT_TRUE(recording.soundsAfter(stopped)) << "the effect was decoded only when it was played";
    const std::size_t played = recording.silence();
    audio.playMusic(piece, false);
    EXPECT_TRUE(recording.soundsAfter(played)) << "stopping the music forgot it";
}

}  // namespace
