// The course on the screens of a classroom (the test runs once on each of a
// 1024x768, a 1366x768, a 1280x1024 and a 1920x1080 screen): it is never larger than the
// screen, whatever scale is asked for or was kept, and its caption and
// buttons are always on it.

#include "support/CourseDriver.h"

#include "app/Classroom.h"
#include "exercises/Practice.h"
#include "lab/Laboratory.h"
#include "toolkit/Button.h"
#include "toolkit/HostWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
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
    // explanation is the longest.
    void theWindowsAboveThePageAreWholeAtTheCoursesScale_data() {
        QTest::addColumn<bool>("laboratory");
        QTest::newRow("laboratoire") << true;
        QTest::newRow("exercices") << false;
    }
    void theWindowsAboveThePageAreWholeAtTheCoursesScale() {
        QFETCH(bool, laboratory);
        app::CommandLine options;
        options.scale = 2;
        Lesson lesson(0, options);
        lesson.driver.walkTo(PageId::Incomp);
        QWidget *window = nullptr;
        double shownZoom = 0;
        if (laboratory) {
            lesson.classroom->openLaboratory();
            window = lesson.classroom->laboratory();
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            shownZoom = lesson.classroom->laboratory()->shownZoom();
        } else {
            // The exercise with the most to read: a long statement, three
            // answers, a wide schematic below.
            lesson.classroom->openPractice(app::Classroom::NewSeries{exercises::Topic::Trigger, 1});
            window = lesson.classroom->practice();
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            shownZoom = lesson.classroom->practice()->shownZoom();
        }
        QCoreApplication::processEvents();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        if (screen == QSize(1920, 1080))
            QCOMPARE(shownZoom, 2.0);
        QVERIFY(shownZoom <= lesson.classroom->scale());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(u"%1 x %2 at %3, %4 at %5 %"_s.arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(shownZoom * 100)));
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisibleTo(window) && label->wordWrap() && !label->text().isEmpty() &&
                label->objectName() != u"Retour"_s) // the feedback scrolls
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->objectName() + u": "_s + label->text()));
        }
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            QVERIFY2(window->rect().contains(shown), qPrintable(button->text()));
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
