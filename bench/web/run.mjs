// The browser edition's figures, in headless Chromium: keydown to drawn
// frame at ZFKDEMO's main menu, the page's main-thread CPU while the menu
// sits idle (its clock ticking), and the gzipped size of each program's
// .wasm and .js. Goals: under 16 ms, under 5 % of a core, under 300 KB.
// Usage (after tools/web --build-only and npm ci in web/):
//   node bench/web/run.mjs [KEYS]
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { openProgram, site, startBrowser } from "../../web/test/harness.js";

const presses = Number(process.argv[2] || 60);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const p95 = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length * 0.95)];

const env = await startBrowser();
try {
  const page = await openProgram(env, "", "Main Menu");
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const busy = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "TaskDuration").value;
  };

  // Idle: the menu waits for a key while the clock ticks.
  await sleep(1000);
  const t0 = Date.now(), b0 = await busy();
  await sleep(5000);
  const idle = (await busy()) - b0;
  const idlePct = (100 * idle) / ((Date.now() - t0) / 1000);

  // Keys: the highlight bar down and up the menu, one key at a time.
  await page.evaluate(() => ((window.zenfold.latencies.length = 0), (window.zenfold.frameLatencies.length = 0)));
  for (let i = 0; i < presses; ++i) {
    await page.keyboard.press(i % 2 ? "ArrowUp" : "ArrowDown");
    await sleep(80);
  }
  await sleep(200);
  const { latencies, frameLatencies } = await page.evaluate(() => ({
    latencies: window.zenfold.latencies, frameLatencies: window.zenfold.frameLatencies,
  }));

  console.log(`keydown -> screen drawn   median ${median(latencies).toFixed(2)} ms, 95th ${p95(latencies).toFixed(2)} ms (${latencies.length} keys)`);
  console.log(`keydown -> next frame     median ${median(frameLatencies).toFixed(2)} ms, 95th ${p95(frameLatencies).toFixed(2)} ms`);
  console.log(`idle at the main menu     ${idlePct.toFixed(1)} % of a core (page main thread, 5 s)`);
  for (const program of ["zfkdemo", "zfkorder"]) {
    const sizes = ["wasm", "js"].map((ext) => gzipSync(readFileSync(join(site, `${program}.${ext}`)), { level: 9 }).length);
    console.log(`${program} gzipped          .wasm ${(sizes[0] / 1024).toFixed(0)} KB + .js ${(sizes[1] / 1024).toFixed(0)} KB = ${((sizes[0] + sizes[1]) / 1024).toFixed(0)} KB`);
  }
  await page.close();
} finally {
  await env.close();
}
