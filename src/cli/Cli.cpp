#include "cli/Cli.h"

#include "astro/CalCalc.h"
#include "astro/MoonPhase.h"
#include "astro/SunTime.h"
#include "cli/Output.h"
#include "cli/Request.h"
#include "localities/LocalityFile.h"
#include "results/DateText.h"
#include "results/EasterText.h"
#include "results/Place.h"
#include "results/ResultLines.h"
#include "texts/Texts.h"

#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace {

const QString programName = QStringLiteral("orvik-cli");

// A run stops at the first wrong input with one line that names it.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const QString &message)
{
    throw TInputError(message.toStdString());
}

QVector<TLocality> DatabasePlaces(const TCliRequest &request, const TCliEnvironment &environment)
{
    const QString path = request.database.isEmpty() ? environment.localityFile : request.database;
    // A device or a pipe would be read without end.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        Fail(QStringLiteral("\"%1\" is not a file").arg(path));
    LoadResult loaded = ReadLocalityFile(path);
    switch (loaded.outcome) {
    case LoadOutcome::Missing:
        if (!request.database.isEmpty())
            Fail(QStringLiteral("no locality file \"%1\"").arg(path));
        loaded.records = DefaultLocalities();
        break;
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
    SortLocalities(loaded.records, environment.locale);
    return loaded.records;
}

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

// The days of the run in pieces that can be computed apart: a month each
// (a day alone for a single day), in order.
QVector<QVector<QDate>> RequestedMonths(const TCliRequest &request)
{
    if (request.span == TCliRequest::Span::Day)
        return {{request.first}};
    const int months = request.span == TCliRequest::Span::Month ? 1 : 12;
    QVector<QVector<QDate>> pieces;
    for (QDate month = request.first; pieces.size() < months; month = month.addMonths(1)) {
        QVector<QDate> days;
        for (int day = 1; day <= month.daysInMonth(); ++day)
            days.append(QDate(month.year(), month.month(), day));
        pieces.append(days);
    }
    return pieces;
}

// Runs work(0) ... work(count - 1) on the machine's processors; the first
// failure, in index order, goes on to the caller once all have ended.
void RunInParallel(int count, const std::function<void(int)> &work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &thread : pool)
        thread.join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

// The clock hours after UTC on the day: the basis's, the place's own, or the
// zone's at noon of that day (its changes fall at night).
long double ClockHours(const TCliRequest &request, const TLocality &place, QDate day)
{
    if (request.zone.isEmpty())
        return request.basis->hours.value_or(ClockOffsetHours(place));
    const QTimeZone zone(request.zone.toUtf8());
    const int seconds = zone.offsetFromUtc(QDateTime(day, QTime(12, 0), zone));
    const long double hours = seconds / 3600.0L;
    // The sun-time component takes zones of at most twelve hours either way.
    if (hours < -12 || hours > 12)
        Fail(QStringLiteral("the zone %1 is %2 hours from UTC on %3; at most 12 are possible")
                 .arg(request.zone)
                 .arg(double(hours))
                 .arg(day.toString(Qt::ISODate)));
    return hours;
}

// One place through one piece of the days.
TOutputTable PlaceMonth(const TCliRequest &request, const TCliEnvironment &environment, const TLocality &place,
                        const QVector<QDate> &days)
{
    TResultRequest lines;
    lines.name = place[lfMesto];
    lines.basis = request.basis;
    lines.texts = TTextSlots::For(request.language);
    lines.locale = environment.locale;
    TOutputTable table(request.format, request.zone.isEmpty() ? QLatin1String(request.basis->key) : request.zone);
    TSunTime sun(nullptr, FromQDate(days.front()));
    ApplyLocality(place, sun);
    for (const QDate &day : days) {
        const TDateTime date = FromQDate(day);
        sun.SetTimeZone(ClockHours(request, place, day));
        sun.SetDate(date);
        table.AddDay(place, day, sun,
                     request.format == TCliRequest::Format::Text ? FormatResultLine(lines, date, sun) : QString());
    }
    if (request.span != TCliRequest::Span::Day)
        table.EndMonth();
    return table;
}

QString SunTimes(const TCliRequest &request, const TCliEnvironment &environment)
{
    const QVector<TLocality> places = RequestedPlaces(request, environment);
    const QVector<QVector<QDate>> months = RequestedMonths(request);
    // Every place and month apart, then joined in order: a year of many places
    // is mostly the solar routines' work, which the processors can share.
    const int pieces = int(places.size() * months.size());
    std::vector<TOutputTable> tables(pieces, TOutputTable(request.format, QString()));
    RunInParallel(pieces, [&](int piece) {
        tables[piece] = PlaceMonth(request, environment, places[piece / months.size()], months[piece % months.size()]);
    });
    TOutputTable all(request.format, QString());
    for (const TOutputTable &table : tables)
        all.Append(table);
    return all.Text();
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

// The message as one line: a typed argument may hold line breaks or other
// control characters, shown escaped.
QString OneLine(const QString &message)
{
    QString line;
    for (const QChar c : message) {
        if (c == u'\n')
            line += QStringLiteral("\\n");
        else if (c == u'\r')
            line += QStringLiteral("\\r");
        else if (c == u'\t')
            line += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

} // namespace

TCliResult RunCli(const QStringList &arguments, const TCliEnvironment &environment)
{
    try {
        const TCliRequest request = ParseArguments(arguments, environment.today);
        switch (request.command) {
        case TCliRequest::Command::Help:
            return {0, HelpText(), {}};
        case TCliRequest::Command::Version:
            return {0, Version(), {}};
        case TCliRequest::Command::Easter:
            return {0, Easter(request), {}};
        case TCliRequest::Command::Moon:
            return {0, Moon(request), {}};
        case TCliRequest::Command::SunTimes:
            break;
        }
        return {0, SunTimes(request, environment), {}};
    } catch (const std::runtime_error &e) {
        return {2, {}, programName + QStringLiteral(": ") + OneLine(QString::fromUtf8(e.what())) + QLatin1Char('\n')};
    }
}
