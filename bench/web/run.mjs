// The browser edition's figures, in headless Chromium, at a laptop's, a
// large monitor's and a phone's viewport: the screen's scale, the time to
// its first frame, keydown to drawn frame at ZFKDEMO's main menu, the
// page's main-thread CPU while the menu sits idle (its clock ticking), and
// the bytes the server sent on a first visit and on a second (validators
// only). Goals: a key under 16 ms, idle under 5 % of a core, a first visit
// under 300 KB, a second under 10 KB.
// Usage (after tools/web --build-only and npm ci in web/):
//   node bench/web/run.mjs [KEYS]
import { startBrowser, waitForText } from "../../web/test/harness.js";

const presses = Number(process.argv[2] || 40);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const p95 = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length * 0.95)];

const viewports = [
  { name: "1280x800", width: 1280, height: 800, deviceScaleFactor: 1 },
  { name: "1920x1080", width: 1920, height: 1080, deviceScaleFactor: 1 },
  { name: "390x844@3", width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

// Bytes over the wire (headers and bodies) while `visit` runs.
async function bytesDuring(cdp, visit) {
  let bytes = 0;
  const count = (e) => (bytes += e.encodedDataLength);
  cdp.on("Network.loadingFinished", count);
  await visit();
  await sleep(300);
  cdp.off("Network.loadingFinished", count);
  return bytes;
}

const env = await startBrowser();
try {
  for (const v of viewports) {
    // A context of its own: an empty cache for the first visit.
    const context = await env.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(v);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Performance.enable");
    const ready = () => page.waitForFunction(() => window.zenfold && window.zenfold.frames > 0, { timeout: 20000 });
    const first = await bytesDuring(cdp, async () => {
      await page.goto(env.base);
      await ready();
    });
    const firstFrame = await page.evaluate(() => window.zenfold.firstFrameMs);
    const second = await bytesDuring(cdp, async () => {
      await page.reload();
      await ready();
    });
    const secondFrame = await page.evaluate(() => window.zenfold.firstFrameMs);
    await waitForText(page, "Main Menu");
    if (!v.hasTouch) await page.focus("#screen");
    else await page.tap("#screen");
    const scale = await page.evaluate(() => `${window.zenfold.scale().toFixed(2)}x, ${getComputedStyle(document.getElementById("screen")).width} CSS`);

    const busy = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      return metrics.find((m) => m.name === "TaskDuration").value;
    };
    await sleep(1000);
    const t0 = Date.now(), b0 = await busy();
    await sleep(5000);
    const idlePct = (100 * ((await busy()) - b0)) / ((Date.now() - t0) / 1000);

    await page.evaluate(() => ((window.zenfold.latencies.length = 0), (window.zenfold.frameLatencies.length = 0)));
    for (let i = 0; i < presses; ++i) {
      await page.keyboard.press(i % 2 ? "ArrowUp" : "ArrowDown");
      await sleep(80);
    }
    await sleep(200);
    const { latencies, frameLatencies } = await page.evaluate(() => ({
      latencies: window.zenfold.latencies, frameLatencies: window.zenfold.frameLatencies,
    }));
    console.log(`${v.name}: scale ${scale}`);
    console.log(`  first frame       ${firstFrame.toFixed(0)} ms after navigation (${secondFrame.toFixed(0)} ms on the second visit)`);
    console.log(`  keydown -> drawn  median ${median(latencies).toFixed(2)} ms, 95th ${p95(latencies).toFixed(2)} ms (${latencies.length} keys)`);
    console.log(`  keydown -> frame  median ${median(frameLatencies).toFixed(2)} ms, 95th ${p95(frameLatencies).toFixed(2)} ms`);
    console.log(`  idle at the menu  ${idlePct.toFixed(1)} % of a core (page main thread, 5 s)`);
    console.log(`  bytes sent        first visit ${(first / 1024).toFixed(1)} KB, second ${(second / 1024).toFixed(1)} KB`);
    await context.close();
  }
} finally {
  await env.close();
}
