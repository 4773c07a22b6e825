// The page's screen against the headless host's screenshot of the same
// cells, pixel for pixel: colour and monochrome, with and without the
// cursor. The screenshot comes from the native renderer
// (build/bin/zenfold_screen_png), the page's glyphs from its atlas.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { nativeBin, openProgram, press, startBrowser, waitForText } from "./harness.js";

let env, dir;
before(async () => {
  env = await startBrowser();
  dir = mkdtempSync(join(tmpdir(), "zenfold-pixels-"));
});
after(async () => {
  if (env) await env.close();
  rmSync(dir, { recursive: true, force: true });
});

// The page's picture and cells at one moment, blinking characters shown.
async function snapshot(page, cursor) {
  return page.evaluate((cursor) => {
    window.zenfold.freeze({ blink: 0, cursor });
    window.__snap = window.zenfold.pixels();
    return { cells: window.zenfold.cells(), mode: window.zenfold.mode(), cursor: window.zenfold.cursor() };
  }, cursor);
}

// How many pixels of the snapshot differ from the screenshot of its cells.
async function differingPixels(page, snap, withCursor) {
  const cells = join(dir, "cells.bin"), png = join(dir, "shot.png");
  writeFileSync(cells, Buffer.from(snap.cells));
  const args = [cells, png, String(snap.mode)];
  const c = snap.cursor;
  if (withCursor) args.push(String(c.row), String(c.col), String(c.top), String(c.bottom));
  execFileSync(nativeBin("zenfold_screen_png"), args);
  const url = "data:image/png;base64," + readFileSync(png).toString("base64");
  return page.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const want = g.getImageData(0, 0, c.width, c.height).data;
    const got = window.__snap;
    if (got.length !== want.length) return `sizes ${got.length} and ${want.length}`;
    let differ = 0;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) ++differ;
    return differ;
  }, url);
}

const cases = [
  { name: "ZFKDEMO's main menu in colour", path: "", text: "Main Menu", cursor: false },
  { name: "ZFKDEMO's main menu on the monochrome display", path: "?mono=1", text: "Main Menu", cursor: false },
  { name: "ZFKORDER's address window with the cursor", path: "zfkorder.html", text: "-- Hit a Key --",
    keys: ["Enter"], then: "ESC when Done", cursor: true },
  { name: "ZFKORDER's address window, monochrome, with the cursor", path: "zfkorder.html?mono=1",
    text: "-- Hit a Key --", keys: ["Enter"], then: "ESC when Done", cursor: true },
  // Cells an old program wrote through a far pointer, blinking ones among them.
  { name: "VIDSCREEN's video memory screen", path: "vidscreen.html", text: "Press any key to leave", cursor: false },
  { name: "VIDSCREEN's screen in B000h on the monochrome display", path: "vidscreen.html?mono=1",
    text: "Press any key to leave", cursor: false },
];

for (const k of cases) {
  test(`${k.name}: the page draws the screenshot's pixels`, async () => {
    const page = await openProgram(env, k.path, k.text);
    if (k.keys) {
      await press(page, ...k.keys);
      await waitForText(page, k.then);
    }
    const snap = await snapshot(page, k.cursor);
    assert.equal(snap.mode, k.path.includes("mono") ? 7 : 3);
    if (k.cursor) assert.ok(snap.cursor.visible, "the cursor shows");
    assert.equal(await differingPixels(page, snap, k.cursor), 0);
    await page.close();
  });
}
