#pragma once

#include "StopFlag.h"
#include "text/TextLanguage.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tevilo {

class PhraseModel;

// The words of a text, in order: the text cut at runs of separators once its
// ends are trimmed. A word of a script written without spaces (one that holds
// Hiragana or Katakana, Thai or Han, and no Hangul) is cut further into
// phrases by BudouX's model for it (text/PhraseModel.h), its Han by the
// model of the text's Han language, and the cuts mended so that Latin words,
// numbers and punctuation keep whole (text/PhraseCuts.h); each phrase is
// then a word of the list. Words are ranges into one shared copy of the
// text, so a book of millions of characters splits without a string per word.
class WordList
{
public:
    WordList() = default;

    // Splits the text. A text that is blank gives the three words
    // "No", "Text", "Found".
    static WordList split(const QString& text);

    // The same split in two steps, for a text too long to cut at once where
    // a frame is waiting: the words that start in about the first `units`
    // code units (the one that reaches past them whole, or to its next
    // phrase), and then completed(), which adds the rest. The cut depends on
    // a few units either side only, so the words are the ones split() gives.
    static WordList splitHead(const QString& text, qsizetype units);
    bool isComplete() const noexcept { return _next >= _end; }
    // This list with the words of the rest of its text added. A set `stop`
    // ends it between two stretches of 65,536 units, with the list as far
    // as it got (not complete).
    WordList completed(const StopFlag* stop = nullptr) const;

    qsizetype size() const noexcept { return qsizetype(_starts.size()); }
    bool isEmpty() const noexcept { return _starts.empty(); }
    QStringView at(qsizetype i) const noexcept
    {
        return QStringView(_text).sliced(qsizetype(_starts[size_t(i)]), qsizetype(_lengths[size_t(i)]));
    }
    QString word(qsizetype i) const { return at(i).toString(); }
    QStringList toStringList() const;

    // Whether the text's Han is Japanese or Chinese (text/TextLanguage.h),
    // decided once over the whole text as it is split.
    HanLanguage hanLanguage() const noexcept { return _hanLanguage; }

private:
    void add(qsizetype start, qsizetype length)
    {
        _starts.push_back(quint32(start));
        _lengths.push_back(quint32(length));
    }
    qsizetype addWords(qsizetype from, qsizetype until);
    qsizetype addPhrases(const PhraseModel& model, QStringView word, qsizetype at, qsizetype from,
                         qsizetype until);

    QString _text;
    // Four bytes each: a book of 200,000 words takes 1.6 MB, not 3.2. No
    // text the program takes in comes near 2^32 characters; words that
    // would start past that are left out.
    std::vector<quint32> _starts;
    std::vector<quint32> _lengths;
    // Where the words lie in the text (its trimmed body, up to 2^32), and
    // where the words not yet added start.
    qsizetype _begin = 0;
    qsizetype _end = 0;
    qsizetype _next = 0;
    HanLanguage _hanLanguage = HanLanguage::Chinese;
};

} // namespace tevilo
