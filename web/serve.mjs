// A small static server for the browser edition's folder: node alone, on
// the loopback address. The .wasm, scripts and glyphs go compressed (brotli
// or gzip, as the browser accepts) with an ETag, so that a second visit
// costs a few hundred bytes of "not modified". Usage: node serve.mjs FOLDER [PORT]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { createHash } from "node:crypto";
import { brotliCompressSync, gzipSync, constants } from "node:zlib";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm", ".png": "image/png", ".txt": "text/plain; charset=utf-8",
};
// The glyph pictures are PNGs with few colours, which still shrink by half.
const COMPRESSED = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".png", ".txt"]);

// Each file as read, with its compressed forms made once, until it changes.
const cache = new Map();
async function load(file) {
  const st = await stat(file);
  if (!st.isFile()) throw new Error("not a file");
  const hit = cache.get(file);
  if (hit && hit.mtimeMs === st.mtimeMs && hit.size === st.size) return hit;
  const body = await readFile(file);
  const entry = {
    mtimeMs: st.mtimeMs, size: st.size, body, modified: st.mtime.toUTCString(),
    etag: `"${createHash("sha1").update(body).digest("base64url")}"`, forms: {},
  };
  cache.set(file, entry);
  return entry;
}

function encoded(entry, file, accept) {
  if (!COMPRESSED.has(extname(file)) || entry.size < 512) return null;
  const wants = (name) => new RegExp(`(^|[,\\s])${name}(?!;q=0(\\.0*)?\\b)`).test(accept);
  const name = wants("br") ? "br" : wants("gzip") ? "gzip" : null;
  if (!name) return null;
  entry.forms[name] ??= name === "br"
    ? brotliCompressSync(entry.body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } })
    : gzipSync(entry.body, { level: 9 });
  return { name, body: entry.forms[name] };
}

export function serve(folder, port, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      res.writeHead(400, { "Content-Type": "text/plain" }).end("bad request\n");
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    let entry;
    try {
      entry = await load(file);
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache", ETag: entry.etag, "Last-Modified": entry.modified, Vary: "Accept-Encoding",
    };
    const match = req.headers["if-none-match"];
    if (match && match.split(/\s*,\s*/).some((t) => t === entry.etag || t === `W/${entry.etag}`)) {
      res.writeHead(304, headers).end();
      return;
    }
    const form = encoded(entry, file, req.headers["accept-encoding"] || "");
    if (form) headers["Content-Encoding"] = form.name;
    const body = form ? form.body : entry.body;
    headers["Content-Length"] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === "HEAD" ? undefined : body);
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080"] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  const { port: p } = server.address();
  console.log(`zenfold: serving ${folder} on http://127.0.0.1:${p}/ (Ctrl-C stops it)`);
}
