// Headless Chromium (the system's browser, driven by puppeteer-core) on the page, served from
// this machine or opened from a file, for the page's tests and its benchmark.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder } from '../serve.mjs';

export function startBrowser({ chromium = '/usr/bin/chromium' } = {}) {
  return puppeteer.launch({
    executablePath: chromium,
    // Root (CI, this machine) cannot use Chromium's sandbox.
    args: ['--no-sandbox', '--headless=new', '--disable-gpu'],
  });
}

// Headless Firefox (Debian's firefox-esr), driven through WebDriver BiDi.
export function startFirefox(executablePath = '/usr/bin/firefox-esr') {
  return puppeteer.launch({ browser: 'firefox', executablePath, headless: true, protocol: 'webDriverBiDi' });
}

// A folder served on 127.0.0.1; `url` is its root. `stop()` also cuts the open connections, as
// a host that is gone.
export async function serve(folder) {
  const server = await serveFolder(folder);
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

const pageWaitLimit = 90000;

// A page at `url` in a fresh browser context (its own storage, cache and service workers), with
// downloads going into a temporary folder; `beforeLoad` runs in the page and its frames before
// any of their own scripts. A fresh context is incognito, in which nothing installs:
// `installable` opens the page in the browser's own context instead.
export async function openPage(browser, url, { width = 800, height = 900, beforeLoad, installable = false } = {}) {
  const context = installable ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  const downloads = await mkdtemp(join(tmpdir(), 'zef-downloads-'));
  // Chromium's own protocol, for downloads and the DevTools checks; Firefox has none.
  const cdp = browser.protocol === 'cdp' ? await page.createCDPSession() : null;
  await cdp?.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloads, browserContextId: context.id,
  });
  await page.setViewport({ width, height });
  // Every wait for the page fails after this long: a busy machine (CI runs the browser tests side
  // by side with the Windows build) may take tens of seconds for what is otherwise instant, and a
  // page that hangs still fails its test well within CTest's timeout.
  page.setDefaultTimeout(pageWaitLimit);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  return {
    page,
    context,
    cdp,
    errors,
    // Loads the page again and waits until it is ready.
    async reload() {
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
    },
    // The bytes of the next file downloaded under `name`, once it is complete. Chromium may put
    // an empty file under the name before it writes the bytes to a ".crdownload" file and moves
    // that over it: the download is complete once no such file is left and the bytes are there,
    // the same at two looks in a row (no download of the page is empty).
    async downloaded(name, timeout = 30000) {
      const until = Date.now() + timeout;
      let seen = null;
      for (;;) {
        const files = await readdir(downloads);
        if (files.includes(name) && !files.some((file) => file.endsWith('.crdownload'))) {
          const bytes = await readFile(join(downloads, name));
          if (bytes.length > 0 && seen !== null && Buffer.compare(bytes, seen) === 0) return bytes;
          seen = bytes;
        }
        if (Date.now() > until) throw new Error(`no download ${name}; folder has ${files}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    async close() {
      await (installable ? page.close() : context.close());
      await rm(downloads, { recursive: true, force: true });
    },
  };
}

// Runs `body(page, opened)` on a page opened as openPage opens it, then closes it; the page must
// have raised no script error.
export async function withOpenedPage(browser, url, options, body) {
  const opened = await openPage(browser, url, options);
  try {
    await body(opened.page, opened);
    assert.deepEqual(opened.errors, [], 'the page raised no script error');
  } finally {
    await opened.close();
  }
}
