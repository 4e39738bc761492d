#pragma once

#include "lab/model/Bench.h"
#include "lab/model/Bounds.h"
#include "lab/model/Circuit.h"
#include "lab/model/Playback.h"
#include "lab/model/Simulation.h"
#include "toolkit/SideWindow.h"

#include <QFileDialog>
#include <QList>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tk {
class Announcer;
class Session;
} // namespace tk

namespace lab {

class Oscillogram;
class Schematic;
class ValueControl;

/// \brief The laboratory: the circuit of the demagnetisation pages with its
/// values under the learner's hands, solved by the model at every change and
/// drawn as oscillograms, at once or step by step as the course draws them,
/// with the figures and the verdict beside them.
///
/// It is a window of its own above the course's; it takes the course's
/// scale, full screen, colours and silence from \a session. Closing it
/// (Escape, its button, the window's close) hides it and says so (closed()).
class Laboratory final : public tk::SideWindow {
    Q_OBJECT
public:
    Laboratory(tk::Session &session, QWidget *parent = nullptr);
    ~Laboratory() override;

    /// The circuit shown, and showing another (the presets do).
    const Circuit &circuit() const { return m_bench.circuit(); }
    /// \brief Shows \a circuit, a case of \a preset (an index of
    /// lab::presets()) or of the learner's own (-1, from a file, or from
    /// where \a origin says); an undoable change.
    void setCircuit(const Circuit &circuit, int preset = -1, const QString &origin = {});
    /// The case, its preset, its changes to undo and redo.
    const Bench &bench() const { return m_bench; }
    /// \brief Starts on the preset at \a preset, with nothing to undo (the
    /// case of the page it is opened from).
    void startOn(int preset);
    /// \brief The case to \a path as a small text file, and from one; a file
    /// that cannot be written or read, or is not a case, is said with why,
    /// and the values stay.
    bool saveCase(const QString &path);
    bool openCase(const QString &path);
    /// Back to the values of the preset (Réinitialiser).
    void resetCase();
    /// Ctrl+I: a screen reader reads the verdict, why, and every figure.
    void readDetails();
    /// Ctrl+Z and Ctrl+Shift+Z: the last change of a value undone, redone.
    void undo();
    void redo();
    /// Chooses the preset at \a index of lab::presets().
    void choosePreset(int index);
    const Simulation &simulation() const { return *m_simulation; }

    /// Follows the course's scale, full screen and colours.
    void applyAppearance() override;

    /// \brief Draws step by step from the start, at the chosen speed; pause
    /// stops and resumes, step draws one step, drawAll the whole run.
    void play();
    void togglePause();
    void step();
    void drawAll();
    bool isPlaying() const;
    /// The instant drawn up to, in µs.
    double shownUntil() const;
    /// One step of the drawing, in µs: T / 80 times the speed.
    double stepLength() const;

    /// What the learner reads beside the oscillograms.
    QString figuresText() const;
    QString verdictText() const;

    /// The exports, to \a path; false, and said, if the file cannot be written.
    bool exportPng(const QString &path);
    bool exportSvg(const QString &path);
    bool exportCsv(const QString &path);
    /// The values, figures and verdict to the clipboard.
    void copyFigures();

    ValueControl *control(Value value) const;
    Oscillogram *oscillogram() const { return m_plot; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void textsScaled(double zoom) override;
    int heightToGive() const override;

private:
    void build();
    /// The preset's name in its box, "(modifié)" once a value differs from it.
    void namePreset();
    /// The save and open dialogs of a case (Ctrl+S, Ctrl+O).
    void keepCase();
    void chooseCase();
    /// \brief The folder the dialogs open in: where the last file was
    /// written or read, while it can be written to, else the home folder.
    QString caseFolder();
    /// The case changed as a whole (a preset, undo, redo, reset): shown anew.
    void benchChanged();
    /// Shows and says what was done with a typed value (ValueControl::corrected).
    void tellCorrection(const QString &message);
    void setValue(Value value, double x);
    void recompute();
    /// The verdict in green, or in red for a saturation, as the course's colours are shown.
    void colourVerdict();
    void showValues();
    void tick();
    void setUntil(double t);
    void updateSchematic();
    /// The drawing as the playback has it: the timer, pause, the traces.
    void showPlayback();
    /// Beeps and says what a step drew: the saturation, the end of the run.
    void tellDrawn(const Playback::Stretch &drawn);
    /// \brief A file to save to or to open, in a dialog at the laboratory's
    /// scale; empty if the learner gave up.
    QString askPath(QFileDialog::AcceptMode mode, const QString &title, const QString &proposed,
                    const QString &filter);
    /// \brief Each box's name with its value ("Vitesse du tracé : × 2"),
    /// which a screen reader reads as it lands on the box.
    void nameBoxes();
    void chooseAndExport(const QString &filter, const QString &suffix,
                         bool (Laboratory::*write)(const QString &));
    /// Writes \a bytes (nothing to write fails) and says how it went, and why not.
    bool write(const QString &path, const QByteArray &bytes);
    /// What a picture of the oscillograms carries above them: the case, its values, the verdict.
    QStringList exportHeader() const;
    /// An area of the window that a screen reader names as a group.
    static QWidget *area(const QString &name);

    Bench m_bench;
    Playback m_playback; ///< how far the run is drawn, and whether it grows
    std::shared_ptr<const Simulation> m_simulation;
    QList<ValueControl *> m_controls;
    QComboBox *m_presets = nullptr;
    QLabel *m_presetsLabel = nullptr;
    QButtonGroup *m_demag = nullptr;
    QCheckBox *m_loaded = nullptr;
    QCheckBox *m_compare = nullptr; ///< Comparer: the run before each change drawn faintly
    Schematic *m_schematic = nullptr;
    Oscillogram *m_plot = nullptr;
    QLabel *m_figures = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_explanation = nullptr; ///< why the verdict is what it is
    QLabel *m_status = nullptr;
    /// What was done with a typed value that could not be used as it stood.
    QLabel *m_correction = nullptr;
    QComboBox *m_speed = nullptr;
    QLabel *m_speedLabel = nullptr;
    QPushButton *m_pause = nullptr;
    QTimer *m_timer = nullptr;
    QString m_lastVerdict;
    QString m_origin;     ///< where a case of no preset comes from, if not from a file
    QString m_lastFolder; ///< where the last file was written, proposed again
};

} // namespace lab
