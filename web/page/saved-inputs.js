// The saved inputs of this browser: a zef.ft of the seven source values alone (Windows-1251
// INI), kept in the local storage one character per byte. Only those few lines: a large file the
// user opened is kept by the page while it is open, not in the storage, which holds a few MB.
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

// False when the storage refuses them (full, or switched off).
function storeInputs(bytes) {
  try {
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    localStorage.setItem(inputsKey, text);
    return true;
  } catch {
    return false;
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
