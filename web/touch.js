// Phones and tablets: a hidden text input over the screen brings up the
// soft keyboard when the screen is tapped, and what it types (an IME's
// composition too) becomes the PC's keys; a row of on-screen keys gives
// those a soft keyboard lacks.
import { pastedKeys } from "./keys.js";

const F = (n) => [0, 58 + n];
const KEYS = [
  ["Esc", "Escape", [27]], ["Tab", "Tab", [9]], ["Enter", "Enter", [13]],
  ["←", "Left arrow", [0, 75]], ["↑", "Up arrow", [0, 72]], ["↓", "Down arrow", [0, 80]],
  ["→", "Right arrow", [0, 77]], ["PgUp", "Page up", [0, 73]], ["PgDn", "Page down", [0, 81]],
];

export function isTouchDevice() {
  return matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
}

function keyButton(label, name, bytes, push) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = label;
  if (name !== label) b.setAttribute("aria-label", name);
  // The soft keyboard stays up: the button never takes the focus.
  b.addEventListener("pointerdown", (e) => e.preventDefault());
  b.addEventListener("mousedown", (e) => e.preventDefault());
  b.addEventListener("click", () => push(bytes));
  return b;
}

export function softKeys({ box, mainRow, fRow, push }) {
  mainRow.replaceChildren(...KEYS.map(([l, n, k]) => keyButton(l, n, k, push)));
  fRow.replaceChildren(...Array.from({ length: 10 }, (_, i) => keyButton(`F${i + 1}`, `F${i + 1}`, F(i + 1), push)));
  const toggle = keyButton("F1–F10", "F1 to F10", [], () => {});
  toggle.setAttribute("aria-expanded", "false");
  toggle.addEventListener("click", () => {
    fRow.hidden = !fRow.hidden;
    toggle.setAttribute("aria-expanded", String(!fRow.hidden));
  });
  mainRow.append(toggle);
  box.hidden = false;
}

// The input's text as keys: typed characters as they come, a composition
// once it is done, deletions as Backspace.
export function typingInput(input, push) {
  const flush = () => {
    if (input.value) push(pastedKeys(input.value));
    input.value = "";
  };
  input.addEventListener("input", (e) => {
    if (e.isComposing) return;
    if (e.inputType === "deleteContentBackward" && !input.value) push([8]);
    else if (e.inputType === "insertLineBreak") push([13]);
    flush();
  });
  input.addEventListener("compositionend", flush);
}
