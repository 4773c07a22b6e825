// The PC's screen on a canvas: 80 x 25 cells of 9 x 16 pixels drawn from
// the glyph atlas (the screenshot renderer's own glyphs, so the two agree
// pixel for pixel) in the looks the machine gave each cell.
import { cp437Char } from "./cp437.js";

export const COLUMNS = 80, ROWS = 25, CELL_W = 9, CELL_H = 16;
const ATLAS_COLUMNS = 32;

const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
].map((c) => [c >> 16, (c >> 8) & 255, c & 255]);

// Blinking characters change every 16 vertical retraces, the cursor every 8.
const BLINK_MS = 16000 / 60, CURSOR_MS = 8000 / 60;

// Each glyph's pixels as 0 or 1, 9 x 16 a glyph.
export async function loadGlyphs(url) {
  const img = new Image();
  img.src = url;
  await img.decode();
  const c = document.createElement("canvas");
  c.width = img.width;
  c.height = img.height;
  const g = c.getContext("2d");
  g.drawImage(img, 0, 0);
  const px = g.getImageData(0, 0, img.width, img.height).data;
  const glyphs = new Uint8Array(256 * CELL_W * CELL_H);
  for (let ch = 0; ch < 256; ++ch) {
    const x0 = (ch % ATLAS_COLUMNS) * CELL_W, y0 = Math.floor(ch / ATLAS_COLUMNS) * CELL_H;
    for (let y = 0; y < CELL_H; ++y)
      for (let x = 0; x < CELL_W; ++x)
        glyphs[(ch * CELL_H + y) * CELL_W + x] = px[((y0 + y) * img.width + x0 + x) * 4] > 127;
  }
  return glyphs;
}

export class Screen {
  constructor(canvas, glyphs) {
    this.canvas = canvas;
    this.g = canvas.getContext("2d");
    this.glyphs = glyphs;
    this.image = this.g.createImageData(COLUMNS * CELL_W, ROWS * CELL_H);
    this.frame = null;
    this.frozen = null; // {blink, cursor} for a still picture
    this.drawn = "";
    const tick = () => {
      this.draw();
      this.timer = requestAnimationFrame(tick);
    };
    this.timer = requestAnimationFrame(tick);
  }

  show(frame) {
    this.frame = frame;
    this.draw();
  }

  // The blink phase (0 shows blinking characters) and whether the cursor shows.
  phase(now = performance.now()) {
    if (this.frozen) return this.frozen;
    return { blink: Math.floor(now / BLINK_MS) % 2, cursor: Math.floor(now / CURSOR_MS) % 2 === 0 };
  }

  // Draws when the frame or the phase changed since the last drawing.
  draw() {
    const f = this.frame;
    if (!f) return;
    const ph = this.phase();
    const key = `${ph.blink}${ph.cursor}`;
    if (f === this.drawnFrame && key === this.drawn) return;
    this.drawnFrame = f;
    this.drawn = key;
    const d = this.image.data;
    if (!f.videoOn) {
      d.fill(0);
      for (let i = 3; i < d.length; i += 4) d[i] = 255;
    } else {
      for (let cell = 0; cell < COLUMNS * ROWS; ++cell) this.drawCell(d, f, cell, ph.blink);
      if (ph.cursor && f.cursor.visible) this.drawCursor(d, f.cursor);
    }
    this.g.putImageData(this.image, 0, 0);
  }

  drawCell(d, f, cell, blinkPhase) {
    const l = f.looks.subarray(cell * 4, cell * 4 + 4);
    let fg = l[0];
    const bg = l[1];
    let underline = l[2];
    if (l[3] && blinkPhase === 1) (fg = bg), (underline = 0);
    const ch = f.cells[cell * 2];
    const x0 = (cell % COLUMNS) * CELL_W, y0 = Math.floor(cell / COLUMNS) * CELL_H;
    const F = PALETTE[fg], B = PALETTE[bg];
    const show = fg !== bg;
    const width = COLUMNS * CELL_W;
    for (let y = 0; y < CELL_H; ++y) {
      const under = show && underline && y === CELL_H - 2;
      let o = ((y0 + y) * width + x0) * 4;
      const row = (ch * CELL_H + y) * CELL_W;
      for (let x = 0; x < CELL_W; ++x, o += 4) {
        const c = show && (under || this.glyphs[row + x]) ? F : B;
        d[o] = c[0], d[o + 1] = c[1], d[o + 2] = c[2], d[o + 3] = 255;
      }
    }
  }

  // The adapter's scan lines of the cursor, scaled to the cell.
  drawCursor(d, c) {
    const top = Math.floor((c.top * CELL_H) / c.lines);
    const bottom = Math.floor(((c.bottom + 1) * CELL_H) / c.lines);
    const F = PALETTE[c.colour];
    const width = COLUMNS * CELL_W;
    for (let y = top; y < bottom; ++y) {
      let o = ((c.row * CELL_H + y) * width + c.col * CELL_W) * 4;
      for (let x = 0; x < CELL_W; ++x, o += 4) (d[o] = F[0]), (d[o + 1] = F[1]), (d[o + 2] = F[2]);
    }
  }

  // A row of the screen as text, CP437 shown as Unicode (0 as a blank).
  rowText(row) {
    if (!this.frame) return "";
    let s = "";
    for (let col = 0; col < COLUMNS; ++col) s += cp437Char(this.frame.cells[(row * COLUMNS + col) * 2]);
    return s;
  }

  text() {
    return Array.from({ length: ROWS }, (_, r) => this.rowText(r)).join("\n");
  }
}
