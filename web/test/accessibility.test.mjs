// The page as a screen reader and a keyboard meet it: axe-core finds no WCAG 2.1 A or AA
// violation on each tab, in the room volume window, in the help windows and in a message; Tab
// walks the controls in the window's order; Escape closes the dialogs and the focus goes back to
// the control that opened them.
//
// Run by CTest (web_page_app) with ZEF_SITE (the built site's folder) and ZEF_CHROMIUM set.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { serve, startBrowser, withOpenedPage } from './browser.mjs';
import { calculate, closeMessages, typeInto } from './page-driver.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let chromium;
let server;
before(async () => {
  chromium = await startBrowser({ chromium: process.env.ZEF_CHROMIUM });
  server = await serve(process.env.ZEF_SITE);
});
after(async () => {
  await chromium?.close();
  await server?.stop();
});

const withPage = (body) => withOpenedPage(chromium, server.url, {}, body);

// The WCAG 2.1 A and AA rules that the page breaks, each with the elements that break it.
async function violations(page) {
  if (!await page.evaluate(() => 'axe' in window)) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

async function tabFrom(page, start, count) {
  await page.focus(`#${start}`);
  const path = [start];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press('Tab');
    path.push(await focused(page));
  }
  return path;
}

test('no WCAG 2.1 A or AA violation on any tab, in the small windows or in a message', async () => {
  await withPage(async (page) => {
    // Results on every page, so that each is checked as a user reads it.
    await calculate(page, { unit: 0, chamber: 1 });
    for (let tab = 0; tab < 4; ++tab) {
      await page.click(`#tab-${tab}`);
      assert.deepEqual(await violations(page), [], `tab ${tab}`);
    }
    await page.click('#room-volume-button');
    assert.deepEqual(await violations(page), [], 'the room volume window');
    await page.click('#room-volume-close');
    await page.click('#menu-about');
    await page.click('#menu-licence');
    assert.deepEqual(await violations(page), [], 'the two help windows');
    await page.keyboard.press('Escape');
    await page.click('#menu-about');
    await page.keyboard.press('Escape');

    await typeInto(page, '#field-1', '0');
    await page.click('#calculate');
    await page.waitForSelector('#message[open]');
    assert.deepEqual(await violations(page), [], 'a message');
    await closeMessages(page);
  });
});

test('Tab walks the controls in the order of the window; the arrow keys choose the tab', async () => {
  await withPage(async (page) => {
    const sourceData = ['boiler-type', 'power-unit', 'field-0', 'field-1', 'field-2', 'room-volume-button',
      'field-3', 'field-4', 'field-5', 'field-6'];
    // Before a calculation there is no report to print or download.
    assert.deepEqual(await tabFrom(page, 'boiler-type', 15),
      [...sourceData, 'calculate', 'tab-0', 'gas', 'combustion-air', 'supply-air', 'exhaust-air']);

    await calculate(page, { unit: 0, chamber: 1 });
    await page.focus('#tab-0');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(page), 'tab-1');
    assert.equal(await page.$eval('#page-1', (p) => p.hidden), false, 'the grille page is shown');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(page), 'tab-3', 'the arrows go round');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await tabFrom(page, 'calculate', 6),
      ['calculate', 'report', 'report-download', 'tab-1', 'free-section', 'grille-area', 'grille-fewer']);
  });
});

test('Escape closes the room volume window and a message, and the focus goes back', async () => {
  await withPage(async (page) => {
    await page.focus('#room-volume-button');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'room-0', 'the window opens with the focus in its first field');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#room-volume', (d) => d.open), false);
    assert.equal(await focused(page), 'room-volume-button');

    // No power unit: the calculation shows its message.
    await page.focus('#calculate');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#message[open]');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#message', (d) => d.open), false);
    assert.equal(await focused(page), 'calculate');
  });
});
