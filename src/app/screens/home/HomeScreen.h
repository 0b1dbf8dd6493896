#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "intake/DocumentImport.h"
#include "intake/PickedFile.h"

#include <chrono>

#include <memory>
#include <optional>

class QMimeData;

class QScrollArea;
class QVBoxLayout;

namespace tevilo {

class GlassContainer;
class MultiLineField;
struct LoadedContent;
struct ImportResult;
class RaisedButton;
class TextIconButton;

// The start screen's record. The field's text lives in the field itself, the
// one piece of truth a text field keeps. Only the screen writes it.
class HomeScreenState {
public:
    bool isProcessing() const { return _isProcessing; }
    const std::optional<QString>& fullText() const { return _fullText; }
    bool isPreviewTruncated() const { return _isPreviewTruncated; }
    const std::optional<QString>& defaultBookText() const { return _defaultBookText; }

private:
    friend class HomeScreen;

    bool _isProcessing = false;
    std::optional<QString> _fullText;
    bool _isPreviewTruncated = false;
    std::optional<QString> _defaultBookText;
};

// The start screen: where the text to read comes from. It owns the working
// text, loads the default book in the background, and opens the reader.
// Ctrl+O does what "Import" does while the screen is on top and idle.
//
// Every reply from the background (the default book, an import, the file
// dialog) reaches the screen through a watcher or a call that the screen owns
// or names as its context, so none arrives once the screen is gone; while it
// lives, a reply is taken in whether the reader covers the screen or not.
class HomeScreen : public QWidget
{
    Q_OBJECT
public:
    // `bookAsset` names the default text among the packaged assets;
    // `extractionPause` is the wait between the sniffing and the extraction
    // of an import (tests hold an import in it with a long one).
    explicit HomeScreen(const QString& bookAsset = defaultBookAsset(), QWidget* parent = nullptr,
                        std::chrono::milliseconds extractionPause = kExtractionPause);
    ~HomeScreen() override;

    const HomeScreenState& state() const { return _state; }
    // Applies a change to the record, then pushes the record into the widgets.
    template <typename F>
    void setState(F&& change)
    {
        change(_state);
        rebuild();
    }

    // The text that "START READING" would read now, before the fallback.
    QString currentText() const;
    // What "START READING" does: opens the reader on the working text, or
    // on the default book when the text is blank.
    void startReading() { _processText(); }
    // The import of a file that was dropped on the screen, from the size check on.
    void importDroppedFile(const QString& path);
    // The import of a file named on the command line: the same as a drop.
    void openFile(const QString& path) { importDroppedFile(path); }
    // The import of standard input (the command line's "-"), as of a text
    // file: the overlay comes up, the text fills the field or a notice shows.
    void importStandardInput();
    QWidget* loadingOverlay() const { return _overlay; }
    void clear();

    // The default book's key among the packaged assets.
    static QString defaultBookAsset() { return QStringLiteral(":/assets/text/moby_dick.txt"); }

    MultiLineField* textField() const { return _field; }
    RaisedButton* startButton() const { return _start; }
    TextIconButton* clearButton() const { return _clear; }
    TextIconButton* importButton() const { return _import; }

    static constexpr QRgb gradient[3] = {0xFF05070B, 0xFF0B1218, 0xFF101A23};

Q_SIGNALS:
    // After the default text has been taken in (or its load has failed).
    void defaultBookSettled();
    // After an import has ended, whichever way.
    void importFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True while "START READING" is disabled.
    bool _processingText() const;
    void _processText();
    // The import behind "Import": dialog, checks, extraction, preview.
    void _pickFile();
    // Makes a loaded text the working text and fills the field with its
    // preview; then the layout around the field is settled at once.
    void _fillField(const LoadedContent& loaded);
    void _settleLayout();
    QWidget* _buildLoadingOverlay();
    void _showSnackBar(const QString& message);
    // Loads the default text off the UI thread, once.
    void _loadDefaultBook();
    void _onTextChanged();
    void rebuild();
    void runImport(QFuture<ImportResult> import);
    void finishImport();
    void dropped(const QMimeData* mime);

    HomeScreenState _state;
    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    QWidget* _header = nullptr;
    GlassContainer* _card = nullptr;
    MultiLineField* _field = nullptr;
    TextIconButton* _clear = nullptr;
    TextIconButton* _import = nullptr;
    RaisedButton* _start = nullptr;
    QWidget* _overlay = nullptr;
    bool _settingField = false;
    QString _bookAsset; // the default text, until its load begins on the first show
    QFuture<std::optional<QString>> _bookLoad; // waited for as the screen goes
    std::chrono::milliseconds _extractionPause;
    // The discs, kept between repaints.
    class Backdrop;
    std::unique_ptr<Backdrop> _backdrop;
};

} // namespace tevilo
