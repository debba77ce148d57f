// Assembles the web page from its parts, at build time:
//   SITE/         the served site: index.html, style.css, zef.js (the core's loader and the page's
//                 scripts as one classic script), zef-core.wasm, the app manifest and icons, and
//                 sw.js, the service worker that keeps this build's files under a name made from
//                 their contents;
//   SINGLE        zef.html: the page with its style, scripts and the core's WebAssembly inline,
//                 for opening from a disk with no server.
//
//   node web/make-site.mjs PAGE CORE ICONS SITE SINGLE
//     PAGE   web/page (the page's sources)
//     CORE   the folder of the core's loaders: zef-core.js with zef-core.wasm, and
//            zef-core-inline.js, which holds its WebAssembly itself
//     ICONS  the folder of the app icons zef-web-192.png, zef-web-512.png, zef-web-maskable-512.png
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [page, core, icons, site, single] = process.argv.slice(2);
if (!single) {
  console.error('usage: node web/make-site.mjs PAGE CORE ICONS SITE SINGLE');
  process.exit(2);
}

// The page's scripts, in the order in which they need one another; main.js, last, starts the page.
const pageScripts = ['messages.js', 'tool-windows.js', 'number-field.js', 'saved-inputs.js', 'print-report.js', 'offline.js', 'main.js'];
const iconFiles = { 'zef-web-192.png': 'zef-192.png', 'zef-web-512.png': 'zef-512.png',
  'zef-web-maskable-512.png': 'zef-maskable-512.png' };

const text = (folder, name) => readFile(join(folder, name), 'utf8');

// `from` must stand in `source` exactly once: a page changed without this script fails the build.
function replaceOnce(source, from, to) {
  const at = source.indexOf(from);
  if (at < 0 || source.indexOf(from, at + 1) >= 0) throw new Error(`make-site: "${from}" is not in the page exactly once`);
  return source.slice(0, at) + to + source.slice(at + from.length);
}

// One classic script: the page's scripts share one scope inside one async function.
const pageScript = `(async () => {\n'use strict';\n${
  (await Promise.all(pageScripts.map((name) => text(page, name)))).join('\n')}})();\n`;

await mkdir(site, { recursive: true });
const files = {
  'index.html': await text(page, 'index.html'),
  'style.css': await text(page, 'style.css'),
  'manifest.webmanifest': await text(page, 'manifest.webmanifest'),
  'zef.js': `${await text(core, 'zef-core.js')}\n${pageScript}`,
};
for (const [name, contents] of Object.entries(files)) await writeFile(join(site, name), contents);
await copyFile(join(core, 'zef-core.wasm'), join(site, 'zef-core.wasm'));
for (const [source, name] of Object.entries(iconFiles)) await copyFile(join(icons, source), join(site, name));

// The worker's cache name comes from every file it keeps, so that any change makes a new one.
const kept = ['index.html', 'style.css', 'zef.js', 'zef-core.wasm', 'manifest.webmanifest', ...Object.values(iconFiles)];
const hash = createHash('sha256');
for (const name of kept) hash.update(`${name}\0`).update(await readFile(join(site, name))).update('\0');
const build = { version: hash.digest('hex').slice(0, 16), files: ['./', ...kept] };
await writeFile(join(site, 'sw.js'), `const build = ${JSON.stringify(build)};\n${await text(page, 'service-worker.js')}`);

// zef.html: what the served page fetches, inline; what only a server can give (the manifest, the
// worker, the core's early compiling) left out. The icon is the program's drawing as a data address.
const inlineScript = `${await text(core, 'zef-core-inline.js')}\n${pageScript}`;
if (/<\/script/i.test(inlineScript)) throw new Error('make-site: the scripts hold "</script", which would end them inline');
const style = files['style.css'];
if (/<\/style/i.test(style)) throw new Error('make-site: the style holds "</style"');
const drawing = (await readFile(join(icons, 'zef-web-192.png'))).toString('base64');
let html = files['index.html'];
html = replaceOnce(html, '<link rel="stylesheet" href="style.css">', `<style>\n${style}</style>`);
html = replaceOnce(html, '<link rel="manifest" href="manifest.webmanifest">\n', '');
html = replaceOnce(html, '<link rel="icon" href="zef-192.png" type="image/png">', `<link rel="icon" href="data:image/png;base64,${drawing}" type="image/png">`);
html = replaceOnce(html, '<link rel="apple-touch-icon" href="zef-192.png">\n', '');
const compileEarly = /<script>\n {2}\/\/ The core compiles[^]*?<\/script>\n/g;
if (html.match(compileEarly)?.length !== 1) throw new Error('make-site: the script that compiles the core early is not in the page once');
html = html.replace(compileEarly, '');
html = replaceOnce(html, '<script src="zef.js" defer></script>\n', '');
// At the end of the body, where the page's elements it looks up are already there.
html = replaceOnce(html, '</body>', `<script>\n${inlineScript}</script>\n</body>`);
await writeFile(single, html);
