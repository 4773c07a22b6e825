// The mouse over the screen as the PC's mouse driver takes it: the cell
// under the pointer (the driver's pixels, 8 to a cell), the buttons held
// and the wheel's notches, queued in order for the program.
const COLS = 80, ROWS = 25, KEPT = 64;

// DOM buttons (1 left, 2 right, 4 middle) are the driver's bits already.
export class MouseInput {
  constructor(canvas, woken) {
    this.events = [];
    this.buttons = 0;
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      const col = Math.min(COLS - 1, Math.max(0, Math.floor(((e.clientX - r.left) / r.width) * COLS)));
      const row = Math.min(ROWS - 1, Math.max(0, Math.floor(((e.clientY - r.top) / r.height) * ROWS)));
      return [col * 8, row * 8];
    };
    const queue = (e, wheel = 0) => {
      this.events.push([...at(e), this.buttons, wheel]);
      if (this.events.length > KEPT) this.events.shift();
      woken();
    };
    canvas.addEventListener("pointerdown", (e) => { this.buttons = e.buttons & 7; queue(e); });
    canvas.addEventListener("pointerup", (e) => { this.buttons = e.buttons & 7; queue(e); });
    canvas.addEventListener("pointermove", (e) => { if (this.buttons) queue(e); });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      if (e.deltaY) queue(e, e.deltaY > 0 ? 1 : -1);
    }, { passive: false });
  }

  // The next event as [x, y, buttons, wheel], or null.
  take() {
    return this.events.shift() ?? null;
  }

  clear() {
    this.events = [];
    this.buttons = 0;
  }
}
