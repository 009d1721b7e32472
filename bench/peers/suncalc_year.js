// A year of sunrise, solar noon and sunset for the places in a JSON file
// (an array of {place, latitude, longitude}), as CSV, with the npm package
// suncalc: the peer of orvik-cli --all-places --year YEAR --csv.
//   node suncalc_year.js places.json 2024   (NODE_PATH finds suncalc)
'use strict';
const fs = require('fs');
const SunCalc = require('suncalc');

const places = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const year = Number(process.argv[3]);
const lines = ['place,date,sunrise,noon,sunset'];
const iso = (time) => (isNaN(time) ? '' : time.toISOString());
for (const place of places) {
  for (let day = new Date(Date.UTC(year, 0, 1, 12)); day.getUTCFullYear() === year;
       day = new Date(day.getTime() + 86400000)) {
    const times = SunCalc.getTimes(day, place.latitude, place.longitude);
    lines.push([place.place, day.toISOString().slice(0, 10), iso(times.sunrise), iso(times.solarNoon),
                iso(times.sunset)].join(','));
  }
}
process.stdout.write(lines.join('\n') + '\n');
