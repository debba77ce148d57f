// What a user does on the page, as steps for the tests.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Replaces a field's text by typing `text` key by key, as a user would after selecting it.
export async function typeInto(page, selector, text) {
  await page.click(selector);
  // Select all of it (a triple click does not reach Firefox through WebDriver BiDi).
  await page.$eval(selector, (field) => field.select());
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}

// Reads the open message box, presses its OK and waits until it has closed or shows the next
// message; returns the message.
async function closeOpenMessage(page) {
  const { shown, ...message } = await page.$eval('#message', (dialog) => ({
    shown: dialog.dataset.shown,
    caption: dialog.querySelector('#message-caption').textContent,
    text: dialog.querySelector('#message-text').textContent,
  }));
  await page.click('#message-ok');
  await page.waitForFunction((before) => {
    const dialog = document.getElementById('message');
    return !dialog.open || dialog.dataset.shown !== before;
  }, {}, shown);
  return message;
}

// Closes the message boxes the page shows after an action and returns them, in order: those
// that open within `settle` ms of the last.
export async function closeMessages(page, settle = 200) {
  const messages = [];
  while (await page.waitForSelector('#message[open]', { timeout: settle }).catch(() => null)) {
    messages.push(await closeOpenMessage(page));
  }
  return messages;
}

// Opens a zef.ft with the page's "Открыть zef.ft", which starts the calculator on it; returns the
// notices it showed (closed).
export async function openInputs(page, bytes) {
  const folder = await mkdtemp(join(tmpdir(), 'zef-ft-'));
  try {
    const file = join(folder, 'zef.ft');
    await writeFile(file, bytes);
    const before = await page.$eval('body', (body) => body.dataset.starts);
    await (await page.$('#open-inputs')).uploadFile(file);
    await page.waitForFunction((n) => document.body.dataset.starts !== n, {}, before);
    return await closeMessages(page);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// Chooses the unit and chamber by their list positions and presses "Расчитать"; returns the
// messages it showed.
export async function calculate(page, { unit, chamber }) {
  await page.select('#power-unit', String(unit));
  await page.select('#boiler-type', String(chamber));
  const before = await page.$eval('body', (body) => body.dataset.calculations ?? '0');
  await page.click('#calculate');
  // Every message of the calculation is closed before the page counts it as done.
  const messages = [];
  for (;;) {
    await page.waitForFunction((n) => document.getElementById('message').open ||
      (document.body.dataset.calculations ?? '0') !== n, {}, before);
    if (await page.$eval('body', (body, n) => (body.dataset.calculations ?? '0') !== n, before)) return messages;
    messages.push(await closeOpenMessage(page));
  }
}

// Raises the grille and deflector counts from 1 to the room's; returns the messages shown.
export async function raiseCounts(page, { grilles, deflectors }) {
  const messages = [];
  for (const [tab, button, count] of [['#tab-1', '#grille-more', grilles], ['#tab-2', '#deflector-more', deflectors]]) {
    await page.click(tab);
    for (let n = 1; n < count; ++n) {
      await page.click(button);
      messages.push(...await closeMessages(page, 100));
    }
  }
  return messages;
}

// Enters a room by typing its seven source texts (top to bottom), then calculates it.
export async function calculateRoom(page, room) {
  for (const [i, text] of room.texts.entries()) await typeInto(page, `#field-${i}`, text);
  return calculate(page, room);
}

// The result pages as shown: under each tab's caption, "caption" and field text of every row.
export function pageRows(page) {
  return page.evaluate(() => Object.fromEntries([0, 1, 2, 3].map((i) => [
    document.getElementById(`tab-${i}`).textContent.trim(),
    // A row's caption is its label, or the accessible name of a field that has none.
    [...document.querySelectorAll(`#page-${i} .row`)].map((row) => [
      (row.querySelector('label')?.textContent ?? row.querySelector('input.result').ariaLabel).trim(),
      row.querySelector('input.result').value]),
  ])));
}

export function fieldTexts(page) {
  return page.$$eval('input[id^="field-"]', (fields) => fields.map((field) => field.value));
}
