// The page around a program: starts it, hands it the keys, draws what it
// shows, sounds its speaker, lays out its printed pages, and says when it
// has ended. window.zenfold is what the tests and the benchmark read.
import { loadGlyphs, Screen } from "./screen.js";
import { pcKeys, pastedKeys, setRefusedHandler } from "./keys.js";
import { MouseInput } from "./mouse.js";
import { Speaker } from "./speaker.js";
import { Printer } from "./printer.js";

const params = new URLSearchParams(location.search);
const program = document.body.dataset.program;
const canvas = document.getElementById("screen");
const status = document.getElementById("status");
const soundButton = document.getElementById("sound");
const monoBox = document.getElementById("mono");

const speaker = new Speaker();
const printer = new Printer(document.getElementById("pages"), document.getElementById("download"));
let screen = null;
let keys = [];
let wake = null;
let keyAt = null; // when the first key not yet shown arrived

const api = (window.zenfold = {
  program, running: false, ended: false, status: null, frames: 0,
  // From a key's event to the screen drawn after the program took it, and
  // to the browser's next frame after that.
  latencies: [], frameLatencies: [],
  screenText: () => (screen ? screen.text() : ""),
  rowText: (row) => (screen ? screen.rowText(row) : ""),
  cells: () => (screen && screen.frame ? Array.from(screen.frame.cells) : []),
  cursor: () => (screen && screen.frame ? screen.frame.cursor : null),
  mode: () => (screen && screen.frame ? screen.frame.mode : 0),
  pixels: () => Array.from(screen.image.data),
  freeze: (phase) => { screen.frozen = phase; screen.drawn = ""; screen.draw(); },
  printedText: () => printer.text(),
  printedBytes: () => Array.from(printer.raw),
  measuredHz: () => speaker.measuredHz(),
  speakerHz: () => speaker.hz,
  typeKeys: (bytes) => push(bytes),
  restart: () => start(),
});

function push(bytes, at = performance.now()) {
  if (!bytes.length) return;
  keys.push(...bytes);
  if (keyAt === null) keyAt = at;
  if (wake) wake();
}

function hasSelection() {
  const s = window.getSelection();
  return !!s && !s.isCollapsed;
}

setRefusedHandler(() => speaker.bell()); // a character the PC has not got
const mouse = new MouseInput(canvas, () => wake && wake());
canvas.addEventListener("keydown", (e) => {
  speaker.start();
  const bytes = pcKeys(e, hasSelection());
  if (bytes === null) return; // the browser's own
  e.preventDefault();
  if (api.running) push(bytes, e.timeStamp);
});
canvas.addEventListener("pointerdown", () => {
  speaker.start();
  canvas.focus();
});
document.addEventListener("paste", (e) => {
  if (!api.running) return;
  e.preventDefault();
  push(pastedKeys(e.clipboardData.getData("text")));
});

soundButton.addEventListener("click", () => {
  speaker.start();
  speaker.setMuted(!speaker.muted);
  soundButton.textContent = speaker.muted ? "Sound: off" : "Sound: on";
  soundButton.setAttribute("aria-pressed", String(speaker.muted));
  canvas.focus();
});
monoBox.checked = params.has("mono");
monoBox.addEventListener("change", () => {
  const p = new URLSearchParams(location.search);
  if (monoBox.checked) p.set("mono", "1");
  else p.delete("mono");
  location.search = p.toString();
});
document.getElementById("print").addEventListener("click", () => window.print());

// What the browser host calls (pc/browser/page_bridge.cpp).
const bridge = {
  mono: params.has("mono"),
  show(frame) {
    screen.show(frame);
    api.frames++;
    if (keyAt !== null && keys.length === 0) {
      const at = keyAt;
      api.latencies.push(performance.now() - at);
      requestAnimationFrame(() => api.frameLatencies.push(performance.now() - at));
      keyAt = null;
    }
  },
  takeKey: () => (keys.length ? keys.shift() : -1),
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
  printed: (raw, text) => printer.update(raw, text),
};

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
  const pages = printer.raw.length ? " Its printed pages are beside the screen." : "";
  status.replaceChildren(
    `${program.toUpperCase()} ended${code ? ` (status ${code})` : ""}.${pages} `,
    Object.assign(document.createElement("button"), { textContent: "Start it again", onclick: start })
  );
  status.className = "ended";
}

function start() {
  keys = [];
  mouse.clear();
  keyAt = null;
  api.running = true;
  api.ended = false;
  api.status = null;
  status.textContent = "";
  status.className = "";
  canvas.focus();
  // eslint-disable-next-line no-undef
  ZenfoldProgram({
    zenfold: bridge,
    arguments: [],
    onExit: ended,
    onAbort: (what) => ended(`aborted: ${what}`),
    print: (s) => console.log(s),
    printErr: (s) => console.error(s),
  });
}

loadGlyphs("glyphs").then((glyphs) => {
  screen = new Screen(canvas, glyphs);
  start();
});
