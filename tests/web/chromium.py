"""Headless Chromium driven over the DevTools protocol on a pipe: open a
page, collect its console, wait for lines, take screenshots, tap and click,
hide the page behind another tab."""

import base64
import fcntl
import json
import os
import select
import subprocess
import time


class BrowserError(Exception):
    pass


class Chromium:
    def __init__(self, binary, user_data_dir, width=540, height=960):
        args = [
            binary,
            "--headless=new",
            "--enable-unsafe-swiftshader",
            "--disable-gpu",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--remote-debugging-pipe",
            f"--user-data-dir={user_data_dir}",
            f"--window-size={width},{height}",
        ]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # the sandbox refuses to run as root
        # The protocol runs on descriptors 3 (commands in) and 4 (replies out).
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def wire_pipes():
            # Moved out of the way first: either end may already sit on 3 or 4.
            r = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            w = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self._proc = subprocess.Popen(
            args,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            close_fds=False,
            preexec_fn=wire_pipes,
        )
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 1
        self._events = []
        self._session = None
        self._other = None
        self.console = []

    # -- protocol -----------------------------------------------------------
    def _send(self, method, params=None, session=True):
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self._session:
            message["sessionId"] = self._session
        self._next_id += 1
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        return message["id"]

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._from_browser], [], [], min(left, 0.5))
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser closed its end of the pipe")
                self._buffer += chunk
        raw, self._buffer = self._buffer.split(b"\0", 1)
        message = json.loads(raw)
        if message.get("method") == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append(f"{params.get('type', 'log')}: {text}")
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.console.append(f"exception: {text}")
        return message

    def call(self, method, params=None, session=True, timeout=30.0):
        wanted = self._send(method, params, session)
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message is None:
                raise BrowserError(f"no answer to {method} within {timeout} s")
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while self._read_message(deadline) is not None:
            pass

    # -- page ---------------------------------------------------------------
    def open(self, url):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self._session = self.call(
            "Target.attachToTarget", {"targetId": target, "flatten": True}, session=False)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Page.navigate", {"url": url})

    def wait_for_console(self, needle, timeout):
        """Waits until a console line contains `needle`; True when one did."""
        deadline = time.monotonic() + timeout
        while True:
            if any(needle in line for line in self.console):
                return True
            if self._read_message(deadline) is None:
                return False

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def canvas_point(self, fx, fy):
        """Page coordinates of a point given as fractions of the canvas's width and height."""
        expression = "JSON.stringify(Module.canvas.getBoundingClientRect())"
        rect = json.loads(self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
                          ["result"]["value"])
        return rect["left"] + rect["width"] * fx, rect["top"] + rect["height"] * fy

    def tap(self, x, y):
        """One finger down and up, as on a phone."""
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.pump(0.2)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y):
        """The left mouse button pressed and released."""
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            self.pump(0.2)

    def hide_page(self):
        """Brings another tab to the front, as a player switching away: the page is hidden."""
        self._other = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.call("Target.activateTarget", {"targetId": self._other}, session=False)

    def show_page(self):
        """Closes the other tab again: the page is in front once more."""
        self.call("Target.closeTarget", {"targetId": self._other}, session=False)

    def close(self):
        try:
            self._send("Browser.close", session=False)
            self._proc.wait(timeout=15)
        except Exception:
            self._proc.kill()
            self._proc.wait()
        finally:
            os.close(self._to_browser)
            os.close(self._from_browser)
