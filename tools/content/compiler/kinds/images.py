"""Stand-alone PNG and JPEG images."""

from compiler.art import palette
from compiler.art.pictures import Pictures
from compiler.art.raster import draw_jpeg, draw_png
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDINGS = ("images.yaml", palette.ENDING)

_JPEG_QUALITY = 88


def build(project: Project) -> None:
    for document in project.documents(ENDINGS[0]):
        for path, entry in repeated_items(document):
            if path != "sheet":
                write_image(project, path, entry)


def write_image(project: Project, path: str, entry: Source) -> None:
    """Writes the image that `entry` describes: a picture's name, or a mapping with one."""
    if not entry.is_map():
        entry = entry.holding({"picture": entry.value})
    entry.only("picture", "scale", "quality", "each")
    picture = project.get(Pictures).find(entry["picture"].text(), entry)
    drawing = (picture.document, picture.box, picture.size(entry["scale"].positive(1)))
    if path.endswith(".png"):
        job = project.jobs.submit(draw_png, *drawing)
    elif path.endswith(".jpg"):
        job = project.jobs.submit(draw_jpeg, *drawing, entry["quality"].integer(_JPEG_QUALITY))
    else:
        raise entry.error("an image's name ends in .png or .jpg")
    project.write(path, job, entry)
