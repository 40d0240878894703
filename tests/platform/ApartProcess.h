#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

/// Runs the job in a process of its own, which may then change what the test's own process must keep, and
/// answers the job's exit status. What the job expects and does not find fails the test here too.
inline int runApart(const std::function<int()>& job) {
    // Beyond the statuses that a job answers.
    constexpr int FAILED_APART = 126;
    const bool hadFailed = testing::Test::HasFailure();
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        const int status = job();
        _exit(!hadFailed && testing::Test::HasFailure() ? FAILED_APART : status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_NE(exitStatus, FAILED_APART) << "the process apart failed";
    return exitStatus;
}

/// The user and group nobody, who owns nothing.
constexpr uid_t NOBODY = 65534;

/// Runs the job apart as nobody, since root may read and write whatever it likes. Nothing when this process
/// cannot become nobody.
inline std::optional<int> runAsOrdinaryUser(const std::function<int()>& job) {
    constexpr int CANNOT_BECOME_NOBODY = 125;
    const int status = runApart([&job] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            return CANNOT_BECOME_NOBODY;
        }
        return job();
    });
    return status == CANNOT_BECOME_NOBODY ? std::nullopt : std::optional(status);
}

/// Makes the file or folder the ordinary user's own, as the player's files are. False where it cannot.
inline bool giveToOrdinaryUser(const std::string& path) {
    return geteuid() != 0 || chown(path.c_str(), NOBODY, NOBODY) == 0;
}

}  // namespace support
