// The mouse in the browser: a click on the screen reaches the program as
// the driver's cell, and ZFKDEMO's menu takes the option clicked.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, press, screenText, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

// The middle of the cell at (row, col) in page pixels.
async function cellPoint(page, row, col) {
  return page.$eval("#screen", (c, row, col) => {
    const r = c.getBoundingClientRect();
    return { x: r.left + ((col + 0.5) * r.width) / 80, y: r.top + ((row + 0.5) * r.height) / 25 };
  }, row, col);
}

test("a click on an option of the main menu chooses it, and the wheel moves the bar", async () => {
  const page = await openProgram(env, "", "Main Menu");
  // "Other Features", the eighth option, on screen row 14.
  const p = await cellPoint(page, 14, 35);
  await page.mouse.click(p.x, p.y);
  await waitForText(page, "┤ Other Features ├");
  await press(page, "Enter");
  await waitForText(page, "┤ Main Menu ├");
  // Five notches down from the top, past the separator: Input.
  await page.mouse.move(p.x, p.y);
  for (let i = 0; i < 5; ++i) await page.mouse.wheel({ deltaY: 100 });
  await press(page, "Enter");
  await waitForText(page, "┤ Input Routines ├");
  assert.ok((await screenText(page)).includes("yes-or-no query"));
  await page.close();
});
