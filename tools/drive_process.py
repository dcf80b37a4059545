"""One cadenzo-drive process for the soak tools: commands go in one at a time and each JSON answer is read back.
`DriveProcess` is the process itself; `Drive` is the play tools' layer over it, with a time limit per command and
a failure that tells what happened."""

import collections
import json
import os
import queue
import signal
import subprocess
import tempfile
import threading

# A fixed virtual wall clock, so that the daily rewards and time windows fall the same way in every run.
NOW = "2026-03-01T09:30:00Z"


class DriveProcess:
    def __init__(self, bin_dir, data, seed, log, extra=(), env=None, now=NOW, program=None):
        """`program` names the driver itself when it is not `bin_dir`'s cadenzo-drive; `log` takes its stderr."""
        environment = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen", **(env or {}))
        command = [program or os.path.join(bin_dir, "cadenzo-drive"), "--data-dir", data, "--seed", str(seed),
                   "--now", now, *extra]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                        env=environment, text=True, bufsize=1)
        self.answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def ask(self, command, timeout):
        """The answer as a dict, or None when the game is gone or gave no answer within `timeout` seconds."""
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
            line = self.answers.get(timeout=max(0.1, timeout))
        except (OSError, ValueError, queue.Empty):
            return None
        if line is None:
            return None
        try:
            return json.loads(line)
        except ValueError:
            return {"ok": False, "error": "not JSON: " + line[:80]}

    def finish(self, timeout):
        """Ends the input, as a player quitting does; the exit code, or None when it had to be killed."""
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            return self.process.wait(timeout=max(0.1, timeout))
        except subprocess.TimeoutExpired:
            self.kill()
            return None

    def kill(self):
        try:
            self.process.send_signal(signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass


class Failure(Exception):
    pass


class Drive:
    """One driver process for the play tools: a command out, one JSON answer back, with a time limit per command.
    A hang or an ended driver is a Failure that names the command; the last commands and the end of the game's log
    come with it."""

    launches = 0

    def __init__(self, args, data_dir, extra=()):
        self.stderr = tempfile.TemporaryFile()
        # A tool that looks at no picture may draw only one frame in so many; the game's logic runs every frame.
        if getattr(args, "draw_every", 1) != 1:
            extra = ("--draw-every", str(args.draw_every), *extra)
        # One drawing thread: the software renderer's pool only costs time at these sizes.
        self.game = DriveProcess(os.path.dirname(args.driver), data_dir, args.seed, self.stderr,
                                 extra=("--size", args.size, "--fps", str(args.fps), "--log", *extra),
                                 env={"LP_NUM_THREADS": "1"}, now=args.now, program=args.driver)
        self.process = self.game.process
        # One file a launch: LOG.1, LOG.2, ...
        Drive.launches += 1
        self.log = open(f"{args.log}.{Drive.launches}", "w") if args.log else None
        self.limit = args.timeout
        self.sent = 0
        self.tolerated = 0  # commands allowed to fail, which still set the driver's exit code
        self.recent = collections.deque(maxlen=30)  # the last commands, printed with a failure

    def __call__(self, line):
        self.recent.append(line)
        if self.log:
            self.log.write(line + "\n")
            self.log.flush()
        self.sent += 1
        answer = self.game.ask(line, self.limit)
        if answer is not None:
            return answer
        try:
            code = self.process.wait(timeout=1)
        except subprocess.TimeoutExpired:
            raise Failure(f"no answer to '{line}' within {self.limit} s (a hang)") from None
        raise Failure(f"the driver ended during '{line}' (exit {code})")

    def tail(self, lines=40):
        self.stderr.seek(0)
        log = self.stderr.read().decode(errors="replace").splitlines()[-lines:]
        return "\n".join(["last commands: " + " | ".join(self.recent), "end of the game's log:", *log])

    def kill(self):
        """Ends a driver that is still running, after a failure."""
        if self.process.poll() is None:
            self.game.kill()

    def close(self):
        code = self.game.finish(self.limit)
        if code is None:
            raise Failure("the driver did not quit at the end of its input")
        if code != 0 and not (code == 1 and self.tolerated):
            raise Failure(f"the driver exited with {code}")
