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
        return QStringView(_text).sliced(_starts[size_t(i)], _lengths[size_t(i)]);
    }
    QString word(qsizetype i) const { return at(i).toString(); }
    QStringList toStringList() const;

private:
    QString _text;
    std::vector<qsizetype> _starts;
    std::vector<qsizetype> _lengths;
};

} // namespace tevilo
