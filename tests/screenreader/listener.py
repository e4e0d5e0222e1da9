"""What the screen reader said after a key: the lines the recorder appended
to its file, read once speech has settled (no new line for `quiet` seconds)
rather than after a fixed sleep."""

import os
import time


class Listener:
    def __init__(self, path):
        self.path = path
        self.offset = os.path.getsize(path)

    def _size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def mark(self):
        self.offset = self._size()

    def settle(self, first=1.2, quiet=0.45, longest=8.0, echo=None, after_echo=0.7):
        """The lines said since the last mark. Waits up to `first` seconds
        for the first one, then until none came for `quiet` seconds (at most
        `longest` in all). While every line so far is a key's echo
        (`echo(line)`), what the key did is still to come: the wait is then
        `after_echo`."""
        start = time.monotonic()
        last_size = self._size()
        last_change = None
        while True:
            time.sleep(0.04)
            now = time.monotonic()
            size = self._size()
            if size != last_size:
                last_size, last_change = size, now
            if last_change is None and last_size == self.offset:
                if now - start > first:
                    break
            elif last_change is None:
                last_change = now
            elif now - last_change > (after_echo if echo and self._only_echo(echo) else quiet):
                break
            if now - start > longest:
                break
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        return [line.strip() for line in data.decode("utf-8", "replace").splitlines() if line.strip()]

    def _only_echo(self, echo):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            lines = [l.strip() for l in f.read().decode("utf-8", "replace").splitlines() if l.strip()]
        return all(echo(l) for l in lines)

    def wait_for(self, predicate, longest=30.0):
        """Lines until one satisfies `predicate` (Orca's greeting, a window's first words)."""
        heard = []
        end = time.monotonic() + longest
        while time.monotonic() < end:
            lines = self.settle(first=0.5, quiet=0.3, longest=2.0)
            heard += lines
            if any(predicate(line) for line in lines):
                return heard, True
        return heard, False
