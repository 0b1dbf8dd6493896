#include "FontConfigWarmup.h"

#include <QFontDatabase>
#include <QLibrary>

namespace tevilo::host {

FontConfigWarmup::FontConfigWarmup()
{
    // Qt Gui links fontconfig, so it is mapped already: resolving its entry
    // adds no dependency of our own. Loading the configuration twice at once
    // is safe in fontconfig (the second copy is dropped), and wait() keeps
    // that from happening anyway.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit")))
        _thread = std::thread(init);
}

FontConfigWarmup::~FontConfigWarmup()
{
    wait();
}

void FontConfigWarmup::readFontDatabase()
{
    wait();
    _thread = std::thread([] { (void)QFontDatabase::families(); });
}

void FontConfigWarmup::wait()
{
    if (_thread.joinable())
        _thread.join();
}

} // namespace tevilo::host
