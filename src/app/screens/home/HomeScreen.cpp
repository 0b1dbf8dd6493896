#include "HomeScreen.h"

#include "FontLoader.h"
#include "GlassContainer.h"
#include "GlowText.h"
#include "MultiLineField.h"
#include "Navigator.h"
#include "NoticeHost.h"
#include "RaisedButton.h"
#include "ReaderScreen.h"
#include "TextIconButton.h"
#include "TextTrim.h"
#include "Theme.h"

#include <QFile>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace tevilo {
namespace {

constexpr int kMargin = 24;
constexpr int kHeaderGap = 40;
constexpr int kButtonGap = 32;

const QString kNothingToRead = QStringLiteral("Paste text, import a file, or wait for Moby-Dick to load.");
const QString kHint = QStringLiteral("Paste text or import file (TXT, MD, PDF, EPUB)...");

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(alpha));
    return c;
}

class Separator : public QWidget
{
public:
    explicit Separator(QWidget* parent = nullptr) : QWidget(parent) { setFixedHeight(1); }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 255, 61));
    }
};

} // namespace

HomeScreen::HomeScreen(const QString& bookAsset, QWidget* parent)
    : QWidget(parent)
{
    const Theme& theme = Theme::instance();
    const ColorScheme& c = theme.colors();
    setObjectName(QStringLiteral("HomeScreen"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    outer->addWidget(_scroll);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setAutoFillBackground(false);
    _scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    _content = new QWidget;
    _content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(0);
    column->addStretch(1);

    // Header
    TextStyle hs = theme.text(TextRole::DisplayLarge);
    hs.weight = 700;
    GlowText::Params hp;
    hp.text = QStringLiteral("TEVILO");
    hp.font = hs.font();
    hp.textColor = Qt::white;
    hp.glowColor = QColor::fromRgba(c.primary);
    hp.blurRadius = 20.0;
    hp.letterSpacing = 4.0;
    auto* header = new GlowText(hp);
    header->setAccessibleName(QStringLiteral("TEVILO"));
    _header = header;
    column->addWidget(_header);
    // the glow reaches past the letters; the gap is measured from the letters
    column->addSpacing(std::max(0, kHeaderGap - header->glowMargin()));

    // The card with the field and its buttons
    auto* cardBody = new QWidget;
    auto* cardLayout = new QVBoxLayout(cardBody);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    _field = new MultiLineField(8);
    _field->setFont(theme.text(TextRole::BodyLarge).font());
    QPalette fp = _field->palette();
    fp.setColor(QPalette::Text, Qt::white);
    fp.setColor(QPalette::Base, Qt::transparent);
    _field->setPalette(fp);
    _field->setHint(kHint, withAlpha(0xFFFFFFFF, 0.54));
    _field->setAccessibleName(QStringLiteral("Text to read"));
    cardLayout->addWidget(_field);
    cardLayout->addSpacing(12);
    cardLayout->addWidget(new Separator);
    cardLayout->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    _clear = new TextIconButton(icons::close, QStringLiteral("Clear"), withAlpha(0xFFFFFFFF, 0.7));
    _import = new TextIconButton(icons::uploadFile, QStringLiteral("Import"), Qt::white);
    row->addWidget(_clear);
    row->addWidget(_import);
    cardLayout->addLayout(row);
    GlassContainer::Params gp;
    gp.child = cardBody;
    gp.blur = 10.0;
    gp.opacity = 0.2;
    gp.color = Qt::black;
    gp.borderRadius = CornerRadii::all(20.0);
    gp.padding = QMarginsF(20, 20, 20, 20);
    _card = new GlassContainer(gp);
    column->addWidget(_card);
    column->addSpacing(kButtonGap);

    // START READING
    TextStyle ls = theme.text(TextRole::LabelLarge);
    ls.size = 20;
    ls.weight = 700;
    ls.letterSpacing = 2;
    RaisedButton::Style bs;
    bs.background = withAlpha(c.primary, 0.8);
    bs.foreground = Qt::black;
    bs.font = ls.font();
    bs.elevation = 10;
    _start = new RaisedButton(QStringLiteral("START READING"), bs);
    _start->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(_start);
    column->addStretch(1);

    _scroll->setWidget(_content);
    // The scroll area paints its content's background by default; the
    // backdrop must show through.
    _content->setAutoFillBackground(false);
    _scroll->viewport()->setAutoFillBackground(false);

    connect(_field, &QPlainTextEdit::textChanged, this, &HomeScreen::_onTextChanged);
    connect(_field, &QPlainTextEdit::cursorPositionChanged, this, [this] { rebuild(); });
    connect(_clear, &QAbstractButton::clicked, this, &HomeScreen::clear);
    connect(_import, &QAbstractButton::clicked, this, &HomeScreen::importRequested);
    connect(_start, &QAbstractButton::clicked, this, &HomeScreen::_processText);

    rebuild();
    _loadDefaultBook(bookAsset);
}

HomeScreen::~HomeScreen()
{
    disconnect(_field, nullptr, this, nullptr);
}

void HomeScreen::_loadDefaultBook(const QString& assetPath)
{
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const std::optional<QString> text = watcher->result();
        // A failed or blank load changes nothing: the fallback stays none.
        if (text && !isBlank(*text) && isShown())
            setState([&](HomeScreenState& s) { s._defaultBookText = *text; });
        Q_EMIT defaultBookSettled();
    });
    watcher->setFuture(QtConcurrent::run([assetPath]() -> std::optional<QString> {
        QFile f(assetPath);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(f.readAll());
    }));
}

bool HomeScreen::isShown() const
{
    // The start screen lives for the whole run; it counts as shown while it
    // is alive and in a window, covered by the reader or not.
    return window() != nullptr;
}

QString HomeScreen::currentText() const
{
    return _state._fullText ? *_state._fullText : _field->text();
}

bool HomeScreen::_processingText() const
{
    if (_state._isProcessing)
        return true;
    // Length, not white space: a text of blanks leaves the button enabled.
    return currentText().isEmpty() && (!_state._defaultBookText || _state._defaultBookText->isEmpty());
}

void HomeScreen::_onTextChanged()
{
    if (_settingField)
        return;
    setState([this](HomeScreenState& s) {
        if (!s._isPreviewTruncated)
            s._fullText = _field->text();
    });
}

void HomeScreen::clear()
{
    setState([this](HomeScreenState& s) {
        s._fullText = QString();
        s._isPreviewTruncated = false;
        _field->clear(); // runs _onTextChanged, which takes the empty field text
    });
}

void HomeScreen::_processText()
{
    if (_processingText())
        return;
    QString text = currentText();
    if (isBlank(text)) {
        if (_state._defaultBookText && !_state._defaultBookText->isEmpty()) {
            text = *_state._defaultBookText;
        } else {
            _showSnackBar(kNothingToRead);
            return;
        }
    }
    if (Navigator* nav = Navigator::of(this))
        nav->push(new ReaderScreen(text));
}

void HomeScreen::_showSnackBar(const QString& message)
{
    if (!isShown())
        return;
    if (NoticeHost* host = NoticeHost::of(this))
        host->show(message);
}

void HomeScreen::rebuild()
{
    const bool enabled = !_processingText();
    if (_start->isEnabled() != enabled)
        _start->setEnabled(enabled);
    update();
}

void HomeScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor::fromRgba(gradient[0]));
    g.setColorAt(0.5, QColor::fromRgba(gradient[1]));
    g.setColorAt(1.0, QColor::fromRgba(gradient[2]));
    p.fillRect(r, g);
    const ColorScheme& c = Theme::instance().colors();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(c.secondary, 0.4));
    p.drawEllipse(QRectF(-100, -100, 300, 300));
    p.setBrush(withAlpha(c.primary, 0.4));
    p.drawEllipse(QRectF(r.width() - 150, r.height() - 150, 200, 200));
}

} // namespace tevilo
