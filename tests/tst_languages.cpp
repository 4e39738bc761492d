// The course in the languages it speaks: which one a desktop's settings
// give, --langue, and a pseudo-language that marks every string the
// catalogues translate, so that a walk through the whole course, the
// laboratory, the exercises and the dialogs finds any string left out.

#include "support/CourseDriver.h"
#include "support/Lesson.h"

#include "app/Classroom.h"
#include "app/CommandLine.h"
#include "app/Language.h"
#include "exercises/Practice.h"
#include "lab/Laboratory.h"
#include "toolkit/Accessibility.h"
#include "toolkit/HostWindow.h"
#include "toolkit/PageWindow.h"
#include "toolkit/TextBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace Qt::StringLiterals;
using app::Language;

namespace {

// Every string marked ⟦…⟧ and a third longer, its leading and trailing
// blanks kept: what is shown unmarked was never translated.
class PseudoLanguage final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override {
        const QString text = QString::fromUtf8(source);
        qsizetype start = 0;
        qsizetype end = text.size();
        while (start < end && text.at(start).isSpace())
            ++start;
        while (end > start && text.at(end - 1).isSpace())
            --end;
        if (start == end)
            return text;
        const QString core = text.mid(start, end - start);
        return text.left(start) + u"⟦"_s + core + QString(core.size() / 3, u'~') + u"⟧"_s +
               text.mid(end);
    }
};

// Words of three letters or more that are symbols, units or names, the same
// in every language.
const QSet<QString> &symbols() {
    static const QSet<QString> words{u"max"_s, u"sat"_s, u"Igt"_s, u"Vgt"_s,
                                     u"Vbe"_s, u"kHz"_s, u"ohms"_s};
    return words;
}

// The words left in the text once every marked part is taken out (the
// innermost first: a translated string may hold another).
QString leftUntranslated(const QString &text) {
    static const QRegularExpression Marked(u"⟦[^⟦⟧]*⟧"_s);
    static const QRegularExpression Word(u"\\p{L}{3,}"_s);
    static const QRegularExpression Option(u"(^|[\\s,])--?[a-z][a-z-]*"_s);
    QString rest = text;
    rest.replace(Option, u" "_s); // the options' names, the same in every language
    for (QString before; before != rest;) {
        before = rest;
        rest.replace(Marked, u" "_s);
    }
    QStringList left;
    for (auto words = Word.globalMatch(rest); words.hasNext();)
        if (const QString word = words.next().captured(); !symbols().contains(word))
            left << word;
    return left.join(u' ');
}

QString plain(const QString &text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// What a learner may read or hear of \a top and the widgets in it: texts,
// titles, tooltips, accessible names and descriptions, announcements.
QSet<QString> g_seen; // every text the walk met

void collect(QWidget *top, QMap<QString, QString> &found) {
    QList<QWidget *> widgets{top};
    widgets << top->findChildren<QWidget *>();
    const auto add = [&found](const QWidget *w, const char *what, const QString &text) {
        const QString said = plain(text);
        g_seen.insert(said);
        if (const QString left = leftUntranslated(said); !left.isEmpty())
            found.insert(left,
                         u"%1 %2 (%3)"_s.arg(QString::fromLatin1(w->metaObject()->className()),
                                             w->objectName(), QString::fromLatin1(what)));
    };
    for (QWidget *w : std::as_const(widgets)) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *field = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", field->placeholderText());
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                add(w, "item", box->itemText(i));
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        if (auto *box = qobject_cast<tk::TextBox *>(w))
            add(w, "text", box->text());
        if (auto *page = qobject_cast<tk::PageWindow *>(w)) {
            add(w, "reading", page->reading());
            add(w, "announcement", page->lastAnnouncement());
            add(w, "mark", page->mark());
        }
    }
    for (const tk::Announcer *announcer : top->findChildren<tk::Announcer *>())
        add(top, "announcement", announcer->message());
}

void closeDialogs() {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
            dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void collectWindows(QMap<QString, QString> &found) {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            collect(top, found);
}

} // namespace

class LanguagesTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tk::accessibility::install(); }

    // The desktop's language as its programs read it: LANGUAGE first (its
    // first language the course speaks), unless the locale is C; then
    // LC_ALL, LC_MESSAGES, LANG; French for everything else.
    void theDesktopsLanguage_data() {
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("all");      // LC_ALL
        QTest::addColumn<QString>("messages"); // LC_MESSAGES
        QTest::addColumn<QString>("lang");     // LANG
        QTest::addColumn<int>("spoken");
        const auto row = [](const char *name, const char *language, const char *all,
                            const char *messages, const char *lang, Language spoken) {
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(all)
                                << QString::fromLatin1(messages) << QString::fromLatin1(lang)
                                << int(spoken);
        };
        row("nothing set", "", "", "", "", Language::French);
        row("C", "", "", "", "C", Language::French);
        row("C.UTF-8", "", "", "", "C.UTF-8", Language::French);
        row("POSIX", "", "", "", "POSIX", Language::French);
        row("German desktop", "", "", "", "de_DE.UTF-8", Language::German);
        row("Austrian", "", "", "", "de_AT.UTF-8", Language::German);
        row("Spanish", "", "", "", "es_ES.UTF-8", Language::Spanish);
        row("Mexican", "", "", "", "es_MX", Language::Spanish);
        row("American", "", "", "", "en_US.UTF-8", Language::English);
        row("French", "", "", "", "fr_FR.UTF-8", Language::French);
        row("Italian", "", "", "", "it_IT.UTF-8", Language::French);
        row("Portuguese with a modifier", "", "", "", "pt_BR@euro", Language::French);
        row("LC_MESSAGES over LANG", "", "", "en_GB.UTF-8", "de_DE.UTF-8", Language::English);
        row("LC_ALL over both", "", "es_ES.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", Language::Spanish);
        row("LANGUAGE over LANG", "de", "", "", "en_US.UTF-8", Language::German);
        row("LANGUAGE's first known", "it:es:en", "", "", "it_IT.UTF-8", Language::Spanish);
        row("LANGUAGE of unknown ones", "it:pt", "", "", "en_US.UTF-8", Language::French);
        row("LANGUAGE with the C locale", "de", "", "", "C", Language::French);
        row("LANGUAGE with regions", "en_GB:en", "", "", "fr_FR.UTF-8", Language::English);
    }
    void theDesktopsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(int, spoken);
        const QMap<QByteArray, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        QCOMPARE(int(app::desktopLanguage([&environment](const char *name) {
                     return environment.value(name).toLocal8Bit();
                 })),
                 spoken);
    }

    // --langue names a language, given with "=" or as the next argument;
    // any other value is refused.
    void theLanguageAsked() {
        QCOMPARE(app::languageAsked({u"--langue"_s, u"en"_s}), std::optional(Language::English));
        QCOMPARE(app::languageAsked({u"--echelle"_s, u"2"_s, u"--langue=DE"_s}),
                 std::optional(Language::German));
        QCOMPARE(app::languageAsked({u"--langue"_s, u"it"_s}), std::nullopt);
        const app::CommandLine line = app::parseCommandLine({u"--langue"_s, u"es"_s});
        QCOMPARE(int(line.action), int(app::CommandLine::Action::Run));
        QCOMPARE(line.language, std::optional(Language::Spanish));
        const app::CommandLine refused = app::parseCommandLine({u"--langue=it"_s});
        QCOMPARE(int(refused.action), int(app::CommandLine::Action::Error));
        QCOMPARE(refused.error, u"langue inconnue « it » : donnez fr, en, es ou de"_s);
    }

    // Each language's own catalogue is in the program: a course text, a
    // button and a number in the language's own writing.
    void eachLanguageIsEmbedded_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("number");
        QTest::newRow("fr") << int(Language::French) << u"Suite"_s << u"1,5"_s;
        QTest::newRow("en") << int(Language::English) << QString() << u"1.5"_s;
        QTest::newRow("es") << int(Language::Spanish) << QString() << u"1,5"_s;
        QTest::newRow("de") << int(Language::German) << QString() << u"1,5"_s;
    }
    void eachLanguageIsEmbedded() {
        QFETCH(int, language);
        QFETCH(QString, button);
        QFETCH(QString, number);
        app::speak(Language(language));
        const auto french = qScopeGuard([] { app::speak(Language::French); });
        const QString shown = QCoreApplication::translate("shell::CoursePage", "Suite");
        if (!button.isEmpty())
            QCOMPARE(shown, button);
        else
            QVERIFY2(shown != u"Suite"_s, qPrintable(shown)); // translated
        QCOMPARE(QLocale().toString(1.5), number);
        QCOMPARE(app::spoken(), Language(language));
    }

    // A screen reader is told the language of the course's texts, and takes
    // its voice for it.
    void screenReadersAreToldTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("fr") << int(Language::French) << u"language:fr-FR;"_s;
        QTest::newRow("en") << int(Language::English) << u"language:en-GB;"_s;
        QTest::newRow("es") << int(Language::Spanish) << u"language:es-ES;"_s;
        QTest::newRow("de") << int(Language::German) << u"language:de-DE;"_s;
    }
    void screenReadersAreToldTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, attribute);
        app::speak(Language(language));
        const auto french = qScopeGuard([] { app::speak(Language::French); });
        CourseDriver driver;
        driver.walkTo(shell::PageId::Fonction);
        auto *text = driver.course()
                         .page(shell::PageId::Fonction)
                         .findChild<tk::TextBox *>(u"TextFonction"_s);
        QVERIFY(text);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(text);
        QVERIFY(reader && reader->textInterface());
        int start = 0;
        int end = 0;
        QCOMPARE(reader->textInterface()->attributes(0, &start, &end), attribute);
    }

    // In the pseudo-language, the whole course walked page by page, its
    // laboratory, its exercises, its dialogs and the command line's texts:
    // no word a learner meets is left as the source wrote it.
    void everyStringIsTranslated() {
        { CourseDriver configured; } // the course's own catalogues first, then the pseudo-language
        PseudoLanguage pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QMap<QString, QString> found;
        {
            Lesson lesson;
            lesson.driver.visitEveryPage(
                [&found](const CourseDriver::Stop &) { collectWindows(found); });
            for (int n = 0; n < shell::PageCount; ++n)
                if (tk::PageWindow *page = lesson.driver.existing(shell::pageAt(n)))
                    collect(page, found);
            app::Classroom &classroom = *lesson.classroom;
            classroom.toggleSound();
            classroom.toggleHighContrast();
            collectWindows(found);
            classroom.showHelp();
            collectWindows(found);
            closeDialogs();
            classroom.showPageList();
            collectWindows(found);
            closeDialogs();
            classroom.openLaboratory();
            collectWindows(found);
            classroom.laboratory()->close();
            classroom.openPractice(app::Classroom::NewSeries{std::nullopt, 3});
            exercises::Practice *practice = classroom.practice();
            for (int n = 0; n < exercises::SeriesLength; ++n) {
                collectWindows(found);
                if (QLineEdit *field = practice->field(0)) {
                    field->setText(u"x"_s); // unreadable
                    practice->checkAnswers();
                    collectWindows(found);
                    field->setText(u"1e-9"_s); // wrong
                }
                practice->checkAnswers();
                practice->giveHint();
                practice->showSolution();
                collectWindows(found);
                practice->next();
            }
        }
        QStringList said;
        for (auto each = found.cbegin(); each != found.cend(); ++each)
            said << each.value() + u": "_s + each.key();
        // The command line's texts.
        for (const QString &text : {app::usage(), app::parseCommandLine({u"--x"_s}).error})
            if (!leftUntranslated(text).isEmpty())
                said << u"command line: "_s + leftUntranslated(text);
        QCoreApplication::removeTranslator(&pseudo);
        for (const QString &each : std::as_const(said))
            qWarning("left untranslated: %s", qPrintable(each));
        // The walk met what it went for: a course text, a caption, the
        // laboratory, an exercise's feedback, the help.
        for (const QString &met :
             {u"Le transformateur d'impulsions permet"_s, u"Page suivante"_s,
              u"Fermer le laboratoire"_s, u"La solution"_s, u"Options de la ligne"_s})
            QVERIFY2(std::any_of(g_seen.cbegin(), g_seen.cend(),
                                 [&met](const QString &text) {
                                     return text.contains(met) && text.contains(u'⟦');
                                 }),
                     qPrintable(met));
        QVERIFY2(said.isEmpty(), qPrintable(u"%1 texts, above"_s.arg(said.size())));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
