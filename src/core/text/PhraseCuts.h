#pragma once

#include "text/PhraseModel.h"

#include <QStringView>

namespace tevilo {

// The cuts the word list makes inside a word: its phrase model's, mended
// where the model, which knows no other script, would split what a reader
// takes as one. In order:
// - no cut between two alphanumerics (letters of the Latin, Greek and
//   Cyrillic scripts, decimal digits), nor either side of one of
//   . , : / - _ @ ' ’ + # % & standing between two of them: "Debian",
//   "ctan.org" and "1.1" stay whole;
// - a cut before closing punctuation (closing brackets and quotes, the
//   marks that end a clause or sentence, ๆ and ฯ) moves past it, and then a
//   cut after opening punctuation moves before it, so that neither stands
//   alone;
// - a cut moved onto the word's start or end, or onto another cut, is
//   gone, and so is one inside a character (a letter and its marks, a
//   surrogate pair, an emoji sequence), moved or not.
// Each cut depends only on a few units around the model's cut, so the cuts
// after any one of them are the same whether the walk starts at the word's
// start or at that cut.
class PhraseCuts
{
public:
    // Cuts after position `from` of the word (0, or one of its cuts).
    PhraseCuts(const PhraseModel& model, QStringView word, qsizetype from = 0);
    // The next cut, or the word's size when there is none left.
    qsizetype next();

private:
    PhraseModel::Cuts _cuts;
    QStringView _word;
    qsizetype _last;
};

} // namespace tevilo
