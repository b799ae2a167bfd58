#!/usr/bin/python3
"""Plays the web build in headless Chromium as a player would, and checks what the player sees.

  web_test.py --site build/web/site --game build/release/src/app/seatwise --out build/web/test

1. A new player plays with the browser's own mouse: the privacy screen (its screenshot compared with
   the desktop build's headless screenshot of the same state: same layout, pixels may differ a
   little), "agree", level 1's two cards dragged onto their seats, the reward, home. The save reaches
   the browser's storage.
2. A reload: the returning player's home screen (level 2 to start), compared with the desktop's.
3. A reload that prints the saved records (--dump-save): level 2 is current.

Prints the measurements (download size, time to the first frame, frame times during the mouse's
drags) and writes them with the screenshots to --out.
Exits 1 on the first check that fails.
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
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

    def wait_for_line(self, what, text, timeout):
        deadline = time.time() + timeout
        while not any(text in line for line in self.console):
            check(time.time() < deadline, f"no {what} after {timeout} s; console:\n" + "\n".join(self.console[-20:]))
            self.pump(0.25)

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

    def mouse(self, kind, x, y, buttons):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=buttons, clickCount=1)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, 0)
        self.mouse("mousePressed", x, y, 1)
        self.pump(0.05)
        self.mouse("mouseReleased", x, y, 0)

    def drag(self, start, lift, end, steps):
        """Press at `start`, move straight to `lift`, then to `end` in `steps` moves about a frame
        apart, let go."""
        self.mouse("mouseMoved", *start, 0)
        self.mouse("mousePressed", *start, 1)
        for a, b, n in ((start, lift, 10), (lift, end, steps)):
            for i in range(1, n + 1):
                self.mouse("mouseMoved", a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n, 1)
                self.pump(1 / 60)
        self.pump(0.2)
        self.mouse("mouseReleased", *end, 0)


def page_url(port, *args):
    return f"http://127.0.0.1:{port}/?" + urllib.parse.urlencode({"args": " ".join(args)})


FRAMES = "(window.Module && Module.frames ? Module.frames.count : 0)"
SYNCED = ("(window.Module && Module.persistence && Module.persistence.synced > 0 && "
          "!Module.persistence.busy && !Module.persistence.failed)")


# ---- the desktop's picture of the same state ------------------------------------------------------

def desktop_screens(game, out):
    """The desktop's screenshots of a new player's privacy screen and, after level 1 is won, of home."""
    data = tempfile.mkdtemp(prefix="seatwise-web-desktop-")
    common = ["--headless", "--data-dir", data, "--seed", SEED, "--now", NOW]

    def shot(name):
        path = os.path.join(out, f"desktop-{name}.png")
        run = subprocess.run([game, *common, "--frames", str(SETTLE_FRAMES), "--screenshot", path],
                             capture_output=True, text=True, timeout=120)
        check(run.returncode == 0, f"desktop screenshot failed: {run.stderr}")
        return Image.open(path).convert("RGB")

    try:
        privacy = shot("privacy")
        played = subprocess.run([game, *common, "--autoplay", "--autoplay-levels", "1"], capture_output=True,
                                text=True, timeout=300)
        check(played.returncode == 0, f"desktop autoplay failed: {played.stdout}{played.stderr}")
        return {"privacy": privacy, "home": shot("home")}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def desktop_headless_first_frame_seconds(game):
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


def compare(name, web, desktop, out, limit):
    """Mean difference per channel (0..255) and the share of pixels that differ clearly."""
    check(web.size == desktop.size, f"{name}: screenshot sizes differ: web {web.size}, desktop {desktop.size}")
    diff = ImageChops.difference(web, desktop)
    mean = sum(ImageStat.Stat(diff).mean) / 3
    clear = sum(diff.convert("L").histogram()[48:]) / (web.size[0] * web.size[1])
    diff.point(lambda v: min(255, v * 4)).save(os.path.join(out, f"difference-{name}.png"))
    print(f"web: {name} screen against the desktop's: mean difference {mean:.2f}/255, "
          f"{100 * clear:.2f}% of pixels clearly different")
    check(mean <= limit, f"the web {name} screen differs from the desktop's (mean {mean:.2f}/255)")
    return {"mean_per_channel": round(mean, 2), "share_clearly_different": round(clear, 4)}


def region_difference(a, b, box):
    return sum(ImageStat.Stat(ImageChops.difference(a.crop(box), b.crop(box))).mean) / 3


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


# Where a player's finger goes at 540x1170: "agree" on the privacy screen; level 1's cards (张伟, whom
# the tutorial's hand points at, then 陈杰), each lifted straight up, then moved to below its seat (the
# lifted card floats above the finger); the reward without the video.
AGREE = (270, 805)
LIFT = 80
LEVEL_1_DROPS = [((149, 770), (375, 600)), ((62, 770), (270, 640))]
PLAIN_REWARD = (270, 735)


def card_box(card):
    return (card[0] - 40, card[1] - 60, card[0] + 40, card[1] + 60)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--game", required=True, help="the desktop build, for its screenshots of the same states")
    parser.add_argument("--out", required=True)
    parser.add_argument("--max-difference", type=float, default=3.0,
                        help="largest mean difference per channel (0..255) from the desktop's screenshot")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    results = {"download": download_sizes(args.site)}
    desktop = desktop_screens(args.game, args.out)

    server = serve(args.site)
    port = server.server_address[1]
    profile = tempfile.mkdtemp(prefix="seatwise-web-profile-")
    browser = Browser(profile)
    try:
        # 1. A new player plays with the browser's own mouse: the privacy screen, "agree", level 1's two
        #    cards onto their seats (the first is the one the tutorial's hand points at), the plain
        #    reward, home.
        browser.open(page_url(port, "--seed", SEED, "--now", NOW, "--verbose"))
        browser.wait_for("first frame", FRAMES, 120)
        results["first_frame_ms"] = round(browser.evaluate("Module.frames.first"))
        results["program_ready_ms"] = round(browser.evaluate("Module.readyAt"))
        browser.wait_for("privacy screen", f"{FRAMES} >= {SETTLE_FRAMES}", 120)
        web = browser.screenshot(os.path.join(args.out, "web-privacy.png"))
        results["privacy_difference"] = compare("privacy", web, desktop["privacy"], args.out, args.max_difference)
        browser.click(*AGREE)
        browser.wait_for_line("level 1 after agreeing", "panel opened: GamePanel", 30)
        browser.pump(2)
        level = browser.screenshot(os.path.join(args.out, "web-level-1.png"))
        drags = []
        for number, (card, finger) in enumerate(LEVEL_1_DROPS, 1):
            before = browser.evaluate("Module.frames.work.length")
            mark = len(browser.console)
            browser.drag(card, (card[0], card[1] - LIFT), finger, steps=40)
            # The frames from the press to the release; the drop's own frames (the seating, the win) after.
            drags += browser.evaluate(f"Module.frames.work.slice({before})")
            browser.pump(1.5)
            lines = browser.console[mark:]
            check(any("sfx 放对位置" in line for line in lines),
                  f"drag {number} of the mouse did not seat its card; console:\n" + "\n".join(lines[-20:]))
            if number == 1:
                seated = browser.screenshot(os.path.join(args.out, "web-level-1-seated.png"))
                check(region_difference(seated, level, card_box(card)) > 20, "the seated card is still in the tray")
        results["drag_frames"] = frame_stats(drags)
        browser.wait_for_line("the won level", "panel opened: FinishPanel", 30)
        browser.pump(1.5)
        browser.screenshot(os.path.join(args.out, "web-won.png"))
        browser.click(*PLAIN_REWARD)
        browser.wait_for_line("home after the win", "panel opened: MainPanel", 30)
        browser.wait_for("the save in the browser's storage", SYNCED, 30)

        # 2. A reload: the returning player's home screen, level 2 to start.
        browser.open(page_url(port, "--seed", SEED, "--now", NOW))
        browser.wait_for("home screen", f"{FRAMES} >= {SETTLE_FRAMES}", 120)
        web = browser.screenshot(os.path.join(args.out, "web-home.png"))
        results["home_difference"] = compare("home", web, desktop["home"], args.out, args.max_difference)

        # 3. The saved records after the reload.
        browser.open(page_url(port, "--dump-save", "--now", NOW))
        browser.wait_for("the saved records", "window.Module && Module.exitStatus !== undefined", 60)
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

    results["desktop_headless_first_frame_s"] = round(desktop_headless_first_frame_seconds(args.game), 3)
    with open(os.path.join(args.out, "measurements.json"), "w") as f:
        json.dump(results, f, indent=2)
    sizes = results["download"].values()
    packed = f"{sum(v['gzip'] for v in sizes) / 1e6:.2f} MB gzip"
    if all("brotli" in v for v in sizes):
        packed += f", {sum(v['brotli'] for v in sizes) / 1e6:.2f} MB brotli"
    print(f"web: download {sum(v['bytes'] for v in sizes) / 1e6:.2f} MB ({packed}); program and data ready after "
          f"{results['program_ready_ms'] / 1000:.2f} s, first frame after {results['first_frame_ms'] / 1000:.2f} s "
          f"(desktop headless, start to first frame and exit: {results['desktop_headless_first_frame_s']:.2f} s)")
    print(f"web: frame work during the mouse's drag: {results['drag_frames']}")
    print("web: 3 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"web: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
