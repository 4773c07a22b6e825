// Loading: a line until the first frame, and a plain message instead of
// a black box for a folder opened as a file, a file missing from it, or a
// browser without WebAssembly. And the server: compressed files with
// validators, so that a second visit is a few "not modified" answers.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { site, startBrowser } from "./harness.js";
import { serve } from "../serve.mjs";

let env, dir;
before(async () => {
  env = await startBrowser();
  dir = mkdtempSync(join(tmpdir(), "zenfold-load-"));
});
after(async () => {
  if (env) await env.close();
  rmSync(dir, { recursive: true, force: true });
});

const message = (page) => page.$eval("#loading", (p) => ({ text: p.textContent, failed: p.className === "failed" }));

// The site without one file, served from a copy.
async function without(file) {
  const copy = join(dir, file);
  cpSync(site, copy, { recursive: true });
  rmSync(join(copy, file));
  return serve(copy, 0);
}

const missing = [
  { file: "glyphs-0.png", says: /glyphs \(glyphs-0\.png, glyphs-1\.png, glyphs-2\.png\) are missing/ },
  { file: "glyphs-2.png", says: /glyphs \(glyphs-0\.png, glyphs-1\.png, glyphs-2\.png\) are missing/ },
  { file: "zfkdemo.js", says: /zfkdemo\.js is missing/ },
  { file: "zfkdemo.wasm", says: /zfkdemo\.wasm is missing .*404/ },
  { file: "page.js", says: /page\.js is missing/ },
];

for (const m of missing) {
  test(`without ${m.file} the page says so`, async () => {
    const server = await without(m.file);
    const page = await env.browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.getElementById("loading").className === "failed", { timeout: 10000 });
    const got = await message(page);
    assert.match(got.text, m.says);
    await page.close();
    server.close();
  });
}

test("a folder opened as a file, and a browser without WebAssembly, are told what to do", async () => {
  const page = await env.browser.newPage();
  await page.goto(`file://${join(site, "index.html")}`);
  assert.match((await message(page)).text, /must come from a web server.*tools\/web/);
  await page.close();
  const old = await env.browser.newPage();
  await old.evaluateOnNewDocument(() => delete window.WebAssembly);
  await old.goto(env.base);
  assert.match((await message(old)).text, /cannot run WebAssembly/);
  await old.close();
});

test("a loading line shows until the first frame", async () => {
  const page = await env.browser.newPage();
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((r) => (release = r));
  page.on("request", async (r) => {
    if (r.url().endsWith(".wasm")) await held;
    r.continue();
  });
  await page.goto(env.base);
  const line = () => page.$eval("#loading", (p) => (p.hidden ? null : p.textContent));
  assert.equal(await line(), "Loading ZFKDEMO…");
  release();
  await page.waitForFunction(() => window.zenfold.frames > 0, { timeout: 20000 });
  assert.equal(await line(), null);
  await page.close();
});

function get(port, path, headers = {}) {
  return new Promise((ok, fail) => {
    request({ port, path, headers, host: "127.0.0.1" }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on("error", fail).end();
  });
}

test("the server compresses what the browser accepts and answers a known copy with 304", async () => {
  const server = await serve(site, 0);
  const port = server.address().port;
  try {
    const cases = [
      { path: "/zfkdemo.wasm", accept: "gzip, deflate, br", encoding: "br", open: brotliDecompressSync },
      { path: "/zfkdemo.js", accept: "gzip", encoding: "gzip", open: gunzipSync },
      { path: "/glyphs-0.png", accept: "br;q=0, gzip", encoding: "gzip", open: gunzipSync },
      { path: "/zfkorder.wasm", accept: "", encoding: undefined, open: (b) => b },
    ];
    for (const c of cases) {
      const first = await get(port, c.path, { "Accept-Encoding": c.accept });
      assert.equal(first.status, 200, c.path);
      assert.equal(first.headers["content-encoding"], c.encoding, c.path);
      assert.deepEqual(c.open(first.body), readFileSync(join(site, c.path)), c.path);
      assert.ok(first.headers.etag && first.headers["last-modified"], c.path);
      const again = await get(port, c.path, { "Accept-Encoding": c.accept, "If-None-Match": first.headers.etag });
      assert.equal(again.status, 304, c.path);
      assert.equal(again.body.length, 0);
    }
    assert.equal((await get(port, "/../../etc/passwd")).status, 404);
    assert.equal((await get(port, "/%E0%A4%A")).status, 400);
    assert.equal((await get(port, "/nothing.js")).status, 404);
  } finally {
    server.close();
  }
});

test("the server keeps to its folder, a sibling whose name begins the same included", async () => {
  const root = join(dir, "served"), sibling = join(dir, "served-not");
  mkdirSync(root, { recursive: true });
  mkdirSync(sibling, { recursive: true });
  writeFileSync(join(root, "index.html"), "here");
  writeFileSync(join(sibling, "secret.txt"), "not for the web");
  const server = await serve(root, 0);
  const port = server.address().port;
  try {
    assert.equal((await get(port, "/")).body.toString(), "here");
    const out = await get(port, "/..%2Fserved-not%2Fsecret.txt");
    assert.equal(out.status, 403);
    assert.equal((await get(port, "/%E0%A4%A")).status, 400, "a bad escape is refused, the server stays up");
    assert.equal((await get(port, "/")).status, 200);
  } finally {
    server.close();
  }
});
