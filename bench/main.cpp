// Prints what each stage costs. docs/performance.md explains the figures.
//
// usage: tumbleroot-bench [STAGE...]    for example: tumbleroot-bench 3-1 final

#include <algorithm>
#include <cstdio>

#include "Measurement.h"
#include "stage/StageMap.h"
#include "walkthroughs/AllStages.h"
#include "walkthroughs/StageEnd.h"

namespace {

using bench::Figures;
using bench::Stage;
using support::Locale;

std::vector<Stage> stagesNamed(const std::vector<std::string>& names) {
    std::vector<Stage> stages;
    for (const support::StageWalkthrough& each : support::allStages()) {
        const auto open = [&each] { game::StageMap::gotoStageInner(each.chapter, each.stage); };
        stages.push_back({each.name(), open, each.play, each.chapter == 1});
    }
    stages.push_back({.name = "final",
                      .open = game::StageMap::gotoEndContentStage,
                      .play = support::playStageEnd_2,
                      .canBeFailed = false});
    std::erase_if(stages, [&names](const Stage& stage) {
        return !names.empty() && std::ranges::find(names, stage.name) == names.end();
    });
    if (stages.size() < names.size()) {
        throw std::runtime_error("stages are named like 3-1, or final");
    }
    return stages;
}

Figures measureInAllLanguages(const Stage& stage) {
    Figures worst;
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        worst.include(bench::measure(stage, locale));
    }
    return worst;
}

void printRow(const std::string& name, const Figures& figures) {
    std::printf("| %-5s | %7.1f | %7.1f | %12.3f | %11.2f | %10zu | %12zu |\n", name.c_str(), figures.opening,
                figures.restart, figures.medianFrame, figures.worstFrame, figures.drawCalls,
                figures.drawCallsWithOverlay);
    std::fflush(stdout);
}

void printTable(const std::vector<Stage>& stages) {
    std::puts("Milliseconds of processor time, each in the language where it is highest.\n");
    std::puts("| Stage | Opening | Restart | Median frame | Worst frame | Draw calls | With overlay |");
    std::puts("|-------|--------:|--------:|-------------:|------------:|-----------:|-------------:|");
    Figures worst;
    for (const Stage& stage : stages) {
        const Figures figures = measureInAllLanguages(stage);
        printRow(stage.name, figures);
        worst.include(figures);
    }
    printRow("worst", worst);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        printTable(stagesNamed({arguments + 1, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tumbleroot-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
