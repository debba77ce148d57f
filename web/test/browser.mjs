// Headless Chromium (the system's browser, driven by puppeteer-core) on the page served from
// this machine, for the page's tests and its benchmark.
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder } from '../serve.mjs';

export async function startBrowser({ site, chromium = '/usr/bin/chromium' }) {
  const server = await serveFolder(site);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    // Root (CI, this machine) cannot use Chromium's sandbox.
    args: ['--no-sandbox', '--headless=new', '--disable-gpu'],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    url,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// A page in a fresh browser context (its own local storage), with downloads going into a
// temporary folder; `beforeLoad` runs in the page before any of its own scripts.
export async function openPage(session, { width = 800, height = 900, beforeLoad } = {}) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const downloads = await mkdtemp(join(tmpdir(), 'zef-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloads, browserContextId: context.id,
  });
  await page.setViewport({ width, height });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(session.url);
  await page.waitForSelector('body[data-ready="true"]');
  return {
    page,
    errors,
    // The bytes of the next file downloaded under `name`, once it is complete.
    async downloaded(name, timeout = 10000) {
      const until = Date.now() + timeout;
      for (;;) {
        const files = await readdir(downloads);
        if (files.includes(name)) return readFile(join(downloads, name));
        if (Date.now() > until) throw new Error(`no download ${name}; folder has ${files}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    async close() {
      await context.close();
      await rm(downloads, { recursive: true, force: true });
    },
  };
}
