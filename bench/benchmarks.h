#pragma once

#include <benchmark/benchmark.h>

/// Each benchmark leaves its figures in counters, from which goals.cpp makes the table. Times are in milliseconds.
namespace bench {

// The platform and the toolkit alone, on a list of cards.

void direct(benchmark::State& state);
void tree(benchmark::State& state);
void photosArriving(benchmark::State& state);
void fling(benchmark::State& state);

// The whole app on the demo data.

/// The size of the app's window: that of the phone, or what fits on a monitor of 1920 x 1080.
enum class Window { phone, monitor };

void flingFeed(benchmark::State& state, Window window);
void flingMenu(benchmark::State& state);
void menuSizes(benchmark::State& state);
void menuArrival(benchmark::State& state);
void transitions(benchmark::State& state, Window window);
void feedPhotos(benchmark::State& state);
void feedAtRest(benchmark::State& state);
void launch(benchmark::State& state);
void cashJourney(benchmark::State& state);
void storeVisits(benchmark::State& state);

} // namespace bench
