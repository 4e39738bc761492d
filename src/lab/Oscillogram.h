#pragma once

#include "lab/model/Simulation.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace lab {

/// What the screen draws over the oscillograms: the cursor, and the run compared.
struct OscillogramOverlay {
    const Simulation *compared = nullptr; ///< drawn faintly under the run, on its scale
    std::optional<double> cursor;         ///< µs
};

/// \brief The laboratory's oscillograms: K, v1, i1, the magnetising current,
/// the flux and v2 (and i2 with a load), one band each, over a time axis in
/// µs, drawn up to a chosen instant so that they can grow as the course's do.
///
/// One routine paints them on any painter: the widget, a PNG, an SVG. Each
/// band carries its scale at the left (its top value, 0, its bottom where it
/// goes below 0) and a row above its traces for what is written about it.
///
/// On the screen besides: a cursor at an instant, set by the mouse or moved
/// by the arrows, with every trace's value there; and, faintly under the
/// run, a run to compare it with. Both are the bench's: the widget asks for
/// a cursor (cursorRequested()) and shows the one it is given (setCursor()).
class Oscillogram final : public QWidget {
    Q_OBJECT
public:
    /// A colour as it is shown (the course's, or in high contrast).
    using Colours = std::function<QColor(const QColor &)>;

    using Overlay = OscillogramOverlay;

    explicit Oscillogram(QWidget *parent = nullptr);

    void setSimulation(std::shared_ptr<const Simulation> simulation);
    const Simulation *simulation() const { return m_simulation.get(); }
    /// Draws the traces from 0 to \a t (µs); the whole run from its duration on.
    void setShownUntil(double t);
    double shownUntil() const { return m_until; }
    void setColours(Colours colours);

    /// The cursor shown, at \a t (µs), or none.
    void setCursor(std::optional<double> t);
    std::optional<double> cursor() const { return m_cursor; }
    /// \brief The run drawn faintly under the one shown (the case before the
    /// last change), or none.
    void setCompared(const std::optional<Circuit> &circuit);
    const Simulation *compared() const { return m_compared.get(); }
    /// One move of the cursor by an arrow key: T / 80, a step of the drawing.
    double cursorStep() const;
    /// \brief What the cursor reads: the instant and every trace's value
    /// there (and the compared run's); empty without a cursor.
    QString reading() const;
    /// \brief What \a simulation (and \a compared, if any) reads at \a t:
    /// "t = 5,0 µs : K fermé, v1 10,0 V, i1 50,0 mA..."
    static QString reading(const Simulation &simulation, const Simulation *compared, double t);

    /// \brief Paints \a simulation from 0 to \a until in \a size (logical
    /// pixels) at the painter's origin, with \a font for its labels, and
    /// \a overlay over it.
    static void paint(QPainter &painter, const QSizeF &size, const Simulation &simulation,
                      double until, const QFont &font, const Colours &colours = {},
                      const Overlay &overlay = {});

    /// \brief The whole oscillograms, at the widget's size, as a picture for
    /// \a ratio, below the lines of \a header (the first in bold) if any.
    QImage image(double ratio, const QStringList &header = {}) const;
    /// \brief The whole oscillograms as a PNG file (at twice the widget's
    /// size) or an SVG file, below \a header; empty without a simulation.
    QByteArray png(const QStringList &header = {}) const;
    QByteArray svg(const QStringList &header = {}) const;

    QSize sizeHint() const override { return {640, 480}; }
    QSize minimumSizeHint() const override { return {320, 280}; }

signals:
    /// The learner put or moved the cursor to \a t (µs): a click, a drag, a key.
    void cursorRequested(double t);
    /// The learner took the cursor away (Suppr).
    void cursorCleared();
    /// \brief What the cursor reads, once the learner's moves pause: a key
    /// held or pressed again and again is said once, where it stops.
    void readingSettled(const QString &reading);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    /// The cursor asked at the instant under \a x (logical pixels).
    void requestAt(double x);
    void describe();
    /// The height that \a header takes above the traces, in logical pixels.
    int headerHeight(const QStringList &header) const;
    /// Paints \a header, then the traces below it.
    void paintWithHeader(QPainter &painter, const QStringList &header) const;

    std::shared_ptr<const Simulation> m_simulation;
    std::shared_ptr<const Simulation> m_compared;
    double m_until = 0;
    Colours m_colours;
    std::optional<double> m_cursor;
    QTimer *m_settle = nullptr; ///< the pause after which the reading is said
};

} // namespace lab
