// The headless calculator zef-calc, the reference the page must agree with.
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const unitOptions = ['kW', 'MW', 'kcal/h', 'Gcal/h'];
// The keys of zef.ft in the order the program writes them, each with the index of its field on
// the page (top to bottom: power, efficiency, heating value, volume, air exchange, velocity,
// excess air).
const inputKeys = [
  ['объем котельной', 3], ['низшая теплотворная способность', 2], ['КПД', 1], ['мощность котельной', 0],
  ['кратность воздухообмена', 4], ['Допустимая скорость воздуха в решетке', 5],
  ['Коэффиц.избытка воздуха за котлами', 6],
];

// Windows-1251, the code page of zef.ft, from the browser-standard decoder's table.
const decoder = new TextDecoder('windows-1251');
const encoding = new Map(Array.from({ length: 256 }, (_, byte) => [decoder.decode(Uint8Array.of(byte)), byte]));
export const encodeCp1251 = (text) => Uint8Array.from(text, (c) => encoding.get(c) ?? 0x3f);
export const decodeCp1251 = (bytes) => decoder.decode(bytes);

// A zef.ft as the window writes it, with the seven source texts of a room (top to bottom).
export function savedInputsOf(texts) {
  const lines = ['[save]', ...inputKeys.map(([key, field]) => `${key}=${texts[field]}`)];
  return encodeCp1251(lines.map((line) => `${line}\r\n`).join(''));
}

// zef-calc's results for a saved inputs file, a unit and a chamber: {name: text}, and its exit
// status and error output.
export async function zefCalc(binary, inputs, room) {
  const folder = await mkdtemp(join(tmpdir(), 'zef-calc-'));
  try {
    const file = join(folder, 'zef.ft');
    await writeFile(file, inputs);
    const args = ['--unit', unitOptions[room.unit], '--boiler', room.chamber === 1 ? 'closed' : 'open', '--inputs', file];
    const result = await run(binary, args).catch((failure) => failure);
    const values = {};
    for (const line of result.stdout.split('\n')) {
      const at = line.lastIndexOf(' = ');
      if (at > 0) values[line.slice(0, at)] = line.slice(at + 3);
    }
    return { values, status: result.code ?? 0, stderr: result.stderr };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
