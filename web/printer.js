// The printer's pages beside (or below) the screen: 80 columns by 66 lines
// each, as the browser prints them (page.css's @page) and as text to
// download. Every run's pages are kept for the page's session, so that a
// second run or a restart adds to the first run's pages until Clear.
const key = (program) => `zenfold.printed.${program}`;

export class Printer {
  constructor({ program, pages, download, clear, changed = () => {} }) {
    this.program = program;
    this.el = pages;
    this.changed = changed;
    this.raw = new Uint8Array(0);
    this.runs = this.load();
    this.current = null;
    download?.addEventListener("click", () => this.download());
    clear?.addEventListener("click", () => this.clear());
    this.render();
  }

  load() {
    try {
      const runs = JSON.parse(sessionStorage.getItem(key(this.program)) || "[]");
      return Array.isArray(runs) ? runs.filter((r) => typeof r.text === "string") : [];
    } catch {
      return [];
    }
  }

  save() {
    try {
      sessionStorage.setItem(key(this.program), JSON.stringify(this.runs));
    } catch {
      // Storage full or refused: the pages still show until the tab closes.
    }
  }

  // A new run starts with nothing printed.
  newRun() {
    this.raw = new Uint8Array(0);
    this.current = null;
  }

  // Everything the current run has printed so far.
  update(raw, pagesText) {
    this.raw = raw;
    if (!raw.length) return;
    if (!this.current) {
      this.current = { at: new Date().toLocaleTimeString(), text: "", skip: 0 };
      this.runs.push(this.current);
    }
    this.current.text = pagesText;
    this.save();
    this.render();
  }

  clear() {
    // Pages the current run has printed so far stay cleared when it prints more.
    if (this.current) this.current.skip = this.sheetsOf(this.current).length + this.current.skip;
    this.runs = this.current ? [this.current] : [];
    this.save();
    this.render();
  }

  sheetsOf(run) {
    return run.text ? run.text.split("\f").slice(run.skip || 0) : [];
  }

  sheets() {
    return this.runs.flatMap((r) => this.sheetsOf(r));
  }

  render() {
    const out = [];
    this.runs.forEach((run, n) => {
      const sheets = this.sheetsOf(run);
      if (!sheets.length) return;
      const caption = document.createElement("p");
      caption.className = "run";
      caption.textContent = `Run ${n + 1}, printed at ${run.at}`;
      out.push(caption);
      for (const text of sheets) {
        const pre = document.createElement("pre");
        pre.className = "page";
        pre.textContent = text;
        out.push(pre);
      }
    });
    this.el.replaceChildren(...out);
    const count = this.sheets().length;
    this.el.closest("section").classList.toggle("empty", count === 0);
    this.changed(count);
  }

  // The pages as they look, trailing blanks off each line.
  text() {
    return this.sheets().map((p) => p.replace(/ +$/gm, "")).join("\f");
  }

  download() {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([this.text()], { type: "text/plain;charset=utf-8" }));
    a.download = "zenfold-printer.txt";
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }
}
