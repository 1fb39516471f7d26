#!/usr/bin/env python3
"""The browser version end to end: builds it (scripts/build-web.sh), serves
build/web/ on a loopback port, plays it in headless Chromium, and checks the
start-up, the picture, touch and mouse input, the pause of a hidden page and
that a second visit finds the first one's saves.

Exit status 77 (skipped) when emscripten or chromium is missing, or when the
browser libraries were never built and BISTRO_WEB_TESTS=1 does not ask for
them (building them takes minutes; see docs/web.md)."""

import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
import picture  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WEB = os.path.join(ROOT, "build", "web")
DEPS_STAMP = os.path.join(ROOT, "build", "web-deps", "prefix", ".stamp")
SKIP = 77
# scripts/build-web.sh: the tools or sources could not be downloaded.
UNAVAILABLE = 75
READY_LINE = "[GamePreloader] Scene Main is ready"
WASM_BUDGET = 4 * 1024 * 1024
DOWNLOAD_BUDGET = 6 * 1024 * 1024
PAGE_FILES = ("index.html", "index.js", "index.wasm", "index.data")
# Where the HUD's Upgrades button and the upgrades window's close button sit,
# as fractions of the canvas (the portrait layout of content/).
UPGRADES_BUTTON = (0.315, 0.927)
CLOSE_BUTTON = (0.879, 0.157)


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def fail(reason, console=None):
    if console:
        print("--- page console ---")
        print("\n".join(console))
    print(f"FAILED: {reason}")
    sys.exit(1)


def find_browser():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def build():
    env = dict(os.environ, JOBS=os.environ.get("BISTRO_WEB_JOBS", "4"))
    result = subprocess.run([os.path.join(ROOT, "scripts", "build-web.sh")], cwd=ROOT, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode == UNAVAILABLE:
        print(result.stdout[-3000:])
        skip("the browser tools or library sources could not be downloaded (no package server)")
    if result.returncode != 0:
        print(result.stdout[-6000:])
        fail("scripts/build-web.sh failed")


def check_sizes():
    sizes = {name: os.path.getsize(os.path.join(WEB, name)) for name in PAGE_FILES}
    total = sum(sizes.values())
    print("sizes: " + ", ".join(f"{n} {s}" for n, s in sizes.items()) + f", all {total}")
    if sizes["index.wasm"] >= WASM_BUDGET:
        fail(f"index.wasm is {sizes['index.wasm']} bytes, over the budget of {WASM_BUDGET}")
    if total >= DOWNLOAD_BUDGET:
        fail(f"the page downloads {total} bytes, over the budget of {DOWNLOAD_BUDGET}")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve():
    handler = functools.partial(QuietHandler, directory=WEB)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def first_visit(browser_path, profile, url, shot):
    browser = chromium.Chromium(browser_path, profile)
    try:
        browser.open(url)
        if not browser.wait_for_console(READY_LINE, 120):
            fail("the start-up did not reach the gameplay scene", browser.console)
        browser.pump(3)  # a few seconds of play, drawn on the canvas
        browser.screenshot(shot)
        # Fingers: open the upgrades window and close it again (closing saves).
        browser.tap(*browser.canvas_point(*UPGRADES_BUTTON))
        if not browser.wait_for_console("[WindowsManager] Open UpgradesWindow", 20):
            fail("a tap on the Upgrades button did not open the upgrades window", browser.console)
        browser.pump(1)  # the window's opening animation
        browser.tap(*browser.canvas_point(*CLOSE_BUTTON))
        if not browser.wait_for_console("[WindowsManager] Close UpgradesWindow", 20):
            fail("a tap on the close button did not close the upgrades window", browser.console)
        # Switching to another tab hides the page: the game pauses and saves.
        browser.hide_page()
        for line in ("[Web] Page hidden: the game pauses", "[ProfileController] Save profile",
                     "[Web] Saves stored in the browser"):
            if not browser.wait_for_console(line, 20):
                fail(f"hiding the page did not lead to \"{line}\"", browser.console)
        browser.show_page()
        if not browser.wait_for_console("[Web] Page shown: the game resumes", 20):
            fail("showing the page again did not resume the game", browser.console)
    finally:
        browser.close()
    return browser.console


def second_visit(browser_path, profile, url):
    browser = chromium.Chromium(browser_path, profile)
    try:
        browser.open(url)
        if not browser.wait_for_console(READY_LINE, 120):
            fail("the second visit did not reach the gameplay scene", browser.console)
        browser.pump(1)
        # The mouse: a click on the Upgrades button opens the window.
        browser.click(*browser.canvas_point(*UPGRADES_BUTTON))
        if not browser.wait_for_console("[WindowsManager] Open UpgradesWindow", 20):
            fail("a click on the Upgrades button did not open the upgrades window", browser.console)
    finally:
        browser.close()
    return browser.console


def main():
    browser_path = find_browser()
    if shutil.which("emcc") is None or browser_path is None:
        skip("the browser test needs Debian's emscripten and chromium (make web installs them)")
    if os.environ.get("BISTRO_WEB_TESTS") != "1" and not os.path.exists(DEPS_STAMP):
        skip("the browser libraries are not built: run make web once, or set BISTRO_WEB_TESTS=1")
    build()
    check_sizes()
    server = serve()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    work = tempfile.mkdtemp(prefix="bistro-web-")
    try:
        profile = os.path.join(work, "browser")
        shot = os.path.join(work, "first.png")
        console = first_visit(browser_path, profile, url, shot)
        problems = [line for line in console if line.startswith("exception:") or "Aborted" in line]
        if problems:
            fail("the page reported errors", console)
        if not any("session: 1" in line for line in console):
            fail("the first visit did not start a fresh profile", console)
        verdict = picture.check_game_frame(shot)
        if verdict:
            fail(f"the screenshot does not show the game: {verdict}", console)
        console = second_visit(browser_path, profile, url)
        if not any("[ProfileController] Read main profile" in line for line in console) or \
                not any("session: 2" in line for line in console):
            fail("the second visit did not find the first visit's saved profile", console)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("PASSED: start-up, picture, touch and mouse, pause and saved progress in headless Chromium")


if __name__ == "__main__":
    main()
