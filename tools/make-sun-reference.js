#!/usr/bin/env node
// Reference times and positions of the Sun for the tests of the solar chain,
// from Astronomy Engine (npm package astronomy-engine, MIT licence), which
// integrates the planets' orbits (VSOP87) and is independent of our chain.
//
//   npm install --prefix /tmp/ae astronomy-engine@2.1.19
//   node tools/make-sun-reference.js /tmp/ae/node_modules/astronomy-engine
//
// writes tests/astro/fixtures/sun-events.txt and sun-positions.txt. Building
// and testing read only those files; neither needs Node.js.
//
// The crossings are taken as the chain takes them: the Sun's centre, without
// refraction, passing an altitude (-0.833° for sunrise and sunset, -6°, -12°,
// -18° for the twilights), found with SearchAltitude. The day's window is the
// solar day: from the lower culmination before the day's upper culmination to
// the one after it; a rise is looked for in its first half, a set in its second.

'use strict';

const fs = require('fs');
const path = require('path');

const enginePath = process.argv[2];
if (!enginePath) {
    console.error('usage: node tools/make-sun-reference.js <folder of the astronomy-engine package>');
    process.exit(2);
}
const Astronomy = require(path.resolve(enginePath));
const engineVersion = require(path.join(path.resolve(enginePath), 'package.json')).version;
const fixtures = path.join(__dirname, '..', 'tests', 'astro', 'fixtures');

const Horizons = [
    {name: 'riseset', altitude: -0.833},
    {name: 'civil', altitude: -6},
    {name: 'nautical', altitude: -12},
    {name: 'astronomical', altitude: -18},
];

function dayStart(year, month, day) {
    return Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day)));
}

function minutesAfter(start, time) {
    return (time.ut - start.ut) * 1440;
}

function altitude(observer, time) {
    const equator = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
    return Astronomy.Horizon(time, observer, equator.ra, equator.dec).altitude;
}

// The upper culmination that belongs to the date: the first after local mean midnight.
function solarNoon(observer, start) {
    const meanMidnight = start.AddDays(-observer.longitude / 360);
    return Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, meanMidnight, +1).time;
}

// The lowest and highest altitude over [from, from + days], scanned minute by minute.
function extremes(observer, from, days) {
    let lowest = Infinity;
    let highest = -Infinity;
    for (let minute = 0; minute <= days * 1440; minute += 1) {
        const a = altitude(observer, from.AddDays(minute / 1440));
        lowest = Math.min(lowest, a);
        highest = Math.max(highest, a);
    }
    return {lowest, highest};
}

// One crossing of a day: its time and how steeply the Sun passes the horizon
// then, or the side the Sun keeps. With it the margin: for a crossing, the
// smaller of how far the Sun goes below and above the horizon in its half day
// (a crossing that only just happens); without one, how close it comes.
function crossing(observer, start, noon, horizon, rise) {
    const halfStart = rise ? noon.AddDays(-0.5) : noon;
    const found = Astronomy.SearchAltitude(
        Astronomy.Body.Sun, observer, rise ? +1 : -1, halfStart, 0.5, horizon.altitude);
    if (found && found.ut <= halfStart.ut + 0.5) {
        const before = altitude(observer, found.AddDays(-0.5 / 1440));
        const after = altitude(observer, found.AddDays(0.5 / 1440));
        const early = extremes(observer, halfStart, found.ut - halfStart.ut);
        const late = extremes(observer, found, halfStart.ut + 0.5 - found.ut);
        // Below the horizon before a rise and after a set, above it on the other side.
        const below = rise ? early.lowest : late.lowest;
        const above = rise ? late.highest : early.highest;
        return {
            value: minutesAfter(start, found).toFixed(4),
            rate: Math.abs(after - before).toFixed(5),
            margin: Math.min(horizon.altitude - below, above - horizon.altitude).toFixed(4),
        };
    }
    const half = extremes(observer, halfStart, 0.5);
    const up = altitude(observer, noon) > horizon.altitude;
    return {
        value: up ? 'polar-day' : 'polar-night',
        rate: '-',
        margin: (up ? half.lowest - horizon.altitude : horizon.altitude - half.highest).toFixed(4),
    };
}

function eventRows(place, year, month, day, horizons) {
    const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
    const start = dayStart(year, month, day);
    const noon = solarNoon(observer, start);
    const rows = [];
    for (const horizon of horizons) {
        for (const rise of [true, false]) {
            const c = crossing(observer, start, noon, horizon, rise);
            rows.push([place.latitude.toFixed(6), place.longitude.toFixed(6), isoDate(year, month, day),
                       horizon.name, rise ? 'rise' : 'set', minutesAfter(start, noon).toFixed(4), c.value, c.rate,
                       c.margin].join(' '));
        }
    }
    return rows;
}

function isoDate(year, month, day) {
    return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

function* daysOf(year, step, first = 0) {
    for (let d = first; ; d += step) {
        const date = new Date(Date.UTC(year, 0, 1 + d));
        if (date.getUTCFullYear() !== year)
            return;
        yield [year, date.getUTCMonth() + 1, date.getUTCDate()];
    }
}

// Places spread over the globe: the program's home and the Slovak capital,
// the equator, both hemispheres, both sides of the date line, and up to the poles.
const Places = [
    {latitude: 48.617778, longitude: 19.139444},   // the program's home, 48°37'04" N 19°08'22" E
    {latitude: 48.15, longitude: 17.116944},        // Bratislava
    {latitude: -0.22, longitude: -78.51},           // Quito
    {latitude: -33.87, longitude: 151.21},          // Sydney
    {latitude: 21.31, longitude: -157.86},          // Honolulu
    {latitude: -36.85, longitude: 174.76},          // Auckland
    {latitude: -54.8, longitude: -68.3},            // Ushuaia
    {latitude: 64.15, longitude: -21.94},           // Reykjavík
    {latitude: 69.65, longitude: 18.96},            // Tromsø
    {latitude: 78.22, longitude: 15.65},            // Longyearbyen
    {latitude: -77.85, longitude: 166.67},          // McMurdo
    {latitude: 85, longitude: 0},
];

// Near the polar days and nights of each horizon, every day of 2024; only the
// days on which the Sun comes within 1.5° of the horizon are kept.
const Sweeps = [
    {horizon: 'riseset', latitudes: [66, 68, 70, 72, 74, 76, 78.22, 80, 82, 84, 85, 86, 88, 89, 89.9, -70, -80, -85]},
    {horizon: 'civil', latitudes: [61, 63, 66, 75, -65]},
    {horizon: 'nautical', latitudes: [55, 58, 62, -60]},
    {horizon: 'astronomical', latitudes: [49.2, 52, 56, -52]},
];

// Days on which the passes from noon missed a night that the Sun's lower
// declination round midnight makes: a few days round each, on the rise-and-set horizon.
const NightsMissed = [
    {latitude: 85, longitude: -90, days: [[2024, 3, 29], [2024, 3, 30], [2024, 3, 31]]},
];

function nearTheHorizon(place, year, month, day, horizon) {
    const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
    const noon = solarNoon(observer, dayStart(year, month, day));
    const day24 = extremes(observer, noon.AddDays(-0.5), 1);
    return Math.abs(day24.lowest - horizon.altitude) < 1.5 || Math.abs(day24.highest - horizon.altitude) < 1.5;
}

function header(lines) {
    return lines.map(line => `# ${line}`.trimEnd()).join('\n') + '\n';
}

function writeEvents() {
    const rows = [];
    for (const place of Places) {
        for (const [y, m, d] of daysOf(2024, 15, 4))
            rows.push(...eventRows(place, y, m, d, Horizons));
        for (const [y, m, d] of [[1950, 3, 20], [2006, 6, 21], [2006, 12, 21], [2050, 9, 23]])
            rows.push(...eventRows(place, y, m, d, Horizons));
    }
    for (const place of NightsMissed) {
        for (const [y, m, d] of place.days)
            rows.push(...eventRows(place, y, m, d, [Horizons[0]]));
    }
    for (const sweep of Sweeps) {
        const horizon = Horizons.find(h => h.name === sweep.horizon);
        for (const latitude of sweep.latitudes) {
            const place = {latitude, longitude: latitude === 78.22 ? 15.65 : 0};
            for (const [y, m, d] of daysOf(2024, 1)) {
                if (!nearTheHorizon(place, y, m, d, horizon))
                    continue;
                const day = eventRows(place, y, m, d, [horizon]);
                if (!rows.includes(day[0]))
                    rows.push(...day);
            }
        }
    }
    const text = header([
        `Crossings of the Sun's centre through the horizons of a day, from Astronomy Engine ${engineVersion}`,
        '(npm astronomy-engine, MIT licence), made by tools/make-sun-reference.js; do not edit.',
        '',
        'Columns: latitude (° north), longitude (° EAST), date, horizon (riseset -0.833°, civil -6°,',
        'nautical -12°, astronomical -18°), crossing (rise in the half day before the upper culmination,',
        'set after it), the upper culmination, the crossing (both in minutes after 0h UTC of the date)',
        'or polar-day / polar-night (the Sun stays above / below that horizon all that half day),',
        'the change of altitude in the minute around the crossing (°), and the margin (°): for a',
        'crossing, the smaller of how far below and how far above the horizon the Sun goes in that half',
        'day; without one, how close it comes to the horizon in that half day.',
        'Altitudes without refraction, topocentric, the Sun\'s centre.',
        '',
        'Tolerance, used by the tests: the chain is the NOAA low-precision series (declination good to',
        'about 0.01°, equation of time to a few seconds), so a time may differ by 0.15 min plus the time',
        'the Sun takes to climb 0.02° at its rate v there; and its two passes from noon leave about',
        '(d / v)² · |crossing - noon| more, d = 0.00028°/min being the declination\'s fastest drift.',
        'Below v = 0.001°/min only the case is compared: a time that slow is not defined to the hour.',
        'Where the margin is under 0.05° the chain may see the Sun graze the horizon differently, and',
        'the case of a crossing is not held to.',
    ]);
    fs.writeFileSync(path.join(fixtures, 'sun-events.txt'), text + rows.join('\n') + '\n');
    return rows.length;
}

// Moments at which the Sun's altitude and azimuth are compared.
const Moments = [
    [2024, 3, 20, 3, 6], [2024, 6, 21, 10, 30], [2024, 9, 22, 17, 45], [2024, 12, 21, 7, 15],
    [2006, 6, 21, 12, 0], [2024, 4, 18, 0, 0], [1950, 1, 1, 20, 0], [2050, 7, 1, 13, 20],
];

function writePositions() {
    const rows = [];
    for (const place of Places) {
        const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
        for (const [y, mo, d, h, mi] of Moments) {
            const start = dayStart(y, mo, d);
            const time = start.AddDays((h * 60 + mi) / 1440);
            const equator = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
            const hor = Astronomy.Horizon(time, observer, equator.ra, equator.dec);
            rows.push([place.latitude.toFixed(6), place.longitude.toFixed(6), isoDate(y, mo, d),
                       (h * 60 + mi).toFixed(1), hor.altitude.toFixed(5), hor.azimuth.toFixed(5)].join(' '));
        }
    }
    const text = header([
        `The Sun's altitude and azimuth at moments, from Astronomy Engine ${engineVersion}`,
        '(npm astronomy-engine, MIT licence), made by tools/make-sun-reference.js; do not edit.',
        '',
        'Columns: latitude (° north), longitude (° EAST), date, minutes after 0h UTC of the date,',
        'altitude of the Sun\'s centre (°, topocentric, without refraction), azimuth (° from north',
        'through east).',
        '',
        'Tolerance, used by the tests: 0.02° in altitude (the NOAA series\' declination is good to about',
        '0.01°, its equation of time to a few seconds); in azimuth 0.02° divided by the cosine of the',
        'altitude, as the azimuth turns faster near the zenith.',
    ]);
    fs.writeFileSync(path.join(fixtures, 'sun-positions.txt'), text + rows.join('\n') + '\n');
    return rows.length;
}

fs.mkdirSync(fixtures, {recursive: true});
const events = writeEvents();
const positions = writePositions();
console.log(`sun-events.txt: ${events} crossings; sun-positions.txt: ${positions} positions`);
