#pragma once

#include "app/Common.h"

namespace game {

/// The page of free coins. It is pushed over a stage, and its back button pops it.
class MoreCoinScene : public Scene {
public:
    /// `showDialog` first tells the player that he cannot afford a hint.
    static MoreCoinScene* createWithDialogShow(bool showDialog);

    explicit MoreCoinScene(bool showDialog) : showDialog_(showDialog) {}
    bool init() override;

private:
    void initMainFrame();
    void showNotEnoughDialog();

    bool showDialog_;
};

}  // namespace game
