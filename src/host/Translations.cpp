#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#if !defined(TEVILO_TRANSLATIONS_FROM_BIN)
#error "Translations.cpp needs TEVILO_TRANSLATIONS_FROM_BIN"
#endif

namespace tevilo::host {

namespace {

// The languages Tevilo has a translation for, as its files name them.
const QStringList& translated()
{
    static const QStringList names{
        QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("pt_BR"), QStringLiteral("ru"),
        QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
    };
    return names;
}

// The one language of Tevilo's that a desktop language asks for, or empty.
QString fileLanguage(const QString& uiLanguage)
{
    const QStringList parts = QString(uiLanguage).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    const QString language = parts.value(0).toLower();
    const auto has = [&parts](const char* part) {
        return parts.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (language == u"zh") {
        // The script decides; without one, the region: Traditional
        // characters are written in Taiwan, Hong Kong and Macao.
        if (has("Hant"))
            return QStringLiteral("zh_TW");
        if (!has("Hans") && (has("TW") || has("HK") || has("MO")))
            return QStringLiteral("zh_TW");
        return QStringLiteral("zh_CN");
    }
    // Brazil's Portuguese is the one Tevilo has; it serves Portugal better
    // than English would.
    if (language == u"pt")
        return QStringLiteral("pt_BR");
    return translated().contains(language) ? language : QString();
}

std::unique_ptr<QTranslator>& ownTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void uninstall(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Loads `file` from the first of `folders` that has it and installs it.
void install(std::unique_ptr<QTranslator>& slot, const QString& file, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator.get());
            slot = std::move(translator);
            return;
        }
    }
}

} // namespace

QString translationLanguage(const QStringList& uiLanguages)
{
    for (const QString& ui : uiLanguages) {
        const QString language = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English, or the C locale's, is the source: nothing to translate.
        if (language == u"en" || language == u"c" || language == u"posix")
            return QString();
        const QString file = fileLanguage(ui);
        if (!file.isEmpty())
            return file;
    }
    return QString();
}

QStringList translationFolders()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return {
        QDir::cleanPath(bin.filePath(QStringLiteral("../translations"))),
        QDir::cleanPath(bin.filePath(QStringLiteral(TEVILO_TRANSLATIONS_FROM_BIN))),
        QDir::cleanPath(bin.filePath(QStringLiteral("../Resources/translations"))),
    };
}

QString installTranslations(const QStringList& uiLanguages)
{
    uninstall(ownTranslator());
    uninstall(qtTranslator());
    const QString language = translationLanguage(uiLanguages);
    if (language.isEmpty())
        return QString();
    install(ownTranslator(), QStringLiteral("tevilo_") + language, translationFolders());
    install(qtTranslator(), QStringLiteral("qtbase_") + language,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return ownTranslator() ? language : QString();
}

} // namespace tevilo::host
