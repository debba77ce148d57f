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
