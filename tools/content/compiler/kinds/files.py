"""Files that go into the assets as they are."""

from compiler.art.typeface import face_file
from compiler.project import Project
from compiler.source import Source

ENDINGS = ("files.yaml",)


def build(project: Project) -> None:
    for document in project.documents(ENDINGS[0]):
        for path, entry in document.items():
            if entry.is_map():
                project.write(path, face_file(entry.only("face")["face"]).read_bytes(), entry)
            else:
                for pattern in entry.elements():
                    _copy(project, path, pattern)


def _copy(project: Project, path: str, pattern: Source) -> None:
    files = sorted(file for file in pattern.file.parent.glob(pattern.text()) if file.is_file())
    if not files:
        raise pattern.error(f"no file matches '{pattern.text()}'")
    for file in files:
        project.write(path + file.name if path.endswith("/") else path, file.read_bytes(), pattern)
