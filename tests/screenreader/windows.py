"""Every window a pupil reaches from the home window, the keys pressed in it
and what must be heard. A row is a window; add a step to check more.

Each activity window is opened from its catalogue entry (Tab until the
entry is heard, Enter), walked with Tab, asked for its figures (F2), its
summary (F1) and its keyboard help (Maj+F1, closed by Escape), opens its
help ("?", closed by Escape) and the windows it opens, and is left by its
quit entry and the box that confirms it.
"""

from steps import Figures, Focus, Help, KeyboardHelp, Menu, Press, Summary, Sub, Walk, Window

# A figure as F2 says it: "what : value unit".
# The suite writes ".5" for 0.5 and "1.5E+20" past 1e15.
NUMBER = r"[-−]?(\d[\d\s]*([.,]\d+)?|[.,]\d+)(E[-+]?\d+)?"


def keys_of_every_window(figures=(), summary=()):
    """What every activity window answers: F2, F1, Maj+F1 and Escape."""
    return [Figures(list(figures)), Summary(list(summary)), KeyboardHelp()]


def caption_change(button, before, after, back=None):
    """A focused button whose caption the user changes is heard with its new
    caption at once, and again when pressed back (to `back`, or `before`)."""
    back = back or before
    return [Focus(button),
            Press(["space"], [r"\b%s\b" % after], 'the caption "%s" became "%s"' % (before, after)),
            Press(["space"], [r"\b%s\b" % back], 'the caption "%s" became "%s"' % (after, back))]


def bar_moves(bar, key="Right"):
    """A scroll bar moved from the keys is heard with its new value."""
    return [Focus(bar), Press([key], [NUMBER], "the bar %s moved" % bar)]


HOME = Window("accueil", "", [Walk(), KeyboardHelp()])

# Orca reads only About's focused button: its text must come with F1.
ABOUT = Sub("a_propos", [Menu([r"^Info\b"])], [Walk(), Summary()], closing=["Return"])

ACTIVITIES = [
    Window("reaction", r"Du microscopique au macroscopique", [
        Walk(), *keys_of_every_window(),
        # PAUSE is enabled (and reached) once a simulation runs.
        Focus(r"^SIMULATION\b"), Press(["space"]),
        *caption_change(r"\bPAUSE\b", "PAUSE", "REDEMARRER"),
        Help(),
    ]),
    # The gas and the piston have no help entry.
    Window("gaz", r"L'agitation moléculaire dans un gaz", [
        Walk(), *keys_of_every_window([r"Température\s*:\s*" + NUMBER]), *bar_moves(r"^Température"),
    ]),
    Window("piston", r"Interprétation microscopique de la pression", [
        Walk(), *keys_of_every_window([r"Température\s*:\s*" + NUMBER]),
    ]),
    Window("onde_progressive", r"Les ondes progressives le long d'une corde", [
        Walk(), *keys_of_every_window(),
        *caption_change(r"\bDEMARRER\b", "DEMARRER", "PAUSE", "REDEMARRER"),
        Help(),
        Sub("superposition", [Menu([r"^Superposition de deux ondes"])], [Walk(), *keys_of_every_window()]),
        # Orca names the menu by its first entry as the bar reaches it.
        Sub("caracteristiques_corde", [Menu([r"^Options\b|^Marque rouge", r"^Caractéristiques de la corde"])],
            [Walk()]),
    ]),
    Window("banc_optique", r"Simulation d'un banc d'optique", [
        Walk(), *keys_of_every_window(), Help(),
    ], quit=[r"^Fichier\b", r"^Quitter\b"]),
    Window("inertie", r"Petit jeu sur l'inertie", [
        Walk(), *keys_of_every_window(), Help(),
    ]),
    Window("chute_libre", r"Chute libre ou satellisation", [
        Walk(), *keys_of_every_window(),
        *caption_change(r"\bFEU\b", "FEU", "STOP"),
        Help(),
    ]),
    Window("sinusoides", r"Composition de sinusoïdes", [
        Walk(), *keys_of_every_window(), *bar_moves(r"\(Harmonique 1\b"), Help(),
    ]),
    # The introduction shows no figure: F2 says so.
    Window("satellites", r"Mouvements des satellites", [
        Walk(), *keys_of_every_window([r"Aucune valeur affichée"]), Help(),
        Sub("satellites_pres_de_la_terre", [Focus(r"Au voisinnage de la Terre"), Press(["space"], swaps=True)], [
            Walk(),
            *keys_of_every_window([r"Distance Terre-satellite\s*:\s*" + NUMBER + r"\s*km"]),
            # Launched at the scene's first speed, the satellite falls back to
            # the Earth within a second or so: the second press launches it
            # again (STOP) or, sooner, stops it (ACTION).
            *caption_change(r"\bACTION\b", "ACTION", "STOP", "(STOP|ACTION)"),
            Figures([r"Distance Terre-satellite\s*:\s*" + NUMBER + r"\s*km"]),
        ]),
        Sub("satellites_loin_de_la_terre", [Focus(r"Loin de la Terre"), Press(["space"], swaps=True)], [
            Walk(), *keys_of_every_window(),
            *caption_change(r"\bACTION\b", "ACTION", "STOP"),
        ]),
    ]),
    Window("modes_propres", r"Les modes propres d'une corde de guitare", [
        Walk(), *keys_of_every_window(),
        *caption_change(r"\bPAUSE\b", "PAUSE", "REPRENDRE"),
        Help(),
    ]),
    # The decay's "?" entry has no help document to open.
    # démarrer starts nothing before VALIDATION: pressed first.
    Window("desintegration", r"Désintégration de noyaux", [
        Walk(), *keys_of_every_window(),
        Focus(r"^VALIDATION\b"), Press(["space"], [r"Paramètres validés"], "VALIDATION pressed"),
        *caption_change(r"\bdémarrer\b", "démarrer", "stop"),
    ]),
]
