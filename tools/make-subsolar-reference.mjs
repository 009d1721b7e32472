#!/usr/bin/node
// Writes tests/astro/SubsolarReference.inc and SunAltitudeReference.inc:
// where the Sun stands overhead, and how high it stands at a few places, at
// a few moments, by Astronomy Engine (npm astronomy-engine, MIT licence, by
// Don Cross), an ephemeris that shares no code and no series with the
// program's solar chain.
//
// Made again by one command (astronomy-engine installed outside the repository):
//
//     npm install --prefix /tmp/ae astronomy-engine@2.1.19 && NODE_PATH=/tmp/ae/node_modules node tools/make-subsolar-reference.mjs
//
// The subsolar point is the Sun's apparent geocentric place of date: its
// latitude the declination, its longitude (east positive) the right ascension
// less Greenwich apparent sidereal time. The equation of time is apparent
// less mean solar time at Greenwich. Altitudes are geometric (no refraction)
// for an observer at sea level.

import { createRequire } from "node:module";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const Astronomy = require("astronomy-engine");
const repo = join(dirname(fileURLToPath(import.meta.url)), "..");

function wrap(value, period) {
    // Into [-period/2, period/2).
    return ((((value + period / 2) % period) + period) % period) - period / 2;
}

function sun(time) {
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

// The moment to the whole second, as the program's tests enter it.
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

// Places of the altitude table: name, latitude north, longitude east.
const places = [
    ["Bratislava", 48.15, 17.116944],
    ["0 N 0 E", 0, 0],
    ["Longyearbyen", 78.22, 15.65],
    ["Sydney", -33.8688, 151.2093],
    ["Honolulu", 21.3069, -157.8583],
    ["McMurdo", -77.846, 166.676],
];

function fields(date) {
    return [date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate(), date.getUTCHours(),
            date.getUTCMinutes(), date.getUTCSeconds()].join(", ");
}

const subsolarRows = moments.map(([name, date]) => {
    const s = sun(Astronomy.MakeTime(date));
    return `    {"${name}", ${fields(date)}, ${s.latitude.toFixed(6)}, ${s.longitude.toFixed(6)}, ` +
        `${s.equationOfTime.toFixed(5)}},`;
});

const altitudeRows = [];
for (const [name, date] of moments.slice(0, 4).concat(moments.slice(8, 11))) {
    const time = Astronomy.MakeTime(date);
    for (const [place, latitude, longitude] of places) {
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const equator = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
        const horizon = Astronomy.Horizon(time, observer, equator.ra, equator.dec, null);
        altitudeRows.push(`    {"${place}, ${name}", ${fields(date)}, ${latitude}, ${longitude}, ` +
            `${horizon.altitude.toFixed(6)}},`);
    }
}

const version = JSON.parse(
    readFileSync(join(dirname(require.resolve("astronomy-engine")), "package.json"), "utf-8")).version;
const heading = `// Made by tools/make-subsolar-reference.mjs from Astronomy Engine ${version}
// (npm astronomy-engine, MIT licence); do not edit by hand.
`;
writeFileSync(join(repo, "tests", "astro", "SubsolarReference.inc"), `${heading}
// Name; UTC year, month, day, hour, minute, second; subsolar latitude
// (north) and longitude (east) in degrees; equation of time in minutes.
${subsolarRows.join("\n")}
`);
writeFileSync(join(repo, "tests", "astro", "SunAltitudeReference.inc"), `${heading}
// Name; UTC year, month, day, hour, minute, second; the place's latitude
// (north) and longitude (east); the Sun's geometric altitude in degrees.
${altitudeRows.join("\n")}
`);
