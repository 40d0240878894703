#include "stage/StageMap.h"

#include "app/DynamicObjectFactory.h"
#include "app/Saved.h"
#include "endings/LevelHardLayer.h"
#include "endings/LevelRichLayer.h"
#include "endings/LevelSimpleLayer.h"
#include "endings/StageEnd_1Scene.h"
#include "endings/StageEnd_2Scene.h"
#include "endings/StrangePlaceLayer.h"
#include "frontend/AchievementScene.h"
#include "frontend/ArtifactStageSelectScene.h"
#include "frontend/BlueErrorScene.h"
#include "frontend/MoreCoinScene.h"
#include "frontend/StageSelectScene.h"
#include "frontend/StartupScene.h"
#include "stage/BaseStageScene.h"

namespace game {

namespace {

constexpr int FIRST_WORLD_MAP_CHAPTER = 5;

bool exists(StageIndex index) {
    return DynamicObjectFactory::exists(StageMap::makeStageName(index.chapter, index.stage));
}

bool isBehindTheWorldMap(int chapter) {
    return chapter >= FIRST_WORLD_MAP_CHAPTER && chapter <= StageMap::getLastNonEndStageBigIndex();
}

void open(Scene* scene) {
    Director::get().replaceScene(scene);
}

}  // namespace

std::string StageMap::makeStageName(int chapter, int stage) {
    return formatText("Stage%d_%dScene", chapter, stage);
}

StageIndex StageMap::getProgress() {
    return {Saved::chapter.get(), Saved::stage.get()};
}

void StageMap::raiseProgress(StageIndex next) {
    if (next > getProgress()) {
        storeProgress(next);
    }
}

void StageMap::keepProgressAtLeast(StageIndex floor) {
    if (floor >= getProgress()) {
        storeProgress(floor);
    }
}

void StageMap::storeProgress(StageIndex next) {
    Saved::chapter.set(next.chapter);
    Saved::stage.set(next.stage);
    settings().flush();
}

StageIndex StageMap::getNextStageIndexWithCurrent(int chapter, int stage) {
    return exists({chapter, stage + 1}) ? StageIndex{chapter, stage + 1} : StageIndex{chapter + 1, 1};
}

void StageMap::gotoStage(int chapter, int stage) {
    if (isBehindTheWorldMap(chapter)) {
        gotoWorldMap(chapter, stage);
    } else {
        gotoStageInner(chapter, stage);
    }
}

// Where the scene that asked cannot stay, a stage that does not open gives way to the title screen; the world
// map does so itself.
void StageMap::leaveForStage(int chapter, int stage) {
    if (isBehindTheWorldMap(chapter)) {
        gotoWorldMap(chapter, stage);
    } else if (!gotoStageInner(chapter, stage)) {
        gotoStartup(false, false);
    }
}

bool StageMap::gotoStageInner(int chapter, int stage) {
    Scene* scene = DynamicObjectFactory::createObject(makeStageName(chapter, stage));
    open(scene);
    if (auto* stageScene = dynamic_cast<BaseStageScene*>(scene)) {
        stageScene->setLevel(chapter, stage);
    }
    return scene != nullptr;
}

void StageMap::gotoNextStageWithCurrentIndex(int chapter, int stage) {
    const StageIndex next = getNextStageIndexWithCurrent(chapter, stage);
    if (next == AFTER_PROLOGUE) {
        gotoStartup(true, true);
    } else if (exists(next)) {
        leaveForStage(next.chapter, next.stage);
    } else {
        gotoEndStage();
    }
}

void StageMap::gotoGoOnStgage() {
    // An empty store is written as 2-1 here rather than only read so; the title screen has stored that
    // already.
    raiseProgress(AFTER_PROLOGUE);
    const StageIndex next = getProgress();
    if (next.chapter > getLastNonEndStageBigIndex()) {
        gotoEndContentStage();
    } else {
        // The stored stage itself would open nothing when its chapter lacks it (a damaged save), which
        // leaves continue dead for good; the chapter's first stage is opened instead.
        gotoStage(next.chapter, exists(next) ? next.stage : 1);
    }
}

// The front end.

void StageMap::gotoStartup(bool playEntryEffects, bool reportNotSkip) {
    open(StartupScene::createWithFX(playEntryEffects, reportNotSkip));
}

void StageMap::gotoStageSelect() {
    open(create<StageSelectScene>());
}

void StageMap::gotoWorldMap(int chapter, int stage) {
    open(ArtifactStageSelectScene::createWithStageIndex(chapter, stage));
}

void StageMap::gotoAchievementScene() {
    open(create<AchievementScene>());
}

void StageMap::gotoMoreCoinWithDialogShow(bool showDialog) {
    Director::get().pushScene(MoreCoinScene::createWithDialogShow(showDialog));
}

void StageMap::gotoBlueError() {
    open(create<BlueErrorScene>());
}

// The endings and what lies beside the main road.

void StageMap::gotoEndStage() {
    open(create<StageEnd_1Scene>());
}

void StageMap::gotoEndContentStage() {
    open(create<StageEnd_2Scene>());
}

void StageMap::gotoStrangePlaceStage() {
    open(create<StrangePlaceScene>());
}

void StageMap::gotoSimpleMode() {
    open(create<LevelSimpleScene>());
}

void StageMap::gotoHardMode() {
    open(create<LevelHardScene>());
}

void StageMap::gotoRichMode() {
    open(create<LevelRichScene>());
}

}  // namespace game
