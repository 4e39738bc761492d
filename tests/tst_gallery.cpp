// The gallery writes a picture of every state of the course, or a printed
// handout with a page per state.

#include "gallery/Gallery.h"
#include "shell/PageId.h"
#include "support/Names.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a tool of poppler-utils prints.
QString run(const QString &tool, const QStringList &arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A timeout after 60 s or a nonzero exit gives an empty string, so the caller's pattern checks
    // fail instead of reading partial output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The heading of the handout's page for a state ("08-incomp-fin"): the
// number of its course page and the page's title, or the title alone for the
// title page.
QString headingOf(const QString &state) {
    // The first two characters are the course page's number, so "08-incomp-fin" gives 8 and
    // "00-debut" gives 0; a name without two leading digits also gives 0 and is treated as the
    // title page.
    const int number = state.left(2).toInt();
    const QString title = shell::pageTitle(shell::pageAt(number));
    // Page 8 gives "8. " followed by its title; page 0 gives the title with no number.
    return number == 0 ? title : QStringLiteral("%1. %2").arg(number).arg(title);
}

} // namespace

class GalleryTest final : public QObject {
    Q_OBJECT
private slots:
    void writesEveryState() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Writes one PNG per state into the temporary folder, named after the state, and returns
        // the list of what it wrote.
        const QStringList written = gallery::writeAll(dir.path());
        const QStringList names = gallery::stateNames();
        QCOMPARE(written.size(), names.size());
        for (const QString &name : names) {
            const QImage image(dir.filePath(name + u".png"));
            // The state's name is the failure message, so a missing or unreadable picture says
            // which state it was.
            QVERIFY2(!image.isNull(), qPrintable(name));
        }
        // Two states are pinned to exact pixel sizes, so a change in the default rendering size of
        // either picture fails here.
        QCOMPARE(QImage(dir.filePath(u"00-debut.png"_s)).size(), QSize(566, 316));
        QCOMPARE(QImage(dir.filePath(u"08-incomp-fin.png"_s)).size(), QSize(634, 455));
    }

    // Rows marked invalid leave handout, path and scale empty because the test returns before
    // fetching them; rows that give no language expect "fr".
    void readsTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("handout");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("language");
        QTest::newRow("pictures") << names({"out"}) << true << false << "out"
                                  << ""
                                  << "fr";
        QTest::newRow("pictures at a scale")
            << names({"out", "--scale", "1.5"}) << true << false << "out"
            << "1.5"
            << "fr";
        QTest::newRow("handout") << names({"--pdf", "cours.pdf"}) << true << true << "cours.pdf"
                                 << ""
                                 << "fr";
        // No arguments at all, with neither a folder nor --pdf, is refused.
        QTest::newRow("nothing") << QStringList{} << false << false << ""
                                 << ""
                                 << "fr";
        QTest::newRow("handout without its file") << names({"--pdf"}) << false << false << ""
                                                  << ""
                                                  << "fr";
        // A handout cannot take --scale, even though each option is accepted alone.
        QTest::newRow("handout at a scale")
            << names({"--pdf", "cours.pdf", "--scale", "2"}) << false << false << ""
            << ""
            << "fr";
        QTest::newRow("scale without its number")
            << names({"out", "--scale"}) << false << false << ""
            << ""
            << "fr";
        QTest::newRow("scale not a number")
            << names({"out", "--scale", "deux"}) << false << false << ""
            << ""
            << "fr";
        // Zero is refused as a scale, unlike "1.5" and "2".
        QTest::newRow("scale zero") << names({"out", "--scale", "0"}) << false << false << ""
                                    << ""
                                    << "fr";
        QTest::newRow("two folders") << names({"out", "autre"}) << false << false << ""
                                     << ""
                                     << "fr";
        QTest::newRow("pictures in English")
            << names({"out", "--langue", "en"}) << true << false << "out"
            << ""
            << "en";
        // Options may come before --pdf; their order does not matter.
        QTest::newRow("handout in German")
            << names({"--langue", "de", "--pdf", "cours.pdf"}) << true << true << "cours.pdf"
            << ""
            << "de";
        QTest::newRow("an unknown language")
            << names({"out", "--langue", "it"}) << false << false << ""
            << ""
            << "";
        QTest::newRow("a language without its name")
            << names({"out", "--langue"}) << false << false << ""
            << ""
            << "";
        // An argument that looks like an unknown option is refused rather than taken as the
        // folder's name.
        QTest::newRow("an option for a folder") << names({"--png", "out"}) << false << false << ""
                                                << ""
                                                << "fr";
    }
    void readsTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        // An empty optional means the arguments were refused.
        const std::optional<gallery::Request> request = gallery::parseArguments(arguments);
        QCOMPARE(request.has_value(), valid);
        // For refused arguments only the refusal is checked; the other columns are not fetched.
        if (!valid)
            return;
        QFETCH(bool, handout);
        QFETCH(QString, path);
        QFETCH(QString, scale);
        QCOMPARE(request->output == gallery::Request::Output::Handout, handout);
        QCOMPARE(request->path, path);
        // The scale stays the text given, and is empty when --scale is absent.
        QCOMPARE(request->scale, scale);
        QFETCH(QString, language);
        QCOMPARE(app::code(request->language), language);
    }

    // Read back with poppler-utils: one A4 landscape page per state, in the
    // order of the pictures, each headed with its page's number and title;
    // texts are text; pictures and oscillograms are at print resolution,
    // lossless and never smoothed by the reader.
    void writesTheHandout() {
        for (const QString &tool : ::names({"pdfinfo", "pdftotext", "pdfimages"})) {
            // The test is skipped, not failed, when any of the three readers is missing.
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("pdfinfo, pdftotext and pdfimages (Debian's poppler-utils) are needed "
                      "to read the handout back");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"cours.pdf"_s);
        const QStringList names = gallery::stateNames();
        // writeHandout returns the number of pages written, which must be one per state.
        QCOMPARE(gallery::writeHandout(file), names.size());

        // With -l, pdfinfo also prints a "Page N size:" line for each page from 1 to N, and the
        // loop below counts those lines.
        const QString info = run(u"pdfinfo"_s, {u"-l"_s, QString::number(names.size()), file});
        const auto line = [&info](const QString &pattern) {
            // MultilineOption lets ^ and $ match at each line of pdfinfo's report.
            return info.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
        };
        QVERIFY2(line(QStringLiteral("^Pages:\\s+%1$").arg(names.size())), qPrintable(info));
        QVERIFY(line(u"^Title:\\s+Transformateur d'impulsions$"_s));
        int sized = 0;
        for (const QRegularExpressionMatch &size :
             QRegularExpression(u"^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"_s,
                                QRegularExpression::MultilineOption)
                 .globalMatch(info)) {
            // The width is 842 pts and the height 595 pts, so the page is A4 turned to landscape;
            // rounding absorbs the fractional points that pdfinfo prints.
            QCOMPARE(qRound(size.captured(1).toDouble()), 842); // A4 across
            QCOMPARE(qRound(size.captured(2).toDouble()), 595);
            ++sized;
        }
        // Exactly one size line per state proves the page count from another angle.
        QCOMPARE(sized, names.size());

        // pdftotext ends every page with a form feed.
        const QStringList pages = run(u"pdftotext"_s, {file, u"-"_s}).split(u'\f');
        // The form feed after the last page leaves one empty piece at the end, hence names.size()
        // + 1.
        QCOMPARE(pages.size(), names.size() + 1);
        for (int i = 0; i < names.size(); ++i) {
            // The heading is the first line of the page's trimmed text; both sides are simplified
            // so that differences in spacing do not count.
            const QString heading = pages[i].trimmed().section(u'\n', 0, 0);
            QCOMPARE(heading.simplified(), headingOf(names[i]).simplified());
        }
        const auto textOf = [&](const QString &state) {
            // An unknown state gives index -1, and value() then returns an empty string, so the
            // check fails instead of reading out of range.
            return pages.value(names.indexOf(state)).simplified();
        };
        QVERIFY(textOf(u"01-fonction-arrivee"_s).contains(u"permet la transmission d'un signal"));
        // The navigation buttons mean nothing on paper.
        for (const QString &state : names)
            for (const char *button : {"Page suivante", "Page précédente", "Quitter le programme"})
                QVERIFY2(!textOf(state).contains(QString::fromUtf8(button)),
                         qPrintable(state + u": " + QString::fromUtf8(button)));
        QVERIFY(textOf(u"08-incomp-fin"_s).contains(u"Les impulsions de sortie sont raccourcies"));
        QVERIFY(textOf(u"11-applic-calculs"_s).contains(u"BTW66-400"));

        // The title page (a photograph on a plotting surface, an emblem in an
        // image box) and an oscillogram page with its circuit diagram.
        for (const QString &state : ::names({"00-debut", "08-incomp-fin"})) {
            // pdfimages numbers pages from 1, while indexOf counts from 0.
            const QString page = QString::number(names.indexOf(state) + 1);
            // page num type width height color comp bpc enc interp object ID x-ppi ...
            const QStringList images =
                run(u"pdfimages"_s, {u"-list"_s, u"-f"_s, page, u"-l"_s, page, file})
                    .split(u'\n', Qt::SkipEmptyParts)
                    .mid(2);
            // Each of these pages must carry at least one image.
            QVERIFY2(!images.isEmpty(), qPrintable(state));
            for (const QString &image : images) {
                // Columns follow the header above: 8 is enc, 9 is interp and 12 is x-ppi.
                const QStringList column = image.simplified().split(u' ');
                QVERIFY2(column.size() >= 13, qPrintable(image));
                // The "image" encoding means the image is not stored as JPEG.
                QVERIFY2(column[8] == u"image", qPrintable(state + u": " + image)); // not JPEG
                // An interp value of "no" means the reader is not asked to smooth the image.
                QVERIFY2(column[9] == u"no", qPrintable(state + u": " + image));
                // Only the horizontal resolution is checked against 300 ppi.
                QVERIFY2(column[12].toInt() >= 300, qPrintable(state + u": " + image));
            }
        }
    }
};

QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
