#include "lab/Oscillogram.h"

#include "lab/LabTexts.h"
#include "palette/Palette.h"
#include "toolkit/Accessibility.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// One band of the oscillograms: its name, its colour, what it plots.
struct Trace {
    QString name;
    QColor colour;
    double Sample::*field;
    enum Kind { Switch, Voltage, Current, Flux } kind;
};

std::vector<Trace> tracesOf(const Circuit &circuit) {
    // The course's colours: K black, voltages blue, currents red, the flux light green.
    std::vector<Trace> traces = {
        {QStringLiteral("K"), palette::Black, &Sample::k, Trace::Switch},
        {QStringLiteral("v1"), palette::Blue, &Sample::v1, Trace::Voltage},
        {QStringLiteral("i1"), palette::Red, &Sample::i1, Trace::Current},
        {QStringLiteral("im"), palette::Red, &Sample::im, Trace::Current},
        {QStringLiteral("Flux"), palette::Lime, &Sample::flux, Trace::Flux},
        {QStringLiteral("v2"), palette::Blue, &Sample::v2, Trace::Voltage},
    };
    if (circuit.loaded)
        traces.push_back({QStringLiteral("i2"), palette::Red, &Sample::i2, Trace::Current});
    return traces;
}

// Beyond the rating: K closed in saturation, or D taking the saturated current.
bool saturated(const Sample &s, const Circuit &circuit) {
    return s.flux >= circuit.rating * (1 - 1e-9) && s.im > circuit.saturatingCurrent() * (1 + 1e-9);
}

// The span a band shows: from its lowest to its highest value, 0 included;
// a current that jumps when the core saturates is shown up to a third above
// its unsaturated peak, and drawn cut at the top of its band beyond that.
struct Span {
    double lo = 0;
    double hi = 1;
    bool cut = false;
};

Span spanOf(const Trace &trace, const std::vector<Sample> &samples, const Circuit &circuit) {
    if (trace.kind == Trace::Switch)
        return {0, 1, false};
    if (trace.kind == Trace::Flux)
        return {0, circuit.rating, false};
    Span span{0, 0, false};
    bool anySaturated = false;
    for (const Sample &s : samples) {
        const double v = s.*trace.field;
        if (trace.kind == Trace::Current && saturated(s, circuit)) {
            anySaturated = true;
            continue;
        }
        span.lo = std::min(span.lo, v);
        span.hi = std::max(span.hi, v);
    }
    if (anySaturated && (trace.field == &Sample::i1 || trace.field == &Sample::im)) {
        span.hi = std::max(span.hi, circuit.saturatingCurrent()) * 4 / 3;
        span.cut = true;
    }
    if (span.hi - span.lo < 1e-12)
        span.hi = span.lo + 1;
    return span;
}

// A value as its band labels it.
QString valueLabel(const Trace &trace, double v) {
    switch (trace.kind) {
    case Trace::Switch:
        return v > 0.5 ? QCoreApplication::translate("lab::Laboratory", "fermé")
                       : QCoreApplication::translate("lab::Laboratory", "ouvert");
    case Trace::Voltage:
        return texts::voltage(v);
    case Trace::Current:
        return texts::current(v);
    case Trace::Flux:
        return texts::number(v, 0) + QStringLiteral(" V.µs");
    }
    return {};
}

// The step of the time axis: 1, 2 or 5 times a power of ten, the smallest
// that leaves at most 10 intervals over \a span (so 5 to 10 of them) and
// room for each value (\a room tells whether values that far apart fit).
double timeStep(double span, const std::function<bool(double)> &room) {
    const double raw = span / 10;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (int tries = 0; tries < 12; ++tries, power *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (m * power * (1 + 1e-9) >= raw && room(m * power))
                return m * power;
    return span;
}

// The decimals of the time axis's values at \a step.
int stepDecimals(double step) {
    return step < 0.1 - 1e-12 ? 2 : step < 1 - 1e-12 ? 1 : 0;
}

// Where everything goes in a size, with a font: the left column of names and
// scales, the bands, each with a row of text above its traces, and the time
// axis with a row of ticks' values and a row below them.
struct Frame {
    double line = 0;   // the font's height
    double ascent = 0; // of its digits, near enough
    double left = 0;   // where the traces start
    double right = 0;
    double top = 0;
    double bottom = 0; // the time axis
    double band = 0;
    double duration = 1;
    bool valid = false;

    double xOf(double t) const { return left + t / duration * (right - left); }
    double tOf(double x) const { return (x - left) / (right - left) * duration; }
    // The row of text above band n's traces, and where its traces go.
    double rowOf(std::size_t n) const { return top + double(n) * band; }
    double areaTop(std::size_t n) const { return rowOf(n) + std::min(line * 1.1, band * 0.4); }
    double areaBottom(std::size_t n) const {
        return rowOf(n) + band - std::min(line * 0.35, band * 0.12);
    }
};

Frame frameOf(const QSizeF &size, const QFont &font, const Simulation &simulation,
              std::size_t traces) {
    const QFontMetricsF metrics(font);
    Frame f;
    f.line = metrics.height();
    f.ascent = metrics.ascent();
    f.left = metrics.horizontalAdvance(QStringLiteral("Flux 9999 V.µs")) + f.line * 0.5;
    f.right = size.width() - f.line;
    f.top = f.line * 0.25;
    f.bottom = size.height() - f.line * 2.3;
    f.duration = simulation.duration();
    f.band = (f.bottom - f.top) / double(std::max<std::size_t>(1, traces));
    f.valid = f.right - f.left >= 10 && f.bottom - f.top >= 10 && f.duration > 0;
    return f;
}

// A label of a band's scale: its value, its text, where it is wanted (the
// value's height) and where it is written, away from the others.
struct ScaleLabel {
    double value;
    QString text;
    double wanted;
    double y;
    int rank; // the first kept when the band is too low for all
};

// The labels at their values' heights, moved apart just enough to be read
// (at least \a gap between centres) and kept between \a from and \a to; those
// that still do not fit are left out, the least needed first.
std::vector<ScaleLabel> placed(std::vector<ScaleLabel> labels, double gap, double from, double to) {
    for (;;) {
        std::sort(labels.begin(), labels.end(),
                  [](const ScaleLabel &a, const ScaleLabel &b) { return a.wanted < b.wanted; });
        for (ScaleLabel &l : labels)
            l.y = std::clamp(l.wanted, from, to);
        for (std::size_t i = 1; i < labels.size(); ++i)
            labels[i].y = std::max(labels[i].y, labels[i - 1].y + gap);
        if (!labels.empty())
            labels.back().y = std::min(labels.back().y, to);
        for (std::size_t i = labels.size(); i-- > 1;)
            labels[i - 1].y = std::min(labels[i - 1].y, labels[i].y - gap);
        bool fits = labels.empty() || labels.front().y >= from - 1e-9;
        if (fits || labels.size() <= 1)
            return labels;
        labels.erase(std::max_element(
            labels.begin(), labels.end(),
            [](const ScaleLabel &a, const ScaleLabel &b) { return a.rank < b.rank; }));
    }
}

// A value as the cursor reads it.
QString readValue(const Trace &trace, const Sample &s) {
    return valueLabel(trace, s.*trace.field);
}

// A run's colour drawn faintly: halfway to the page's grey.
QColor faint(const QColor &c) {
    const QColor g = palette::PageGrey;
    return QColor((c.red() + g.red()) / 2, (c.green() + g.green()) / 2, (c.blue() + g.blue()) / 2);
}

// A text on the page's grey, so that nothing drawn before shows through it.
void writeOnGrey(QPainter &painter, const QPointF &at, const QString &text,
                 const QFontMetricsF &metrics) {
    const QRectF box(at.x() - 1, at.y() - metrics.ascent(), metrics.horizontalAdvance(text) + 2,
                     metrics.height());
    painter.fillRect(box, palette::PageGrey);
    painter.drawText(at, text);
}

} // namespace

Oscillogram::Oscillogram(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Oscillogrammes"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab: its arrows move the cursor.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("lab::Laboratory", "Oscillogrammes"));
    tk::accessibility::showAsImage(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(400);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (m_cursor)
            emit readingSettled(reading());
    });
}

void Oscillogram::setSimulation(std::shared_ptr<const Simulation> simulation) {
    m_simulation = std::move(simulation);
    describe();
    update();
}

void Oscillogram::setShownUntil(double t) {
    if (t == m_until)
        return;
    m_until = t;
    update();
}

void Oscillogram::setColours(Colours colours) {
    m_colours = std::move(colours);
    update();
}

void Oscillogram::setCursor(std::optional<double> t) {
    if (t == m_cursor)
        return;
    m_cursor = t;
    describe();
    update();
}

void Oscillogram::setCompared(const std::optional<Circuit> &circuit) {
    if (!circuit)
        m_compared.reset();
    else if (m_compared && m_compared->circuit() == *circuit)
        return;
    else if (m_simulation && m_simulation->circuit() == *circuit)
        m_compared = m_simulation; // the run shown until now
    else
        m_compared = std::make_shared<const Simulation>(*circuit);
    describe();
    update();
}

double Oscillogram::cursorStep() const {
    return m_simulation ? m_simulation->circuit().T / 80 : 0;
}

QString Oscillogram::reading() const {
    if (!m_simulation || !m_cursor)
        return {};
    return reading(*m_simulation, m_compared.get(), *m_cursor);
}

QString Oscillogram::reading(const Simulation &simulation, const Simulation *compared, double t) {
    const auto values = [t](const Simulation &run) {
        const Sample s = run.at(t);
        QStringList read;
        for (const Trace &trace : tracesOf(run.circuit()))
            read << trace.name + u' ' + readValue(trace, s);
        return read.join(QStringLiteral(", "));
    };
    QString text = QCoreApplication::translate("lab::Laboratory", "t = %1 : %2")
                       .arg(texts::time(t), values(simulation));
    if (compared && t <= compared->duration())
        text += QCoreApplication::translate("lab::Laboratory", " ; précédent : %1")
                    .arg(values(*compared));
    return text;
}

void Oscillogram::describe() {
    if (!m_simulation)
        return;
    const QString words = texts::description(*m_simulation);
    const QString read = reading();
    setAccessibleDescription(read.isEmpty() ? words : read + QStringLiteral(". ") + words);
}

void Oscillogram::paint(QPainter &painter, const QSizeF &size, const Simulation &simulation,
                        double until, const QFont &font, const Colours &colours,
                        const Overlay &overlay) {
    const auto shown = [&colours](const QColor &c) { return colours ? colours(c) : c; };
    const Circuit &circuit = simulation.circuit();
    const double duration = simulation.duration();
    until = std::clamp(until, 0.0, duration);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), size), palette::PageGrey);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const std::vector<Trace> traces = tracesOf(circuit);
    const Frame frame = frameOf(size, font, simulation, traces.size());
    if (!frame.valid) {
        painter.restore();
        return;
    }
    const double line = frame.line;
    const double left = frame.left;
    const double right = frame.right;
    const double bottom = frame.bottom;
    const double width = right - left;
    const auto xOf = [&frame](double t) { return frame.xOf(t); };

    // The samples: about two to the pixel, and both sides of every switching
    // instant and event, so that edges are drawn upright.
    const std::vector<Sample> samples = simulation.samples(int(width * 2) + 2);
    std::vector<Sample> before;
    if (overlay.compared)
        before = overlay.compared->samples(int(width * 2) + 2);
    const bool cursor = overlay.cursor && *overlay.cursor >= 0 && *overlay.cursor <= duration;
    const double cursorX = cursor ? xOf(*overlay.cursor) : 0;

    const QColor grey = palette::Grey;
    const double half = frame.ascent * 0.5;
    QFont bold = font;
    bold.setBold(true);
    for (std::size_t n = 0; n < traces.size(); ++n) {
        const Trace &trace = traces[n];
        const Span span = spanOf(trace, samples, circuit);
        const double y0 = frame.rowOf(n);
        const double yTop = frame.areaTop(n);
        const double yBottom = frame.areaBottom(n);
        // Within its area: a current cut at the top, a compared run beyond
        // this one's scale, never over the row of text above.
        const auto yOf = [&](double v) {
            const double y = yBottom - (v - span.lo) / (span.hi - span.lo) * (yBottom - yTop);
            return std::clamp(y, yTop, yBottom);
        };
        const QColor colour = shown(trace.colour);

        // The periods, lightly, across the band's traces.
        if (circuit.periods <= 50) {
            painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
            for (int p = 1; p < circuit.periods; ++p)
                painter.drawLine(QPointF(xOf(p * circuit.T), yTop),
                                 QPointF(xOf(p * circuit.T), yBottom));
        }
        // The axis at 0.
        painter.setPen(QPen(grey, 1));
        painter.drawLine(QPointF(left, yOf(0)), QPointF(right, yOf(0)));
        if (trace.kind == Trace::Flux) {
            // The rating: the flux the core cannot pass.
            painter.setPen(QPen(shown(palette::Maroon), 1, Qt::DashLine));
            painter.drawLine(QPointF(left, yOf(circuit.rating)),
                             QPointF(right, yOf(circuit.rating)));
        }

        // The name, above its scale.
        painter.setFont(bold);
        painter.setPen(colour);
        painter.drawText(QPointF(line * 0.25, y0 + frame.ascent), trace.name);
        painter.setFont(font);

        // The scale: the top value, 0, and the bottom below 0, each with a
        // tick at its height; moved apart where the band is low.
        std::vector<ScaleLabel> scale;
        const double high = span.cut ? span.hi * 3 / 4 : span.hi;
        scale.push_back({high, valueLabel(trace, high), yOf(high), 0, 0});
        scale.push_back({0, valueLabel(trace, 0), yOf(0), 0, 1});
        if (span.lo < 0)
            scale.push_back({span.lo, valueLabel(trace, span.lo), yOf(span.lo), 0, 2});
        painter.setPen(shown(palette::Black));
        for (const ScaleLabel &l :
             placed(scale, frame.ascent * 1.05, std::max(y0 + line * 0.9, yTop - half) + half,
                    y0 + frame.band - half)) {
            painter.drawLine(QPointF(left - line * 0.25, l.wanted), QPointF(left, l.wanted));
            painter.drawText(
                QPointF(left - metrics.horizontalAdvance(l.text) - line * 0.35, l.y + half * 0.8),
                l.text);
        }

        const auto pointsOf = [&](const Simulation &run, const std::vector<Sample> &from,
                                  double upTo) {
            QList<QPointF> points;
            points.reserve(qsizetype(from.size()) + 1);
            for (const Sample &s : from) {
                if (s.t > upTo)
                    break;
                points.append({xOf(s.t), yOf(s.*trace.field)});
            }
            if (upTo < run.duration())
                points.append({xOf(upTo), yOf(run.at(upTo).*trace.field)});
            return points;
        };
        const auto stroke = [&painter](const QList<QPointF> &points) {
            // In short runs: a long polyline under a pen wider than a device
            // pixel (200 %) is stroked as one large shape, many times slower.
            constexpr qsizetype Run = 32;
            for (qsizetype from = 0; from + 1 < points.size(); from += Run)
                painter.drawPolyline(points.constData() + from,
                                     int(std::min(Run + 1, points.size() - from)));
        };
        // The run compared, faintly, under this one and on its scale, as
        // far as this one goes.
        if (overlay.compared) {
            painter.setPen(QPen(faint(colour), 1));
            stroke(pointsOf(*overlay.compared, before,
                            std::min(duration, overlay.compared->duration())));
        }
        // The trace, up to the instant shown.
        painter.setPen(QPen(colour, 1));
        stroke(pointsOf(simulation, samples, until));

        // What is written in the row above the traces: the cursor's reading,
        // and where a current leaves its band, its value, once, beside it.
        const double rowBase = y0 + frame.ascent;
        QRectF readBox;
        if (cursor) {
            QString read = readValue(trace, simulation.at(*overlay.cursor));
            if (n == 0)
                read = QCoreApplication::translate("lab::Laboratory", "t = %1 : %2")
                           .arg(texts::time(*overlay.cursor), read);
            if (overlay.compared && *overlay.cursor <= overlay.compared->duration())
                read += QCoreApplication::translate("lab::Laboratory", " (précédent : %1)")
                            .arg(readValue(trace, overlay.compared->at(*overlay.cursor)));
            const double w = metrics.horizontalAdvance(read);
            double x = cursorX + line * 0.3;
            if (x + w > size.width() - 1)
                x = std::max(left, cursorX - line * 0.3 - w);
            painter.setPen(shown(palette::Black));
            writeOnGrey(painter, QPointF(x, rowBase), read, metrics);
            readBox = QRectF(x, y0, w, line);
        }
        if (span.cut) {
            const auto first = std::find_if(samples.begin(), samples.end(), [&](const Sample &s) {
                return s.t <= until && saturated(s, circuit);
            });
            if (first != samples.end()) {
                const QString label =
                    QStringLiteral("→ ") + texts::current(simulation.figures().saturatedPeak);
                const double w = metrics.horizontalAdvance(label);
                double x = std::min(xOf(first->t) + line * 0.3, right - w);
                if (readBox.isValid() && x < readBox.right() + line * 0.5 &&
                    x + w > readBox.left() - line * 0.5)
                    x = readBox.right() + line * 0.5;
                if (x + w <= size.width()) {
                    painter.setPen(colour);
                    painter.drawText(QPointF(x, rowBase), label);
                }
            }
        }
    }

    // The time axis, in µs: 5 to 10 intervals of 1, 2 or 5 times a power
    // of ten, as many as their values leave room for.
    painter.setPen(QPen(shown(palette::Black), 1));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    const double step = timeStep(duration, [&](double candidate) {
        const QString widest = texts::number(duration, stepDecimals(candidate));
        return metrics.horizontalAdvance(widest) + line * 0.8 <= candidate / duration * width;
    });
    const int decimals = stepDecimals(step);
    const double tickBase = bottom + line * 0.3 + frame.ascent;
    for (int k = 0; k * step <= duration * (1 + 1e-9); ++k) {
        const double x = xOf(k * step);
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + line * 0.3));
        const QString label = texts::number(k * step, decimals);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, tickBase), label);
    }
    // Its unit at the left, under the scales.
    const QString unit = QCoreApplication::translate("lab::Laboratory", "t (µs)");
    painter.drawText(QPointF(left - metrics.horizontalAdvance(texts::number(0, 0)) / 2 -
                                 metrics.horizontalAdvance(unit) - line * 0.5,
                             tickBase),
                     unit);

    // Below: which run is which, while one is compared.
    if (overlay.compared) {
        const QString now = QCoreApplication::translate("lab::Laboratory", "actuel");
        const QString previous =
            QCoreApplication::translate("lab::Laboratory", "précédent (plus pâle)");
        const double base = tickBase + line;
        double x = right - metrics.horizontalAdvance(previous);
        painter.drawText(QPointF(x, base), previous);
        x -= line * 1.7;
        painter.setPen(QPen(faint(shown(palette::Black)), 1));
        painter.drawLine(QPointF(x, base - half), QPointF(x + line * 1.4, base - half));
        x -= line + metrics.horizontalAdvance(now);
        painter.setPen(shown(palette::Black));
        painter.drawText(QPointF(x, base), now);
        x -= line * 1.7;
        painter.drawLine(QPointF(x, base - half), QPointF(x + line * 1.4, base - half));
    }

    // The cursor, over the bands.
    if (cursor) {
        painter.setPen(QPen(shown(palette::Purple), 1));
        painter.drawLine(QPointF(cursorX, frame.top), QPointF(cursorX, bottom));
    }
    painter.restore();
}

void Oscillogram::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!m_simulation) {
        painter.fillRect(rect(), palette::PageGrey);
        return;
    }
    paint(painter, size(), *m_simulation, m_until, font(), m_colours, {m_compared.get(), m_cursor});
    if (hasFocus()) {
        // The keyboard is here: a dotted frame, as around a focused control.
        painter.setPen(
            QPen(m_colours ? m_colours(palette::Black) : palette::Black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Oscillogram::requestAt(double x) {
    if (!m_simulation)
        return;
    const QFont font = this->font();
    const Frame frame =
        frameOf(size(), font, *m_simulation, tracesOf(m_simulation->circuit()).size());
    if (!frame.valid)
        return;
    emit cursorRequested(std::clamp(frame.tOf(x), 0.0, frame.duration));
    m_settle->start();
}

void Oscillogram::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        requestAt(event->position().x());
    else
        QWidget::mousePressEvent(event);
}

void Oscillogram::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        requestAt(event->position().x());
    else
        QWidget::mouseMoveEvent(event);
}

void Oscillogram::keyPressEvent(QKeyEvent *event) {
    if (!m_simulation) {
        QWidget::keyPressEvent(event);
        return;
    }
    const double duration = m_simulation->duration();
    // A step of the drawing; with Shift, ten (an eighth of a period). The
    // cursor goes to the next multiple of the step, from wherever the mouse put it.
    const double step = cursorStep() * (event->modifiers() & Qt::ShiftModifier ? 10 : 1);
    const double at = m_cursor.value_or(0);
    std::optional<double> to;
    switch (event->key()) {
    case Qt::Key_Right:
        to = m_cursor ? (std::floor(at / step + 1e-6) + 1) * step : 0;
        break;
    case Qt::Key_Left:
        to = m_cursor ? (std::ceil(at / step - 1e-6) - 1) * step : 0;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = duration;
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_cursor)
            emit cursorCleared();
        m_settle->stop();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    emit cursorRequested(std::clamp(*to, 0.0, duration));
    m_settle->start();
}

void Oscillogram::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void Oscillogram::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

namespace {

// The header's lines, each wrapped to \a width, the first in bold: where
// each goes, below the one before, and the font it is written in.
struct HeaderLine {
    QString text;
    QFont font;
    QRect place;
};
QList<HeaderLine> layOutHeader(const QStringList &header, const QFont &font, int width) {
    QList<HeaderLine> lines;
    const QFontMetrics metrics(font);
    const int margin = metrics.horizontalAdvance(u'0');
    int y = metrics.lineSpacing() / 2;
    for (qsizetype n = 0; n < header.size(); ++n) {
        QFont written = font;
        written.setBold(n == 0);
        const QRect place = QFontMetrics(written).boundingRect(
            QRect(margin, y, width - 2 * margin, 100000), Qt::TextWordWrap, header[n]);
        lines.append({header[n], written, QRect(margin, y, width - 2 * margin, place.height())});
        y += place.height();
    }
    return lines;
}

} // namespace

int Oscillogram::headerHeight(const QStringList &header) const {
    if (header.isEmpty())
        return 0;
    const QList<HeaderLine> lines = layOutHeader(header, font(), width());
    return lines.last().place.bottom() + QFontMetrics(font()).lineSpacing();
}

void Oscillogram::paintWithHeader(QPainter &painter, const QStringList &header) const {
    painter.setPen(m_colours ? m_colours(Qt::black) : QColor(Qt::black));
    for (const HeaderLine &line : layOutHeader(header, font(), width())) {
        painter.setFont(line.font);
        painter.drawText(line.place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
    }
    painter.translate(0, headerHeight(header));
    paint(painter, size(), *m_simulation, m_simulation->duration(), font(), m_colours);
}

QImage Oscillogram::image(double ratio, const QStringList &header) const {
    const QSize whole = size() + QSize(0, headerHeight(header));
    QImage picture((QSizeF(whole) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette::PageGrey);
    if (m_simulation) {
        QPainter painter(&picture);
        paintWithHeader(painter, header);
    }
    return picture;
}

QByteArray Oscillogram::png(const QStringList &header) const {
    if (!m_simulation)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return image(2, header).save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

QByteArray Oscillogram::svg(const QStringList &header) const {
    if (!m_simulation)
        return {};
    const QSize whole = size() + QSize(0, headerHeight(header));
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(whole);
    svg.setViewBox(QRect(QPoint(0, 0), whole));
    svg.setTitle(header.isEmpty() ? QCoreApplication::translate("lab::Laboratory",
                                                                "Transformateur d'impulsions : "
                                                                "oscillogrammes")
                                  : header.first());
    svg.setDescription(texts::description(*m_simulation));
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    paintWithHeader(painter, header);
    if (!painter.end())
        return {};
    return buffer.data();
}

} // namespace lab
