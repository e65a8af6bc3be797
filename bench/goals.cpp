/*
 * Holds the table of performance goals and checks one run's figures against it. Each goal names
 * its figures by the keys of the Figures map, so a renamed benchmark or counter silently drops its
 * row instead of failing.
 */
#include "goals.h"

#include <cstdio>

namespace bench {
namespace {

/// A figure may be at most `limit`, or with a `base` at most that many times the base.
struct Goal {
    const char* what;
    const char* figure;
    const char* unit;
    double limit;
    // Null means that the limit is absolute, in `unit`. Otherwise the limit is a ratio, and `unit`
    // describes only the two figures behind it.
    const char* base = nullptr;
};

constexpr auto direct = "direct.cpu";

// The first text should stay within 56 characters, the width of its column in printf, or the rest
// of its row shifts to the right.
constexpr Goal goals[] = {
    {"cards: a frame of the tree, against direct", "tree.cpu", "ms", 2, direct},
    {"cards: a frame of a fling, against direct", "fling.of50", "ms", 2.5, direct},
    {"cards: the same with 5,000 rows, against direct", "fling.of5000", "ms", 2.5, direct},
    {"cards: 5,000 rows against 50", "fling.of5000", "ms", 1.2, "fling.of50"},
    {"cards: longest frame while photos arrive", "photosArriving.longest", "ms", 16},
    {"feed fling: median frame, against direct", "flingFeed.backToBack", "ms", 3, direct},
    {"feed fling: median frame in real time", "flingFeed.median", "ms", 8},
    {"feed fling: 99th percentile in real time", "flingFeed.p99", "ms", 8},
    {"500-product fling: median frame, against direct", "flingMenu.backToBack", "ms", 3, direct},
    {"500-product fling: median frame in real time", "flingMenu.median", "ms", 8},
    {"500-product fling: 99th percentile in real time", "flingMenu.p99", "ms", 8},
    {"500 products against 20: median frame over the same rows", "menuSizes.of500", "ms", 1.2, "menuSizes.of20"},
    {"500-product answer to first rows painted", "menuArrival.median", "ms", 50},
    {"feed to store and back: longest frame", "transitions.longest", "ms", 16},
    {"feed while 3000 x 2000 photos arrive: longest frame", "feedPhotos.longest", "ms", 16},
    {"scaled to a monitor: feed fling, 99th percentile", "scaledFeed.p99", "ms", 8},
    {"scaled to a monitor: feed to store, longest frame", "scaledTransitions.longest", "ms", 16},
    {"launch to first frame, against a bare Qt program", "launch.app", "ms", 2, "launch.bare"},
    {"feed at rest: frames painted in 10 s", "feedAtRest.paints", "", 0},
    {"feed at rest: share of a core", "feedAtRest.percentOfCore", "%", 1},
    {"peak memory over the cash journey", "cashJourney.peak", "MB", 120},
    {"growth over 200 visits to a store", "storeVisits.growth", "MB", 2},
};

bool printRow(const Goal& goal, const Figures& figures)
{
    const double figure = figures.at(goal.figure);
    // With tree.cpu at 3 ms and direct.cpu at 2 ms the judged value is 1.5, which meets a limit of
    // 2. A base of 0 gives infinity or NaN, and neither passes the comparison below.
    const double judged = goal.base ? figure / figures.at(goal.base) : figure;
    const char* unit = goal.base ? "x" : goal.unit;
    // A figure equal to its limit is met, which is what lets a goal have a limit of 0.
    const bool isMet = judged <= goal.limit;

    std::printf("%-56s %8.2f %-2s %6g %-2s  %-6s", goal.what, judged, unit, goal.limit, unit, isMet ? "met" : "MISSED");
    if (goal.base)
        std::printf("  %.2f against %.2f %s", figure, figures.at(goal.base), goal.unit);
    std::printf("\n");
    return isMet;
}

} // namespace

bool printGoals(const Figures& figures)
{
    std::printf("%-56s %11s %9s\n", "what", "measured", "at most");
    // Stays true if no goal has its figures, so an empty run counts as met.
    bool areMet = true;
    for (const Goal& goal : goals) {
        // Both keys are checked here because printRow reads them with at(), which throws on a
        // missing one. printRow stands before the && so that a row is still printed after an
        // earlier goal was missed.
        if (figures.contains(goal.figure) && (!goal.base || figures.contains(goal.base)))
            areMet = printRow(goal, figures) && areMet;
    }
    return areMet;
}

} // namespace bench
