#pragma once

// How much of a sweep runs. The sweeps draw problems of every served id, in every wording, from
// several seeds; the full build runs them whole. Under the sanitizers every draw costs several
// times as much, and the faults they are there to find (a stray read, an overflow) show in any
// draw that reaches the code, so the sanitizer build runs each sweep on a fixed sample: every id
// still, one wording of each (turning with the id, so that the ids of a family reach different
// wordings between them) and one seed.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace marovin::test {

#ifdef MAROVIN_SAMPLED_SWEEPS
inline constexpr bool kWholeSweeps = false;
#else
inline constexpr bool kWholeSweeps = true;
#endif

// How many draws a sweep makes where the whole sweep makes `whole`: `sample` in the sample.
constexpr std::uint32_t SweptDraws(std::uint32_t whole, std::uint32_t sample = 1) {
    return kWholeSweeps ? whole : std::min(whole, sample);
}

// Whether a sweep visits wording `wording` of `id`, which has `wordings`: all of them in the
// whole sweep, one in the sample.
constexpr bool SweepVisits(std::int16_t id, std::int16_t wording, std::int16_t wordings) {
    return kWholeSweeps || wordings < 1 || wording == 1 + id % wordings;
}

// Whether a sweep split into `parts` (the instances of a parameterised test over the same ids)
// takes the `index`th id in its part `part`: every id in each part in the whole sweep; in the
// sample, each part takes every `parts`th, so that the parts between them still reach every id.
constexpr bool SweepTakes(std::size_t index, std::size_t part, std::size_t parts) {
    return kWholeSweeps || index % parts == part;
}

} // namespace marovin::test
