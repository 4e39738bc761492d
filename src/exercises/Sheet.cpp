/*
 * Writes an exercise sheet and its answer key as a PDF. The exercises come from the seeded series,
 * and a local Writer lays them out top to bottom with a vertical cursor, moving to a new page when
 * the next block would not fit. Everything is painted into a QSaveFile inside an inner scope, so
 * painter and writer are destroyed before the commit. Any failure returns a message, and the empty
 * string means the sheet was written.
 */
#include "exercises/Sheet.h"

#include "exercises/ExerciseTexts.h"
#include "fonts/Fonts.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace exercises {

namespace {

// Gives the free function tr() under the context exercises::Sheet, so these strings are translated
// alongside the sheet's other texts.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(exercises::Sheet)
};

// An A4 page at 96 dots an inch: 794 × 1123, with margins of 2 cm.
constexpr int Resolution = 96;
constexpr int Margin = 76;

// Writes down the page, starting a new one where the next block does not fit.
class Writer {
public:
    Writer(QPdfWriter &pdf, QPainter &painter)
        : m_pdf(pdf), m_painter(painter), m_width(pdf.width() - 2 * Margin),
          m_bottom(pdf.height() - Margin) {}

    void text(const QString &text, const QFont &font, int after = 6, int indent = 0) {
        m_painter.setFont(font);
        // The height of 100000 is effectively unbounded, so boundingRect returns the full wrapped
        // height of the text at this width.
        const QRect room(Margin + indent, 0, m_width - indent, 100000);
        const QRect needed = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        // Making room before drawing keeps a wrapped paragraph whole on one page.
        roomFor(needed.height());
        m_painter.drawText(QRect(Margin + indent, m_y, m_width - indent, needed.height()),
                           Qt::TextWordWrap, text);
        m_y += needed.height() + after;
    }

    void picture(art::Picture picture, double largest) {
        const QSizeF natural = art::size(picture);
        // Fits the picture to the given width, but enlarges it by at most 1.6. For example, a
        // natural width of 300 with largest 360 gives a scale of 1.2, while a width of 100 gives
        // 1.6 rather than 3.6.
        const double scale = std::min(largest / natural.width(), 1.6);
        // The extra dot makes up for the truncation to int.
        const int height = int(natural.height() * scale) + 1;
        roomFor(height);
        // save and restore undo the translation and scaling, so later text is placed in page
        // coordinates.
        m_painter.save();
        m_painter.translate(Margin + 20, m_y);
        m_painter.scale(scale, scale);
        art::paint(picture, m_painter);
        m_painter.restore();
        m_y += height + 8;
    }

    void newPage() {
        m_pdf.newPage();
        m_y = Margin;
    }
    void keepTogether(int height) { roomFor(height); }
    void space(int height) { m_y += height; }

private:
    void roomFor(int height) {
        // On a fresh page nothing moves on, so a block taller than the page is drawn there instead
        // of opening empty pages.
        if (m_y + height > m_bottom && m_y > Margin)
            newPage();
    }

    QPdfWriter &m_pdf;
    QPainter &m_painter;
    int m_width;
    int m_bottom;
    int m_y = Margin;
};

} // namespace

QString writeSheet(const QString &path, const SheetRequest &request) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Texts::tr("Impossible d'écrire « %1 » : %2").arg(path, file.errorString());
    fonts::registerEmbedded();
    // A count of zero or less still gives one exercise.
    const std::vector<Exercise> drawn =
        series(request.topic, std::max(1, request.count), request.seed);
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(Resolution);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(
            Texts::tr("Transformateur d'impulsions : exercices, série %1").arg(request.seed));
        pdf.setCreator(QCoreApplication::applicationName());
        QPainter painter(&pdf);
        // Returning here leaves the QSaveFile uncommitted, so any existing file at the path stays
        // as it was.
        if (!painter.isActive())
            return Texts::tr("Impossible d'écrire « %1 »").arg(path);
        painter.setRenderHint(QPainter::Antialiasing);
        Writer page(pdf, painter);
        const QFont heading = fonts::font(fonts::Pt18, true);
        const QFont bold = fonts::font(fonts::Pt12, true);
        const QFont body = fonts::font(fonts::Pt12);
        const QString topic =
            request.topic ? texts::topicName(*request.topic) : Texts::tr("Tout le cours");

        page.text(Texts::tr("Transformateur d'impulsions : exercices"), heading, 4);
        page.text(Texts::tr("%1, série %2. Nom : ……………………………………").arg(topic).arg(request.seed),
                  body, 18);
        for (std::size_t n = 0; n < drawn.size(); ++n) {
            const Exercise &e = drawn[n];
            // Asks for 260 dots up front, so an exercise's title, statement and schematic tend to
            // start on the same page.
            page.keepTogether(260);
            page.text(Texts::tr("Exercice %1 : %2").arg(n + 1).arg(texts::title(e.kind)), bold);
            page.text(texts::statement(e), body, 8);
            page.picture(texts::schematic(e.kind), 360);
            for (std::size_t q = 0; q < e.questions.size(); ++q) {
                const Question &question = e.questions[q];
                // This is the yes/no form with circles to mark. A numeric question replaces it
                // with dots to write on and the tolerance.
                QString line = texts::asked(e, q) + Texts::tr("    oui    non    (entourez)");
                if (!question.yesNo)
                    //: on paper: what is asked, the dots where its answer is written, the tolerance
                    line = Texts::tr("%1 : ……………………………… %2")
                               .arg(texts::asked(e, q), texts::tolerance(question));
                page.text(line, body, 6, 16);
            }
            page.space(14);
        }

        // The answer key always starts on a page of its own after the exercises.
        page.newPage();
        page.text(Texts::tr("Corrigé : %1, série %2").arg(topic).arg(request.seed), heading, 14);
        for (std::size_t n = 0; n < drawn.size(); ++n) {
            const Exercise &e = drawn[n];
            page.keepTogether(90);
            page.text(Texts::tr("Exercice %1 : %2").arg(n + 1).arg(texts::title(e.kind)), bold);
            for (std::size_t q = 0; q < e.questions.size(); ++q) {
                const Question &question = e.questions[q];
                //: the answer key: what is asked, then its answer
                page.text(Texts::tr("%1 : %2").arg(texts::asked(e, q),
                                                   texts::shown(question.expected, question)),
                          body, 4, 16);
                for (const QString &step : texts::solution(e, q))
                    page.text(step, body, 4, 32);
            }
            page.space(12);
        }
    }
    // Only the commit replaces the file at the path, so a failed write leaves no half-written PDF.
    if (!file.commit())
        return Texts::tr("Impossible d'écrire « %1 » : %2").arg(path, file.errorString());
    return {};
}

} // namespace exercises
