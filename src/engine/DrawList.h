#pragma once

#include <optional>
#include <vector>

#include "engine/Ports.h"

namespace engine {

/// How a picture is scaled onto the screen: blended between its pixels, or each pixel a sharp block.
enum class Filter { Smooth, Sharp };

/// One frame as the display gets it: quads in drawing order, in runs that share an image.
class DrawList {
public:
    struct Vertex {
        /// In points on the screen, y up.
        Vec2 position;
        Color color;
        /// In fractions of the image, from its top-left corner.
        Vec2 uv;
    };

    struct Batch {
        /// Null for plain colour.
        const Image* image = nullptr;
        Filter filter = Filter::Smooth;
        std::optional<Rect> clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void reset(Size screen);
    /// Adds `area` of a node's space, unless it cannot be seen.
    void addQuad(const Transform& toScreen, const Rect& area, Color color, const Image* image = nullptr,
                 const Rect& uv = {}, Filter filter = Filter::Smooth);

    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    std::optional<Rect> clip() const { return clip_; }
    const Rect& screen() const { return screen_; }

    /// Four to a quad: bottom-left, bottom-right, top-right, top-left of its area.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Rect screen_;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
