/*
 * Turns two whitespace-separated text fixtures into typed rows and hands them to the tests,
 * together with the tolerances the rows are held to. A fixture is read on the first call for its
 * rows and kept for the rest of the program, so references to rows stay valid. East longitudes are
 * negated while reading, so callers work in degrees west throughout. A file or line that cannot be
 * read throws instead of dropping rows.
 */
#include "SunReference.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sunref {

namespace {

constexpr Real TimeFloor = 0.15L;
constexpr Real AltitudeSlack = 0.02L;
// Degrees per minute, about 0.4° over a day of 1440 minutes; divided by a crossing's rate it
// becomes a plain ratio.
constexpr Real DeclinationDrift = 0.00028L;

std::string FixturePath(const char *name)
{
    const char *root = std::getenv("ORVIK_TEST_DATA");
    return std::string(root ? root : ".") + "/astro/fixtures/" + name;
}

// The data lines of a fixture, comments and blank lines left out.
std::vector<std::string> DataLines(const char *name)
{
    std::ifstream file(FixturePath(name));
    // An empty list would let the tests that loop over the rows pass without comparing anything,
    // so a missing file throws.
    if (!file)
        throw std::runtime_error(std::string("cannot read the fixture ") + FixturePath(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

// A malformed date only sets failbit, so the caller's single check after the last column catches
// it too.
void ReadDate(std::istream &in, int &year, int &month, int &day)
{
    char dash1 = 0;
    char dash2 = 0;
    in >> year >> dash1 >> month >> dash2 >> day;
    if (dash1 != '-' || dash2 != '-')
        in.setstate(std::ios::failbit);
}

THorizon HorizonNamed(const std::string &name)
{
    const struct {
        const char *name;
        THorizon horizon;
    } names[] = {
        {"riseset", THorizon::RiseSet},
        {"civil", THorizon::Civil},
        {"nautical", THorizon::Nautical},
        {"astronomical", THorizon::Astronomical},
    };
    for (const auto &n : names) {
        if (name == n.name)
            return n.horizon;
    }
    throw std::runtime_error("unknown horizon " + name);
}

std::runtime_error BadLine(const std::string &line)
{
    return std::runtime_error("unreadable fixture line: " + line);
}

Crossing ReadCrossing(const std::string &line)
{
    std::istringstream in(line);
    Crossing row;
    row.line = line;
    Real east = 0;
    // Kept as text because value may hold the word polar-day or polar-night; in such a row rate is
    // not converted to a number.
    std::string horizon, crossing, value, rate, margin;
    in >> row.latitude >> east;
    ReadDate(in, row.year, row.month, row.day);
    in >> horizon >> crossing >> row.noon >> value >> rate >> margin;
    if (!in || (crossing != "rise" && crossing != "set"))
        throw BadLine(line);
    row.longitude = -east;
    row.horizon = HorizonNamed(horizon);
    row.crossing = crossing == "rise" ? TCrossing::Rise : TCrossing::Set;
    row.margin = std::stold(margin);
    if (value == "polar-day" || value == "polar-night") {
        row.status = value == "polar-day" ? TEventStatus::PolarDay : TEventStatus::PolarNight;
        row.minutes = 0;
        row.rate = 0;
    } else {
        row.status = TEventStatus::Occurs;
        row.minutes = std::stold(value);
        row.rate = std::stold(rate);
    }
    return row;
}

Position ReadPosition(const std::string &line)
{
    std::istringstream in(line);
    Position row;
    row.line = line;
    Real east = 0;
    in >> row.latitude >> east;
    ReadDate(in, row.year, row.month, row.day);
    in >> row.minutes >> row.altitude >> row.azimuth;
    if (!in)
        throw BadLine(line);
    row.longitude = -east;
    return row;
}

template <typename Row>
std::vector<Row> ReadAll(const char *name, Row (*read)(const std::string &))
{
    std::vector<Row> rows;
    for (const std::string &line : DataLines(name))
        rows.push_back(read(line));
    return rows;
}

Real JulianDayOf(int year, int month, int day)
{
    return ::JulianDay(Dates::EncodeDate(year, month, day));
}

} // namespace

Real Crossing::JulianDay() const
{
    return JulianDayOf(year, month, day);
}

Real Position::JulianDay() const
{
    return JulianDayOf(year, month, day);
}

const std::vector<Crossing> &Crossings()
{
    static const std::vector<Crossing> rows = ReadAll("sun-events.txt", ReadCrossing);
    return rows;
}

const std::vector<Position> &Positions()
{
    static const std::vector<Position> rows = ReadAll("sun-positions.txt", ReadPosition);
    return rows;
}

const Crossing &CrossingAt(Real latitude, Real longitudeWest, int year, int month, int day, THorizon horizon,
                           TCrossing crossing)
{
    // The margin of 1e-6° lets a latitude summed from degrees, minutes and seconds find the
    // decimal figure of its row.
    for (const Crossing &row : Crossings()) {
        if (std::fabs(row.latitude - latitude) < 1e-6L && std::fabs(row.longitude - longitudeWest) < 1e-6L
            && row.year == year && row.month == month && row.day == day && row.horizon == horizon
            && row.crossing == crossing)
            return row;
    }
    throw std::runtime_error("the fixture has no such crossing");
}

// Needs a row with a crossing, since the others carry a rate of 0. At 0.2° a minute and 480
// minutes from noon it gives 0.15 + 0.1 + 0.001 = 0.251 min; at 0.001° a minute and 720 minutes
// from noon, 0.15 + 20 + 56.4 = 76.6 min.
Real TimeTolerance(const Crossing &row)
{
    const Real unsettled = DeclinationDrift / row.rate;
    return TimeFloor + AltitudeSlack / row.rate + unsettled * unsettled * std::fabs(row.minutes - row.noon);
}

// Widens with altitude, because a degree of azimuth spans less sky the higher it lies: 0.02° at
// the horizon, 0.04° at 60°.
Real AzimuthTolerance(Real altitude)
{
    return AltitudeTolerance / std::cos(altitude * 3.14159265358979323846L / 180);
}

} // namespace sunref
