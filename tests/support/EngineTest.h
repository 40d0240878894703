#pragma once

#include <gtest/gtest.h>

#include "support/Printers.h"
#include "support/ScreenDriver.h"

namespace support {

/// A bare engine that runs an empty scene.
class EngineTest : public testing::Test {
protected:
    EngineTest() { startWithEmptyScene(); }

    void startWithEmptyScene() {
        player.startEngine();
        director().openView("Test", {800, 480});
        scene = engine::create<engine::Scene>();
        director().replaceScene(scene);
        player.waitFrames(1);
    }

    static engine::Director& director() { return engine::Director::get(); }

    /// Makes a T and adds it to the scene.
    template <class T = engine::Node, class... Arguments>
    T* add(Arguments&&... arguments) {
        return scene->addChild(engine::create<T>(std::forward<Arguments>(arguments)...));
    }

    /// Makes up a picture of this size in points, and returns its name.
    std::string picture(const std::string& name, engine::Size size) {
        player.platform().display.madeUpPictures[engine::resources().pathOf(name)] = size;
        return name;
    }

    /// Makes up a resource file, and returns its name.
    std::string file(const std::string& name, const std::string& content) {
        player.platform().storage.files[engine::resources().pathOf(name)] = content;
        return name;
    }

    const engine::DrawList& drawnFrame() {
        director().draw();
        return player.platform().display.lastFrame;
    }

    /// A callback that notes its name in `events`.
    auto note(std::string name) {
        return [this, name = std::move(name)] { events += events.empty() ? name : " " + name; };
    }

    std::string takeEvents() { return std::exchange(events, {}); }

    std::string events;
    ScreenDriver player;
    engine::Scene* scene = nullptr;
};

}  // namespace support
