#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Settings.h"
#include "platform/FileStorage.h"
#include "platform/ScratchFolder.h"
#include "support/HeadlessPlatform.h"

namespace {

using engine::Settings;

class SettingsOnDisk : public testing::Test {
protected:
    /// Another process counts up for ever, and reports each number once it is flushed. Returns the last.
    int countUntilKilled(std::chrono::microseconds delay) {
        std::array<int, 2> reports{};
        const pid_t counter = pipe(reports.data()) == 0 ? fork() : -1;
        if (counter < 0) {
            throw std::runtime_error("cannot start a process");
        }
        if (counter == 0) {
            countForEver(reports[1]);
        }
        close(reports[1]);
        int count = 0;
        const auto readReport = [&] { return read(reports[0], &count, sizeof count) > 0; };
        readReport();
        std::this_thread::sleep_for(delay);
        kill(counter, SIGKILL);
        waitpid(counter, nullptr, 0);
        while (readReport()) {
        }
        close(reports[0]);
        return count;
    }

    [[noreturn]] void countForEver(int reports) {
        Settings settings(storage, system);
        int count = settings.getInteger("count", 0);
        do {
            settings.setInteger("count", ++count);
            settings.flush();
        } while (write(reports, &count, sizeof count) > 0);
        _exit(EXIT_FAILURE);
    }

    support::ScratchFolder folder;
    std::string path = folder.pathOf("settings.plist");
    platform::FileStorage storage{"", path};
    support::Device device;
    support::RecordingSystem system{device};
};

TEST_F(SettingsOnDisk, KillsDuringFlushesLoseNoStoredValue) {
    const std::string diary(20'000, 'x');
    Settings first(storage, system);
    first.setString("diary", diary);
    first.flush();
    for (int kill = 0; kill < 200; ++kill) {
        const int flushed = countUntilKilled(std::chrono::microseconds(kill * 13));
        const Settings survivor(storage, system);
        ASSERT_GT(flushed, kill);
        ASSERT_GE(survivor.getInteger("count", 0), flushed);
        ASSERT_TRUE(survivor.getString("diary", "") == diary);
    }
}

TEST_F(SettingsOnDisk, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    system.expectError("cannot read the saved game");
    for (const char* damaged : {"<plist><dict><key>first", "second"}) {
        folder.write("settings.plist", damaged);
        Settings(storage, system).flush();
    }
    EXPECT_EQ(storage.read(path + ".unreadable"), "<plist><dict><key>first");
    EXPECT_EQ(storage.read(path + ".unreadable-2"), "second");
    EXPECT_TRUE(engine::parsePlist(storage.read(path).value_or("")));
}

TEST_F(SettingsOnDisk, AFullDiskLeavesTheOldFile) {
    folder.write("settings.plist", "old");
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_FALSE(storage.writeAtomically(path, "new"));
    EXPECT_EQ(storage.read(path), "old");
}

TEST_F(SettingsOnDisk, ALinkedSaveIsWrittenAndSetAsideWhereTheLinksLead) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.pathOf("cloud/deeper"));
    const std::string target = folder.pathOf("cloud/deeper/save.plist");
    const std::pair<std::string, std::string> chains[] = {
        {"link to a file that is not there yet", target},
        {"relative link", "cloud/deeper/save.plist"},
        {"chain of links", folder.pathOf("cloud/hop")},
    };
    fs::create_symlink("deeper/save.plist", folder.pathOf("cloud/hop"));
    for (const auto& [chain, destination] : chains) {
        fs::remove(target);
        fs::remove(path);
        fs::create_symlink(destination, path);
        EXPECT_TRUE(storage.writeAtomically(path, "new")) << chain;
        EXPECT_TRUE(fs::is_symlink(path)) << chain;
        EXPECT_EQ(storage.read(target), "new") << chain;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.pathOf("cloud/deeper")), {}), 1) << chain;
    }
    EXPECT_EQ(storage.setAside(path), target + ".unreadable");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(SettingsOnDisk, ALoopOfLinksIsNeitherWrittenNorSetAside) {
    std::filesystem::create_symlink(path, path + ".other");
    std::filesystem::create_symlink(path + ".other", path);
    EXPECT_FALSE(storage.writeAtomically(path, "new"));
    EXPECT_FALSE(storage.setAside(path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(SettingsOnDisk, OnlyRegularFilesAreRead) {
    EXPECT_FALSE(storage.read(folder.pathOf("")));
    EXPECT_FALSE(storage.read("/dev/zero"));
}

}  // namespace
