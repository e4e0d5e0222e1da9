"""The screen reader's world for one run: a virtual X screen, a session bus,
the accessibility bus, a window manager, speech-dispatcher whose only output
module writes every message to a file, Orca, and the suite itself.

Every process started here carries SORAVEL_SCREENREADER_RUN=<token> in its
environment (the buses and speech-dispatcher start some on their own), so
that teardown ends exactly those, by their ids, and can prove none is left.
"""

import os
import shutil
import signal
import subprocess
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))

# What the run needs on the machine, and the Debian package that gives it.
TOOLS = {
    "orca": "orca",
    "speech-dispatcher": "speech-dispatcher",
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "openbox": "openbox",
    "dbus-daemon": "dbus-daemon",
}
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


class Unavailable(Exception):
    """The machine cannot run a screen reader (the run is skipped)."""


def missing_tools():
    missing = [pkg for tool, pkg in TOOLS.items() if shutil.which(tool) is None]
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        missing.append("at-spi2-core")
    return missing


def french_locale(scratch):
    """LANG/LOCPATH for a French UTF-8 locale: the system's when it has one,
    otherwise one built with localedef under the scratch folder (the
    system's locales are left alone)."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    env = {"LANG": "fr_FR.UTF-8", "LANGUAGE": "fr"}
    if any(n.lower().replace("-", "") == "fr_fr.utf8" for n in names):
        return env
    folder = os.path.join(scratch, "locale")
    os.makedirs(folder, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", os.path.join(folder, "fr_FR.UTF-8")],
                          capture_output=True, text=True)
    if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(folder, "fr_FR.UTF-8")):
        raise Unavailable("cannot build the fr_FR.UTF-8 locale: " + made.stderr.strip())
    env["LOCPATH"] = folder
    return env


class Session:
    def __init__(self, scratch, program, log=print):
        self.scratch = scratch
        self.program = program
        self.log = log
        self.token = uuid.uuid4().hex
        self.procs = {}  # name -> Popen
        self.app = None
        shutil.rmtree(scratch, ignore_errors=True)
        os.makedirs(scratch)
        home = os.path.join(scratch, "home")
        run = os.path.join(scratch, "run")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        os.makedirs(run, mode=0o700)
        shutil.copytree(os.path.join(HERE, "speech-dispatcher"), os.path.join(config, "speech-dispatcher"))
        shutil.copy(os.path.join(HERE, "asoundrc"), os.path.join(home, ".asoundrc"))
        self.said_file = os.path.join(scratch, "said.txt")
        open(self.said_file, "w").close()
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LC_", "DBUS_", "AT_SPI", "WAYLAND"))}
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": run,
            "SAID_FILE": self.said_file,
            "SORAVEL_SCREENREADER_RUN": self.token,
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
        })
        env.pop("DISPLAY", None)
        env.pop("XDG_SESSION_TYPE", None)
        env.update(french_locale(scratch))
        self.env = env

    def path(self, name):
        return os.path.join(self.scratch, name)

    def _start(self, name, argv, **kw):
        out = open(self.path(name + ".log"), "w")
        p = subprocess.Popen(argv, env=self.env, stdout=kw.pop("stdout", out), stderr=out,
                             stdin=subprocess.DEVNULL, cwd=self.scratch, **kw)
        self.procs[name] = p
        return p

    def start(self):
        # Xvfb picks a free display itself and writes its number to a pipe.
        r, w = os.pipe()
        self._start("xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"], pass_fds=(w,))
        os.close(w)
        display = self._read_line(r, 20, "Xvfb gave no display")
        self.env["DISPLAY"] = ":" + display
        # The session bus.
        bus = self._start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        address = self._read_line(bus.stdout.fileno(), 20, "dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
        self._start("atspi", [launcher, "--launch-immediately"])
        self._start("openbox", ["openbox", "--sm-disable"])
        # speech-dispatcher in the foreground, its socket where Orca looks
        # ($XDG_RUNTIME_DIR/speech-dispatcher/), never leaving on its own.
        self._start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0", "--log-level", "3",
                                "--config-dir", os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher"),
                                "--log-dir", self.path("speechd-logs")])
        self._wait(lambda: os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                                       "speechd.sock")), 20, "speech-dispatcher did not start")
        self._wait(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                          capture_output=True).returncode == 0, 20, "the X screen did not answer")
        self._start("orca", ["orca", "--replace", "--debug-file=" + self.path("orca-debug.log")])

    def start_program(self, extra_env=None):
        env = dict(self.env)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1"})
        env.update(extra_env or {})
        out = open(self.path("soravel.log"), "w")
        self.app = subprocess.Popen([self.program], env=env, stdout=out, stderr=out, stdin=subprocess.DEVNULL,
                                    cwd=self.scratch)
        self.procs["soravel"] = self.app

    def alive(self, name):
        p = self.procs.get(name)
        return p is not None and p.poll() is None

    @staticmethod
    def _read_line(fd, timeout, message):
        import select
        data = b""
        end = time.monotonic() + timeout
        while b"\n" not in data:
            left = end - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Unavailable(message)
            chunk = os.read(fd, 4096)
            if not chunk:
                raise Unavailable(message)
            data += chunk
        return data.split(b"\n")[0].decode().strip()

    @staticmethod
    def _wait(ready, timeout, message):
        end = time.monotonic() + timeout
        while not ready():
            if time.monotonic() > end:
                raise Unavailable(message)
            time.sleep(0.1)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def active_title(self):
        r = self.xdotool("getactivewindow", "getwindowname")
        return r.stdout.strip() if r.returncode == 0 else ""

    def ours(self):
        """The ids of every process still carrying this run's token."""
        found = []
        marker = ("SORAVEL_SCREENREADER_RUN=" + self.token).encode()
        for pid in os.listdir("/proc"):
            if not pid.isdigit() or int(pid) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if marker in f.read().split(b"\0"):
                        found.append(int(pid))
            except OSError:
                pass
        return found

    def stop(self):
        """Ends the program first (so that it leaves the buses cleanly), then
        everything else, then whatever the buses started, by id."""
        order = ["soravel", "orca", "speechd", "openbox", "atspi", "dbus", "xvfb"]
        for name in order:
            p = self.procs.get(name)
            if p is None or p.poll() is not None:
                continue
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait(5)
        for sig in (signal.SIGTERM, signal.SIGKILL):
            left = self.ours()
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            end = time.monotonic() + 3
            while self.ours() and time.monotonic() < end:
                time.sleep(0.1)
        for p in self.procs.values():
            if p.poll() is None:
                p.kill()
            try:
                p.wait(2)
            except subprocess.TimeoutExpired:
                pass
        return self.ours()
