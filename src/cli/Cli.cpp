/*
 * Runs one command of the command-line program, from parsed arguments to written output. Commands
 * that need places load the locality file, settle each place's position and clock, and then turn
 * the results into text, CSV or JSON records. Sun times are split into units of one place and one
 * month, computed apart and written in order. All output passes through one TOutput buffer, which
 * RunCli empties at the end; a stopped write or bad input travels up as an exception, and RunCli
 * turns it into the result.
 */
#include "cli/Cli.h"

#include "astro/CalCalc.h"
#include "astro/MoonPhase.h"
#include "astro/SunTime.h"
#include "cli/Arguments.h"
#include "cli/Days.h"
#include "cli/Help.h"
#include "cli/InputError.h"
#include "cli/Output.h"
#include "cli/Pipeline.h"
#include "cli/Places.h"
#include "cli/Request.h"
#include "localities/LocalityFile.h"
#include "results/DateText.h"
#include "results/EasterText.h"
#include "results/Place.h"
#include "results/ResultLines.h"
#include "texts/Texts.h"

#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

const QString programName = QStringLiteral("orvik-cli");

// Output waits in a buffer until this much is gathered or the next piece is
// not made yet: few writes for a fast job, every line at once for a slow one.
constexpr qsizetype flushSize = qsizetype(64) << 10;

// The output could not be written, or its reader has gone.
struct TWriteStopped {
    TWriteResult result;
};

// Gathers bytes for the writer, which is kept by reference and must outlive this object. The
// destructor writes nothing: whatever is still buffered goes out only through Flush, which RunCli
// calls after a command has finished.
class TOutput {
public:
    explicit TOutput(const TOutputWriter &write)
        : m_write(write)
    {
    }

    void Put(QByteArrayView bytes) { m_buffer.append(bytes); }
    void PutText(const QString &text) { m_buffer.append(text.toUtf8()); }
    qsizetype Buffered() const { return m_buffer.size(); }

    void Flush()
    {
        if (m_buffer.isEmpty())
            return;
        TWriteResult result = m_write(m_buffer);
        // Cleared before the status is looked at, so bytes of a stopped write are not offered a
        // second time.
        m_buffer.clear();
        if (result.status != TWriteResult::Status::Written)
            throw TWriteStopped{std::move(result)};
    }

private:
    const TOutputWriter &m_write;
    QByteArray m_buffer;
};

// A file opened without waiting (a FIFO would hold the open), closed at the end.
class TOpenFile {
public:
    // ArgumentBytes restores the name's original bytes, stray ones included. The descriptor is
    // declared before the error, so errno is read after the open attempt and kept from later calls
    // that could change it.
    explicit TOpenFile(const QString &name)
        : m_descriptor(::open(ArgumentBytes(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
        , m_error(m_descriptor < 0 ? errno : 0)
    {
    }
    // A copy would close the same descriptor twice.
    TOpenFile(const TOpenFile &) = delete;
    TOpenFile &operator=(const TOpenFile &) = delete;
    ~TOpenFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int Descriptor() const { return m_descriptor; }
    // Why the open failed: errno of the attempt.
    int Error() const { return m_error; }

private:
    int m_descriptor;
    int m_error;
};

// A name with stray bytes has no QString that Qt would turn back into it:
// the file is read through its open descriptor instead.
QString ReadablePath(const QString &name, const TOpenFile &file)
{
    // One stray byte anywhere is enough to switch to the descriptor's path. That path is good only
    // while the file stays open, so the caller has to keep it until reading is done.
    for (qsizetype index = 0; index < name.size(); ++index) {
        if (StrayByte(name, index) >= 0)
            return QStringLiteral("/proc/self/fd/%1").arg(file.Descriptor());
    }
    return name;
}

// Loads the locality file named in the request, or else the environment's own. When the
// environment's file does not exist the built-in places are used, but a file the user named must
// exist. Other troubles with either file end in Fail with a message that names the path.
QVector<TLocality> DatabasePlaces(const TCliRequest &request, const TCliEnvironment &environment)
{
    const QString path = request.database.value_or(environment.localityFile);
    const QString missing = QStringLiteral("no locality file \"%1\"").arg(path);
    const TOpenFile file(path);
    if (file.Descriptor() < 0) {
        // Only ENOENT counts as a missing file. A file that exists but may not be opened, for
        // example, is reported and not silently replaced by the built-in places.
        if (file.Error() != ENOENT)
            Fail(QStringLiteral("the locality file \"%1\" cannot be opened: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(file.Error()))));
        if (request.database)
            Fail(missing);
        return DefaultLocalities();
    }
    // A device or a pipe would be read without end.
    struct stat status = {};
    // Opening without waiting lets a FIFO get this far, and here it is refused before anything
    // tries to read it.
    if (::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        Fail(QStringLiteral("\"%1\" is not a file").arg(path));
    LoadResult loaded;
    try {
        loaded = ReadLocalityFile(ReadablePath(path, file));
    } catch (const std::exception &e) {
        Fail(QStringLiteral("the locality file \"%1\" cannot be read: %2").arg(path, QString::fromUtf8(e.what())));
    }
    // No break follows the Fail calls, so the switch relies on Fail not returning. Only Loaded
    // reaches the records.
    switch (loaded.outcome) {
    case LoadOutcome::Missing:
        Fail(missing);
    case LoadOutcome::Damaged:
        Fail(QStringLiteral("the locality file \"%1\" is damaged").arg(path));
    case LoadOutcome::TooLarge:
        // The shift by 20 divides the limit in bytes by 1048576 to give megabytes.
        Fail(QStringLiteral("the locality file \"%1\" is larger than %2 MB").arg(path).arg(MaxLocalityFileSize >> 20));
    case LoadOutcome::NotRegular:
    case LoadOutcome::Unreadable:
    case LoadOutcome::DamagedNotMoved:
        Fail(QStringLiteral("the locality file \"%1\" cannot be read: %2").arg(path, RefusalText(loaded.refusal, ulEnglish)));
    case LoadOutcome::Loaded:
        break;
    }
    return loaded.records;
}

// The places in the file's order, whatever the locale.
QVector<TCliPlace> RequestedPlaces(const TCliRequest &request, const TCliEnvironment &environment,
                                   const TWorldPlaces &world)
{
    // A place typed on the command line needs no database, so the locality file is not even opened
    // and cannot cause an error. Its zone is left empty and is settled later in DayPlaceOf.
    if (request.typedPlace)
        return {TCliPlace{*request.typedPlace, {}}};
    const QVector<TLocality> database = DatabasePlaces(request, environment);
    if (!request.allPlaces)
        return NamedPlaces(request.placeNames, database, world, environment.today);
    QVector<TCliPlace> places;
    places.reserve(database.size());
    for (const TLocality &locality : database)
        places.append({locality, {}});
    return places;
}

// Days of the run that are computed apart: the part of each month that lies
// in the range, in order.
struct TPiece {
    QDate first;
    int days;
};

// From 20 January to 10 March of a common year this gives three pieces of 12, 28 and 10 days. A
// range whose first day lies after its last gives none.
std::vector<TPiece> Pieces(const TCliRequest &request)
{
    std::vector<TPiece> pieces;
    for (QDate day = request.first; day <= request.last;) {
        const QDate end = std::min(QDate(day.year(), day.month(), day.daysInMonth()), request.last);
        // daysTo does not count the starting day, hence the one added: 20 to 31 January is 11 + 1
        // = 12 days.
        pieces.push_back({day, int(day.daysTo(end)) + 1});
        day = end.addDays(1);
    }
    return pieces;
}

// The zones of a run, each with its offsets over the run's days, taken once.
class TZoneClocks {
public:
    // The local days reach a day beyond the UTC days either way.
    TZoneClocks(QDate first, QDate last)
        : m_from(first.addDays(-3), QTime(0, 0), Qt::UTC)
        , m_to(last.addDays(3), QTime(0, 0), Qt::UTC)
    {
    }

    // nullptr for a name the system does not know.
    const TClockOffsets *Offsets(const QString &zone)
    {
        // Places that share a zone share one table of offsets, so the system's zone data is read
        // once for each known zone.
        const auto found = m_offsets.find(zone);
        if (found != m_offsets.end())
            return &found->second;
        const QTimeZone clock(zone.toUtf8());
        if (!clock.isValid())
            return nullptr;
        // The pointer stays good when further zones are added, because std::map does not move its
        // elements; a container that moves them would break the places that hold it. Those places
        // must not outlive this object.
        return &m_offsets.emplace(zone, TClockOffsets(clock, m_from, m_to)).first->second;
    }

private:
    QDateTime m_from;
    QDateTime m_to;
    std::map<QString, TClockOffsets> m_offsets;
};

// A place with its position and clock, as its days need them.
TDayPlace DayPlaceOf(const TCliPlace &place, const TCliRequest &request, const TWorldPlaces &world,
                     TZoneClocks &zones)
{
    // Serves only to turn the record's fields into a position: ApplyLocality sets the latitude and
    // longitude that are read back below.
    TSunTime sun(nullptr, 0);
    ApplyLocality(place.record, sun);
    TDayPlace day{{place.record[lfMesto], {}, {}}, sun.Latitude().GetValue(), sun.Longitude().GetValue(), {}};
    // The component counts west positive; readers of these formats expect east.
    day.text.latitude = DecimalText(double(day.latitude));
    day.text.longitude = DecimalText(-double(day.longitude));
    // A basis without place zones needs just a number of hours taken from the record. The rest of
    // the function settles a named zone and its offsets.
    if (!request.basis->zoneOfPlace) {
        day.clock.hours = ClockHoursUnder(*request.basis, place.record);
        return day;
    }
    // The zone is settled in three steps, each used only when the one before left it empty: the
    // zone of the request, the zone that came with the place, and the zone map at the place's
    // position.
    day.clock.zone = request.zone;
    if (day.clock.zone.isEmpty())
        day.clock.zone = QString::fromUtf8(place.zone);
    if (day.clock.zone.isEmpty()) {
        // A record's minutes and seconds may carry its angle past the pole or the date line.
        const double latitude = std::clamp(double(day.latitude), -90.0, 90.0);
        // The sign is turned to east positive and the angle brought into -180 to 180, so 181
        // degrees east is looked up as -179.
        const double longitude = std::remainder(-double(day.longitude), 360.0);
        day.clock.zone = QString::fromUtf8(world.zones.ZoneAt(latitude, longitude));
        if (day.clock.zone.isEmpty())
            Fail(QStringLiteral("the time zone of %1 cannot be found: %2")
                     .arg(place.record[lfMesto].isEmpty() ? QStringLiteral("the place") : place.record[lfMesto],
                          world.zones.Problem()));
    }
    // The offsets belong to the TZoneClocks object, and the place keeps only a pointer to them.
    day.clock.offsets = zones.Offsets(day.clock.zone);
    if (!day.clock.offsets)
        Fail(QStringLiteral("the time zone %1 is not one of this system").arg(day.clock.zone));
    return day;
}

// Everything a piece of one place needs, made once for the run.
struct TJob {
    // Held by reference, so the request has to outlive the job.
    const TCliRequest &request;
    std::vector<TDayPlace> places;
    std::vector<TPiece> pieces;
    std::vector<const TOutputField *> fields;
    TResultRequest lines; // the result lines' words and locale, without a name
    QString basisName;

    // Zero when there is no place or no day. MakeUnit divides by the number of pieces and
    // therefore may only be called for units below this count.
    std::size_t Units() const { return places.size() * pieces.size(); }
};

std::vector<TDayPlace> DayPlaces(const TCliRequest &request, const TCliEnvironment &environment,
                                 TZoneClocks &zones)
{
    // Lives only for this call. The zone names found through it are copied into the places as
    // QStrings, so nothing in the result needs it afterwards.
    const TWorldPlaces world(environment.gazetteerFile, environment.zoneMapFile);
    std::vector<TDayPlace> places;
    for (const TCliPlace &place : RequestedPlaces(request, environment, world))
        places.push_back(DayPlaceOf(place, request, world, zones));
    return places;
}

// Appends one day in the request's record format. `first` matters to JSON alone, where it decides
// whether a comma goes before the record. Text adds nothing here, since MakeUnit sends it to
// AppendResultLine.
void AppendRecord(QString &text, const TJob &job, const TDayPlace &place, QDate day, const TPlaceDay &events,
                  bool first)
{
    TDayRecord record;
    FillDayRecord(record, place, day, events, job.request.twilights);
    record.basis = job.basisName;
    switch (job.request.format) {
    case TCliRequest::Format::Csv:
        AppendCsvRecord<TDayRecord>(text, job.fields, record);
        break;
    case TCliRequest::Format::Json:
        // Objects of the array one to a line, a comma after all but the last.
        text.append(first ? u"\n" : u",\n");
        AppendJsonRecord<TDayRecord>(text, job.fields, record);
        break;
    case TCliRequest::Format::Ndjson:
        AppendJsonRecord<TDayRecord>(text, job.fields, record);
        text.append(u'\n');
        break;
    case TCliRequest::Format::Text:
        break;
    }
}

// The table window's line, with this system's line end.
void AppendResultLine(QString &text, const TResultRequest &lines, QDate day, const TPlaceDay &events)
{
    // The formatted line's own ending is cut off if it is there, and a single newline is put in
    // its place. A line without that ending is kept whole.
    const QString line = FormatResultLine(lines, FromQDate(day), LineTimesOf(events));
    text.append(QStringView(line).chopped(line.endsWith(ResultLineEnd) ? ResultLineEnd.size() : 0)).append(u'\n');
}

// One place through one piece of the days.
QByteArray MakeUnit(const TJob &job, std::size_t unit)
{
    // Units run through all pieces of one place before the next place: with 12 pieces, unit 14 is
    // the second place (14 / 12 = 1) and its third piece (14 % 12 = 2).
    const TDayPlace &place = job.places[unit / job.pieces.size()];
    const TPiece &piece = job.pieces[unit % job.pieces.size()];
    // Each unit works on its own copy, because the name differs from place to place and other
    // units may be reading the shared job at the same time.
    TResultRequest lines = job.lines;
    lines.name = place.text.name;
    QString text;
    for (int d = 0; d < piece.days; ++d) {
        const QDate day = piece.first.addDays(d);
        const TPlaceDay events = PlaceDayOf(place, day, job.request.twilights);
        if (job.request.format == TCliRequest::Format::Text)
            AppendResultLine(text, lines, day, events);
        else
            AppendRecord(text, job, place, day, events, unit == 0 && d == 0);
    }
    // A blank line closes each piece, so the months of a text listing stand apart, also between
    // two places.
    if (job.request.format == TCliRequest::Format::Text && job.request.monthBlocks)
        text.append(u'\n');
    return text.toUtf8();
}

QString BasisName(const TCliRequest &request)
{
    // A zone given in the request is named in place of the basis key.
    return request.zone.isEmpty() ? QLatin1String(request.basis->key) : request.zone;
}

void SunTimes(const TCliRequest &request, const TCliEnvironment &environment, TOutput &output)
{
    // Declared before the job, and so destroyed after it, because the job's places point to
    // offsets kept here.
    TZoneClocks zones(request.first, request.last);
    // Building the places looks up each zone they need, so the units later only read offsets and
    // never add to the map while others use it.
    TJob job{request, DayPlaces(request, environment, zones), Pieces(request), DayFields(request.twilights), {}, {}};
    job.lines.basis = request.basis;
    job.lines.texts = TTextSlots::For(request.language);
    job.lines.locale = environment.locale;
    job.basisName = BasisName(request);

    // The header and the opening bracket are put out only after the places are settled, so a wrong
    // place name ends the run without a partial output.
    if (request.format == TCliRequest::Format::Csv)
        output.PutText(CsvHeader<TDayRecord>(job.fields));
    if (request.format == TCliRequest::Format::Json)
        output.Put(QByteArrayView("["));
    // A year of many places is mostly the solar routines' work, which the
    // processors share; the pieces are written in order as they are done.
    MakeInOrder(
        job.Units(), [&job](std::size_t unit) { return MakeUnit(job, unit); },
        [&output](QByteArray &&piece, bool nextReady) {
            output.Put(piece);
            // When the next piece is not ready, what is there goes out at once so the reader need
            // not wait for it. When it is ready, pieces gather until 64 KB are buffered.
            if (!nextReady || output.Buffered() >= flushSize)
                output.Flush();
        });
    // The last record has no newline after it in JSON, so one goes before the bracket. With no
    // units the output is just "[]" and a newline.
    if (request.format == TCliRequest::Format::Json)
        output.Put(QByteArrayView(job.Units() > 0 ? "\n]\n" : "]\n"));
}

// Records of a few per place, written one after another: a header line for
// CSV, the objects of a JSON array one to a line.
template <typename Record>
class TRecordWriter {
public:
    // The header or opening bracket is put out on construction, so even an empty result has its
    // frame. End must follow the last record, or a JSON array stays open.
    TRecordWriter(TCliRequest::Format format, std::span<const TFieldOf<Record>> table, TOutput &output)
        : m_format(format)
        , m_fields(AllFields(table))
        , m_output(output)
    {
        if (format == TCliRequest::Format::Csv)
            output.PutText(CsvHeader<Record>(m_fields));
        if (format == TCliRequest::Format::Json)
            output.Put(QByteArrayView("["));
    }

    // The record, or in text the line given.
    void Write(const Record &record, const QString &textLine)
    {
        QString text;
        switch (m_format) {
        case TCliRequest::Format::Text:
            text = textLine + u'\n';
            break;
        case TCliRequest::Format::Csv:
            AppendCsvRecord<Record>(text, m_fields, record);
            break;
        case TCliRequest::Format::Json:
            // The comma goes before a record and not after it, because at the time of writing it
            // is not known whether another will come.
            text.append(m_written == 0 ? u"\n" : u",\n");
            AppendJsonRecord<Record>(text, m_fields, record);
            break;
        case TCliRequest::Format::Ndjson:
            AppendJsonRecord<Record>(text, m_fields, record);
            text.append(u'\n');
            break;
        }
        // Counts the text lines and records alike, but only JSON uses the number: for the comma
        // here and for the closing bracket in End.
        ++m_written;
        m_output.PutText(text);
        // A smaller rest stays in the buffer for the next record or for the last Flush in RunCli.
        if (m_output.Buffered() >= flushSize)
            m_output.Flush();
    }

    void End()
    {
        if (m_format == TCliRequest::Format::Json)
            m_output.Put(QByteArrayView(m_written > 0 ? "\n]\n" : "]\n"));
    }

private:
    TCliRequest::Format m_format;
    std::vector<const TFieldOf<Record> *> m_fields;
    TOutput &m_output;
    qsizetype m_written = 0;
};

// Degrees to a ten-thousandth, an azimuth kept below 360.
QString DegreesText(Real degrees, bool turn)
{
    QString text = QString::number(double(degrees), 'f', 4);
    // The rounded text is compared, not the number: 359.99996 is below 360 but rounds to
    // "360.0000", which for a full turn has to read "0.0000". An altitude is passed with turn
    // false and left as it is.
    if (turn && text == QLatin1String("360.0000"))
        text = QStringLiteral("0.0000");
    return text;
}

void SunPositions(const TCliRequest &request, const TCliEnvironment &environment, TOutput &output)
{
    // The range is the single day asked for; TZoneClocks widens it by itself.
    TZoneClocks zones(request.atDate, request.atDate);
    const std::vector<TDayPlace> places = DayPlaces(request, environment, zones);
    const QString basis = BasisName(request);
    TRecordWriter<TPositionRecord> writer(request.format, PositionFields(), output);
    for (const TDayPlace &place : places) {
        const TPlacePosition position = PositionAt(place, request.atDate, request.atTime);
        // The record points to the place's text and does not copy it, so the place must stay where
        // it is until the record is written. The list is not changed during the loop.
        const TPositionRecord record{&place.text,
                                     basis,
                                     place.clock.zone,
                                     position.time,
                                     OffsetText(position.offsetSeconds),
                                     DegreesText(position.sun.altitude, false),
                                     DegreesText(position.sun.azimuth, true)};
        writer.Write(record, QStringList{place.text.name, record.time, record.altitude, record.azimuth}.join(u", "));
    }
    writer.End();
}

void Find(const TCliRequest &request, const TCliEnvironment &environment, TOutput &output)
{
    // Kept for the whole function, since it serves both the search and the zone lookup of the
    // user's own places below.
    const TWorldPlaces world(environment.gazetteerFile, environment.zoneMapFile);
    const QList<TPlaceMatch> matches
        = FoundPlaces(request.findText, DatabasePlaces(request, environment), world, request.findLimit);
    TRecordWriter<TFoundRecord> writer(request.format, FoundFields(), output);
    for (const TPlaceMatch &match : matches) {
        // A population of zero or less gives an empty field, and the text line then leaves the
        // inhabitants out.
        TFoundRecord record{match.name, match.country, DecimalText(match.latitude), DecimalText(match.longitude),
                            QString::fromUtf8(match.zone), match.population > 0 ? QString::number(match.population) : QString()};
        // A match from the locality file takes its zone from the map at its position, in place of
        // the zone in the match.
        if (match.own)
            record.zone = QString::fromUtf8(world.zones.ZoneAt(match.latitude, match.longitude));
        // The country is named only for matches from outside the locality file, and only when it
        // is known.
        QString line = match.own || record.country.isEmpty() ? record.name : record.name + QStringLiteral(", ") + record.country;
        line += QStringLiteral(": ") + record.latitude + QStringLiteral(", ") + record.longitude;
        if (!record.zone.isEmpty())
            line += QStringLiteral(", ") + record.zone;
        line += match.own ? QStringLiteral(", in the locality file")
                          : record.population.isEmpty() ? QString() : QStringLiteral(", %1 inhabitants").arg(record.population);
        writer.Write(record, line);
    }
    writer.End();
}

QString Easter(const TCliRequest &request)
{
    const TEasterDate easter = EasterSunday(request.easterYear);
    // Text gets a whole sentence in the request's language; the other formats get the computed
    // date.
    if (request.format == TCliRequest::Format::Text) {
        QString sentence;
        EasterSundayText(request.easterYear, request.language, sentence);
        return sentence + QLatin1Char('\n');
    }
    return EasterOutput(request.format, request.easterYear, QDate(request.easterYear, easter.month, easter.day));
}

QString Moon(const TCliRequest &request)
{
    // The phase is taken at one fixed time of the day, added to the date, so the same date gives
    // the same answer whenever the program is run.
    const double phase = MoonPhase(Dates::AddToDay(FromQDate(request.moonDate), KalendarTimeOfDay));
    // A phase without a picture of its own is passed on as 0.
    return MoonOutput(request.format, request.moonDate, phase, MoonPicture(phase).value_or(0));
}

QString Version()
{
    return programName + QStringLiteral(" (") + ProgramTitle + QStringLiteral(")\n");
}

QString ErrorLine(const QString &message)
{
    return programName + QStringLiteral(": ") + message + QLatin1Char('\n');
}

} // namespace

// Runs the command and turns each expected ending into a result: 1 with a message when the output
// could not be written, 2 with a message for bad input or another runtime error, and a default
// result otherwise. The text of an error is returned to the caller and not put into the output.
TCliResult RunCli(const QStringList &arguments, const TCliEnvironment &environment, const TOutputWriter &write)
{
    // Stands outside the try block, but nothing flushes it after an exception, so text still
    // buffered when a command fails is dropped.
    TOutput output(write);
    try {
        const TCliRequest request = ParseArguments(arguments, environment.today);
        switch (request.command) {
        case TCliRequest::Command::Help:
            output.PutText(HelpText(environment.localityFile, environment.gazetteerFile));
            break;
        case TCliRequest::Command::Version:
            output.PutText(Version());
            break;
        case TCliRequest::Command::Easter:
            output.PutText(Easter(request));
            break;
        case TCliRequest::Command::Moon:
            output.PutText(Moon(request));
            break;
        case TCliRequest::Command::SunTimes:
            SunTimes(request, environment, output);
            break;
        case TCliRequest::Command::SunPosition:
            SunPositions(request, environment, output);
            break;
        case TCliRequest::Command::Find:
            Find(request, environment, output);
            break;
        }
        // Sends the rest of the buffer, which for the short commands is all of it. It stays inside
        // the try block because this write can stop as well.
        output.Flush();
        return {};
    } catch (const TWriteStopped &stopped) {
        // A reader that has read enough (| head -1) is no failure.
        if (stopped.result.status == TWriteResult::Status::Closed)
            return {};
        return {1, WriteErrorLine(stopped.result.reason)};
    } catch (const TInputError &e) {
        // Details follow the main message, one to a line and indented by two spaces.
        QString lines = ErrorLine(QString::fromUtf8(e.what()));
        for (const QString &detail : e.Details())
            lines += QStringLiteral("  ") + detail + QLatin1Char('\n');
        return {2, lines};
    } catch (const std::runtime_error &e) {
        return {2, ErrorLine(QString::fromUtf8(e.what()))};
    }
}

QString WriteErrorLine(const QString &reason)
{
    // The reason passes through OneLine, so line breaks or control characters in it cannot split
    // the message.
    return ErrorLine(QStringLiteral("cannot write the output: ") + OneLine(reason));
}
