// The page's wiring: every user action goes to the core (createZefCore, the calculator's C++ core
// compiled to WebAssembly), and the texts that come back are shown. Nothing is computed here.
//
// The build joins the loader of the core, the page's other scripts and this one into one classic
// script, this one last, all inside one async function: hence the await at the top.

// The served page has begun compiling the core's WebAssembly in its head: the core is made from
// that module. zef.html carries the core inside its script, and the loader takes it from there.
function coreOptions() {
  const compiling = window.zefCoreCompiling;
  if (!compiling) return {};
  return {
    instantiateWasm(imports, receive) {
      compiling.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
      return {};
    },
  };
}

const core = await createZefCore(coreOptions());
const byId = (id) => document.getElementById(id);

// The core's orders: the source fields top to bottom ("field-0" ...), the result tabs left to
// right ("tab-0", "page-0" ...).
const { SourceField, ResultTab } = core;
const sourceFieldOrder = Object.values(SourceField.values);
const resultTabOrder = Object.values(ResultTab.values);
const boilerType = byId('boiler-type');
const powerUnit = byId('power-unit');
const calculateButton = byId('calculate');
const reportButton = byId('report');
const reportLink = byId('report-download');
// The result pages' fields, page by page, top to bottom: the rows of the core's result pages.
const resultFields = resultTabOrder.map((tab) => [...byId(`page-${tab.value}`).querySelectorAll('input.result')]);
const spinButtons = ['grille-fewer', 'grille-more', 'deflector-fewer', 'deflector-more'].map(byId);

let calculator;
let inputsBytes;

const sourceFields = sourceFieldOrder.map((field) => makeNumberField(
  byId(`field-${field.value}`),
  core.numberFieldInput,
  (text) => {
    const verdict = calculator.enterFieldText(field, text);
    if (verdict === 'accept') keepInputs();
    showReportState();
    return verdict;
  },
  () => calculator.fieldText(field)));

// The seven source values and the two choices go into this browser's storage after every
// change, so that they are there on the next visit whatever way the page is left; the opened
// file, with every other line of it, stays in `inputsBytes` for "Сохранить zef.ft". Where the
// storage refuses them, the user hears of it once, as the window tells of a file it cannot write.
let storageRefusalShown = false;
function keepInputs() {
  inputsBytes = calculator.saveInputs(inputsBytes);
  if (storeInputs(calculator.saveInputs(new Uint8Array())) || storageRefusalShown) return;
  storageRefusalShown = true;
  showMessages(calculator.storageRefused());
}

// The report button is usable only while the last calculation belongs to the inputs: any change
// of a source input after it disables the button until the next calculation.
function showReportState() {
  showReportReady(calculator.reportReady());
}

// The link to the report file is a link only while the report button may be pressed, and the
// page prints that report.
function showReportReady(ready) {
  reportButton.disabled = !ready;
  if (ready) reportLink.href = '#';
  else reportLink.removeAttribute('href');
  reportLink.setAttribute('aria-disabled', String(!ready));
  showPrintNote(ready ? calculator.reportBytes() : null);
}

// Starts a calculator as the program starts: the saved inputs loaded, the fields filled, the
// result pages as before any calculation. The lists show the choices saved with the inputs; a
// list whose choice was not saved keeps what the user chose. Returns the
// notice of saved values that are no numbers, for the caller to show.
function start(bytes) {
  calculator?.delete();
  calculator = new core.Calculator();
  inputsBytes = bytes;
  const notices = calculator.loadInputs(bytes);
  sourceFields.forEach((field, i) => field.show(calculator.fieldText(sourceFieldOrder[i])));
  const savedUnit = calculator.chosenPowerUnit();
  if (savedUnit >= 0) powerUnit.value = String(savedUnit);
  else calculator.setPowerUnit(Number(powerUnit.value));
  const savedType = calculator.chosenBoilerType();
  if (savedType >= 0) boilerType.value = String(savedType);
  else calculator.setBoilerType(Number(boilerType.value));
  for (const field of resultFields.flat()) field.value = field.defaultValue;
  for (const button of spinButtons) button.disabled = true;
  showReportReady(false);
  document.body.dataset.starts = String(Number(document.body.dataset.starts ?? 0) + 1);
  return notices;
}

function showResults() {
  calculator.resultTexts().forEach((texts, page) => {
    texts.forEach((text, row) => { resultFields[page][row].value = text; });
  });
  // While no standard size fits, the size field's hint says to raise the count.
  calculator.resultHints().forEach((hints, page) => {
    hints.forEach((hint, row) => {
      const field = resultFields[page][row];
      field.dataset.hint ??= field.title;
      field.title = hint || field.dataset.hint;
    });
  });
}

async function calculate() {
  const outcome = calculator.calculate();
  await showMessages(outcome.messages);
  showResults();
  for (const button of spinButtons) button.disabled = false;
  // After a failed step the results mix new values with stale ones: no report of them.
  showReportState();
  performance.mark('zef-results-shown');
  document.body.dataset.calculations = String(Number(document.body.dataset.calculations ?? 0) + 1);
}

// The count selectors: one step down or up from the count shown; the core keeps it within 1 to 4.
// The report states the counts and their proposals.
function changeGrilleCount(step) {
  calculator.chooseGrilleCount(Number(byId('grille-count').value) + step);
  showResults();
  showReportState();
}

async function changeDeflectorCount(step) {
  const messages = calculator.chooseDeflectorCount(Number(byId('deflector-count').value) + step);
  await showMessages(messages);
  showResults();
  showReportState();
}

// The tab strip is one stop of the keyboard's path, as in the window: Tab reaches the selected
// tab, the arrow keys (and Home, End) choose another, and the next Tab goes on into its page.
function showPage(index) {
  for (const { value: i } of resultTabOrder) {
    const tab = byId(`tab-${i}`);
    tab.setAttribute('aria-selected', String(i === index));
    tab.tabIndex = i === index ? 0 : -1;
    byId(`page-${i}`).hidden = i !== index;
  }
}

function selectedTab() {
  const selected = resultTabOrder.find(({ value }) => byId(`tab-${value}`).getAttribute('aria-selected') === 'true');
  return (selected ?? ResultTab.General).value;
}

const tabCount = resultTabOrder.length;
const tabKeys = {
  ArrowRight: (i) => (i + 1) % tabCount,
  ArrowLeft: (i) => (i + tabCount - 1) % tabCount,
  Home: () => 0,
  End: () => tabCount - 1,
};

function moveTab(event) {
  const next = tabKeys[event.key];
  if (!next) return;
  event.preventDefault();
  const index = next(selectedTab());
  showPage(index);
  byId(`tab-${index}`).focus();
}

// The room volume window does not block the page; it opens with the focus in its first field.
// Its four fields publish nothing; a computed volume goes to the room volume field first, then
// into the window's own result field.
const roomFields = Array.from({ length: core.roomVolumeFieldCount }, (_, i) => byId(`room-${i}`));
roomFields.forEach((input) => makeLocalNumberField(input, core.numberFieldInput, core.judgeText));
const showRoomVolume = makeToolWindow(byId('room-volume'), byId('room-volume-button'), () => roomFields[0]);

// The help windows "Помощь": the description of the program and the licence agreement, the
// core's built-in texts, put into their text boxes when first opened.
function makeHelpWindow(name, text) {
  const box = byId(`help-${name}-text`);
  const show = makeToolWindow(byId(`help-${name}`), byId(`menu-${name}`), () => box);
  return () => {
    if (!box.value) {
      box.value = text();
      box.setSelectionRange(0, 0);  // read from its beginning
    }
    show();
  };
}

async function computeRoomVolume() {
  const outcome = calculator.computeRoomVolume(...roomFields.map((input) => input.value));
  await showMessages(outcome.messages);
  if (outcome.volume === null) return;
  sourceFields[SourceField.RoomVolume.value].show(calculator.fieldText(SourceField.RoomVolume));
  keepInputs();
  showReportState();
  byId('room-volume-result').value = outcome.volume;
}

async function openInputs(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const notices = start(bytes);
  keepInputs();
  await showMessages(notices);
}

// The two choices are kept with the seven values.
boilerType.addEventListener('change', () => {
  calculator.setBoilerType(Number(boilerType.value));
  keepInputs();
  showReportState();
});
powerUnit.addEventListener('change', () => {
  calculator.setPowerUnit(Number(powerUnit.value));
  keepInputs();
  showReportState();
});
calculateButton.addEventListener('click', calculate);
reportButton.addEventListener('click', () => printReport(calculator.reportBytes()));
reportLink.addEventListener('click', (event) => {
  event.preventDefault();
  if (calculator.reportReady()) download(calculator.reportBytes(), 'Отчетzef.doc', 'application/msword');
});
byId('grille-fewer').addEventListener('click', () => changeGrilleCount(-1));
byId('grille-more').addEventListener('click', () => changeGrilleCount(+1));
byId('deflector-fewer').addEventListener('click', () => changeDeflectorCount(-1));
byId('deflector-more').addEventListener('click', () => changeDeflectorCount(+1));
for (const { value: i } of resultTabOrder) byId(`tab-${i}`).addEventListener('click', () => showPage(i));
document.querySelector('[role="tablist"]').addEventListener('keydown', moveTab);
byId('room-volume-button').addEventListener('click', showRoomVolume);
byId('menu-about').addEventListener('click', makeHelpWindow('about', core.aboutText));
byId('menu-licence').addEventListener('click', makeHelpWindow('licence', core.licenceText));
byId('room-volume-calculate').addEventListener('click', computeRoomVolume);
byId('open-inputs').addEventListener('change', (event) => {
  const [file] = event.target.files;
  event.target.value = '';
  if (file) openInputs(file);
});
byId('save-inputs').addEventListener('click', () => download(calculator.saveInputs(inputsBytes), 'zef.ft', 'application/octet-stream'));

const restoredNotices = start(storedInputs());
calculateButton.disabled = false;
performance.mark('zef-ready');
document.body.dataset.ready = 'true';
showMessages(restoredNotices);
// After the page's own loading, so that the worker's first fetches wait behind it.
if (document.readyState === 'complete') keepForOffline();
else window.addEventListener('load', keepForOffline, { once: true });
