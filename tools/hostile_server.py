#!/usr/bin/env python3
"""A file server that misbehaves on purpose, for trying the game's downloads against bad answers.

It serves the file-server tree (build/<preset>/www) on 127.0.0.1, but spoils every file whose path matches
--only (all files by default) in one of these ways:

  ok         the file as it is
  truncated  the first half of the file, as a complete answer
  cut        the headers promise the whole file, the connection closes after half of it
  empty      a complete answer with no body
  garbage    random bytes of the file's length
  huge       a body of --huge-mib MiB of random bytes, streamed until the client stops reading
  hang       the request is read and never answered (the connection is held for --hang-seconds)
  slow       the file, one byte each --drip-seconds
  error      status 500 with a short page
  redirect   a redirect to itself, for ever
  mixed      each path spoiled in a way of its own, drawn from the others by --seed

The path /remote_config.json is a small remote configuration of the server's own, spoiled like the files.
HEAD answers carry a Last-Modified of now, so that the game takes its copy for out of date and downloads.
The server stops by itself after --lifetime seconds, and it answers only on the loopback address.
"""

import argparse
import email.utils
import http.server
import os
import random
import re
import socketserver
import sys
import threading
import time

REMOTE_CONFIG = b'{"LifeCount": 3, "GameConfig": {"GoldDefault": 80}, "UseAdBreak": "false"}'
MODES = ("ok", "truncated", "cut", "empty", "garbage", "huge", "hang", "slow", "error", "redirect", "mixed")


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "Files/1"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if self.server.options.verbose:
            sys.stderr.write("%s %s\n" % (self.command, fmt % args))

    def _file(self):
        path = self.path.split("?", 1)[0]
        if path == "/remote_config.json":
            return REMOTE_CONFIG
        full = os.path.realpath(os.path.join(self.server.options.root, path.lstrip("/")))
        root = os.path.realpath(self.server.options.root)
        if not full.startswith(root + os.sep) or not os.path.isfile(full):
            return None
        with open(full, "rb") as f:
            return f.read()

    def _mode(self):
        if not self.server.only.search(self.path):
            return "ok"
        if self.server.options.mode == "mixed":
            return random.Random("%d %s" % (self.server.options.seed, self.path)).choice(self.server.mix)
        return self.server.options.mode

    def _headers(self, status, length, extra=()):
        self.send_response(status)
        self.send_header("Content-Length", str(length))
        self.send_header("Last-Modified", email.utils.formatdate(time.time(), usegmt=True))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()

    def _count(self, mode):
        with self.server.lock:
            key = "%s %s" % (mode, self.command)
            self.server.counts[key] = self.server.counts.get(key, 0) + 1

    def do_HEAD(self):
        body = self._file()
        mode = self._mode()
        self._count(mode)
        if body is None:
            self._headers(404, 0)
        elif mode == "hang":
            self._hang()
        elif mode == "error":
            self._headers(500, 0)
        else:
            self._headers(200, len(body))

    def do_GET(self):
        body = self._file()
        mode = self._mode()
        self._count(mode)
        if body is None:
            self._headers(404, 0)
            return
        rng = random.Random(self.path)
        if mode == "ok":
            self._headers(200, len(body))
            self.wfile.write(body)
        elif mode == "truncated":
            half = body[: len(body) // 2]
            self._headers(200, len(half))
            self.wfile.write(half)
        elif mode == "cut":
            self._headers(200, len(body))
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif mode == "empty":
            self._headers(200, 0)
        elif mode == "garbage":
            self._headers(200, len(body))
            self.wfile.write(bytes(rng.getrandbits(8) for _ in range(len(body))))
        elif mode == "huge":
            total = self.server.options.huge_mib << 20
            self._headers(200, total)
            chunk = bytes(rng.getrandbits(8) for _ in range(1 << 16))
            sent = 0
            try:
                while sent < total:
                    self.wfile.write(chunk)
                    sent += len(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
        elif mode == "hang":
            self._hang()
        elif mode == "slow":
            self._headers(200, len(body))
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i : i + 1])
                    self.wfile.flush()
                    time.sleep(self.server.options.drip_seconds)
                    if time.monotonic() > self.server.deadline:
                        break
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
        elif mode == "error":
            page = b"<html>internal error</html>"
            self._headers(500, len(page), [("Content-Type", "text/html")])
            self.wfile.write(page)
        elif mode == "redirect":
            self._headers(302, 0, [("Location", self.path)])

    def _hang(self):
        end = min(time.monotonic() + self.server.options.hang_seconds, self.server.deadline)
        while time.monotonic() < end:
            time.sleep(0.2)
        self.close_connection = True


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", help="the file-server tree, e.g. build/check/www")
    parser.add_argument("--mode", choices=MODES, default="ok")
    parser.add_argument("--only", default="", help="a regular expression: spoil only the paths that match it")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port, printed on the first line")
    parser.add_argument("--huge-mib", type=int, default=1024)
    parser.add_argument("--hang-seconds", type=float, default=600)
    parser.add_argument("--drip-seconds", type=float, default=1.0)
    parser.add_argument("--lifetime", type=float, default=900, help="seconds after which the server stops")
    parser.add_argument("--seed", type=int, default=1, help="for --mode mixed")
    parser.add_argument("--mix", default=",".join(MODES[:-1]), help="the ways --mode mixed draws from")
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()

    server = Server(("127.0.0.1", options.port), Handler)
    server.options = options
    server.only = re.compile(options.only)
    server.mix = [m for m in options.mix.split(",") if m in MODES[:-1]]
    server.lock = threading.Lock()
    server.counts = {}
    server.deadline = time.monotonic() + options.lifetime
    print("http://127.0.0.1:%d" % server.server_address[1], flush=True)
    timer = threading.Timer(options.lifetime, server.shutdown)
    timer.daemon = True
    timer.start()
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass
    finally:
        timer.cancel()
        for key in sorted(server.counts):
            sys.stderr.write("served %s: %d\n" % (key, server.counts[key]))


if __name__ == "__main__":
    main()
