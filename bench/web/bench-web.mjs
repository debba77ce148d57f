// The web page's budgets, measured side by side in one headless Chromium, all pages from one
// server on 127.0.0.1, each load in a fresh browser context, medians of `loads` loads:
//   label     a page of one label: navigation start to its first paint, the yardstick
//   first     the site's page on a first visit: navigation start to the default room's results
//             shown, a script in the page choosing "кВт" and pressing "Расчитать" as soon as the
//             page is ready (goal: at most 3 × label)
//   repeat    the same on a second visit, served by the service worker (goal: at most 2 × label)
//   zef.html  the same for the one-file page, served by the same server (goal: at most 3 × label)
//   calculate one press of "Расчитать" on the page, results shown (goal: under 1 ms)
// and the sizes: the site's files raw (goal: at most 400 KB) and each compressed with gzip -9
// (goal: at most 150 KB together), and zef.html raw (goal: at most 450 KB).
//
//   node bench/web/bench-web.mjs [SITE [ZEF_HTML]]   (default build/wasm/site, build/wasm/zef.html)
import { copyFile, cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openPage, serve, startBrowser } from '../../web/test/browser.mjs';

const site = process.argv[2] ?? 'build/wasm/site';
const singlePage = process.argv[3] ?? join(site, '..', 'zef.html');
const loads = 15;
const presses = 500;

function pressCalculateWhenReady() {
  new MutationObserver((_, observer) => {
    if (document.body?.dataset.ready !== 'true') return;
    observer.disconnect();
    const unit = document.getElementById('power-unit');
    unit.value = '0';
    unit.dispatchEvent(new Event('change'));
    document.getElementById('calculate').click();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// Sizes.
let raw = 0;
let compressed = 0;
for (const name of (await readdir(site)).sort()) {
  const bytes = await readFile(join(site, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  compressed += gzipped;
  console.log(`  ${name.padEnd(22)} ${kb(bytes.length).padStart(9)} ${kb(gzipped).padStart(9)} gzip -9`);
}
const singleSize = (await readFile(singlePage)).length;
console.log(`site raw: ${kb(raw)} (goal: at most 400 KB)`);
console.log(`site gzip -9: ${kb(compressed)} (goal: at most 150 KB)`);
console.log(`zef.html raw: ${kb(singleSize)} (goal: at most 450 KB)`);

// One server for everything: the site under site/, zef.html and the label page beside it.
const root = await mkdtemp(join(tmpdir(), 'zef-bench-'));
await cp(site, join(root, 'site'), { recursive: true });
await copyFile(singlePage, join(root, 'zef.html'));
await writeFile(join(root, 'label.html'),
  '<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>ZEF</title></head><body><p>ZEF</p></body></html>');
const host = await serve(root);
const browser = await startBrowser({ chromium: process.env.ZEF_CHROMIUM ?? '/usr/bin/chromium' });

// Milliseconds from navigation start to the default room's results on the open page.
async function resultsShown(page) {
  await page.waitForFunction(() => performance.getEntriesByName('zef-results-shown').length > 0);
  return page.evaluate(() => performance.getEntriesByName('zef-results-shown')[0].startTime);
}

try {
  const times = { label: [], first: [], repeat: [], single: [] };
  let perPress = [];
  for (let run = 0; run < loads; ++run) {
    const label = await openPageWithoutReady(`${host.url}label.html`);
    times.label.push(await label.page.evaluate(async () => {
      while (performance.getEntriesByName('first-paint').length === 0) await new Promise((r) => setTimeout(r, 5));
      return performance.getEntriesByName('first-paint')[0].startTime;
    }));
    await label.close();

    const single = await openPage(browser, `${host.url}zef.html`, { beforeLoad: pressCalculateWhenReady });
    times.single.push(await resultsShown(single.page));
    await single.close();

    // The first visit, then the second in the same context, once the worker keeps the files.
    const opened = await openPage(browser, `${host.url}site/`, { beforeLoad: pressCalculateWhenReady });
    times.first.push(await resultsShown(opened.page));
    await opened.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
    });
    const again = await opened.context.newPage();
    await again.evaluateOnNewDocument(pressCalculateWhenReady);
    await again.goto(`${host.url}site/`);
    times.repeat.push(await resultsShown(again));
    const served = await again.evaluate(() => navigator.serviceWorker.controller !== null);
    if (!served) throw new Error('the repeat visit was not served by the service worker');
    if (run === loads - 1) perPress = await pressCalculate(again, presses);
    await opened.close();
  }
  const label = median(times.label);
  const line = (name, values, goal) => {
    const m = median(values);
    console.log(`${name}: median ${m.toFixed(1)} ms = ${(m / label).toFixed(2)} × label (goal: at most ${goal} ×)`);
  };
  console.log(`label: median first paint ${label.toFixed(1)} ms over ${loads} loads`);
  line('first', times.first, 3);
  line('repeat (service worker)', times.repeat, 2);
  line('zef.html', times.single, 3);
  console.log(`calculate: median ${(median(perPress) * 1000).toFixed(0)} µs over ${presses} presses (goal: under 1 ms)`);
} finally {
  await browser.close();
  await host.stop();
  await rm(root, { recursive: true, force: true });
}

// The label page has no "ready": a fresh context, the page loaded.
async function openPageWithoutReady(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  return { page, close: () => context.close() };
}

async function pressCalculate(page, count) {
  return page.evaluate(async (n) => {
    const body = document.body;
    const button = document.getElementById('calculate');
    const result = [];
    for (let i = 0; i < n; ++i) {
      const before = body.dataset.calculations;
      const start = performance.now();
      button.click();
      while (body.dataset.calculations === before) await null;
      result.push(performance.now() - start);
    }
    return result;
  }, count);
}
