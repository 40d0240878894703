#include "engine/Ref.h"

#include <vector>

namespace engine {

namespace {

std::vector<RefPtr<Ref>>& frameObjects() {
    static std::vector<RefPtr<Ref>> objects;
    return objects;
}

}  // namespace

void keepForThisFrame(RefPtr<Ref> object) {
    frameObjects().push_back(std::move(object));
}

void releaseFrameObjects() {
    // A destructor may remove further nodes, which are then kept in their turn.
    while (!frameObjects().empty()) {
        std::exchange(frameObjects(), {}).clear();
    }
}

}  // namespace engine
