#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace app {

/// \brief The languages the course speaks. French is the course's own: its
/// texts are written in it, and any other language falls back to it.
enum class Language { French, English, Spanish, German };
inline constexpr std::array Languages{Language::French, Language::English, Language::Spanish,
                                      Language::German};

/// "fr", "en", "es", "de": what --langue takes.
QString code(Language language);
/// The language's name in itself: "français", "English", "español", "Deutsch".
QString ownName(Language language);
/// The language that \a code names ("fr", "en", "es", "de", in any case), if any.
std::optional<Language> languageCoded(const QString &code);

/// \brief The desktop's language, read as the desktop's programs read it:
/// LANGUAGE (a list, the first language the course speaks wins), then
/// LC_ALL, LC_MESSAGES, LANG; the C locale, and any language the course
/// does not speak, give French. \a variable reads the environment.
Language desktopLanguage(const std::function<QByteArray(const char *)> &variable = qgetenv);

/// \brief The language that --langue asks among \a arguments, if it names
/// one (a value it does not name is refused later, with the rest).
std::optional<Language> languageAsked(const QStringList &arguments);

/// \brief Speaks \a language from now on: the course's catalogue and Qt's
/// own, and the numbers of the language. Needs the application object.
void speak(Language language);
/// The language spoken, French until speak() says otherwise.
Language spoken();

} // namespace app
