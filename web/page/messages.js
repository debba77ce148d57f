// The window's message boxes: a caption, a text and one OK button, shown one after the other.
const dialog = document.getElementById('message');
const caption = document.getElementById('message-caption');
const text = document.getElementById('message-text');

function showOne(message) {
  return new Promise((resolve) => {
    caption.textContent = message.caption;
    text.textContent = message.text;
    dialog.addEventListener('close', resolve, { once: true });
    dialog.dataset.shown = String(Number(dialog.dataset.shown ?? 0) + 1);  // tells one box from the next
    dialog.showModal();
  });
}

// Resolves once the user has closed every message of the list.
export async function showMessages(messages) {
  for (const message of messages) {
    await showOne(message);
  }
}
