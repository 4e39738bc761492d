/*
 * A spin box over one Bound that reads numbers with a comma or a point, an optional unit, blanks
 * and an exponent, and applies what is typed only on Enter, on leaving the field, on an arrow step
 * or on PageUp and PageDown. validate() lets partial and out-of-range numbers stand while they are
 * typed. take() then reads the text, clamps it and rounds it to the shown decimals, sets it and
 * rewrites the line. It emits corrected() when the value used differs from the one typed, or NaN
 * for both numbers when the text could not be read. Escape while typing restores the shown value
 * instead of reaching the window.
 */
#include "lab/ValueField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lab {
namespace {

// What is typed without its unit, and without blanks: "12,5 µs" → "12,5".
QString bare(QString typed, const QString &unit) {
    // The unit is removed only at the end, and blanks anywhere, so "1 000 V" gives "1000".
    typed = typed.trimmed();
    if (!unit.isEmpty() && typed.endsWith(unit))
        typed.chop(unit.size());
    typed.remove(QRegularExpression(QStringLiteral("\\s")));
    return typed;
}

// A number being typed: a sign, digits, one decimal mark, an exponent.
const QRegularExpression &partialNumber() {
    // Incomplete forms such as "-", "3," or "1e" match, so typing can go on; anything else is
    // refused outright.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?([eE][+-]?[0-9]*)?$"));
    return pattern;
}

} // namespace

ValueField::ValueField(const Bound &bound, QWidget *parent)
    : QDoubleSpinBox(parent), m_bound(bound) {
    setRange(bound.min, bound.max);
    setDecimals(bound.decimals);
    setSingleStep(bound.step);
    if (bound.logarithmic)
        setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    // The value changes once it is typed whole (Enter, or leaving the field),
    // not at each digit; the arrows change it at once.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
}

std::optional<double> ValueField::read(QString typed, const QString &unit) {
    typed = bare(typed, unit.trimmed());
    // A whole number needs digits on one side of the point, and after the exponent mark.
    static const QRegularExpression whole(
        QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)([eE][+-]?[0-9]+)?$"));
    typed.replace(u',', u'.');
    if (!whole.match(typed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double x = typed.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

QString ValueField::typedText() const {
    return bare(lineEdit()->text(), suffix().trimmed());
}

bool ValueField::isEditing() const {
    // The field is being edited while its line differs from the way value() is written.
    return typedText() != bare(textFromValue(value()), {});
}

QValidator::State ValueField::validate(QString &input, int &) const {
    const QString typed = bare(input, suffix().trimmed());
    if (!partialNumber().match(typed).hasMatch())
        return QValidator::Invalid;
    const std::optional<double> x = read(typed, {});
    // Example with one decimal: "2,34" rounds to 2.3, which is off by 0.04, so the text stays
    // Intermediate and take() rounds it and says so.
    if (!x || *x < minimum() || *x > maximum())
        return QValidator::Intermediate;
    // Finer than the field shows: taken rounded, and said, by take().
    const double unit = std::pow(10.0, -decimals());
    return std::abs(std::round(*x / unit) * unit - *x) < 1e-9 * std::max(1.0, std::abs(*x))
               ? QValidator::Acceptable
               : QValidator::Intermediate;
}

double ValueField::valueFromText(const QString &text) const {
    // Unreadable text keeps the current value.
    return read(text, suffix()).value_or(value());
}

// Example: bounds 0 to 20 with one decimal, typed "25": clamped to 20, set, and corrected("25",
// 25, 20) is emitted.
void ValueField::take() {
    if (!isEditing())
        return;
    const QString typed = typedText();
    const std::optional<double> x = read(typed, {});
    if (!x) {
        showValue();
        const double none = std::numeric_limits<double>::quiet_NaN();
        emit corrected(typed, none, none);
        return;
    }
    const double unit = std::pow(10.0, -decimals());
    // Clamping again after rounding keeps a value rounded at a bound from stepping just outside
    // it.
    const double taken = std::clamp(std::round(std::clamp(*x, minimum(), maximum()) / unit) * unit,
                                    minimum(), maximum());
    setValue(taken);
    showValue();
    if (std::abs(taken - *x) > 1e-9 * std::max(1.0, std::abs(*x)))
        emit corrected(typed, *x, taken);
}

void ValueField::showValue() {
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

void ValueField::stepBy(int steps) {
    // Taking the typed text first makes the arrows step from it rather than from the old value.
    take();
    QDoubleSpinBox::stepBy(steps);
}

bool ValueField::event(QEvent *event) {
    // Escape while typing is the field's; else the window's (it closes).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override only while editing sends Escape to keyPressEvent(); otherwise it
        // reaches the window's shortcut.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isEditing()) {
            event->accept();
            return true;
        }
    }
    return QDoubleSpinBox::event(event);
}

void ValueField::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (isEditing()) {
            showValue();
            selectAll();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        take();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A round step, as the slider's.
        take();
        // After take(), the round step starts from the typed value.
        setValue(nextRoundValue(m_bound, value(), event->key() == Qt::Key_PageUp ? 1 : -1));
        selectAll();
        event->accept();
        return;
    default:
        break;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void ValueField::focusOutEvent(QFocusEvent *event) {
    take();
    QDoubleSpinBox::focusOutEvent(event);
}

} // namespace lab
