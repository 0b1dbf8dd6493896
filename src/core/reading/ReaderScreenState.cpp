#include "reading/ReaderScreenState.h"

#include <algorithm>
#include <cmath>

namespace tevilo {

namespace {
// The words split at once as the reader opens: about 0.5 ms of Japanese.
constexpr qsizetype kHeadUnits = 16384;
} // namespace

ReaderScreenState::ReaderScreenState(QString text_, ClockFactory clocks)
    : text(std::move(text_))
    , _clocks(std::move(clocks))
{
}

ReaderScreenState::~ReaderScreenState()
{
    dispose();
}

int ReaderScreenState::intervalMs(double wpm)
{
    // std::round rounds halves away from zero: 60000 / 320 = 187.5 gives 188.
    const double n = std::round(60000.0 / wpm);
    if (!(n >= 10.0)) // also catches NaN from a zero or negative rate
        return 10;
    return n > 3600000.0 ? 3600000 : int(n);
}

void ReaderScreenState::setup()
{
    _fontSize = defaultFontSize;
    _processInputText();
}

void ReaderScreenState::setState(const std::function<void()>& change)
{
    change();
    if (_rebuild && !_disposed)
        _rebuild();
}

void ReaderScreenState::_processInputText()
{
    _words = WordList::splitHead(text, kHeadUnits);
    if (!_words.isComplete())
        _wholeWords = _splitting.run([head = _words](const StopFlag* stop) { return head.completed(stop); });
}

void ReaderScreenState::_completeWords() const
{
    if (_words.isComplete())
        return;
    // Waits for the worker, or runs its task here if it has not started.
    _words = _wholeWords.takeResult();
    _wholeWords = QFuture<WordList>();
}

const WordList& ReaderScreenState::words() const
{
    _completeWords();
    return _words;
}

bool ReaderScreenState::wordsComplete() const
{
    if (!_words.isComplete() && _wholeWords.isFinished())
        _completeWords();
    return _words.isComplete();
}

void ReaderScreenState::stopTimer()
{
    if (_timer)
        _timer->stop();
}

void ReaderScreenState::_startTimer()
{
    if (_disposed)
        return;
    // Never two clocks: the old one stops before the new one exists.
    stopTimer();
    _timer.reset();
    _timer = _clocks(intervalMs(_wpm), [this] { _tick(); });
}

void ReaderScreenState::_tick()
{
    _completeWords();
    if (_currentIndex < _words.size() - 1)
        setState([this] { ++_currentIndex; });
    else
        _pauseAtEnd();
}

void ReaderScreenState::_pauseAtEnd()
{
    stopTimer();
    setState([this] {
        _isPlaying = false;
        _controlsVisible = true;
        _currentIndex = 0;
    });
}

void ReaderScreenState::_togglePlayPause()
{
    if (_isPlaying) {
        setState([this] {
            _isPlaying = false;
            _controlsVisible = true;
            stopTimer();
        });
    } else {
        _dismissControlsAndPlay();
    }
}

void ReaderScreenState::tapReadingArea()
{
    if (_controlsVisible)
        _dismissControlsAndPlay();
    else
        _togglePlayPause();
}

void ReaderScreenState::_dismissControlsAndPlay()
{
    _completeWords();
    setState([this] {
        _controlsVisible = false;
        _isPlaying = true;
        if (_currentIndex >= _words.size())
            _currentIndex = 0;
        _startTimer();
    });
}

void ReaderScreenState::_onTimelineChange(double value)
{
    _completeWords();
    setState([this, value] {
        // Truncation toward zero; the slider never gives less than 0, and a
        // non-finite value cannot come from it, so it lands on the first word.
        _currentIndex = std::isfinite(value) ? qint64(std::trunc(std::min(value, 9.0e18))) : 0;
        if (_currentIndex >= _words.size())
            _currentIndex = _words.size() - 1;
    });
}

void ReaderScreenState::_onSpeedChange(double value)
{
    setState([this, value] { _wpm = value; });
    if (_isPlaying)
        _startTimer();
}

void ReaderScreenState::restart()
{
    setState([this] { _currentIndex = 0; });
}

void ReaderScreenState::setFontSize(double size)
{
    if (!std::isnan(size))
        setState([this, size] { _fontSize = std::clamp(size, minFontSize, maxFontSize); });
}

void ReaderScreenState::setAperture(double aperture)
{
    if (!std::isnan(aperture))
        setState([this, aperture] { _aperture = std::clamp(aperture, 0.0, 1.0); });
}

void ReaderScreenState::setAxis(double axis)
{
    if (!std::isnan(axis))
        setState([this, axis] { _axis = std::clamp(axis, 0.0, 1.0); });
}

void ReaderScreenState::toggleGuides()
{
    setState([this] { _showGuides = !_showGuides; });
}

void ReaderScreenState::toggleAutoResize()
{
    setState([this] { _autoResize = !_autoResize; });
}

void ReaderScreenState::setBoldAnchor(bool on)
{
    setState([this, on] { _boldAnchor = on; });
}

void ReaderScreenState::setFontFamily(const QString& family)
{
    // Only the offered families: anything else would fall back to a font
    // the reader never chose.
    if (_fontFamilies.contains(family))
        setState([this, &family] { _fontFamily = family; });
}

void ReaderScreenState::setHighlightColor(quint32 colour)
{
    setState([this, colour] { _highlightColor = colour; });
}

void ReaderScreenState::dispose()
{
    stopTimer();
    _timer.reset();
    _disposed = true;
}

QString ReaderScreenState::currentWord() const
{
    // The first words are there from the start.
    if (_currentIndex >= _words.size())
        _completeWords();
    if (_currentIndex >= 0 && _currentIndex < _words.size())
        return _words.word(_currentIndex);
    return {};
}

double ReaderScreenState::progress() const
{
    // At the first word nothing is read, however long the text.
    if (_currentIndex == 0)
        return 0.0;
    _completeWords();
    if (_words.isEmpty())
        return 0.0;
    return double(_currentIndex) / double(_words.size());
}

} // namespace tevilo
