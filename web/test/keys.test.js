// The key table: browser key events to the PC keyboard's bytes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { pcKeys, pastedKeys, setRefusedHandler } from "../keys.js";
import { KEY_TABLE } from "../key_table.js";
import { cp437Char, cp437Code } from "../cp437.js";

const ev = (key, code, mods = {}) => ({ key, code, ctrlKey: false, altKey: false,
  shiftKey: false, metaKey: false, ...mods });

test("each key a PC program reads gives its PC code", () => {
  const cases = [
    [ev("a", "KeyA"), [97]],
    [ev("A", "KeyA", { shiftKey: true }), [65]],
    [ev("a", "KeyA", { ctrlKey: true }), [1]],
    [ev("z", "KeyZ", { ctrlKey: true }), [26]],
    [ev("å", "KeyA", { altKey: true }), [0, 30]], // Alt's own character on some layouts
    [ev("q", "KeyQ", { altKey: true }), [0, 16]],
    [ev("x", "KeyX", { altKey: true }), [0, 45]],
    [ev("m", "KeyM", { altKey: true }), [0, 50]],
    [ev("1", "Digit1", { altKey: true }), [0, 120]],
    [ev("0", "Digit0", { altKey: true }), [0, 129]],
    [ev("2", "Digit2", { ctrlKey: true }), [0, 3]],
    [ev("F1", "F1"), [0, 59]],
    [ev("F10", "F10"), [0, 68]],
    [ev("ArrowUp", "ArrowUp"), [0, 72]],
    [ev("ArrowDown", "ArrowDown"), [0, 80]],
    [ev("ArrowLeft", "ArrowLeft"), [0, 75]],
    [ev("ArrowRight", "ArrowRight"), [0, 77]],
    [ev("Home", "Home"), [0, 71]],
    [ev("End", "End"), [0, 79]],
    [ev("PageUp", "PageUp"), [0, 73]],
    [ev("PageDown", "PageDown"), [0, 81]],
    [ev("Insert", "Insert"), [0, 82]],
    [ev("Delete", "Delete"), [0, 83]],
    [ev("Escape", "Escape"), [27]],
    [ev("Tab", "Tab"), [9]],
    [ev("Tab", "Tab", { shiftKey: true }), [0, 15]],
    [ev("Backspace", "Backspace"), [8]],
    [ev("Enter", "Enter"), [13]],
    [ev(" ", "Space"), [32]],
    [ev("é", "KeyE"), [0x82]],
    [ev("Shift", "ShiftLeft", { shiftKey: true }), []],
    [ev("€", "KeyE"), []], // no such character on the PC
  ];
  for (const [e, bytes] of cases) assert.deepEqual(pcKeys(e), bytes, JSON.stringify(e));
});

test("every key of the machine's table gives the bytes console input reads for it", () => {
  const mod = (m) => ({ shiftKey: !!(m & 1), ctrlKey: !!(m & 2), altKey: !!(m & 4) });
  for (const [name, code, key, mods, bytes] of KEY_TABLE) {
    const e = ev(key, code, mod(mods));
    const kept = e.ctrlKey && !e.altKey && (code === "KeyR" || code === "KeyV");
    assert.deepEqual(pcKeys(e), kept ? null : bytes, name);
  }
});

test("combinations the PC has no code for give what its keyboard gives", () => {
  const cases = [
    [ev("F1", "F1", { ctrlKey: true, altKey: true }), [0, 104]], // Alt before Ctrl
    [ev("ArrowUp", "ArrowUp", { shiftKey: true, altKey: true }), [0, 152]],
    [ev("Enter", "Enter", { shiftKey: true }), [13]],
    [ev("1", "Digit1", { ctrlKey: true }), []],
    [ev("F12", "F12"), [0, 134]],
    [ev("Clear", "Numpad5"), [0, 76]],
    [ev("5", "Numpad5"), [53]],
    [ev("@", "KeyQ", { ctrlKey: true, altKey: true }), [64]], // AltGr
  ];
  for (const [e, bytes] of cases) assert.deepEqual(pcKeys(e), bytes, JSON.stringify(e));
});

test("a character the PC has not got rings the bell and types nothing", () => {
  let bells = 0;
  setRefusedHandler(() => ++bells);
  try {
    assert.deepEqual(pcKeys(ev("€", "KeyE")), []);
    assert.deepEqual(pastedKeys("a€ëb"), [97, 0x89, 98]);
    assert.equal(bells, 2);
  } finally {
    setRefusedHandler(() => {});
  }
});

test("the browser keeps reload, copy with a selection, paste and its tools", () => {
  const kept = [
    [ev("r", "KeyR", { ctrlKey: true }), false],
    [ev("R", "KeyR", { ctrlKey: true, shiftKey: true }), false],
    [ev("c", "KeyC", { ctrlKey: true }), true],
    [ev("v", "KeyV", { ctrlKey: true }), false],
    [ev("c", "KeyC", { metaKey: true }), false],
  ];
  for (const [e, selection] of kept) assert.equal(pcKeys(e, selection), null, JSON.stringify(e));
  assert.deepEqual(pcKeys(ev("c", "KeyC", { ctrlKey: true }), false), [3]);
});

test("pasted text types as keys", () => {
  assert.deepEqual(pastedKeys("Ab\r\n1\tü€"), [65, 98, 13, 49, 9, 0x81]);
});

test("code page 437 goes both ways for every code", () => {
  for (let c = 1; c < 256; ++c) assert.equal(cp437Code(cp437Char(c)), c === 32 ? 32 : c, `code ${c}`);
  assert.equal(cp437Char(0xc9), "╔");
  assert.equal(cp437Char(0xff), "\u00a0");
});
