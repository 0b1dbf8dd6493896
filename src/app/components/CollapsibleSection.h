#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tevilo {

class AnimatedValue;

// A section with a header (leading icon, title, expand arrow) that opens and
// closes its content. Unlike the other controls it holds its own open state,
// so that it stays as the user left it across the owner's rebuilds.
//
// The content exists only while the section is open: the builder is called on
// opening and the content is destroyed once the section has closed. The
// header's arrow is drawn in the accent while open, in dim white while closed.
class CollapsibleSection : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget*()>;

    CollapsibleSection(char16_t icon, const QString& title, Builder builder, QWidget* parent = nullptr);
    ~CollapsibleSection() override;

    bool isOpen() const { return _open; }
    // The user's gesture (a click on the header, Space or Return) calls this.
    void setOpen(bool open);
    void toggle() { setOpen(!_open); }

    // While open, builds the content afresh (the owner's values changed).
    void rebuildContent();
    // A push like the others: the arrow's colour while open.
    void setAccent(QColor accent);
    QColor accent() const { return _accent; }

    // The arrow's colour as now drawn, and the content if it exists.
    QColor arrowColor() const;
    QWidget* content() const { return _content; }
    QWidget* header() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int animationMs = 200;
    static constexpr int headerHeight = 48;

Q_SIGNALS:
    void openChanged(bool open);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Header;
    void _build();
    void _destroyContent();
    void _relayout();
    double _contentHeight() const;

    Builder _builder;
    char16_t _icon;
    QString _title;
    QColor _accent;
    bool _open = false;
    Header* _header;
    QWidget* _clip;   // shows the part of the content that the slide reveals
    QPointer<QWidget> _content;
    AnimatedValue* _reveal;
};

} // namespace tevilo
