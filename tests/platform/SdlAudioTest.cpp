#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/FileStorage.h"
#include "platform/ScratchFolder.h"
#include "platform/SdlAudio.h"
#include "support/HeadlessPlatform.h"

namespace {

class Audio : public testing::Test {
protected:
    ~Audio() override { SDL_Quit(); }

    support::ScratchFolder folder;
    std::string music = support::MemoryStorage().resourceFolder() + "/Audio_bgm_into_the_castle.mp3";
};

TEST_F(Audio, WithoutADeviceOnlyBadFilesFail) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    platform::SdlAudio audio;
    EXPECT_TRUE(audio.playMusic(music, true));
    EXPECT_TRUE(audio.playEffect(music, false));
    EXPECT_FALSE(audio.playEffect(folder.pathOf("missing.mp3"), false));
    EXPECT_FALSE(audio.preloadMusic(folder.write("words.mp3", "no sound")));
}

TEST_F(Audio, MusicLoopsWithoutAGap) {
    constexpr std::size_t BYTES_A_SECOND = std::size_t{44100} * 4;
    const std::string recording = folder.write("recording.raw", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        platform::SdlAudio audio;
        audio.playMusic(music, true);
        for (int wait = 0; wait < 6000 && std::filesystem::file_size(recording) < 60 * BYTES_A_SECOND;
             ++wait) {
            SDL_Delay(10);
        }
    }
    const std::string heard = platform::FileStorage("", "").read(recording).value();
    const std::size_t start = heard.find_first_not_of('\0');
    ASSERT_LT(start, heard.size());
    const std::string passage = heard.substr(start + BYTES_A_SECOND, 64);
    EXPECT_NE(heard.find(passage, start + 2 * BYTES_A_SECOND), std::string::npos) << "it never came round";
    const std::string twoSilentMilliseconds(BYTES_A_SECOND / 500, '\0');
    EXPECT_GT(heard.find(twoSilentMilliseconds, start), heard.find_last_not_of('\0'));
}

}  // namespace
