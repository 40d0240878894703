#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The end of chapters 5 to 9: a base under a blinking mark. When the hero touches it he steps back, five
/// lights come on, a winged box rises and hands over an artifact, and the stage is won.
/// A stage layer holds one as a member.
class ArtifactShrine {
public:
    /// Which steps of the ceremony are called off by a death during it.
    enum class DeathStops { Nothing, TheLights, Everything };

    struct Values {
        /// Its bottom is the ground that the hero stands on.
        Placement base;
        /// Where the hero's middle comes to stand.
        float standX = 0;
        /// The number of the picture "Vell_%d.png".
        int artifact = 1;
        std::string message;
        bool facesRightAtTheEnd = true;
        DeathStops deathStops = DeathStops::Everything;
    };

    explicit ArtifactShrine(PlatformStageLayer& layer) : layer_(layer) {}

    /// The base is a static sensor and no prop; a stage whose shrine moves changes that.
    void build(Values values);
    GameObject* getBase() const { return base_; }
    void hideBaseAlert();

    /// Asked when the ceremony is about to begin; answering false calls it off.
    std::function<bool()> mayBeginFunc;
    /// The hero has reached his place.
    Callback<> arrivedFunc;

private:
    void baseTouched();
    void walkHeroToHisPlace();
    void showBaseEffect();
    void showBox();
    void showGetArtifectMessageBox();
    bool isStoppedByDeath(DeathStops step) const;

    PlatformStageLayer& layer_;
    Values values_;
    float groundY_ = 0;
    GameObject* base_ = nullptr;
    GameObject* baseAlert_ = nullptr;
    std::vector<GameObject*> baseLights_;
};

}  // namespace game
