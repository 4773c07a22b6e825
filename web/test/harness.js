// Starts the site's server and a headless Chromium from Debian for the
// tests and the benchmark, and opens a program's page in it.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const repo = join(here, "..", "..");
export const site = process.env.ZENFOLD_SITE || join(repo, "build-web", "site");
// Programs only the tests run (web/test/fixtures), as tools/web built them.
export const fixtures = process.env.ZENFOLD_FIXTURES || join(repo, "build-web", "fixtures");

function chromium() {
  for (const p of [process.env.CHROMIUM, "/usr/bin/chromium-headless-shell", "/usr/bin/chromium"])
    if (p && existsSync(p)) return p;
  throw new Error("no Chromium: apt-get install chromium-headless-shell");
}

export async function startBrowser() {
  const server = await serve(site, 0);
  const profile = mkdtempSync(join(tmpdir(), "zenfold-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "--autoplay-policy=no-user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium(), args, headless: true });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    base,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A program's page, its screen focused once the program has drawn;
// `viewport` as puppeteer's setViewport takes it.
export async function openProgram(env, page_path = "", waitText = null, { viewport } = {}) {
  const page = await env.browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e));
  if (viewport) await page.setViewport(viewport);
  await page.goto(env.base + page_path);
  await page.waitForFunction(() => window.zenfold && window.zenfold.frames > 0, { timeout: 20000 });
  if (waitText) await waitForText(page, waitText);
  if (!viewport?.hasTouch) await page.focus("#screen");
  page.errors = errors;
  return page;
}

export function screenText(page) {
  return page.evaluate(() => window.zenfold.screenText());
}

export async function waitForText(page, text, timeout = 10000) {
  try {
    await page.waitForFunction((t) => window.zenfold.screenText().includes(t), { timeout }, text);
  } catch (e) {
    throw new Error(`"${text}" never showed; the screen:\n${await screenText(page)}`);
  }
}

// Until the screen holds a match of the regular expression's source; the
// match's first group (or the whole match) is returned.
export async function waitForMatch(page, source, timeout = 10000) {
  try {
    await page.waitForFunction((s) => new RegExp(s).test(window.zenfold.screenText()), { timeout },
      source);
  } catch (e) {
    throw new Error(`/${source}/ never showed; the screen:\n${await screenText(page)}`);
  }
  const m = new RegExp(source).exec(await screenText(page));
  return m[1] ?? m[0];
}

const NAMED = new Set(["Enter", "Escape", "Tab", "Backspace", "Insert", "Delete", "Home", "End",
  "PageUp", "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
  ...Array.from({ length: 12 }, (_, i) => `F${i + 1}`)]);

// Each item a named key ("Enter"), a chord ("Alt+KeyX", "Shift+Tab") or
// text to type.
export async function press(page, ...items) {
  for (const k of items) {
    if (NAMED.has(k)) await page.keyboard.press(k);
    else if (/^(Alt|Control|Shift)\+./.test(k)) {
      const parts = k.split("+");
      const last = parts.pop();
      for (const m of parts) await page.keyboard.down(m);
      await page.keyboard.press(last);
      for (const m of parts.reverse()) await page.keyboard.up(m);
    } else await page.keyboard.type(k);
  }
}

export function nativeBin(name) {
  return join(process.env.ZENFOLD_BIN || join(repo, "build", "bin"), name);
}
