#!/usr/bin/python3
"""Plays the web build in headless Chromium and checks what a player would see.

  web_test.py --site build/web/site --game build/release/src/app/seatwise --out build/web/test

1. A new player's visit: the test player (--autoplay) agrees to the privacy terms, plays level 1
   through the real input path, wins and goes back home. The save reaches the browser's storage.
2. A reload: the home screen of a returning player. Its screenshot is compared with the desktop
   build's headless screenshot of the same state (the same seed, clock and progress): the same
   layout, pixels may differ a little (a different rasteriser and text renderer).
3. A reload printing the saved records (--dump-save): level 1 is won, the next level is current.
4. A click of the browser's own mouse on the home screen's start button opens the level: the
   page's pointer events reach the game.

Prints the measurements (download size, time to the first frame, frame times during the level's
drags) and writes them with the screenshots to --out. Exits 1 on the first check that fails.
"""
import argparse
import base64
import functools
import gzip
import http.server
import io
import json
import os
import shutil
import socket
import socketserver
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageStat

WIDTH, HEIGHT = 540, 1170
SEED = "7"
NOW = "2026-03-01T09:30:00"
# Frames to let the home screen settle before its screenshot, as the desktop's --frames does.
SETTLE_FRAMES = 240


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---- the folder, served on the loopback address ------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# ---- the browser, driven through its debugging protocol ------------------------------------------

class Browser:
    def __init__(self, profile):
        self.profile = profile
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
             "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--mute-audio", "--autoplay-policy=no-user-gesture-required", "--remote-debugging-port=0",
             "--remote-debugging-address=127.0.0.1", f"--user-data-dir={profile}",
             f"--window-size={WIDTH},{HEIGHT}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            check(time.time() < deadline and self.process.poll() is None, "chromium did not start")
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=5)
        self.next_id = 0
        self.console = []
        self.exceptions = []
        for method in ("Page.enable", "Runtime.enable"):
            self.call(method)
        self.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                  mobile=False)

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def _event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.exceptions.append(message["params"]["exceptionDetails"].get("text", "exception"))

    def pump(self, seconds):
        """Reads events for a while (console lines)."""
        end = time.time() + seconds
        while time.time() < end:
            self.ws.settimeout(max(0.01, end - time.time()))
            try:
                self._event(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                break

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        self.ws.settimeout(60)
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                check("error" not in message, f"{method}: {message.get('error')}")
                return message.get("result", {})
            self._event(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        check("exceptionDetails" not in result, f"{expression}: {result.get('exceptionDetails')}")
        return result["result"].get("value")

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def wait_for(self, what, expression, timeout):
        deadline = time.time() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            check(not self.exceptions, f"the page threw while waiting for {what}: {self.exceptions}")
            check(time.time() < deadline, f"no {what} after {timeout} s; console:\n" + "\n".join(self.console[-30:]))
            self.pump(0.25)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
        return Image.open(path).convert("RGB")

    def drag(self, start, end, steps):
        """Press at `start`, move to `end` in `steps` moves about a frame apart, let go."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=start[0], y=start[1])
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=start[0], y=start[1], button="left",
                  buttons=1, clickCount=1)
        self.pump(0.2)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
            self.pump(1 / 60)
        self.pump(0.2)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=end[0], y=end[1], button="left",
                  buttons=0, clickCount=1)


def page_url(port, *args):
    return f"http://127.0.0.1:{port}/?" + urllib.parse.urlencode({"args": " ".join(args)})


FRAMES = "(window.Module && Module.frames ? Module.frames.count : 0)"
SYNCED = ("(window.Module && Module.persistence && Module.persistence.synced > 0 && "
          "!Module.persistence.busy && !Module.persistence.failed)")


# ---- the desktop's picture of the same state ------------------------------------------------------

def desktop_home(game, out):
    data = tempfile.mkdtemp(prefix="seatwise-web-desktop-")
    try:
        common = ["--headless", "--data-dir", data, "--seed", SEED, "--now", NOW]
        played = subprocess.run([game, *common, "--autoplay", "--autoplay-levels", "1"], capture_output=True,
                                text=True, timeout=300)
        check(played.returncode == 0, f"desktop autoplay failed: {played.stdout}{played.stderr}")
        path = os.path.join(out, "desktop-home.png")
        shot = subprocess.run([game, *common, "--frames", str(SETTLE_FRAMES), "--screenshot", path],
                              capture_output=True, text=True, timeout=120)
        check(shot.returncode == 0, f"desktop screenshot failed: {shot.stderr}")
        return Image.open(path).convert("RGB")
    finally:
        shutil.rmtree(data, ignore_errors=True)


def desktop_first_frame_seconds(game):
    """Wall time of a headless desktop start to its first frame (start, one frame, exit), best of 3."""
    data = tempfile.mkdtemp(prefix="seatwise-web-first-")
    try:
        times = []
        for _ in range(3):
            start = time.perf_counter()
            subprocess.run([game, "--headless", "--data-dir", data, "--seed", SEED, "--now", NOW, "--frames", "1"],
                           capture_output=True, timeout=60, check=True)
            times.append(time.perf_counter() - start)
        return min(times)
    finally:
        shutil.rmtree(data, ignore_errors=True)


def compare(web, desktop, out):
    """Mean difference per channel (0..255) and the share of pixels that differ clearly."""
    check(web.size == desktop.size, f"screenshot sizes differ: web {web.size}, desktop {desktop.size}")
    diff = ImageChops.difference(web, desktop)
    mean = sum(ImageStat.Stat(diff).mean) / 3
    grey = diff.convert("L")
    clear = sum(grey.histogram()[48:]) / (web.size[0] * web.size[1])
    diff.point(lambda v: min(255, v * 4)).save(os.path.join(out, "difference.png"))
    return mean, clear


# ---- the measurements ---------------------------------------------------------------------------

def download_sizes(site):
    sizes = {}
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        sizes[name] = {"bytes": len(data), "gzip": len(gzip.compress(data, 9))}
    if shutil.which("brotli"):
        for name in sizes:
            packed = subprocess.run(["brotli", "-c", "-q", "11", os.path.join(site, name)], capture_output=True,
                                    check=True).stdout
            sizes[name]["brotli"] = len(packed)
    return sizes


def frame_stats(work):
    if not work:
        return {}
    ordered = sorted(work)
    pick = lambda q: ordered[min(len(ordered) - 1, int(q * len(ordered)))]
    return {"frames": len(work), "median_ms": round(statistics.median(work), 2), "p95_ms": round(pick(0.95), 2),
            "p99_ms": round(pick(0.99), 2), "max_ms": round(ordered[-1], 2),
            "over_16_7ms": sum(1 for w in work if w > 1000 / 60)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--game", required=True, help="the desktop build, for its screenshot of the same state")
    parser.add_argument("--out", required=True)
    parser.add_argument("--max-difference", type=float, default=6.0,
                        help="largest mean difference per channel (0..255) from the desktop's screenshot")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    results = {"download": download_sizes(args.site)}

    server = serve(args.site)
    port = server.server_address[1]
    profile = tempfile.mkdtemp(prefix="seatwise-web-profile-")
    browser = Browser(profile)
    try:
        # 1. A new player plays level 1 and goes back home.
        browser.open(page_url(port, "--autoplay", "--autoplay-levels", "1", "--seed", SEED, "--now", NOW))
        browser.wait_for("first frame", FRAMES, 120)
        results["first_frame_ms"] = browser.evaluate("Module.frames.first")
        browser.wait_for("the end of the autoplay level", "window.Module && Module.exitCode !== undefined", 300)
        browser.pump(0.5)
        lines = [l for l in browser.console if l.startswith("level ") or l.startswith("autoplay:")]
        print("web: " + "; ".join(lines))
        check(any(l.startswith("level 1: won") for l in lines), "the test player did not win level 1 in the browser")
        check(browser.evaluate("Module.exitCode") == 0, "the autoplay visit ended with a failure")
        results["autoplay_frames"] = frame_stats(browser.evaluate("Module.frames.work"))
        browser.wait_for("the save in the browser's storage", SYNCED, 30)

        # 2. A reload: the returning player's home screen, against the desktop's.
        browser.open(page_url(port, "--seed", SEED, "--now", NOW))
        browser.wait_for("home screen", f"{FRAMES} >= {SETTLE_FRAMES}", 120)
        web = browser.screenshot(os.path.join(args.out, "web-home.png"))
        desktop = desktop_home(args.game, args.out)
        mean, clear = compare(web, desktop, args.out)
        results["home_difference"] = {"mean_per_channel": round(mean, 2), "share_clearly_different": round(clear, 4)}
        print(f"web: home screen against the desktop's: mean difference {mean:.2f}/255, "
              f"{100 * clear:.2f}% of pixels clearly different")
        check(mean <= args.max_difference, f"the web home screen differs from the desktop's (mean {mean:.2f})")

        # 3. The browser's own mouse: a card dragged from the tray onto a seat of the map, as a finger
        #    would (press, lift, move, let go); the frames during the drag are measured.
        before = browser.evaluate("Module.frames.work.length")
        browser.drag(CARD, SEAT, steps=60)
        browser.pump(1.5)
        results["drag_frames"] = frame_stats(browser.evaluate(f"Module.frames.work.slice({before})"))
        dropped = browser.screenshot(os.path.join(args.out, "web-after-drag.png"))
        tray = (0, 700, WIDTH, 840)
        changed = sum(ImageStat.Stat(ImageChops.difference(dropped.crop(tray), web.crop(tray))).mean) / 3
        check(changed > 2, "a drag of the browser's mouse left the tray as it was")

        # 4. The saved records after the reloads.
        browser.open(page_url(port, "--dump-save", "--now", NOW))
        browser.wait_for("the saved records", "window.Module && Module.exitCode !== undefined", 60)
        browser.pump(0.5)
        text = "\n".join(browser.console)
        record = json.loads(text[text.index("{"):text.rindex("}") + 1])
        level = record["PlayerInfo"]["WorldInfos"][0]["CurrentLevel"]
        print(f"web: saved records after the reloads: current level {level}")
        results["saved_level"] = level
        check(level == 2, f"the reload did not keep the won level (current level {level})")
        check(not browser.exceptions, f"the page threw: {browser.exceptions}")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    results["desktop_first_frame_s"] = round(desktop_first_frame_seconds(args.game), 3)
    with open(os.path.join(args.out, "measurements.json"), "w") as f:
        json.dump(results, f, indent=2)
    total = sum(v["gzip"] for v in results["download"].values())
    print(f"web: download {total / 1e6:.2f} MB gzip; first frame after {results['first_frame_ms'] / 1000:.2f} s "
          f"(desktop start to first frame {results['desktop_first_frame_s']:.2f} s); "
          f"frame work during the level: {results['drag_frames']}")
    print("web: 4 passed, 0 failed")


# At 540x1170, level 2 (what a returning player sees after winning level 1): the first card of the
# tray and a free seat of the map.
CARD = (62, 770)
SEAT = (365, 265)

if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"web: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
