/*
 * Drives the assembled course the way a learner would, for the tests. Each driver builds a fresh
 * course. Clicks go through Qt's own mouse handling, timed by one clock shared by all drivers.
 * Keys go to the window that should have the keyboard, and walks go forward through the pages with
 * the coursewalk helpers. Beside the driver stand the checks made on a page: its arrival against
 * the table of arrivals, controls covering others, a focus frame in a button grab, and where
 * product names sit against their symbols. Clicks and keys reach nothing until start() or
 * startCourse() has shown a page.
 */
#include "support/CourseDriver.h"

#include "support/Arrivals.h"

#include "app/CourseSetup.h"
#include "shell/Debut.h"
#include "walk/CourseWalk.h"

#include "toolkit/Button.h"
#include "toolkit/Timer.h"

#include "toolkit/ImageBox.h"
#include "toolkit/PlotSurface.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWindow>

using shell::PageId;
using namespace Qt::StringLiterals;

// Qt's exported entry for a platform's mouse event: a click sent through it is handled as one from
// the window system, so its timestamps count toward double clicks.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

// Lists every way the shown page differs from its arrival in the table, as readable lines, and is
// empty when it matches. A name is looked up anywhere under the page; if the page itself is not
// shown, that is the only line.
QStringList arrivalProblems(CourseDriver &driver, PageId id) {
    tk::PageWindow *page = driver.existing(id);
    if (!page || !page->isVisible())
        return {shell::formName(id) + u" not shown"_s};
    const Arrival &expected = arrivalOf(id);
    QStringList problems;
    for (const char *name : expected.shown) {
        const QWidget *w = page->findChild<QWidget *>(QLatin1StringView(name));
        if (!w)
            problems << QLatin1StringView(name) + u" missing"_s;
        else if (!w->isVisible())
            problems << QLatin1StringView(name) + u" hidden"_s;
    }
    for (const char *name : expected.hidden) {
        const QWidget *w = page->findChild<QWidget *>(QLatin1StringView(name));
        if (!w)
            problems << QLatin1StringView(name) + u" missing"_s;
        else if (w->isVisible())
            problems << QLatin1StringView(name) + u" shown"_s;
    }
    // An empty expected focus matches focusName's empty answer when no control has the focus.
    const QString focus = QLatin1StringView(expected.focus);
    if (focusName(page) != focus)
        problems << u"focus on «%1» instead of «%2»"_s.arg(focusName(page), focus);
    return problems;
}

namespace {

// Only these four kinds paint a box of their own; frames and the page are containers and count
// through their children.
bool isControl(const QWidget *w) {
    return qobject_cast<const tk::Button *>(w) || qobject_cast<const tk::TextBox *>(w) ||
           qobject_cast<const tk::ImageBox *>(w) || qobject_cast<const tk::PlotSurface *>(w);
}

// What a widget paints over whatever lies behind it, in page coordinates:
// a control its whole box, a frame only its visible controls.
QRegion opaqueRegion(const QWidget *w, const QWidget *page) {
    if (!w->isVisible())
        return {};
    if (isControl(w))
        return QRegion(QRect(w->mapTo(page, QPoint(0, 0)), w->size()));
    QRegion region;
    for (const QObject *child : w->children())
        if (child->isWidgetType())
            region += opaqueRegion(static_cast<const QWidget *>(child), page);
    return region & QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// The places where a page lays one element over another on purpose.
bool mayCover(const QWidget *page, const QString &covered, const QString &cover) {
    // Keyed by the page's object name; on any page not named here, every overlap is a problem.
    const QString form = page->objectName();
    if (form == QLatin1String("Produit"))
        return covered == QLatin1String("ImageProduit1") && cover == QLatin1String("ImageProduit2");
    if (form == QLatin1String("Demag"))
        // The label tI over the plot's lower edge; the switch buttons just
        // right of and below K, over the circuit's lower edge.
        return (covered == QLatin1String("Picture1") && cover == QLatin1String("TextI(1)")) ||
               (covered.startsWith(QLatin1String("Image")) &&
                cover.startsWith(QLatin1String("BPK")));
    if (form == QLatin1String("Incomp"))
        return covered == QLatin1String("ClientArea") ||
               (covered.startsWith(QLatin1String("ImageZen")) &&
                cover.startsWith(QLatin1String("ImageZen")));
    return false;
}

} // namespace

// Whether a grab of a button shows the focus frame. It needs three black corners, plus a dotted
// line near the top: more than a third of the columns between 8 pixels in from each side must have
// a black pixel within three rows below the inset. At a ratio of 1 and a width of 100, columns 8
// to 91 are looked at, and 29 dots are needed.
bool looksFocused(const QImage &b) {
    const QColor black(0, 0, 0);
    // Offsets are in logical pixels, multiplied by the grab's device pixel ratio, so a
    // high-density grab is read at the same places.
    const qreal r = b.devicePixelRatio();
    const int inset = int(3 * r);
    int dots = 0;
    for (int x = int(8 * r); x < b.width() - int(8 * r); ++x) {
        bool dot = false;
        for (int y = inset; y < inset + int(3 * r); ++y)
            dot = dot || b.pixelColor(x, y) == black;
        dots += dot;
    }
    const bool border = b.pixelColor(0, 0) == black && b.pixelColor(b.width() - 1, 0) == black &&
                        b.pixelColor(0, b.height() - 1) == black;
    return border && dots > (b.width() - int(16 * r)) / 3;
}

// For each product name in TextFonction, gives how far the word's centre lies right of its
// symbol's centre, in page pixels; the offset is negative when the word lies left. The word is
// looked up in the loaded translation, so the offsets hold in whichever language the course
// speaks.
QList<qreal> nameOffsets(tk::PageWindow &fonction) {
    auto *text = fonction.findChild<tk::TextBox *>(QStringLiteral("TextFonction"));
    QList<qreal> offsets;
    const QList<std::pair<const char *, const char *>> names{
        {"Thyristors,", "Image1"}, {"Triacs,", "Image2"}, {"Transistors.", "Image3"}};
    for (const auto &[name, image] : names) {
        // the name in the language spoken
        const QRectF word =
            text->fragmentRect(QCoreApplication::translate("text::CourseText", name));
        const qreal centre = text->mapTo(&fonction, QPoint(0, 0)).x() + word.center().x();
        const QWidget *symbol = fonction.findChild<QWidget *>(QLatin1StringView(image));
        const qreal symbolCentre = symbol->x() + symbol->width() / 2.0;
        offsets << centre - symbolCentre;
    }
    return offsets;
}

// Lists every visible control that another covers where the page does not allow it. Buttons are
// judged by what lies at their centre, as a click would find it. Other controls are judged by what
// their later siblings, and the later siblings of each frame above them, paint over their box.
QStringList stackingProblems(const QWidget *page) {
    QStringList problems;
    for (const QWidget *control : page->findChildren<QWidget *>()) {
        if (!control->isVisible() || !isControl(control))
            continue;
        const QRect box(control->mapTo(page, QPoint(0, 0)), control->size());
        if (qobject_cast<const tk::Button *>(control)) {
            const QPoint centre = box.center();
            const QWidget *hit = page->childAt(centre);
            // A hit on a child of the button still reaches the button.
            if (hit != control && !control->isAncestorOf(hit))
                problems << QStringLiteral("%1 cannot be pressed: %2 is over its centre")
                                .arg(control->objectName(),
                                     hit ? hit->objectName() : QStringLiteral("nothing"));
            continue;
        }
        // Whatever lies in front of the control or of one of its frames.
        for (const QWidget *w = control; w != page; w = w->parentWidget()) {
            // A later sibling in children() is painted over the earlier ones.
            const QObjectList &siblings = w->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size();
                 ++i) {
                if (!siblings[i]->isWidgetType())
                    continue;
                const auto *front = static_cast<const QWidget *>(siblings[i]);
                const QRegion over = opaqueRegion(front, page) & box;
                if (over.isEmpty())
                    continue;
                // The front widget may be a frame; only it and the controls inside it whose own
                // boxes reach the control are named.
                QList<const QWidget *> covers{front};
                for (const QWidget *child : front->findChildren<QWidget *>())
                    covers << child;
                for (const QWidget *cover : covers) {
                    if (!isControl(cover) || (opaqueRegion(cover, page) & box).isEmpty())
                        continue;
                    if (!mayCover(page, control->objectName(), cover->objectName()))
                        problems << QStringLiteral("%1 is covered by %2")
                                        .arg(control->objectName(), cover->objectName());
                }
            }
        }
    }
    return problems;
}

// QCOMPARE returns at a mismatch, so the arrival is checked only when exactly this page is shown.
void verifyArrival(CourseDriver &driver, PageId id) {
    QCOMPARE(driver.visiblePages(), QStringList{shell::formName(id)});
    const QStringList problems = arrivalProblems(driver, id);
    QVERIFY2(problems.isEmpty(), qPrintable(shell::formName(id) + u": " + problems.join(u", ")));
}

CourseDriver::CourseDriver() : m_course(std::make_unique<shell::Course>()) {
    // The application is configured once for the whole test process, while each driver assembles a
    // course of its own.
    static bool configured = false;
    if (!configured) {
        app::configureApplication();
        configured = true;
    }
    app::assemble(*m_course);
}

CourseDriver::~CourseDriver() {
    // The course goes first, then the deletions it posted are carried out, so nothing of it
    // outlives the driver.
    m_course.reset();
    flushDeletes();
}

void CourseDriver::start() {
    m_course->start();
}

void CourseDriver::startCourse() {
    start();
    // The title page's timer is fired by hand rather than waited for; a false answer fails the
    // test.
    QVERIFY(m_course->debut().Timer1->fire());
}

QStringList CourseDriver::visiblePages() const {
    QStringList names;
    for (int i = 0; i < shell::PageCount; ++i) {
        const tk::PageWindow *page = m_course->existing(shell::pageAt(i));
        if (page && page->isVisible())
            names << page->objectName();
    }
    return names;
}

tk::PageWindow *CourseDriver::visiblePage() const {
    return coursewalk::visiblePage(*m_course);
}

// One clock serves all events of all drivers. It starts at 1000 and only goes forward, so Qt never
// sees time go back between tests.
ulong CourseDriver::nextEventTime(ulong step) {
    static ulong time = 1000;
    time += step;
    return time;
}

// Clicks count times at a point of the page. With the clock at T, the first press comes at T+1000
// and its release 60 later. The second press comes at T+1120, close enough to make a double click,
// while the next call's first press is another 1000 later.
void CourseDriver::clickAt(QWidget *page, QPoint at, int count) {
    if (!page || !page->isVisible() || !page->window()->windowHandle())
        return; // not on screen: nothing to click
    // Where the point is in the window that shows the page.
    at = page->mapTo(page->window(), at);
    // A click may close or delete its window; the guarded pointer keeps later events from going to
    // a window that is gone.
    QPointer<QWidget> top = page->window();
    const auto send = [&](QEvent::Type type, ulong time) {
        QWindow *window = top ? top->windowHandle() : nullptr;
        if (!window)
            return; // the window went away under the pointer
        // The buttons held after the event: the left one after a press, none after a release.
        const Qt::MouseButtons state =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), state, Qt::LeftButton, type,
                            Qt::NoModifier, int(time));
    };
    // Far enough from the last click not to make a double click with it.
    ulong time = nextEventTime(1000);
    for (int click = 0; click < count; ++click) {
        send(QEvent::MouseButtonPress, time);
        send(QEvent::MouseButtonRelease, time + 60);
        time = nextEventTime(120); // the second click within the double-click interval
    }
}

void CourseDriver::click(tk::Button *button) {
    QWidget *page = button->window();
    clickAt(page, button->mapTo(page, button->rect().center()));
}

void CourseDriver::doubleClick(tk::Button *button) {
    clicks(button, 2);
}

void CourseDriver::clicks(tk::Button *button, int count) {
    QWidget *page = button->window();
    clickAt(page, button->mapTo(page, button->rect().center()), count);
}

// Sends one key event and returns false only when no window can take it. When a page is shown and
// the focus window is another or none, the page's window gets the key. Text is given only for the
// keys listed, letters in lower case since no modifier is held.
bool CourseDriver::keyEvent(QEvent::Type type, Qt::Key key, ulong time, bool autoRepeat) {
    // To the window with the keyboard focus, as the window system does; it
    // hands the key on to its focused control.
    QWindow *window = QGuiApplication::focusWindow();
    tk::PageWindow *page = visiblePage();
    if (page && (!window || window != page->window()->windowHandle()))
        window = page->window()->windowHandle();
    if (!window)
        return false; // the program has ended, or no page is shown
    const QString text = key == Qt::Key_Space                            ? QStringLiteral(" ")
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Escape                         ? QString(QChar(0x1b))
                         : key == Qt::Key_Tab                            ? QStringLiteral("\t")
                         : key >= Qt::Key_A && key <= Qt::Key_Z
                             ? QString(QChar(u'a' + (key - Qt::Key_A)))
                             : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    event.setTimestamp(time);
    QApplication::sendEvent(window, &event);
    return true;
}

// A release follows 40 ms after the press; an auto-repeated press gets none. Only the press is
// required to find a window.
void CourseDriver::key(Qt::Key key, bool autoRepeat) {
    const ulong time = nextEventTime();
    QVERIFY2(keyEvent(QEvent::KeyPress, key, time, autoRepeat), "no window has the keyboard focus");
    if (!autoRepeat)
        keyEvent(QEvent::KeyRelease, key, time + 40);
}

int CourseDriver::fireUntilStopped(tk::Timer *timer, int limit) {
    return coursewalk::fireUntilStopped(timer, limit);
}

// True only when the button emitted activated during the click. The click may destroy the button,
// and the connection with it, so the connection is undone only while the button lives.
bool CourseDriver::clickAndSee(tk::Button *button) {
    bool pressed = false;
    QPointer<tk::Button> alive = button;
    const auto seen =
        QObject::connect(button, &tk::Button::activated, [&pressed] { pressed = true; });
    click(button);
    if (alive)
        QObject::disconnect(seen);
    return pressed;
}

int CourseDriver::completeShownPage() {
    // A learner clicks the buttons that are there, not the places of hidden ones.
    return coursewalk::completeShownPage(
        *m_course, [](tk::Button *button) { return button->isVisible() && clickAndSee(button); });
}

void CourseDriver::visitEveryPage(const Look &look) {
    if (!visiblePage())
        startCourse();
    // From the second page on, each page is reached by goTo, looked at as it arrives, completed,
    // and looked at again with the count of buttons pressed; the first failure stops the visit.
    for (int n = 1; n < shell::PageCount; ++n) {
        const shell::PageId id = shell::pageAt(n);
        m_course->goTo(id);
        QCoreApplication::processEvents();
        look({id});
        if (QTest::currentTestFailed())
            return;
        const int pressed = completeShownPage();
        QCoreApplication::processEvents();
        look({id, true, pressed});
        if (QTest::currentTestFailed())
            return;
    }
}

// Walks forward only, completing each page before pressing its Suivant, so every page before id
// has been gone through. look sees each page as it arrives and again once completed; seen turns a
// test failure into a stop.
void CourseDriver::walkTo(shell::PageId id, const Look &look) {
    const auto seen = [&](const Stop &stop) {
        if (look)
            look(stop);
        return !QTest::currentTestFailed();
    };
    auto *shown = qobject_cast<shell::CoursePage *>(visiblePage());
    if (!shown) {
        // Nothing shown means the course has not started; a shown page that is not a course page
        // only needs its timer fired.
        if (!visiblePage())
            start();
        QVERIFY2(m_course->debut().Timer1->fire(), "the title page gives way to no page");
        shown = qobject_cast<shell::CoursePage *>(visiblePage());
        QVERIFY2(shown, "no course page after the title page");
        if (!seen({shown->id()}))
            return;
    }
    QVERIFY2(shell::number(shown->id()) <= shell::number(id),
             qPrintable(u"walking back from "_s + shell::formName(shown->id())));
    for (int n = shell::number(shown->id()); n < shell::number(id); ++n) {
        const PageId at = shell::pageAt(n);
        const int pressed = completeShownPage();
        if (!seen({at, true, pressed}))
            return;
        QVERIFY2(clickAndSee(m_course->coursePage(at).Suivant),
                 qPrintable(shell::formName(at) + u": \"Page suivante\" cannot be clicked"_s));
        if (!seen({shell::pageAt(n + 1)}))
            return;
    }
    // The walk must end with id as the only page shown.
    QCOMPARE(visiblePages(), QStringList{shell::formName(id)});
}

void CourseDriver::walkThrough(const Look &look) {
    const PageId end = shell::pageAt(shell::PageCount - 1);
    walkTo(end, look);
    if (QTest::currentTestFailed())
        return;
    // The last page is completed too, unlike in walkTo, which stops when the page arrives.
    const int pressed = completeShownPage();
    if (look)
        look({end, true, pressed});
}

void CourseDriver::missingControl(PageId id, const QString &name, std::source_location where) {
    const QString message = shell::formName(id) + u" has no control «"_s + name + u"»"_s;
    // The failure is reported at the caller's file and line, taken from source_location, rather
    // than here.
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

void CourseDriver::flushDeletes() {
    // Objects given to deleteLater are destroyed only when their deferred-delete event is
    // delivered; sending those events here does that without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage renderPicture(art::Picture picture) {
    QImage image(art::size(picture), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    art::paint(picture, p);
    return image;
}

QString announced(const tk::PageWindow &page) {
    // Posted events are delivered first, so an announcement still queued is the one read.
    QCoreApplication::sendPostedEvents();
    return page.lastAnnouncement();
}

QString focusName(const tk::PageWindow *page) {
    // (the page itself holds the focus where no control can)
    const QWidget *focus = page ? page->focusWidget() : nullptr;
    return focus && focus != page && focus->isVisible() ? focus->objectName() : QString();
}
