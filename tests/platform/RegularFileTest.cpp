#include <csignal>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ApartProcess.h"
#include "platform/FileStorage.h"
#include "platform/PangoText.h"
#include "platform/PixelImage.h"
#include "platform/RegularFile.h"
#include "platform/ScratchFolder.h"
#include "platform/SdlAudio.h"
#include "support/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

/// Longer than any of these reads takes, however busy the machine.
constexpr unsigned SECONDS_TO_ANSWER = 20;
constexpr int ANSWERED = 0;
constexpr int WRONG = 1;

/// Things that may lie where the game expects one of its files, each under the name the game looks for.
class OddFiles : public testing::Test {
protected:
    std::string pipe(const std::string& name) const {
        const std::string path = folder.pathOf(name);
        mkfifo(path.c_str(), 0600);
        return path;
    }
    /// Of 64 GiB, and no space on the disk.
    std::string sparse(const std::string& name) const {
        const std::string path = folder.write(name, "");
        fs::resize_file(path, std::uintmax_t{64} << 30U);
        return path;
    }
    std::string folderNamed(const std::string& name) const {
        fs::create_directory(folder.pathOf(name));
        return folder.pathOf(name);
    }
    /// Each kind, for a file of this name.
    std::vector<std::string> oddFilesNamed(const std::string& name) const {
        return {pipe("pipe-" + name), sparse("sparse-" + name), folderNamed("folder-" + name), "/dev/zero"};
    }

    /// Whether the question answers true, and soon, in a process of its own: a reader that waits for a pipe's
    /// writer never answers at all.
    static bool answersSoon(const std::function<bool()>& question) {
        return support::runApart([&question] {
                   alarm(SECONDS_TO_ANSWER);
                   return question() ? ANSWERED : WRONG;
               }) == ANSWERED;
    }

    support::ScratchFolder folder;
};

TEST_F(OddFiles, AreReadAsNoFileAtAllAndAFileUpToItsBoundAsItIs) {
    const std::string file = folder.write("table.plist", "<plist/>");
    fs::create_symlink(file, folder.pathOf("link.plist"));
    EXPECT_EQ(readRegularFile(file, 8), "<plist/>");
    EXPECT_FALSE(readRegularFile(file, 7));
    EXPECT_EQ(readRegularFile(folder.pathOf("link.plist"), 8), "<plist/>");
    EXPECT_FALSE(readRegularFile(folder.pathOf("link.plist"), 8, Links::refuse));
    EXPECT_FALSE(readRegularFile(folder.pathOf("missing.plist"), 8));
    for (const std::string& odd : oddFilesNamed("table.plist")) {
        EXPECT_TRUE(answersSoon([&odd] { return !readRegularFile(odd, std::uintmax_t{1} << 20U); })) << odd;
    }
}

// Each as the game reads it: its texts through the storage, a picture, a sound and a font.
TEST_F(OddFiles, GiveNoTextNoPictureNoSoundAndNoFontWithoutWaitingOrFillingTheMemory) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& odd : oddFilesNamed("Stage.plist")) {
        EXPECT_TRUE(answersSoon([&odd] { return !FileStorage("", "").read(odd); })) << odd;
    }
    for (const std::string& odd : oddFilesNamed("Hero.png")) {
        EXPECT_TRUE(answersSoon([&odd] { return !PixelImage::fromPng(odd); })) << odd;
    }
    for (const std::string& odd : oddFilesNamed("Audio_jump.mp3")) {
        EXPECT_TRUE(answersSoon([&odd] {
            SdlAudio audio;
            return !audio.preloadEffect(odd) && !audio.playMusic(odd, true);
        })) << odd;
    }
    for (const std::string& odd : oddFilesNamed("AgencyFB-Bold.ttf")) {
        EXPECT_TRUE(answersSoon([&odd] {
            return PangoText().measure({"1234567890", odd, 21}).width > 0;
        })) << odd;
    }
}

}  // namespace
