"""One module or package for each kind of source; the builder finds them by itself.

A kind defines `build(project)`, which reads its sources and calls `project.write`. A kind that others add to
(atlases, actors) writes in `finish(project)`, which runs after every `build`. A kind that reads YAML files
lists their endings in `ENDINGS`, so that a file which nobody reads is reported.
"""
