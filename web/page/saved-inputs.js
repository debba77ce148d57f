// The saved inputs file "zef.ft" of this browser: its bytes (Windows-1251 INI) kept in the local
// storage, one character per byte, so that every line of a loaded file survives as it was.
const inputsKey = 'zef.ft';

function storedInputs() {
  try {
    const text = localStorage.getItem(inputsKey);
    if (text === null) return new Uint8Array();
    return Uint8Array.from(text, (c) => c.charCodeAt(0));
  } catch {
    return new Uint8Array();  // storage switched off: the built-in defaults
  }
}

function storeInputs(bytes) {
  try {
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    localStorage.setItem(inputsKey, text);
  } catch {
    // Storage full or switched off: the inputs are not kept, as with a folder that cannot be written.
  }
}

// Offers bytes to the user as a file to save.
function download(bytes, fileName, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
