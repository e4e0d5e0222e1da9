"""The steps a window's row is made of, and what each must make Orca say.

A step presses keys (xdotool key names) and checks the transcript. Every
focus a key moves is checked for a meaningful French name (heard.py); the
steps add what a window must say on demand (figures, summary) or unprompted
(a caption the user changed).
"""

import re
from dataclasses import dataclass, field
from typing import List, Optional


@dataclass
class Walk:
    """Tab round the window until the focus comes back to where it began,
    each control heard with a meaningful name."""
    most: int = 60


@dataclass
class Focus:
    """Tab until a control matching `heard` is spoken (it must be reachable)."""
    heard: str
    most: int = 60


@dataclass
class Press:
    """Keys on the focused control; what must then be said (every pattern,
    as a regular expression, case-insensitive), and why."""
    keys: List[str]
    expect: List[str] = field(default_factory=list)
    why: str = ""
    wait: float = 2.0   # seconds for the first word
    swaps: bool = False  # they open or close a window: heard once it is active


@dataclass
class Figures:
    """F2 speaks the window's figures, "what : value unit": every pattern
    of `expect`, or at least one such line when it is empty."""
    expect: List[str] = field(default_factory=list)


@dataclass
class Summary:
    """F1 speaks a summary of the window (a few words at least)."""
    expect: List[str] = field(default_factory=list)


@dataclass
class KeyboardHelp:
    """Maj+F1 opens "Aide du clavier", which Escape closes."""


@dataclass
class Menu:
    """The menu bar from F10: Right until the entry matching path[0], then
    (a menu) Down until path[1]; Enter triggers it."""
    path: List[str]


@dataclass
class Help:
    """The window's "?" entry opens its help, which is walked; Escape must
    close it."""
    entry: str = r"^\?\.?$|^aide\b"


@dataclass
class Sub:
    """A window opened from this one by `opening` (steps), walked with its
    own row, then closed by `closing` keys (its title-bar close by default)."""
    name: str
    opening: list
    steps: list
    closing: Optional[List[str]] = None


@dataclass
class Window:
    name: str        # the transcript's file name
    entry: str       # how it is found from the home window (its catalogue entry, heard)
    steps: list
    # Its quit entry from F10 (a menu, then the entry, when it is inside
    # one); the confirmation box that follows is answered with Enter.
    quit: List[str] = field(default_factory=lambda: [r"^Quitter\b"])


def pattern(p):
    return re.compile(p, re.IGNORECASE)
