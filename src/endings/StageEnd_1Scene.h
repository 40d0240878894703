#pragma once

#include "app/Common.h"

namespace game {

/// The interlude before the final stage: the five artifacts appear on their bases, and the hero admires them.
class StageEnd_1Scene : public Scene {
public:
    bool init() override;

private:
    void initBase();
    void addStatue(int number);
    void showDialog(float fadeTime);
};

}  // namespace game
