#pragma once

#include "app/Common.h"

namespace game {

/// The registry of scenes by class name. A stage exists exactly when its name is registered.
class DynamicObjectFactory {
public:
    using Factory = Scene* (*)();

    /// The first registration of a name wins; answers whether this was it.
    static bool doRegister(const std::string& name, Factory factory);
    /// Null if the name is unknown or its scene fails to build.
    static Scene* createObject(const std::string& name);
    static bool exists(const std::string& name);

private:
    static std::map<std::string, Factory>& getMap_();
};

/// Registers a scene class under its own name while the program is being loaded.
#define REGISTER_SCENE(SceneClass)                                                   \
    struct SceneClass##Register {                                                    \
        static engine::Scene* newInstance() { return engine::create<SceneClass>(); } \
        static const bool reg_;                                                      \
    };                                                                               \
    const bool SceneClass##Register::reg_ = game::DynamicObjectFactory::doRegister(#SceneClass, newInstance)

}  // namespace game
