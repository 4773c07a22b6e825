// The page around the program: paste typed as keys, the browser's own
// shortcuts left to it, and the mute control.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, press, screenText, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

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
