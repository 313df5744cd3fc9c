"""The 23 types of element. Their order is the game's type number, and each lists its properties by position."""

from dataclasses import dataclass

from compiler.kinds.screens.properties import (
    NONE, Property, Storage, action, asset, bitmap_font, choice, colour, constant, decimal, decimals, element_name,
    flag, given, is_url, members, offset, screen_names, text, unlock_list, whole)
from compiler.kinds.tables import Tables

ANCHORS = ("centre", "top-left", "bottom-left", "top-right", "bottom-right", "top", "bottom", "left", "right")
_WRAPS = ("repeat", "mirror", "clamp", "border")

# The sequence with which an animation loops is none for some widgets and 0 for the others.
_LOOPS_WITH_A_SEQUENCE = 0


@dataclass(frozen=True)
class Control:
    name: str
    properties: list[Property]
    pictures: tuple[str, ...] = ()  # The keys of its first and second animation.
    looping_sequence: int = NONE
    can_be_pinned: bool = True
    needs_size: bool = False

    @property
    def keys(self) -> list[str]:
        extras = (*self.pictures, "scale", "sequence") if self.pictures else ()
        return list(dict.fromkeys([*extras, *(item.key for item in self.properties if item.key)]))


_MOTION = [action("enter"), action("out")]
_PLACED = [choice("anchor", ANCHORS), *_MOTION]
_TOUCH = [choice("touch", ("none", "inside", "anywhere")), action("outside")]
_BUTTON = [*_PLACED, action("press"), action("release"), flag("multi-touch"), whole("control", NONE), action("click"),
           flag("swallow", True)]
_TEXT_STYLE = [given("shadow"), colour("shadow", None), *offset("shadow-offset", 0, 3), whole("shadow-blur"),
               flag("strikethrough"), flag("underline"), flag("wrap"), decimal("kerning"), decimal("line-spacing")]
_STICK = [constant(Storage.SHORT, 0), *_MOTION, whole("control", NONE)]
_UNUSED_DECIMALS = [constant(Storage.HUNDREDTHS, 0)] * 2
_VARIATE = Property("variate", Storage.SHORT, lambda source, scope:
                    scope.project.get(Tables).variates.index(source.text(), source) if source else NONE)

CONTROLS = {control.name: control for control in (
    Control("box", [
        *_PLACED, colour("backdrop", None), *_TOUCH, choice("play", ("loop", "once", "then-loop", "then-once")),
        flag("full-screen"), flag("localised")], pictures=("picture", "then")),
    Control("button", [*_BUTTON, given("pressed")], pictures=("picture", "pressed"), needs_size=True),
    Control("vector-label", [
        *_PLACED, text("text"), asset("font", required=False), whole("font-size", 32), colour("colour"), flag("bold"),
        flag("italic"), given("glow"), colour("glow", None), given("outline"), colour("outline", None),
        whole("outline-width", 2), *_TEXT_STYLE, Property("font", Storage.SHORT, lambda source, _: int(not source))]),
    Control("label", [
        *_PLACED, text("text"), bitmap_font("font"), whole("font-size"), colour("colour"), flag("italic"), *_TEXT_STYLE,
        whole("count-frames"), asset("tick", required=False), whole("tick-every", NONE), *_UNUSED_DECIMALS]),
    Control("progress", [
        *_PLACED, asset("image"), whole("percent"), colour("colour"),
        choice("from", ("left", "right", "top", "bottom")), *offset("bar-at", 0, 0), given("track"),
        asset("track", required=False), colour("track-colour"), whole("track-frames", 20),
        flag("picture-behind", True), flag("radial"), *_UNUSED_DECIMALS],
        pictures=("picture",), looping_sequence=_LOOPS_WITH_A_SEQUENCE),
    Control("check-box", [
        *_PLACED, flag("checked"), action("on-check"), action("on-uncheck"), flag("touchable", True), flag("overlay")],
        pictures=("picture", "checked-picture"), needs_size=True),
    Control("radio-group", [*_PLACED, members("members")], pictures=("picture",)),
    Control("tabs", [*_PLACED, members("members"), screen_names("pages"), flag("old-page-below", True), whole("page-z")],
            pictures=("picture",), can_be_pinned=False),
    Control("list", [
        *_PLACED, choice("scroll", ("none", "vertical", "horizontal", "both"), "vertical"), flag("bounce", True),
        choice("gravity", ("left", "right", "centre", "top", "bottom", "middle"), "centre"), decimal("spacing"),
        flag("inertia", True), choice("snap", ("none", "centre", "ends", "left", "right", "top", "bottom")),
        flag("scroll-bar"), whole("scroll-bar-x", 8), whole("scroll-bar-y", 8)], can_be_pinned=False, needs_size=True),
    Control("skill-button", [
        *_BUTTON, bitmap_font("font"), constant(Storage.INT, 0), colour("colour"), whole("skill")],
        pictures=("picture", "cool-down"), needs_size=True),
    Control("joystick", _STICK, pictures=("picture", "knob"), looping_sequence=_LOOPS_WITH_A_SEQUENCE,
            can_be_pinned=False, needs_size=True),
    Control("slider", [
        *_PLACED, asset("image"), colour("colour"), asset("fill"), asset("knob"), whole("percent"), whole("most", 100)]),
    Control("rich-text", [
        *_PLACED, text("text"), flag("one-line"), asset("font", required=False), colour("colour"),
        decimal("font-size", 32), decimal("line-spacing"), flag("scrolls")], needs_size=True),
    Control("edit-box", [
        *_PLACED, asset("image", required=False), text("text"), text("placeholder"), colour("colour", "000"),
        colour("placeholder-colour", "888"), whole("font-size", 32), whole("placeholder-size", 32), whole("most"),
        choice("accepts", ("any", "integer", "decimal", "address")),
        choice("shows", ("plain", "password", "uppercase")), choice("return", ("done", "new-line"))], needs_size=True),
    Control("direction-pad", [
        *_STICK, *decimals("sectors", 0, 45, 90, 45, 180, 45, 270, 45), *decimals("thresholds", 10, 10, 10, 10)],
        pictures=("picture",), looping_sequence=_LOOPS_WITH_A_SEQUENCE, can_be_pinned=False, needs_size=True),
    Control("flow", [
        *_MOTION, *decimals("spacing", 0, 0), choice("rows", ("left", "centre", "right"), "centre"),
        choice("items", ("top", "middle", "bottom"), "middle"), choice("block", ("top", "middle", "bottom"), "middle")],
        can_be_pinned=False, needs_size=True),
    Control("fold-out", [
        *_MOTION, element_name("toggle"), unlock_list("unlocks"), _VARIATE, decimal("seconds", 0.3),
        element_name("appear-at")]),
    Control("particles", [*_MOTION, decimal("delay"), text("effect"), flag("remove"), constant(Storage.INT, 0)]),
    Control("panel", [
        *_MOTION, asset("image", required=False), *decimals("insets", 0, 0, 0, 0), colour("backdrop", None), *_TOUCH],
        needs_size=True),
    Control("video", [
        Property("file", Storage.SHORT, lambda source, _: int(is_url(source.text()))), asset("file"), flag("loop"),
        *_MOTION, action("on-end")], needs_size=True),
    Control("clip", [decimal("threshold", 0.5), colour("colour", None), *_MOTION, asset("stencil"), flag("inverted")],
            can_be_pinned=False, needs_size=True),
    Control("relative", [*_MOTION, choice("place", ANCHORS)], can_be_pinned=False),
    Control("background", [
        *_MOTION, asset("image"), choice("wrap-x", _WRAPS), choice("wrap-y", _WRAPS), colour("border", None)],
        needs_size=True),
)}
