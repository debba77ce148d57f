// What a user does on the page, as steps for the tests.

// Replaces a field's text by typing `text` key by key, as a user would after selecting it.
export async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}

// Closes the message boxes the page shows after an action and returns them, in order.
export async function closeMessages(page, settle = 200) {
  const messages = [];
  for (;;) {
    const open = await page.waitForSelector('#message[open]', { timeout: settle }).catch(() => null);
    if (!open) return messages;
    const { shown, ...message } = await page.$eval('#message', (dialog) => ({
      shown: dialog.dataset.shown,
      caption: dialog.querySelector('#message-caption').textContent,
      text: dialog.querySelector('#message-text').textContent,
    }));
    messages.push(message);
    await page.click('#message-ok');
    // Closed, or already the next box in the same dialog.
    await page.waitForFunction((before) => {
      const dialog = document.getElementById('message');
      return !dialog.open || dialog.dataset.shown !== before;
    }, {}, shown);
  }
}

// Enters a room: the seven source texts (top to bottom), the unit and chamber by their list
// position, and presses "Расчитать"; returns the messages it showed.
export async function calculateRoom(page, room) {
  for (const [i, text] of room.texts.entries()) await typeInto(page, `#field-${i}`, text);
  await page.select('#power-unit', String(room.unit));
  await page.select('#boiler-type', String(room.chamber));
  const before = await page.$eval('body', (body) => Number(body.dataset.calculations ?? 0));
  await page.click('#calculate');
  const messages = await closeMessages(page);
  await page.waitForFunction((n) => Number(document.body.dataset.calculations) > n, {}, before);
  return messages;
}

// The texts of every result field that shows a named value, by that name.
export function namedResults(page) {
  return page.$$eval('input.result[data-name]', (fields) =>
    Object.fromEntries(fields.map((field) => [field.dataset.name, field.value])));
}

export function fieldTexts(page) {
  return page.$$eval('input[id^="field-"]', (fields) => fields.map((field) => field.value));
}
