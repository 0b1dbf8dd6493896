#pragma once

#include "reading/HighlightPresets.h"
#include "reading/PlaybackClock.h"
#include "text/WordList.h"
#include "workers/WorkerOwner.h"

#include <QFuture>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tevilo {

// Colours are 0xAARRGGBB values.
// The reader's record and its playback rules, without any widget: the screen
// owns one, hands it a clock factory and a rebuild callback, and routes taps
// and control changes to the named operations below; the record itself is
// read through its accessors only. Every change goes through setState, which
// applies it and then asks the screen to rebuild.
class ReaderScreenState
{
public:
    explicit ReaderScreenState(QString text, ClockFactory clocks = preciseTimerClockFactory());
    ~ReaderScreenState();
    ReaderScreenState(const ReaderScreenState&) = delete;
    ReaderScreenState& operator=(const ReaderScreenState&) = delete;

    static int intervalMs(double wpm);

    // The reading settings a new reader starts with.
    static constexpr double defaultAperture = 0.0;
    static constexpr double defaultAxis = 0.45;
    static constexpr double defaultFontSize = 64.0;
    static constexpr double defaultWpm = 300.0;
    static constexpr bool defaultShowGuides = true;
    static constexpr bool defaultAutoResize = true;
    static constexpr bool defaultBoldAnchor = false;
    static QString defaultFontFamily() { return QStringLiteral("Roboto Mono"); }
    // The letter size's range; the scale control offers the same.
    static constexpr double minFontSize = 24.0;
    static constexpr double maxFontSize = 200.0;

    // Runs once before the first build: the letter size is reset and the text
    // is split, its first words at once and the rest on a worker (see
    // words()). The clock is not started.
    void setup();
    void setRebuild(std::function<void()> rebuild) { _rebuild = std::move(rebuild); }

    // Playback, as the screen routes taps and the sliders' values.
    // A tap on the reading area: with the controls shown it hides them and
    // plays; otherwise it plays or pauses.
    void tapReadingArea();
    // While playing: pause and show the controls; otherwise play.
    void togglePlayPause() { _togglePlayPause(); }
    // Hides the controls and plays from the present word (the first, past
    // the end), with a fresh full interval even when already playing.
    void dismissControlsAndPlay() { _dismissControlsAndPlay(); }
    // Moves to the word at a timeline position, truncated; past the end it
    // lands on the last word. The clock is not touched.
    void seekTo(double position) { _onTimelineChange(position); }
    // A new rate; while playing the clock restarts with the new interval.
    void setSpeed(double wpm) { _onSpeedChange(wpm); }
    void dispose();

    // The panel's choices, each one change of the record. A value out of its
    // range is kept to the range; one that is not a number changes nothing.
    void restart();
    void setFontSize(double size);
    void setAperture(double aperture);
    void setAxis(double axis);
    void toggleGuides();
    void toggleAutoResize();
    void setBoldAnchor(bool on);
    void setFontFamily(const QString& family);
    void setHighlightColor(quint32 colour);

    // What the display shows: the word at the position, or nothing.
    QString currentWord() const;
    double progress() const;
    bool clockRunning() const { return _timer && _timer->isActive(); }
    const PlaybackClock* clock() const { return _timer.get(); }

    const QString text;

    double aperture() const { return _aperture; }
    double axis() const { return _axis; }
    double fontSize() const { return _fontSize; }
    quint32 highlightColor() const { return _highlightColor; }
    double wpm() const { return _wpm; }
    const QString& fontFamily() const { return _fontFamily; }
    bool showGuides() const { return _showGuides; }
    bool autoResize() const { return _autoResize; }
    bool boldAnchor() const { return _boldAnchor; }
    const QStringList& fontFamilies() const { return _fontFamilies; }
    // Every word of the text. Setup splits the text's first words at once,
    // enough for the first frame, and leaves the rest to a worker: a book of
    // Chinese or Japanese takes tens of milliseconds to cut into phrases.
    // Whatever needs the whole list (its size, a word past the first ones)
    // takes the worker's list, waiting for it if it is not done yet.
    const WordList& words() const;
    // Whether the text's Han is Japanese or Chinese, known from setup on
    // without waiting for the whole list.
    HanLanguage hanLanguage() const { return _words.hanLanguage(); }
    // Whether words() has the whole list without waiting.
    bool wordsComplete() const;
    qint64 currentIndex() const { return _currentIndex; }
    bool isPlaying() const { return _isPlaying; }
    bool controlsVisible() const { return _controlsVisible; }

private:
    // Applies one change of the record, then asks the screen to rebuild.
    void setState(const std::function<void()>& change);
    void _togglePlayPause();
    void _dismissControlsAndPlay();
    void _onTimelineChange(double value);
    void _onSpeedChange(double value);
    void _processInputText();
    void _startTimer();
    void _tick();
    void _pauseAtEnd();
    void stopTimer();
    void _completeWords() const;

    double _aperture = defaultAperture;
    double _axis = defaultAxis;
    double _fontSize = defaultFontSize;
    quint32 _highlightColor = defaultHighlight;
    double _wpm = defaultWpm;
    QString _fontFamily = defaultFontFamily();
    bool _showGuides = defaultShowGuides;
    bool _autoResize = defaultAutoResize;
    bool _boldAnchor = defaultBoldAnchor;
    const QStringList _fontFamilies{
        QStringLiteral("Roboto Mono"), QStringLiteral("Inter"), QStringLiteral("Merriweather"),
        QStringLiteral("Montserrat"), QStringLiteral("Playfair Display"), QStringLiteral("Lato"),
        QStringLiteral("Oswald")};
    // The list so far and the worker making the whole of it; taking its
    // result changes nothing that the record's readers can see.
    mutable WordList _words;
    mutable QFuture<WordList> _wholeWords;
    qint64 _currentIndex = 0;
    bool _isPlaying = false;
    bool _controlsVisible = false;

    std::unique_ptr<PlaybackClock> _timer;

    ClockFactory _clocks;
    std::function<void()> _rebuild;
    bool _disposed = false;
    // The split's owner, the last member: told to stop as the state goes,
    // the split ends within a stretch of the text, before the state does.
    WorkerOwner _splitting;
};

} // namespace tevilo
