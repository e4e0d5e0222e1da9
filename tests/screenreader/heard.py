"""How a line Orca says is judged: its key echo, its role and state words
(Orca's French), and what is left of it, the name a pupil hears."""

import re

# Orca echoes the key pressed before anything else ("tabulation", "échap").
KEY_ECHO = re.compile(
    r"^(tabulation|échap|entrée|espace|retour arrière|suppression|début|fin|page (haut|bas)|"
    r"(maj|alt|contrôle|ctrl|super)( gauche| droite)?|flèche (droite|gauche|haut|bas)|"
    r"(haut|bas|droite|gauche)|f\d{1,2}|menu|applications)\.?$", re.IGNORECASE)

# Roles and states as Orca 43 speaks them in French, removed to find the
# name. Longest first, so "bouton radio" goes before "bouton".
ROLE_WORDS = sorted([
    "bouton radio", "bouton bascule", "bouton", "case à cocher", "non cochée", "non coché", "cochée", "coché",
    "partiellement cochée", "barre de défilement", "barre de menus", "barre d'outils", "barre d'état",
    "barre de progression", "curseur", "glissière", "zone de texte", "texte", "liste déroulante",
    "élément de liste", "liste", "élément de menu", "menu", "sous-menu", "tableau de bord", "étiquette", "cadre",
    "boîte de dialogue", "alerte", "image", "panneau", "groupe", "groupement", "onglet", "info-bulle",
    "indisponible", "grisé", "lecture seule", "sélectionné", "non sélectionné", "sélectionnée", "horizontale",
    "vertical", "verticale", "horizontal", "pour cent", "document", "section", "paragraphe", "titre",
    "notification", "fenêtre", "application", "lien", "toile", "canevas", "pressé", "non pressé", "enfoncé",
    "éditable", "multiligne", "requis", "développé", "réduit", "zone de liste modifiable", "incrémenteur",
    "bouton fléché", "cellule", "tableau", "ligne", "colonne", "graphique", "dessin", "ascenseur",
], key=len, reverse=True)
_ROLE = re.compile(r"(?<!\w)(" + "|".join(re.escape(w) for w in ROLE_WORDS) + r")(?!\w)", re.IGNORECASE)

# What a caption of signs alone becomes in Orca's mouth.
SIGN_WORDS = {"plus", "pluss", "moins", "inférieur", "supérieur", "point", "d'interrogation", "interrogation",
              "point d'interrogation", "égal", "étoile", "barre", "oblique", "dièse", "et", "commercial", "x",
              "flèche", "tilde", "virgule", "deux-points", "slash"}

# Qt's or the toolkit's English, which a French pupil must never hear.
ENGLISH = re.compile(
    r"\b(push button|button|check box|checkbox|radio button|panel|frame|label|scroll ?bar|slider|unknown|"
    r"filler|menu bar|menu item|spin box|combo box|canvas|dialog|graphic|editable text|list item|"
    r"page tab|tool ?bar|status bar|progress bar|static text|layered pane|client|window)\b", re.IGNORECASE)

# Texts that are symbols to a listener: the design's guillemets drawn with
# "<<" ">>", and an abbreviation read letter by letter.
SYMBOLS = [
    (re.compile(r"<<|>>"), '"<<" or ">>" (heard as signs, not as quotation marks)'),
    (re.compile(r"\bR\s*\.\s*A\s*\.\s*Z\b\.?", re.IGNORECASE), '"R.A.Z." (an abbreviation read as letters)'),
]


def split_echo(lines):
    """The key echo lines and what was said besides."""
    echo = [l for l in lines if KEY_ECHO.match(l)]
    rest = [l for l in lines if not KEY_ECHO.match(l)]
    return echo, rest


def name_of(line):
    """What is left of a focus line once roles, states, numbers and
    punctuation are removed: the words of its name."""
    text = _ROLE.sub(" ", line)
    text = re.sub(r"[-+]?\d[\d\s.,]*", " ", text)
    words = re.findall(r"[^\W\d_][\w'’-]*|[^\w\s]", text)
    return [w for w in words if re.match(r"\w", w)]


# What Orca adds when a text box with a selection is focused or left: the
# selected text and its state, not the control's name.
SELECTION = re.compile(r"^((texte )?(dé)?sélectionnée?|[-+]?[\d.,\s]+( (dé)?sélectionnée?)?)\.?$", re.IGNORECASE)


def focus_faults(rest):
    """Why `rest`, the lines spoken for a newly focused control (Orca cuts
    them at each sentence: "R.A.Z." "bouton."), gives a pupil no meaningful
    French name; empty when it does."""
    faults = []
    lines = [l for l in rest if not SELECTION.match(l)]
    for line in rest:
        m = ENGLISH.search(line)
        if m:
            faults.append('"%s": English word "%s"' % (line, m.group(0)))
    if not lines:
        return faults + ["spoken without a name (%s)" % (" | ".join(rest) or "nothing")]
    first, whole = lines[0], " ".join(lines)
    bare = _ROLE.sub(" ", whole).strip().rstrip(".").strip()
    words = name_of(whole)
    if not words and re.search(r"[^\w\s.,]", bare):
        faults.append('"%s": its name is signs alone' % whole)
    elif not name_of(first) and _ROLE.search(first):
        faults.append('"%s": its role is heard alone, before any name' % first)
    elif not words:
        faults.append('"%s": spoken without a name (a role, a state or a number alone)' % whole)
    elif all(w.lower() in SIGN_WORDS for w in words):
        faults.append('"%s": its name is signs alone (as Orca reads them)' % whole)
    return faults


def symbol_faults(line):
    return [why for rx, why in SYMBOLS if rx.search(line)]


FIGURE = re.compile(r"[^\W\d_][^:]*\s:\s*[-+−]?\.?\d[\d\s.,]*(E[-+]?\d+)?\s*\S*", re.IGNORECASE)
