// Keys and focus on the page: once the program ends Tab and Enter are the
// page's; focus lost is shown and a key or click brings it back; every
// button hands the keys back to the screen; leaving asks first once a
// program has read a key.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, press, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

const focused = (page) => page.evaluate(() => {
  const a = document.activeElement;
  return a.id || a.textContent;
});

test("after the end, focus is on Start it again, Tab leaves the screen and Enter starts it again", async () => {
  const page = await openProgram(env, "", "Main Menu");
  await press(page, "Escape");
  await page.waitForFunction(() => window.zenfold.ended, { timeout: 5000 });
  assert.equal(await focused(page), "Start it again");
  await press(page, "Tab");
  assert.equal(await focused(page), "sound");
  await press(page, "Shift+Tab", "Shift+Tab");
  assert.notEqual(await focused(page), "Start it again", "Shift-Tab goes on past it");
  // From the screen itself Tab is the page's now too.
  await page.focus("#screen");
  await press(page, "Tab");
  assert.notEqual(await focused(page), "screen");
  await page.focus("#status button");
  await press(page, "Enter");
  await waitForText(page, "Main Menu");
  assert.equal(await page.evaluate(() => window.zenfold.running), true);
  assert.equal(await focused(page), "screen");
  await page.close();
});

test("focus lost shows the overlay, and a key brings it back to the program", async () => {
  const page = await openProgram(env, "", "Main Menu");
  const overlay = () => page.$eval("#overlay", (o) => (o.hidden ? null : o.textContent));
  assert.equal(await overlay(), null);
  await page.click("header h1"); // the page's background
  await page.waitForFunction(() => !document.getElementById("overlay").hidden);
  assert.equal(await overlay(), "Click or press a key to type");
  await press(page, "d");
  await waitForText(page, "directory routines find files");
  assert.equal(await overlay(), null);
  assert.equal(await focused(page), "screen");
  // A click on the overlay does it too.
  await page.click("header h1");
  await page.waitForFunction(() => !document.getElementById("overlay").hidden);
  await page.click("#overlay");
  assert.equal(await overlay(), null);
  assert.equal(await focused(page), "screen");
  await page.close();
});

test("each button gives the keys back to the screen once it has done its work", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await page.evaluate(() => {
    const sheet = Array.from({ length: 66 }, () => " ".repeat(80)).join("\n") + "\n";
    sessionStorage.setItem("zenfold.printed.zfkorder", JSON.stringify([{ at: "10:00", text: sheet, skip: 0 }]));
  });
  await page.reload();
  await waitForText(page, "-- Hit a Key --");
  for (const id of ["sound", "mono", "copy", "download", "sound", "mono"]) {
    await page.click(`#${id}`);
    assert.equal(await focused(page), "screen", `after ${id}`);
  }
  // Enter after Download reaches the program, not the button again.
  await page.click("#download");
  await press(page, "Enter");
  await waitForText(page, "ESC when Done");
  await page.close();
});

test("the buttons say their state in their names, with no pressed state", async () => {
  const page = await openProgram(env, "", "Main Menu");
  const sound = () => page.$eval("#sound", (b) => [b.textContent, b.getAttribute("aria-pressed")]);
  assert.deepEqual(await sound(), ["Sound: on", null]);
  await page.click("#sound");
  assert.deepEqual(await sound(), ["Sound: off", null]);
  const snap = await page.accessibility.snapshot({ root: await page.$("#sound") });
  assert.equal(snap.name, "Sound: off");
  assert.equal(snap.pressed, undefined);
  await page.close();
});

test("leaving the page asks first once the program has read a key, and not before", async () => {
  const asks = async (keys) => {
    const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
    if (keys) {
      await press(page, "Enter");
      await waitForText(page, "ESC when Done");
    }
    let asked = null;
    page.on("dialog", async (d) => {
      asked = d.type();
      await d.accept();
    });
    await page.close({ runBeforeUnload: true });
    await new Promise((r) => setTimeout(r, 300));
    return asked;
  };
  assert.equal(await asks(false), null);
  assert.equal(await asks(true), "beforeunload");
});
