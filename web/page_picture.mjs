// The README's pictures of the browser edition: ZFKORDER's page after a
// printed order, the screen and the page beside it; and the page on a
// phone, an address half typed, the on-screen keys below the screen.
//   node web/page_picture.mjs docs/pictures
import { join } from "node:path";
import { openProgram, press, startBrowser, waitForText } from "./test/harness.js";

const folder = process.argv[2] || ".";
const env = await startBrowser();
try {
  const page = await openProgram(env, "zfkorder.html", "-- Hit a Key --",
    { viewport: { width: 1500, height: 820 } });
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
  await page.screenshot({ path: join(folder, "browser-page.png") });
  await page.close();

  const phone = await openProgram(env, "zfkorder.html", "-- Hit a Key --",
    { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } });
  await phone.tap("#screen");
  await phone.tap("#main-keys button:nth-child(3)");
  await waitForText(phone, "ESC when Done");
  await phone.keyboard.type("Nell Farrow");
  await waitForText(phone, "Nell Farrow");
  await phone.screenshot({ path: join(folder, "browser-phone.png"), clip: { x: 0, y: 0, width: 390, height: 620 } });
  console.log(`zenfold: wrote ${join(folder, "browser-page.png")} and ${join(folder, "browser-phone.png")}`);
} finally {
  await env.close();
}
