#pragma once

#include "exercises/model/Exercise.h"
#include "lab/model/Circuit.h"
#include "toolkit/SideWindow.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tk {
class Announcer;
class Session;
} // namespace tk

namespace lab {
class Schematic;
}

namespace exercises {

/// \brief "S'exercer": a series of exercises, one on screen at a time, with
/// its circuit in words and drawn, a field for each answer, and what the
/// program says of each answer: right with its computation, a typical
/// mistake named, a hint, then the worked solution.
///
/// It is a window of its own above the course's, at the course's scale and
/// in its colours (from \a session). Closing it (Escape, its button, the
/// window's close) hides it and says so (closed()); the series and its score
/// stay, and are told whenever they change (progressChanged()) so that they
/// can be kept between runs.
class Practice final : public tk::SideWindow {
    Q_OBJECT
public:
    Practice(tk::Session &session, QWidget *parent = nullptr);
    ~Practice() override;

    /// Takes up a series where it was left: its exercise, its score.
    void resume(const Progress &progress);
    /// \brief A new series about \a topic (the whole course if none), its
    /// values drawn from \a seed, or at random; the score starts again.
    void newSeries(std::optional<Topic> topic, std::optional<std::uint32_t> seed = {});
    const Progress &progress() const { return m_progress; }
    const Exercise &exercise() const { return m_series.at(std::size_t(m_progress.position)); }

    /// \brief Vérifier: reads every answer; one that cannot be read is said
    /// beside its field and counts for nothing; the others are told right,
    /// a typical mistake, or wrong with a hint (the solution on a second try).
    void checkAnswers();
    /// Indice: a hint for every answer not yet right.
    void giveHint();
    /// Solution: the worked solution of every answer; the exercise no longer counts as right.
    void showSolution();
    /// Exercice suivant: the next of the series, or a new series after the last.
    void next();

    /// The answer field of the question at \a index, or none for a yes or no.
    QLineEdit *field(int index) const;
    /// Chooses yes or no for the question at \a index.
    void chooseYesNo(int index, bool yes);
    /// What is said beside the field at \a index (why it cannot be read, right...).
    QString fieldMessage(int index) const;
    /// What the program said of the last answers.
    QString feedbackText() const;
    /// "3 réussis sur 5"
    QString scoreText() const;

    /// Follows the course's scale, full screen and colours.
    void applyAppearance() override;

signals:
    void progressChanged();
    /// \brief Voir au laboratoire: the laboratory is asked to show \a
    /// circuit, which comes from the exercise that \a origin names.
    void showInLaboratory(const lab::Circuit &circuit, const QString &origin);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void textsScaled(double zoom) override;

private:
    /// What is on screen for one answer.
    struct Row {
        QLabel *asked = nullptr;
        QLineEdit *field = nullptr;    ///< a number with its unit
        QButtonGroup *yesNo = nullptr; ///< or yes or no
        QLabel *message = nullptr;
        int wrongTries = 0;
        bool right = false;
    };

    void build();
    /// Shows the exercise at the series' position, its fields empty.
    void showExercise();
    /// The keyboard's order through the window, the exercise's answers included.
    void orderTabs();
    /// The series drawn again from the progress' topic and seed.
    void drawSeries();
    /// The exercise is counted once: done, and right if \a right.
    void count(bool right);
    void setFeedback(const QStringList &paragraphs);
    /// Each answer's message in green when it is right, else in the warning's colour.
    void colourMessages();
    void showScore();

    Progress m_progress;
    std::vector<Exercise> m_series;
    QList<Row> m_rows;
    bool m_counted = false;       ///< the exercise on screen is in the score
    bool m_solutionShown = false; ///< its solution was shown
    bool m_solved = false;        ///< every answer is right, or the solution shown
    QComboBox *m_topics = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_statement = nullptr;
    lab::Schematic *m_schematic = nullptr;
    QWidget *m_answers = nullptr;
    QGridLayout *m_answerGrid = nullptr;
    QHBoxLayout *m_exerciseRow = nullptr; ///< the exercise's text, and its schematic beside
    QHBoxLayout *m_wideRow = nullptr;     ///< or below it, when it is wide
    QLabel *m_tolerance = nullptr;
    QLabel *m_feedback = nullptr;
    QStringList m_said; ///< what the feedback says, paragraph by paragraph
    QScrollArea *m_feedbackArea = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_hint = nullptr;
    QPushButton *m_solution = nullptr;
    QPushButton *m_next = nullptr;
    bool m_arrivalUntold = false; ///< shown, and not yet said
};

} // namespace exercises
