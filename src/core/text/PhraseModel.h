#pragma once

#include "text/PhraseModelData.h"
#include "text/TextLanguage.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace tevilo {

// One of BudouX's phrase models, which cut a word of a script written without
// spaces (Chinese, Japanese, Thai) into phrases. The model scores each
// position i between two UTF-16 units of the word: minus half the sum of all
// its weights, plus the weight of every feature found around i (the windows
// of PhraseModelData.h), and cuts before i where the score is above 0. This
// is BudouX's own rule, unit for unit, so the cuts are the ones its package
// gives for the same word.
class PhraseModel
{
public:
    static const PhraseModel& japanese();
    static const PhraseModel& thai();
    static const PhraseModel& simplifiedChinese();

    // The model that cuts a word: none for a word with a Hangul letter
    // (Korean puts spaces between its words, its Hanja among them); else
    // Japanese for a word that holds a letter of the Hiragana or Katakana
    // script, else Thai for one with a Thai letter, else, for one with a Han
    // character, the model of the text's Han (Chinese or Japanese); none for
    // any other word.
    static const PhraseModel* forWord(QStringView word, HanLanguage han = HanLanguage::Chinese);

    // Twice the score of a cut before unit i (0 < i < word.size()), each
    // window looked up on its own in the sorted table: the plain reading of
    // the rule, which the cuts below take at a word's ends.
    qint64 doubledScore(QStringView word, qsizetype i) const;

    // The model's cuts of one word, in order. Inside the word each position
    // costs one lookup of a unit, of a pair and (only for a pair that begins
    // a triple of the model) of a triple; the windows it shares with the
    // positions before are kept from them.
    class Cuts
    {
    public:
        // Cuts at from or after it (from >= 1).
        Cuts(const PhraseModel& model, QStringView word, qsizetype from = 1);
        // The next position the model cuts before, or the word's size when
        // there is none left.
        qsizetype next();

    private:
        qint64 inside(qsizetype i);

        const PhraseModel& _model;
        const char16_t* _units;
        qsizetype _size;
        qsizetype _at;
        // Ring buffers over positions (index & 7): the weights found for
        // the unit, the pair and the triple that start there.
        qsizetype _singlesTo = 0;
        qsizetype _pairsTo = 0;
        qsizetype _triplesTo = 0;
        std::array<const std::int16_t*, 8> _singles{};
        std::array<const std::int16_t*, 8> _pairs{};
        std::array<bool, 8> _pairStartsTriple{};
        std::array<const std::int16_t*, 8> _triples{};
    };

private:
    explicit PhraseModel(const PhraseModelData& data);

    // The weight of one window holding these units, 0 when the model has none.
    std::int32_t weight(int window, QStringView units) const;

    // Open addressing over the features of one length, each slot holding the
    // weights of every window of that length (UW1-UW6, BW1-BW3, TW1-TW4).
    template <int N>
    struct Table
    {
        struct Slot
        {
            std::uint64_t key = ~std::uint64_t(0);
            std::array<std::int16_t, N> weights{};
            bool startsTriple = false; // pairs only: the first two units of a triple
        };
        std::vector<Slot> cells;
        int shift = 64;

        void reserve(std::size_t count);
        Slot& insert(std::uint64_t key);
        const Slot* find(std::uint64_t key) const
        {
            const std::size_t mask = cells.size() - 1;
            for (std::size_t h = std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift);; h = (h + 1) & mask) {
                const Slot& s = cells[h];
                if (s.key == key)
                    return &s;
                if (s.key == ~std::uint64_t(0))
                    return nullptr;
            }
        }
    };

    const PhraseModelData& _data;
    Table<6> _singles;
    Table<3> _pairs;
    Table<4> _triples;
};

} // namespace tevilo
