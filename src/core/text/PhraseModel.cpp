#include "text/PhraseModel.h"

#include "text/TextLanguage.h"

#include <QChar>

#include <algorithm>

namespace tevilo {
namespace {

constexpr std::uint64_t kEmpty = ~std::uint64_t(0);
const std::int16_t kNoWeights[6] = {};

} // namespace

template <int N>
void PhraseModel::Table<N>::reserve(std::size_t count)
{
    // At most half full, so that a unit or pair the model lacks, which is
    // most of them, is told after a probe or two.
    std::size_t size = 16;
    int bits = 4;
    while (size < 2 * count) {
        size *= 2;
        ++bits;
    }
    cells.assign(size, Slot{});
    shift = 64 - bits;
}

template <int N>
typename PhraseModel::Table<N>::Slot& PhraseModel::Table<N>::insert(std::uint64_t key)
{
    const std::size_t mask = cells.size() - 1;
    for (std::size_t h = std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift);; h = (h + 1) & mask) {
        Slot& s = cells[h];
        if (s.key == key)
            return s;
        if (s.key == kEmpty) {
            s.key = key;
            return s;
        }
    }
}

PhraseModel::PhraseModel(const PhraseModelData& data)
    : _data(data)
{
    std::size_t counts[4] = {};
    for (std::size_t k = 0; k < data.count; ++k)
        ++counts[(data.features[k].key >> 48) & 3];
    _singles.reserve(counts[1]);
    // Pairs also hold the first two units of every triple.
    _pairs.reserve(counts[2] + counts[3]);
    _triples.reserve(counts[3]);
    for (std::size_t k = 0; k < data.count; ++k) {
        const std::uint64_t key = data.features[k].key;
        const int window = int(key >> 52);
        const int length = int((key >> 48) & 3);
        const std::uint64_t units = key & 0xFFFFFFFFFFFFull;
        const auto weight = std::int16_t(data.features[k].weight);
        // Keys shorter than their window match only where a word's end clips
        // it; those are looked up in the sorted table.
        if (length != phraseWindowLength(window))
            continue;
        if (length == 1) {
            _singles.insert(units).weights[window - UW1] = weight;
        } else if (length == 2) {
            _pairs.insert(units).weights[window - BW1] = weight;
        } else {
            _triples.insert(units).weights[window - TW1] = weight;
            _pairs.insert(units >> 16).startsTriple = true;
        }
    }
}

const PhraseModel& PhraseModel::japanese()
{
    static const PhraseModel model(phrasemodels::japanese);
    return model;
}

const PhraseModel& PhraseModel::thai()
{
    static const PhraseModel model(phrasemodels::thai);
    return model;
}

const PhraseModel& PhraseModel::simplifiedChinese()
{
    static const PhraseModel model(phrasemodels::simplifiedChinese);
    return model;
}

const PhraseModel* PhraseModel::forWord(QStringView word, HanLanguage hanLanguage)
{
    // Scripts are looked up only where the answer could still change the
    // model: every word is read to its end for a Hangul letter, and a word
    // of Chinese or Thai for a kana, so past its first letter of either only
    // what could be kana is looked at.
    // Thai lies in its block alone, kana in the blocks below (and, outside
    // the BMP, behind the high surrogates D82B, D82C and D83C), and the
    // unified ideographs are all Han.
    bool kana = false;
    bool thaiLetter = false;
    bool han = false;
    const qsizetype n = word.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = word[i].unicode();
        if (u < 0x0E00)
            continue;
        if (u <= 0x0E7F) {
            thaiLetter = thaiLetter || QChar::script(char32_t(u)) == QChar::Script_Thai;
            continue;
        }
        if (u >= 0x4E00 && u <= 0x9FFF) {
            han = true;
            continue;
        }
        if (isHangulUnit(u))
            return nullptr;
        if (kana)
            continue;
        const bool mayBeKana = (u >= 0x3041 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) ||
                               (u >= 0x32D0 && u <= 0x32FE) || (u >= 0x3300 && u <= 0x3357) ||
                               (u >= 0xFF66 && u <= 0xFF9F) || u == 0xD82B || u == 0xD82C || u == 0xD83C;
        if (!mayBeKana && (han || thaiLetter))
            continue;
        char32_t c = u;
        if (QChar::isHighSurrogate(c) && i + 1 < n && word[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, word[++i].unicode());
        switch (QChar::script(c)) {
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            kana = true;
            break;
        case QChar::Script_Thai:
            thaiLetter = true;
            break;
        case QChar::Script_Han:
            han = true;
            break;
        default:
            break;
        }
    }
    if (kana)
        return &japanese();
    if (thaiLetter)
        return &thai();
    if (!han)
        return nullptr;
    return hanLanguage == HanLanguage::Japanese ? &japanese() : &simplifiedChinese();
}

std::int32_t PhraseModel::weight(int window, QStringView units) const
{
    const std::uint64_t key =
        phraseFeatureKey(window, reinterpret_cast<const char16_t*>(units.utf16()), int(units.size()));
    const PhraseFeature* end = _data.features + _data.count;
    const PhraseFeature* f = std::lower_bound(_data.features, end, key,
                                              [](const PhraseFeature& a, std::uint64_t k) { return a.key < k; });
    return f != end && f->key == key ? f->weight : 0;
}

qint64 PhraseModel::doubledScore(QStringView word, qsizetype i) const
{
    const qsizetype n = word.size();
    qint64 sum = 0;
    for (int w = 0; w < PhraseWindowCount; ++w) {
        // As JavaScript's substring takes them: both ends kept to the word.
        const qsizetype from = std::clamp<qsizetype>(i + phraseWindowOffset(w), 0, n);
        const qsizetype to = std::clamp<qsizetype>(i + phraseWindowOffset(w) + phraseWindowLength(w), 0, n);
        sum += weight(w, word.sliced(from, to - from));
    }
    return 2 * sum - _data.total;
}

PhraseModel::Cuts::Cuts(const PhraseModel& model, QStringView word, qsizetype from)
    : _model(model)
    , _units(reinterpret_cast<const char16_t*>(word.utf16()))
    , _size(word.size())
    , _at(std::max<qsizetype>(from, 1))
{
}

qsizetype PhraseModel::Cuts::next()
{
    while (_at < _size) {
        const qsizetype i = _at++;
        // Within three units of either end some window is clipped.
        const qint64 score = i >= 3 && i + 3 <= _size
                                 ? inside(i)
                                 : _model.doubledScore(QStringView(_units, _size), i);
        if (score > 0)
            return i;
    }
    return _size;
}

qint64 PhraseModel::Cuts::inside(qsizetype i)
{
    // Look up what position i adds: the unit at i + 2, the pair at i and the
    // triple at i (and, after a jump, what the positions before would have).
    _singlesTo = std::max(_singlesTo, i - 3);
    for (; _singlesTo <= i + 2; ++_singlesTo) {
        const auto* s = _model._singles.find(_units[_singlesTo]);
        _singles[_singlesTo & 7] = s ? s->weights.data() : kNoWeights;
    }
    _pairsTo = std::max(_pairsTo, i - 3);
    for (; _pairsTo <= i; ++_pairsTo) {
        const auto* p = _model._pairs.find((std::uint64_t(_units[_pairsTo]) << 16) | _units[_pairsTo + 1]);
        _pairs[_pairsTo & 7] = p ? p->weights.data() : kNoWeights;
        _pairStartsTriple[_pairsTo & 7] = p && p->startsTriple;
    }
    _triplesTo = std::max(_triplesTo, i - 3);
    for (; _triplesTo <= i; ++_triplesTo) {
        const std::int16_t* w = kNoWeights;
        if (_pairStartsTriple[_triplesTo & 7]) {
            const std::uint64_t key = (std::uint64_t(_units[_triplesTo]) << 32) |
                                      (std::uint64_t(_units[_triplesTo + 1]) << 16) | _units[_triplesTo + 2];
            if (const auto* t = _model._triples.find(key))
                w = t->weights.data();
        }
        _triples[_triplesTo & 7] = w;
    }
    const std::int32_t sum = _singles[(i - 3) & 7][0] + _singles[(i - 2) & 7][1] + _singles[(i - 1) & 7][2] +
                             _singles[i & 7][3] + _singles[(i + 1) & 7][4] + _singles[(i + 2) & 7][5] +
                             _pairs[(i - 2) & 7][0] + _pairs[(i - 1) & 7][1] + _pairs[i & 7][2] +
                             _triples[(i - 3) & 7][0] + _triples[(i - 2) & 7][1] + _triples[(i - 1) & 7][2] +
                             _triples[i & 7][3];
    return 2 * qint64(sum) - _model._data.total;
}

} // namespace tevilo
