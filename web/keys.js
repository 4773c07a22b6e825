// The browser's key events as the PC keyboard's bytes: an ordinary key as
// its character code, an extended key as 0 and its scan code. The keys
// come from key_table.js, the machine's own key table (the terminal's
// decoder gives the same codes).
import { cp437Code } from "./cp437.js";
import { KEY_TABLE } from "./key_table.js";

const SHIFT = 1, CTRL = 2, ALT = 4;

// Rows by the physical key and modifiers, and by the key's value too where
// one key has two meanings (the keypad with Num Lock on and off).
const BY_CODE = new Map();
const BY_CODE_AND_KEY = new Map();
for (const [, code, key, mods, bytes] of KEY_TABLE) {
  const at = `${code}/${mods}`;
  if (!BY_CODE.has(at)) BY_CODE.set(at, bytes);
  BY_CODE_AND_KEY.set(`${code}/${key}/${mods}`, bytes);
}

let onRefused = () => {};
// Who hears about a character the PC has not got (the page rings the bell).
export function setRefusedHandler(handler) {
  onRefused = handler;
}

// What the browser keeps: its own shortcuts a user needs, which no PC key
// is worth losing them for.
function browsers(e, hasSelection) {
  if (e.metaKey) return true;
  if (e.ctrlKey && e.shiftKey) return true;                 // reload, developer tools
  if (e.ctrlKey && !e.altKey && (e.code === "KeyR" || e.code === "KeyV")) return true;
  if (e.ctrlKey && !e.altKey && e.code === "KeyC" && hasSelection) return true;
  return false;
}

function modifiers(e) {
  return (e.shiftKey ? SHIFT : 0) | (e.ctrlKey ? CTRL : 0) | (e.altKey ? ALT : 0);
}

// A combination the PC has no code for gives what its keyboard gives:
// Alt before Ctrl before Shift; Ctrl or Alt with a key they do nothing to
// gives nothing.
function fromTable(e, mods) {
  const exact = BY_CODE_AND_KEY.get(`${e.code}/${e.key}/${mods}`);
  if (exact) return exact;
  for (const m of [mods, mods & ~SHIFT, mods & ALT, mods & CTRL]) {
    if (m === 0 && m !== mods && (mods & ~SHIFT)) break;
    const bytes = BY_CODE.get(`${e.code}/${m}`);
    if (bytes) return bytes;
  }
  return null;
}

function typed(ch) {
  const code = cp437Code(ch);
  if (code > 0) return [code];
  onRefused();
  return [];
}

const isCharacter = (key) => key.length === 1 || [...key].length === 1;

// The bytes a key event gives, [] for one the program does not get, or
// null for one the browser keeps.
export function pcKeys(e, hasSelection = false) {
  if (browsers(e, hasSelection)) return null;
  const mods = modifiers(e);
  const chord = mods & (CTRL | ALT);
  // A character the layout gives (AltGr's too, which comes as Ctrl-Alt).
  if (isCharacter(e.key) && (!chord || chord === (CTRL | ALT))) return typed(e.key);
  if (e.ctrlKey && !e.altKey && e.key === "@") return [0, 3];
  return fromTable(e, mods) ?? [];
}

// Pasted text as the keys that would type it.
export function pastedKeys(text) {
  const out = [];
  for (const ch of text.replace(/\r\n?/g, "\n")) {
    if (ch === "\n") out.push(13);
    else if (ch === "\t") out.push(9);
    else out.push(...typed(ch));
  }
  return out;
}
