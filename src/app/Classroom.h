#pragma once

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "exercises/model/Exercise.h"
#include "toolkit/Appearance.h"
#include "toolkit/Mark.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>

class QAction;
class QSettings;

class QKeyEvent;

namespace shell {
class Course;
}
namespace tk {
class PageWindow;
class SideWindow;
} // namespace tk
namespace lab {
class Laboratory;
}
namespace exercises {
class Practice;
}

namespace app {

/// \brief What a teacher asks of the course beyond the learner's walk: its
/// scale (Ctrl++, Ctrl+-, Ctrl+0, --echelle), full screen (F11), a pause of
/// the animation (Pause, P), going to a page (Ctrl+G, --page), the sound
/// (Ctrl+M, --sans-son) and the help (F1).
///
/// None of it changes the course for a learner who does not ask for it. The
/// scale and the sound chosen by the keys are kept in \a settings for the next
/// start; Ctrl+0 forgets the scale. The course is never shown larger than
/// the screen: a scale asked for that does not fit is lowered to the largest
/// step that does, and kept as asked for a larger screen.
class Classroom final : public QObject {
    Q_OBJECT
public:
    Classroom(shell::Course &course, QSettings &settings, const CommandLine &options = {});
    ~Classroom() override;

    /// The scales that Ctrl++ and Ctrl+- step through: 100 % to 300 % by 25 %.
    static constexpr double MinScale = Settings::MinScale;
    static constexpr double MaxScale = Settings::MaxScale;
    static constexpr double ScaleStep = tk::ZoomStep;

    /// The scale the pages are shown at.
    double scale() const;
    /// \brief Asks for \a scale (kept for the next start if \a remember):
    /// the pages take it, or the largest step below it that fits the screen.
    void setScale(double scale, bool remember = true);
    /// \brief What a later start asks of the running course: its page, its
    /// scale (for now), its silence and its contrast.
    void take(const CommandLine &options);
    /// \brief A later start asked for the course: its window in front (the
    /// help or the list of pages if one is open, else the laboratory, else
    /// the page) comes to the front with the activation token that start was
    /// given, or asks for attention where it has none (tk::activate).
    void comeForward(const QString &token);
    void zoomIn();
    void zoomOut();
    void resetScale();
    void toggleFullScreen();
    /// Pauses or resumes the animation of the page on screen, where it has one.
    void togglePause();
    bool isPaused() const;
    void toggleSound();
    /// \brief Ctrl+H: texts and traces in high contrast, or back to the
    /// course's colours; remembered for the next start.
    void toggleHighContrast();
    /// \brief The list of the pages; choosing one goes there (Course::goTo).
    void showPageList();
    void showHelp();
    /// \brief Ctrl+L: opens the laboratory above the page, or closes it;
    /// closing it gives back the page as it was left.
    void toggleLaboratory();
    void openLaboratory();
    /// \brief Ctrl+E: opens "S'exercer" above the page, or closes it;
    /// closing it gives back the page as it was left.
    void togglePractice();
    /// A new series of exercises: its topic (none: the whole course), its seed (none: at random).
    struct NewSeries {
        std::optional<exercises::Topic> topic;
        std::optional<std::uint32_t> seed;
    };
    /// Opens "S'exercer" on the series it was left at, or on a new \a series.
    void openPractice(std::optional<NewSeries> series = std::nullopt);
    /// \brief Opens "S'exercer" as the command line asks (--exercices): on a
    /// new series if it gives a seed or a theme.
    void openPracticeAsked(const CommandLine &options);
    /// The exercises' window, while it is on screen.
    exercises::Practice *practice() const;
    /// The laboratory, while it is on screen.
    lab::Laboratory *laboratory() const;
    /// \brief The windows on screen above the page, the laboratory first
    /// (opened from the exercises, it is above them).
    QList<tk::SideWindow *> sideWindows() const;
    /// The first of them, or none.
    tk::SideWindow *windowAbove() const;
    /// \brief Whether the page takes the teacher's page keys (not while the
    /// laboratory or the exercises are open).
    bool onPage() const;

    /// The window of the list of pages or of the help, while it is open (tests).
    QDialog *openDialog() const { return m_dialog; }

    /// The text of the help window: the keys and the options.
    static QString helpText();
    /// \brief The teacher's keys and what each does, in the order of their
    /// table, as the help and the usage list them.
    static QList<std::pair<QString, QString>> keyHelp();
    /// \brief The marks of the course's state that a page may show: the
    /// pause, the sound cut, the beeps that cannot be heard.
    static QList<tk::Mark> stateMarks();
    /// \brief The teacher's actions, one for each key of the table, with
    /// their keys (the course's own, then the desktop's standard ones).
    const QList<QAction *> &actions() const { return m_actions; }
    /// Whether the pause key applies now: an animation to pause or to resume.
    bool canPause() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *key);
    /// The timers go on and the pause mark goes.
    void endPause();
    void applyScale();
    /// The scale asked for, or the largest step below it that fits the screen.
    double fitting(double wanted) const;
    void setHighContrast(bool on, bool remember);
    /// A dialog of the course, \a name and \a title, at its scale (m_dialog).
    QDialog *openDialogFor(const QString &name, const QString &title);
    /// Brings the open dialog to the front, if one is open.
    bool raiseOpenDialog();
    /// What the help says of the scale, the sound and the contrast now.
    QString stateText() const;
    /// The laboratory's case kept for the next run.
    void keepLaboratoryCase();
    /// The sound on or off, and its mark on the pages.
    void setSoundOn(bool on);
    /// The mark of the sound on the pages: "Son coupé" while it is off, else
    /// whether the beeps can be heard here.
    void showSoundMark();
    /// No beep can be heard here: the pages say so, and the screen reader once.
    void beepsInaudible();
    /// Shows the pages at \a scale, and says so.
    void showAt(double scale);
    tk::PageWindow *shownPage() const;
    /// \brief A window opens above the page: the page's focus is noted and
    /// its animation waits.
    void leavePage();
    /// \brief A window above the page closed: the other one comes forward,
    /// or the page is given back, its animation going on, its focus back.
    void backToPage();
    void laboratoryClosed();
    /// \brief Whether \a event is the learner's input to the course's window
    /// while the laboratory or the exercises are open (it goes to them instead).
    bool blockedByWindowAbove(QObject *watched, QEvent *event) const;

    shell::Course &m_course;
    Settings m_settings;
    QList<QAction *> m_actions;        ///< the teacher's keys, in the order of their table
    QPointer<tk::PageWindow> m_paused; ///< the page whose animation is paused
    QPointer<QDialog> m_dialog;
    QPointer<lab::Laboratory> m_laboratory;
    QPointer<exercises::Practice> m_practice;
    QPointer<QWidget> m_focusOnPage; ///< where the focus goes back
    int m_laboratoryPreset = -1;     ///< the case it was last opened on
    bool m_pausedAbovePage = false;  ///< a window above the page paused the animation
    double m_wanted = MinScale;      ///< the scale asked for, which the screen may not fit
};

} // namespace app
