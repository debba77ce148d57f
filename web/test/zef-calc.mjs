// The headless calculator zef-calc, the reference the page must agree with, and the shared table
// of rooms that every front end calculates alike.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
const unitOptions = ['kW', 'MW', 'kcal/h', 'Gcal/h'];
// The zef-calc options of the page's source fields #field-0 to #field-6, top to bottom.
export const fieldOptions = ['power', 'efficiency', 'heating-value', 'volume', 'air-exchange', 'velocity', 'excess-air'];
const roomsTable = join(dirname(fileURLToPath(import.meta.url)), '../../tests/support/front-end-rooms.txt');

// Windows-1251, the code page of zef.ft, from the browser-standard decoder's table.
const decoder = new TextDecoder('windows-1251');
const encoding = new Map(Array.from({ length: 256 }, (_, byte) => [decoder.decode(Uint8Array.of(byte)), byte]));
export const encodeCp1251 = (text) => Uint8Array.from(text, (c) => encoding.get(c) ?? 0x3f);
export const decodeCp1251 = (bytes) => decoder.decode(bytes);

// The rooms of tests/support/front-end-rooms.txt, each with the zef.ft it starts from.
export async function frontEndRooms() {
  const lines = (await readFile(roomsTable, 'utf8')).split('\n');
  return lines.filter((line) => line && !line.startsWith('#')).map((line) => {
    const [name, unit, chamber, grilles, deflectors, report, ...more] = line.split('\t');
    const saved = more.filter((field) => !field.startsWith('--'));
    // Texts typed into source fields: [option, text], the option zef-calc sets the field with.
    const typed = more.filter((field) => field.startsWith('--'))
      .map((field) => [field.slice(2, field.indexOf('=')), field.slice(field.indexOf('=') + 1)]);
    return {
      name, unit: Number(unit), chamber: Number(chamber), grilles: Number(grilles),
      deflectors: Number(deflectors), report: report === 'report', refused: report === 'refused', typed,
      inputs: encodeCp1251(['[save]', ...saved].map((l) => `${l}\r\n`).join('')),
    };
  });
}

// A printout's result pages: a line without indent names a page, "  caption: text" is a row.
export function pagesOfPrintout(printed) {
  const pages = {};
  let rows = null;
  for (const line of printed.split('\n').filter(Boolean)) {
    if (!line.startsWith('  ')) {
      rows = line === 'Исходные данные' ? null : (pages[line] = []);
    } else if (rows) {
      const colon = line.indexOf(': ');
      rows.push([line.slice(2, colon), line.slice(colon + 2)]);
    }
  }
  return pages;
}

// zef-calc on a room's zef.ft bytes with its choices: its result pages, its messages (the lines
// on standard error that are the window's boxes), its warnings (saved values that are no
// numbers), its exit status, and the report it wrote when `report` is set (null when it wrote
// none).
export async function zefCalc(binary, inputs, room, { report = false } = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'zef-calc-'));
  try {
    const file = join(folder, 'zef.ft');
    await writeFile(file, inputs);
    const args = ['--inputs', file, '--unit', unitOptions[room.unit], '--chamber', room.chamber === 1 ? 'closed' : 'open',
      '--grilles', String(room.grilles), '--deflectors', String(room.deflectors),
      ...(room.typed ?? []).flatMap(([option, text]) => [`--${option}`, text])];
    if (report) args.push('--report', join(folder, 'report.doc'));
    const result = await run(binary, args, { cwd: folder }).catch((failure) => failure);
    const lines = result.stderr.split('\n').filter(Boolean);
    const warnings = lines.filter((line) => line.startsWith('zef-calc: warning: '));
    const messages = lines.filter((line) => !warnings.includes(line) &&
      !line.startsWith('zef-calc: not calculated: ') && !line.startsWith('zef-calc: no report'));
    const written = report ? await readFile(join(folder, 'report.doc')).catch(() => null) : null;
    return { pages: pagesOfPrintout(result.stdout), messages, warnings, status: result.code ?? 0, report: written };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
