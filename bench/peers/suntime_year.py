"""A year of sunrise and sunset for the places in a JSON file (an array of
{place, latitude, longitude}), as CSV, with Debian's python3-suntime: the
peer of orvik-cli --all-places --year YEAR --csv. The package has no solar
noon; it computes what it has.
    /usr/bin/python3 suntime_year.py places.json 2024
"""
import datetime
import json
import sys

from suntime import Sun, SunTimeException

places = json.load(open(sys.argv[1], encoding="utf-8"))
year = int(sys.argv[2])


def iso(compute, day):
    try:
        return compute(day).isoformat()
    except SunTimeException:
        return ""


lines = ["place,date,sunrise,sunset"]
for place in places:
    sun = Sun(place["latitude"], place["longitude"])
    day = datetime.date(year, 1, 1)
    while day.year == year:
        lines.append(",".join([place["place"], day.isoformat(), iso(sun.get_sunrise_time, day),
                               iso(sun.get_sunset_time, day)]))
        day += datetime.timedelta(days=1)
sys.stdout.write("\n".join(lines) + "\n")
