/*
 * Reads and writes the course's kept values through a QSettings that the caller owns and that
 * outlives this object, one key per value. Each value read back is checked against its type, range
 * or format; one that fails is treated as never kept. The exercise series is packed into one
 * string of five words separated by spaces and parsed back word by word, each word having to
 * convert.
 */
#include "app/Settings.h"

#include <QSettings>

namespace app {
namespace {

const QString ScaleKey = QStringLiteral("echelle");
const QString SoundKey = QStringLiteral("son");
const QString ContrastKey = QStringLiteral("contraste");
const QString LaboratoryCaseKey = QStringLiteral("labo/cas");
// The series of exercises: "theme graine numero reussis faits", the theme
// being "tout" or the topic's number.
const QString ExercisesKey = QStringLiteral("exercices/serie");

} // namespace

// A stored text that is not a number, or a number outside 1 to 3, gives nullopt: "5" and "abc"
// both read as no scale.
std::optional<double> Settings::scale() const {
    bool ok = false;
    const double kept = m_store.value(ScaleKey).toDouble(&ok);
    if (!ok || !isScale(kept))
        return std::nullopt;
    return kept;
}

void Settings::setScale(double scale) {
    m_store.setValue(ScaleKey, scale);
}

void Settings::forgetScale() {
    m_store.remove(ScaleKey);
}

bool Settings::soundOn() const {
    // A missing key reads as true, a fresh install making sound.
    return m_store.value(SoundKey, true).toBool();
}

void Settings::setSoundOn(bool on) {
    m_store.setValue(SoundKey, on);
}

bool Settings::highContrast() const {
    return m_store.value(ContrastKey, false).toBool();
}

void Settings::setHighContrast(bool on) {
    m_store.setValue(ContrastKey, on);
}

QString Settings::laboratoryCase() const {
    return m_store.value(LaboratoryCaseKey).toString();
}

void Settings::setLaboratoryCase(const QString &text) {
    m_store.setValue(LaboratoryCaseKey, text);
}

std::optional<exercises::Progress> Settings::exerciseProgress() const {
    // Splitting on single spaces: "tout 42 3 2 3" gives five words, while a doubled space adds an
    // empty word and the count no longer matches.
    const QStringList words = m_store.value(ExercisesKey).toString().split(u' ');
    if (words.size() != 5)
        return std::nullopt;
    exercises::Progress progress;
    bool ok[5] = {};
    // "tout" leaves the topic unset, meaning every topic.
    if (words[0] != u"tout") {
        const int topic = words[0].toInt(&ok[0]);
        // The number is an index into Topics, refused outside it.
        if (!ok[0] || topic < 0 || topic >= int(exercises::Topics.size()))
            return std::nullopt;
        progress.topic = exercises::Topics[std::size_t(topic)];
    }
    progress.seed = words[1].toUInt(&ok[1]);
    progress.position = words[2].toInt(&ok[2]);
    progress.right = words[3].toInt(&ok[3]);
    progress.done = words[4].toInt(&ok[4]);
    // Each number must convert, and Progress::isValid must accept the whole.
    if (!ok[1] || !ok[2] || !ok[3] || !ok[4] || !progress.isValid())
        return std::nullopt;
    return progress;
}

void Settings::setExerciseProgress(const exercises::Progress &progress) {
    // An unset topic is written "tout", so it reads back as unset.
    const QString topic =
        progress.topic ? QString::number(int(*progress.topic)) : QStringLiteral("tout");
    m_store.setValue(ExercisesKey, QStringLiteral("%1 %2 %3 %4 %5")
                                       .arg(topic)
                                       .arg(progress.seed)
                                       .arg(progress.position)
                                       .arg(progress.right)
                                       .arg(progress.done));
}

} // namespace app
