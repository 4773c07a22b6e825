// The PC's screen on a canvas: 80 x 25 cells of 9 x 16 pixels drawn from
// the glyph atlas (the screenshot renderer's own glyphs, so the two agree
// pixel for pixel) in the looks the machine gave each cell.
import { cp437Char } from "./cp437.js";

export const COLUMNS = 80, ROWS = 25, CELL_W = 9, CELL_H = 16;
const WIDTH = COLUMNS * CELL_W, HEIGHT = ROWS * CELL_H;
// The atlas (pc/browser/tools/glyph_atlas.cpp): each glyph in the middle
// of a block of 3 x 3 cells, 26 blocks a row, 208 a picture; character c
// drawn in an odd column in block 2c, in an even one in block 2c + 1 (the
// renderer's shades keep to the screen's pixels, not the cell's).
const BLOCKS_PER_ROW = 26, BLOCKS_PER_PICTURE = 208, BLOCKS = 512;
export const GLYPH_PICTURES = Math.ceil(BLOCKS / BLOCKS_PER_PICTURE);

// As 0xAABBGGRR, the byte order of canvas pixels on little-endian machines.
const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
].map((c) => (0xff000000 | ((c & 255) << 16) | (c & 0xff00) | (c >> 16)) >>> 0);

// Blinking characters change every 16 vertical retraces, the cursor every 8.
const BLINK_MS = 16000 / 60, CURSOR_MS = 8000 / 60;

async function picture(url) {
  const img = new Image();
  img.src = url;
  await img.decode();
  const c = document.createElement("canvas");
  c.width = img.width;
  c.height = img.height;
  const g = c.getContext("2d");
  g.drawImage(img, 0, 0);
  return { width: img.width, px: g.getImageData(0, 0, img.width, img.height).data };
}

// Each block's glyph as the pixels it sets, as [dx, dy] from its cell's
// corner: a glyph may reach a pixel or two into the cells around it, as it
// does in the renderer.
export async function loadGlyphs(prefix) {
  const pictures = await Promise.all(
    Array.from({ length: GLYPH_PICTURES }, (_, i) => picture(`${prefix}-${i}.png`)));
  const glyphs = [];
  for (let block = 0; block < BLOCKS; ++block) {
    const { width, px } = pictures[Math.floor(block / BLOCKS_PER_PICTURE)];
    const b = block % BLOCKS_PER_PICTURE;
    const x0 = (b % BLOCKS_PER_ROW) * 3 * CELL_W, y0 = Math.floor(b / BLOCKS_PER_ROW) * 3 * CELL_H;
    const set = [];
    for (let y = 0; y < 3 * CELL_H; ++y)
      for (let x = 0; x < 3 * CELL_W; ++x)
        if (px[((y0 + y) * width + x0 + x) * 4] > 127) set.push(x - CELL_W, y - CELL_H);
    glyphs.push(Int16Array.from(set));
  }
  return glyphs;
}

export class Screen {
  constructor(canvas, glyphs) {
    this.canvas = canvas;
    this.g = canvas.getContext("2d");
    this.glyphs = glyphs;
    this.image = this.g.createImageData(WIDTH, HEIGHT);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.frame = null;
    this.frozen = null; // {blink, cursor} for a still picture
    this.drawn = "";
    this.timer = null;
  }

  // A screen that blinks or shows the cursor is drawn again at its next
  // change of phase; any other waits for the program's next frame.
  schedule() {
    const f = this.frame;
    if (this.timer !== null || this.frozen || !(f.blinks || f.cursor.visible)) return;
    const now = performance.now();
    const step = f.cursor.visible ? CURSOR_MS : BLINK_MS;
    this.timer = setTimeout(() => {
      this.timer = null;
      this.draw();
    }, step - (now % step) + 1);
  }

  show(frame) {
    frame.blinks = false;
    for (let i = 3; i < frame.looks.length; i += 4) if (frame.looks[i]) frame.blinks = true;
    this.frame = frame;
    this.draw();
  }

  // The blink phase (0 shows blinking characters) and whether the cursor shows.
  phase(now = performance.now()) {
    if (this.frozen) return this.frozen;
    return { blink: Math.floor(now / BLINK_MS) % 2, cursor: Math.floor(now / CURSOR_MS) % 2 === 0 };
  }

  // Draws when the frame or the phase changed since the last drawing, in
  // the renderer's order: a row's backgrounds, then its characters, so that
  // what a glyph draws below its cell the next row's background covers.
  draw() {
    const f = this.frame;
    if (!f) return;
    const ph = this.phase();
    // Only what shows moves: the phases of a screen without blinking
    // characters or a cursor draw nothing new.
    const key = `${f.blinks ? ph.blink : 0}${f.cursor.visible ? ph.cursor : 0}`;
    this.schedule();
    if (f === this.drawnFrame && key === this.drawn) return;
    this.drawnFrame = f;
    this.drawn = key;
    const p = this.pixels;
    if (!f.videoOn) {
      p.fill(PALETTE[0]);
    } else {
      for (let row = 0; row < ROWS; ++row) {
        for (let col = 0; col < COLUMNS; ++col) {
          const bg = PALETTE[f.looks[(row * COLUMNS + col) * 4 + 1]];
          for (let y = 0, o = row * CELL_H * WIDTH + col * CELL_W; y < CELL_H; ++y, o += WIDTH)
            p.fill(bg, o, o + CELL_W);
        }
        for (let col = 0; col < COLUMNS; ++col) this.drawCharacter(f, row, col, ph.blink);
      }
      if (ph.cursor && f.cursor.visible) this.drawCursor(f.cursor);
    }
    this.g.putImageData(this.image, 0, 0);
  }

  drawCharacter(f, row, col, blinkPhase) {
    const cell = row * COLUMNS + col;
    const l = f.looks;
    const fg = l[cell * 4], bg = l[cell * 4 + 1];
    if (fg === bg || (l[cell * 4 + 3] && blinkPhase === 1)) return;
    const colour = PALETTE[fg];
    const p = this.pixels;
    const x0 = col * CELL_W, y0 = row * CELL_H;
    if (l[cell * 4 + 2]) {
      const o = (y0 + CELL_H - 2) * WIDTH + x0;
      p.fill(colour, o, o + CELL_W);
    }
    const set = this.glyphs[f.cells[cell * 2] * 2 + 1 - (col & 1)];
    for (let i = 0; i < set.length; i += 2) {
      const x = x0 + set[i], y = y0 + set[i + 1];
      if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) p[y * WIDTH + x] = colour;
    }
  }

  // The adapter's scan lines of the cursor, scaled to the cell.
  drawCursor(c) {
    const top = Math.floor((c.top * CELL_H) / c.lines);
    const bottom = Math.floor(((c.bottom + 1) * CELL_H) / c.lines);
    for (let y = top; y < bottom; ++y) {
      const o = (c.row * CELL_H + y) * WIDTH + c.col * CELL_W;
      this.pixels.fill(PALETTE[c.colour], o, o + CELL_W);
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
