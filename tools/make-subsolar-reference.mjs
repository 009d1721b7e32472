#!/usr/bin/node
// Where the Sun stands overhead at a few moments, for the tests of the
// subsolar point, from Astronomy Engine (npm package astronomy-engine, MIT
// licence, by Don Cross), an ephemeris that shares no code and no series
// with the program's solar chain:
//
//   npm install --prefix /tmp/ae astronomy-engine@2.1.19
//   node tools/make-subsolar-reference.mjs /tmp/ae/node_modules/astronomy-engine
//
// writes tests/astro/fixtures/subsolar-points.inc, rows of a C++ table that
// the tests include; building and testing need no Node.js.
//
// The subsolar point is the Sun's apparent geocentric place of date: its
// latitude the declination, its longitude (east positive) the right ascension
// less Greenwich apparent sidereal time. The equation of time is apparent
// less mean solar time at Greenwich.

import { createRequire } from "node:module";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const enginePath = process.argv[2];
if (!enginePath) {
    console.error("usage: node tools/make-subsolar-reference.mjs <folder of the astronomy-engine package>");
    process.exit(2);
}
const require = createRequire(import.meta.url);
const Astronomy = require(resolve(enginePath));
const engineVersion = JSON.parse(readFileSync(join(resolve(enginePath), "package.json"), "utf-8")).version;
const fixture = join(dirname(fileURLToPath(import.meta.url)), "..", "tests", "astro", "fixtures", "subsolar-points.inc");

function wrap(value, period) {
    // Into [-period/2, period/2).
    return ((((value + period / 2) % period) + period) % period) - period / 2;
}

function subsolar(time) {
    const rotation = Astronomy.Rotation_EQJ_EQD(time);
    const place = Astronomy.EquatorFromVector(
        Astronomy.RotateVector(rotation, Astronomy.GeoVector(Astronomy.Body.Sun, time, true)));
    const greenwichHourAngle = Astronomy.SiderealTime(time) - place.ra; // hours, west positive
    const utHours = (time.date.getTime() % 86400000) / 3600000;
    return {
        latitude: place.dec,
        longitude: wrap(-15 * greenwichHourAngle, 360),
        equationOfTime: wrap((greenwichHourAngle + 12 - utHours) * 60, 1440),
    };
}

// The moment to the whole second, as the tests enter it.
function wholeSecond(date) {
    return new Date(Math.round(date.getTime() / 1000) * 1000);
}

const moments = [];
for (const year of [2024, 2025]) {
    const seasons = Astronomy.Seasons(year);
    for (const [name, time] of [["March equinox", seasons.mar_equinox], ["June solstice", seasons.jun_solstice],
                                ["September equinox", seasons.sep_equinox],
                                ["December solstice", seasons.dec_solstice]])
        moments.push([`${name} ${year}`, wholeSecond(time.date)]);
}
for (const [name, iso] of [["equation of time lowest", "2024-02-11T12:00:00Z"],
                           ["equation of time highest", "2024-11-03T00:00:00Z"],
                           ["a May morning", "2024-05-14T06:30:00Z"],
                           ["J2000", "2000-01-01T12:00:00Z"],
                           ["a summer evening, 2050", "2050-07-04T18:00:00Z"],
                           ["just before midnight", "2024-08-01T23:59:00Z"]])
    moments.push([name, new Date(iso)]);

const rows = moments.map(([name, date]) => {
    const s = subsolar(Astronomy.MakeTime(date));
    const fields = [date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate(), date.getUTCHours(),
                    date.getUTCMinutes(), date.getUTCSeconds()].join(", ");
    return `    {"${name}", ${fields}, ${s.latitude.toFixed(6)}, ${s.longitude.toFixed(6)}, ` +
        `${s.equationOfTime.toFixed(5)}},`;
});

writeFileSync(fixture, `// Where the Sun stands overhead, from Astronomy Engine ${engineVersion}
// (npm astronomy-engine, MIT licence), made by tools/make-subsolar-reference.mjs; do not edit.
//
// Name; UTC year, month, day, hour, minute, second; subsolar latitude (° north)
// and longitude (° EAST); equation of time (minutes).
${rows.join("\n")}
`);
