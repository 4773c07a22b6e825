// A phone: tapping the screen focuses the hidden input that brings up the
// soft keyboard, what it types (a composition too) reaches the program,
// and the on-screen keys give Esc, Enter, the arrows and F1 to F10.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, screenText, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

test("a phone types through the hidden input and the on-screen keys", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --", { viewport: phone });
  assert.equal(await page.$eval("#softkeys", (k) => k.hidden), false);
  await page.tap("#screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "typing");
  await page.tap("#main-keys button:nth-child(3)"); // Enter
  await waitForText(page, "ESC when Done");
  const cdp = await page.createCDPSession();
  await cdp.send("Input.insertText", { text: "Nell" });
  await waitForText(page, "Nell");
  // An IME's composition counts once it is committed.
  await cdp.send("Input.imeSetComposition", { text: "Far", selectionStart: 3, selectionEnd: 3 });
  await cdp.send("Input.insertText", { text: " Farrow" });
  await waitForText(page, "Nell Farrow");
  assert.ok(!(await screenText(page)).includes("Nell FarFarrow"));
  assert.equal(await page.evaluate(() => document.activeElement.id), "typing", "the keys keep the keyboard up");
  // F1 to F10 behind their toggle.
  assert.equal(await page.$eval("#f-keys", (r) => r.hidden), true);
  await page.tap("#main-keys button:last-child");
  assert.equal(await page.$eval("#f-keys", (r) => r.hidden), false);
  assert.equal(await page.$$eval("#f-keys button", (b) => b.length), 10);
  await page.close();
});

test("a desktop shows no on-screen keys", async () => {
  const page = await openProgram(env, "", "Main Menu");
  assert.equal(await page.$eval("#softkeys", (k) => k.hidden), true);
  await page.close();
});
