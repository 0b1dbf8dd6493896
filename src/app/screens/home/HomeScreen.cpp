#include "screens/home/HomeScreen.h"

#include "components/GlassContainer.h"
#include "components/GlowText.h"
#include "components/MultiLineField.h"
#include "components/NoticeHost.h"
#include "components/RaisedButton.h"
#include "components/TextIconButton.h"
#include "intake/DocumentImport.h"
#include "Navigator.h"
#include "plugins/FileOpenDialog.h"
#include "screens/home/LoadingOverlay.h"
#include "screens/reader/ReaderScreen.h"
#include "text/TextTrim.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"
#include "workers/WorkerPool.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace tevilo {
namespace {

constexpr int kMargin = 24;
constexpr int kHeaderGap = 40;
constexpr int kButtonGap = 32;

const char* const kNothingToRead = QT_TRANSLATE_NOOP("tevilo::HomeScreen", "Paste text, import a file, or wait for Moby-Dick to load.");
const char* const kHint = QT_TRANSLATE_NOOP("tevilo::HomeScreen", "Paste text or import file (TXT, MD, PDF, EPUB)...");

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(alpha));
    return c;
}

// The two translucent discs of the backdrop, top left and bottom right.
std::array<QColor, 2> discColours()
{
    const ColorScheme& c = Theme::instance().colors();
    return {withAlpha(c.secondary, 0.4), withAlpha(c.primary, 0.4)};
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

// What the backdrop keeps between repaints: the two translucent discs, drawn
// once into images of their part inside the screen: rasterising an
// antialiased, translucent disc costs more than a quarter of a millisecond,
// copying it a fiftieth. The gradient beneath them is drawn as it is needed.
class HomeScreen::Backdrop
{
public:
    // The diagonal gradient from the top left to the bottom right of `r`.
    static QLinearGradient gradientOver(const QRectF& r)
    {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0.0, QColor::fromRgba(HomeScreen::gradient[0]));
        g.setColorAt(0.5, QColor::fromRgba(HomeScreen::gradient[1]));
        g.setColorAt(1.0, QColor::fromRgba(HomeScreen::gradient[2]));
        return g;
    }

    // Where disc `i` lies on a screen of `size`, and the part of it inside.
    static std::pair<QRectF, QRect> discOn(int i, QSize size)
    {
        const QRectF shape = i == 0 ? QRectF(-100, -100, 300, 300) : QRectF(size.width() - 150, size.height() - 150, 200, 200);
        return {shape, shape.toAlignedRect() & QRect(QPoint(0, 0), size)};
    }

    // Disc `i`, the ellipse in `shape`, in `colour`, cut to `visible` (both in
    // the screen's coordinates); the image is placed at visible's corner.
    const QImage& disc(int i, const QRectF& shape, const QRect& visible, QColor colour, qreal dpr)
    {
        Disc& d = _discs[size_t(i)];
        const QRectF local = shape.translated(-QPointF(visible.topLeft()));
        if (d.image.isNull() || d.local != local || d.image.size() != visible.size() * dpr || d.image.devicePixelRatio() != dpr
            || d.colour != colour)
            drawDisc(d, local, visible.size(), colour, dpr);
        return d.image;
    }

private:
    struct Disc
    {
        QImage image;
        QRectF local; // the ellipse in the image's coordinates
        QColor colour;
    };
    static void drawDisc(Disc& d, const QRectF& local, QSize size, QColor colour, qreal dpr)
    {
        d.image = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
        d.image.setDevicePixelRatio(dpr);
        d.image.fill(Qt::transparent);
        QPainter dp(&d.image);
        dp.setPen(Qt::NoPen);
        dp.setRenderHint(QPainter::Antialiasing);
        dp.setBrush(colour);
        dp.drawEllipse(local);
        d.local = local;
        d.colour = colour;
    }

    std::array<Disc, 2> _discs;
};

HomeScreen::HomeScreen(const QString& bookAsset, QWidget* parent, std::chrono::milliseconds extractionPause)
    : QWidget(parent)
    , _extractionPause(extractionPause)
    , _backdrop(std::make_unique<Backdrop>())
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
    // The thin bar of the panes on glass once the screen is too short for its
    // column, styled when first needed: a style sheet costs its widget time
    // to polish, which a window tall enough never needs to pay.
    connect(_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (max > 0 && _scroll->verticalScrollBar()->styleSheet().isEmpty())
            _scroll->verticalScrollBar()->setStyleSheet(colors::thinScrollBarStyleSheet(false));
    });
    // No style sheet for that: one would put every widget of the screen under
    // the slower style-sheet style, at start-up and at every repaint.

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
    _field->setHint(tr(kHint), QColor::fromRgba(colors::mediumWhite));
    _field->setAccessibleName(tr("Text to read"));
    cardLayout->addWidget(_field);
    cardLayout->addSpacing(12);
    cardLayout->addWidget(new Separator);
    cardLayout->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    _clear = new TextIconButton(icons::close, tr("Clear"), withAlpha(0xFFFFFFFF, 0.7));
    _import = new TextIconButton(icons::uploadFile, tr("Import"), Qt::white);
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
    _start = new RaisedButton(tr("START READING"), bs);
    _start->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(_start);
    // The column is centred on the letters and the button's body: the glow
    // above the letters is matched below by the room under the shadow.
    const int uneven = header->glowMargin() - _start->shadowRoom();
    if (uneven > 0)
        column->addSpacing(uneven);
    column->addStretch(1);

    _scroll->setWidget(_content);
    // The scroll area paints its content's background by default; the
    // backdrop must show through.
    _content->setAutoFillBackground(false);
    _scroll->viewport()->setAutoFillBackground(false);

    connect(_field, &QPlainTextEdit::textChanged, this, &HomeScreen::_onTextChanged);
    connect(_field, &QPlainTextEdit::cursorPositionChanged, this, [this] { rebuild(); });
    connect(_clear, &QAbstractButton::clicked, this, &HomeScreen::clear);
    connect(_import, &QAbstractButton::clicked, this, &HomeScreen::_pickFile);
    // The desktop's Open key, wherever the focus is in the window, but only
    // while this screen shows: not under the reader.
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, [this] {
        const Navigator* nav = Navigator::of(this);
        if (!nav || nav->top() == this)
            _pickFile();
    });
    // A file dropped on the field is imported, not pasted as its path.
    setAcceptDrops(true);
    _field->viewport()->installEventFilter(this);
    connect(_start, &QAbstractButton::clicked, this, &HomeScreen::_processText);

    rebuild();
    // Loaded once the screen is first shown.
    _bookAsset = bookAsset;
}

HomeScreen::~HomeScreen()
{
    disconnect(_field, nullptr, this, nullptr);
    // The default text's load is the screen's own: a few milliseconds of
    // decoding, which ends before the screen does.
    _bookLoad.waitForFinished();
}

void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _loadDefaultBook();
}

void HomeScreen::_loadDefaultBook()
{
    if (_bookAsset.isNull())
        return;
    const QString assetPath = std::exchange(_bookAsset, QString());
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const std::optional<QString> text = watcher->result();
        // A failed or blank load changes nothing: the fallback stays none.
        if (text && !isBlank(*text))
            setState([&](HomeScreenState& s) { s._defaultBookText = *text; });
        Q_EMIT defaultBookSettled();
    });
    _bookLoad = QtConcurrent::run(WorkerPool::threads(), [assetPath]() -> std::optional<QString> {
        QFile f(assetPath);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(f.readAll());
    });
    watcher->setFuture(_bookLoad);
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
            _showSnackBar(tr(kNothingToRead));
            return;
        }
    }
    if (Navigator* nav = Navigator::of(this))
        nav->push(new ReaderScreen(text));
}

void HomeScreen::_showSnackBar(const QString& message)
{
    if (NoticeHost* host = NoticeHost::of(this))
        host->show(message);
}

void HomeScreen::_pickFile()
{
    if (_state._isProcessing)
        return;
    // The overlay comes up before the dialog opens and stays behind it.
    setState([](HomeScreenState& s) { s._isProcessing = true; });
    FileOpenDialog::pickFile(
        {QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("pdf"), QStringLiteral("epub")}, this,
        [this](std::optional<PickedFile> file, QString error) {
            if (!error.isEmpty()) {
                _showSnackBar(readErrorNotice(error));
                finishImport();
            } else if (!file) {
                finishImport(); // cancelled
            } else {
                runImport(importDocument(*file, this, _extractionPause));
            }
        });
}

void HomeScreen::importDroppedFile(const QString& path)
{
    if (_state._isProcessing)
        return;
    const PickedFile file = PickedFile::at(path);
    setState([](HomeScreenState& s) { s._isProcessing = true; });
    runImport(importDocument(file, this, _extractionPause));
}

void HomeScreen::importStandardInput()
{
    if (_state._isProcessing)
        return;
    setState([](HomeScreenState& s) { s._isProcessing = true; });
    runImport(tevilo::importStandardInput(this, _extractionPause));
}

void HomeScreen::runImport(QFuture<ImportResult> import)
{
    auto* watcher = new QFutureWatcher<ImportResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->isCanceled() || watcher->future().resultCount() == 0) {
            finishImport();
            return;
        }
        const ImportResult result = watcher->future().takeResult();
        if (result.outcome == ImportResult::Outcome::loaded)
            _fillField(result.content);
        else
            _showSnackBar(result.notice);
        finishImport();
    });
    watcher->setFuture(std::move(import));
}

void HomeScreen::finishImport()
{
    setState([](HomeScreenState& s) { s._isProcessing = false; });
    Q_EMIT importFinished();
}

void HomeScreen::_fillField(const LoadedContent& loaded)
{
    if (loaded.wasTrimmed)
        _showSnackBar(contentTrimmedNotice());
    setState([&](HomeScreenState& s) {
        s._fullText = loaded.fullText;
        s._isPreviewTruncated = loaded.isPreviewTruncated;
        // Filling the field runs the field's listener; the working text is
        // set here once, to the imported text itself.
        _settingField = true;
        _field->setText(loaded.fieldText);
        _settingField = false;
    });
    _settleLayout();
}

void HomeScreen::_settleLayout()
{
    // The field's new height would pass up through the card and the column
    // one posted request at a time, a frame apart; settled now, the taller
    // card and the text reach the screen together, with one capture of the
    // glass beneath.
    for (QWidget* w : {_field->parentWidget(), static_cast<QWidget*>(_card), _content}) {
        if (QLayout* l = w->layout())
            l->activate();
    }
}

QWidget* HomeScreen::_buildLoadingOverlay()
{
    if (_state._isProcessing && !_overlay)
        _overlay = new LoadingOverlay(this);
    else if (!_state._isProcessing && _overlay) {
        _overlay->hide();
        delete _overlay;
        _overlay = nullptr;
    }
    return _overlay;
}

namespace {
// Files dragged from a file manager come as local addresses; a link dragged
// from a page is text like any other and goes into the field.
bool isFileDrop(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
}
} // namespace

void HomeScreen::dragEnterEvent(QDragEnterEvent* event)
{
    if (isFileDrop(event->mimeData()) && !_state._isProcessing)
        event->acceptProposedAction();
}

void HomeScreen::dropEvent(QDropEvent* event)
{
    dropped(event->mimeData());
    event->acceptProposedAction();
}

void HomeScreen::dropped(const QMimeData* mime)
{
    const QList<QUrl> urls = mime->urls();
    const QString path = urls.size() == 1 && urls.first().isLocalFile() ? pathOfLocalUrl(urls.first()) : QString();
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        _showSnackBar(tr("Drop a single file to import it: TXT, MD, PDF or EPUB."));
        return;
    }
    // The open dialog offers only these; a drop is held to the same.
    PickedFile picked;
    picked.name = QFileInfo(path).fileName();
    static const QStringList kinds = {QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("pdf"), QStringLiteral("epub")};
    if (!kinds.contains(picked.extension())) {
        _showSnackBar(unsupportedFileNotice());
        return;
    }
    importDroppedFile(path);
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _field->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDropEvent*>(event);
            if (isFileDrop(e->mimeData())) {
                if (_state._isProcessing)
                    e->ignore();
                else
                    e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (isFileDrop(e->mimeData())) {
                dropped(e->mimeData());
                e->acceptProposedAction();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HomeScreen::rebuild()
{
    // The overlay comes before the button is disabled and goes after it is
    // enabled again: it takes the focus from the button and hands it back.
    if (_state._isProcessing)
        _buildLoadingOverlay();
    const bool enabled = !_processingText();
    if (_start->isEnabled() != enabled)
        _start->setEnabled(enabled);
    _buildLoadingOverlay();
    update();
}

void HomeScreen::paintEvent(QPaintEvent* event)
{
    // The backdrop is painted straight onto the screen, only where it is
    // dirty: a kept image of it cost the first frame a whole extra pass and
    // the start screen 4 bytes per pixel of the window.
    QPainter p(this);
    p.setClipRegion(event->region());
    Backdrop* backdrop = _backdrop.get();
    const qreal dpr = devicePixelRatioF();
    p.fillRect(event->rect(), Backdrop::gradientOver(rect()));
    const std::array<QColor, 2> colours = discColours();
    for (int i = 0; i < 2; ++i) {
        const auto [shape, visible] = Backdrop::discOn(i, size());
        if (visible.isEmpty() || !event->region().intersects(visible))
            continue;
        p.drawImage(visible.topLeft(), backdrop->disc(i, shape, visible, colours[size_t(i)], dpr));
    }
}

} // namespace tevilo
