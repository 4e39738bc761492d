/*
 * Reads the course's command line into a CommandLine, and writes the texts that describe it.
 * parseCommandLine walks the arguments once, after a first pass that lets --help win; it splits
 * "--option=value" forms, takes values from the next argument where needed, checks each value and
 * stops at the first refusal. Qt's own options are skipped, keeping only -display.
 * forwardedOptions turns a parsed line back into arguments for an instance already running.
 * courseOptions and entry lay out the help, which usage joins with the classroom's keys.
 */
#include "app/CommandLine.h"

#include "app/Classroom.h"
#include "app/Settings.h"
#include "lab/CaseFile.h"
#include "version/Version.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QSet>

#include <array>
#include <cmath>

namespace app {
namespace {

// The options that Qt reads itself (QGuiApplication, QApplication and the X11
// platform), with one or two leading dashes, and whether they take a value.
const QSet<QString> &qtFlags() {
    // Built once on first call; the names are matched after their dashes are stripped, so
    // "-reverse" and "--reverse" both hit.
    static const QSet<QString> flags{
        QStringLiteral("reverse"), QStringLiteral("sync"),   QStringLiteral("widgetcount"),
        QStringLiteral("nograb"),  QStringLiteral("dograb"), QStringLiteral("testability"),
    };
    return flags;
}

const QSet<QString> &qtValued() {
    // Options taking a value, given after "=" or as the next argument; only "display" is kept, the
    // others are passed over.
    static const QSet<QString> valued{
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("name"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger"),
    };
    return valued;
}

// The context of the command line's texts, for Qt's translation tools.
class Texts {
    // Gives Texts::tr the context "app::CommandLine", the same one the QT_TRANSLATE_NOOP marks in
    // Options use, so their strings are found when translated later.
    Q_DECLARE_TR_FUNCTIONS(app::CommandLine)
};

// Every refusal goes through here: a line whose action is Error, carrying the message already
// translated.
CommandLine refuse(const QString &why) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = why;
    return line;
}

// "1,5" as well as "1.5", as a French user may write it.
std::optional<double> scaleFrom(QString text) {
    // text is taken by value, so replacing the comma changes only this copy; "1,5" becomes "1.5"
    // and reads as 1.5.
    bool ok = false;
    const double scale = text.replace(u',', u'.').toDouble(&ok);
    // Non-numbers, infinities and NaN are refused before Settings::isScale checks the allowed
    // range.
    if (!ok || !std::isfinite(scale) || !Settings::isScale(scale))
        return std::nullopt;
    return scale;
}

// A case's file given with --labo: its absolute path, or why it is refused.
CommandLine caseFrom(const QString &path) {
    // readCaseFile reports a problem through a non-empty why; the file's content is not kept here,
    // only its path.
    const lab::CaseFile file = lab::readCaseFile(path);
    if (!file.why.isEmpty())
        return refuse(Texts::tr("cas « %1 » refusé : %2").arg(path, file.why));
    CommandLine line;
    // Made absolute so that the path still holds when forwarded to an instance started from
    // another folder.
    line.laboratoryCase = QFileInfo(path).absoluteFilePath();
    return line;
}

// The exercises' themes as a teacher names them, in the order of the course.
constexpr std::array<std::pair<const char *, exercises::Topic>, 6> Themes{{
    {"produit", exercises::Topic::VoltSeconds},
    {"courant", exercises::Topic::MagnetisingCurrent},
    {"demagnetisation", exercises::Topic::Demagnetisation},
    {"rapport", exercises::Topic::DutyCycle},
    {"charge", exercises::Topic::Load},
    {"declencheur", exercises::Topic::Trigger},
}};

// Joins the names in table order, as they appear in the help and in the refusal of an unknown
// theme.
QString themeList() {
    QStringList names;
    for (const auto &[name, topic] : Themes)
        names << QString::fromUtf8(name);
    return names.join(QStringLiteral(", "));
}

// Maps a topic back to the name parseCommandLine accepts; a topic absent from Themes gives an
// empty string.
QString themeName(exercises::Topic topic) {
    for (const auto &[name, each] : Themes)
        if (each == topic)
            return QString::fromUtf8(name);
    return {};
}

QString pageList() {
    QStringList names;
    // Starts at 1: the page at index 0 is never listed, matching the numbers pageNamed accepts.
    for (int n = 1; n < shell::PageCount; ++n)
        names << shell::formName(shell::pageAt(n));
    return names.join(QStringLiteral(", "));
}

// The course's own options, as the usage and the help describe them: the
// option, what it takes (in the words of the language spoken), what it does.
struct OptionHelp {
    const char *option;
    const char *argument;
    const char *what;
};
// The argument and description texts are only marked for translation here; courseOptions
// translates them when called, in the language then spoken.
constexpr OptionHelp Options[] = {
    {"--echelle", "N",
     QT_TRANSLATE_NOOP("app::CommandLine",
                       "ouvre le cours à l'échelle N, de 1 à 3 (1,5 pour 150 %)")},
    {"--page", QT_TRANSLATE_NOOP("app::CommandLine", "NOM"),
     QT_TRANSLATE_NOOP("app::CommandLine",
                       "ouvre le cours à une page : son numéro, de 1 à %1, ou son "
                       "nom (%2)")},
    {"--labo", QT_TRANSLATE_NOOP("app::CommandLine", "[FICHIER]"),
     QT_TRANSLATE_NOOP("app::CommandLine", "ouvre aussi le laboratoire, où l'on règle le circuit "
                                           "et voit le transformateur répondre ; avec un "
                                           "FICHIER, sur le cas qu'il contient")},
    {"--exercices", nullptr,
     QT_TRANSLATE_NOOP("app::CommandLine", "ouvre aussi la fenêtre « S'exercer », où le cours pose "
                                           "des exercices et vérifie les réponses")},
    {"--fiche", QT_TRANSLATE_NOOP("app::CommandLine", "FICHIER.pdf"),
     QT_TRANSLATE_NOOP("app::CommandLine", "écrit une fiche d'exercices à imprimer, avec son "
                                           "corrigé en dernière page, sans ouvrir de fenêtre")},
    {"--graine", "N",
     QT_TRANSLATE_NOOP("app::CommandLine",
                       "tire les valeurs des exercices de la graine N (un entier) : "
                       "la même graine, la même fiche ou la même série")},
    {"--theme", QT_TRANSLATE_NOOP("app::CommandLine", "NOM"),
     QT_TRANSLATE_NOOP("app::CommandLine", "les exercices de la fiche ou de la série sur une idée "
                                           "du cours : %1 ; sans thème, tout le cours")},
    {"--nombre", "N",
     QT_TRANSLATE_NOOP("app::CommandLine", "le nombre d'exercices de la fiche, de 1 à 30 (6 sans "
                                           "cette option)")},
    {"--langue", "fr|en|es|de",
     QT_TRANSLATE_NOOP("app::CommandLine", "le cours en français, anglais, espagnol ou allemand ; "
                                           "sans cette option, dans la langue du bureau")},
    {"--sans-son", nullptr, QT_TRANSLATE_NOOP("app::CommandLine", "ouvre le cours sans les bips")},
    {"--contraste", nullptr,
     QT_TRANSLATE_NOOP("app::CommandLine", "ouvre le cours en contraste élevé")},
    {"-h, --help", nullptr,
     QT_TRANSLATE_NOOP("app::CommandLine", "affiche l'aide des options et s'arrête")},
    {"-v, --version", nullptr,
     QT_TRANSLATE_NOOP("app::CommandLine", "affiche la version et s'arrête")},
};

// "  term          what", the description wrapped at the width of a
// terminal, never before a French sign that follows a blank ("%", ":"...).
QString entry(const QString &term, const QString &what) {
    // Descriptions start at column 18 and wrap at 78, the margin counted in length from the start
    // of each line.
    constexpr qsizetype Indent = 18;
    constexpr qsizetype Width = 78;
    const QString margin(Indent, u' ');
    QString text = QStringLiteral("  ") + term;
    // A term shorter than the indent is padded to it, like "  --echelle N" (13 characters) to 18;
    // a longer one, like "  --langue fr|en|es|de" (22), gets its own line and the description
    // starts on the next.
    text = text.size() < Indent ? text.leftJustified(Indent) : text + u'\n' + margin;
    qsizetype length = Indent;
    const QStringList words = what.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (i > 0) {
            // A word starting with one of these signs stays on the current line even past Width,
            // so "150 %)" never splits before "%)".
            const bool glued = QStringLiteral("%:;!?»").contains(word.front());
            if (!glued && length + 1 + word.size() > Width) {
                text += u'\n' + margin;
                length = Indent;
            } else {
                text += u' ';
                ++length;
            }
        }
        text += word;
        length += word.size();
    }
    return text + u'\n';
}

} // namespace

QList<std::pair<QString, QString>> courseOptions() {
    QList<std::pair<QString, QString>> options;
    for (const OptionHelp &option : Options) {
        // Options without an argument keep only their name, like "--contraste".
        QString term = QString::fromUtf8(option.option);
        if (option.argument)
            term += u' ' + Texts::tr(option.argument);
        options.append({term, Texts::tr(option.what)});
    }
    // The pages, from the page table; the themes, from theirs.
    for (auto &[option, what] : options) {
        // The page text has two slots: first the highest page number, PageCount - 1, then the list
        // of page names.
        if (option.startsWith(u"--page"))
            what = what.arg(shell::PageCount - 1).arg(pageList());
        if (option.startsWith(u"--theme"))
            what = what.arg(themeList());
    }
    return options;
}

CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine line;
    // The help answers whatever else the line holds.
    for (const QString &argument : arguments) {
        // Checked before anything else, so "--help" is answered even after an unknown or faulty
        // option.
        if (argument == u"-h" || argument == u"--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"-v" || argument == u"--version") {
            // Unlike help, the version does not end the reading: a later faulty argument still
            // refuses the line.
            line.action = CommandLine::Action::Version;
            continue;
        }
        // A bare word, a lone "-" or "--" is refused; none of the options takes loose arguments.
        if (!argument.startsWith(u'-') || argument == u"-" || argument == u"--")
            return refuse(Texts::tr("argument inattendu « %1 »").arg(argument));
        // One or two dashes are stripped the same way, so "-page" gives "page" but fails the "--"
        // test below and ends unknown.
        QString option = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        const bool valueGiven = equals >= 0;
        QString value = valueGiven ? option.mid(equals + 1) : QString();
        if (valueGiven)
            option.truncate(equals);
        if (argument.startsWith(u"--") &&
            (option == u"fiche" || option == u"graine" || option == u"theme" ||
             option == u"nombre" || option == u"langue")) {
            if (!valueGiven) {
                // Without "=", the value is the next argument, which is consumed even if it starts
                // with "-"; an empty next argument is refused.
                if (++i >= arguments.size() || arguments.at(i).isEmpty())
                    return refuse(Texts::tr("l'option « --%1 » attend une valeur").arg(option));
                value = arguments.at(i);
            }
            if (option == u"langue") {
                line.language = languageCoded(value);
                if (!line.language)
                    return refuse(
                        Texts::tr("langue inconnue « %1 » : donnez fr, en, es ou de").arg(value));
            } else if (option == u"fiche") {
                if (value.isEmpty())
                    return refuse(Texts::tr("l'option « --fiche » attend un nom de fichier"));
                line.action = CommandLine::Action::Sheet;
                // Choosing a sheet turns the run into Action::Sheet; the path is made absolute
                // against the current folder.
                line.sheet = QFileInfo(value).absoluteFilePath();
            } else if (option == u"graine") {
                bool whole = false;
                const qulonglong seed = value.toULongLong(&whole);
                // The bound is the largest std::uint32_t, so the cast below never truncates.
                if (!whole || seed > 0xffffffffULL)
                    return refuse(Texts::tr("graine « %1 » impossible : donnez un entier de 0 "
                                            "à 4294967295")
                                      .arg(value));
                line.seed = std::uint32_t(seed);
            } else if (option == u"theme") {
                // Cleared first so a second, unknown --theme is refused rather than keeping the
                // earlier one; names compare without regard to case, so "Charge" finds "charge".
                line.topic.reset();
                for (const auto &[name, topic] : Themes)
                    if (value.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
                        line.topic = topic;
                if (!line.topic)
                    return refuse(
                        Texts::tr("thème inconnu « %1 » : donnez %2").arg(value, themeList()));
            } else {
                bool whole = false;
                const int count = value.toInt(&whole);
                // Accepts 1 to 30; without --nombre the count stays at the default of 6 from the
                // header.
                if (!whole || count < 1 || count > 30)
                    return refuse(
                        Texts::tr("nombre d'exercices « %1 » impossible : de 1 à 30").arg(value));
                line.count = count;
            }
            continue;
        }
        if (argument.startsWith(u"--") &&
            (option == u"echelle" || option == u"page" || option == u"sans-son" ||
             option == u"contraste" || option == u"labo" || option == u"exercices")) {
            if (option == u"labo") {
                // the case's file, given with "=" or as the next argument
                if (!valueGiven && i + 1 < arguments.size() &&
                    !arguments.at(i + 1).startsWith(u'-')) {
                    value = arguments.at(++i);
                    if (value.isEmpty())
                        return refuse(Texts::tr("l'option « --labo » attend un nom de fichier"));
                }
                line.laboratory = true;
                // "--labo=" with nothing after it gives valueGiven with an empty value and is
                // refused.
                if (valueGiven || !value.isEmpty()) {
                    if (value.isEmpty())
                        return refuse(Texts::tr("l'option « --labo » attend un nom de fichier"));
                    // caseFrom returns a whole CommandLine only to carry either the path or the
                    // refusal.
                    const CommandLine read = caseFrom(value);
                    if (read.action == CommandLine::Action::Error)
                        return read;
                    line.laboratoryCase = read.laboratoryCase;
                }
                continue;
            }
            if (option == u"sans-son" || option == u"contraste" || option == u"exercices") {
                // These three are switches, so "--contraste=oui" is refused.
                if (valueGiven)
                    return refuse(
                        Texts::tr("l'option « --%1 » ne prend pas de valeur").arg(option));
                (option == u"sans-son"    ? line.silent
                 : option == u"contraste" ? line.highContrast
                                          : line.exercises) = true;
                continue;
            }
            // --echelle and --page always need a value, taken here as the next argument whatever
            // it looks like.
            if (!valueGiven) {
                if (++i >= arguments.size())
                    return refuse(Texts::tr("l'option « --%1 » attend une valeur").arg(option));
                value = arguments.at(i);
            }
            if (option == u"echelle") {
                line.scale = scaleFrom(value);
                if (!line.scale)
                    return refuse(Texts::tr("échelle « %1 » impossible : donnez un nombre de 1 à "
                                            "3, comme 1,5")
                                      .arg(value));
            } else {
                // Accepts a number or a form name; see pageNamed.
                line.page = pageNamed(value);
                if (!line.page)
                    return refuse(Texts::tr("page inconnue « %1 » : donnez son numéro, de 1 "
                                            "à %2, ou son nom (%3)")
                                      .arg(value)
                                      .arg(shell::PageCount - 1)
                                      .arg(pageList()));
            }
            continue;
        }
        // A Qt switch given with "=" falls through and is refused below unless its name is also a
        // valued one.
        if (qtFlags().contains(option) && !valueGiven)
            continue;
        if (qtValued().contains(option)) {
            if (!valueGiven) {
                // The message shows the argument as typed, with its dashes, since Qt options may
                // come with one or two.
                if (++i >= arguments.size())
                    return refuse(Texts::tr("l'option « %1 » attend une valeur").arg(argument));
                value = arguments.at(i);
            }
            if (option == u"display")
                line.display = value;
            continue;
        }
        return refuse(Texts::tr("option inconnue « %1 »").arg(argument));
    }
    return line;
}

std::optional<shell::PageId> pageNamed(const QString &name) {
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A number is never matched as a name: "3" means page 3, while "0" or one past the last page
    // gives no page.
    if (isNumber)
        return number >= 1 && number < shell::PageCount ? std::optional(shell::pageAt(number))
                                                        : std::nullopt;
    for (int n = 1; n < shell::PageCount; ++n) {
        // Compared without regard to case, from page 1 on.
        if (shell::formName(shell::pageAt(n)).compare(name, Qt::CaseInsensitive) == 0)
            return shell::pageAt(n);
    }
    return std::nullopt;
}

QStringList forwardedOptions(const CommandLine &line) {
    QStringList options;
    if (line.page)
        options << QStringLiteral("--page=%1").arg(shell::number(*line.page));
    if (line.scale)
        options << QStringLiteral("--echelle=%1").arg(*line.scale);
    if (line.silent)
        options << QStringLiteral("--sans-son");
    if (line.highContrast)
        options << QStringLiteral("--contraste");
    // A case's path implies the laboratory, so only one of the two forms is sent.
    if (!line.laboratoryCase.isEmpty())
        options << QStringLiteral("--labo=%1").arg(line.laboratoryCase);
    else if (line.laboratory)
        options << QStringLiteral("--labo");
    if (line.exercises) {
        options << QStringLiteral("--exercices");
        // The seed and the theme only go along with --exercices; the language, the count and the
        // sheet are never forwarded.
        if (line.seed)
            options << QStringLiteral("--graine=%1").arg(*line.seed);
        if (line.topic)
            options << QStringLiteral("--theme=%1").arg(themeName(*line.topic));
    }
    return options;
}

QString usage() {
    // The header is translated as one block so translators can reorder its lines.
    QString text = Texts::tr("Usage : transformateur-impulsions [options]\n"
                             "Cours interactif sur le transformateur d'impulsions.\n"
                             "\n"
                             "Options :\n");
    for (const auto &[option, what] : courseOptions())
        text += entry(option, what);
    text += Texts::tr("\nTouches :\n");
    // The teacher's keys use the same layout as the options, through entry.
    for (const auto &[keys, what] : Classroom::keyHelp())
        text += entry(keys, what);
    text += Texts::tr("\n"
                      "Les options de Qt (-platform, -style, -reverse…) sont acceptées.\n"
                      "Si le cours est déjà ouvert, il revient au premier plan, à la page et à\n"
                      "l'échelle demandées.\n");
    return text;
}

QString versionText() {
    // version::Full is read as Latin-1; the text ends with a newline, like usage.
    return QStringLiteral("transformateur-impulsions ") + QLatin1StringView(version::Full) + u'\n';
}

} // namespace app
