// The browser's key events as the PC keyboard's bytes: an ordinary key as
// its character code, an extended key as 0 and its scan code (the codes
// of include/zenfold/pc/keys.h, which the terminal host's decoder gives).
import { cp437Code } from "./cp437.js";

const NAMED = {
  Enter: [13], Escape: [27], Backspace: [8], Tab: [9],
  ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
  Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81],
  Insert: [0, 82], Delete: [0, 83],
};
for (let n = 1; n <= 10; ++n) NAMED["F" + n] = [0, 58 + n];

// Alt with a letter: the letter's place on the keyboard, row by row.
const ALT_ROWS = [["QWERTYUIOP", 16], ["ASDFGHJKL", 30], ["ZXCVBNM", 44]];
const ALT_SCAN = {};
for (const [row, first] of ALT_ROWS) [...row].forEach((l, i) => (ALT_SCAN[l] = first + i));

// Ctrl with a punctuation key: the control codes above Ctrl-Z.
const CTRL_PUNCT = { BracketLeft: 27, Backslash: 28, BracketRight: 29, Digit6: 30, Minus: 31 };

// What the browser keeps: its own shortcuts a user needs, which no PC key
// is worth losing them for.
function browsers(e, hasSelection) {
  if (e.metaKey) return true;
  if (e.ctrlKey && e.shiftKey) return true;                 // reload, developer tools
  if (e.key === "F11" || e.key === "F12") return true;      // full screen, tools
  if (e.ctrlKey && !e.altKey && (e.code === "KeyR" || e.code === "KeyV")) return true;
  if (e.ctrlKey && !e.altKey && e.code === "KeyC" && hasSelection) return true;
  return false;
}

// The bytes a key event gives, [] for one the program does not get, or
// null for one the browser keeps.
export function pcKeys(e, hasSelection = false) {
  if (browsers(e, hasSelection)) return null;
  const letter = /^Key([A-Z])$/.exec(e.code || "");
  if (e.altKey && !e.ctrlKey) {
    if (letter) return [0, ALT_SCAN[letter[1]]];
    const digit = /^Digit([0-9])$/.exec(e.code || "");
    if (digit) return [0, digit[1] === "0" ? 129 : 119 + Number(digit[1])];
    if (e.code === "Minus") return [0, 130];
    if (e.code === "Equal") return [0, 131];
  }
  if (e.key === "Tab" && e.shiftKey) return [0, 15];
  if (NAMED[e.key]) return NAMED[e.key];
  if (e.ctrlKey && !e.altKey) {
    if (letter) return [letter[1].charCodeAt(0) - 64];
    if (e.code === "Digit2" || e.key === "@") return [0, 3];
    if (CTRL_PUNCT[e.code]) return [CTRL_PUNCT[e.code]];
    return [];
  }
  if (e.key.length === 1 || [...e.key].length === 1) {
    const code = cp437Code(e.key);
    return code < 0 ? [] : [code];
  }
  return [];
}

// Pasted text as the keys that would type it.
export function pastedKeys(text) {
  const out = [];
  for (const ch of text.replace(/\r\n?/g, "\n")) {
    if (ch === "\n") out.push(13);
    else if (ch === "\t") out.push(9);
    else {
      const code = cp437Code(ch);
      if (code > 0) out.push(code);
    }
  }
  return out;
}
