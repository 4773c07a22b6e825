// The screen's size on the page: the largest whole multiple of its 720 x
// 400 pixels that fits in device pixels, so that each of its pixels is a
// square of whole device pixels and every stroke is as wide as the next;
// below 1x a smooth scale keeps the whole screen in sight.
export const WIDTH = 720, HEIGHT = 400;

export function screenScale(availWidth, availHeight, dpr) {
  const fit = Math.min((availWidth * dpr) / WIDTH, (availHeight * dpr) / HEIGHT);
  // A hair of slack: a window exactly two screens wide is worked out in
  // fractions of a pixel.
  const whole = Math.floor(fit + 1e-6);
  const scale = whole >= 1 ? whole : Math.max(fit, 0.1);
  return { scale, smooth: whole < 1, width: (WIDTH * scale) / dpr, height: (HEIGHT * scale) / dpr };
}

// Keeps the screen sized to the window, the device's pixel ratio and full
// screen, and tells `placed` whether the printed pages ended up beside it.
export class Layout {
  constructor({ main, machine, frame, canvas, printer, placed }) {
    Object.assign(this, { main, machine, frame, canvas, printer, placed });
    this.current = null;
    const again = () => this.fit();
    new ResizeObserver(again).observe(main);
    window.addEventListener("resize", again);
    document.addEventListener("fullscreenchange", again);
    this.watchRatio(again);
    if (printer) new ResizeObserver(() => this.place()).observe(printer);
    this.fit();
  }

  // A change of zoom or a move to another monitor changes the ratio
  // without always resizing anything.
  watchRatio(again) {
    const q = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    q.addEventListener("change", () => {
      again();
      this.watchRatio(again);
    }, { once: true });
  }

  // The room the screen has: the page's width, and the window's height
  // less what sits above and below the screen.
  room() {
    const full = document.fullscreenElement === this.machine;
    const box = full ? this.machine : this.main;
    const style = getComputedStyle(box);
    const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    let above = 0, below = 0;
    let seen = false;
    for (const el of this.machine.children) {
      if (el === this.frame) {
        seen = true;
        continue;
      }
      const s = getComputedStyle(el);
      if (s.position === "absolute" || s.display === "none") continue;
      const h = el.getBoundingClientRect().height + parseFloat(s.marginTop) + parseFloat(s.marginBottom);
      if (seen) below += h;
      else above += h;
    }
    if (!full) above = this.frame.getBoundingClientRect().top + scrollY;
    else above += parseFloat(style.paddingTop);
    const height = window.innerHeight - above - below - parseFloat(style.paddingBottom);
    return { width, height };
  }

  fit() {
    const { width, height } = this.room();
    const s = screenScale(width, height, devicePixelRatio);
    const key = `${s.width}x${s.height}`;
    if (key !== this.current) {
      this.current = key;
      this.canvas.style.width = `${s.width}px`;
      this.canvas.style.height = `${s.height}px`;
      this.canvas.classList.toggle("smooth", s.smooth);
      this.scale = s.scale;
    }
    this.place();
  }

  place() {
    if (!this.printer) return;
    const beside = this.printer.offsetTop < this.machine.offsetTop + this.machine.offsetHeight - 1 &&
      this.printer.offsetLeft > this.machine.offsetLeft;
    this.beside = beside;
    this.placed(beside);
  }
}
