#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tevilo {

// The words of a text, in order: the text cut at runs of separators once its
// ends are trimmed. Words are ranges into one shared copy of the text, so a
// book of millions of characters splits without a string per word.
class WordList
{
public:
    WordList() = default;

    // Splits the text. A text that is blank gives the three words
    // "No", "Text", "Found".
    static WordList split(const QString& text);

    qsizetype size() const noexcept { return qsizetype(_starts.size()); }
    bool isEmpty() const noexcept { return _starts.empty(); }
    QStringView at(qsizetype i) const noexcept
    {
        return QStringView(_text).sliced(qsizetype(_starts[size_t(i)]), qsizetype(_lengths[size_t(i)]));
    }
    QString word(qsizetype i) const { return at(i).toString(); }
    QStringList toStringList() const;

private:
    QString _text;
    // Four bytes each: a book of 200,000 words takes 1.6 MB, not 3.2. No
    // text the program takes in comes near 2^32 characters; words that
    // would start past that are left out.
    std::vector<quint32> _starts;
    std::vector<quint32> _lengths;
};

} // namespace tevilo
