// ZFKORDER in a real headless browser through a whole order by keys: the
// printer's bytes are the terminal host's for the same answers (the
// fixture tests/order/tmux_test.cpp holds that host to), and the page
// shows them as an 80 x 66 page.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { openProgram, press, repo, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

// Every line but the date line, which holds today.
function withoutDate(page) {
  const at = page.indexOf("\n\r\t\t\t\t\t\t\t\t");
  if (at < 0) return page;
  return page.slice(0, at) + page.slice(page.indexOf("\n", at + 1));
}

// A whole order by keys, to the program's end.
async function order(page) {
  const step = async (text, ...keys) => {
    await waitForText(page, text);
    await press(page, ...keys);
  };
  await step("-- Hit a Key --", "Enter");
  await step("ESC when Done", "Nell Farrow", "Enter", "Analyst", "Enter", "Farrow Tool Works", "Enter");
  await step("Farrow Tool Works", "12 Kiln Row", "Enter", "Marlow", "Enter", "NY", "Enter", "10001", "Enter");
  await step("10001", "(212) 555-0199", "Escape");
  await step("Compilers", "ArrowUp", "Enter");
  await step("Drive", "ArrowDown", "Enter");
  await step("short survey? Yes", "n");
  await step("Is this correct? Yes", "Enter");
  await step("register as a ZFK user? Yes", "y");
  await step("3) Shareware:", "3", "Enter");
  await waitForText(page, "line up the top of form.");
  assert.deepEqual(await page.evaluate(() => window.zenfold.printedBytes()), [],
    "nothing is printed before the prompt is answered");
  await press(page, "Enter");
  // The farewell's own prompt, below it: a key before it would be flushed.
  await page.waitForFunction(() => /quickly\. *\n *-- Hit a Key --/.test(window.zenfold.screenText()));
  await press(page, "Enter");
  await page.waitForFunction(() => window.zenfold.ended, { timeout: 10000 }).catch(async (e) => {
    throw new Error(`${e.message}; the screen:\n${await page.evaluate(() => window.zenfold.screenText())}`);
  });
  assert.equal(await page.evaluate(() => window.zenfold.status), 0);
}

test("a whole order by keys prints the terminal host's order form", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await order(page);

  const bytes = Buffer.from(await page.evaluate(() => window.zenfold.printedBytes()));
  const expected = readFileSync(join(repo, "tests/order/fixtures/order_tmux.prn"));
  assert.equal(withoutDate(bytes.toString("latin1")), withoutDate(expected.toString("latin1")));

  // At this window's size the page went below the screen, and the end says so.
  assert.match(await page.$eval("#status", (e) => e.textContent), /printed pages are below the screen/);

  // The page: 66 lines of 80 columns, the order on it.
  const sheets = await page.$$eval("#pages .page", (els) => els.map((e) => e.textContent));
  assert.equal(sheets.length, 1);
  const lines = sheets[0].split("\n").slice(0, -1);
  assert.equal(lines.length, 66);
  assert.ok(lines.every((l) => [...l].length === 80));
  assert.ok(sheets[0].includes("Nell Farrow") && sheets[0].includes("Farrow Tool Works"), sheets[0]);
  const download = await page.evaluate(() => window.zenfold.printedText());
  assert.equal(download, sheets[0].replace(/ +$/gm, ""));

  // Printed, the pages alone: one Letter sheet for the one page.
  await page.emulateMediaType("print");
  assert.equal(await page.$eval("#machine", (e) => getComputedStyle(e).display), "none");
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true })).toString("latin1");
  assert.equal((pdf.match(/\/Type\s*\/Page\b/g) || []).length, 1);
  assert.match(pdf, /\/MediaBox\s*\[0 0 612 792\]/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("every run's printed pages stay for the session, across restarts and reloads, until Clear", async () => {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  const sheets = () => page.$$eval("#pages .page", (els) => els.length);
  await order(page);
  assert.equal(await sheets(), 1);
  await page.click("#status button");
  await waitForText(page, "-- Hit a Key --");
  assert.equal(await sheets(), 1, "a restart keeps the first run's page");
  await order(page);
  assert.equal(await sheets(), 2, "the second run's page comes after the first");
  assert.deepEqual(await page.$$eval("#pages .run", (els) => els.map((e) => e.textContent.split(",")[0])),
    ["Run 1", "Run 2"]);
  assert.equal((await page.evaluate(() => window.zenfold.printedText())).split("\f").length, 2);
  await page.reload();
  await waitForText(page, "-- Hit a Key --");
  assert.equal(await sheets(), 2, "a reload keeps them");
  await page.click("#clear");
  assert.equal(await sheets(), 0);
  await page.reload();
  await waitForText(page, "-- Hit a Key --");
  assert.equal(await sheets(), 0, "Clear is kept too");
  await page.close();
});
