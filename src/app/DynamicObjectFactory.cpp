/*
 * Keeps one table from scene class name to the function that builds the scene.
 */
#include "app/DynamicObjectFactory.h"

namespace game {

std::map<std::string, DynamicObjectFactory::Factory>& DynamicObjectFactory::getMap_() {
    // Built on first use, since registrations run during static initialisation, when a
    // namespace-level map might not exist yet.
    static std::map<std::string, Factory> factories;
    return factories;
}

bool DynamicObjectFactory::doRegister(const std::string& name, Factory factory) {
    return getMap_().emplace(name, factory).second;
}

Scene* DynamicObjectFactory::createObject(const std::string& name) {
    return exists(name) ? getMap_().at(name)() : nullptr;
}

bool DynamicObjectFactory::exists(const std::string& name) {
    return getMap_().contains(name);
}

}  // namespace game
