// The page around a program: starts it, hands it the keys, draws what it
// shows, sounds its speaker, lays out its printed pages, and says when it
// has ended. window.zenfold is what the tests and the benchmark read.
import { loadGlyphs, Screen } from "./screen.js";
import { pcKeys, pastedKeys, setRefusedHandler } from "./keys.js";
import { MouseInput } from "./mouse.js";
import { Speaker } from "./speaker.js";
import { Printer } from "./printer.js";
import { Layout } from "./layout.js";
import { TextLayer } from "./textlayer.js";
import { isTouchDevice, softKeys, typingInput } from "./touch.js";

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
const program = document.body.dataset.program;
const NAME = program.toUpperCase();
const canvas = $("screen"), input = $("typing"), overlay = $("overlay"), frameBox = $("frame");
const status = $("status"), loading = $("loading");
const soundButton = $("sound"), monoBox = $("mono");

const speaker = new Speaker();
const textLayer = new TextLayer($("screen-text"), $("announce"));
let screen = null;
let keys = [];
let wake = null;
let keyAt = null; // when the first key not yet shown arrived
let touch = isTouchDevice();
let layout = null;

const failed = (why) => {
  window.zenfoldFailed(why);
  api.failed = why;
};

const api = (window.zenfold = {
  program, running: false, ended: false, status: null, frames: 0, failed: null,
  keyRead: false, firstFrameMs: null,
  // From a key's event to the screen drawn after the program took it, and
  // to the browser's next frame after that.
  latencies: [], frameLatencies: [],
  screenText: () => (screen ? screen.text() : ""),
  rowText: (row) => (screen ? screen.rowText(row) : ""),
  layerText: () => textLayer.text,
  cells: () => (screen && screen.frame ? Array.from(screen.frame.cells) : []),
  looks: () => (screen && screen.frame ? Array.from(screen.frame.looks) : []),
  cursor: () => (screen && screen.frame ? screen.frame.cursor : null),
  mode: () => (screen && screen.frame ? screen.frame.mode : 0),
  scale: () => layout && layout.scale,
  pixels: () => Array.from(screen.image.data),
  freeze: (phase) => { screen.frozen = phase; screen.drawn = ""; screen.draw(); },
  printedText: () => (printer ? printer.text() : ""),
  printedBytes: () => (printer ? Array.from(printer.raw) : []),
  measuredHz: () => speaker.measuredHz(),
  speakerHz: () => speaker.hz,
  typeKeys: (bytes) => push(bytes),
  restart: () => start(),
});

const printer = $("printer") && new Printer({
  program, pages: $("pages"), download: $("download"), clear: $("clear"),
  changed: (n) => {
    $("page-count").textContent = `(${n})`;
    if (layout) placePages();
  },
});

layout = new Layout({
  main: document.querySelector("main"),
  machine: $("machine"), frame: frameBox, canvas, printer: $("printer"),
  placed: () => placePages(),
});

// The control that leads to the printed pages shows when they are out of
// the way below the screen.
function placePages() {
  const to = $("to-pages");
  if (to && layout) to.hidden = layout.beside || printer.sheets().length === 0;
}
placePages();

function push(bytes, at = performance.now()) {
  if (!bytes.length) return;
  keys.push(...bytes);
  if (keyAt === null) keyAt = at;
  if (wake) wake();
}

// Where the keys go: the canvas, or on a touch device the hidden input
// that brings up the soft keyboard.
const target = () => (touch ? input : canvas);
const hasScreenFocus = () => document.activeElement === canvas || document.activeElement === input;

function focusScreen() {
  if (api.running) target().focus({ preventScroll: true });
  showFocus();
}

function showFocus() {
  const lost = api.running && !hasScreenFocus();
  overlay.hidden = !lost;
  frameBox.classList.toggle("unfocused", lost);
}

function hasSelection() {
  const s = window.getSelection();
  return !!s && !s.isCollapsed;
}

setRefusedHandler(() => speaker.bell()); // a character the PC has not got
const mouse = new MouseInput(canvas, () => wake && wake());
function onKey(e) {
  speaker.start();
  // Once the program has ended every key is the page's: Tab reaches the
  // buttons, Enter presses them.
  if (!api.running) return;
  // A soft keyboard's keys and an IME's composition come as input instead.
  if (e.isComposing || e.keyCode === 229 || e.key === "Unidentified" || e.key === "Process") return;
  const bytes = pcKeys(e, hasSelection());
  if (bytes === null) return; // the browser's own
  e.preventDefault();
  push(bytes, e.timeStamp);
}
canvas.addEventListener("keydown", onKey);
input.addEventListener("keydown", onKey);
typingInput(input, (bytes) => api.running && push(bytes));
// A key pressed with nothing focused brings the keys back to the screen.
document.addEventListener("keydown", (e) => {
  if (!api.running || (e.target !== document.body && e.target !== document.documentElement)) return;
  focusScreen();
  onKey(e);
});
for (const el of [canvas, overlay]) {
  el.addEventListener("pointerdown", (e) => {
    speaker.start();
    if (e.pointerType === "touch" && !touch) {
      touch = true;
      showSoftKeys();
    }
    e.preventDefault();
    focusScreen();
  });
  // Some phones open the soft keyboard only for a focus in a click.
  el.addEventListener("click", () => touch && focusScreen());
}
document.addEventListener("focusin", showFocus);
document.addEventListener("focusout", () => setTimeout(showFocus, 0));
document.addEventListener("paste", (e) => {
  if (!api.running || !hasScreenFocus()) return;
  e.preventDefault();
  push(pastedKeys(e.clipboardData.getData("text")));
});

function showSoftKeys() {
  softKeys({ box: $("softkeys"), mainRow: $("main-keys"), fRow: $("f-keys"), push: (b) => {
    speaker.start();
    if (api.running) push(b);
  } });
  layout.fit();
}
if (touch) showSoftKeys();

// Each button hands the keys back to the screen once it has done its work.
function button(id, action) {
  const b = $(id);
  if (!b) return;
  b.addEventListener("click", (e) => {
    action(e);
    focusScreen();
  });
}
button("sound", () => {
  speaker.start();
  speaker.setMuted(!speaker.muted);
  soundButton.textContent = speaker.muted ? "Sound: off" : "Sound: on";
});
button("fullscreen", () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else $("machine").requestFullscreen?.().catch(() => {});
});
document.addEventListener("fullscreenchange", () => {
  $("fullscreen").textContent = document.fullscreenElement ? "Leave full screen" : "Full screen";
});
button("copy", () => textLayer.copy());
button("print", () => window.print());
button("download", () => {});
button("clear", () => {});
$("to-pages")?.addEventListener("click", (e) => {
  e.preventDefault();
  $("printer").scrollIntoView({ behavior: "smooth", block: "start" });
  focusScreen();
});

// The monochrome display from the next frame, without a reload: a colour
// program's colours show as that display shows them; a new run starts on it.
const bridge = { mono: params.has("mono") };
monoBox.checked = bridge.mono;
monoBox.addEventListener("change", () => {
  bridge.mono = monoBox.checked;
  const p = new URLSearchParams(location.search);
  if (bridge.mono) p.set("mono", "1");
  else p.delete("mono");
  const q = p.toString();
  history.replaceState(null, "", q ? `?${q}` : location.pathname);
  if (wake) wake();
  focusScreen();
});

// Leaving the page would lose an order half typed.
window.addEventListener("beforeunload", (e) => {
  if (!api.running || !api.keyRead) return;
  e.preventDefault();
  e.returnValue = "";
});

// What the browser host calls (pc/browser/page_bridge.cpp).
Object.assign(bridge, {
  show(frame) {
    screen.show(frame);
    textLayer.update(frame);
    if (api.frames++ === 0) {
      api.firstFrameMs = performance.now();
      loading.hidden = true;
      layout.fit();
    }
    if (keyAt !== null && keys.length === 0) {
      const at = keyAt;
      api.latencies.push(performance.now() - at);
      requestAnimationFrame(() => api.frameLatencies.push(performance.now() - at));
      keyAt = null;
    }
  },
  takeKey: () => {
    if (!keys.length) return -1;
    api.keyRead = true;
    return keys.shift();
  },
  takeMouse: () => mouse.take(),
  waitForKey(ms) {
    if (keys.length) return Promise.resolve();
    return new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        wake = null;
        resolve();
      };
      const timer = setTimeout(done, ms);
      wake = done;
    });
  },
  speaker: (hz) => speaker.set(hz),
  bell: () => speaker.bell(),
  printed: (raw, text) => printer && printer.update(raw, text),
});

// A program's exit unwinds its stack by throwing ExitStatus, which after a
// key wait has no caller left to catch it: it is the normal end.
const isExit = (e) => e && e.name === "ExitStatus";
window.addEventListener("unhandledrejection", (e) => isExit(e.reason) && e.preventDefault());
window.addEventListener("error", (e) => isExit(e.error) && e.preventDefault());

function ended(code) {
  api.running = false;
  api.ended = true;
  api.status = code;
  speaker.set(0);
  let pages = "";
  if (printer && printer.raw.length)
    pages = layout.beside ? " Its printed pages are beside the screen." : " Its printed pages are below the screen.";
  const again = Object.assign(document.createElement("button"), { textContent: "Start it again", onclick: start });
  status.replaceChildren(`${NAME} ended${code ? ` (status ${code})` : ""}.${pages} `, again);
  status.className = "ended";
  showFocus();
  layout.fit();
  again.focus({ preventScroll: true });
}

// The program's compiled code, fetched once for every run: a missing file
// or a server that does not know .wasm says so plainly.
let compiled = null;
function wasm() {
  const url = `${program}.wasm`;
  compiled ??= fetch(url).then(async (r) => {
    if (!r.ok) throw new Error(`${url} is missing from this folder (the server answered ${r.status}): copy the whole folder tools/web built.`);
    return WebAssembly.compile(await r.arrayBuffer());
  });
  return compiled;
}

function start() {
  keys = [];
  mouse.clear();
  keyAt = null;
  api.running = true;
  api.ended = false;
  api.status = null;
  api.keyRead = false;
  status.textContent = "";
  status.className = "";
  printer?.newRun();
  layout.fit();
  focusScreen();
  // eslint-disable-next-line no-undef
  ZenfoldProgram({
    zenfold: bridge,
    arguments: [],
    instantiateWasm(imports, done) {
      wasm().then((m) => WebAssembly.instantiate(m, imports)).then((i) => done(i, null))
        .catch((e) => {
          api.running = false;
          showFocus();
          failed(e.message);
        });
      return {};
    },
    onExit: ended,
    onAbort: (what) => ended(what ? `aborted: ${what}` : "aborted"),
    print: (s) => console.log(s),
    printErr: (s) => console.error(s),
  });
}

if (location.protocol !== "file:" && typeof WebAssembly === "object") {
  if (typeof ZenfoldProgram !== "function") {
    failed(`${program}.js is missing from this folder: copy the whole folder tools/web built.`);
  } else {
    loadGlyphs("glyphs").then(
      (glyphs) => {
        screen = new Screen(canvas, glyphs);
        start();
      },
      () => failed("The screen's glyphs (glyphs-0.png, glyphs-1.png, glyphs-2.png) are missing from this folder: copy the whole folder tools/web built.")
    );
  }
}
