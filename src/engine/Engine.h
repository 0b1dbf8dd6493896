#pragma once

#include "BinaryMessenger.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tevilo::engine {

class Engine;

// The two entry points by which the engine runs the app code; each is handed
// the engine that runs it.
struct AppEntryPoints {
    void (*registerPlugins)(Engine*) = nullptr;
    void (*main)(Engine*) = nullptr;
    bool valid() const { return registerPlugins && main; }
};

// The UI engine: it owns a view, carries the named message channels between
// the app code and the native sides of its plug-ins, hands the app the
// program's arguments, and runs the app code (plug-in registration, then
// main) when the view is first shown, so that whoever installs the view has
// registered the native sides by then.
class Engine : public QObject
{
    Q_OBJECT
public:
    // Without entry points the app code is loaded from the App library beside
    // the program; when it cannot be, the program says where it looked and
    // ends with status 1. `arguments` are the program's words after its
    // name, as the system passed them (bytes, not decoded), less the
    // toolkit's own options; the engine hands them to the app.
    explicit Engine(QObject* parent = nullptr, AppEntryPoints entry = {}, QList<QByteArray> arguments = {});
    ~Engine() override;

    // The view that shows what the app draws; the widget that takes it in
    // (a window's central widget) owns it from then on.
    QWidget* view() const { return _view; }
    BinaryMessenger* messenger() { return &_messenger; }
    const QList<QByteArray>& arguments() const { return _arguments; }

    // Makes `root` the one component shown in the view; the view owns it.
    void setRootWidget(QWidget* root);
    QWidget* rootWidget() const { return _root; }

    bool hasRun() const { return _ran; }

    // The folders where the App library is looked for, beside the program.
    static QStringList appLibraryFolders();
    // Loads the App library by its base name from the first folder that has
    // one with both entry points. On failure the error names every place
    // tried and why each one failed, a line each.
    static AppEntryPoints loadAppLibrary(const QStringList& folders, QString* error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    QPointer<QWidget> _view;
    QPointer<QWidget> _root;
    BinaryMessenger _messenger;
    QList<QByteArray> _arguments;
    AppEntryPoints _entry;
    bool _ran = false;
};

} // namespace tevilo::engine
