// The course on the screens of a classroom (the test runs once on each of a
// 1024x768, a 1366x768, a 1280x1024 and a 1920x1080 screen): it is never larger than the
// screen, whatever scale is asked for or was kept, and its caption and
// buttons are always on it.

#include "support/CourseDriver.h"

#include "app/Classroom.h"
#include "app/Language.h"
#include "exercises/Practice.h"
#include "lab/Laboratory.h"
#include "toolkit/Button.h"
#include "toolkit/HostWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using shell::PageId;

namespace {

// The largest step that fits each screen, by hand: a course page is
// 634 x 455 pixels at 100 %, and the offscreen platform frames a window with
// 2 pixels all round. 1024x768: (1024 - 4) / 634 = 1.61, so 150 %;
// 1366x768: (768 - 4) / 455 = 1.68, so 150 %;
// 1280x1024: (1280 - 4) / 634 = 2.01, so 200 %; 1920x1080: (1080 - 4) / 455
// = 2.36, so 225 %.
double largestStep(QSize screen) {
    if (screen == QSize(1024, 768) || screen == QSize(1366, 768))
        return 1.5;
    if (screen == QSize(1280, 1024))
        return 2.0;
    if (screen == QSize(1920, 1080))
        return 2.25;
    return 0;
}

struct Lesson {
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("reglages.ini")), QSettings::IniFormat};
    CourseDriver driver;
    std::unique_ptr<app::Classroom> classroom;

    explicit Lesson(double kept = 0, const app::CommandLine &options = {}) {
        if (kept > 0)
            settings.setValue(QStringLiteral("echelle"), kept);
        classroom = std::make_unique<app::Classroom>(driver.course(), settings, options);
    }
};

QString offScreen(const tk::PageWindow &page) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget *window = page.window();
    if (!area.contains(window->frameGeometry()))
        return QStringLiteral("the window %1 leaves the screen %2")
            .arg(QVariant(window->frameGeometry()).toString(), QVariant(area).toString());
    return {};
}

} // namespace

class ScreenFitTest final : public QObject {
    Q_OBJECT
    double m_largest = 0;
private slots:
    void initTestCase() {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        m_largest = largestStep(screen);
        if (m_largest == 0)
            QSKIP("a screen of no classroom's size");
    }

    // Ctrl++ stops at the largest step that fits, and the window, its
    // caption and its buttons stay on the screen at every step.
    void zoomingInStopsAtTheScreen() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Fonction);
        tk::PageWindow *page = lesson.driver.visiblePage();
        for (int press = 0; press < 10; ++press) {
            lesson.classroom->zoomIn();
            QCoreApplication::processEvents();
            const QString problem = offScreen(*page);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(lesson.classroom->scale(), m_largest);
        QCOMPARE(lesson.settings.value(QStringLiteral("echelle")).toDouble(), m_largest);
    }

    // A scale kept from a larger screen, or given with --echelle, is lowered
    // for this start, and the kept one is not forgotten.
    void aScaleTooLargeIsLoweredForThisStart_data() {
        QTest::addColumn<double>("kept");
        QTest::addColumn<double>("given");
        QTest::newRow("kept 300 %") << 3.0 << 0.0;
        QTest::newRow("kept 200 %") << 2.0 << 0.0;
        QTest::newRow("--echelle 3") << 0.0 << 3.0;
        QTest::newRow("--echelle 2,9") << 0.0 << 2.9;
    }
    void aScaleTooLargeIsLoweredForThisStart() {
        QFETCH(double, kept);
        QFETCH(double, given);
        app::CommandLine options;
        if (given > 0)
            options.scale = given;
        Lesson lesson(kept, options);
        lesson.driver.walkTo(PageId::Fonction);
        QCOMPARE(lesson.classroom->scale(), qMin(m_largest, qMax(kept, given)));
        const QString problem = offScreen(*lesson.driver.visiblePage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (kept > 0)
            QCOMPARE(lesson.settings.value(QStringLiteral("echelle")).toDouble(), kept);
        else
            QVERIFY(!lesson.settings.contains(QStringLiteral("echelle")));
    }

    // The laboratory opened from the course at 200 %: at the course's scale
    // wherever its least size fits (200 % on a 1920 x 1080 projector), at a
    // lower step elsewhere; whole on the screen, every text as high as it
    // needs at its width, every button inside the window. From Incomp, whose
    // explanation is the longest. In every language the course speaks.
    void theWindowsAboveThePageAreWholeAtTheCoursesScale_data() {
        QTest::addColumn<bool>("laboratory");
        QTest::addColumn<int>("language");
        for (const app::Language language : app::Languages) {
            QTest::addRow("laboratoire %s", qPrintable(app::code(language)))
                << true << int(language);
            QTest::addRow("exercices %s", qPrintable(app::code(language)))
                << false << int(language);
        }
    }
    void theWindowsAboveThePageAreWholeAtTheCoursesScale() {
        QFETCH(bool, laboratory);
        QFETCH(int, language);
        app::speak(app::Language(language));
        const auto french = qScopeGuard([] { app::speak(app::Language::French); });
        app::CommandLine options;
        options.scale = 2;
        Lesson lesson(0, options);
        lesson.driver.walkTo(PageId::Incomp);
        if (laboratory) {
            lesson.classroom->openLaboratory();
        } else {
            // Every exercise of a series over the whole course, one after the
            // other in one window: the trigger's, with a long statement, three
            // answers and a wide schematic below, among them.
            lesson.classroom->openPractice(app::Classroom::NewSeries{std::nullopt, 1});
        }
        tk::SideWindow *window = lesson.classroom->windowAbove();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        for (int shown = 0; shown < (laboratory ? 1 : exercises::SeriesLength); ++shown) {
            if (shown > 0)
                lesson.classroom->practice()->next();
            QCoreApplication::processEvents();
            const QString problem = cutIn(*window, lesson.classroom->scale());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

private:
    // What is cut in a window above the page, or nothing: it must be whole on
    // the screen, at the course's scale where a 1920 x 1080 screen is, every
    // text as high as it needs at its width, every button inside.
    static QString cutIn(const tk::SideWindow &window, double courseScale) {
        const double zoom = window.shownZoom();
        if (QGuiApplication::primaryScreen()->size() == QSize(1920, 1080) && zoom != 2.0)
            return u"at %1 %"_s.arg(zoom * 100);
        if (zoom > courseScale)
            return u"above the course's scale"_s;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        if (!area.contains(frame))
            return u"%1 x %2 at %3, %4 at %5 %"_s.arg(frame.width())
                .arg(frame.height())
                .arg(frame.x())
                .arg(frame.y())
                .arg(zoom * 100);
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (label->isVisibleTo(&window) && label->wordWrap() && !label->text().isEmpty() &&
                label->objectName() != u"Retour"_s && // the feedback scrolls
                label->height() < label->heightForWidth(label->width()))
                return label->objectName() + u": "_s + label->text();
        }
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            const QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
            if (!window.rect().contains(shown))
                return button->text();
        }
        return {};
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
