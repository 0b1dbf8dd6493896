#pragma once

#include "BinaryMessenger.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tevilo::engine {

// The two entry points by which the engine runs the app code library.
struct AppEntryPoints {
    void (*registerPlugins)() = nullptr;
    void (*main)() = nullptr;
    bool valid() const { return registerPlugins && main; }
};

// The UI engine: it loads the app code, runs its plug-in registration and
// then its main, carries the message channels and shows the app's root
// component in its view. One engine runs per process.
class Engine : public QObject
{
    Q_OBJECT
public:
    explicit Engine(QWidget* view, QObject* parent = nullptr);
    ~Engine() override;

    static Engine* current();

    BinaryMessenger* messenger() { return &_messenger; }
    QWidget* view() const { return _view; }

    // Makes `root` the one component shown in the view; the view owns it.
    void setRootWidget(QWidget* root);
    QWidget* rootWidget() const { return _root; }

    // Finds the App library beside the program (lib/ next to bin/) and runs it.
    bool runApp();
    // Runs app code whose entry points are already known.
    void runApp(const AppEntryPoints& entry);
    bool hasRun() const { return _ran; }
    const QString& loadError() const { return _loadError; }

    // The places where the App library is looked for, beside the program.
    static QStringList appLibraryCandidates();
    // Loads the first candidate that has both entry points. On failure the
    // error names every place tried and why each one failed, a line each.
    static AppEntryPoints loadAppLibrary(QString* error);
    static AppEntryPoints loadAppLibrary(const QStringList& candidates, QString* error);

private:
    QPointer<QWidget> _view;
    QPointer<QWidget> _root;
    BinaryMessenger _messenger;
    bool _ran = false;
    QString _loadError;
};

} // namespace tevilo::engine
