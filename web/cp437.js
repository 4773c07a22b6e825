// Code page 437's glyphs as Unicode, for the screen's text (tests, copy)
// and for typed characters beyond ASCII.
const LOW = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
const HIGH =
  "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐" +
  "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

export function cp437Char(code) {
  if (code < 32) return LOW[code];
  if (code < 127) return String.fromCharCode(code);
  if (code === 127) return "⌂";
  return HIGH[code - 128];
}

const fromUnicode = new Map();
for (let c = 255; c >= 1; --c) fromUnicode.set(cp437Char(c), c);

// The code of a typed character, or -1 when code page 437 has none.
export function cp437Code(ch) {
  const code = ch.codePointAt(0);
  if (code >= 32 && code < 127) return code;
  return fromUnicode.get(ch) ?? -1;
}
