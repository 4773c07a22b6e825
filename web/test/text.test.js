// The screen as text: the layer off the screen holds what the headless
// host reads from the same cells (build/bin/zenfold_screen_text), the live
// region says what changed, and Copy screen puts the text on the clipboard.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { nativeBin, openProgram, press, startBrowser, waitForMatch, waitForText } from "./harness.js";

let env, dir;
before(async () => {
  env = await startBrowser();
  dir = mkdtempSync(join(tmpdir(), "zenfold-text-"));
});
after(async () => {
  if (env) await env.close();
  rmSync(dir, { recursive: true, force: true });
});

async function layerAgainstHost(page) {
  const { cells, layer, dom } = await page.evaluate(() => ({
    cells: window.zenfold.cells(), layer: window.zenfold.layerText(),
    dom: document.getElementById("screen-text").textContent,
  }));
  const file = join(dir, "cells.bin");
  writeFileSync(file, Buffer.from(cells));
  const host = execFileSync(nativeBin("zenfold_screen_text"), [file], { encoding: "utf8" });
  assert.equal(dom, layer);
  assert.equal(layer, host);
}

const announced = (page) => page.$eval("#announce", (e) => e.textContent);

test("the text layer is the headless host's text of the screen, frame by frame", async () => {
  const page = await openProgram(env, "", "Main Menu");
  await waitForMatch(page, "Time: \\d\\d:\\d\\d:\\d\\d");
  await layerAgainstHost(page);
  await press(page, "d");
  await waitForText(page, "directory routines find files");
  await layerAgainstHost(page);
  await press(page, "Enter");
  await waitForText(page, "README.TXT");
  await layerAgainstHost(page);
  await page.close();
});

test("the live region names a moved highlight, a new window's title and a field's text", async () => {
  const page = await openProgram(env, "", "Main Menu");
  await press(page, "ArrowDown");
  await page.waitForFunction(() => document.getElementById("announce").textContent === "Windows");
  await press(page, "ArrowDown");
  await page.waitForFunction(() => document.getElementById("announce").textContent === "Sound");
  await press(page, "d");
  await page.waitForFunction(() => document.getElementById("announce").textContent.startsWith("Directory Access"));
  await page.close();

  const order = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await press(order, "Enter");
  await waitForText(order, "ESC when Done");
  await press(order, "Nell");
  await order.waitForFunction(() => document.getElementById("announce").textContent === "Nell");
  assert.equal(await announced(order), "Nell");
  await order.close();
});

test("Copy screen puts the screen's text on the clipboard", async () => {
  const context = env.browser.defaultBrowserContext();
  await context.overridePermissions(env.base, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  // A screen that stands still (ZFKDEMO's clock would tick in between).
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await page.click("#copy");
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, await page.evaluate(() => window.zenfold.layerText()));
  assert.match(copied, /User Registration Program/);
  assert.equal(await announced(page), "The screen's text is copied.");
  await page.close();
});

test("the first frame announces the windows' titles, not their borders", async () => {
  const page = await openProgram(env, "", "Main Menu");
  const first = await announced(page);
  assert.match(first, /Main Menu/);
  assert.doesNotMatch(first, /[┌─│]/);
  await page.close();
});
