// The old-style programs of examples/dos in a real headless browser: cells
// a program wrote through a far pointer drawn in their colours, the conio
// window, cprintf and getch with extended keys, BIOS video calls, INT 16h
// and the file search over the page's drive C:, and the end of each.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { openProgram, press, screenText, startBrowser, waitForText } from "./harness.js";

let env;
before(async () => (env = await startBrowser()));
after(async () => env && (await env.close()));

const COLUMNS = 80;
// The page's 16 colours, as the canvas holds them.
const RGB = [
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xaa], [0x00, 0xaa, 0x00], [0x00, 0xaa, 0xaa],
  [0xaa, 0x00, 0x00], [0xaa, 0x00, 0xaa], [0xaa, 0x55, 0x00], [0xaa, 0xaa, 0xaa],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff],
  [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
];

// One cell as the program left it and as the page shows it: the character
// and attribute bytes, the look the machine gave it (foreground,
// background, blink) and the colours of its 9 x 16 pixels on the canvas,
// as indexes into the palette.
function cellAt(page, row, col) {
  return page.evaluate((row, col, columns, rgb) => {
    const z = window.zenfold, i = row * columns + col;
    const cells = z.cells(), looks = z.looks(), px = z.pixels();
    const colours = new Set();
    for (let y = row * 16; y < row * 16 + 16; ++y)
      for (let x = col * 9; x < col * 9 + 9; ++x) {
        const at = (y * 720 + x) * 4;
        colours.add(rgb.findIndex((c) => c[0] === px[at] && c[1] === px[at + 1] && c[2] === px[at + 2]));
      }
    return {
      ch: cells[i * 2], attr: cells[i * 2 + 1],
      fg: looks[i * 4], bg: looks[i * 4 + 1], blink: looks[i * 4 + 3],
      colours: [...colours].sort((a, b) => a - b),
    };
  }, row, col, COLUMNS, RGB);
}

async function waitForEnd(page) {
  await page.waitForFunction(() => window.zenfold.ended, { timeout: 10000 }).catch(async (e) => {
    throw new Error(`${e.message}; the screen:\n${await screenText(page)}`);
  });
  return page.evaluate(() => window.zenfold.status);
}

const waitFor = (page, what, fn, ...args) =>
  page.waitForFunction(fn, { timeout: 10000 }, ...args).catch(async (e) => {
    throw new Error(`${what}: ${e.message}; the screen:\n${await screenText(page)}`);
  });

describe("VIDSCREEN: a screen written through a far pointer", () => {
  test("its cells are the page's screen, in their attributes' colours, and F1 ends it", async () => {
    const page = await openProgram(env, "vidscreen.html", "Press any key to leave");
    // The box's corner, yellow on blue, drawn in those two colours.
    const corner = await cellAt(page, 6, 15);
    assert.deepEqual([corner.ch, corner.attr, corner.fg, corner.bg], [0xc9, 0x1e, 14, 1]);
    assert.deepEqual(corner.colours, [1, 14]);
    // The row of the sixteen colours: full blocks, each all its colour.
    for (let c = 0; c < 16; ++c) {
      const cell = await cellAt(page, 12, 20 + c * 2);
      assert.deepEqual([cell.ch, cell.attr, cell.fg, cell.bg], [0xdb, 0x10 | c, c, 1], `colour ${c}`);
      assert.deepEqual(cell.colours, [c], `colour ${c}'s pixels`);
    }
    // Only the attribute byte of the shadow's cells was written: the
    // background's character stays, dark grey on black.
    const shadow = await cellAt(page, 10, 65);
    assert.deepEqual([shadow.ch, shadow.attr, shadow.fg, shadow.bg], [0xb1, 0x08, 8, 0]);
    assert.deepEqual(shadow.colours, [0, 8]);
    const blinking = await cellAt(page, 14, 27);
    assert.equal(String.fromCharCode(blinking.ch), "P");
    assert.equal(blinking.blink, 1, "YELLOW + BLINK blinks");
    assert.equal(await page.evaluate(() => window.zenfold.cursor().visible), false, "_NOCURSOR");

    // An extended key: both of its bytes are read, and the program ends
    // with the screen cleared and the cursor back.
    await press(page, "F1");
    assert.equal(await waitForEnd(page), 0);
    assert.equal((await screenText(page)).trim(), "");
    assert.equal(await page.evaluate(() => window.zenfold.cursor().visible), true);
    assert.match(await page.$eval("#status", (e) => e.textContent), /^VIDSCREEN ended\. /);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("on the monochrome display it writes B000h, which the page shows", async () => {
    const page = await openProgram(env, "vidscreen.html?mono=1", "Press any key to leave");
    assert.equal(await page.evaluate(() => window.zenfold.mode()), 7);
    const text = await screenText(page);
    assert.ok(text.includes("into video memory through a far pointer."), text);
    const background = await cellAt(page, 0, 0);
    assert.deepEqual([background.ch, background.attr, background.fg, background.bg], [0xb1, 0x07, 7, 0]);
    await press(page, "x");
    assert.equal(await waitForEnd(page), 0);
    await page.close();
  });
});

describe("CONFORM: a conio form", () => {
  // Window (20, 6) to (60, 15): field i's row and first column on the screen.
  const fieldRow = (i) => 6 + i * 2, FIELD_COL = 28;

  test("typing, Down, Up, Backspace and F10 fill the fields, in the window, at the cursor", async () => {
    const page = await openProgram(env, "conform.html", "F10 accepts, Esc leaves");
    assert.equal((await page.evaluate(() => window.zenfold.rowText(5))).indexOf("ORDER FORM"), 32,
      "gotoxy(14, 1) in the window");
    await press(page, "Bob");
    await waitFor(page, "Bob typed", (r) => window.zenfold.rowText(r).includes("Bob"), fieldRow(0));
    let cur = await page.evaluate(() => window.zenfold.cursor());
    assert.deepEqual([cur.row, cur.col, cur.visible], [fieldRow(0), FIELD_COL + 3, true]);
    const current = await cellAt(page, fieldRow(0), FIELD_COL);
    assert.deepEqual([current.attr, current.fg, current.bg], [0x30, 0, 3], "the field in hand: black on cyan");

    await press(page, "ArrowDown", "Rome");
    await waitFor(page, "Down to the town", (r) => window.zenfold.rowText(r).includes("Rome"), fieldRow(1));
    const left = await cellAt(page, fieldRow(0), FIELD_COL);
    assert.deepEqual([left.attr, left.fg, left.bg], [0x1f, 15, 1], "the field left: white on blue");
    assert.equal((await cellAt(page, fieldRow(1), FIELD_COL)).attr, 0x30);

    await press(page, "ArrowUp", "Backspace", "Backspace", "cx");
    await waitFor(page, "Up, two back and cx", (r) => window.zenfold.rowText(r).includes("Bcx"), fieldRow(0));
    cur = await page.evaluate(() => window.zenfold.cursor());
    assert.deepEqual([cur.row, cur.col], [fieldRow(0), FIELD_COL + 3]);

    await press(page, "F10");
    assert.equal(await waitForEnd(page), 0);
    assert.equal((await page.evaluate(() => window.zenfold.rowText(0))).trimEnd(), "Order: Bcx of Rome,  items.");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  const cases = [
    { name: "Enter through every field accepts", keys: ["Ada", "Enter", "Bonn", "Tab", "12", "Enter"],
      result: "Order: Ada of Bonn, 12 items." },
    { name: "Esc leaves the form empty", keys: ["Zed", "Escape"], result: "No order." },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const page = await openProgram(env, "conform.html", "F10 accepts, Esc leaves");
      await press(page, ...c.keys);
      assert.equal(await waitForEnd(page), 0);
      assert.equal((await page.evaluate(() => window.zenfold.rowText(0))).trimEnd(), c.result);
      await page.close();
    });
  }
});

describe("DIRVIEW: BIOS video, INT 16h and find first over drive C:", () => {
  test("lists the page's drive C:, moves its bar with Down and Up, and Esc ends it", async () => {
    const page = await openProgram(env, "dirview.html", "README.TXT");
    const rows = await page.evaluate(() => [3, 4, 5, 6, 7].map((r) => window.zenfold.rowText(r).trim()));
    assert.deepEqual(rows.map((r) => r.split(/ +/)[0]),
      ["AUTOEXEC.BAT", "CONFIG.SYS", "ORDERS.DAT", "README.TXT", ""], "the files, not the folder");
    assert.match(rows[3], /^README\.TXT +55 bytes$/);
    const bar = (row) => page.evaluate((row) => window.zenfold.looks()[(row * 80 + 20) * 4 + 1], row);
    assert.equal(await bar(3), 7, "the bar on the first file");
    await press(page, "ArrowDown", "ArrowDown");
    await waitFor(page, "the bar two down", () => window.zenfold.looks()[(5 * 80 + 20) * 4 + 1] === 7);
    assert.deepEqual([await bar(3), await bar(4)], [1, 1]);
    await press(page, "ArrowUp");
    await waitFor(page, "the bar one up", () => window.zenfold.looks()[(4 * 80 + 20) * 4 + 1] === 7);
    await press(page, "Escape");
    assert.equal(await waitForEnd(page), 0);
    assert.equal((await screenText(page)).trim(), "", "the mode set again clears the screen");
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

test("ZFKDEMO's page leads to each old program's, and each to the others", async () => {
  const page = await openProgram(env, "", "Main Menu");
  assert.deepEqual(await page.$$eval("footer a", (a) => a.map((e) => e.getAttribute("href"))),
    ["vidscreen.html", "conform.html", "dirview.html"]);
  await page.click('footer a[href="conform.html"]');
  await page.waitForFunction(() => window.zenfold && window.zenfold.program === "conform" &&
    window.zenfold.screenText().includes("ORDER FORM"), { timeout: 20000 });
  assert.deepEqual(await page.$$eval("header nav a", (a) => a.map((e) => e.getAttribute("href"))),
    ["vidscreen.html", "dirview.html", "./"]);
  await page.close();
});
