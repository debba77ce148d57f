// "Вывести отчет на печать": the report's own HTML, the bytes of Отчетzef.doc read as the
// Windows-1251 text they are, shown in a print view (a frame of the page, out of sight) whose
// own print dialog then opens. A new press replaces the view.
const reportDecoder = new TextDecoder('windows-1251');

function printReport(bytes) {
  document.getElementById('print-view')?.remove();
  const view = document.createElement('iframe');
  view.id = 'print-view';
  view.title = 'Отчет';
  view.className = 'print-view';
  view.addEventListener('load', () => view.contentWindow.print(), { once: true });
  view.srcdoc = reportDecoder.decode(bytes);
  document.body.append(view);
}

// Printing the page itself (Ctrl+P, the browser's menu) prints what the print button prints: the
// page's print style shows only #print-note, which holds the report's own HTML (`bytes`, its
// style sheet for print only, so that it never touches the page on the screen), or, with no
// report (null: no calculation, or inputs changed since), the notice that says how to get one.
const printNote = document.getElementById('print-note');
const printNotice = [...printNote.childNodes];
let printedReport = null;

function showPrintNote(bytes) {
  const report = bytes === null ? null : reportDecoder.decode(bytes);
  if (report === printedReport) return;
  printedReport = report;
  if (report === null) {
    printNote.replaceChildren(...printNotice);
    printNote.removeAttribute('lang');
    return;
  }
  const note = new DOMParser().parseFromString(report, 'text/html');
  const style = document.createElement('style');
  style.media = 'print';
  style.textContent = [...note.querySelectorAll('style')].map((sheet) => sheet.textContent).join('\n');
  printNote.lang = note.body.lang;
  printNote.replaceChildren(style, ...note.body.childNodes);
}
