// The page around the program: paste typed as keys, the browser's own
// shortcuts left to it, and the mute control.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fixtures, openProgram, press, screenText, site, startBrowser, waitForText } from "./harness.js";
import { serve } from "../serve.mjs";

let env, dir, withFixtures;
before(async () => {
  env = await startBrowser();
  // The site with the test programs beside it, each on a copy of an old
  // program's page.
  dir = mkdtempSync(join(tmpdir(), "zenfold-page-"));
  cpSync(site, dir, { recursive: true });
  const template = readFileSync(join(site, "vidscreen.html"), "utf8");
  for (const name of ["heldkey"]) {
    for (const ext of [".js", ".wasm"]) cpSync(join(fixtures, name + ext), join(dir, name + ext));
    writeFileSync(join(dir, `${name}.html`),
      template.replaceAll("vidscreen", name).replaceAll("VIDSCREEN", name.toUpperCase()));
  }
  const server = await serve(dir, 0);
  withFixtures = { browser: env.browser, base: `http://127.0.0.1:${server.address().port}/`, server };
});
after(async () => {
  withFixtures?.server.close();
  if (env) await env.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

test("pasted text reaches the program as typed keys, a newline as Enter", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await press(page, "Enter");
  await waitForText(page, "ESC when Done");
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "Nell Farrow\nAnalyst");
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  });
  await waitForText(page, "Analyst");
  const text = await screenText(page);
  const name = text.split("\n").findIndex((l) => l.includes("Nell Farrow"));
  assert.ok(name >= 0 && text.split("\n")[name + 1].includes("Analyst"), text);
  await page.close();
});

test("the program gets its keys and the browser keeps its shortcuts", async () => {
  const page = await openProgram(env, "", "Main Menu");
  const taken = await page.evaluate(() => {
    const screen = document.getElementById("screen");
    const send = (init) => {
      const e = new KeyboardEvent("keydown", { cancelable: true, bubbles: true, ...init });
      screen.dispatchEvent(e);
      return e.defaultPrevented;
    };
    return {
      reload: send({ key: "r", code: "KeyR", ctrlKey: true }),
      hardReload: send({ key: "R", code: "KeyR", ctrlKey: true, shiftKey: true }),
      paste: send({ key: "v", code: "KeyV", ctrlKey: true }),
      tools: send({ key: "I", code: "KeyI", ctrlKey: true, shiftKey: true }),
      f12: send({ key: "F12", code: "F12" }), // a PC key: 0, 134
      altX: send({ key: "x", code: "KeyX", altKey: true }),
      f1: send({ key: "F1", code: "F1" }),
    };
  });
  assert.deepEqual(taken, { reload: false, hardReload: false, paste: false, tools: false, f12: true, altX: true, f1: true });
  await page.close();
});

test("the Sound button mutes the speaker and sounds it again", async () => {
  const page = await openProgram(env, "", "Main Menu");
  await page.click("#sound");
  assert.equal(await page.$eval("#sound", (b) => b.textContent), "Sound: off");
  await page.focus("#screen");
  await press(page, "s");
  await waitForText(page, "Sound Functions");
  const heard = [];
  for (let i = 0; i < 20; ++i) {
    heard.push(await page.evaluate(() => [window.zenfold.speakerHz(), window.zenfold.measuredHz()]));
    await new Promise((r) => setTimeout(r, 25));
  }
  assert.ok(heard.some(([set]) => set > 0), "the tune plays");
  assert.ok(heard.every(([, got]) => got === 0), `silent: ${JSON.stringify(heard)}`);
  await page.click("#sound");
  assert.equal(await page.$eval("#sound", (b) => b.textContent), "Sound: on");
  await page.waitForFunction(() => window.zenfold.measuredHz() > 0, { timeout: 3000 });
  await page.close();
});

test("Monochrome switches the display from the next frame, with no reload and nothing typed lost", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await press(page, "Enter");
  await waitForText(page, "ESC when Done");
  await press(page, "Nell Farrow");
  await waitForText(page, "Nell Farrow");
  await page.evaluate(() => (window.__same = true));
  const shades = () => page.evaluate(() => {
    const looks = window.zenfold.looks(), seen = new Set();
    for (let i = 0; i < looks.length; i += 4) seen.add(looks[i]).add(looks[i + 1]);
    return [...seen].sort((a, b) => a - b);
  });
  assert.ok((await shades()).some((c) => ![0, 7, 15].includes(c)), "colours before");
  await page.click("#mono");
  await page.waitForFunction(() => {
    const looks = window.zenfold.looks();
    return looks.every((c, i) => i % 4 > 1 || [0, 7, 15].includes(c));
  }, { timeout: 3000 });
  assert.equal(await page.evaluate(() => window.__same), true, "the page was not reloaded");
  assert.match(await screenText(page), /Nell Farrow/);
  assert.match(await page.evaluate(() => location.search), /mono=1/);
  // Typing goes on where it was; the next run starts on the monochrome display.
  await press(page, "Enter", "Analyst");
  await waitForText(page, "Analyst");
  await page.click("#mono");
  await page.waitForFunction(() => window.zenfold.looks().some((c, i) => i % 4 < 2 && ![0, 7, 15].includes(c)));
  await page.click("#mono");
  await page.evaluate(() => window.zenfold.restart());
  await page.waitForFunction(() => window.zenfold.mode() === 7, { timeout: 5000 });
  await page.close();
});

// A program that fails (a trap, or an error thrown out of it) ends as an
// abort does, the reason on the page, whether it fails at once or after a
// key wait unwound its stack. The failure is an import of the page's that
// throws as a trap would: when asked the display, or on the key "!".
const failures = [
  { name: "at its start", call: "zf_page_wants_mono", keys: [] },
  { name: "after a key wait", call: "zf_page_take_key", keys: ["!"], restart: true },
];
for (const f of failures) {
  test(`a program that fails ${f.name} says so on the page`, async () => {
    const page = await env.browser.newPage();
    await page.evaluateOnNewDocument((call) => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = function (module, imports) {
        const real = imports.env[call];
        imports.env[call] = (...args) => {
          const got = real(...args);
          if (call !== "zf_page_take_key" || got === 33) throw new WebAssembly.RuntimeError("unreachable");
          return got;
        };
        return instantiate.call(this, module, imports);
      };
    }, f.call);
    await page.goto(env.base + "vidscreen.html");
    if (f.keys.length) {
      await waitForText(page, "Press any key to leave");
      await page.focus("#screen");
      await press(page, ...f.keys);
    }
    await page.waitForFunction(() => window.zenfold.ended, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.zenfold.status), "aborted: unreachable");
    assert.match(await page.$eval("#status", (e) => e.textContent),
      /^VIDSCREEN ended \(status aborted: unreachable\)\. Start it again$/);
    if (f.restart) {
      await page.click("#status button");
      await page.waitForFunction(() => window.zenfold.running && !window.zenfold.ended);
      await waitForText(page, "Press any key to leave");
      await press(page, "x");
      await page.waitForFunction(() => window.zenfold.ended);
      assert.equal(await page.evaluate(() => window.zenfold.status), 0, "the next run is whole");
    }
    await page.close();
  });
}

test("a program that draws on with a key waiting still shows its screen and leaves the page free", async () => {
  const page = await openProgram(withFixtures, "heldkey.html", "Counting to 300:");
  await press(page, "k");
  await page.waitForFunction(() => window.zenfold.keyRead, { timeout: 10000 });
  const seen = () => page.evaluate(() => ({
    count: Number(window.zenfold.rowText(1).slice(0, 3)), read: window.zenfold.screenText().includes("Then the key"),
  }));
  const first = await seen();
  assert.ok(first.count < 300 && !first.read, `the page answered only after the count: ${JSON.stringify(first)}`);
  await page.waitForFunction((c) => Number(window.zenfold.rowText(1).slice(0, 3)) !== c ||
    window.zenfold.screenText().includes("Then the key"), { timeout: 10000 }, first.count);
  const later = await seen();
  assert.ok(later.count > first.count && !later.read, `the count moved on while the key waited: ${JSON.stringify(later)}`);
  await waitForText(page, "Then the key: k");
  await press(page, "Enter");
  await page.waitForFunction(() => window.zenfold.ended, { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.zenfold.status), 0);
  await page.close();
});
