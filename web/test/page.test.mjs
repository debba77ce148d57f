// The web page in headless Chromium against the headless calculator zef-calc: the shared table
// of rooms gives the same result pages, messages and report bytes, and the saved inputs file
// passes between the two. Every test runs twice: on the served site, and on zef.html opened
// from a file, with no server.
//
// Run by CTest (web_page_site, web_page_file, web_page_firefox: one target each, named by
// ZEF_PAGE_TARGET; without it, every target) with ZEF_SITE (the built site's folder),
// ZEF_SINGLE_PAGE (zef.html), ZEF_CALC (zef-calc), ZEF_CHROMIUM (the browser), ZEF_HELP_TEXTS (the
// native build's folder of built-in texts, STR1.txt and STR2.txt, which the windows show) and
// ZEF_SCREENSHOTS (a folder for the screenshots of the page at three widths) set.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { serve, startBrowser, startFirefox, withOpenedPage } from './browser.mjs';
import {
  calculate, calculateRoom, closeMessages, fieldTexts, openInputs, pageRows, raiseCounts, typeInto,
} from './page-driver.mjs';
import {
  decodeCp1251, encodeCp1251, fieldOptions, frontEndRooms, pagesOfPrintout, zefCalc,
} from './zef-calc.mjs';

const zefCalcBinary = process.env.ZEF_CALC;
const defaults = ['102', '92', '8000', '56', '3', '1', '1.2'];
const withText = (index, text) => defaults.map((t, i) => (i === index ? text : t));
const asZefCalcLines = (messages) => messages.map((m) => `zef-calc: ${m.caption}: ${m.text}`);
const rooms = await frontEndRooms();

// A help text as the windows show it: the built-in text's Windows-1251 up to its NUL, CR LF as
// line breaks.
async function windowsHelpText(name) {
  const bytes = await readFile(join(process.env.ZEF_HELP_TEXTS, name));
  const end = bytes.indexOf(0);
  return decodeCp1251(end < 0 ? bytes : bytes.subarray(0, end)).replaceAll('\r\n', '\n');
}

// A new size of the browser's window; the page's resize handlers have run by the next frame.
async function resize(page, viewport) {
  await page.setViewport(viewport);
  await page.evaluate(() => new Promise((done) => { requestAnimationFrame(() => requestAnimationFrame(done)); }));
}

// The page's small windows, each with the control that opens it.
const toolWindows = [['#room-volume-button', '#room-volume'], ['#menu-about', '#help-about'],
  ['#menu-licence', '#help-licence']];

const run = promisify(execFile);

let chromium;
let firefox;
let server;
after(async () => {
  await chromium?.close();
  await firefox?.close();
  await server?.stop();
});

// Each browser and the server start with the first test that needs them.
const startChromium = async () => (chromium ??= await startBrowser({ chromium: process.env.ZEF_CHROMIUM }));
const singlePageUrl = () => pathToFileURL(process.env.ZEF_SINGLE_PAGE).href;
const allTargets = [
  { name: 'the served site', key: 'site', browser: startChromium, url: () => server.url },
  { name: 'zef.html opened from a file', key: 'file', browser: startChromium, url: singlePageUrl },
];
// Firefox where it is installed, driven through WebDriver BiDi, which has no downloads and no
// printing to PDF: the tests that need neither.
if (process.env.ZEF_FIREFOX) {
  allTargets.push({
    name: 'zef.html opened from a file, in Firefox', key: 'firefox', url: singlePageUrl, someTests: true,
    browser: async () => (firefox ??= await startFirefox(process.env.ZEF_FIREFOX)),
  });
}
const only = process.env.ZEF_PAGE_TARGET;
const targets = only ? allTargets.filter((target) => target.key === only) : allTargets;
assert.ok(targets.length > 0, `ZEF_PAGE_TARGET=${only} names no target`);
if (targets.some((target) => target.key === 'site')) {
  before(async () => { server = await serve(process.env.ZEF_SITE); });
}

for (const target of targets) {
  describe(target.name, () => pageTests(target));
}

function pageTests(target) {
  // A test that needs Chromium's downloads or printing.
  const chromiumTest = target.someTests ? () => {} : test;
  // The page's layout and print style are the same on the site and in zef.html: tried once in
  // each browser, on the site in Chromium.
  const layoutTest = target.key === 'file' ? () => {} : test;
  const printStyleTest = target.key === 'site' ? test : () => {};

  const withPage = async (options, body) => withOpenedPage(await target.browser(), target.url(), options, body);

  // The room's zef.ft opened, its choices made, calculated and its counts raised; the notices of
  // opening the file and the messages of calculating.
  async function enterRoom(page, room) {
    const notices = await openInputs(page, room.inputs);
    for (const [option, text] of room.typed) await typeInto(page, `#field-${fieldOptions.indexOf(option)}`, text);
    return { notices, messages: [...await calculate(page, room), ...await raiseCounts(page, room)] };
  }

  test('every room of the shared table shows the result pages and messages of zef-calc', async () => {
    assert.ok(rooms.length >= 8, 'the shared table is read');
    for (const room of rooms) {
      await withPage({}, async (page) => {
        const { notices, messages } = await enterRoom(page, room);
        const reference = await zefCalc(zefCalcBinary, room.inputs, room);
        // A refused room calculates nothing: the page keeps what it showed, zef-calc has nothing.
        if (!room.refused) assert.deepEqual(await pageRows(page), reference.pages, room.name);
        assert.deepEqual(asZefCalcLines(messages), reference.messages, room.name);
        assert.equal(notices.length, reference.warnings.length > 0 ? 1 : 0,
          `${room.name}: one notice where zef-calc warns of saved texts that are no numbers`);
        const reportable = await page.$eval('#report', (button) => !button.disabled);
        assert.equal(reportable, reference.status === 0, `${room.name}: a report only of a complete calculation`);
      });
    }
  });

  chromiumTest('the downloaded report is the one zef-calc writes, byte for byte', async () => {
    const reportRooms = rooms.filter((room) => room.report);
    assert.ok(reportRooms.length > 0);
    for (const room of reportRooms) {
      await withPage({}, async (page, opened) => {
        await enterRoom(page, room);
        await page.click('#report-download');
        const downloaded = await opened.downloaded('Отчетzef.doc');
        const reference = await zefCalc(zefCalcBinary, room.inputs, room, { report: true });
        assert.ok(reference.report, `${room.name}: zef-calc wrote its report`);
        assert.ok(Buffer.compare(downloaded, reference.report) === 0, `${room.name}: the same bytes`);
        assert.match(decodeCp1251(downloaded), room.chamber === 1 ? /закрытой/ : /открытой/);
      });
    }
  });

  chromiumTest('a zef.ft saved by the page gives zef-calc the same results', async () => {
    const room = { texts: ['1.5e3', '90.5', '7950', '.5e3', '2', '1.3', '1.1'], unit: 0, chamber: 0, grilles: 1, deflectors: 1 };
    await withPage({}, async (page, opened) => {
      await calculateRoom(page, room);
      await page.click('#save-inputs');
      const saved = await opened.downloaded('zef.ft');
      // Saved as the window saves: its keys in their order, each value the number text of the
      // number typed, then the two choices.
      assert.equal(decodeCp1251(saved), '[save]\r\nобъем котельной=500\r\nнизшая теплотворная способность=7950\r\n' +
        'КПД=90.5\r\nмощность котельной=1500\r\nкратность воздухообмена=2\r\n' +
        'Допустимая скорость воздуха в решетке=1.3\r\nКоэффиц.избытка воздуха за котлами=1.1\r\n' +
        'единицы мощности=кВт\r\nтип котлов=открытая\r\n');
      const reference = await zefCalc(zefCalcBinary, saved, room);
      assert.deepEqual(await pageRows(page), reference.pages);
    });
  });

  chromiumTest('a zef.ft saved with 12 in МВт comes back as 12 МВт in zef-calc', async () => {
    await withPage({}, async (page, opened) => {
      await calculateRoom(page, { texts: withText(0, '12'), unit: 1, chamber: 1 });
      await page.click('#save-inputs');
      const saved = await opened.downloaded('zef.ft');
      assert.ok(decodeCp1251(saved).endsWith('единицы мощности=МВт\r\nтип котлов=закрытая\r\n'), decodeCp1251(saved));
      const folder = await mkdtemp(join(tmpdir(), 'zef-ft-'));
      try {
        await writeFile(join(folder, 'zef.ft'), saved);
        const { stdout } = await run(zefCalcBinary, ['--inputs', join(folder, 'zef.ft')]);
        assert.match(stdout, /Котлы с закрытой камерой сгорания\n {2}Мощность котельной, Q: 12 МВт\n/);
        assert.deepEqual(await pageRows(page), pagesOfPrintout(stdout));
      } finally {
        await rm(folder, { recursive: true, force: true });
      }
    });
  });

  chromiumTest('a zef.ft written elsewhere loads into the page and saves back unchanged', async () => {
    const file = encodeCp1251('[other]\r\nkey=1\r\n[save]\r\nКПД=85\r\nобъем котельной=120,5\r\n');
    await withPage({}, async (page, opened) => {
      await openInputs(page, file);
      // A value that is no number (a decimal comma) is not shown, and kept as it was.
      assert.deepEqual(await fieldTexts(page), ['102', '85', '8000', '', '3', '1', '1.2']);
      await page.click('#save-inputs');
      const saved = decodeCp1251(await opened.downloaded('zef.ft'));
      assert.ok(saved.startsWith('[other]\r\nkey=1\r\n[save]\r\nКПД=85\r\nобъем котельной=120,5\r\n'), saved);
      assert.ok(saved.includes('мощность котельной=102\r\n'), 'the missing keys are added');
    });
  });

  test('the inputs are there again on the next visit', async () => {
    await withPage({}, async (page, opened) => {
      assert.deepEqual(await fieldTexts(page), defaults, 'the built-in defaults on a first visit');
      await typeInto(page, '#field-1', '88.5');
      await opened.reload();
      assert.deepEqual(await fieldTexts(page), withText(1, '88.5'));
    });
  });

  test('a bad input shows its message and leaves the earlier result', async () => {
    await withPage({}, async (page) => {
      const gas = async () => (await pageRows(page))['Общие'][0][1];
      const noUnit = await calculate(page, { unit: -1, chamber: 0 });
      assert.deepEqual(noUnit, [{ caption: 'ОШИБКА!!!', text: 'Выберите единицы мощности котельной.' }]);
      assert.equal(await gas(), '', 'nothing calculated without a unit');
      await calculate(page, { unit: 0, chamber: 0 });
      const good = await gas();
      await typeInto(page, '#field-1', '9,2,');
      assert.equal(await page.$eval('#field-1', (f) => f.value), '9.2', 'a second decimal mark is refused at the keystroke');
      await typeInto(page, '#field-1', '1e309');
      assert.equal(await page.$eval('#field-1', (f) => f.value), '1e30', 'a number beyond the double range is refused');
      const refused = await calculateRoom(page, { texts: withText(1, '0'), unit: 0, chamber: 0 });
      assert.deepEqual(refused, [{ caption: 'ОШИБКА!!!', text: 'КПД котельной должен быть больше нуля и не больше 100 %.' }]);
      assert.equal(await gas(), good, 'an impossible value calculates nothing');
      assert.equal(await page.$eval('#report', (b) => b.disabled), true, 'no report of a refused calculation');
      const failing = await calculateRoom(page, { texts: withText(3, '1e300'), unit: 0, chamber: 0 });
      assert.equal(failing.length, 5, 'one message for each failing step');
      assert.deepEqual(failing[0], { caption: 'ОШИБКА!!!', text: 'Проверьте правильность исходных данных!' });
      assert.equal(await page.$eval('#report', (b) => b.disabled), true, 'no report of a failed calculation');
    });
  });

  chromiumTest('the report is the last calculation\'s own: any change of an input disables it', async () => {
    await withPage({}, async (page, opened) => {
      // The button, and the link beside it.
    const reportable = async () => {
      const [button, link] = await page.$$eval(['#report', '#report-download'].join(','), (elements) => elements
        .map((e) => (e.tagName === 'A' ? e.hasAttribute('href') : !e.disabled)));
      assert.equal(button, link, 'the report link is usable exactly when the report button is');
      return button;
    };
      const changes = [
        ['a field', () => typeInto(page, '#field-1', '50')],
        ['the power unit', () => page.select('#power-unit', '1')],
        ['the boiler type', () => page.select('#boiler-type', '1')],
        ['a volume from the room\'s dimensions', async () => {
          await page.click('#room-volume-button');
          await page.click('#room-volume-calculate');
          await page.click('#room-volume-close');
        }],
        ['a zef.ft opened', () => openInputs(page, encodeCp1251('[save]\r\n'))],
      ];
      for (const [name, change] of changes) {
        await calculate(page, { unit: 0, chamber: 0 });
        assert.equal(await reportable(), true, name);
        await change();
        assert.equal(await reportable(), false, `${name} disables the report`);
      }
      await typeInto(page, '#field-1', '50');
      await calculate(page, { unit: 0, chamber: 0 });
      await page.click('#report-download');
      const report = decodeCp1251(await opened.downloaded('Отчетzef.doc'));
      assert.match(report, /max<\/sub> = 102 \* 859\.8 \/ \(50\/100 \* 8000\) = 21\.9/);
    });
  });

  test('a zef.ft with texts that are no numbers shows one notice naming their fields', async () => {
    const markup = '<img src=x onerror=alert(1)>';
    const file = encodeCp1251(`[save]\r\nкратность воздухообмена=${markup}\r\nКПД=9,2\r\n`);
    await withPage({}, async (page, opened) => {
      const notices = await openInputs(page, file);
      assert.equal(notices.length, 1);
      assert.equal(notices[0].caption, 'Внимание');
      assert.match(notices[0].text, /«КПД котельной \(котла\), %»: «9,2»/);
      assert.ok(notices[0].text.includes(`«Требуемый воздухообмен в котельной, (1/час)»: «${markup}»`), notices[0].text);
      assert.equal(await page.$$eval('img', (images) => images.length), 0, 'the text is shown as text');
      // Restored on the next visit: the notice again.
      await opened.reload();
      assert.equal((await closeMessages(page)).length, 1);
    });
  });

  // Only the values go into the browser's storage: a file of several MB opened leaves them kept
  // for the next visit. Where the storage refuses them, one message says so.
  test('the inputs of a large zef.ft are there again on the next visit', async () => {
    const filler = `; ${'x'.repeat(1000)}\r\n`.repeat(6000);
    await withPage({}, async (page, opened) => {
      assert.deepEqual(await openInputs(page, encodeCp1251(`[save]\r\nКПД=85\r\n${filler}`)), []);
      await opened.reload();
      assert.deepEqual(await closeMessages(page), []);
      assert.deepEqual(await fieldTexts(page), withText(1, '85'));
    });
  });

  test('inputs that the browser\'s storage refuses are told of once', async () => {
    const refuse = () => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    };
    await withPage({ beforeLoad: refuse }, async (page) => {
      assert.deepEqual(await openInputs(page, encodeCp1251('[save]\r\nКПД=85\r\n')), [{
        caption: 'ОШИБКА!!!',
        text: 'Не удалось сохранить исходные данные в браузере: его хранилище их не принимает (оно заполнено или '
          + 'отключено). Сохраните их в файл кнопкой «Сохранить zef.ft».',
      }]);
      await typeInto(page, '#field-1', '86');
      assert.deepEqual(await closeMessages(page), []);
      assert.deepEqual(await fieldTexts(page), withText(1, '86'));
    });
  });

  // A file whose encoding cannot be read faithfully gives the defaults with one warning naming
  // it, and is never written into: saving makes a new file.
  chromiumTest('a zef.ft that cannot be read faithfully is named once and not written into', async () => {
    // UTF-8 with a stray byte, then lines in Windows-1251 ("котел") that far outnumber its UTF-8 letters.
    const windows1251Lines = Array(40).fill([0xea, 0xee, 0xf2, 0xe5, 0xeb, 0x0d, 0x0a]).flat();
    const brokenUtf8 = Buffer.concat([Buffer.from('[save]\r\nКПД=85\r\n'), Buffer.from([0xff, 0x0d, 0x0a]),
      Buffer.from(windows1251Lines)]);
    await withPage({}, async (page, opened) => {
      const notices = await openInputs(page, brokenUtf8);
      assert.equal(notices.length, 1);
      assert.equal(notices[0].caption, 'Внимание');
      assert.ok(notices[0].text.startsWith('Файл исходных данных zef.ft не прочитан: в тексте UTF-8 есть байты'),
        notices[0].text);
      assert.deepEqual(await fieldTexts(page), defaults);
      await typeInto(page, '#field-1', '88');
      await page.click('#save-inputs');
      const saved = decodeCp1251(await opened.downloaded('zef.ft'));
      assert.ok(saved.startsWith('[save]\r\nобъем котельной=56\r\n'), saved);
      assert.ok(saved.includes('\r\nКПД=88\r\n'), saved);
    });
  });

  test('a typed or pasted decimal comma is the decimal point, thousands separators between groups of three go', async () => {
    const typed = [['1,2', '1.2'], ['0,8', '0.8'], ['3,5', '3.5'], ['1 500,5', '1500.5']];
    await withPage({}, async (page) => {
      const value = (selector) => page.$eval(selector, (f) => f.value);
      for (const [text, shown] of typed) {
        await typeInto(page, '#field-0', text);
        assert.equal(await value('#field-0'), shown, text);
      }
      // Pasted as a spreadsheet copies it: a no-break space between thousands.
      for (const pasted of ['1 500,5', '1\u00a0500,5']) {
        await page.$eval('#field-6', (field, text) => {
          field.focus();
          field.select();
          document.execCommand('insertText', false, text);
        }, pasted);
        assert.equal(await value('#field-6'), '1500.5', JSON.stringify(pasted));
      }
      // Digits grouped other than in thousands are refused, as a second decimal mark is.
      for (const pasted of ['12 34 5', '1 5000']) {
        await page.$eval('#field-6', (field, text) => {
          field.focus();
          field.select();
          document.execCommand('insertText', false, text);
        }, pasted);
        assert.equal(await value('#field-6'), '1500.5', JSON.stringify(pasted));
      }
      await page.click('#room-volume-button');
      for (const [i, [text]] of typed.entries()) await typeInto(page, `#room-${i}`, text);
      assert.deepEqual(await Promise.all([0, 1, 2, 3].map((i) => value(`#room-${i}`))), typed.map(([, shown]) => shown));
      for (const [i, text] of ['6', '4', '3,5', '10,5'].entries()) await typeInto(page, `#room-${i}`, text);
      await page.click('#room-volume-calculate');
      assert.deepEqual(await closeMessages(page), []);
      assert.equal(await value('#field-3'), '73.5');
    });
  });

  test('a room too large for every standard size says so, with a hint to raise the count where that helps', async () => {
    await withPage({}, async (page) => {
      const shown = (id) => page.$eval(id, (f) => [f.value, f.title]);
      await calculate(page, { unit: 0, chamber: 0 });
      const [, grilleHint] = await shown('#grille-size');
      assert.equal((await shown('#grille-size'))[0], '700х200');
      assert.equal((await shown('#grille-check'))[0], 'F1 = 0.1206 м2; решетка 700х200, 0.14 м2');
      await calculateRoom(page, { texts: withText(3, '4000'), unit: 0, chamber: 0 });
      assert.deepEqual(await shown('#grille-size'),
        ['не найден', 'Ни один стандартный размер решетки не подходит: увеличьте количество решеток.']);
      assert.deepEqual(await shown('#deflector-diameter'),
        ['не найден', 'Ни один стандартный диаметр дефлектора не подходит: увеличьте количество дефлекторов.']);
      await page.click('#tab-1');
      for (let n = 1; n < 4; ++n) await page.click('#grille-more');
      assert.notEqual((await shown('#grille-size'))[0], 'не найден', 'four grilles have a size');
      assert.equal((await shown('#grille-size'))[1], grilleHint, 'and the usual hint');
      assert.equal((await shown('#grille-check'))[0], 'F1 = 1.2039 м2; решетка 1200х1200, 1.44 м2');
      // Even four of the largest size are too small: the hints say what else can be done.
      await calculateRoom(page, { texts: withText(3, '12000'), unit: 0, chamber: 0 });
      await page.click('#tab-2');
      for (let n = 1; n < 4; ++n) await page.click('#deflector-more');
      assert.deepEqual(await shown('#grille-size'), ['не найден', 'Ни один стандартный размер решетки не покрывает эту '
        + 'площадь даже при 4 решетках: примените нестандартную решетку или предусмотрите больше проемов для притока воздуха.']);
      assert.deepEqual(await shown('#deflector-diameter'), ['не найден', 'Ни один стандартный диаметр дефлектора не '
        + 'подходит даже при 4 дефлекторах: примените нестандартный дефлектор или предусмотрите больше вытяжных шахт.']);
    });
  });

  test('the power unit and boiler type are kept with the inputs', async () => {
    await withPage({}, async (page, opened) => {
      const lists = () => Promise.all(['#power-unit', '#boiler-type'].map((id) => page.$eval(id, (list) => list.value)));
      assert.deepEqual(await lists(), ['-1', '-1'], 'nothing chosen on a first visit');
      await page.select('#power-unit', '1');
      await page.select('#boiler-type', '1');
      await opened.reload();
      assert.deepEqual(await lists(), ['1', '1'], 'the choices again on the next visit');
      await openInputs(page, encodeCp1251('[save]\r\nмощность котельной=12\r\nединицы мощности=Гкал/час\r\n'));
      assert.deepEqual(await lists(), ['3', '1'], 'a saved unit is chosen; a list without a saved choice keeps its own');
      await openInputs(page, encodeCp1251('[save]\r\nтип котлов=открытая\r\n'));
      assert.deepEqual(await lists(), ['3', '0']);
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

  test('the menu\'s two items show the windows\' help texts, side by side and read-only', async () => {
    const helps = [['#menu-about', '#help-about', 'STR2.txt'], ['#menu-licence', '#help-licence', 'STR1.txt']];
    await withPage({}, async (page) => {
      for (const [item, help, builtIn] of helps) {
        await page.click(item);
        const shown = await page.$eval(help, (dialog) => ({
          open: dialog.open,
          caption: dialog.querySelector('.caption span').textContent,
          text: dialog.querySelector('textarea').value,
          atStart: dialog.querySelector('textarea').scrollTop === 0,
        }));
        assert.deepEqual(shown, { open: true, caption: 'Помощь', text: await windowsHelpText(builtIn), atStart: true }, help);
      }
      assert.ok(await page.$eval('#help-about', (d) => d.open), 'both windows stay open');
      const text = () => page.$eval('#help-about textarea', (box) => box.value);
      const before = await text();
      await page.focus('#help-about textarea');
      await page.keyboard.type('x');
      await page.keyboard.press('Backspace');
      assert.equal(await text(), before, 'typing changes nothing');

      // Chosen again, the open window only comes to the front, above the other.
      const layer = (id) => page.$eval(id, (dialog) => Number(getComputedStyle(dialog).zIndex));
      await page.click('#menu-about');
      assert.ok(await layer('#help-about') > await layer('#help-licence'), 'the about window in front');
      assert.equal(await page.$$eval('dialog[open]', (dialogs) => dialogs.length), 2, 'still two windows');
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#help-about', (d) => d.open), false, 'Escape closes it');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-about', 'the focus goes back to its item');
    });
  });

  // Each window stands under its control, or above it where the screen has no room below, or, on
  // a screen too low for either, as low as it is seen whole; overlapping its control sideways,
  // wholly on the screen, the page not scrolled by opening it. An open window follows its control
  // when the screen's size changes.
  layoutTest('the small windows open beside their controls at a phone\'s and a desktop\'s width', async () => {
    const besideItsControl = async (page, control, dialog) => {
      const [around, placed, screen] = await page.evaluate((c, d) => [
        document.querySelector(c).getBoundingClientRect().toJSON(),
        document.querySelector(d).getBoundingClientRect().toJSON(),
        { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      ], control, dialog);
      const where = `${dialog} at ${JSON.stringify(placed)}, ${control} at ${JSON.stringify(around)}, `
        + `${screen.width}x${screen.height}`;
      const gap = Math.min(Math.abs(placed.top - around.bottom), Math.abs(around.top - placed.bottom));
      const roomBeside = around.bottom + placed.height + 4 <= screen.height || around.top - placed.height - 4 >= 0;
      if (roomBeside) assert.ok(gap <= 4, `${where}: right under or over its control`);
      assert.ok(placed.left < around.right && placed.right > around.left, `${where}: overlapping it sideways`);
      assert.ok(placed.left >= 0 && placed.right <= screen.width, `${where}: inside the screen's width`);
      assert.ok(placed.top >= 0 && placed.bottom <= screen.height, `${where}: inside the screen's height`);
    };
    const phone = { width: 360, height: 740 };
    const desktop = { width: 1280, height: 800 };
    const phoneTurned = { width: 740, height: 360 };
    const scrolled = (page) => page.evaluate(() => window.scrollY);
    await withPage(phone, async (page) => {
      for (const [control, dialog] of toolWindows) {
        for (const [before, after] of [[phoneTurned, phone], [phone, desktop], [desktop, phone]]) {
          await resize(page, before);
          await page.click(control);
          assert.equal(await scrolled(page), 0, `${dialog}: the page stays where it was`);
          await besideItsControl(page, control, dialog);
          await resize(page, after);
          await besideItsControl(page, control, dialog);
          await page.keyboard.press('Escape');
        }
      }
    });
  });

  // The calculator's frame has the window's proportions (351 x 550) and stands in the middle of
  // a wide screen, as large as the screen allows, with every tab's content inside it.
  layoutTest('a wide screen shows the calculator centred at the window\'s proportions', async () => {
    await withPage({}, async (page) => {
      for (const [width, height] of [[1280, 800], [1920, 1080], [600, 1000]]) {
        await resize(page, { width, height });
        for (const tab of ['#tab-0', '#tab-1', '#tab-2', '#tab-3']) {
          await page.click(tab);
          const frame = await page.$eval('.window', (w) => ({
            ...w.getBoundingClientRect().toJSON(), overflow: w.scrollHeight - w.clientHeight,
          }));
          const where = `${width}x${height} ${tab}: ${JSON.stringify(frame)}`;
          assert.ok(Math.abs(frame.width / frame.height - 351 / 550) < 0.01, `${where}: the window's proportions`);
          assert.ok(Math.abs(frame.left - (width - frame.right)) <= 1, `${where}: centred across`);
          assert.ok(Math.abs(frame.top - (height - frame.bottom)) <= 1, `${where}: centred down`);
          assert.ok(frame.left >= 0 && frame.right <= width, `${where}: inside the screen`);
          assert.ok(frame.height >= 0.9 * height || frame.width >= 0.9 * width, `${where}: filling the screen`);
          assert.ok(frame.overflow <= 0, `${where}: its content inside it`);
        }
      }
    });
  });

  chromiumTest('on a phone\'s width nothing sticks out sideways', async () => {
    await withPage({ width: 360, height: 740 }, async (page) => {
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      assert.ok(overflow <= 0, `the page is ${overflow}px wider than the screen`);
      const inside = await page.$$eval('input, select, button', (elements) => elements
        .filter((e) => e.offsetParent !== null)
        .every((e) => e.getBoundingClientRect().right <= window.innerWidth));
      assert.ok(inside, 'every control lies within the screen');
    });
  });

  chromiumTest('"Вывести отчет на печать" prints the report\'s own HTML: one A4 page with the room\'s numbers', async () => {
    const room = rooms.find((r) => r.report);
    // Headless Chromium has no print dialog: print() only counts, in the page and in its frames.
    const countPrints = () => { window.print = () => { window.zefPrints = (window.zefPrints ?? 0) + 1; }; };
    await withPage({ beforeLoad: countPrints }, async (page) => {
      await enterRoom(page, room);
      await page.click('#report');
      await page.waitForFunction(() => document.getElementById('print-view')?.contentWindow?.zefPrints === 1);
      const shown = await page.$eval('#print-view', (view) => view.srcdoc);
      const reference = await zefCalc(zefCalcBinary, room.inputs, room, { report: true });
      assert.equal(shown, decodeCp1251(reference.report), 'the report\'s bytes, read as Windows-1251');
      assert.equal(await page.evaluate(() => window.zefPrints), undefined, 'the page itself is not printed');

      const printed = await printToText(page, shown);
      assert.equal(printed.pages, 1);
      // The gas, combustion air and supply air, and the grille's free section: the results the report states.
      const numbers = [...reference.pages['Общие'].slice(0, 3), reference.pages['Жалюз. решетка'][0]].map(([, value]) => value);
      for (const number of numbers) assert.ok(printed.text.includes(number), `${number} is printed`);

      await page.click('#report');
      await page.waitForFunction(() => document.getElementById('print-view').contentWindow.zefPrints === 1);
      assert.equal(await page.$$eval('iframe', (frames) => frames.length), 1, 'a new press replaces the view');
    });
  });

  // Ctrl+P prints the page with its print style: the note alone, as the print button prints it,
  // or, with no report of these inputs, the notice that says so; never the calculator.
  printStyleTest('printing the page prints the note of the last calculation, or the notice without one', async () => {
    const room = rooms.find((r) => r.report);
    const notice = 'Отчет печатается по последнему расчету, а расчета по этим исходным данным нет: '
      + 'нажмите «Расчитать» и напечатайте страницу снова.';
    const words = (text) => text.split(/\s+/).filter(Boolean).join(' ');
    await withPage({}, async (page) => {
      // Shown for print: nothing but the note, even with a window open.
      const printed = async () => {
        await page.emulateMediaType('print');
        const shown = await page.evaluate(() => ({
          others: [...document.body.children].filter((e) => e.id !== 'print-note' && e.getClientRects().length > 0)
            .map((e) => e.id || e.className),
          note: document.getElementById('print-note').innerText,
        }));
        await page.emulateMediaType(null);
        assert.deepEqual(shown.others, [], 'nothing of the calculator is printed');
        return { ...shown, pdf: await pageToText(page) };
      };
      await page.click('#room-volume-button');
      const before = await printed();
      assert.equal(words(before.note), notice, 'before a calculation');
      assert.equal(before.pdf.pages, 1);
      assert.equal(words(before.pdf.text), notice);

      await enterRoom(page, room);
      const reference = await zefCalc(zefCalcBinary, room.inputs, room, { report: true });
      const byTheButton = await printToText(page, decodeCp1251(reference.report));
      const note = await printed();
      assert.equal(note.pdf.pages, 1, 'one A4 page');
      assert.equal(words(note.pdf.text), words(byTheButton.text), 'the print button\'s note, word for word');

      await typeInto(page, '#field-1', '50');
      assert.equal(words((await printed()).note), notice, 'after an input changed');
    });
  });

  chromiumTest('the four tabs stand on one row at a phone\'s, a tablet\'s and a desktop\'s width', async () => {
    const folder = process.env.ZEF_SCREENSHOTS;
    await mkdir(folder, { recursive: true });
    for (const width of [360, 768, 1280]) {
      await withPage({ width, height: 800 }, async (page) => {
        await page.screenshot({ path: join(folder, `page-${target.key}-${width}.png`) });
        const tops = await page.$$eval('[role="tab"]', (tabs) => tabs.map((tab) => tab.getBoundingClientRect().top));
        assert.equal(tops.length, 4);
        assert.ok(tops.every((top) => top === tops[0]), `${width} px: the tabs' tops ${tops}`);
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `${width} px: the page is ${overflow}px wider than the screen`);
      });
    }
  });
}

// A document printed to PDF on A4, as Chromium prints it: its number of pages and its text.
async function printToText(page, html) {
  const printer = await page.browserContext().newPage();
  try {
    await printer.setContent(html);
    return await pageToText(printer);
  } finally {
    await printer.close();
  }
}

// The page printed to PDF on A4, as Ctrl+P prints it: its number of pages and its text.
async function pageToText(page) {
  const folder = await mkdtemp(join(tmpdir(), 'zef-print-'));
  try {
    const pdf = join(folder, 'printed.pdf');
    await writeFile(pdf, await page.pdf({ format: 'A4' }));
    const info = (await run('pdfinfo', [pdf])).stdout;
    const text = (await run('pdftotext', ['-layout', pdf, '-'])).stdout;
    return { pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]), text };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
