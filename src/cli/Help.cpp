/*
 * Builds the whole help page as one string, section by section in the order it is shown. Options
 * and output fields come from the tables of the request and output code, so a new row there
 * appears here by itself, while the prose is written out by hand and has to be kept in step with
 * the program. The helpers only append to the shared text; AppendWrapped reads its starting column
 * from the end of that text, so whatever stands before a paragraph on its line has to be appended
 * first.
 */
#include "cli/Help.h"

#include "cli/Output.h"
#include "cli/Request.h"

namespace {

// Columns count from 0, so option descriptions start at column 26. Field names are indented by 4
// more, which puts their meanings at column 28.
constexpr qsizetype optionColumn = 26;
constexpr qsizetype fieldColumn = 24;
constexpr qsizetype lineWidth = 79;

// The text in lines of at most lineWidth characters, each after `indent`
// blanks; the first line goes on after what is already in `text`.
void AppendWrapped(QString &text, const QString &words, qsizetype indent)
{
    // The characters since the last line feed. With no line feed yet, lastIndexOf gives -1 and the
    // whole text counts as the current line.
    qsizetype column = text.size() - text.lastIndexOf(u'\n') - 1;
    bool lineStart = true;
    for (const QString &word : words.split(u' ')) {
        // The 1 is the blank before the word: at column 70 a word of 8 characters still fits,
        // ending at 79, and one of 9 moves down. The first word of a line is not tested, so a word
        // too long for any line stands whole on its own and runs over, instead of being broken or
        // leaving an empty line.
        if (!lineStart && column + 1 + word.size() > lineWidth) {
            text.append(u'\n').append(QString(indent, u' '));
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            text.append(u' ');
            ++column;
        }
        text.append(word);
        column += word.size();
        lineStart = false;
    }
    // Closes the line, so that the next thing appended starts at column 0.
    text.append(u'\n');
}

void AppendColumns(QString &text, const QString &left, qsizetype width, const QString &right)
{
    // Padding to one less than the width and then adding a blank keeps the columns apart even when
    // the left text is too long. It is not cut: with a width of 26, a left text of 30 characters
    // puts the right one at column 31, and its further lines go back to column 26.
    text.append(left.leftJustified(width - 1)).append(u' ');
    AppendWrapped(text, right, width);
}

void AppendParagraph(QString &text, const QString &words)
{
    // AppendWrapped indents only the lines it breaks itself, so the first line gets its two blanks
    // here.
    text.append(QStringLiteral("  "));
    AppendWrapped(text, words, 2);
}


// The fields of a table, one a line under its name.
template <typename Field>
void AppendFields(QString &text, std::span<const Field> fields)
{
    // A name of up to 23 characters keeps the meanings aligned: 4 blanks, the name and one blank
    // make 28.
    for (const Field &field : fields)
        AppendColumns(text, QStringLiteral("    ") + QLatin1String(field.name), fieldColumn + 4, QString::fromUtf8(field.meaning));
}

} // namespace

// The two paths are only shown in the text; neither file is opened here.
QString HelpText(const QString &localityFile, const QString &gazetteerFile)
{
    QString text = QStringLiteral(
        "Usage: orvik-cli [options]\n"
        "Sunrise, solar noon, sunset and twilight for places and days, as Orvik\n"
        "computes them; the Sun's place at a moment; the world's places by name.\n\n"
        "Options:\n");
    // Gives a left column such as "  -x, --name VALUE". A null short name or value name leaves its
    // part out, and without a short name the long one moves to the left edge.
    for (const TOptionRow &row : CliOptions()) {
        QString left = QStringLiteral("  ");
        if (row.shortName)
            left += QLatin1Char('-') + QLatin1String(row.shortName) + QStringLiteral(", ");
        left += QStringLiteral("--") + QLatin1String(row.name);
        if (row.valueName)
            left += QLatin1Char(' ') + QLatin1String(row.valueName);
        AppendColumns(text, left, optionColumn, QString::fromUtf8(row.description));
    }

    // Headings bring their own line feed in front, as the paragraph before ends its line but
    // leaves no empty one.
    text += QStringLiteral("\nOutput:\n");
    // The pieces of the literal join into one string that is wrapped anew, so line breaks in the
    // source do not show. Each piece but the last has to end in a blank, or two words would run
    // together.
    AppendParagraph(text, QStringLiteral(
        "Without --csv, --json or --ndjson: the program's result lines, one for each place and day, as the "
        "window's results table holds them; after each month of --month and --year, an empty line. "
        "Places come in the order given (--all-places: the file's order), each with its days in order."));
    AppendParagraph(text, QStringLiteral(
        "CSV and JSON carry these fields, in this order, under these names (the CSV header line):"));
    AppendFields(text, OutputFields());
    AppendParagraph(text, QStringLiteral(
        "A value that is none is null in JSON and an empty cell in CSV. Text is UTF-8 and every line ends "
        "in a line feed. A CSV field is put in double quotes when it holds a comma, a double quote, a "
        "carriage return or a line feed; a double quote inside is doubled. --json writes an array with "
        "one object on each line, --ndjson the objects alone, one on each line. Output is written as it "
        "is computed."));
    AppendParagraph(text, QStringLiteral(
        "--at writes one record for each place, in text as place, time, altitude, azimuth:"));
    AppendFields(text, PositionFields());
    AppendParagraph(text, QStringLiteral(
        "--find writes one record for each place found, in text as the name that --place takes, the "
        "coordinates, the zone and the inhabitants:"));
    AppendFields(text, FoundFields());

    text += QStringLiteral("\nThe times:\n");
    // The 0.833 degrees are plain text here, not taken from HorizonAltitude, so a change there has
    // to be made here as well.
    AppendParagraph(text, QStringLiteral(
        "Sunrise and sunset are the moments the centre of the Sun stands 0.833 degrees below the "
        "horizon, seen from the Earth's centre; solar noon is the moment it stands highest. Each is cut "
        "to the second, not rounded. Dates are in the proleptic Gregorian calendar."));
    // Tells in words what PlaceDayOf does: with a zone's offsets it looks for the solar noon that
    // falls on the local date, and with a fixed offset it takes the date as the UTC day.
    AppendParagraph(text, QStringLiteral(
        "Without --basis, --zone or --offset, the times are on the place's own clock (clock): the time "
        "zone of the place's coordinates (a world place's own zone) with its offset on each day, summer time included, from the system's "
        "time zone database. On such a clock, and on a --zone, the events of a date are those of that "
        "calendar day on the clock: its solar noon, the sunrise before it and the sunset after it, each "
        "with the offset in force at its moment, also across the date line. utc, cet (UTC+1 all year), "
        "cest (UTC+2) and local (the locality file's clock offset, or --offset, or a world place's "
        "standard offset today) are fixed offsets: the events of the date's solar day, as the window has "
        "them, whose local times may fall on the day before or after. A zone's offset with seconds (local "
        "mean time before the zones, such as +00:57:44 in Bratislava before 1891) is written with its "
        "seconds, so that time and offset give the moment to the second."));

    text += QStringLiteral("\nLimits:\n");
    // The range of typed offsets repeats MinClockOffsetMinutes and MaxClockOffsetMinutes by hand.
    AppendParagraph(text, QStringLiteral(
        "Years 1 to 9999. Typed clock offsets from -12:00 to +14:00; the locality file's from -12:00 to "
        "+12:45. Zones with any offset their history holds."));

    text += QStringLiteral("\nFiles:\n");
    // Both paths go into one arg call, which fills %1 and %2 in a single pass; with two calls in a
    // row, a "%2" inside the first path would be replaced too. The paths are wrapped like other
    // words, so one with blanks may be split over two lines.
    AppendParagraph(text, QStringLiteral(
        "Without --db: %1, the locality file the window uses; while it does not exist, the program's nine "
        "default localities. The world's places (GeoNames, CC BY 4.0) in %2, read only for a name that the "
        "locality file does not hold and for --find, with the map of time zones beside it. Nothing is ever "
        "written.").arg(localityFile, gazetteerFile));

    // Appended as it stands, without wrapping: each command has to stay on one line to be copied,
    // and some are longer than lineWidth.
    text += QStringLiteral(
        "\nExamples:\n"
        "  orvik-cli --place \"SK - Žilina\" --date 2006-06-21 --lang en\n"
        "  orvik-cli --place \"Auckland, NZ\" --month 2024-01 --twilight civil --csv\n"
        "  orvik-cli --all-places --month 2024-02 --basis cet --csv\n"
        "  orvik-cli --lat 48:37:04N --lon 19:08:22E --year 2024 --zone Europe/Bratislava --json\n"
        "  orvik-cli --lat 78.2N --lon 15.6E --offset +1:00 --from 2024-04-15 --to 2024-05-15\n"
        "  orvik-cli --place zilina --at 2024-06-21T12:00\n"
        "  orvik-cli --find springfield --limit 5\n"
        "  orvik-cli --easter 2038 --lang hu\n"
        "  orvik-cli --moon 2006-06-21\n");

    text += QStringLiteral("\nExit status:\n");
    // These codes are the ones TCliResult describes; a reader that left counts as done, so it has
    // no code of its own.
    AppendParagraph(text, QStringLiteral(
        "0 when done; 1 when the output cannot be written; 2 for a wrong argument or input. With 1 and 2, "
        "one line on standard error says why, followed, for a name that several places bear, by a line for "
        "each of them; with 2 nothing is written to standard output. A reader that stops reading (a closed "
        "pipe) ends the program silently."));
    return text;
}
