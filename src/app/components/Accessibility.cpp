#include "Accessibility.h"

#include "Slider.h"
#include "Switch.h"

#include <QAccessibleWidget>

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

class SwitchAccessible final : public QAccessibleWidget
{
public:
    explicit SwitchAccessible(QWidget* w, bool on) : QAccessibleWidget(w, QAccessible::CheckBox), _on(on) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = isOn();
        return s;
    }

private:
    bool isOn() const
    {
        if (auto* sw = qobject_cast<Switch*>(widget()))
            return sw->isChecked();
        if (auto* row = qobject_cast<SwitchRow*>(widget()))
            return row->isChecked();
        return _on;
    }
    bool _on;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("tevilo::Slider"))
        return new SliderAccessible(static_cast<Slider*>(object));
    if (className == QLatin1String("tevilo::Switch") || className == QLatin1String("tevilo::SwitchRow"))
        return new SwitchAccessible(static_cast<QWidget*>(object), false);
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
