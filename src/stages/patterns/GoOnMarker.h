#pragma once

#include "objects/GameObject.h"

namespace game {

/// The blinking arrow that waits for a tap anywhere. Only the first touch counts, and it is not swallowed.
class GoOnMarker : public GameObject {
public:
    /// `look` names the two pictures, without their "_1.png" and "_2.png".
    explicit GoOnMarker(Callback<> tapped, const std::string& look = "PromptGoOn");

    /// Under a talk, space goes on too, as in every other talk. A page goes on by a tap only.
    void goOnWithSpaceToo();

private:
    Callback<> tapped_;
};

}  // namespace game
