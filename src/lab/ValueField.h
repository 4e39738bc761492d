#pragma once

#include "lab/model/Bounds.h"

#include <QDoubleSpinBox>
#include <optional>

namespace lab {

/// \brief The field of one value: what the learner types is the value used.
///
/// A decimal comma or point, an exponent, the unit or none: "12.5", "12,5",
/// "1e2", "12,5 µs". The value is taken on Enter or when the field is left,
/// never at each digit. A number beyond a bound is brought to that bound, a
/// number finer than the field is rounded, and what is not a number gives
/// the value back: each time, corrected() says so. Escape while typing gives
/// the value back; a second Escape goes to the window.
class ValueField final : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit ValueField(const Bound &bound, QWidget *parent = nullptr);

    /// \brief The number that \a typed says, with either decimal mark and
    /// without \a unit; nothing when it is not one number.
    static std::optional<double> read(QString typed, const QString &unit);
    /// Whether the learner has typed something not yet taken.
    bool isEditing() const;

signals:
    /// \brief What the learner typed could not be used as it stood:
    /// \a typed is what was typed, \a read the number it says and \a taken
    /// what the field now holds (both NaN when it is not a number and the
    /// value was given back).
    void corrected(const QString &typed, double read, double taken);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void stepBy(int steps) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    /// Takes what was typed, corrected where it must be.
    void take();
    /// Shows the value again, as the field writes it.
    void showValue();
    QString typedText() const;

    const Bound m_bound;
};

} // namespace lab
