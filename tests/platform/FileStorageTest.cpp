/*
 * Plays the game's save against a real folder: writers are killed in the middle of a flush, the
 * file is damaged, made unreadable or huge, and links, pipes and devices are put in its place. A
 * fixture gives each test a scratch folder, a storage on settings.plist inside it and a system
 * port that knows which errors to expect. What would harm the test process itself, such as a kill,
 * a size limit or a change of user, happens in another process that hands back a number. Tests
 * about what a storage finds at its start build a fresh one after laying out the disk.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Settings.h"
#include "platform/ApartProcess.h"
#include "platform/FileStorage.h"
#include "platform/ScratchFolder.h"
#include "support/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

/// What a folder holds, by name.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    // Hidden files are listed too, and links under their own names, so a draft or copy left behind
    // shows up in the set.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

/// Read by its path, whatever the game holds.
std::string contentOf(const std::string& path) {
    // A file that cannot be opened gives an empty string rather than an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Follows links, so a link answers with the mode of its target. The mask leaves the permission
// bits alone, without the file type, to compare with a value such as 0640.
mode_t modeOf(const std::string& path) {
    return static_cast<mode_t>(fs::status(path).permissions() & fs::perms::all);
}

// The storage here is built before a test writes anything. A test whose save must already be
// there, or be a link, when the storage starts makes its own.
class SettingsOnDisk : public testing::Test {
protected:
    /// Another process counts up for ever, and reports each number once it is flushed. Returns the last.
    int countUntilKilled(std::chrono::microseconds delay) {
        std::array<int, 2> reports{};
        // A failed pipe and a failed fork both end as -1, so one check covers them.
        const pid_t counter = pipe(reports.data()) == 0 ? fork() : -1;
        if (counter < 0) {
            throw std::runtime_error("cannot start a process");
        }
        if (counter == 0) {
            countForEver(reports[1]);
        }
        // The write end has to be closed here as well, or the pipe would never end for this
        // process and the loop after the kill would wait for ever.
        close(reports[1]);
        int count = 0;
        const auto readReport = [&] { return read(reports[0], &count, sizeof count) > 0; };
        // Waits for the first flush, so the delay starts once the child is known to be counting
        // and the result is never a number from before it.
        readReport();
        std::this_thread::sleep_for(delay);
        kill(counter, SIGKILL);
        waitpid(counter, nullptr, 0);
        // Takes in what was reported during the delay. At the end of the pipe read leaves the
        // number alone, so the last report stays in it.
        while (readReport()) {
        }
        close(reports[0]);
        return count;
    }

    // Must not return: the child is a copy of the whole test, and would go on to run the rest of
    // it beside the parent.
    [[noreturn]] void countForEver(int reports) {
        Settings settings(storage, system);
        // Goes on from the stored number, so the count keeps rising from one killed process to the
        // next.
        int count = settings.getInteger("count", 0);
        do {
            settings.setInteger("count", ++count);
            settings.flush();
        } while (write(reports, &count, sizeof count) > 0);
        // Leaves without the clean-up that exit would run, which belongs to the parent.
        _exit(EXIT_FAILURE);
    }

    /// Plays as the game does after a start with the save as it is now: answers how often the player was
    /// told that the game cannot be saved, over a few flushes.
    int timesToldAfterPlaying() { return timesToldAfterPlaying(system); }

    // The port is passed in so that a test playing in another process can use one whose
    // expectations are judged there.
    int timesToldAfterPlaying(engine::SystemPort& systemNow) {
        platform::FileStorage storageNow{"", path};
        Settings settings(storageNow, systemNow);
        int told = 0;
        settings.onFirstFailedFlush = [&told] { ++told; };
        // A new number each time gives every one of the three flushes something to store.
        for (int coins = 1; coins <= 3; ++coins) {
            settings.setInteger("coins", coins);
            settings.flush();
        }
        return told;
    }

    // Comes first because the path and the storage are made from it; being destroyed last, it
    // removes the folder only after the storage is gone.
    support::ScratchFolder folder;
    std::string path = folder.pathOf("settings.plist");
    platform::FileStorage storage{"", path};
    support::Device device;
    support::RecordingSystem system{device};
};

TEST_F(SettingsOnDisk, KillsDuringFlushesLoseNoStoredValue) {
    // Makes the file long enough that a half-written one would show as a shortened diary.
    const std::string diary(20'000, 'x');
    Settings first(storage, system);
    first.setString("diary", diary);
    first.flush();
    for (int kill = 0; kill < 200; ++kill) {
        // The delay grows from 0 to 199 * 13 = 2587 microseconds, so the kills fall at different
        // moments of a flush.
        const int flushed = countUntilKilled(std::chrono::microseconds(kill * 13));
        Settings survivor(storage, system);
        // Each round reports at least one number above the stored one: round 0 gives 1 or more,
        // round 1 then 2 or more, and so on.
        ASSERT_GT(flushed, kill);
        // May be greater, since the kill can fall after a flush but before its report.
        ASSERT_GE(survivor.getInteger("count", 0), flushed);
        // Compared outside the macro's own equality, so a failure does not print 20,000 characters
        // twice.
        ASSERT_TRUE(survivor.getString("diary", "") == diary);
    }
}

TEST_F(SettingsOnDisk, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    system.expectError("cannot read the saved game");
    // One is a plist cut off in the middle, the other no plist at all. The second finds the first
    // one's name taken and gets a number.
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
    // Runs apart because the ignored signal and the lowered limit would stay with this process for
    // all later tests.
    const int wrote = support::runApart([this] {
        // The draft grows past what the process may write, as on a disk that is full.
        std::signal(SIGXFSZ, SIG_IGN);
        // The new text has three bytes and only two may be written. With the signal ignored, the
        // write fails instead of ending the process.
        const rlimit fewBytes{2, 2};
        return setrlimit(RLIMIT_FSIZE, &fewBytes) == 0 && storage.writeAtomically(path, "new") ? 1 : 0;
    });
    EXPECT_EQ(wrote, 0);
    EXPECT_EQ(storage.read(path), "old");
    // The draft that was begun must be gone as well.
    EXPECT_EQ(namesIn(folder.pathOf("")), std::set<std::string>{"settings.plist"});
}

TEST_F(SettingsOnDisk, ADraftPlantedAsALinkIsReplacedNotWrittenThrough) {
    const std::string elsewhere = folder.write("elsewhere", "someone else's");
    folder.write("settings.plist", "old");
    // Lies under the name the draft takes. Opening it in the ordinary way would empty and
    // overwrite the file it leads to.
    fs::create_symlink(elsewhere, path + ".new");
    platform::FileStorage storageNow{"", path};
    EXPECT_TRUE(storageNow.writeAtomically(path, "new"));
    EXPECT_EQ(storageNow.read(elsewhere), "someone else's");
    EXPECT_EQ(storageNow.read(path), "new");
    EXPECT_FALSE(fs::is_symlink(path));
    // Asks about the link itself, as a plain exists would follow it and miss one that leads
    // nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".new")));
}

TEST_F(SettingsOnDisk, TheSaveAndItsCopyKeepItsPermissions) {
    for (const mode_t mode : {0600, 0640, 0604}) {
        // The same text is not kept twice, so a copy from the last round would stay with that
        // round's mode.
        fs::remove(path + ".unreadable");
        folder.write("settings.plist", "old");
        // Set outright, because rewriting an existing file keeps its old mode and a new one is
        // subject to the umask.
        chmod(path.c_str(), mode);
        platform::FileStorage storageNow{"", path};
        EXPECT_TRUE(storageNow.keepAside(path, "old"));
        EXPECT_TRUE(storageNow.writeAtomically(path, "new"));
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(modeOf(path + ".unreadable"), mode) << std::oct << mode;
    }
}

TEST_F(SettingsOnDisk, WhatIsNoRegularFileIsLeftAloneAndTheGamePlaysUnsaved) {
    system.expectError("cannot open the saved game");
    system.expectError("cannot save the game");
    fs::create_directories(folder.pathOf("photos"));
    folder.write("photos/holiday.png", "the player's own");
    mkfifo(folder.pathOf("pipe").c_str(), 0644);
    // Making a device node takes rights that the test may lack; that case is then left out and the
    // others still run.
    const bool hasDevice = mknod(folder.pathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Taken before the link is made, so the later count is this plus one for the link, with no
    // room for a draft or a copy.
    const std::set<std::string> everything = namesIn(folder.pathOf(""));
    const std::pair<std::string, fs::file_type> ends[] = {
        {"photos", fs::file_type::directory},
        {"pipe", fs::file_type::fifo},
        {"null", fs::file_type::character},
    };
    for (const auto& [end, type] : ends) {
        if (type == fs::file_type::character && !hasDevice) {
            std::cout << "No device node can be made here, so a save linked to one is not tried.\n";
            continue;
        }
        // Removes the link of the last round, not what it leads to.
        fs::remove(path);
        fs::create_symlink(end, path);
        // Three flushes fail, but the player is told once.
        EXPECT_EQ(timesToldAfterPlaying(), 1) << end;
        EXPECT_EQ(fs::symlink_status(folder.pathOf(end)).type(), type) << end;
        EXPECT_TRUE(fs::is_symlink(path)) << end;
        EXPECT_EQ(namesIn(folder.pathOf("")).size(), everything.size() + 1) << end;
        // Asks the storage directly too, so the refusal does not rest on Settings alone.
        platform::FileStorage storageNow{"", path};
        EXPECT_FALSE(storageNow.writeAtomically(path, "new")) << end;
        EXPECT_FALSE(storageNow.keepAside(path, "old")) << end;
    }
    EXPECT_EQ(namesIn(folder.pathOf("photos")), std::set<std::string>{"holiday.png"});
}

TEST_F(SettingsOnDisk, ASaveThatCannotBeOpenedIsLeftUntouchedAndTheGamePlaysUnsaved) {
    const std::string stored = "<plist><dict><key>1R8IwaDk</key><integer>7</integer></dict></plist>";
    folder.write("settings.plist", stored);
    // The folder is given away with the save, so the user could put another file there; what stops
    // the reading is the mode of the save.
    if (!support::giveToOrdinaryUser(folder.pathOf("")) || !support::giveToOrdinaryUser(path)) {
        GTEST_SKIP() << "The save cannot be given to an ordinary user, who may not read it.";
    }
    // Mode 0 shuts out even the owner, but not root, hence the change of user below.
    chmod(path.c_str(), 0);
    const auto told = support::runAsOrdinaryUser([this] {
        // Its own, so that what it expects is judged before the process ends.
        support::RecordingSystem systemApart{device};
        systemApart.expectError("cannot open the saved game");
        systemApart.expectError("cannot save the game");
        return timesToldAfterPlaying(systemApart);
    });
    // Empty when the user could not be changed. An answer of 0 is still an answer and goes on to
    // the check.
    if (!told) {
        GTEST_SKIP() << "This process cannot become an ordinary user, who may not read the save.";
    }
    EXPECT_EQ(told, 1);
    chmod(path.c_str(), 0600);
    EXPECT_EQ(storage.read(path), stored);
    EXPECT_EQ(namesIn(folder.pathOf("")), std::set<std::string>{"settings.plist"});
}

TEST_F(SettingsOnDisk, TwoFoldersWhoseSavesLinkToOneFileShareOneLock) {
    fs::create_directories(folder.pathOf("first"));
    fs::create_directories(folder.pathOf("second"));
    // Relative links start from the folder they lie in: second leads to first, and first to
    // synced.plist in the scratch folder, which does not exist yet.
    fs::create_symlink("../synced.plist", folder.pathOf("first/settings.plist"));
    fs::create_symlink("../first/settings.plist", folder.pathOf("second/settings.plist"));
    platform::FileStorage first{"", folder.pathOf("first/settings.plist")};
    platform::FileStorage second{"", folder.pathOf("second/settings.plist")};
    EXPECT_TRUE(first.claimSave());
    // The first storage is still alive and holds its claim, which must count even against another
    // storage in the same process.
    EXPECT_FALSE(second.claimSave());
}

TEST_F(SettingsOnDisk, ALockThatCannotBeMadeIsSaidInOneLineAndTheGamePlaysOn) {
    // The folder may be written but not read, so it cannot be opened to be locked; root is held back by
    // becoming nobody.
    chmod(folder.pathOf("").c_str(), 0333);
    std::array<int, 2> errors{};
    ASSERT_EQ(pipe(errors.data()), 0);
    const auto claimed = support::runAsOrdinaryUser([this, &errors] {
        // Only the other process has its error output turned into the pipe.
        dup2(errors[1], STDERR_FILENO);
        return storage.claimSave() ? 0 : 1;
    });
    // Without this, the read below would wait for ever if nothing had been said.
    close(errors[1]);
    std::string said(1000, '\0');
    // A failed read gives -1, which is taken as nothing said.
    said.resize(std::max<ssize_t>(0, read(errors[0], said.data(), said.size())));
    close(errors[0]);
    // Comes before the skip, because the scratch folder has to be readable again to be removed.
    chmod(folder.pathOf("").c_str(), 0755);
    if (!claimed) {
        GTEST_SKIP() << "This process cannot become an ordinary user, who may not read the folder.";
    }
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(said, "tumbleroot: cannot lock the saved game in " + fs::path(path).parent_path().string() +
                        " (Permission denied), so nothing keeps another game off it\n");
}

TEST_F(SettingsOnDisk, ALinkedSaveIsWrittenAndKeptAsideWhereTheLinksLead) {
    fs::create_directories(folder.pathOf("cloud/deeper"));
    const std::string target = folder.pathOf("cloud/deeper/save.plist");
    const std::pair<std::string, std::string> chains[] = {
        {"link to a file that is not there yet", target},
        {"relative link", "cloud/deeper/save.plist"},
        {"chain of links", folder.pathOf("cloud/hop")},
    };
    // Counts from cloud, so the third chain goes from the save to cloud/hop and on to
    // cloud/deeper/save.plist.
    fs::create_symlink("deeper/save.plist", folder.pathOf("cloud/hop"));
    for (const auto& [chain, destination] : chains) {
        // Every chain starts with its end missing, so the text read back was written in this
        // round.
        fs::remove(target);
        fs::remove(path);
        fs::create_symlink(destination, path);
        platform::FileStorage storageNow{"", path};
        EXPECT_TRUE(storageNow.writeAtomically(path, "new")) << chain;
        EXPECT_TRUE(fs::is_symlink(path)) << chain;
        EXPECT_EQ(storageNow.read(target), "new") << chain;
        // The one entry is the save, so no draft stays behind beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.pathOf("cloud/deeper")), {}), 1) << chain;
    }
    platform::FileStorage storageNow{"", path};
    // The save is still the chain of the last round; the copy lies beside the file at its end, not
    // beside the link.
    EXPECT_EQ(storageNow.keepAside(path, "old"), target + ".unreadable");
    EXPECT_EQ(storageNow.read(target + ".unreadable"), "old");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(storageNow.read(target), "new");
}

TEST_F(SettingsOnDisk, ALoopOfLinksIsNeitherWrittenNorKeptAside) {
    // Each link leads to the other, so following them never reaches a file.
    fs::create_symlink(path, path + ".other");
    fs::create_symlink(path + ".other", path);
    platform::FileStorage storageNow{"", path};
    EXPECT_FALSE(storageNow.writeAtomically(path, "new"));
    EXPECT_FALSE(storageNow.keepAside(path, "old"));
    EXPECT_TRUE(fs::is_symlink(path));
}

/// A save in a folder of its own, which can be moved while a game plays on it.
class SaveInAFolderOfItsOwn : public SettingsOnDisk {
protected:
    /// Returns the save's path.
    std::string madeIn(const std::string& name) const {
        // The folder has to be there first, as writing a file does not create it.
        fs::create_directories(folder.pathOf(name));
        return folder.write(name + "/settings.plist", "found");
    }

    std::string saveFolder = folder.pathOf("data");
    std::string save = madeIn("data");
    // Built once the save exists, so it starts on the folder that bears this name now, wherever
    // that folder is moved later.
    platform::FileStorage playing{"", save};
};

TEST_F(SaveInAFolderOfItsOwn, IsWrittenAndKeptAsideInTheFolderItWasFoundIn) {
    const std::string what[] = {"a folder restored in its name", "a link to another folder in its name"};
    for (const std::string& put : what) {
        fs::remove_all(folder.pathOf("moved"));
        fs::rename(saveFolder, folder.pathOf("moved"));
        // The first case puts a new folder under the old name; the second makes a folder called
        // other and a link to it under the old name.
        const std::string newFolder = put == what[0] ? saveFolder : folder.pathOf("other");
        fs::create_directories(newFolder);
        // The scratch folder wants a name relative to itself, here data or other.
        folder.write(fs::relative(newFolder, folder.pathOf("")).string() + "/settings.plist", "restored");
        if (newFolder != saveFolder) {
            fs::create_directory_symlink("other", saveFolder);
        }
        EXPECT_TRUE(playing.writeAtomically(save, "won")) << put;
        EXPECT_TRUE(playing.keepAside(save, "kept")) << put;
        EXPECT_EQ(namesIn(newFolder), std::set<std::string>{"settings.plist"}) << put;
        EXPECT_EQ(contentOf(newFolder + "/settings.plist"), "restored") << put;
        // Read by path: the playing storage has followed its folder to the new name.
        EXPECT_EQ(contentOf(folder.pathOf("moved/settings.plist")), "won") << put;
        // In the second case this removes just the link, so the folder behind it needs the next
        // line; in the first, that line finds nothing left. The original folder then gets its name
        // back for the next round.
        fs::remove_all(saveFolder);
        fs::remove_all(newFolder);
        fs::rename(folder.pathOf("moved"), saveFolder);
    }
}

TEST_F(SaveInAFolderOfItsOwn, StaysOneGamesWhateverIsRemovedOrMovedBesideIt) {
    ASSERT_TRUE(playing.claimSave());
    // Takes away whatever the claim put beside the save, so the claim cannot rest on such a file
    // still lying there.
    for (const auto& entry : fs::directory_iterator(saveFolder)) {
        if (entry.path() != save) {
            fs::remove(entry.path());
        }
    }
    EXPECT_FALSE(platform::FileStorage("", save).claimSave()) << "after what was beside it was removed";
    // The folder stays the same one under a new name, so a claim tied to the path would let a
    // second game in.
    fs::rename(saveFolder, folder.pathOf("moved"));
    EXPECT_FALSE(platform::FileStorage("", folder.pathOf("moved/settings.plist")).claimSave())
        << "after its folder was moved";
}

TEST_F(SaveInAFolderOfItsOwn, WhatIsPutInItsPlaceIsNeitherReadNorLendsItsPermissions) {
    chmod(save.c_str(), 0600);
    // Built while the save is a regular file with mode 0600; what takes its place later must not
    // change that mode.
    platform::FileStorage privately{"", save};
    const std::string other = folder.write("other.plist", "<plist><dict/></plist>");
    chmod(other.c_str(), 0666);
    const std::string puts[] = {"a link to a file", "a pipe"};
    for (const std::string& put : puts) {
        fs::remove(save);
        if (put == puts[0]) {
            fs::create_symlink(other, save);
        } else {
            mkfifo(save.c_str(), 0622);
            // The umask cuts the mode given to mkfifo: with 022, 0622 becomes 0600, the very mode
            // expected below, and a mode taken from the pipe would go unnoticed.
            chmod(save.c_str(), 0622);
        }
        const int read = support::runApart([this, &privately] {
            // A read that waits on the pipe ends here.
            alarm(5);
            return privately.read(save) ? 1 : 0;
        });
        EXPECT_EQ(read, 0) << put;
        // Something does lie there, although it gives no text.
        EXPECT_TRUE(privately.exists(save)) << put;
        EXPECT_TRUE(privately.writeAtomically(save, "won")) << put;
        EXPECT_EQ(modeOf(save), 0600) << put;
        EXPECT_EQ(privately.read(save), "won") << put;
        // The link was put there after the start, so it is replaced and not followed, unlike a
        // link that the storage finds at its start.
        EXPECT_EQ(contentOf(other), "<plist><dict/></plist>") << put;
        EXPECT_EQ(modeOf(other), 0666) << put;
    }
}

TEST_F(SaveInAFolderOfItsOwn, WhatIsAlreadyKeptAsideIsNotKeptAgain) {
    const auto first = playing.keepAside(save, "damaged");
    EXPECT_EQ(playing.keepAside(save, "damaged"), first);
    const auto other = playing.keepAside(save, "damaged otherwise");
    EXPECT_NE(other, first);
    EXPECT_EQ(playing.keepAside(save, "damaged otherwise"), other);
    // The save and two copies, though four were asked for.
    EXPECT_EQ(namesIn(saveFolder).size(), 3);
}

TEST_F(SaveInAFolderOfItsOwn, ThatIsHugeIsLeftUntouchedAndTheGamePlaysUnsaved) {
    system.expectError("cannot open the saved game");
    system.expectError("cannot save the game");
    constexpr off_t FOUR_GIGABYTES = off_t{1} << 32;
    // Grows the file without filling it, so it takes next to no space on the disk.
    ASSERT_EQ(truncate(save.c_str(), FOUR_GIGABYTES), 0);
    Settings settings(playing, system);
    settings.setInteger("coins", 1);
    settings.flush();
    EXPECT_EQ(fs::file_size(save), FOUR_GIGABYTES);
    EXPECT_EQ(namesIn(saveFolder), std::set<std::string>{"settings.plist"});
}

TEST_F(SettingsOnDisk, OnlyRegularFilesAreRead) {
    EXPECT_FALSE(storage.read(folder.pathOf("")));
    // Has no end, so it must be turned down for its kind before anything tries to read it whole.
    EXPECT_FALSE(storage.read("/dev/zero"));
}

}  // namespace
