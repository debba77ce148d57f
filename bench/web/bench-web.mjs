// The web page's budgets, measured in headless Chromium on this machine:
//   size        .wasm + loader + page files, before compression (goal: at most 400 KB)
//   first       navigation start to the first results shown, a script in the page choosing
//               "кВт" and pressing "Расчитать" as soon as the page is ready (goal: under 300 ms)
//   calculate   one press of "Расчитать" on the page, results shown (goal: under 1 ms)
//
//   node bench/web/bench-web.mjs [SITE]     (SITE: the built page, default build/wasm/site)
import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { openPage, startBrowser } from '../../web/test/browser.mjs';

const site = process.argv[2] ?? 'build/wasm/site';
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

let total = 0;
for (const name of await readdir(site)) {
  const { size } = await stat(join(site, name));
  total += size;
  console.log(`  ${name.padEnd(18)} ${kb(size)}`);
}
console.log(`size: ${kb(total)} (goal: at most 400 KB)`);

const session = await startBrowser({ site, chromium: process.env.ZEF_CHROMIUM ?? '/usr/bin/chromium' });
try {
  const firsts = [];
  const fetched = [];
  const ready = [];
  let perPress = [];
  for (let run = 0; run < loads; ++run) {
    // A fresh context (no storage, no cache), and in it a script that presses "Расчитать" the
    // moment the page says it is ready, without a round trip to this process.
    const opened = await openPage(session, { beforeLoad: pressCalculateWhenReady });
    const { page } = opened;
    await page.waitForFunction(() => performance.getEntriesByName('zef-results-shown').length > 0);
    const times = await page.evaluate(() => ({
      fetched: Math.max(...performance.getEntriesByType('resource').map((entry) => entry.responseEnd)),
      ready: performance.getEntriesByName('zef-ready')[0].startTime,
      shown: performance.getEntriesByName('zef-results-shown')[0].startTime,
    }));
    fetched.push(times.fetched);
    ready.push(times.ready);
    firsts.push(times.shown);
    if (run === loads - 1) {
      perPress = await page.evaluate(async (count) => {
        const body = document.body;
        const button = document.getElementById('calculate');
        const times = [];
        for (let i = 0; i < count; ++i) {
          const before = body.dataset.calculations;
          const start = performance.now();
          button.click();
          while (body.dataset.calculations === before) await null;
          times.push(performance.now() - start);
        }
        return times;
      }, presses);
    }
    await opened.close();
  }
  console.log(`  where the time goes (medians): every file fetched ${median(fetched).toFixed(1)} ms, ` +
              `core started and fields filled ${median(ready).toFixed(1)} ms`);
  console.log(`first: median ${median(firsts).toFixed(1)} ms, first load ${firsts[0].toFixed(1)} ms, ` +
              `slowest ${Math.max(...firsts).toFixed(1)} ms over ${loads} loads (goal: under 300 ms)`);
  console.log(`calculate: median ${(median(perPress) * 1000).toFixed(0)} µs, ` +
              `mean ${(perPress.reduce((a, b) => a + b) / presses * 1000).toFixed(0)} µs over ${presses} presses ` +
              '(goal: under 1 ms)');
} finally {
  await session.close();
}
