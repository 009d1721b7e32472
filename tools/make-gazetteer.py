#!/usr/bin/env python3
"""Writes a big locality file for the benchmarks: a gazetteer of made-up
towns with the program's layout, names with Central European letters,
valid fields. Deterministic for a given count.

    tools/make-gazetteer.py COUNT OUTPUT.xml
"""
import random
import sys

COUNTRIES = ["SK", "CZ", "HU", "PL", "AT", "DE", "RO", "UA", "SI", "HR"]
SYLLABLES = ["bra", "ti", "sla", "va", "ko", "ši", "ce", "ži", "li", "na", "po", "prad", "mi", "cha",
             "lov", "pieš", "ťa", "ny", "győ", "sze", "ged", "łódź", "kra", "ków", "brno", "ost", "ra",
             "vá", "ros", "új", "hel", "dő", "ľu", "bo", "chňa", "ró", "zsa", "ne", "mec"]


def name(rng):
    word = "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4)))
    return "%s - %s" % (rng.choice(COUNTRIES), word.capitalize())


def record(rng):
    fields = [name(rng), str(rng.randint(-12, 12)), str(rng.choice([0, 15, 30, 45])),
              str(rng.randint(0, 90)), str(rng.randint(0, 59)), str(rng.randint(0, 59)), rng.choice("NS"),
              str(rng.randint(0, 180)), str(rng.randint(0, 59)), str(rng.randint(0, 59)), rng.choice("WE")]
    tags = ["Mesto", "Hod", "Min", "ZS1", "ZS2", "ZS3", "ZS4", "ZD1", "ZD2", "ZD3", "ZD4"]
    return "<Riadok>" + "".join("<%s>%s</%s>" % (t, f, t) for t, f in zip(tags, fields)) + "</Riadok>"


def main():
    count, output = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(count)
    with open(output, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0"?>\n<SuborDat>')
        for _ in range(count):
            out.write(record(rng))
        out.write("</SuborDat>\n")


if __name__ == "__main__":
    main()
