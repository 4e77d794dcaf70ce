"""Renders the SVG sources of this folder into resources/; with arguments, only the files whose
names contain one of them.

A source leaves out what all pictures share. This script adds the palette, the common outline and
every drawing that the source uses by its file name, and fills in the templates from modules.json.
"""

import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from html import escape
from pathlib import Path
from string import Template

SOURCES = Path(__file__).resolve().parent
RESOURCES = SOURCES.parent.parent / "resources"
DRAWINGS = {path.stem: path for path in SOURCES.glob("*/*.svg")}

OUTLINE = 'stroke="#3b1d14" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round"'

# A category's badge has the colour of its wheel segment.
CATEGORY_COLOURS = ("#7a5aba", "#42a3e2", "#d01f20", "#c17917", "#2cc493")
GENERAL_BADGES = {
    "level": ("level-steps", "#2f56d0"),
    "earnings": ("earnings", "#1f9a58"),
    "shares": ("shares", "#ae3dc8"),
    "shares2": ("share-reminder", "#e02430"),
}


def split(svg):
    """The opening tag of an SVG document, and its content."""
    return re.fullmatch(r"\s*(<svg[^>]*>)(.*)</svg>\s*", svg, re.DOTALL).groups()


def content(svg):
    return split(svg)[1]


def fill(template, **values):
    return Template((SOURCES / "templates" / f"{template}.svg").read_text()).substitute(values)


def used_drawings(svg):
    """The content of every drawing that svg uses, directly or not, by name."""
    drawings = {}
    for name in re.findall(r'href="#([^"]+)"', svg):
        drawing = content(DRAWINGS[name].read_text())
        drawings |= {name: drawing} | used_drawings(drawing)
    return drawings


def complete(svg):
    opening, body = split(svg)
    palette = content((SOURCES / "palette.svg").read_text())
    drawings = "".join(f'<g id="{name}">{drawing}</g>' for name, drawing in used_drawings(body).items())
    return f"{opening}<defs>{palette}{drawings}</defs><g {OUTLINE}>{body}</g></svg>"


def wheel_label(slot, emblem, lines):
    """A label that stands upright at the top when the wheel has turned 60 * slot + 30 degrees."""
    largest, baselines = (76, [-328]) if len(lines) == 1 else (58, [-364, -309])
    size = min(largest, 650 // max(map(len, lines)))
    texts = "".join(f'<text y="{y}">{escape(line)}</text>' for y, line in zip(baselines, lines))
    return content(fill("wheel-label", angle=-(60 * slot + 30), emblem=emblem, size=size, lines=texts))


def wheel_labels(categories):
    slots = {"gold-prize": ["3 Gold"]} | categories
    labels = (wheel_label(slot, *label) for slot, label in enumerate(slots.items(), start=1))
    return fill("wheel-labels", labels="".join(labels))


def module_pictures(name, module):
    left, middle, right = module["button"]
    button = fill("module-button", title=module["title"], colour=module["colour"], left=left, middle=middle, right=right)
    yield f"images/button2-{name}.png", button
    yield f"images_title_specific/wheeltext_{name}.png", wheel_labels(module["categories"])
    for emblem, colour in zip(module["categories"], CATEGORY_COLOURS):
        yield f"images_title_specific/ach-{emblem}.png", fill("badge", emblem=emblem, colour=colour)


def pictures():
    """Every picture, as its path under resources/ and its source."""
    for path in sorted(SOURCES.glob("images*/*.svg")):
        target = path.relative_to(SOURCES).with_suffix("")
        yield str(target if target.suffix else target.with_suffix(".png")), path.read_text()
    for name, (emblem, colour) in GENERAL_BADGES.items():
        yield f"images/ach-{name}.png", fill("badge", emblem=emblem, colour=colour)
    for name, module in json.loads((SOURCES / "modules.json").read_text()).items():
        yield from module_pictures(name, module)


def pipe(command, data):
    return subprocess.run(command.split(), input=data, stdout=subprocess.PIPE, check=True).stdout


def render(name, svg):
    image = pipe("rsvg-convert", complete(svg).encode())
    if "/ach-" in name:
        # The badges are many, and their small shapes look the same in 256 colours.
        image = pipe("pngquant --speed 1 --strip -", image)
    elif name.endswith(".png"):
        image = pipe("convert png:- -strip -quality 95 png32:-", image)
    else:
        image = pipe("convert png:- -strip -sampling-factor 1x1 -quality 90 jpg:-", image)
    target = RESOURCES / name
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(image)


def main(wanted):
    chosen = {name: svg for name, svg in pictures() if not wanted or any(word in name for word in wanted)}
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(render, chosen, chosen.values()))
    print(f"{len(chosen)} pictures rendered")


if __name__ == "__main__":
    main(sys.argv[1:])
