#pragma once

#include "components/Animations.h"
#include "ManualClock.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/ReaderScreen.h"

#include <QApplication>
#include <QSize>
#include <QString>

#include <memory>

namespace tevilo::testing {

// A reader on a hand-driven clock, shown at a size with animations off, as
// it opens: on the first word, not playing, its controls hidden.
struct ShownReader {
    ShownReader(const QString& text, QSize size)
    {
        Animations::setEnabled(false);
        screen = std::make_unique<ReaderScreen>(text, clocks.factory());
        screen->resize(size);
        screen->show();
        QApplication::processEvents();
    }
    ReaderScreenState& state() { return screen->state(); }
    ControlsPanel* panel() { return qobject_cast<ControlsPanel*>(screen->controlsContent()); }
    // Plays and pauses again: paused, the controls shown.
    void pauseWithControls()
    {
        state().togglePlayPause();
        state().togglePlayPause();
    }

    ManualClocks clocks;
    std::unique_ptr<ReaderScreen> screen;
};

} // namespace tevilo::testing
