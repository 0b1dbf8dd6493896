#include "components/Accessibility.h"

#include "components/ColorPicker.h"
#include "components/ColorSwatch.h"
#include "components/Label.h"
#include "components/Slider.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace tevilo {
namespace {

class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(Slider* s) : QAccessibleWidget(s, QAccessible::Slider) {}
    Slider* slider() const { return static_cast<Slider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    // Assistive technology asks like any user: through the intent.
    void setCurrentValue(const QVariant& value) override
    {
        const double v = std::clamp(value.toDouble(), slider()->minimum(), slider()->maximum());
        if (v != slider()->value())
            Q_EMIT slider()->valueChanged(v);
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return 0.0; }
};

// A preset colour: one of a group of which one is chosen, like a radio button.
class SwatchAccessible final : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(ColorSwatch* s) : QAccessibleWidget(s, QAccessible::RadioButton) {}
    ColorSwatch* swatch() const { return static_cast<ColorSwatch*>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = swatch()->isSelected();
        s.selectable = true;
        s.selected = swatch()->isSelected();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            swatch()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A button that opens and closes a part of its window (a section's header):
// a button, with its `expanded` property told as its state.
class ExpandableButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ExpandableButtonAccessible(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.expandable = true;
        const bool open = button()->property("expanded").toBool();
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if ((name == pressAction() || name == toggleAction()) && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A label showing a percentage: a read-only progress value under its name.
class PercentAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PercentAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::ProgressBar) {}
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override
    {
        static const QRegularExpression number(QStringLiteral("-?\\d+"));
        return number.match(label()->text()).captured().toInt();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Parts of the colour picker that are drawn, not made of widgets with text:
// the plane and the channel read-out tell their values in words.
class PickerPartAccessible final : public QAccessibleWidget
{
public:
    enum class Part { Plane, Readout };
    // The interface may be made while the part is being built, before it has
    // its place in the picker; the picker is looked up when asked.
    PickerPartAccessible(QWidget* w, Part part)
        : QAccessibleWidget(w, part == Part::Plane ? QAccessible::ColorChooser : QAccessible::StaticText)
        , _part(part)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return value();
        return QAccessibleWidget::text(t);
    }

private:
    QString value() const
    {
        const ColorPicker* _picker = qobject_cast<const ColorPicker*>(widget()->parent());
        if (!_picker)
            return {};
        switch (_part) {
        case Part::Plane:
            return QCoreApplication::translate("ColorPicker", "Saturation %1%, brightness %2%")
                .arg(std::lround(_picker->saturation() * 100.0))
                .arg(std::lround(_picker->value() * 100.0));
        case Part::Readout: {
            const QStringList captions = _picker->readoutCaptions();
            const QStringList values = _picker->readoutValues();
            QStringList parts;
            for (qsizetype i = 0; i < std::min(captions.size(), values.size()); ++i)
                parts.append(captions[i] + QLatin1Char(' ') + values[i]);
            return parts.join(QStringLiteral(", "));
        }
        }
        return {};
    }
    Part _part;
};

// Qt asks for each class of the object from its own up to QObject, every
// factory in turn; the classes below are told by their type, so they are
// known at the first ask and Qt's own interfaces never come first.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* swatch = qobject_cast<ColorSwatch*>(object))
        return new SwatchAccessible(swatch);
    if (auto* percent = qobject_cast<PercentLabel*>(object))
        return new PercentAccessible(percent);
    if (auto* slider = qobject_cast<Slider*>(object))
        return new SliderAccessible(slider);
    // Buttons are Qt's own, with their roles and states; one that opens and
    // closes something also says whether it is open.
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button && button->metaObject()->indexOfProperty("expanded") >= 0)
        return new ExpandableButtonAccessible(button);
    // The colour picker's drawn parts are its own classes, made in its source.
    if (object && object->inherits("tevilo::colorpicker::Plane"))
        return new PickerPartAccessible(static_cast<QWidget*>(object), PickerPartAccessible::Part::Plane);
    if (object && object->inherits("tevilo::colorpicker::Values"))
        return new PickerPartAccessible(static_cast<QWidget*>(object), PickerPartAccessible::Part::Readout);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(factory);
    }
}

} // namespace tevilo
