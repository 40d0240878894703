#pragma once

#include "objects/GameObject.h"

namespace game {

/// A boss's life as a column of segments. It fills up when it appears, and from then on a finger can drag it.
class BloodIndicator : public GameObject {
public:
    static constexpr int SEGMENTS = 16;

    BloodIndicator();
    bool init() override;

    void showSegments(int count);

    /// Told how many segments lie below the finger: at most all, and fewer than none below the column.
    Callback<int> draggedFunc;

private:
    void bloodItemShow();
    void refresh();
    void applyBloodFrameDragLogic();
    int countSegmentsBelow(const Touch& touch) const;

    /// From the bottom.
    std::vector<Sprite*> bloodItems_;
    /// How far the column has filled.
    int bloodShownCount_ = 0;
    int segmentsLeft_ = SEGMENTS;
};

}  // namespace game
