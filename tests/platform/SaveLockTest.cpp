#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ApartProcess.h"
#include "platform/FileStorage.h"
#include "platform/ScratchFolder.h"

namespace {

// A pipe in the lock's place, which the player may read but not write, as one left by a prank or a broken
// sync tool: opening it to read would wait for a writer that never comes.
TEST(SaveLock, APipeInTheLocksPlaceKeepsNoGameWaiting) {
    const support::ScratchFolder folder;
    chmod(folder.pathOf("").c_str(), 0755);
    const std::string save = folder.pathOf("settings.plist");
    ASSERT_EQ(mkfifo((save + ".lock").c_str(), 0444), 0);
    const auto claimed = support::runAsOrdinaryUser([&save] {
        // Should it wait, the alarm ends it.
        alarm(10);
        platform::FileStorage storage{"", save};
        return storage.claimSave() ? 0 : 1;
    });
    if (!claimed) {
        GTEST_SKIP() << "This process cannot become an ordinary user, who may not write the pipe.";
    }
    EXPECT_EQ(claimed, 0) << "the game waited on the pipe, or refused to play";
}

}  // namespace
