// The web page in headless Chromium against the headless calculator zef-calc: the same rooms give
// the same result texts, the same report bytes and the same saved inputs.
//
// Run by CTest (web_page) with ZEF_SITE (the built page's folder), ZEF_CALC (zef-calc) and
// ZEF_CHROMIUM (the browser) set.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startBrowser, openPage } from './browser.mjs';
import { calculateRoom, closeMessages, fieldTexts, namedResults, typeInto } from './page-driver.mjs';
import { decodeCp1251, encodeCp1251, savedInputsOf, zefCalc } from './zef-calc.mjs';

const zefCalcBinary = process.env.ZEF_CALC;
const defaults = ['102', '92', '8000', '56', '3', '1', '1.2'];
const withText = (index, text) => defaults.map((t, i) => (i === index ? text : t));

// Rooms whose every result the page and zef-calc must write alike: both chambers, every unit,
// a tie of the 0.1 rounding, texts with an exponent and a point first, and failing steps.
const rooms = [
  { name: 'defaults', texts: defaults, unit: 0, chamber: 0 },
  { name: 'closed chamber', texts: defaults, unit: 0, chamber: 1 },
  { name: 'МВт', texts: defaults, unit: 1, chamber: 0 },
  { name: 'ккал/час', texts: withText(0, '87700'), unit: 2, chamber: 1 },
  { name: 'Гкал/час', texts: withText(0, '0.0877'), unit: 3, chamber: 0 },
  { name: 'a tie at 0.1', texts: ['102', '92', '8000', '177.85', '1', '1', '1.2'], unit: 0, chamber: 1 },
  { name: 'exponent and leading point', texts: ['1.5e3', '90.5', '7950', '.5e3', '2', '1.3', '1.1'], unit: 0, chamber: 0 },
  { name: 'velocity 0 fails two steps', texts: withText(5, '0'), unit: 0, chamber: 0 },
];

let session;
before(async () => {
  session = await startBrowser({ site: process.env.ZEF_SITE, chromium: process.env.ZEF_CHROMIUM });
});
after(() => session?.close());

async function withPage(options, body) {
  const opened = await openPage(session, options);
  try {
    await body(opened.page, opened);
    assert.deepEqual(opened.errors, [], 'the page raised no script error');
  } finally {
    await opened.close();
  }
}

test('every room gives the result texts and messages of zef-calc', async () => {
  for (const room of rooms) {
    await withPage({}, async (page) => {
      const messages = await calculateRoom(page, room);
      const shown = await namedResults(page);
      const reference = await zefCalc(zefCalcBinary, savedInputsOf(room.texts), room);
      for (const [name, text] of Object.entries(reference.values)) {
        assert.equal(shown[name], text === '-' ? '' : text, `${room.name}: ${name}`);
      }
      assert.equal(Object.keys(reference.values).length, 9, `${room.name}: zef-calc printed every result`);
      const referenceMessages = reference.stderr.split('\n').filter(Boolean);
      assert.deepEqual(messages.map((m) => `${m.caption} ${m.text}`), referenceMessages, room.name);
    });
  }
});

test('the grille and deflector counts propose the standard sizes', async () => {
  await withPage({}, async (page) => {
    assert.equal(await page.$eval('#grille-more', (b) => b.disabled), true, 'no count before a calculation');
    await calculateRoom(page, rooms[0]);
    const proposals = [];
    for (let count = 1; count <= 4; ++count) {
      proposals.push([
        await page.$eval('#grille-count', (f) => f.value),
        await page.$eval('#grille-size', (f) => f.value),
        await page.$eval('#deflector-diameter', (f) => f.value),
      ]);
      await page.click('#tab-1');
      await page.click('#grille-more');
      await page.click('#tab-2');
      await page.click('#deflector-more');
    }
    assert.deepEqual(proposals, [
      ['1', '600х200', '250'], ['2', '300х200', '200'], ['3', '300х100', '150'], ['4', '300х100', '125'],
    ]);
    await page.click('#tab-1');
    await page.click('#grille-more');
    assert.equal(await page.$eval('#grille-count', (f) => f.value), '4', 'the count stops at 4');
  });
});

test('the report downloads as Отчетzef.doc with the calculated values', async () => {
  for (const room of [rooms[0], rooms[1]]) {
    await withPage({}, async (page, opened) => {
      assert.equal(await page.$eval('#report', (b) => b.disabled), true, 'no report before a calculation');
      await calculateRoom(page, room);
      await page.click('#report');
      const report = decodeCp1251(await opened.downloaded('Отчетzef.doc'));
      assert.match(report, room.chamber === 1 ? /закрытой/ : /открытой/);
      assert.doesNotMatch(report, /\[\d/, 'every placeholder is filled');
      assert.ok(report.endsWith('</html>\r\n\r\n'));
      const results = await namedResults(page);
      for (const name of ['расход газа', 'Удельная потребность в воздухе для горения', 'Объем воздуха поступающий в котельную']) {
        assert.ok(report.includes(results[name]), `${name} ${results[name]} is in the report`);
      }
    });
  }
});

test('a zef.ft saved by the page gives zef-calc the same values', async () => {
  const room = rooms[6];
  await withPage({}, async (page, opened) => {
    await calculateRoom(page, room);
    await page.click('#save-inputs');
    const saved = await opened.downloaded('zef.ft');
    // Each value is saved as the number text of the number typed.
    const numberTexts = ['1500', '90.5', '7950', '500', '2', '1.3', '1.1'];
    assert.deepEqual([...saved], [...savedInputsOf(numberTexts)], 'the file the window writes for these values');
    const reference = await zefCalc(zefCalcBinary, saved, room);
    const shown = await namedResults(page);
    for (const [name, text] of Object.entries(reference.values)) assert.equal(shown[name], text, name);
  });
});

test('a zef.ft written elsewhere loads into the page and saves back unchanged', async () => {
  const foreign = encodeCp1251('[other]\r\nkey=1\r\n');
  const file = new Uint8Array([...foreign, ...savedInputsOf(rooms[3].texts)]);
  const { writeFile, mkdtemp, rm } = await import('node:fs/promises');
  const { join } = await import('node:path');
  const { tmpdir } = await import('node:os');
  const folder = await mkdtemp(join(tmpdir(), 'zef-ft-'));
  const path = join(folder, 'zef.ft');
  await writeFile(path, file);
  try {
    await withPage({}, async (page, opened) => {
      const input = await page.$('#open-inputs');
      await input.uploadFile(path);
      await page.waitForFunction((text) => document.getElementById('field-0').value === text, {}, rooms[3].texts[0]);
      assert.deepEqual(await fieldTexts(page), rooms[3].texts);
      await page.click('#save-inputs');
      assert.deepEqual([...await opened.downloaded('zef.ft')], [...file], 'foreign lines and bytes kept');
    });
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});

test('the inputs are there again on the next visit', async () => {
  await withPage({}, async (page) => {
    assert.deepEqual(await fieldTexts(page), defaults, 'the built-in defaults on a first visit');
    await typeInto(page, '#field-1', '88.5');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(await fieldTexts(page), withText(1, '88.5'));
  });
});

test('a bad input shows its message and leaves the earlier result', async () => {
  await withPage({}, async (page) => {
    const noUnit = await calculateRoom(page, { ...rooms[0], unit: -1 });
    assert.deepEqual(noUnit, [{ caption: 'ОШИБКА!!!', text: 'Выберите единицы мощности котельной.' }]);
    assert.equal((await namedResults(page))['расход газа'], '', 'nothing calculated without a unit');
    await calculateRoom(page, rooms[0]);
    const good = await namedResults(page);
    await typeInto(page, '#field-1', '9,2');
    assert.equal(await page.$eval('#field-1', (f) => f.value), '92', 'a comma is refused at the keystroke');
    const messages = await calculateRoom(page, { ...rooms[0], texts: withText(1, '0') });
    assert.deepEqual(messages, [{ caption: 'ОШИБКА!!!', text: 'Проверьте правильность исходных данных!' }]);
    const after = await namedResults(page);
    assert.equal(after['расход газа'], good['расход газа'], 'the failing step keeps its earlier value');
    assert.equal(after['диаметр дефлектора'], good['диаметр дефлектора']);
    assert.equal(await page.$eval('#report', (b) => b.disabled), true, 'no report of a failed calculation');
  });
});

test('the room volume window computes the volume into its field', async () => {
  await withPage({}, async (page) => {
    await page.click('#room-volume-button');
    for (const [i, text] of ['6', '4', '3.5', '10'].entries()) await typeInto(page, `#room-${i}`, text);
    await page.type('#room-2', 'x');
    assert.equal(await page.$eval('#room-2', (f) => f.value), '3.5', 'a letter is refused');
    await page.click('#room-volume-calculate');
    assert.deepEqual(await closeMessages(page), []);
    assert.equal(await page.$eval('#room-volume-result', (f) => f.value), '74');
    assert.equal(await page.$eval('#field-3', (f) => f.value), '74');
  });
});

test('on a phone\'s width nothing sticks out sideways', async () => {
  await withPage({ width: 360, height: 740 }, async (page) => {
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, `the page is ${overflow}px wider than the screen`);
    const inside = await page.$$eval('input, select, button', (elements) => elements
      .filter((e) => e.offsetParent !== null)
      .every((e) => e.getBoundingClientRect().right <= window.innerWidth));
    assert.ok(inside, 'every control lies within the screen');
  });
});
