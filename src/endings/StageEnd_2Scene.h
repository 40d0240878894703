#pragma once

#include "endings/StageEnd_2Layer.h"
#include "stage/PlatformStageScene.h"

namespace game {

class YesNoBanner;

/// The scene of the final stage. It remembers a lost fight, and shows the endings that the hint dialog asks
/// for.
class StageEnd_2Scene : public PlatformSceneOf<StageEnd_2Layer>, public PromptEndingHost {
public:
    StageEnd_2Scene();

    /// The hint dialog, built now if the player has not opened it yet.
    PromptLayer& requirePromptLayer();
    std::vector<std::string> getPromtImageFileNames() const override;

    void vellBegging() override;
    void gotoWorldEnd() override;

    /// Where the two stood when the hero last lost the fight. Once it is set, every attempt begins there.
    std::optional<FightPositions> restartPositions;

protected:
    void playBGM() override;
    void initPromptLayer() override;

private:
    void showIfForgiveDeveloperBanner();
    void forgiveBtnClicked(bool forgive);
    void gotoWithDeveloperEnd();
    void showIfRestartBanner();

    LayerColor* blackLayer_ = nullptr;
    YesNoBanner* forgiveBanner_ = nullptr;
    Node* begBox_ = nullptr;
    GameObject* tear_ = nullptr;
};

}  // namespace game
