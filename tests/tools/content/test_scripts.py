"""The mistakes in control actions and tutorials. The game's own tests play the compiled files."""

from content_case import ContentCase


class Scripts(ContentCase):
    def setUp(self) -> None:
        super().setUp()
        self.write({"menu.screen.yaml": "screens: {menu: {play: box}}", "shared.actions.yaml": "vanish: hide"})

    def test_mistakes_in_control_actions_are_refused(self) -> None:
        for action, message in {
            "mvoe-to 1 2 3": "is 'move-to' meant?",
            "move-to 1 2": "a value is missing",
            "delay 1 2": "'2' is one word too many",
            "delay soon": "expected a number, not 'soon'",
            "repeat 1.5 hide": "expected a whole number",
            "sine-out": "an action is missing",
            "together": "takes a list",
            "{hide: [show]}": "takes no list",
            "{forever: show, together: [hide]}": "expected one key",
            "{do: hide, form: {scale: 2}}": "mine.form: unknown key",
            "{from: {scale: 1 2 3}}": "mine.from.scale: '3' is one word too many",
            "[hide, touch maybe]": "mine[1]: 'maybe' is not one of",
            "curve-by 1 0 0 -1 5": "would read as unused",
            "delay 30000000": "does not fit",
            "run vanisch": "is 'vanish' meant?",
            "popup meun": "is 'menu' meant?",
            "run-on form menu quit vanish": "'quit'",
            "sound music/absent.mp3": "no source makes the file 'music/absent.mp3'",
            "music music/absent.mp3": "no source makes the file 'music/absent.mp3'",
            "hide\nvanish: show": "'vanish' is already defined",
        }.items():
            with self.subTest(action):
                self.assert_refused({"wrong.actions.yaml": f"mine: {action}"}, "wrong.actions.yaml:", message)

    def test_music_without_a_file_is_no_mistake(self) -> None:
        self.compile({"quiet.actions.yaml": "quiet: music"})

    def test_mistakes_in_tutorials_are_refused(self) -> None:
        for tutorials, message in {
            "-1: {kind: wait}": "a number of its own",
            "1: {kind: wait}, 01: {kind: wait}": "a number of its own",
            "1: {time: 2}": "1.kind: is missing",
            "1: [{kind: wait}, {kind: swipe}]": "1[1].kind: 'swipe' is not one of",
            "1: {kind: wait, area: 0 0 9 9}": "1.area: unknown key",
            "1: {kind: tap, hole: {picture: a.png}}": "1.hole.picture: unknown key",
            "1: {kind: tap, area: 0 0 9}": "expected 4 numbers",
            "1: {kind: wait, first: vanisch}": "is 'vanish' meant?",
            "1: {kind: tap, hand: {animation: glove wave}}": "no actor 'glove'",
            "1: {kind: drag, bubble: {image: absent.png}}": "1.bubble.image: no source makes the file 'absent.png'",
            "1: {kind: tap-element, form: meun, element: play}": "is 'menu' meant?",
            "1: {kind: tap-element, form: menu, element: quit}": "'quit'",
        }.items():
            with self.subTest(tutorials):
                self.assert_refused({"a.tutorials.yaml": f"tutorials: {{{tutorials}}}"}, "a.tutorials.yaml:", message)
