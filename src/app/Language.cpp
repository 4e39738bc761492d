#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace app {
namespace {

struct LanguageRow {
    Language language;
    const char *code;
    const char *ownName;
    QLocale::Language qt;
    QLocale::Territory territory;
};
// One row per language: its code, its name in itself, the numbers it writes.
constexpr LanguageRow Rows[] = {
    {Language::French, "fr", "français", QLocale::French, QLocale::France},
    {Language::English, "en", "English", QLocale::English, QLocale::UnitedKingdom},
    {Language::Spanish, "es", "español", QLocale::Spanish, QLocale::Spain},
    {Language::German, "de", "Deutsch", QLocale::German, QLocale::Germany},
};

const LanguageRow &row(Language language) {
    return Rows[std::size_t(language)];
}

Language g_spoken = Language::French;

// The language of a locale's name ("de_DE.UTF-8", "en", "pt_BR@euro"), if
// the course speaks it.
std::optional<Language> languageOfLocale(const QString &name) {
    const QString language = name.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
    return languageCoded(language);
}

} // namespace

QString code(Language language) {
    return QString::fromLatin1(row(language).code);
}

QString ownName(Language language) {
    return QString::fromUtf8(row(language).ownName);
}

std::optional<Language> languageCoded(const QString &code) {
    for (const LanguageRow &each : Rows)
        if (code.compare(QLatin1StringView(each.code), Qt::CaseInsensitive) == 0)
            return each.language;
    return std::nullopt;
}

Language desktopLanguage(const std::function<QByteArray(const char *)> &variable) {
    // The locale that messages follow; the C locale asks for no translation,
    // and LANGUAGE is then not read, as the desktop's programs do.
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(variable(name));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == u"C" || locale.startsWith(u"C.") || locale == u"POSIX")
        return Language::French;
    const QString list = QString::fromLocal8Bit(variable("LANGUAGE"));
    if (!list.isEmpty()) {
        // The first the course speaks; none of them: the course's own.
        for (const QString &each : list.split(u':', Qt::SkipEmptyParts))
            if (const auto language = languageOfLocale(each))
                return *language;
        return Language::French;
    }
    return languageOfLocale(locale).value_or(Language::French);
}

std::optional<Language> languageAsked(const QStringList &arguments) {
    std::optional<Language> asked;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--langue" && i + 1 < arguments.size())
            asked = languageCoded(arguments.at(++i));
        else if (argument.startsWith(u"--langue="))
            asked = languageCoded(argument.mid(9));
    }
    return asked;
}

void speak(Language language) {
    g_spoken = language;
    QLocale::setDefault(QLocale(row(language).qt, row(language).territory));
    // The translators of the language spoken before, out.
    QCoreApplication *application = QCoreApplication::instance();
    for (QTranslator *before : application->findChildren<QTranslator *>(
             QStringLiteral("course-language"), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(before);
        delete before;
    }
    const auto install = [application](const QString &file, const QString &folder) {
        auto *translator = new QTranslator(application);
        translator->setObjectName(QStringLiteral("course-language"));
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    // The course's own words (none for French, its own language), then Qt's
    // (the text boxes' context menus), from the catalogues the system ships.
    if (language != Language::French)
        install(QStringLiteral("transformateur-impulsions_") + code(language),
                QStringLiteral(":/i18n"));
    if (language != Language::English)
        install(QStringLiteral("qtbase_") + code(language),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language spoken() {
    return g_spoken;
}

} // namespace app
