// A field in which only a number, or the beginning of one, can stand. A typed or pasted decimal
// comma or thousands separator is shown at once as the core takes it (fieldInput: "1 500,5" shows
// "1500.5"). After every change the core judges the new text: "accept" (a number: remembered with its caret), "unfinished" (the
// beginning of a number: kept) or "revert" (refused: the last accepted text and caret come back).
// A pasted text that is no number is refused as a refused keystroke is, and nothing is said, as in
// the windows (calc/widgets/NumberField.h).
//
// `fieldInput(text)` is the core's NumberFieldInput; `enter(text)` judges a typed text and returns
// the verdict; `accepted()` gives the text the field is to show after a refusal.
function makeNumberField(input, fieldInput, enter, accepted) {
  let lastCaret = input.value.length;
  input.addEventListener('input', () => {
    const typed = input.value;
    const text = fieldInput(typed);
    if (text !== typed) {
      // The caret keeps its place before the characters that followed it.
      const afterCaret = fieldInput(typed.slice(input.selectionStart ?? typed.length));
      input.value = text;
      const caret = Math.max(0, text.length - afterCaret.length);
      input.setSelectionRange(caret, caret);
    }
    const verdict = enter(text);
    if (verdict === 'accept') {
      lastCaret = input.selectionStart ?? input.value.length;
    } else if (verdict === 'revert') {
      input.value = accepted();
      input.setSelectionRange(lastCaret, lastCaret);
    }
  });
  return {
    // A text the program puts into the field (already judged by the core).
    show(text) {
      input.value = text;
      lastCaret = text.length;
    },
  };
}

// A number field whose text publishes nothing: the room volume window's fields.
function makeLocalNumberField(input, fieldInput, judgeText) {
  let lastAccepted = input.value;
  return makeNumberField(input, fieldInput, (text) => {
    const verdict = judgeText(text);
    if (verdict === 'accept') lastAccepted = text;
    return verdict;
  }, () => lastAccepted);
}
