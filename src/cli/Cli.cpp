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

#include <QTimeZone>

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
    LoadResult loaded = ReadLocalityFile(path);
    switch (loaded.outcome) {
    case LoadOutcome::Missing:
        if (!request.database.isEmpty())
            Fail(QStringLiteral("no locality file \"%1\"").arg(path));
        loaded.records = DefaultLocalities();
        break;
    case LoadOutcome::Damaged:
        Fail(QStringLiteral("the locality file \"%1\" is damaged").arg(path));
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
    const QVector<TLocality> database = DatabasePlaces(request, environment);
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

QVector<QDate> RequestedDays(const TCliRequest &request)
{
    QDate last = request.first;
    if (request.span == TCliRequest::Span::Month)
        last = request.first.addDays(request.first.daysInMonth() - 1);
    else if (request.span == TCliRequest::Span::Year)
        last = QDate(request.first.year(), 12, 31);
    QVector<QDate> days;
    for (QDate day = request.first; day <= last; day = day.addDays(1))
        days.append(day);
    return days;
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

QString SunTimes(const TCliRequest &request, const TCliEnvironment &environment)
{
    const QVector<TLocality> places = RequestedPlaces(request, environment);
    const QVector<QDate> days = RequestedDays(request);
    TResultRequest lines;
    lines.basis = request.basis;
    lines.texts = TTextSlots::For(request.language);
    lines.locale = environment.locale;
    TOutputTable table(request.format, request.zone.isEmpty() ? QLatin1String(request.basis->key) : request.zone);
    for (const TLocality &place : places) {
        TSunTime sun(nullptr, FromQDate(request.first));
        ApplyLocality(place, sun);
        lines.name = place[lfMesto];
        for (const QDate &day : days) {
            const TDateTime date = FromQDate(day);
            sun.SetTimeZone(ClockHours(request, place, day));
            sun.SetDate(date);
            table.AddDay(place, day, sun,
                         request.format == TCliRequest::Format::Text ? FormatResultLine(lines, date, sun) : QString());
            if (request.span != TCliRequest::Span::Day && day.day() == day.daysInMonth())
                table.EndMonth();
        }
    }
    return table.Text();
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
        return {2, {}, programName + QStringLiteral(": ") + QString::fromUtf8(e.what()) + QLatin1Char('\n')};
    }
}
