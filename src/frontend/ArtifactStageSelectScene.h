#pragma once

#include "objects/GameObject.h"
#include "widgets/HangingButton.h"

namespace game {

/// The world map, on the way to every stage of chapters 5 to 9. It has a piece for each chapter; it shows the
/// one being entered, flashes the stage's circle on it and opens that stage.
class ArtifactStageSelectScene : public Scene {
public:
    /// Null for a chapter that has no piece.
    static ArtifactStageSelectScene* createWithStageIndex(int chapter, int stage);

    ArtifactStageSelectScene(int chapter, int stage) : bigIndex_(chapter), smallIndex_(stage) {}
    bool init() override;

private:
    // The first visit ever: the pieces come together and the hero has his say.
    void initMapFirstIn();
    void showDialog(float duration);
    void waitForTap(Node* panel, const std::vector<Node*>& speech);
    void beginIntoMap1();

    // Every later one.
    void initMapsNotFirstIn();
    void scrollToNewPiece(Node* mapsLayer, int piece);

    /// Stacks them in the middle of the screen, the first on top.
    void addPieces(Node* parent, int lowestZ);
    /// Pieces count from 1.
    GameObject* getPiece(int piece) const { return maps_.at(piece - 1); }
    void showOnlyPiece(int piece);
    void applyRouteAndCircle();
    void showTopTitle(int piece, bool animated);
    void shineAndGoToNext();
    void goToStage();

    int bigIndex_;
    int smallIndex_;
    std::vector<GameObject*> maps_;
    HangingButton* titleBtn_ = nullptr;
    Node* goOnMarker_ = nullptr;
};

}  // namespace game
