"""Bitmap fonts."""

from pathlib import PurePosixPath

from compiler.art.glyphs import FontStyle, draw_font
from compiler.art.palette import WHITE, Palette
from compiler.art.typeface import face_file
from compiler.project import Project, result_of
from compiler.source import Source

ENDINGS = ("fonts.yaml",)

_PRINTABLE_ASCII = "".join(map(chr, range(32, 127)))


def build(project: Project) -> None:
    fonts = []
    for document in project.documents(ENDINGS[0]):
        for path, entry in document.items():
            if not path.endswith(".fnt"):
                raise entry.error("a font's name ends in .fnt")
            page = PurePosixPath(path).with_suffix(".png")
            style = _read_style(entry, project.get(Palette))
            job = project.jobs.submit(draw_font, face_file(entry["face"]).read_bytes(), style, page.name)
            fonts.append((path, page, job, entry))
    for path, page, job, entry in fonts:
        description, image = result_of(job, entry)
        project.write(path, description, entry)
        project.write(str(page), image, entry)


def _read_style(entry: Source, palette: Palette) -> FontStyle:
    entry.only("size", "face", "characters", "fill", "outline", "shadow", "spacing")
    outline = entry["outline"].only("colour", "width")
    shadow = entry["shadow"].only("colour", "alpha", "x", "y")
    outline_colour = palette.colour(outline["colour"]) if outline else WHITE
    shadow_alpha = round(255 * shadow["alpha"].number(1)) if shadow else 0
    return FontStyle(
        size=round(entry["size"].positive()),
        characters="".join(sorted(set(entry["characters"].text(_PRINTABLE_ASCII) + " "))),
        fill=tuple(palette.colour(colour) for colour in entry["fill"].elements()) or (WHITE,),
        outline_colour=outline_colour,
        outline_width=outline["width"].positive() if outline else 0,
        shadow_colour=(*palette.colour(shadow["colour"], outline_colour), shadow_alpha),
        shadow_offset=(shadow["x"].number(0), shadow["y"].number(0)),
        spacing=entry["spacing"].number(0))
