#!/usr/bin/env python3
"""The suite heard through a real screen reader.

Starts Orca (speech-dispatcher writing what it would say to a file), the
suite on a virtual X screen, and drives every window of windows.py from the
keys. Fails where a focused control is spoken without a meaningful French
name, a figure asked for is not spoken with its value, a change the user
caused is not spoken, or a text is spoken as symbols. Writes what was said
after each key to OUT/<window>.txt.

Exit status: 0 all heard, 1 faults (listed), 77 no screen reader here.
The kinds of fault named in SORAVEL_SCREENREADER_AWAITED (comma-separated:
name, symbols, figures, summary, keyboard help, change, help, navigation)
are listed without failing the run.
"""

import argparse
import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import heard  # noqa: E402
import steps as st  # noqa: E402
import windows  # noqa: E402
from listener import Listener  # noqa: E402
from session import Session, Unavailable, missing_tools  # noqa: E402

SKIP = 77
HOME_TITLE = "Soravel."
QUIT_BOX_TITLE = "Quitter"
KEYBOARD_HELP_TITLE = "Aide du clavier"
# Keys after which what is said is the newly focused control.
MOVES_FOCUS = {"Tab", "shift+Tab", "Return", "space", "Escape", "alt+F4"}


class Aborted(Exception):
    """The walk cannot go on (the program stopped, a window cannot be left)."""


class Fault:
    def __init__(self, kind, window, key, message, said):
        self.kind, self.window, self.key, self.message, self.said = kind, window, key, message, said

    def __str__(self):
        return "[%s] %s, %s: %s\n      heard: %s" % (self.kind, self.window, self.key, self.message,
                                                   " | ".join(self.said) or "(nothing)")


class Run:
    def __init__(self, session, out):
        self.s = session
        self.out = out
        self.listen = Listener(session.said_file)
        self.faults = []
        self.window = "accueil"
        self.transcripts = {}
        self.order = []
        # What was last heard as the focused control: where a walk begins,
        # and a control a Focus step need not look for.
        self.last_focus = []

    # --- keys and what they made Orca say ---------------------------------

    def say(self, text):
        self.transcripts.setdefault(self.window, []).append(text)

    def key(self, *keys, first=2.0, quiet=0.3, swaps=False):
        # swaps: True, or how many seconds the window may take to change.
        """Presses `keys`; the lines Orca said for them, and those lines
        without the key echo. A key that `swaps` the window (opens or closes
        one) is heard once the active window has changed: a big window
        takes a while to show, and its first words come after."""
        if not self.s.alive("soravel"):
            raise Aborted("the program stopped (see soravel.log)")
        before = self.title() if swaps else None
        self.listen.mark()
        for k in keys:
            self.s.xdotool("key", "--clearmodifiers", k)
        if swaps:
            self.wait_title(lambda t: t != before, longest=6 if swaps is True else swaps)
        # A window that opens with many controls keeps the reader busy with
        # their events for a second or more before it speaks the window:
        # after the key's echo, its words are awaited longer.
        lines = self.listen.settle(first=first, quiet=quiet, echo=heard.KEY_ECHO.match,
                                   after_echo=2.5 if swaps else 0.7)
        shown = " ".join(keys)
        self.say("%-14s → %s" % (shown, " | ".join(lines) if lines else "(rien)"))
        _, rest = heard.split_echo(lines)
        for line in rest:
            for why in heard.symbol_faults(line):
                self.fault("symbols", shown, "a text spoken as symbols: " + why, lines)
        if swaps and self.title() != before:
            # Another window: what was focused before says nothing of it.
            self.last_focus = rest
            if not rest:
                self.fault("name", shown, 'the window "%s" opened in silence (neither it nor its focus was '
                           "spoken)" % self.title(), lines)
        elif rest and keys[-1] in MOVES_FOCUS:
            self.last_focus = rest
        return lines, rest

    def fault(self, kind, key, message, said):
        f = Fault(kind, self.window, key, message, said)
        self.faults.append(f)
        self.say("%14s   ✗ %s" % ("", message))

    def title(self):
        return self.s.active_title()

    def wait_title(self, accept, longest=4.0):
        end = time.monotonic() + longest
        while True:
            t = self.title()
            if accept(t) or time.monotonic() > end:
                return t
            time.sleep(0.1)

    def check_focus(self, key, lines, rest):
        if not rest:
            self.fault("name", key, "the focus moved and nothing was said", lines)
            return
        for why in heard.focus_faults(rest):
            self.fault("name", key, why, lines)

    # --- the steps ---------------------------------------------------------

    def walk(self, step):
        # A control is known by its words: not by its figures (they change as
        # they are read), nor by the selection Orca reads in a text box.
        def mark(rest):
            return re.sub(r"\d", "", " ".join(l for l in rest if not heard.SELECTION.match(l)))

        # Where the walk began, whatever was said before the control (the
        # window's title when it opened): each tail of what was heard.
        begun = {mark(self.last_focus[i:]) for i in range(len(self.last_focus))}
        here = self.title()
        for _ in range(step.most):
            lines, rest = self.key("Tab")
            if not rest and begun:
                return  # a window of one control: the focus stays where it is
            self.check_focus("Tab", lines, rest)
            if self.title() != here:
                self.fault("navigation", "Tab", 'Tab left the window for "%s"' % self.title(), lines)
                return
            if not begun:
                begun = {mark(rest[i:]) for i in range(len(rest))}
            elif mark(rest) in begun:
                return
        self.fault("navigation", "Tab", "Tab never came back to the first control in %d presses" % step.most, [])

    def focus(self, step):
        rx = st.pattern(step.heard)
        if any(rx.search(l) for l in self.last_focus):
            return True
        for _ in range(step.most):
            lines, rest = self.key("Tab")
            self.check_focus("Tab", lines, rest)
            if any(rx.search(l) for l in rest):
                return True
        self.fault("navigation", "Tab", "no control heard /%s/ in %d presses of Tab" % (step.heard, step.most), [])
        return False

    def press(self, step):
        lines, rest = self.key(*step.keys, first=step.wait, swaps=step.swaps)
        said = " ".join(rest)
        for p in step.expect:
            if not st.pattern(p).search(said):
                self.fault("change", " ".join(step.keys), "%s, but /%s/ was not said" % (step.why or "expected", p),
                           lines)
        return True

    def figures(self, step):
        lines, rest = self.key("F2")
        said = " | ".join(rest)
        if not rest:
            self.fault("figures", "F2", "F2 said nothing: the window's figures are not spoken", lines)
            return True
        for p in step.expect:
            if not st.pattern(p).search(said):
                self.fault("figures", "F2", "the figure /%s/ was not spoken with its value" % p, lines)
        if not step.expect and not heard.FIGURE.search(said):
            self.fault("figures", "F2", 'no figure spoken as "what : value unit"', lines)
        return True

    def summary(self, step):
        lines, rest = self.key("F1")
        said = " ".join(rest)
        if len(re.findall(r"[^\W\d_]{2,}", said)) < 3:
            self.fault("summary", "F1", "F1 spoke no summary of the window", lines)
            return True
        for p in step.expect:
            if not st.pattern(p).search(said):
                self.fault("summary", "F1", "the summary does not say /%s/" % p, lines)
        return True

    def keyboard_help(self, _step):
        here = self.title()
        lines, rest = self.key("shift+F1", swaps=3)
        now = self.wait_title(lambda t: t != here, longest=0.5)
        if now != KEYBOARD_HELP_TITLE:
            self.fault("keyboard help", "Maj+F1", 'Maj+F1 did not open "%s" (the active window is "%s")'
                       % (KEYBOARD_HELP_TITLE, now), lines)
            if now != here:
                self.leave(here)
            return True
        if KEYBOARD_HELP_TITLE.lower() not in " ".join(rest).lower():
            self.fault("keyboard help", "Maj+F1", '"%s" was not spoken as it opened' % KEYBOARD_HELP_TITLE, lines)
        lines, _ = self.key("Escape", swaps=3)
        if self.wait_title(lambda t: t == here, longest=1) != here:
            self.fault("keyboard help", "Escape", 'Escape did not close "%s"' % KEYBOARD_HELP_TITLE, lines)
            self.leave(here)
        return True

    def menu(self, step):
        """True when the entry was found and triggered."""
        rx = st.pattern(step.path[0])
        lines, rest = self.key("F10")
        self.check_focus("F10", lines, rest)
        for _ in range(12):
            if any(rx.search(l) for l in rest):
                break
            lines, rest = self.key("Right")
            self.check_focus("Right", lines, rest)
        else:
            self.fault("navigation", "F10", "no menu bar entry heard /%s/" % step.path[0], lines)
            self.key("Escape")
            return False
        for wanted in step.path[1:]:
            rx = st.pattern(wanted)
            lines, rest = self.key("Down")
            self.check_focus("Down", lines, rest)
            for _ in range(15):
                if any(rx.search(l) for l in rest):
                    break
                lines, rest = self.key("Down")
                self.check_focus("Down", lines, rest)
            else:
                self.fault("navigation", "Down", "no menu entry heard /%s/" % wanted, lines)
                self.key("Escape")
                self.key("Escape")
                return False
        self.key("Return", swaps=True)
        return True

    def help(self, step):
        here, window = self.title(), self.window
        if not self.menu(st.Menu([step.entry])):
            return True
        now = self.wait_title(lambda t: t != here, longest=1)
        if now == here:
            self.fault("navigation", "Entrée", 'the "?" entry opened no help window', [])
            return True
        opening = self.transcripts[window][-1]
        self.window = window + "_aide"
        self.order.append(self.window)
        self.say("(fenêtre « %s »)" % now)
        self.say(opening)
        self.walk(st.Walk(most=10))
        lines, _ = self.key("Escape", swaps=3)
        if self.wait_title(lambda t: t == here, longest=1) != here:
            self.fault("help", "Escape", 'Escape did not close the help window "%s"' % now, lines)
            self.leave(here)
        self.window = window
        return True

    def sub(self, step):
        here, window = self.title(), self.window
        if not self.run_steps(step.opening):
            return True
        now = self.wait_title(lambda t: t != here, longest=1)
        if now == here:
            self.fault("navigation", "ouverture", 'the window "%s" did not open' % step.name, [])
            return True
        opening = self.transcripts[window][-1]
        self.window = step.name
        self.order.append(step.name)
        self.say("(fenêtre « %s »)" % now)
        self.say(opening)
        try:
            self.run_steps(step.steps)
            if step.closing:
                lines, _ = self.key(*step.closing, swaps=3)
                if self.wait_title(lambda t: t == here, longest=1) != here:
                    self.fault("navigation", " ".join(step.closing), "did not close the window", lines)
            self.leave(here)
        finally:
            self.window = window
        return True

    def run_steps(self, todo):
        """Each step in turn; after a Focus that found nothing, the presses
        meant for that control are left out. False when a step failed."""
        handlers = {st.Walk: self.walk, st.Focus: self.focus, st.Press: self.press, st.Figures: self.figures,
                    st.Summary: self.summary, st.KeyboardHelp: self.keyboard_help, st.Menu: self.menu,
                    st.Help: self.help, st.Sub: self.sub}
        ok = True
        skipping = False
        for step in todo:
            if skipping and isinstance(step, st.Press):
                continue
            skipping = False
            if not handlers[type(step)](step):
                ok = False
                skipping = isinstance(step, st.Focus)
        return ok

    def quit(self, row):
        """Leaves the window as a pupil does: its quit entry, then Enter in
        the box asking to confirm (its accepting button is the default)."""
        if not self.menu(st.Menu(row.quit)):
            return
        if self.title() != QUIT_BOX_TITLE:
            self.fault("navigation", "Entrée", 'the quit entry opened no "%s" box (the active window is "%s")'
                       % (QUIT_BOX_TITLE, self.title()), [])
            return
        lines, _ = self.key("Return", swaps=4)
        if self.wait_title(lambda t: t == HOME_TITLE, longest=1) != HOME_TITLE:
            self.fault("navigation", "Entrée", "Enter in the quit box did not close the window", lines)

    def leave(self, back_to):
        """Closes the active window from its title bar until `back_to` is active."""
        for _ in range(3):
            if self.title() == back_to:
                return
            self.key("alt+F4", swaps=3)
            self.wait_title(lambda t: t == back_to, longest=1)
        if self.title() != back_to:
            raise Aborted('cannot come back to "%s" (the active window is "%s")' % (back_to, self.title()))

    # --- the whole walk ----------------------------------------------------

    def start(self):
        greeting, ok = self.listen.wait_for(lambda l: True, longest=40)
        if not ok:
            raise Unavailable("Orca said nothing at start (see orca.log)")
        self.s.start_program()
        said, ok = self.listen.wait_for(lambda l: HOME_TITLE in l, longest=40)
        self.listen.settle(first=1.5, quiet=0.8)
        if not ok or self.wait_title(lambda t: t == HOME_TITLE, 10) != HOME_TITLE:
            raise Aborted("the home window was not heard opening: " + " | ".join(said))
        self.order.append("accueil")
        self.say("(ouverture) → " + " | ".join(greeting + said))

    def activity(self, row):
        self.window = row.name
        self.order.append(row.name)
        if not self.focus(st.Focus(row.entry, most=14)):
            return
        lines, _ = self.key("Return", swaps=True)
        now = self.wait_title(lambda t: t != HOME_TITLE, longest=1)
        if now == HOME_TITLE:
            self.fault("navigation", "Entrée", "the entry opened no window", lines)
            return
        self.say("(fenêtre « %s »)" % now)
        try:
            self.run_steps(row.steps)
            self.quit(row)
        finally:
            self.leave(HOME_TITLE)
            self.write_transcripts()

    def walk_all(self, only):
        self.window = "accueil"
        if not only or "accueil" in only:
            self.run_steps(windows.HOME.steps)
        if not only or windows.ABOUT.name in only:
            self.sub(windows.ABOUT)
        for row in windows.ACTIVITIES:
            if not only or row.name in only:
                self.activity(row)

    def write_transcripts(self):
        os.makedirs(self.out, exist_ok=True)
        for name, lines in self.transcripts.items():
            with open(os.path.join(self.out, name + ".txt"), "w", encoding="utf-8") as f:
                f.write("# touche → ce que le lecteur d'écran a dit\n")
                f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True, help="the soravel program")
    ap.add_argument("--out", required=True, help="folder for the transcripts (and the run's scratch)")
    ap.add_argument("--only", action="append", default=[], help="walk only this window (repeatable)")
    ap.add_argument("--budget", type=int, default=900, help="hard limit for the whole run, in seconds")
    args = ap.parse_args()

    missing = missing_tools()
    if missing:
        print("SKIP: no screen reader here (missing: %s)" % " ".join(missing))
        return SKIP
    out = os.path.abspath(args.out)
    session = Session(os.path.join(out, "session"), os.path.abspath(args.program))

    def out_of_time(*_):
        raise TimeoutError("the walk took more than %d s" % args.budget)

    signal.signal(signal.SIGALRM, out_of_time)
    def stopped(*_):
        raise Aborted("stopped by SIGTERM")

    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(args.budget)
    started = time.monotonic()
    run = None
    status = 0
    try:
        session.start()
        run = Run(session, out)
        run.start()
        run.walk_all(set(args.only))
    except Unavailable as e:
        print("SKIP: the screen reader cannot run here: %s" % e)
        status = SKIP
    except (Aborted, TimeoutError) as e:
        print("ABORTED: %s" % e)
        status = 1
    finally:
        signal.alarm(0)
        left = session.stop()
        if run:
            run.write_transcripts()
        if left:
            print("FAULT: processes of the run left behind: %s" % left)
            status = 1
    if status == SKIP or run is None:
        return status
    took = time.monotonic() - started
    print("Walked %d windows in %.0f s; transcripts in %s/" % (len(run.order), took, out))
    # Kinds of fault a person chose to see without failing the run (a
    # feature not there yet): SORAVEL_SCREENREADER_AWAITED="figures,summary".
    awaited = {k.strip() for k in os.environ.get("SORAVEL_SCREENREADER_AWAITED", "").split(",") if k.strip()}
    for f in run.faults:
        if f.kind in awaited:
            print("  awaited: " + str(f))
    run.faults = [f for f in run.faults if f.kind not in awaited]
    if run.faults:
        # A fault met again (the same control on each round of Tab) is listed once.
        unique = {}
        for f in run.faults:
            unique.setdefault((f.kind, f.window, f.message), f)
        kinds = {}
        for kind, _, _ in unique:
            kinds[kind] = kinds.get(kind, 0) + 1
        print("%d faults (%s):" % (len(unique), ", ".join("%s %d" % kv for kv in sorted(kinds.items()))))
        for f in unique.values():
            print("  " + str(f))
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
