// The served site as an installable app that works offline: Chromium finds nothing that keeps it
// from being installed; after one visit it opens and calculates with its host gone; a new build
// on the host reaches the next load. The site is served from a sub-path, as on a shared host.
//
// Run by CTest (web_page_app) with ZEF_SITE, ZEF_CALC and ZEF_CHROMIUM set (see page.test.mjs).
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openPage, serve, startBrowser } from './browser.mjs';
import { calculate, openInputs, pageRows } from './page-driver.mjs';
import { frontEndRooms, zefCalc } from './zef-calc.mjs';

const subPath = 'tools/zef/';
const rooms = await frontEndRooms();

let browser;
let host;
before(async () => {
  browser = await startBrowser({ chromium: process.env.ZEF_CHROMIUM });
});
after(async () => {
  await browser?.close();
});

// A host of its own for each test, with a copy of the site under `subPath`: one the test may
// change and stop.
async function withHost(body) {
  const root = await mkdtemp(join(tmpdir(), 'zef-host-'));
  const site = join(root, subPath);
  await cp(process.env.ZEF_SITE, site, { recursive: true });
  host = await serve(root);
  try {
    await body({ site, url: `${host.url}${subPath}` });
  } finally {
    await host.stop();
    await rm(root, { recursive: true, force: true });
  }
}

// Waits until the site's service worker controls the page, its files kept; fails when that has
// not happened within `timeout` ms.
function untilKept(page, timeout = 20000) {
  return page.evaluate(async (timeout) => {
    const until = Date.now() + timeout;
    const late = (what) => new Error(`${what} within ${timeout} ms`);
    await Promise.race([navigator.serviceWorker.ready, new Promise((resolve, reject) =>
      setTimeout(() => reject(late('no service worker of the site became ready')), timeout))]);
    while (!navigator.serviceWorker.controller) {
      if (Date.now() > until) throw late('the ready service worker did not take control of the page');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return caches.keys();
  }, timeout);
}

// A PNG's width and height, from its header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

test('the site is an installable app with the program\'s name and icon', async () => {
  await withHost(async ({ site, url }) => {
    const opened = await openPage(browser, url, { installable: true });
    try {
      await untilKept(opened.page);
      const { installabilityErrors } = await opened.cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await opened.close();
    }
    const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.lang, 'ru');
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.name, /^Расчет жалюзийной решетки/);
    for (const icon of manifest.icons) {
      const [width, height] = pngSize(await readFile(join(site, icon.src)));
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    assert.deepEqual(manifest.icons.map((icon) => [icon.sizes, icon.purpose]),
      [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
  });
});

test('after one visit the page opens and calculates a room with the host gone', async () => {
  const room = rooms.find((r) => r.report);
  await withHost(async ({ url }) => {
    const opened = await openPage(browser, url);
    try {
      const kept = await untilKept(opened.page);
      assert.equal(kept.length, 1, 'one build kept');
      await host.stop();
      await opened.reload();
      await openInputs(opened.page, room.inputs);
      await calculate(opened.page, room);
      const reference = await zefCalc(process.env.ZEF_CALC, room.inputs, { ...room, grilles: 1, deflectors: 1 });
      assert.deepEqual(await pageRows(opened.page), reference.pages);
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  });
});

test('a new build on the host replaces the kept one and serves the next load', async () => {
  await withHost(async ({ site, url }) => {
    const opened = await openPage(browser, url);
    try {
      const [oldCache] = await untilKept(opened.page);
      // A rebuild: a page file changed, and with it the worker's build version.
      const index = join(site, 'index.html');
      await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', '<head>\n<meta name="zef-build" content="new">'));
      const worker = join(site, 'sw.js');
      const oldVersion = oldCache.replace(/^zef-/, '');
      await writeFile(worker, (await readFile(worker, 'utf8')).replace(oldVersion, 'new-build'));
      // What the page does when it comes back into view: it looks for a new worker.
      await opened.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await opened.page.waitForFunction(async () => (await caches.keys()).join() === 'zef-new-build');
      await opened.reload();
      assert.equal(await opened.page.$eval('meta[name="zef-build"]', (meta) => meta.content), 'new');
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  });
});
