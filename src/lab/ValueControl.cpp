/*
 * Builds one value's row (a label, a slider and a ValueField) and keeps the slider and the field
 * in step both ways, emitting changed() with the field's value whenever the learner moves either.
 * The slider works in integer positions. Linear bounds give one position per step from the
 * minimum; logarithmic bounds spread LogPositions over the ratio max/min. positionOf() and
 * valueAt() convert between positions and values. show() sets both widgets with their signals
 * blocked, so a value set from outside is never reported back. A factory installed once gives the
 * slider an accessible interface that reads and sets the value in its unit, and the field's
 * corrections come back as messages through corrected().
 */
#include "lab/ValueControl.h"

#include "lab/LabTexts.h"
#include "lab/ValueField.h"

#include <QAccessibleWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace lab {

/// The slider of a value: a class of its own, so that a screen reader is
/// given the value, not the slider's position.
class ValueSlider final : public QSlider {
    Q_OBJECT
public:
    // Keeping the control lets the accessibility factory reach the owning ValueControl from the
    // slider alone.
    explicit ValueSlider(ValueControl *control) : QSlider(Qt::Horizontal), m_control(control) {}
    ValueControl *control() const { return m_control; }

private:
    ValueControl *const m_control;
};

namespace {

// Positions across any logarithmic range, however many decades it spans.
constexpr int LogPositions = 1000;

// What a screen reader reads of a value's slider: the value and its unit,
// and the bounds as numbers of the same unit.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(ValueSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider), m_control(slider->control()) {}

    // Handing out the value interface makes assistive tools ask currentValue() and the bounds
    // here; every other interface is the widget's own.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value's text is the field's, with its unit, so it matches what is shown.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return m_control->text();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return m_control->current(); }
    // Moving the slider fires its valueChanged, so fromSlider() then updates the field and emits
    // changed().
    void setCurrentValue(const QVariant &value) override {
        m_control->slider()->setValue(m_control->positionOf(value.toDouble()));
    }
    // The bounds are given in the value's unit, not in slider positions.
    QVariant maximumValue() const override { return bound(m_control->value()).max; }
    QVariant minimumValue() const override { return bound(m_control->value()).min; }
    QVariant minimumStepSize() const override { return bound(m_control->value()).step; }

private:
    ValueControl *const m_control;
};

// Answers only for ValueSlider objects; returning null leaves every other class to the other
// factories.
QAccessibleInterface *sliderAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("lab::ValueSlider"))
        if (auto *slider = qobject_cast<ValueSlider *>(object))
            return new SliderAccessible(slider);
    return nullptr;
}

// Linear example: min 0, max 20, step 0.5 gives 40 positions; lround absorbs a range that is not
// quite a multiple of the step.
int positionsOf(const Bound &b) {
    if (b.logarithmic)
        return LogPositions;
    return int(std::lround((b.max - b.min) / b.step));
}

} // namespace

ValueControl::ValueControl(Value value, QGridLayout *grid, int row, QObject *parent)
    : QObject(parent), m_value(value), m_bound(bound(value)), m_label(new QLabel),
      m_slider(new ValueSlider(this)), m_field(new ValueField(m_bound)) {
    // A function-local static runs the installation once, at the first control built, however many
    // rows are made.
    static const bool factory = [] {
        QAccessible::installFactory(sliderAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    const texts::ValueText text = texts::valueText(value);
    const QString name = texts::accessibleName(value);
    // The value's number suffixes the object names so that each row's widgets can be told apart by
    // name.
    const QString key = QString::number(int(value));
    //: a value's label: its symbol, then what it is ("E : tension d'alimentation")
    m_label->setText(tr("%1 : %2").arg(text.symbol, text.label));
    m_label->setToolTip(text.what);
    m_slider->setToolTip(text.what);
    m_field->setToolTip(text.what);
    m_label->setBuddy(m_field);
    m_slider->setObjectName(QStringLiteral("Curseur") + key);
    m_slider->setRange(0, positionsOf(m_bound));
    m_slider->setSingleStep(1);
    // A twentieth of the positions, at least 1. The event filter takes the PageUp and PageDown
    // keys, so this step serves the slider's other page moves.
    m_slider->setPageStep(std::max(1, positionsOf(m_bound) / 20));
    m_slider->setAccessibleName(name);
    m_slider->setMinimumWidth(m_slider->fontMetrics().horizontalAdvance(u'0') * 10);
    // The filter sees the slider's key presses before the slider handles them.
    m_slider->installEventFilter(this);
    m_field->setObjectName(QStringLiteral("Valeur") + key);
    if (!text.unit.isEmpty())
        m_field->setSuffix(u' ' + text.unit);
    m_field->setAccessibleName(name);
    grid->addWidget(m_label, row, 0);
    grid->addWidget(m_slider, row, 1);
    grid->addWidget(m_field, row, 2);
    // Each handler blocks the other widget while it updates it, so a change does not echo back and
    // forth.
    connect(m_slider, &QSlider::valueChanged, this, &ValueControl::fromSlider);
    connect(m_field, &QDoubleSpinBox::valueChanged, this, &ValueControl::fromField);
    connect(m_field, &ValueField::corrected, this, &ValueControl::tellCorrection);
}

QString ValueControl::text() const {
    return m_field->textFromValue(m_field->value()) + m_field->suffix();
}

bool ValueControl::eventFilter(QObject *watched, QEvent *event) {
    // PageUp and PageDown on the slider: the next round value, as in the field.
    if (watched == m_slider && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // At a bound x equals the current value, so nothing is emitted. The key is consumed
            // either way, so QSlider's own page step never runs.
            const double x = nextRoundValue(m_bound, current(), key == Qt::Key_PageUp ? 1 : -1);
            if (x != current()) {
                // show() blocks signals, so changed() is emitted here with the field's value after
                // its rounding.
                show(x);
                emit changed(m_field->value());
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ValueControl::tellCorrection(const QString &typed, double read, double taken) {
    const texts::ValueText name = texts::valueText(m_value);
    const QString unit = name.unit.isEmpty() ? QString() : u' ' + name.unit;
    const QString as = typed + unit;
    QString message;
    // The field reports an unreadable text with NaN as both numbers. Otherwise a read value
    // outside the bounds means it was clamped, and one inside means it was rounded. Each message
    // quotes text(), the value now shown.
    if (std::isnan(taken))
        message =
            tr("%1 : « %2 » n'est pas un nombre ; %1 reste à %3.").arg(name.symbol, typed, text());
    else if (read > m_bound.max)
        message = tr("%1 : %2 dépasse la plus grande valeur ; %1 ramené à %3.")
                      .arg(name.symbol, as, text());
    else if (read < m_bound.min)
        message = tr("%1 : %2 est sous la plus petite valeur ; %1 ramené à %3.")
                      .arg(name.symbol, as, text());
    else
        message = tr("%1 : %2 arrondi à %3.").arg(name.symbol, as, text());
    emit corrected(message);
}

// The field holds the value; the slider's position is derived from it.
double ValueControl::current() const {
    return m_field->value();
}

int ValueControl::positionOf(double x) const {
    // Clamping first keeps the logarithm's ratio between 1 and max/min. Log example: bounds 1 to
    // 1000 with x = 10 gives log 10 / log 1000 × 1000 = 333. Linear example: min 0, step 0.5, x =
    // 3.2 gives lround(6.4) = 6.
    x = std::clamp(x, m_bound.min, m_bound.max);
    if (m_bound.logarithmic)
        return int(std::lround(std::log(x / m_bound.min) / std::log(m_bound.max / m_bound.min) *
                               LogPositions));
    return int(std::lround((x - m_bound.min) / m_bound.step));
}

double ValueControl::valueAt(int position) const {
    if (m_bound.logarithmic) {
        // Position 333 of 1 to 1000 gives 1000^0.333 ≈ 9.977, which one decimal rounds to 10.0, so
        // the slider lands on the values the field can show.
        const double x =
            m_bound.min * std::pow(m_bound.max / m_bound.min, double(position) / LogPositions);
        // Rounded as the field shows it.
        const double unit = std::pow(10.0, -m_bound.decimals);
        return std::clamp(std::round(x / unit) * unit, m_bound.min, m_bound.max);
    }
    // The last position can pass max when the range is not a multiple of the step, hence the
    // clamp.
    return std::clamp(m_bound.min + position * m_bound.step, m_bound.min, m_bound.max);
}

void ValueControl::show(double x) {
    const QSignalBlocker blockField(m_field);
    const QSignalBlocker blockSlider(m_slider);
    // The field is set first, so the slider follows the field's clamped and rounded value rather
    // than the raw x.
    m_field->setValue(x);
    m_slider->setValue(positionOf(m_field->value()));
}

void ValueControl::setEnabled(bool enabled) {
    m_label->setEnabled(enabled);
    m_slider->setEnabled(enabled);
    m_field->setEnabled(enabled);
}

void ValueControl::fromSlider(int position) {
    const double x = valueAt(position);
    {
        // With the field blocked, fromField() does not run and pull the slider back to the
        // position of the rounded value.
        const QSignalBlocker block(m_field);
        m_field->setValue(x);
    }
    emit changed(m_field->value());
}

void ValueControl::fromField(double x) {
    {
        // With the slider blocked, fromSlider() does not turn the position back into a value and
        // overwrite the typed one.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(positionOf(x));
    }
    emit changed(x);
}

} // namespace lab

#include "ValueControl.moc"
