#pragma once

#include "objects/Player.h"

namespace game {

/// The hero's last few attempts at a stage, which a replay shows all at once.
class Ghosts {
public:
    /// Takes over the recording of an attempt that has ended.
    void keep(Player& player, bool won);
    const std::vector<RefPtr<Player>>& getAll() const { return ghosts_; }

    /// Puts the ghosts on a layer. They set off a second apart, those from a checkpoint after all the others.
    void start(Node& layer, int z);
    /// Moves every ghost on by a frame. Answers whether the replay has shown what there is to see.
    bool playFrame();
    /// The one for the camera: a winner who has set off, else the foremost still running. May be null.
    const Player* getLeader() const;

private:
    /// Returns the frame at which the group is done.
    int startGroup(bool fromRespawn, int firstFrame);

    std::vector<RefPtr<Player>> ghosts_;
};

}  // namespace game
