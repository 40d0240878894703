#pragma once

#include <optional>
#include <span>

#include "stage/BaseStageLayer.h"

namespace game {

/// One side of a conversation: a figure and the one bubble that rises over it with each of its lines.
class Talker {
public:
    /// The bubble's shape and place. By default it spreads to the left of the figure.
    struct Bubble {
        float width = 300;
        Side side = Side::Right;
        /// The corner of the figure at which it hangs, and how far off.
        Corner corner = Corner::TopLeft;
        Vec2 offset{0, 10};
        bool altStyle = true;
    };

    struct Line {
        std::string textKey;
        /// Empty keeps the last face.
        std::string emoji;
        /// Above 0, the bubble's width from this line on.
        float width = -1;
        HAlign align = HAlign::Left;
    };

    Talker() = default;
    Talker(BaseStageLayer& layer, const Node& figure, const Bubble& bubble)
        : layer_(&layer), figure_(&figure), bubble_(bubble) {}

    /// Puts the line into the bubble, for the caller to show. The first line also fixes the bubble's place.
    /// `step` comes back in the layer's talkBoxSaidGoOn.
    TalkBox* prepare(const Line& line, StageTag step);
    /// Prepares the line and types it.
    TalkBox* say(const Line& line, StageTag step, float fadeTime = 0.5f);
    bool hasSpoken() const { return box_ != nullptr; }

private:
    void createBox();

    BaseStageLayer* layer_ = nullptr;
    const Node* figure_ = nullptr;
    Bubble bubble_;
    TalkBox* box_ = nullptr;
};

/// A line of a talk between two who speak in turn, the first of them first, and the step that its bubble
/// carries.
struct Turn {
    StageTag step;
    Talker::Line line;
};

/// Has the line after the one of `step` said, by `first` or `second`, whose turn it is. Nothing after the
/// last line, or for a step that is not in the talk.
void sayTurnAfter(std::span<const Turn> talk, int step, Talker& first, Talker& second);

/// What a trap's small bubble says, and from which side.
struct CuteRemark {
    std::string textKey;
    Side side;
    bool keptOnScreen = true;
    /// The bubble's stage tag, where the script gives it one.
    std::optional<StageTag> step;
};

/// Where a bubble hangs by a figure that it follows: by its lower corner on the speaker's side, from this
/// corner of the figure and this far off. On the figure's other side it hangs from the mirrored place.
struct Hold {
    Corner corner;
    Vec2 offset;
};

/// Hangs the bubble, made for a speaker on `side`, at its hold on the figure; but on the figure's other side,
/// turned, while only there it stays whole on the screen; and, unless its `autoBalance` is off, under the top
/// of the screen. For bubbles that follow a figure every frame.
void hangBy(TalkBox& box, const Node& figure, const Hold& hold, Side side);

/// The small bubble of a trap that has something sweet to say and waits for no tap. It is for the caller to
/// place, by its lower corner on the speaker's `side`, and to show.
TalkBox* addCuteRemark(BaseStageLayer& layer, const CuteRemark& remark);

}  // namespace game
