#pragma once

#include "lab/ValueField.h"
#include "lab/model/Bounds.h"

#include <QObject>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSlider;

namespace lab {

/// \brief One value of the circuit under the learner's hands: its name, a
/// slider (on a logarithmic scale for values that span decades) and a field
/// with its unit and the French decimal comma, kept in step. PageUp and
/// PageDown move either to the next round value; a screen reader reads the
/// slider's value, not its position.
class ValueControl final : public QObject {
    Q_OBJECT
public:
    /// Puts the name, the slider and the field in \a row of \a grid.
    ValueControl(Value value, QGridLayout *grid, int row, QObject *parent = nullptr);

    Value value() const { return m_value; }
    double current() const;
    /// Shows \a x (clamped to the bounds) without saying that it changed.
    void show(double x);
    void setEnabled(bool enabled);
    QSlider *slider() const { return m_slider; }
    QDoubleSpinBox *field() const { return m_field; }

    /// The slider's position for \a x, and the value at a position.
    int positionOf(double x) const;
    double valueAt(int position) const;

    /// The value as the field writes it, with its unit: "10,0 V".
    QString text() const;

signals:
    /// The learner moved the slider or changed the field.
    void changed(double x);
    /// \brief What the learner typed was not used as it stood: \a message
    /// says what was taken instead, to be shown and spoken.
    void corrected(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fromSlider(int position);
    void fromField(double x);
    void tellCorrection(const QString &typed, double read, double taken);

    const Value m_value;
    const Bound m_bound;
    QLabel *const m_label;
    QSlider *const m_slider;
    ValueField *const m_field;
};

} // namespace lab
