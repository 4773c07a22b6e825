// The screen as text for readers and for copying: its 25 rows in a layer
// off the screen, and a polite live region that says what a reader would
// want said of a change: a new window's title, the option under a
// highlight bar, the text of the field being typed in.
import { COLUMNS, ROWS } from "./screen.js";
import { cp437Char } from "./cp437.js";

// A title on a window's top border: a corner, line, the title (perhaps in
// brackets or between tees), line, a corner.
const TITLE = /[╔╒╓┌][═─]*[┤╡╢╣[ ]*([^═─┤╡╢╣├╞╟╠[\]╗╕╖┐]+?)[ \]├╞╟╠]*[═─]+[╗╕╖┐]/;

export function rowsOf(cells) {
  const rows = [];
  for (let r = 0; r < ROWS; ++r) {
    let s = "";
    for (let c = 0; c < COLUMNS; ++c) s += cp437Char(cells[(r * COLUMNS + c) * 2]);
    rows.push(s);
  }
  return rows;
}

// What to announce of the change from `before` to `after` (frames of
// cells and a cursor), or "" when nothing worth saying changed.
export function whatChanged(before, after) {
  const rows = rowsOf(after.cells);
  // The first frame as a change from a blank screen.
  before ??= { cells: new Uint8Array(after.cells.length) };
  const old = rowsOf(before.cells);
  const said = [];
  // A window's title that was not there before.
  for (let r = 0; r < ROWS; ++r) {
    if (rows[r] === old[r]) continue;
    const m = TITLE.exec(rows[r]);
    if (m && m[1].trim() && !old[r].includes(m[1])) said.push(m[1].trim());
  }
  // Runs of cells whose text stayed but whose attribute changed: a bar
  // moved. The bar is the run now in the rarer attribute.
  const count = new Map();
  for (let i = 1; i < after.cells.length; i += 2) count.set(after.cells[i], (count.get(after.cells[i]) || 0) + 1);
  let bar = null;
  for (let r = 0; r < ROWS; ++r) {
    for (let c = 0; c < COLUMNS; ) {
      const i = (r * COLUMNS + c) * 2;
      const recoloured = after.cells[i] === before.cells[i] && after.cells[i + 1] !== before.cells[i + 1];
      if (!recoloured) {
        ++c;
        continue;
      }
      const attr = after.cells[i + 1];
      let end = c;
      while (end < COLUMNS && after.cells[(r * COLUMNS + end) * 2 + 1] === attr &&
             after.cells[(r * COLUMNS + end) * 2 + 1] !== before.cells[(r * COLUMNS + end) * 2 + 1]) ++end;
      const text = rows[r].slice(c, end).trim();
      if (text && (!bar || count.get(attr) < bar.n)) bar = { text, n: count.get(attr) };
      c = Math.max(end, c + 1);
    }
  }
  if (bar) said.push(bar.text);
  // The field under the cursor when its row's text changed: the run of
  // cells in the cursor's attribute around it.
  const k = after.cursor;
  if (k && k.visible && rows[k.row] !== old[k.row] && !said.length) {
    const at = (c) => after.cells[(k.row * COLUMNS + c) * 2 + 1];
    const attr = at(Math.min(k.col, COLUMNS - 1));
    let a = k.col, b = k.col;
    while (a > 0 && at(a - 1) === attr) --a;
    while (b < COLUMNS - 1 && at(b + 1) === attr) ++b;
    const text = rows[k.row].slice(a, b + 1).trim();
    said.push(text || "blank");
  }
  return said.join(". ");
}

export class TextLayer {
  constructor(pre, live) {
    this.pre = pre;
    this.live = live;
    this.last = null;
    this.text = "";
  }

  update(frame) {
    const rows = rowsOf(frame.cells);
    const text = rows.join("\n");
    const news = whatChanged(this.last, frame);
    this.last = { cells: frame.cells, cursor: frame.cursor };
    if (text !== this.text) {
      this.text = text;
      this.pre.textContent = text;
    }
    if (news) this.say(news);
  }

  say(words) {
    // The same words again would not be read out: a changed node is.
    this.live.textContent = "";
    this.live.append(document.createTextNode(words));
  }

  async copy() {
    try {
      await navigator.clipboard.writeText(this.text);
    } catch {
      const range = document.createRange();
      range.selectNodeContents(this.pre);
      const sel = getSelection();
      sel.removeAllRanges();
      sel.addRange(range);
      document.execCommand("copy");
      sel.removeAllRanges();
    }
    this.say("The screen's text is copied.");
  }
}
