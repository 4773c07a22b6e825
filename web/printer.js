// The printer's pages beside the screen: 80 columns by 66 lines each, as
// the browser prints them (page.css's @page) and as text to download.
export class Printer {
  constructor(pagesElement, downloadButton) {
    this.el = pagesElement;
    this.raw = new Uint8Array(0);
    this.pages = [];
    downloadButton.addEventListener("click", () => this.download());
  }

  update(raw, pagesText) {
    this.raw = raw;
    this.pages = pagesText.split("\f");
    this.el.replaceChildren(
      ...this.pages.map((text) => {
        const pre = document.createElement("pre");
        pre.className = "page";
        pre.textContent = text;
        return pre;
      })
    );
    this.el.closest("section").classList.toggle("empty", raw.length === 0);
  }

  // The pages as they look, trailing blanks off each line.
  text() {
    return this.pages.map((p) => p.replace(/ +$/gm, "")).join("\f");
  }

  download() {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([this.text()], { type: "text/plain;charset=utf-8" }));
    a.download = "zenfold-printer.txt";
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }
}
