#!/usr/bin/python3
"""Draws the program's pictures into data/grafika/.

Makes all of them again from scratch (Debian's python3-pil; Natural Earth's
public-domain map data from the npm package world-atlas, installed outside
the repository):

    npm install --prefix /tmp/atlas world-atlas@2 && /usr/bin/python3 tools/make-data.py --atlas /tmp/atlas/node_modules/world-atlas

Writes 01.gif ... 29.gif (the Moon's phases), svet.gif (the world) and
slovensko.gif (Slovakia), and beside each map a JSON file with its
projection: "projection" is "equirectangular", "leftLongitude" and
"rightLongitude" are the longitudes of the left and right picture edges,
"topLatitude" and "bottomLatitude" the latitudes of the top and bottom edges,
all in degrees with east and north positive. A place at (lon, lat) lies at
  x = (lon - leftLongitude) / (rightLongitude - leftLongitude) * width
  y = (topLatitude - lat) / (topLatitude - bottomLatitude) * height
in pixels from the picture's top-left corner.

The output depends only on the atlas and this file: the same inputs give the
same bytes.
"""

import argparse
import json
import math
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")
REPO = Path(__file__).resolve().parent.parent


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(str(FONT_DIR / name), size)


def save_gif(image, path, colors=256):
    # Median cut without dithering keeps flat areas flat, and gives the same
    # bytes on every run.
    paletted = image.convert("RGB").quantize(
        colors=colors, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    paletted.save(path, format="GIF", optimize=False)


# ---------------------------------------------------------------- Moon phases

MOON_SIZE = 120
MOON_SUPERSAMPLE = 8
MOON_RADIUS = 54

# Lower bounds of pictures 01 to 28 in phase fractions of the mean synodic
# month, and the upper bound of 28; picture 29 takes the rest, both ends of
# the month around new Moon.
PHASE_BOUNDS = [
    0.017857, 0.053571, 0.089286, 0.125, 0.160714, 0.196429, 0.232143,
    0.267857, 0.3125, 0.354167, 0.395833, 0.4375, 0.479167, 0.520833,
    0.546875, 0.578125, 0.609375, 0.640625, 0.671875, 0.703125, 0.734375,
    0.765625, 0.796875, 0.828125, 0.859375, 0.890625, 0.921875, 0.953125,
    0.984375,
]
NEW_MOON_PICTURE = 29

MOON_BACKGROUND = (10, 12, 26)
MOON_LIT = (238, 234, 222)
MOON_DARK = (34, 37, 52)

# The larger maria as seen from the northern hemisphere, north up: centre and
# half-axes in disc radii (x to the right, y up) and how dark they are (0-255).
MARIA = [
    # name, x, y, half-width, half-height, darkness
    ("Oceanus Procellarum", -0.70, 0.15, 0.22, 0.45, 55),
    ("Oceanus Procellarum", -0.52, 0.45, 0.18, 0.20, 50),
    ("Mare Insularum", -0.35, 0.05, 0.16, 0.12, 40),
    ("Mare Imbrium", -0.27, 0.55, 0.26, 0.20, 65),
    ("Mare Frigoris", 0.00, 0.83, 0.42, 0.06, 45),
    ("Mare Serenitatis", 0.27, 0.45, 0.14, 0.13, 65),
    ("Mare Vaporum", 0.07, 0.23, 0.08, 0.06, 45),
    ("Mare Tranquillitatis", 0.47, 0.14, 0.17, 0.15, 65),
    ("Mare Crisium", 0.80, 0.28, 0.08, 0.10, 75),
    ("Mare Fecunditatis", 0.72, -0.12, 0.10, 0.16, 55),
    ("Mare Nectaris", 0.52, -0.27, 0.08, 0.08, 50),
    ("Mare Nubium", -0.22, -0.36, 0.17, 0.13, 50),
    ("Mare Humorum", -0.57, -0.40, 0.08, 0.09, 55),
]


def phase_of_picture(number):
    """The phase fraction in the middle of the interval that shows the picture."""
    if number == NEW_MOON_PICTURE:
        return 0.0
    return (PHASE_BOUNDS[number - 1] + PHASE_BOUNDS[number]) / 2


def moon_albedo(size, centre, radius):
    albedo = Image.new("L", (size, size), 255)
    for _name, x, y, half_w, half_h, darkness in MARIA:
        mare = Image.new("L", (size, size), 255)
        cx, cy = centre + x * radius, centre - y * radius
        ImageDraw.Draw(mare).ellipse([cx - half_w * radius, cy - half_h * radius,
                                      cx + half_w * radius, cy + half_h * radius], fill=255 - darkness)
        albedo = ImageChops.darker(albedo, mare)  # overlapping maria do not add up
    return albedo.filter(ImageFilter.GaussianBlur(radius * 0.06))


def limb_shading(size, centre, radius):
    """Brightness that falls a little towards the limb, as on the real Moon."""
    # radial_gradient reads 180 at the edge of its inscribed circle.
    gradient = Image.radial_gradient("L").resize((2 * radius, 2 * radius), Image.BILINEAR)
    shade = Image.eval(gradient, lambda v: round(255 * (0.72 + 0.28 * math.sqrt(max(0.0, 1 - (v / 180) ** 2)))))
    canvas = Image.new("L", (size, size), 0)
    canvas.paste(shade, (centre - radius, centre - radius))
    return canvas


def lit_mask(size, centre, radius, phase):
    """The lit part: between the limb and the terminator ellipse.

    Waxing (phase below one half) lights the right side; the terminator's
    half-width is cos(2 pi phase) of the radius, so that the lit fraction of
    the disc is (1 - cos(2 pi phase)) / 2.
    """
    mask = Image.new("L", (size, size), 0)
    if phase == 0.0:
        return mask
    side = 1 if phase < 0.5 else -1
    squeeze = math.cos(2 * math.pi * phase)
    count = 720
    angles = [-math.pi / 2 + math.pi * i / count for i in range(count + 1)]
    limb = [(centre + side * radius * math.cos(a), centre - radius * math.sin(a)) for a in angles]
    terminator = [(centre + side * squeeze * radius * math.cos(a), centre - radius * math.sin(a))
                  for a in reversed(angles)]
    ImageDraw.Draw(mask).polygon(limb + terminator, fill=255)
    return mask


def tinted(colour, lightness):
    """colour scaled by a greyscale image, pixel by pixel."""
    return ImageChops.multiply(Image.new("RGB", lightness.size, colour), lightness.convert("RGB"))


def moon_sides():
    """The disc, and the whole Moon as it looks unlit and lit; the same for every phase."""
    size = MOON_SIZE * MOON_SUPERSAMPLE
    centre = size // 2
    radius = MOON_RADIUS * MOON_SUPERSAMPLE
    disc = Image.new("L", (size, size), 0)
    ImageDraw.Draw(disc).ellipse([centre - radius, centre - radius, centre + radius, centre + radius], fill=255)
    albedo = moon_albedo(size, centre, radius)
    lit = tinted(MOON_LIT, ImageChops.multiply(albedo, limb_shading(size, centre, radius)))
    return disc, tinted(MOON_DARK, albedo), lit


def draw_moon(phase, sides):
    disc, dark, lit = sides
    size = disc.size[0]
    image = Image.new("RGB", disc.size, MOON_BACKGROUND)
    image.paste(dark, mask=disc)
    lit_part = lit_mask(size, size // 2, MOON_RADIUS * MOON_SUPERSAMPLE, phase)
    image.paste(lit, mask=ImageChops.multiply(disc, lit_part))
    return image.reduce(MOON_SUPERSAMPLE)


def make_moon_pictures(out_dir):
    sides = moon_sides()
    for number in range(1, len(PHASE_BOUNDS) + 1):
        save_gif(draw_moon(phase_of_picture(number), sides), out_dir / f"{number:02d}.gif", colors=128)


# ------------------------------------------------------------------- TopoJSON

class Topology:
    """A TopoJSON file: arcs decoded to (longitude, latitude) lists."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        (sx, sy), (tx, ty) = data["transform"]["scale"], data["transform"]["translate"]
        self.arcs = []
        for arc in data["arcs"]:
            x = y = 0
            points = []
            for dx, dy in arc:  # delta-encoded, quantised positions
                x, y = x + dx, y + dy
                points.append((x * sx + tx, y * sy + ty))
            self.arcs.append(points)
        self.objects = data["objects"]

    def ring(self, arc_refs):
        points = []
        for ref in arc_refs:
            arc = self.arcs[ref] if ref >= 0 else self.arcs[~ref][::-1]
            points.extend(arc if not points else arc[1:])  # arcs share end points
        return points

    def polygons(self, geometry):
        """The geometry's polygons, each a list of rings, the exterior first."""
        return [[self.ring(r) for r in polygon] for polygon in polygon_arcs(geometry)]

    def geometries(self, name):
        return self.objects[name]["geometries"]

    def border_arcs(self, name):
        """Arcs that two different geometries of the object share: the borders."""
        users = {}
        for index, geometry in enumerate(self.geometries(name)):
            for ref in (ref for polygon in polygon_arcs(geometry) for ring in polygon for ref in ring):
                users.setdefault(ref if ref >= 0 else ~ref, set()).add(index)
        return [self.arcs[a] for a, who in sorted(users.items()) if len(who) > 1]


def polygon_arcs(geometry):
    """A geometry's polygons as lists of rings of arc references."""
    if geometry["type"] == "Polygon":
        return [geometry["arcs"]]
    if geometry["type"] == "MultiPolygon":
        return geometry["arcs"]
    return []


def ring_area(ring):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))) / 2


def bounding_box(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


# ----------------------------------------------------------------- Projection

class Equirectangular:
    def __init__(self, left, right, top, bottom, width, height, scale=1):
        self.left, self.right, self.top, self.bottom = left, right, top, bottom
        self.width, self.height, self.scale = width, height, scale

    def supersampled(self, scale):
        return Equirectangular(self.left, self.right, self.top, self.bottom, self.width, self.height, scale)

    def xy(self, lon, lat):
        return ((lon - self.left) / (self.right - self.left) * self.width * self.scale,
                (self.top - lat) / (self.top - self.bottom) * self.height * self.scale)

    def overlaps(self, box):
        west, south, east, north = box
        return west < self.right and east > self.left and south < self.top and north > self.bottom

    def pieces(self, ring, closed):
        """The ring in pixels, once for every copy of it 360 degrees apart that
        the picture shows; a closed ring around a pole is closed along it."""
        line = unwrapped(ring)
        if closed and abs(line[-1][0] - line[0][0]) > 180:
            pole = 90 if sum(lat for _, lat in line) > 0 else -90
            line += [(line[-1][0], pole), (line[0][0], pole)]
        west, south, east, north = bounding_box(line)
        return [[self.xy(lon + shift, lat) for lon, lat in line]
                for shift in (-360, 0, 360) if self.overlaps((west + shift, south, east + shift, north))]

    def write_bounds(self, path):
        bounds = {
            "projection": "equirectangular",
            "width": self.width,
            "height": self.height,
            "leftLongitude": self.left,
            "rightLongitude": self.right,
            "topLatitude": self.top,
            "bottomLatitude": self.bottom,
        }
        path.write_text(json.dumps(bounds, indent=2) + "\n", encoding="utf-8")


def unwrapped(ring):
    """The ring with its longitudes made continuous where it crosses 180 degrees."""
    line = [ring[0]]
    for lon, lat in ring[1:]:
        previous = line[-1][0]
        line.append((lon + 360 * round((previous - lon) / 360), lat))
    return line


def fill_polygons(draw, projection, polygons, fill, hole_fill):
    # Largest first, so that an island in a lake lands on top of the lake.
    for polygon in sorted(polygons, key=lambda p: -ring_area(unwrapped(p[0]))):
        for piece in projection.pieces(polygon[0], closed=True):
            draw.polygon(piece, fill=fill)
        for hole in polygon[1:]:
            for piece in projection.pieces(hole, closed=True):
                draw.polygon(piece, fill=hole_fill)


def stroke_lines(draw, projection, lines, colour, width):
    for line in lines:
        for piece in projection.pieces(line, closed=False):
            draw.line(piece, fill=colour, width=width, joint="curve")


def label(image, xy, text, size, colour, halo=None, anchor="mm", bold=False, halo_width=2):
    """Text with a halo that parts it from the lines below; without a halo
    colour given, the one most common under the text, so that it blends in."""
    draw = ImageDraw.Draw(image)
    face = font(size, bold)
    if halo is None:
        left, top, right, bottom = draw.textbbox(xy, text, font=face, anchor=anchor)
        under = image.crop((max(0, math.floor(left)), max(0, math.floor(top)),
                            min(image.width, math.ceil(right)), min(image.height, math.ceil(bottom))))
        halo = max(under.getcolors(under.width * under.height))[1]
    draw.text(xy, text, font=face, fill=colour, anchor=anchor, stroke_width=halo_width, stroke_fill=halo)


def degrees_text(value, positive, negative):
    """15 -> 15°E; 48.5 -> 48°30′N; 0 -> 0°."""
    whole, minutes = divmod(round(abs(value) * 60), 60)
    text = f"{whole}°" + (f"{minutes:02d}′" if minutes else "")
    if value == 0:
        return text
    return text + (positive if value > 0 else negative)


def steps(start, stop, step):
    """Multiples of step strictly between start and stop."""
    first, last = math.floor(start / step) + 1, math.ceil(stop / step) - 1
    return [round(k * step, 6) for k in range(first, last + 1)]


def drawn_map(projection, supersample, background, paint, grid_colour, grid_step, strong_grid=()):
    """The map that paint(draw, projection) draws at supersample times its
    size, under a soft graticule, brought down to size; and the longitudes
    and latitudes of the graticule."""
    big = projection.supersampled(supersample)
    image = Image.new("RGB", (projection.width * supersample, projection.height * supersample), background)
    paint(ImageDraw.Draw(image), big)
    lons = steps(projection.left, projection.right, grid_step)
    lats = steps(projection.bottom, projection.top, grid_step)
    grid = Image.new("RGBA", image.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(grid)
    lines = ([(lon, [big.xy(lon, projection.top), big.xy(lon, projection.bottom)]) for lon in lons]
             + [(lat, [big.xy(projection.left, lat), big.xy(projection.right, lat)]) for lat in lats])
    for degrees, ends in lines:
        width = supersample + 2 if degrees in strong_grid else supersample - 1
        draw.line(ends, fill=grid_colour, width=width)
    image = Image.alpha_composite(image.convert("RGBA"), grid).convert("RGB")
    return image.reduce(supersample), lons, lats


def label_graticule(image, projection, lons, lats, size, colour):
    """Each meridian named at the top and bottom edge, each parallel at the left and right."""
    for lon in lons:
        x, _ = projection.xy(lon, 0)
        text = degrees_text(lon, "E", "W")
        label(image, (x, 1), text, size, colour, anchor="mt")
        label(image, (x, projection.height - 2), text, size, colour, anchor="mb")
    for lat in lats:
        _, y = projection.xy(0, lat)
        text = degrees_text(lat, "N", "S")
        label(image, (3, y), text, size, colour, anchor="lm")
        label(image, (projection.width - 3, y), text, size, colour, anchor="rm")


# ------------------------------------------------------------------ World map

WORLD = Equirectangular(left=-180, right=180, top=90, bottom=-90, width=897, height=467)
WORLD_SEA = (172, 206, 234)
WORLD_LAND = (240, 234, 208)
WORLD_COAST = (86, 120, 150)
WORLD_BORDER = (160, 122, 110)
WORLD_GRID = (40, 70, 110, 95)
WORLD_LABEL = (28, 48, 80)


def make_world_map(atlas, out_dir):
    topology = Topology(atlas / "countries-50m.json")
    land = [p for g in topology.geometries("land") for p in topology.polygons(g)]

    def paint(draw, projection):
        fill_polygons(draw, projection, land, WORLD_LAND, WORLD_SEA)
        stroke_lines(draw, projection, topology.border_arcs("countries"), WORLD_BORDER, 3)
        stroke_lines(draw, projection, [ring for polygon in land for ring in polygon], WORLD_COAST, 3)

    image, lons, lats = drawn_map(WORLD, 4, WORLD_SEA, paint, WORLD_GRID, 15, strong_grid=(0,))
    label_graticule(image, WORLD, lons, lats, 9, WORLD_LABEL)
    save_gif(image, out_dir / "svet.gif")
    WORLD.write_bounds(out_dir / "svet.json")


# --------------------------------------------------------------- Slovakia map

SLOVAKIA = Equirectangular(left=16.2, right=23.0, top=50.25, bottom=47.15, width=670, height=460)
SK_LAND = (236, 233, 224)
SK_HOME = (200, 226, 170)
SK_HOME_BORDER = (52, 110, 40)
SK_BORDER = (140, 128, 118)
SK_GRID = (50, 80, 130, 90)
SK_GRID_LABEL = (40, 60, 100)
SK_COUNTRY_LABEL = (120, 108, 96)
SK_PLACE = (196, 30, 30)
SK_PLACE_LABEL = (20, 20, 20)
WHITE = (255, 255, 255)

# The default localities: name, latitude and longitude (degrees, minutes,
# seconds, north and east), and on which side of its dot the name stands.
LOCALITIES = [
    ("Sliač", (48, 36, 59), (19, 8, 35), "right"),
    ("Bratislava", (48, 9, 0), (17, 7, 1), "right"),
    ("Košice", (48, 43, 19), (21, 15, 37), "below"),
    ("Poprad", (49, 3, 37), (20, 17, 58), "above"),
    ("Michalovce", (48, 45, 16), (21, 54, 58), "above"),
    ("Žilina", (49, 13, 14), (18, 44, 15), "right"),
    ("Piešťany", (48, 35, 30), (17, 49, 41), "right"),
    ("Prešov", (48, 59, 30), (21, 14, 45), "above"),
    ("Rožňava", (48, 39, 23), (20, 31, 55), "below"),
]

PLACE_OFFSETS = {  # label anchor and offset from the dot, in pixels
    "right": ("lm", (7, 0)),
    "above": ("mb", (0, -6)),
    "below": ("mt", (0, 6)),
}

# Country names in Slovak, as the places are, each where it has room:
# name, longitude, latitude, colour, font size.
COUNTRY_LABELS = [
    ("SLOVENSKO", 18.55, 48.42, SK_HOME_BORDER, 15),
    ("ČESKO", 17.2, 49.55, SK_COUNTRY_LABEL, 14),
    ("POĽSKO", 20.35, 49.93, SK_COUNTRY_LABEL, 14),
    ("UKRAJINA", 22.66, 48.62, SK_COUNTRY_LABEL, 11),
    ("MAĎARSKO", 19.75, 47.55, SK_COUNTRY_LABEL, 14),
    ("RAKÚSKO", 16.56, 47.88, SK_COUNTRY_LABEL, 11),
]


def dms(angle):
    degrees, minutes, seconds = angle
    return degrees + minutes / 60 + seconds / 3600


def make_slovakia_map(atlas, out_dir):
    topology = Topology(atlas / "countries-10m.json")
    home = next(topology.polygons(g) for g in topology.geometries("countries")
                if g["properties"]["name"] == "Slovakia")
    borders = [arc for arc in topology.border_arcs("countries") if SLOVAKIA.overlaps(bounding_box(arc))]

    def paint(draw, projection):
        fill_polygons(draw, projection, home, SK_HOME, SK_LAND)
        stroke_lines(draw, projection, borders, SK_BORDER, 5)
        stroke_lines(draw, projection, [polygon[0] for polygon in home], SK_HOME_BORDER, 9)

    image, lons, lats = drawn_map(SLOVAKIA, 4, SK_LAND, paint, SK_GRID, 0.5)
    label_graticule(image, SLOVAKIA, lons, lats, 10, SK_GRID_LABEL)
    for text, lon, lat, colour, size in COUNTRY_LABELS:
        label(image, SLOVAKIA.xy(lon, lat), text, size, colour, WHITE, bold=True, halo_width=1)
    draw = ImageDraw.Draw(image)
    for name, lat, lon, side in LOCALITIES:
        x, y = SLOVAKIA.xy(dms(lon), dms(lat))
        draw.ellipse([x - 3.5, y - 3.5, x + 3.5, y + 3.5], fill=SK_PLACE, outline=WHITE)
        anchor, (dx, dy) = PLACE_OFFSETS[side]
        label(image, (x + dx, y + dy), name, 12, SK_PLACE_LABEL, WHITE, anchor=anchor, bold=True)
    save_gif(image, out_dir / "slovensko.gif")
    SLOVAKIA.write_bounds(out_dir / "slovensko.json")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--atlas", type=Path, default=Path("/tmp/atlas/node_modules/world-atlas"),
                        help="folder of the npm package world-atlas (default: %(default)s)")
    parser.add_argument("--out", type=Path, default=REPO / "data" / "grafika",
                        help="where the pictures go (default: %(default)s)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    make_moon_pictures(args.out)
    make_world_map(args.atlas, args.out)
    make_slovakia_map(args.atlas, args.out)


if __name__ == "__main__":
    main()
