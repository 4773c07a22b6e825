// The README's picture of the browser edition: ZFKORDER's page after a
// printed order, the screen and the page beside it.
//   node web/page_picture.mjs docs/pictures/browser-page.png
import { openProgram, press, startBrowser, waitForText } from "./test/harness.js";

const out = process.argv[2] || "browser-page.png";
const env = await startBrowser();
try {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --");
  await page.setViewport({ width: 1640, height: 900 });
  const step = async (text, ...keys) => {
    await waitForText(page, text);
    await press(page, ...keys);
  };
  await step("-- Hit a Key --", "Enter");
  await step("ESC when Done", "Nell Farrow", "Enter", "Analyst", "Enter", "Farrow Tool Works", "Enter",
    "12 Kiln Row", "Enter", "Marlow", "Enter", "NY", "Enter", "10001", "Enter", "(212) 555-0199", "Escape");
  await step("Compilers", "ArrowUp", "Enter");
  await step("Drive", "ArrowDown", "Enter");
  await step("short survey? Yes", "n");
  await step("Is this correct? Yes", "Enter");
  await step("register as a ZFK user? Yes", "y");
  await step("3) Shareware:", "3", "Enter");
  await step("line up the top of form.", "Enter");
  await waitForText(page, "process it quickly");
  await page.evaluate(() => document.querySelector("#screen").style.setProperty("width", "900px"));
  await page.screenshot({ path: out });
  console.log(`zenfold: wrote ${out}`);
} finally {
  await env.close();
}
