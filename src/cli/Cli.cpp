#include "cli/Cli.h"

#include "astro/CalCalc.h"
#include "astro/MoonPhase.h"
#include "astro/SunTime.h"
#include "cli/Arguments.h"
#include "cli/Help.h"
#include "cli/Output.h"
#include "cli/Pipeline.h"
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
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

const QString programName = QStringLiteral("orvik-cli");

// Output waits in a buffer until this much is gathered or the next piece is
// not made yet: few writes for a fast job, every line at once for a slow one.
constexpr qsizetype flushSize = qsizetype(64) << 10;

// A run stops at the first wrong input with one line that names it.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const QString &message)
{
    throw TInputError(OneLine(message).toStdString());
}

// The output could not be written, or its reader has gone.
struct TWriteStopped {
    TWriteResult result;
};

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
    explicit TOpenFile(const QString &name)
        : m_descriptor(::open(ArgumentBytes(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
        , m_error(m_descriptor < 0 ? errno : 0)
    {
    }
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
    for (qsizetype index = 0; index < name.size(); ++index) {
        if (StrayByte(name, index) >= 0)
            return QStringLiteral("/proc/self/fd/%1").arg(file.Descriptor());
    }
    return name;
}

QVector<TLocality> DatabasePlaces(const TCliRequest &request, const TCliEnvironment &environment)
{
    const QString path = request.database.value_or(environment.localityFile);
    const QString missing = QStringLiteral("no locality file \"%1\"").arg(path);
    const TOpenFile file(path);
    if (file.Descriptor() < 0) {
        if (file.Error() != ENOENT)
            Fail(QStringLiteral("the locality file \"%1\" cannot be opened: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(file.Error()))));
        if (request.database)
            Fail(missing);
        return DefaultLocalities();
    }
    // A device or a pipe would be read without end.
    struct stat status = {};
    if (::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        Fail(QStringLiteral("\"%1\" is not a file").arg(path));
    LoadResult loaded;
    try {
        loaded = ReadLocalityFile(ReadablePath(path, file));
    } catch (const std::exception &e) {
        Fail(QStringLiteral("the locality file \"%1\" cannot be read: %2").arg(path, QString::fromUtf8(e.what())));
    }
    switch (loaded.outcome) {
    case LoadOutcome::Missing:
        Fail(missing);
    case LoadOutcome::Damaged:
        Fail(QStringLiteral("the locality file \"%1\" is damaged").arg(path));
    case LoadOutcome::TooLarge:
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
QVector<TLocality> RequestedPlaces(const TCliRequest &request, const TCliEnvironment &environment)
{
    if (request.typedPlace)
        return {*request.typedPlace};
    QVector<TLocality> database = DatabasePlaces(request, environment);
    if (request.allPlaces)
        return database;
    QVector<TLocality> places;
    for (const QString &name : request.placeNames) {
        const auto found = std::find_if(database.begin(), database.end(),
                                        [&name](const TLocality &place) { return place[lfMesto] == name; });
        if (found == database.end())
            Fail(QStringLiteral("no place \"%1\" in the locality file").arg(name));
        places.append(*found);
    }
    return places;
}

// Days of the run that are computed apart: the part of each month that lies
// in the range, in order.
struct TPiece {
    QDate first;
    int days;
    qint64 dayIndex; // of its first day in the range
};

std::vector<TPiece> Pieces(const TCliRequest &request)
{
    std::vector<TPiece> pieces;
    qint64 dayIndex = 0;
    for (QDate day = request.first; day <= request.last;) {
        const QDate end = std::min(QDate(day.year(), day.month(), day.daysInMonth()), request.last);
        const int days = int(day.daysTo(end)) + 1;
        pieces.push_back({day, days, dayIndex});
        dayIndex += days;
        day = end.addDays(1);
    }
    return pieces;
}

// The sun-time component takes zones of at most twelve hours either way.
constexpr int maxZoneSeconds = 12 * 3600;

// The zone's offset at noon of each day of the range (its changes fall at
// night), all checked before anything is written.
std::vector<int> ZoneSeconds(const TCliRequest &request, const std::vector<TPiece> &pieces)
{
    if (request.zone.isEmpty())
        return {};
    std::vector<int> seconds(std::size_t(request.first.daysTo(request.last) + 1));
    ForEachInParallel(pieces.size(), [&](std::size_t p) {
        const QTimeZone zone(request.zone.toUtf8());
        const TPiece &piece = pieces[p];
        for (int d = 0; d < piece.days; ++d)
            seconds[std::size_t(piece.dayIndex + d)] = QDateTime(piece.first.addDays(d), QTime(12, 0), zone).offsetFromUtc();
    });
    const auto beyond = std::find_if(seconds.begin(), seconds.end(), [](int s) { return std::abs(s) > maxZoneSeconds; });
    if (beyond != seconds.end()) {
        Fail(QStringLiteral("the zone %1 is %2 hours from UTC on %3; at most 12 are possible")
                 .arg(request.zone)
                 .arg(*beyond / 3600.0)
                 .arg(IsoDate(request.first.addDays(beyond - seconds.begin()))));
    }
    return seconds;
}

// Everything a piece of one place needs, made once for the run.
struct TJob {
    const TCliRequest &request;
    QVector<TLocality> places;
    std::vector<TPiece> pieces;
    std::vector<int> zoneSeconds;
    TResultRequest lines; // the result lines' words and locale, without a name
    QString basisName;

    std::size_t Units() const { return std::size_t(places.size()) * pieces.size(); }

    long double ClockHours(const TLocality &place, qint64 dayIndex) const
    {
        if (!zoneSeconds.empty())
            return zoneSeconds[std::size_t(dayIndex)] / 3600.0L;
        return request.basis->hours.value_or(ClockOffsetHours(place));
    }
};

void AppendResultLine(QString &text, const TResultRequest &lines, TSunTime &sun, TDateTime date)
{
    // The table window's line, with this system's line end.
    const QString line = FormatResultLine(lines, date, sun);
    text.append(QStringView(line).chopped(line.endsWith(ResultLineEnd) ? ResultLineEnd.size() : 0)).append(u'\n');
}

void AppendRecord(QString &text, const TJob &job, TSunTime &sun, const TPlaceText &place, QDate day, bool first)
{
    TDayRecord record;
    record.place = &place;
    record.date = IsoDate(day);
    record.basis = job.basisName;
    record.utcOffset = OffsetText(sun.TimeZone());
    record.sunrise = EventValue(sun, seSunrise, record.utcOffset);
    record.noon = EventValue(sun, seNoon, record.utcOffset);
    record.sunset = EventValue(sun, seSunset, record.utcOffset);
    switch (job.request.format) {
    case TCliRequest::Format::Csv:
        AppendCsvRecord(text, record);
        break;
    case TCliRequest::Format::Json:
        // Objects of the array one to a line, a comma after all but the last.
        text.append(first ? u"\n" : u",\n");
        AppendJsonRecord(text, record);
        break;
    case TCliRequest::Format::Ndjson:
        AppendJsonRecord(text, record);
        text.append(u'\n');
        break;
    case TCliRequest::Format::Text:
        break;
    }
}

// One place through one piece of the days.
QByteArray MakeUnit(const TJob &job, std::size_t unit)
{
    const TLocality &place = job.places[qsizetype(unit / job.pieces.size())];
    const TPiece &piece = job.pieces[unit % job.pieces.size()];
    TSunTime sun(nullptr, FromQDate(piece.first));
    ApplyLocality(place, sun);
    const TPlaceText placeText = PlaceText(place[lfMesto], sun);
    TResultRequest lines = job.lines;
    lines.name = place[lfMesto];
    QString text;
    for (int d = 0; d < piece.days; ++d) {
        const QDate day = piece.first.addDays(d);
        const TDateTime date = FromQDate(day);
        sun.SetTimeZone(job.ClockHours(place, piece.dayIndex + d));
        sun.SetDate(date);
        if (job.request.format == TCliRequest::Format::Text)
            AppendResultLine(text, lines, sun, date);
        else
            AppendRecord(text, job, sun, placeText, day, unit == 0 && d == 0);
    }
    if (job.request.format == TCliRequest::Format::Text && job.request.monthBlocks)
        text.append(u'\n');
    return text.toUtf8();
}

void SunTimes(const TCliRequest &request, const TCliEnvironment &environment, TOutput &output)
{
    TJob job{request, RequestedPlaces(request, environment), Pieces(request), {}, {}, {}};
    job.zoneSeconds = ZoneSeconds(request, job.pieces);
    job.lines.basis = request.basis;
    job.lines.texts = TTextSlots::For(request.language);
    job.lines.locale = environment.locale;
    job.basisName = request.zone.isEmpty() ? QLatin1String(request.basis->key) : request.zone;

    if (request.format == TCliRequest::Format::Csv)
        output.PutText(CsvHeader());
    if (request.format == TCliRequest::Format::Json)
        output.Put(QByteArrayView("["));
    // A year of many places is mostly the solar routines' work, which the
    // processors share; the pieces are written in order as they are done.
    MakeInOrder(
        job.Units(), [&job](std::size_t unit) { return MakeUnit(job, unit); },
        [&output](QByteArray &&piece, bool nextReady) {
            output.Put(piece);
            if (!nextReady || output.Buffered() >= flushSize)
                output.Flush();
        });
    if (request.format == TCliRequest::Format::Json)
        output.Put(QByteArrayView(job.Units() > 0 ? "\n]\n" : "]\n"));
}

QString Easter(const TCliRequest &request)
{
    const TEasterDate easter = EasterSunday(request.easterYear);
    if (request.format == TCliRequest::Format::Text) {
        QString sentence;
        EasterSundayText(request.easterYear, request.language, sentence);
        return sentence + QLatin1Char('\n');
    }
    return EasterOutput(request.format, request.easterYear, QDate(request.easterYear, easter.month, easter.day));
}

QString Moon(const TCliRequest &request)
{
    const double phase = MoonPhase(Dates::AddToDay(FromQDate(request.moonDate), KalendarTimeOfDay));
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

TCliResult RunCli(const QStringList &arguments, const TCliEnvironment &environment, const TOutputWriter &write)
{
    TOutput output(write);
    try {
        const TCliRequest request = ParseArguments(arguments, environment.today);
        switch (request.command) {
        case TCliRequest::Command::Help:
            output.PutText(HelpText(environment.localityFile));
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
        }
        output.Flush();
        return {};
    } catch (const TWriteStopped &stopped) {
        // A reader that has read enough (| head -1) is no failure.
        if (stopped.result.status == TWriteResult::Status::Closed)
            return {};
        return {1, WriteErrorLine(stopped.result.reason)};
    } catch (const std::runtime_error &e) {
        return {2, ErrorLine(QString::fromUtf8(e.what()))};
    }
}

QString WriteErrorLine(const QString &reason)
{
    return ErrorLine(QStringLiteral("cannot write the output: ") + OneLine(reason));
}
