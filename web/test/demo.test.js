// ZFKDEMO in a real headless browser: what it shows, keys through its
// menu, its clock and delays on the browser's clock, its drive C:, its
// speaker measured in the page, and its end.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  openProgram, press, screenText, startBrowser, waitForMatch, waitForText,
} from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

const clockTime = (text) => /Time: (\d\d:\d\d:\d\d)/.exec(text)?.[1];

describe("ZFKDEMO in the browser", () => {
  test("starts at once on the main menu, with a clock that ticks", async () => {
    const page = await openProgram(env, "", "Main Menu");
    // The menu may be up before the clock's window has its first reading.
    const t0 = await waitForMatch(page, "Time: (\\d\\d:\\d\\d:\\d\\d)");
    const first = await screenText(page);
    for (const item of ["General Information", "Windows", "Sound", "Directory Access", "Input"])
      assert.ok(first.includes(item), `${item}:\n${first}`);
    await page.waitForFunction((t) => !window.zenfold.screenText().includes(`Time: ${t}`),
      { timeout: 5000 }, t0);
    // The clock is the browser's local time.
    const shown = clockTime(await screenText(page));
    const local = await page.evaluate(() => new Date().toTimeString().slice(0, 8));
    const secs = (s) => s.split(":").reduce((a, b) => a * 60 + Number(b), 0);
    assert.ok(Math.abs(secs(shown) - secs(local)) <= 2, `${shown} against ${local}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("a menu option by its letter and by the arrows, and Esc back", async () => {
    const page = await openProgram(env, "", "Main Menu");
    await press(page, "d");
    // The option's name is on the main menu too: wait for its screen.
    await waitForText(page, "directory routines find files");
    await press(page, "Enter");
    await waitForText(page, "README.TXT");
    const listing = await screenText(page);
    for (const name of ["AUTOEXEC.BAT", "CONFIG.SYS", "ORDERS.DAT"])
      assert.ok(listing.includes(name), `drive C: lists ${name}:\n${listing}`);
    await press(page, "x");
    await waitForText(page, "Main Menu");
    await press(page, "ArrowDown", "ArrowDown", "Enter");
    await waitForText(page, "Sound Functions");
    await press(page, "Enter");
    await waitForText(page, "Main Menu");
    await page.close();
  });

  test("the Sound screen's tune sounds at its pitches in the page", async () => {
    const page = await openProgram(env, "", "Main Menu");
    await press(page, "s");
    await waitForText(page, "Sound Functions");
    const heard = [];
    for (let i = 0; i < 60; ++i) {
      heard.push(await page.evaluate(() => [window.zenfold.speakerHz(), window.zenfold.measuredHz()]));
      await new Promise((r) => setTimeout(r, 25));
    }
    // E5, F5 and G5 of the tune's first bar, measured from the audio graph.
    for (const pitch of [659.26, 698.46, 783.99]) {
      const near = heard.filter(([set, got]) => Math.abs(set - pitch) < 0.5 && Math.abs(got - pitch) < 3);
      assert.ok(near.length > 0, `${pitch} Hz among ${JSON.stringify(heard)}`);
    }
    await page.close();
  });

  test("the tour's delays last their time on the browser's clock", async () => {
    const page = await openProgram(env, "", "Main Menu");
    await press(page, "w");
    // The first window stays eight seconds (delay(800)), then loses its lines.
    const line = "opened in bright red with a solid block border";
    await waitForText(page, line, 15000);
    const t0 = Date.now();
    await page.waitForFunction((l) => !window.zenfold.screenText().includes(l), { timeout: 15000 }, line);
    const held = Date.now() - t0;
    assert.ok(held > 7600 && held < 9000, `the first window held ${held} ms`);
    await page.close();
  });

  test("Esc ends the program, the last screen stays, and it starts again", async () => {
    const page = await openProgram(env, "", "Main Menu");
    await press(page, "Escape");
    await page.waitForFunction(() => window.zenfold.ended, { timeout: 5000 });
    const status = await page.$eval("#status", (e) => e.textContent);
    assert.match(status, /ZFKDEMO ended/);
    // What the program left on the screen stays drawn.
    assert.equal((await page.evaluate(() => window.zenfold.cells())).length, 4000);
    await page.click("#status button");
    await waitForText(page, "Main Menu");
    assert.equal(await page.evaluate(() => window.zenfold.ended), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
