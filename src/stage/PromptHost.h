#pragma once

#include <string>
#include <vector>

namespace game {

/// What the hint dialog needs of its stage.
class PromptHost {
public:
    virtual ~PromptHost() = default;
    virtual int getNeedSlapCount() const = 0;
    virtual std::vector<std::string> getPromtImageFileNames() const = 0;
    virtual void reportAchievement(const std::string& id) = 0;
};

/// What the hint dialog's ending mode needs of the final stage.
class PromptEndingHost {
public:
    virtual ~PromptEndingHost() = default;
    /// Vell has said his last line to a player who likes him.
    virtual void vellBegging() = 0;
    /// Vell has been slapped to pieces.
    virtual void gotoWorldEnd() = 0;
};

}  // namespace game
