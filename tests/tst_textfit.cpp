// Every text whole in its box as a real window lays it out, in every language
// the course speaks: in an X server (the test runs on a 1024x768, a 1366x768,
// a 1280x1024 and a 1920x1080 screen), whose font engine hints and rounds as
// the learner's desktop does, at every scale from 100 % to 300 % and in full
// screen.

#include "support/CourseDriver.h"

#include "app/Classroom.h"
#include "app/Language.h"

#include "toolkit/Button.h"
#include "toolkit/HostWindow.h"
#include "toolkit/TextBox.h"

#include <QGuiApplication>
#include <QTest>

using shell::PageId;

namespace {

// The visible texts of every course page that are not whole, at the scale
// and in the state the session gives.
QStringList cutTexts(CourseDriver &driver, const QString &state) {
    QStringList cut;
    driver.visitEveryPage([&](const CourseDriver::Stop &stop) {
        const PageId id = stop.page;
        for (const tk::TextBox *box : driver.course().page(id).findChildren<tk::TextBox *>())
            if (box->isVisible() && !box->showsWholeText())
                cut << QStringLiteral("%1 %2.%3")
                           .arg(state, shell::formName(id), box->objectName());
        for (const tk::Button *button : driver.course().page(id).findChildren<tk::Button *>())
            if (button->isVisible() && !button->showsWholeCaption())
                cut << QStringLiteral("%1 %2.%3 « %4 »")
                           .arg(state, shell::formName(id), button->objectName(), button->text());
    });
    return cut;
}

} // namespace

class TextFitTest final : public QObject {
    Q_OBJECT
    static void languages() {
        QTest::addColumn<int>("language");
        for (const app::Language language : app::Languages)
            QTest::newRow(qPrintable(app::code(language))) << int(language);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("a real window of the X server is needed");
    }

    void everyTextIsWholeAtEveryScale_data() { languages(); }
    void everyTextIsWholeAtEveryScale() {
        QFETCH(int, language);
        app::speak(app::Language(language));
        CourseDriver driver;
        driver.startCourse();
        tk::Session &session = driver.course().session();
        QStringList cut;
        for (double zoom = 1.0; zoom <= 3.0; zoom += 0.25) {
            session.appearance().setZoom(zoom);
            session.window().applyScale();
            cut << cutTexts(driver, QStringLiteral("%1 %").arg(qRound(zoom * 100)));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
    }

    // The marks of the course's state, whole in their boxes at the bottom of
    // the window, in every language.
    void everyMarkIsWhole_data() { languages(); }
    void everyMarkIsWhole() {
        QFETCH(int, language);
        app::speak(app::Language(language));
        CourseDriver driver;
        driver.startCourse();
        tk::HostWindow &window = driver.course().session().window();
        QStringList cut;
        for (const tk::Mark &mark : app::Classroom::stateMarks()) {
            window.setMark(mark);
            QCoreApplication::processEvents();
            const auto *box = window.findChild<tk::TextBox *>(QStringLiteral("Marque"));
            QVERIFY(box && box->isVisible());
            if (!box->showsWholeText())
                cut << mark.words;
        }
        window.setMark({});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
    }

    void everyTextIsWholeInFullScreen_data() { languages(); }
    void everyTextIsWholeInFullScreen() {
        QFETCH(int, language);
        app::speak(app::Language(language));
        CourseDriver driver;
        driver.startCourse();
        tk::Session &session = driver.course().session();
        session.appearance().setFullScreen(true);
        session.window().applyScale();
        QTRY_VERIFY(session.window().isFullScreenNow());
        const QStringList cut = cutTexts(driver, QStringLiteral("plein écran"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
