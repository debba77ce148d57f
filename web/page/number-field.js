// A field in which only a number, or the beginning of one, can stand. After every change the
// core judges the new text: "accept" (a number: remembered with its caret), "unfinished" (the
// beginning of a number: kept) or "revert" (refused: the last accepted text and caret come back).
//
// `enter(text)` judges a typed text and returns the verdict; `accepted()` gives the text the
// field is to show after a refusal.
function makeNumberField(input, enter, accepted) {
  let lastCaret = input.value.length;
  input.addEventListener('input', () => {
    const verdict = enter(input.value);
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
function makeLocalNumberField(input, judgeText) {
  let lastAccepted = input.value;
  return makeNumberField(input, (text) => {
    const verdict = judgeText(text);
    if (verdict === 'accept') lastAccepted = text;
    return verdict;
  }, () => lastAccepted);
}
