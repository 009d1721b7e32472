#!/usr/bin/python3
"""Writes every change of offset of the given zones from 1880 to 2030 (or over
the years FIRST to LAST), as Python's zoneinfo finds it in the system's
tzdata, one a line:

    zone<TAB>first second of the new offset (UTC, ISO 8601)<TAB>offset before<TAB>offset after

offsets in seconds east of UTC. Changes are looked for a day apart and found
to the second.

    /usr/bin/python3 zone_changes.py [--years FIRST LAST] ZONE...
"""
import datetime
import sys
import zoneinfo

UTC = datetime.timezone.utc
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=UTC)
DAY = 86400


def offset_at(zone, seconds):
    moment = EPOCH + datetime.timedelta(seconds=seconds)
    return int(moment.astimezone(zone).utcoffset().total_seconds())


def changes(name, first, last):
    zone = zoneinfo.ZoneInfo(name)
    start = int(datetime.datetime(first, 1, 1, tzinfo=UTC).timestamp())
    end = int(datetime.datetime(last + 1, 1, 1, tzinfo=UTC).timestamp())
    previous = offset_at(zone, start)
    for t in range(start + DAY, end, DAY):
        now = offset_at(zone, t)
        if now == previous:
            continue
        low, high = t - DAY, t
        while high - low > 1:
            middle = (low + high) // 2
            if offset_at(zone, middle) == previous:
                low = middle
            else:
                high = middle
        yield high, previous, offset_at(zone, high)
        previous = now


def main():
    names, first, last = sys.argv[1:], 1880, 2030
    if names[:1] == ["--years"]:
        first, last, names = int(names[1]), int(names[2]), names[3:]
    for name in names:
        for moment, before, after in changes(name, first, last):
            iso = (EPOCH + datetime.timedelta(seconds=moment)).strftime("%Y-%m-%dT%H:%M:%SZ")
            print("%s\t%s\t%d\t%d" % (name, iso, before, after))


if __name__ == "__main__":
    main()
