// The page at a laptop's, a large monitor's and a phone's size: the screen
// at the largest whole multiple of its pixels that fits, no sideways
// scrolling, and the printed pages beside the screen or announced below it.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, startBrowser } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

const viewports = [
  { name: "a 1280 x 800 laptop", viewport: { width: 1280, height: 800, deviceScaleFactor: 1 }, scale: 1 },
  { name: "a 1920 x 1080 monitor", viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 }, scale: 2 },
  { name: "a 1280 x 800 screen at 2x", viewport: { width: 1280, height: 800, deviceScaleFactor: 2 }, scale: 3 },
  { name: "a 390 x 844 phone at 3x",
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, scale: 1 },
  { name: "a 390 x 844 phone at 1x", viewport: { width: 390, height: 844, deviceScaleFactor: 1 }, scale: null },
];

for (const v of viewports) {
  test(`on ${v.name} the whole screen shows at its largest crisp scale`, async () => {
    const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --", { viewport: v.viewport });
    const got = await page.evaluate(() => {
      const c = document.getElementById("screen").getBoundingClientRect();
      const root = document.documentElement;
      return {
        width: c.width, height: c.height, right: c.right, bottom: c.bottom, dpr: devicePixelRatio,
        smooth: getComputedStyle(document.getElementById("screen")).imageRendering,
        sideways: root.scrollWidth > root.clientWidth, viewWidth: root.clientWidth, viewHeight: innerHeight,
      };
    });
    assert.equal(got.sideways, false, "no horizontal scrollbar");
    assert.ok(got.right <= got.viewWidth && got.bottom <= got.viewHeight, JSON.stringify(got));
    if (v.scale) {
      // CSS lays out in 64ths of a pixel: 400 / 3 comes to 399.98 device pixels.
      assert.equal(Math.round(got.width * got.dpr), 720 * v.scale, JSON.stringify(got));
      assert.equal(Math.round(got.height * got.dpr), 400 * v.scale, JSON.stringify(got));
      assert.equal(got.smooth, "pixelated");
    } else {
      // Below 1x: smooth, as wide as the page lets it be.
      assert.ok(got.width * got.dpr < 720 && got.width > 300, JSON.stringify(got));
      assert.equal(got.smooth, "auto");
    }
    await page.close();
  });
}

test("the screen grows and shrinks with the window", async () => {
  const page = await openProgram(env, "", "Main Menu", { viewport: { width: 1280, height: 800 } });
  const width = () => page.$eval("#screen", (c) => c.getBoundingClientRect().width);
  assert.equal(await width(), 720);
  await page.setViewport({ width: 2400, height: 1400 });
  await page.waitForFunction(() => document.getElementById("screen").getBoundingClientRect().width === 2160);
  await page.setViewport({ width: 600, height: 700 });
  await page.waitForFunction(() => document.getElementById("screen").getBoundingClientRect().width < 600);
  await page.close();
});

test("printed pages that do not fit beside the screen are counted on a control that leads to them", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --",
    { viewport: { width: 1280, height: 800 } });
  const control = () => page.$eval("#to-pages", (a) => ({ hidden: a.hidden, text: a.textContent }));
  assert.equal((await control()).hidden, true, "nothing printed, nothing to lead to");
  // A printed page from an earlier run, as the session keeps it.
  await page.evaluate(() => {
    const page = Array.from({ length: 66 }, () => " ".repeat(80)).join("\n") + "\n";
    sessionStorage.setItem("zenfold.printed.zfkorder", JSON.stringify([{ at: "10:00", text: page, skip: 0 }]));
  });
  await page.reload();
  await page.waitForFunction(() => window.zenfold.frames > 0);
  await page.waitForFunction(() => !document.getElementById("to-pages").hidden);
  assert.equal((await control()).text, "Printed pages (1)");
  const below = await page.evaluate(() => {
    const m = document.getElementById("machine").getBoundingClientRect();
    return document.getElementById("printer").getBoundingClientRect().top >= m.bottom;
  });
  assert.ok(below);
  await page.click("#to-pages");
  await page.waitForFunction(() => document.getElementById("printer").getBoundingClientRect().top < innerHeight / 2);
  // A wide window has room for them beside the screen.
  await page.setViewport({ width: 2200, height: 1000 });
  await page.waitForFunction(() => document.getElementById("to-pages").hidden);
  await page.close();
});

test("ZFKDEMO, which never prints, offers no printer", async () => {
  const page = await openProgram(env, "", "Main Menu");
  assert.deepEqual(await page.$$eval("#printer, #print, #download, #to-pages", (e) => e.length), 0);
  await page.close();
});

test("Full screen gives the screen the room the page's header took, and gives it back", async () => {
  const page = await openProgram(env, "", "Main Menu", { viewport: { width: 1600, height: 885 } });
  const state = () => page.evaluate(() => ({
    full: document.fullscreenElement?.id ?? null, scale: window.zenfold.scale(),
    label: document.getElementById("fullscreen").textContent, focus: document.activeElement.id,
  }));
  assert.deepEqual(await state(), { full: null, scale: 1, label: "Full screen", focus: "screen" });
  await page.click("#fullscreen");
  await page.waitForFunction(() => window.zenfold.scale() === 2);
  assert.deepEqual(await state(), { full: "machine", scale: 2, label: "Leave full screen", focus: "screen" });
  await page.click("#fullscreen");
  await page.waitForFunction(() => window.zenfold.scale() === 1);
  assert.equal((await state()).full, null);
  await page.close();
});
