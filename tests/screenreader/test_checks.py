#!/usr/bin/env python3
"""The screen reader walk's own judges, without a screen reader: how a focus
utterance is judged (lines as Orca 43 says them in French, taken from real
transcripts), and how the recorder's file is read once speech settles."""

import os
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import heard  # noqa: E402
from listener import Listener  # noqa: E402


class FocusNames(unittest.TestCase):
    MEANINGFUL = [
        ["démarrer bouton."],
        ["ACTION bouton.", "Lancer ou arrêter le satellite."],
        ["Fondamental: fo barre de défilement 0."],
        ["Afficher les repères jaunes case à cocher non cochée."],
        ["Animation plus lente : - bouton."],
        ["Augmenter la focale de la lentille 1 : + bouton."],
        # A read-only box with a selection: the selection first, then the box.
        ["50", "sélectionné", "Probabilité de réaction chimique si A et B se rencontrent : lecture seule texte.",
         "50 sélectionné."],
        ["Texte désélectionné", "Augmenter le nombre de chocs par unité de temps : + bouton."],
        ["Superposition du fondamental et des harmoniques."],
        ["Quitter."],
    ]
    FAULTY = [
        (["bouton."], "role is heard alone"),
        (["bouton.", "Remise à zéro du jeu."], "role is heard alone"),
        (["?"], "signs alone"),
        (["+ bouton."], "signs alone"),
        (["plus bouton."], "signs alone"),
        (["<"], "signs alone"),
        (["50"], "without a name"),
        ([], "without a name"),
        (["OK push button."], "English"),
        (["Scroll bar 50"], "English"),
    ]

    def test_meaningful_names_pass(self):
        for rest in self.MEANINGFUL:
            with self.subTest(rest=rest):
                self.assertEqual(heard.focus_faults(rest), [])

    def test_faulty_names_are_told(self):
        for rest, why in self.FAULTY:
            with self.subTest(rest=rest):
                faults = heard.focus_faults(rest)
                self.assertTrue(any(why in f for f in faults), faults)

    def test_symbols(self):
        self.assertTrue(heard.symbol_faults("Voulez-vous quitter << Onde progressive >> ?"))
        self.assertTrue(heard.symbol_faults("R.A.Z."))
        self.assertEqual(heard.symbol_faults("Remise à zéro du jeu."), [])
        self.assertEqual(heard.symbol_faults("RAZ bouton."), [])

    def test_key_echo_is_set_apart(self):
        echo, rest = heard.split_echo(["tabulation", "OK bouton.", "F2", "maj gauche", "Fin de course."])
        self.assertEqual(echo, ["tabulation", "F2", "maj gauche"])
        self.assertEqual(rest, ["OK bouton.", "Fin de course."])

    def test_figures(self):
        for line in ["Distance Terre-satellite : 6400 km", "Température : -20 °C", "Temps : .5 s",
                     "Activité : 1.5E+20 Bq"]:
            with self.subTest(line=line):
                self.assertTrue(heard.FIGURE.search(line))
        for line in ["Distance Terre-satellite", "Température : froide", "F2"]:
            with self.subTest(line=line):
                self.assertFalse(heard.FIGURE.search(line))


class Settling(unittest.TestCase):
    def setUp(self):
        fd, self.path = tempfile.mkstemp()
        os.close(fd)
        self.addCleanup(os.remove, self.path)

    def write_later(self, *bursts):
        """Each (delay, lines) appended `delay` seconds after the previous."""
        def run():
            for delay, lines in bursts:
                time.sleep(delay)
                with open(self.path, "a") as f:
                    f.write("".join(l + "\n" for l in lines))
        t = threading.Thread(target=run)
        t.start()
        self.addCleanup(t.join)

    def test_lines_of_one_key_in_pieces(self):
        listen = Listener(self.path)
        self.write_later((0.2, ["tabulation"]), (0.15, ["ACTION bouton."]), (0.1, ["Lancer ou arrêter."]),
                         (1.0, ["plus tard"]))
        self.assertEqual(listen.settle(first=1.0, quiet=0.4), ["tabulation", "ACTION bouton.", "Lancer ou arrêter."])
        # What came after the silence belongs to the next key.
        self.assertEqual(listen.settle(first=2.0, quiet=0.3), ["plus tard"])

    def test_silence_returns_nothing_after_the_first_wait(self):
        listen = Listener(self.path)
        start = time.monotonic()
        self.assertEqual(listen.settle(first=0.3, quiet=0.3), [])
        self.assertLess(time.monotonic() - start, 1.0)

    def test_mark_forgets_what_was_said_before(self):
        with open(self.path, "w") as f:
            f.write("avant\n")
        listen = Listener(self.path)
        self.write_later((0.1, ["après"]))
        time.sleep(0.3)
        listen.mark()
        self.assertEqual(listen.settle(first=0.3, quiet=0.2), [])


if __name__ == "__main__":
    unittest.main()
