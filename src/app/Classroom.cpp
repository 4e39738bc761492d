/*
 * Turns the teacher's keys, the command line and the course's settings into changes of the running
 * course: its scale, full screen, the pause of a page's animation, the sound, the contrast, the
 * list of pages, the help, the laboratory and the exercises. The constructor makes one QAction per
 * row of the TeacherKeys table, and an application-wide event filter sends each key press through
 * handleKey, which finds the matching action and honours the row's applies test. Each scale
 * request goes through setScale, which clamps it, keeps m_wanted and shows fitting()'s result. The
 * laboratory and the exercises are made on first use; opening either calls leavePage, and closing
 * either calls backToPage. The list of pages and the help share m_dialog, so a second request
 * raises the open one.
 */
#include "app/Classroom.h"
#include "app/Language.h"

#include "shell/Course.h"
#include "shell/CoursePage.h"
#include "toolkit/Activation.h"
#include "toolkit/Bell.h"
#include "toolkit/ColourScheme.h"
#include "toolkit/HostWindow.h"
#include "toolkit/PageWindow.h"
#include "toolkit/Screen.h"
#include "toolkit/TextBox.h"

#include "exercises/Practice.h"
#include "fonts/Fonts.h"
#include "lab/Laboratory.h"
#include "lab/model/Bench.h"
#include "lab/model/Presets.h"
#include "palette/Palette.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>

namespace app {
namespace {

// Whether the page shown draws an animation that a teacher may pause.
bool hasAnimation(const tk::PageWindow *page) {
    // qobject_cast gives null both for a null page and for a page that is not a CoursePage, so
    // either case answers false.
    const auto *coursePage = qobject_cast<const shell::CoursePage *>(page);
    return coursePage && shell::animates(coursePage->id());
}

// The laboratory's case for the page shown: its own, else that of the
// nearest page that has one (the earlier on a tie); the title page's is the
// first.
int presetFor(const tk::PageWindow *page) {
    const auto *coursePage = qobject_cast<const shell::CoursePage *>(page);
    // A page that is not a CoursePage, or none at all, counts as the title page, number 0.
    const int here = coursePage ? shell::number(coursePage->id()) : 0;
    int nearest = -1;
    // Starting at PageCount lets any page qualify, since no distance reaches it; the strict < in
    // the ascending loop keeps the earlier page on a tie. With here = 5 and cases on pages 3 and
    // 7, page 3 sets distance 2 and page 7's equal distance does not replace it.
    int distance = shell::PageCount;
    for (int n = 0; n < shell::PageCount; ++n) {
        const int preset = lab::presetOf(shell::FormNames[std::size_t(n)]);
        if (preset >= 0 && std::abs(n - here) < distance) {
            nearest = preset;
            distance = std::abs(n - here);
        }
    }
    // -1 when no page has a case of its own.
    return nearest;
}

// A text box or anything else that takes typed letters.
bool takesLetters(const QWidget *widget) {
    const auto *editor = qobject_cast<const tk::TextEditor *>(widget);
    // A read-only editor does not count, so a letter typed there can still reach a teacher's key
    // such as P.
    return editor && !editor->isReadOnly();
}

// The marks of the course's state: at the bottom of the page, where no page
// draws anything; the pause on the left, the silence left of the navigation
// buttons.
tk::Mark pauseMark() {
    // QCoreApplication::translate uses the context "app::Classroom", the one tr uses in Classroom,
    // so the marks are translated with the class's other texts, at each call.
    return {QCoreApplication::translate("app::Classroom", "Pause"),
            palette::Maroon,
            {120, 6480, 1200, 255}};
}
tk::Mark soundOffMark() {
    return {QCoreApplication::translate("app::Classroom", "Son coupé"),
            palette::Maroon,
            {2970, 6480, 840, 255}};
}
// In the same place, ending where it ends: the beeps sound, but nothing here
// can make them heard.
tk::Mark inaudibleMark() {
    return {QCoreApplication::translate("app::Classroom", "Bips inaudibles ici"),
            palette::Maroon,
            {2430, 6480, 1380, 255}};
}

// The teacher's keys, one row each: the action's name, the course's own keys
// (portable text, "; " between two), the desktop's standard key for the same
// action where Qt has one, what the key does (for the help and the usage),
// what it does in the course, and when it applies (always, if none).
struct TeacherKey {
    // Internal name, also set as the action's object name.
    const char *name;
    // Parsed by ownKeys; only these keys are listed in the help.
    const char *keys;
    // QKeySequence::UnknownKey where the desktop has no standard binding to add.
    QKeySequence::StandardKey standard;
    // Marked with QT_TRANSLATE_NOOP only; tr translates it when an action or the help is made.
    const char *what;
    // Connected to the action's triggered signal in the constructor.
    void (Classroom::*act)();
    // Null means the row always applies; when the test says no, handleKey lets the key go on to
    // its widget.
    bool (Classroom::*applies)() const = nullptr;
};
// The order of the rows is the order of the help, and handleKey reads TeacherKeys[i] for
// m_actions[i], which the constructor appends in this order: the two must stay aligned.
const TeacherKey TeacherKeys[] = {
    {"agrandir", "Ctrl++; Ctrl+=", QKeySequence::ZoomIn,
     QT_TRANSLATE_NOOP("app::Classroom", "agrandit le cours, par pas de 25 % jusqu'à 300 %, "
                                         "sans dépasser l'écran"),
     &Classroom::zoomIn},
    {"reduire", "Ctrl+-", QKeySequence::ZoomOut,
     QT_TRANSLATE_NOOP("app::Classroom", "réduit le cours, par pas de 25 % jusqu'à 100 %"),
     &Classroom::zoomOut},
    {"echelleNormale", "Ctrl+0", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "revient à 100 % et oublie l'échelle gardée"),
     &Classroom::resetScale},
    {"pleinEcran", "F11", QKeySequence::FullScreen,
     QT_TRANSLATE_NOOP("app::Classroom", "plein écran, à la plus grande échelle ; de nouveau "
                                         "pour revenir"),
     &Classroom::toggleFullScreen},
    {"pause", "Pause; P", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "suspend l'animation de la page, puis la reprend"),
     &Classroom::togglePause, &Classroom::canPause},
    {"pages", "Ctrl+G", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "liste des pages, pour aller à l'une d'elles, au "
                                         "laboratoire ou aux exercices"),
     &Classroom::showPageList, &Classroom::onPage},
    {"laboratoire", "Ctrl+L", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "le laboratoire : on règle le circuit, le transformateur "
                                         "répond ; Échap rend la page laissée"),
     &Classroom::toggleLaboratory},
    {"exercer", "Ctrl+E", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "s'exercer : des exercices dont le cours vérifie les "
                                         "réponses et explique les erreurs ; Échap rend la page "
                                         "laissée"),
     &Classroom::togglePractice},
    {"son", "Ctrl+M", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "coupe ou rétablit le son ; sans le son, chaque page "
                                         "porte la marque « Son coupé »"),
     &Classroom::toggleSound},
    {"contraste", "Ctrl+H", QKeySequence::UnknownKey,
     QT_TRANSLATE_NOOP("app::Classroom", "contraste élevé : les textes et les tracés plus "
                                         "foncés, bien lisibles au projecteur ; de nouveau pour "
                                         "les couleurs du cours"),
     &Classroom::toggleHighContrast},
    {"aide", "F1", QKeySequence::HelpContents,
     QT_TRANSLATE_NOOP("app::Classroom", "l'aide des touches et des options"),
     &Classroom::showHelp},
};

QList<QKeySequence> ownKeys(const TeacherKey &row) {
    // listFromString splits on "; ", so "Ctrl++; Ctrl+=" gives two sequences.
    return QKeySequence::listFromString(QString::fromLatin1(row.keys), QKeySequence::PortableText);
}

// Whether a key pressed is \a sequence: the same key with the same
// modifiers, Shift aside except for a letter alone (Shift+P is a capital, not
// P; Ctrl++ is Ctrl+Shift+= on many keyboards).
bool matches(const QKeySequence &sequence, QKeyCombination pressed) {
    // Only single-chord sequences can match; every key of the table is one chord.
    if (sequence.count() != 1)
        return false;
    const QKeyCombination wanted = sequence[0];
    if (wanted == pressed)
        return true;
    // A letter alone with Shift is another character, so it must match exactly.
    const bool letterAlone = wanted.keyboardModifiers() == Qt::NoModifier &&
                             wanted.key() >= Qt::Key_A && wanted.key() <= Qt::Key_Z;
    // Otherwise Shift is dropped from the pressed key and the rest compared: Ctrl+Shift+Plus
    // becomes Ctrl+Plus, which is the wanted Ctrl++.
    return !letterAlone && (pressed.keyboardModifiers() & Qt::ShiftModifier) &&
           wanted ==
               QKeyCombination(pressed.keyboardModifiers() & ~Qt::ShiftModifier, pressed.key());
}

// The room that a dialog of the course may take on the screen of \a near,
// its frame included: never past the screen's edge nor under a panel.
QSize dialogRoom(const QWidget *near) {
    // Without a widget, the primary screen's area is used.
    const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
    // The frame is taken off because a dialog's size excludes the frame the window manager adds.
    return tk::usableArea(screen).size().shrunkBy(tk::GuessedFrame);
}

double clampScale(double scale) {
    // Scales out of range go to the nearest bound: 3.5 gives MaxScale, 0.5 gives MinScale.
    return qBound(Settings::MinScale, scale, Settings::MaxScale);
}

} // namespace

Classroom::Classroom(shell::Course &course, QSettings &settings, const CommandLine &options)
    : m_course(course), m_settings(settings) {
    tk::Session &session = m_course.session();
    // A kept scale, unless the command line gives one for this start.
    double scale = m_settings.scale().value_or(MinScale);
    // The command line's scale is clamped but not written to the settings, so it lasts only for
    // this run.
    if (options.scale)
        scale = clampScale(*options.scale);
    // m_wanted is set first, so the refit on frameChanged starts from the scale asked for.
    m_wanted = scale;
    // The zoom is set directly: showAt would announce the scale on a page at start.
    session.appearance().setZoom(fitting(scale));
    // --sans-son silences this run only; setSoundOn does not write the settings.
    setSoundOn(!options.silent && m_settings.soundOn());
    // When the bell reports its beeps cannot be heard, the mark and the announcement follow.
    tk::Bell::whenInaudible(this, [this] { beepsInaudible(); });
    // Either source turns high contrast on; the setting is not written here.
    session.appearance().setHighContrast(options.highContrast || m_settings.highContrast());
    for (const TeacherKey &row : TeacherKeys) {
        auto *action = new QAction(tr(row.what), this);
        action->setObjectName(QString::fromLatin1(row.name));
        QList<QKeySequence> keys = ownKeys(row);
        // The desktop's standard bindings are appended after the course's own keys, duplicates
        // skipped, so the own keys come first in shortcuts().
        if (row.standard != QKeySequence::UnknownKey) {
            for (const QKeySequence &key : QKeySequence::keyBindings(row.standard))
                if (!keys.contains(key))
                    keys.append(key);
        }
        action->setShortcuts(keys);
        action->setAutoRepeat(false); // a held key acts once
        // Each action is a child of this object and calls its row's member function on this
        // object.
        connect(action, &QAction::triggered, this, row.act);
        m_actions.append(action);
    }
    // Filtering the whole application lets handleKey see keys in the laboratory and the exercises
    // too, and lets blockedByWindowAbove see input to the host window.
    qApp->installEventFilter(this);
    // Once the window manager has framed the window, its true frame tells
    // whether the scale fits.
    connect(&session.window(), &tk::HostWindow::frameChanged, this,
            [this] { showAt(fitting(m_wanted)); });
}

Classroom::~Classroom() {
    // The laboratory's case is saved before the object goes.
    keepLaboratoryCase();
    // A QPointer is null once the dialog is deleted, so only a dialog still open is deleted here.
    if (m_dialog)
        delete m_dialog.data();
}

tk::PageWindow *Classroom::shownPage() const {
    return m_course.shownPage();
}

double Classroom::scale() const {
    return m_course.session().appearance().zoom();
}

void Classroom::setScale(double scale, bool remember) {
    // The clamped value is what is remembered and kept in m_wanted, even when fitting() then
    // lowers the scale shown, so a later frameChanged can grow it back.
    scale = clampScale(scale);
    if (remember)
        m_settings.setScale(scale);
    m_wanted = scale;
    showAt(fitting(scale));
}

double Classroom::fitting(double wanted) const {
    const tk::HostWindow &window = m_course.session().window();
    // tk::largestFitting looks from wanted down to MinScale for a scale whose page client size the
    // host window fits.
    return tk::largestFitting(wanted, MinScale, [&window](double scale) {
        return window.fits(shell::CoursePage::clientSizeAt(scale));
    });
}

void Classroom::showAt(double scale) {
    // The exact comparison skips the re-layout and the announcement when a refit changes nothing,
    // as on most frameChanged signals.
    if (scale == this->scale())
        return;
    m_course.session().appearance().setZoom(scale);
    applyScale();
    if (tk::PageWindow *page = shownPage())
        page->announce(tr("Échelle : %1 %.").arg(qRound(scale * 100)));
}

void Classroom::take(const CommandLine &options) {
    // Only a request to run the course acts on the running one.
    if (options.action != CommandLine::Action::Run)
        return;
    if (options.scale)
        setScale(*options.scale, false);
    tk::Session &session = m_course.session();
    // The command line can only silence; it never turns the sound back on.
    if (options.silent)
        setSoundOn(false);
    // Already on, it is left alone, so no announcement is made.
    if (options.highContrast && !session.appearance().highContrast())
        setHighContrast(true, false);
    // Going to the page first lets openLaboratory pick that page's case.
    if (options.page)
        m_course.goTo(*options.page);
    if (options.laboratory)
        openLaboratory();
    // m_laboratory stays set after the laboratory closes, so the case is opened on a laboratory
    // made in this run even if it is hidden.
    if (!options.laboratoryCase.isEmpty() && m_laboratory)
        m_laboratory->openCase(options.laboratoryCase);
    if (options.exercises)
        openPracticeAsked(options);
}

void Classroom::openPracticeAsked(const CommandLine &options) {
    // Either a seed or a topic starts a new series; the one not given stays empty.
    if (options.seed || options.topic)
        openPractice(NewSeries{options.topic, options.seed});
    else
        openPractice();
}

void Classroom::comeForward(const QString &token) {
    tk::HostWindow &window = m_course.session().window();
    // Nothing comes forward while the course's window is hidden.
    if (!window.isVisible())
        return;
    // Only the minimized bit is cleared; a maximized or full-screen state stays.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // What comes forward: the open dialog, else the window above the page, else the course's
    // window.
    QWidget *front = &window;
    if (m_dialog)
        front = m_dialog;
    else if (tk::SideWindow *above = windowAbove())
        front = above;
    tk::activate(*front, token);
}

void Classroom::applyScale() {
    // Only the page on screen and the side windows on screen are re-laid out.
    if (tk::PageWindow *page = shownPage())
        page->applyScale();
    for (tk::SideWindow *side : sideWindows())
        side->applyAppearance();
}

void Classroom::zoomIn() {
    // The next step up, if the screen has room for it.
    const double next = tk::zoomStepAbove(scale());
    // Example: at 100 % the next step is 125 %; if fitting(1.25) gives back less, the current
    // scale is announced as the largest and m_wanted is not raised.
    if (next <= MaxScale && fitting(next) < next) {
        if (tk::PageWindow *page = shownPage())
            page->announce(
                tr("Échelle : %1 %, la plus grande pour cet écran.").arg(qRound(scale() * 100)));
        return;
    }
    // A step above MaxScale is clamped by setScale, where showAt finds no change.
    setScale(next);
}

void Classroom::zoomOut() {
    // Clamped at MinScale by setScale, and remembered like a zoom in.
    setScale(tk::zoomStepBelow(scale()));
}

void Classroom::resetScale() {
    // With no kept scale, the next start falls back to MinScale in the constructor.
    m_settings.forgetScale();
    setScale(MinScale, false);
}

void Classroom::toggleFullScreen() {
    // In the laboratory, F11 is the laboratory's own: the course's window
    // waits behind it as it was left.
    QWidget *above = QApplication::activeWindow();
    // The laboratory takes the key when it is the active window or when no exercises are shown;
    // with both open and the exercises active, the exercises take it.
    if (lab::Laboratory *lab = laboratory(); lab && (above == lab || !practice())) {
        lab->toggleFullScreen();
        return;
    }
    if (exercises::Practice *shown = practice()) {
        shown->toggleFullScreen();
        return;
    }
    tk::Session &session = m_course.session();
    // The flag is flipped on the session's appearance, then pages and side windows are re-laid out
    // at the new size.
    session.appearance().setFullScreen(!session.appearance().fullScreen());
    applyScale();
    if (tk::PageWindow *page = shownPage())
        page->announce(session.appearance().fullScreen() ? tr("Plein écran.")
                                                         : tr("Fin du plein écran."));
}

bool Classroom::isPaused() const {
    return m_course.session().clock().isPaused();
}

void Classroom::togglePause() {
    tk::Session &session = m_course.session();
    // The clock is shared, so this also resumes a pause that another path made; only a pause this
    // method made has a page in m_paused to speak.
    if (session.clock().isPaused()) {
        if (m_paused)
            m_paused->announce(tr("L'animation reprend."));
        endPause();
        return;
    }
    tk::PageWindow *page = shownPage();
    // A page without animation cannot be paused; canPause keeps the key from reaching here in that
    // case.
    if (!hasAnimation(page))
        return;
    session.clock().setPaused(true);
    // The page is kept so its mark can be cleared even after another page is shown.
    m_paused = page;
    page->setMark(pauseMark());
    page->announce(tr("Pause : l'animation est suspendue."));
}

void Classroom::endPause() {
    // The mark goes from the paused page, not the page shown; a deleted page leaves m_paused null.
    m_course.session().clock().setPaused(false);
    if (m_paused)
        m_paused->setMark({});
    m_paused = nullptr;
}

void Classroom::setSoundOn(bool on) {
    m_course.session().sound().setOn(on);
    showSoundMark();
}

void Classroom::showSoundMark() {
    tk::Mark mark;
    // Sound off wins over inaudible beeps; with neither, an empty mark clears the place.
    if (!m_course.session().sound().isOn())
        mark = soundOffMark();
    else if (tk::Bell::isInaudible())
        mark = inaudibleMark();
    // The mark is set once on the course's window, not on each page.
    m_course.session().window().setMark(mark);
}

void Classroom::beepsInaudible() {
    showSoundMark();
    if (tk::PageWindow *page = shownPage())
        page->announce(tr("Pas de son ici : les bips du cours ne peuvent pas être entendus."));
}

void Classroom::toggleSound() {
    tk::Session &session = m_course.session();
    setSoundOn(!session.sound().isOn());
    // The setting is written from the session's state after the change.
    m_settings.setSoundOn(session.sound().isOn());
    if (tk::PageWindow *page = shownPage())
        page->announce(session.sound().isOn() ? tr("Son rétabli.") : tr("Son coupé."));
}

void Classroom::toggleHighContrast() {
    setHighContrast(!m_course.session().appearance().highContrast(), true);
}

void Classroom::setHighContrast(bool on, bool remember) {
    tk::Session &session = m_course.session();
    session.appearance().setHighContrast(on);
    if (remember)
        m_settings.setHighContrast(on);
    // Every page child of the course's window gets the new colours, not only the one shown.
    for (tk::PageWindow *page : session.window().findChildren<tk::PageWindow *>())
        page->refreshColours();
    for (tk::SideWindow *side : sideWindows())
        side->applyAppearance();
    if (tk::PageWindow *page = shownPage())
        page->announce(session.appearance().highContrast() ? tr("Contraste élevé.")
                                                           : tr("Couleurs du cours."));
}

QDialog *Classroom::openDialogFor(const QString &name, const QString &title) {
    // The dialog's parent is the window above the page, else the page shown; with neither, the
    // dialog is a top-level window.
    QWidget *above = windowAbove();
    if (!above)
        above = shownPage();
    auto *dialog = new QDialog(above);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setPalette(tk::coursePalette());
    // At the course's scale, readable from where the course is.
    QFont font = dialog->font();
    const tk::PageWindow *page = shownPage();
    const double zoom = page ? page->shownZoom() : scale();
    // The tiny epsilon keeps a product that floating point rounds just under a whole number from
    // flooring one pixel low; the size never goes below 1 pixel.
    font.setPixelSize(qMax(1, int(std::floor(fonts::Pt8_25 * zoom + 1e-9))));
    dialog->setFont(font);
    // Not modal: a close request of the course's window ends the course
    // while the dialog is open (a modal dialog would block it).
    dialog->setModal(false);
    // Recorded so raiseOpenDialog and comeForward find it until it is deleted.
    m_dialog = dialog;
    return dialog;
}

bool Classroom::raiseOpenDialog() {
    if (!m_dialog)
        return false;
    m_dialog->raise();
    m_dialog->activateWindow();
    return true;
}

void Classroom::showPageList() {
    // A second request raises the dialog open, whichever it is.
    if (raiseOpenDialog())
        return;
    tk::PageWindow *page = shownPage();
    QDialog *dialog = openDialogFor(QStringLiteral("ListePages"), tr("Aller à la page"));
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(tr("&Pages du cours :"), dialog);
    auto *list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("Pages"));
    list->setAccessibleName(tr("Pages du cours"));
    label->setBuddy(list);
    // Row r is page r + 1: the title page, number 0, is not listed; the laboratory and the
    // exercises follow the last page.
    for (int n = 1; n < shell::PageCount; ++n) {
        const QString title = shell::pageTitle(shell::pageAt(n));
        list->addItem(QStringLiteral("%1. %2").arg(n).arg(title));
    }
    list->addItem(tr("Laboratoire"));
    list->addItem(tr("S'exercer"));
    const auto *shown = qobject_cast<const shell::CoursePage *>(page);
    // The page shown is selected: its number less one is its row.
    list->setCurrentRow(shown ? shell::number(shown->id()) - 1 : 0);
    // Told when the list opens, before an arrow is pressed.
    dialog->setAccessibleDescription(tr("Page actuelle : %1").arg(list->currentItem()->text()));
    // Every row in sight where the screen has room, else a list that scrolls.
    const QSize room = dialogRoom(page);
    // Wide enough for the longest title plus 40 pixels, but 40 pixels narrower than the room.
    list->setMinimumWidth(qMin(list->sizeHintForColumn(0) + 40, room.width() - 40));
    // Tall enough for every row plus 8 pixels, but never more than the room less six row heights.
    list->setMinimumHeight(qMin(list->sizeHintForRow(0) * list->count() + 8,
                                room.height() - 6 * list->sizeHintForRow(0)));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Aller à cette page"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    // The language the pages are shown in, and how to choose another.
    auto *language =
        new QLabel(tr("Langue du cours : %1 (--langue fr, en, es ou de pour une autre)")
                       .arg(ownName(spoken())),
                   dialog);
    language->setObjectName(QStringLiteral("Langue"));
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(language);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
    // The row is read before deleteLater, which deletes the dialog and its list only once control
    // returns to the event loop.
    connect(dialog, &QDialog::finished, this, [this, dialog, list](int result) {
        const int row = list->currentRow();
        dialog->deleteLater();
        // Cancel, Escape or a list without a current row goes nowhere.
        if (result != QDialog::Accepted || row < 0)
            return;
        // Example: with PageCount at 10, rows 0 to 8 go to pages 1 to 9, row 9 opens the
        // laboratory, row 10 the exercises.
        if (row + 1 < shell::PageCount)
            m_course.goTo(shell::pageAt(row + 1));
        else if (row + 1 == shell::PageCount)
            openLaboratory();
        else
            openPractice();
    });
    // Shown without blocking; the focus goes to the list so the arrows move through it at once.
    dialog->show();
    list->setFocus();
}

QList<tk::Mark> Classroom::stateMarks() {
    // The same marks that togglePause and showSoundMark place, in that order.
    return {pauseMark(), soundOffMark(), inaudibleMark()};
}

QList<std::pair<QString, QString>> Classroom::keyHelp() {
    QList<std::pair<QString, QString>> keys;
    for (const TeacherKey &row : TeacherKeys) {
        QStringList names;
        // Only the course's own keys, in the desktop's way of writing them; the standard bindings
        // are not listed.
        for (const QKeySequence &key : ownKeys(row))
            names << key.toString(QKeySequence::NativeText);
        // tr is applied here because the table's texts were only marked for translation.
        keys.append({names.join(tr(" ou ")), tr(row.what)});
    }
    return keys;
}

QString Classroom::helpText() {
    const auto row = [](const QString &term, const QString &what) {
        return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
            .arg(term.toHtmlEscaped(), what.toHtmlEscaped());
    };
    QString text = tr("<h3>Touches</h3>") + QStringLiteral("<table cellspacing='4'>");
    for (const auto &[keys, what] : keyHelp())
        text += row(keys, what);
    // The dialogs' own keys, which are not in the table, get a row of their own.
    text += row(tr("Entrée, Échap, Tab"),
                tr("le bouton qui a le focus ou le bouton par défaut, le bouton d'annulation, "
                   "le bouton suivant"));
    text += QStringLiteral("</table>") + tr("<h3>Options de la ligne de commande</h3>") +
            QStringLiteral("<table cellspacing='4'>");
    for (const auto &[option, what] : courseOptions())
        text += row(option, what);
    text += QStringLiteral("</table>") +
            tr("<p>L'échelle, le son et le contraste choisis par les touches sont gardés pour "
               "la prochaine ouverture ; Ctrl+0 oublie l'échelle.</p>");
    return text;
}

QString Classroom::stateText() const {
    const tk::Session &session = m_course.session();
    return tr("<h3>Maintenant</h3><p>Échelle : %1 % ; son : %2 ; contraste élevé : %3 ; "
              "langue : %4.</p>")
        .arg(qRound(scale() * 100))
        .arg(session.sound().isOn() ? tr("en marche") : tr("coupé"))
        .arg(session.appearance().highContrast() ? tr("oui") : tr("non"))
        .arg(ownName(spoken()));
}

void Classroom::showHelp() {
    // A second request raises the dialog open instead.
    if (raiseOpenDialog())
        return;
    QDialog *dialog = openDialogFor(QStringLiteral("Aide"), tr("Aide : touches et options"));
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QLabel(stateText() + helpText());
    text->setObjectName(QStringLiteral("TexteAide"));
    text->setTextFormat(Qt::RichText);
    // No wrapping, so the text asks for its natural width and the scroll area decides whether it
    // fits.
    text->setWordWrap(false);
    // Whole where the screen has room for it; else it scrolls, its button
    // always in sight.
    auto *scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    // The room left for the text: two side margins, the button row and three vertical margins are
    // taken off the screen's room.
    const QSize room = dialogRoom(shownPage()) -
                       QSize(2 * layout->contentsMargins().left(),
                             buttons->sizeHint().height() + 3 * layout->contentsMargins().top());
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = text->sizeHint();
    // Example: text 600 pixels tall in a 500-pixel room gets the scroll bar's width added, so the
    // bar does not cover the text.
    if (wanted.height() > room.height())
        wanted.rwidth() += bar; // room for the scroll bar beside the text
    // Never larger than the room, so the Close button stays on screen.
    scroll->setMinimumSize(wanted.boundedTo(room));
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The dialog deletes itself when it closes, which also clears m_dialog.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
    buttons->button(QDialogButtonBox::Close)->setFocus();
}

bool Classroom::eventFilter(QObject *watched, QEvent *event) {
    // Input to the course's window while a side window is open is swallowed.
    if (blockedByWindowAbove(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Only what is typed on a page or in the laboratory: the list and the
        // help have their own keys.
        auto *widget = qobject_cast<QWidget *>(watched);
        // Keys typed in the list of pages or the help go to them untouched.
        if (!widget || !(qobject_cast<tk::HostWindow *>(widget->window()) ||
                         widget->window() == laboratory() || widget->window() == practice()))
            break;
        // A key handled by a teacher's action goes no further.
        if (handleKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    }
    case QEvent::Hide:
        // Leaving the page ends its pause: the next page's animations run.
        if (m_paused && watched == m_paused.data())
            endPause();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool Classroom::canPause() const {
    // Also the applies test of the pause key: when false, P reaches the widget that has the focus.
    return onPage() && (isPaused() || hasAnimation(shownPage()));
}

bool Classroom::onPage() const {
    return !windowAbove();
}

QList<tk::SideWindow *> Classroom::sideWindows() const {
    QList<tk::SideWindow *> shown;
    if (lab::Laboratory *lab = laboratory())
        shown << lab;
    if (exercises::Practice *exercises = practice())
        shown << exercises;
    return shown;
}

tk::SideWindow *Classroom::windowAbove() const {
    const QList<tk::SideWindow *> shown = sideWindows();
    return shown.isEmpty() ? nullptr : shown.first();
}

lab::Laboratory *Classroom::laboratory() const {
    // A laboratory made but hidden counts as none.
    return m_laboratory && m_laboratory->isVisible() ? m_laboratory.data() : nullptr;
}

void Classroom::toggleLaboratory() {
    if (lab::Laboratory *lab = laboratory())
        lab->close();
    else
        openLaboratory();
}

void Classroom::openLaboratory() {
    if (lab::Laboratory *lab = laboratory()) {
        // Already shown, it comes forward and its case is left as it is.
        lab->bringForward();
        return;
    }
    tk::Session &session = m_course.session();
    if (!m_laboratory) {
        // Made once, as a child of the course's window; later opens show the same laboratory
        // again.
        m_laboratory = new lab::Laboratory(session, &session.window());
        connect(m_laboratory, &lab::Laboratory::closed, this, &Classroom::laboratoryClosed);
    }
    // Opening the laboratory closes the list of pages or the help.
    if (m_dialog)
        m_dialog->close();
    // The case of the page the learner left; the same case opens as it was
    // left, with the values the learner gave it, in this run or the last.
    if (const int preset = presetFor(shownPage()); preset != m_laboratoryPreset) {
        m_laboratory->startOn(preset);
        const QString kept = m_settings.laboratoryCase();
        const lab::CaseRead read = lab::readCase(kept.toStdString());
        // The kept circuit is restored only when it is not empty, reads without fault and belongs
        // to the same case.
        if (!kept.isEmpty() && read.fault == lab::CaseRead::None && read.preset == preset)
            m_laboratory->setCircuit(read.circuit, read.preset);
        m_laboratoryPreset = preset;
    }
    // Called before the laboratory shows, while the page still has the focus to be noted.
    leavePage();
    m_laboratory->showAbove(session.appearance().fullScreen());
}

void Classroom::keepLaboratoryCase() {
    // Saved only after the laboratory was opened on a case; the case written is the bench's
    // current one.
    if (m_laboratory && m_laboratoryPreset >= 0)
        m_settings.setLaboratoryCase(QString::fromStdString(
            lab::caseText(m_laboratory->circuit(), m_laboratory->bench().preset())));
}

void Classroom::leavePage() {
    // Only the first window above the page: the focus goes back where the page had it.
    if (windowAbove())
        return;
    // Noted before the side window takes the focus.
    m_focusOnPage = QApplication::focusWidget();
    // The page waits as it was left: its animation stops until the learner comes back.
    tk::Session &session = m_course.session();
    // Records whether the side window did the pausing: a pause the teacher made before stays after
    // the windows close.
    m_pausedAbovePage = !session.clock().isPaused();
    if (m_pausedAbovePage)
        session.clock().setPaused(true);
}

void Classroom::backToPage() {
    // The exercises wait under the laboratory that they opened.
    if (exercises::Practice *shown = practice()) {
        // Closing the laboratory opened from the exercises gives back the exercises, not the page.
        shown->bringForward();
        return;
    }
    if (lab::Laboratory *lab = laboratory()) {
        lab->bringForward();
        return;
    }
    tk::Session &session = m_course.session();
    // The clock resumes only if leavePage paused it.
    if (m_pausedAbovePage)
        session.clock().setPaused(false);
    m_pausedAbovePage = false;
    if (tk::PageWindow *page = shownPage())
        page->bringToFront();
    // The focus goes back only to a widget that still exists and is visible.
    if (m_focusOnPage && m_focusOnPage->isVisible())
        m_focusOnPage->setFocus(Qt::OtherFocusReason);
}

void Classroom::laboratoryClosed() {
    // Saved at each close, so a crash later keeps the last case.
    keepLaboratoryCase();
    backToPage();
}

exercises::Practice *Classroom::practice() const {
    return m_practice && m_practice->isVisible() ? m_practice.data() : nullptr;
}

void Classroom::togglePractice() {
    if (exercises::Practice *shown = practice())
        shown->close();
    else
        openPractice();
}

void Classroom::openPractice(std::optional<NewSeries> series) {
    tk::Session &session = m_course.session();
    if (!m_practice) {
        // Made once, as a child of the course's window.
        m_practice = new exercises::Practice(session, &session.window());
        // The series and its score where the learner left them, in this run or the last.
        if (const auto kept = m_settings.exerciseProgress())
            m_practice->resume(*kept);
        connect(m_practice, &exercises::Practice::closed, this, &Classroom::backToPage);
        connect(m_practice, &exercises::Practice::progressChanged, this,
                [this] { m_settings.setExerciseProgress(m_practice->progress()); });
        connect(m_practice, &exercises::Practice::showInLaboratory, this,
                [this](const lab::Circuit &circuit, const QString &origin) {
                    // The laboratory opens above the exercises; leavePage returns at once, as the
                    // exercises are already above the page.
                    openLaboratory();
                    // Case -1 sets the circuit without a case of the course's pages.
                    m_laboratory->setCircuit(circuit, -1, origin);
                });
    }
    if (series)
        m_practice->newSeries(series->topic, series->seed);
    if (exercises::Practice *shown = practice()) {
        // Already shown: it comes forward, and leavePage is not called a second time.
        shown->bringForward();
        return;
    }
    if (m_dialog)
        m_dialog->close();
    leavePage();
    m_practice->showAbove(session.appearance().fullScreen());
}

bool Classroom::blockedByWindowAbove(QObject *watched, QEvent *event) const {
    tk::SideWindow *above = windowAbove();
    if (!above)
        return false;
    switch (event->type()) {
    // Only input events are blocked; paint, resize and close events pass, so the course's window
    // still draws and can be closed.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    // The course's window waits behind the laboratory or the exercises, as
    // behind a dialog, but its close still ends the course.
    auto *widget = qobject_cast<QWidget *>(watched);
    // Widgets of the side windows and the dialogs are not blocked.
    if (!widget || !qobject_cast<tk::HostWindow *>(widget->window()))
        return false;
    // A click on the course's window brings the window above forward; the rest of that click is
    // swallowed.
    if (event->type() == QEvent::MouseButtonPress)
        above->bringForward();
    return true;
}

bool Classroom::handleKey(QKeyEvent *key) {
    // Only these four modifiers count: the keypad modifier is dropped, so the keypad's + also
    // zooms.
    const QKeyCombination pressed(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                      Qt::ShiftModifier | Qt::MetaModifier),
                                  Qt::Key(key->key()));
    // A letter alone belongs to the box that takes typing, if it has the focus.
    const bool letter = pressed.keyboardModifiers() == Qt::NoModifier &&
                        pressed.key() >= Qt::Key_A && pressed.key() <= Qt::Key_Z;
    // With an editable box focused, a plain letter is typed there, not taken as a key.
    if (letter && takesLetters(QApplication::focusWidget()))
        return false;
    for (qsizetype i = 0; i < m_actions.size(); ++i) {
        QAction *action = m_actions.at(i);
        // The row at the action's index, which the constructor made in the table's order.
        const TeacherKey &row = TeacherKeys[i];
        const QList<QKeySequence> keys = action->shortcuts();
        if (std::none_of(keys.begin(), keys.end(),
                         [pressed](const QKeySequence &k) { return matches(k, pressed); }))
            continue;
        // A key that does not apply now is not consumed, and no later row is tried.
        if (row.applies && !(this->*row.applies)())
            return false;
        // Every action is set not to repeat, so a held key's repeats are consumed without acting
        // again.
        if (!key->isAutoRepeat() || action->autoRepeat())
            action->trigger();
        return true;
    }
    return false;
}

} // namespace app
