// The page around the game: a loading bar while the program and its assets download, the game's
// arguments, and what the game prints, which goes to the browser's console.
(function () {
  "use strict";
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");
  const canvas = document.getElementById("canvas");

  // Arguments a visitor may add in the address (?args=--now%202026-03-01T09:30:00): only those that
  // change how a visit plays or what it prints, never where files go.
  const allowed = ["--now", "--seed", "--autoplay", "--autoplay-levels", "--autoplay-mistakes", "--frames",
                   "--verbose", "--dump-save"];
  function pageArguments() {
    const words = (new URLSearchParams(location.search).get("args") || "").split(/\s+/).filter(Boolean);
    const result = [];
    for (let i = 0; i < words.length; ++i) {
      const word = words[i];
      if (!word.startsWith("-")) continue;
      if (!allowed.includes(word)) {
        console.warn("seatwise: argument " + word + " is not taken from the address");
        continue;
      }
      result.push(word);
      if (i + 1 < words.length && !words[i + 1].startsWith("-")) result.push(words[++i]);
    }
    return result;
  }

  // The loading screen again, with a note instead of the bar's progress.
  function note(text, failed) {
    loading.classList.toggle("failed", failed);
    loading.style.display = "flex";
    status.textContent = text;
  }
  const fail = () => note("出错了，请刷新页面重试", true);

  // The first frame is laid out for the window as it is; later sizes come as window resizes.
  const size = Math.max(16, Math.round(window.innerWidth)) + "x" + Math.max(16, Math.round(window.innerHeight));
  window.Module = {
    canvas: canvas,
    // Saves, settings and the log in the folder kept in the browser's storage; assets from the data file.
    arguments: ["--data-dir", "/seatwise", "--assets", "/assets", "--window", size].concat(pageArguments()),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = (100 * m[1] / m[3]).toFixed(1) + "%";
    },
    onRuntimeInitialized: () => {
      // When the program and its data were in and ready (the first frame's time is in Module.frames).
      Module.readyAt = performance.now();
      fill.style.width = "100%";
      status.textContent = "马上就好…";
      Module.callMain(Module.arguments);
    },
    onFirstFrame: () => {
      loading.style.display = "none";
      canvas.focus();
    },
    onAbort: fail,
    // The game ended (the player declined the privacy terms, or an unattended run is over): the
    // loading screen comes back with a note; a reload starts the game again.
    onProgramEnd: (code) => {
      if (code === 0) note("游戏已结束，刷新页面即可重新开始", false);
      else note("游戏出错退出（" + code + "），请刷新页面重试", true);
    },
  };
  window.addEventListener("error", fail);
})();
