#pragma once

#include "components/ModalOverlay.h"

class QAbstractButton;
class QHBoxLayout;
class QScrollArea;

namespace tevilo {

class RaisedButton;

// A modal dialog over a host widget: a darkened barrier and a centred card in
// the dark theme (tinted surface, rounded 28) with a title, content that
// scrolls vertically when the host is too low for it, and a row of actions at
// the end. It closes on a tap outside the card, on Escape, on an action that
// closes, or through close(). Opened over a bottom sheet, it stands above it.
class Dialog : public ModalOverlay
{
    Q_OBJECT
public:
    // Opens a dialog over `host`; it takes `content` and deletes itself after
    // closing.
    static Dialog* open(QWidget* host, const QString& title, QWidget* content);

    // A raised button at the end of the action row that closes the dialog.
    RaisedButton* addRaisedAction(const QString& label);
    // Any button; `closes` makes a click close the dialog after the button's
    // own handlers have run.
    void addAction(QAbstractButton* button, bool closes = true);

    QWidget* card() const;
    QWidget* content() const { return _content; }
    QString title() const { return _title; }

    static constexpr int fadeMs = 150;
    static constexpr double cornerRadius = 28.0;
    // The card keeps this far from the host's edges.
    static constexpr int insetH = 40;
    static constexpr int insetV = 24;

protected:
    QWidget* panel() const override;
    void layoutPanel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialog(QWidget* host, const QString& title, QWidget* content);

    class Card;
    QString _title;
    QWidget* _content;
    Card* _card;
    QScrollArea* _scroll;
    QWidget* _heading = nullptr;
    QHBoxLayout* _actions;
    bool _relayoutQueued = false;
};

} // namespace tevilo
