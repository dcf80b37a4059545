"""One cadenzo-drive process for the soak tools: commands go in one at a time and each JSON answer is read back."""

import json
import os
import queue
import signal
import subprocess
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
