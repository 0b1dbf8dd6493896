#pragma once

#include <cstddef>
#include <cstdint>

namespace tevilo {

// The phrase models in the compact form the build makes of BudouX's models
// (tools/gen/tevilo-phrase-models.cpp writes them into a generated source
// file of the core): every weight with its feature, sorted by feature, and
// the sum of all the weights. No JSON is read at run time.
//
// A feature is one window around a possible cut before unit i of a word, in
// UTF-16 code units as BudouX counts them, and the units it holds:
//   UW1..UW6  the single units at i-3 .. i+2
//   BW1..BW3  the pairs starting at i-2, i-1, i
//   TW1..TW4  the triples starting at i-3 .. i
// A window that reaches past either end of the word holds only the units
// inside it (BudouX takes them with substring, which clips), so a model's
// key of fewer units than its window still matches at the word's ends.
enum PhraseWindow : std::uint8_t {
    UW1, UW2, UW3, UW4, UW5, UW6,
    BW1, BW2, BW3,
    TW1, TW2, TW3, TW4,
    PhraseWindowCount
};

// Where window w starts relative to i, and how many units it holds when it
// is not clipped.
constexpr int phraseWindowOffset(int w) noexcept
{
    constexpr int offsets[PhraseWindowCount] = {-3, -2, -1, 0, 1, 2, -2, -1, 0, -3, -2, -1, 0};
    return offsets[w];
}
constexpr int phraseWindowLength(int w) noexcept
{
    return w <= UW6 ? 1 : w <= BW3 ? 2 : 3;
}

// A feature packed into one sortable number: the window in bits 52-55, the
// number of units (0-3) in bits 48-49 and the units themselves in the low 48
// bits, the first one highest.
constexpr std::uint64_t phraseFeatureKey(int window, const char16_t* units, int length) noexcept
{
    std::uint64_t key = 0;
    for (int k = 0; k < length; ++k)
        key = (key << 16) | units[k];
    return (std::uint64_t(window) << 52) | (std::uint64_t(length) << 48) | key;
}

struct PhraseFeature
{
    std::uint64_t key;
    std::int32_t weight;
};

struct PhraseModelData
{
    const PhraseFeature* features; // sorted by key, each key once
    std::size_t count;
    // The sum of every weight of the model, those of keys no window can
    // hold included: the score starts at minus half of it.
    std::int64_t total;
};

namespace phrasemodels {
extern const PhraseModelData japanese;
extern const PhraseModelData thai;
extern const PhraseModelData simplifiedChinese;
// The BudouX release the models were taken from.
extern const char* const source;
} // namespace phrasemodels

} // namespace tevilo
