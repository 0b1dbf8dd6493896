// Whatever a user can change on a button after its first paint must show:
// after each change, a button that has already painted looks exactly like a
// new one made in that state.
#include "components/RaisedButton.h"
#include "components/TextIconButton.h"
#include "ControlTestSupport.h"
#include "theme/FontLoader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <string_view>
#include <memory>
#include <vector>

using tevilo::testing::BlackHost;

namespace {

// The same change is applied twice, to a button that has painted and to a new one, so it must
// depend on nothing but the button passed in.
struct Change
{
    const char* name;
    std::function<void(QAbstractButton*)> apply;
};

// Focus with the keyboard in use: the ring shows.
void focusByKeyboard(QAbstractButton* b)
{
    // A widget only truly holds focus in an active window, hence the wait. The assertions leave
    // this helper alone, not the calling test.
    QWidget* window = b->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    // F5 does not click a button, so it marks the keyboard as in use and changes nothing else.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(b, &key);
}

// A press of the pointer turns the rings off again for the tests after.
void pointerInUse(QWidget* w)
{
    // Sent to the host at (1, 1), outside the buttons, which start at (10, 10), so none of them is
    // pressed by it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

const std::vector<Change> changes = {
    {"new label", [](QAbstractButton* b) { b->setText(QStringLiteral("Import again")); }},
    {"disabled", [](QAbstractButton* b) { b->setEnabled(false); }},
    {"taller", [](QAbstractButton* b) { b->resize(b->width() + 31, b->height() + 21); }},
    {"pressed", [](QAbstractButton* b) { b->setDown(true); }},
    {"keyboard focus", focusByKeyboard},
    {"relabelled while disabled",
     [](QAbstractButton* b) {
         b->setEnabled(false);
         // Each grab forces a paint in the state just set. The button thus paints disabled with
         // both labels before it is enabled again, and anything kept from those paints would show
         // in the final picture.
         b->grab();
         b->setText(QStringLiteral("Import again"));
         b->grab();
         b->setEnabled(true);
     }},
};

using Make = std::function<QAbstractButton*(QWidget*)>;

// The first grab makes the button paint its old state before the change; the fresh button gets the
// change before it has painted at all. Both hosts have the same size and layout, so the two
// pictures can be compared exactly.
void expectChangesShow(const Make& make, const std::vector<Change>& cases)
{
    for (const Change& change : cases) {
        SCOPED_TRACE(change.name);
        BlackHost painted;
        painted.resize(400, 120);
        QAbstractButton* b = make(&painted);
        const QImage before = painted.grab().toImage();
        change.apply(b);
        const QImage after = painted.grab().toImage();

        BlackHost fresh;
        fresh.resize(400, 120);
        QAbstractButton* f = make(&fresh);
        change.apply(f);
        // Without this check a change that had no effect would pass, because both buttons would
        // simply look alike.
        EXPECT_NE(after, before) << "the change does not show at all";
        EXPECT_EQ(after, fresh.grab().toImage());
        pointerInUse(&painted);
        pointerInUse(&fresh);
    }
}

} // namespace

TEST(ButtonLabels, TextIconButtonShowsEveryChangeAfterItsFirstPaint)
{
    const Make make = [](QWidget* host) -> QAbstractButton* {
        auto* b = new tevilo::TextIconButton(tevilo::icons::uploadFile, QStringLiteral("Import"), Qt::white, host);
        // The extra 40 pixels give the longer replacement label more room than the first label's
        // own size hint.
        b->setGeometry(QRect(QPoint(10, 10), b->sizeHint() + QSize(40, 0)));
        return b;
    };
    std::vector<Change> cases = changes;
    cases.push_back({"new colour", [](QAbstractButton* b) {
                         // The cast holds because these cases run only with the factory above,
                         // which makes this type. The shared list is copied for that reason, as
                         // other buttons have no such setter.
                         static_cast<tevilo::TextIconButton*>(b)->setForeground(QColor(255, 120, 0));
                     }});
    expectChangesShow(make, cases);
}

TEST(ButtonLabels, RaisedButtonShowsEveryChangeAfterItsFirstPaint)
{
    const Make make = [](QWidget* host) -> QAbstractButton* {
        tevilo::RaisedButton::Style style;
        style.background = QColor(0x4D, 0xD6, 0xC8, 204);
        style.foreground = Qt::black;
        style.font.setPixelSize(20);
        style.font.setBold(true);
        style.elevation = 10;
        auto* b = new tevilo::RaisedButton(QStringLiteral("START READING"), style, host);
        // At 320 wide, the button still fits the host of 400 after the change that adds 31.
        b->setGeometry(10, 10, 320, b->sizeHint().height());
        return b;
    };
    expectChangesShow(make, changes);
}

