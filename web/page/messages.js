// The window's message boxes: a caption, a text and one OK button, shown one after the other.
const messageBox = document.getElementById('message');
const messageCaption = document.getElementById('message-caption');
const messageText = document.getElementById('message-text');

function showOneMessage(message) {
  return new Promise((resolve) => {
    messageCaption.textContent = message.caption;
    messageText.textContent = message.text;
    // Escape or OK closes the box, and the focus goes back where it was.
    const opener = document.activeElement;
    messageBox.addEventListener('close', () => {
      if (opener?.isConnected && opener !== document.body) opener.focus();
      resolve();
    }, { once: true });
    messageBox.dataset.shown = String(Number(messageBox.dataset.shown ?? 0) + 1);  // tells one box from the next
    messageBox.showModal();
  });
}

// Resolves once the user has closed every message of the list. Lists asked for while a box is
// open wait their turn, so that one box is shown at a time.
let messagesShown = Promise.resolve();
function showMessages(messages) {
  const turn = messagesShown.then(async () => {
    for (const message of messages) {
      await showOneMessage(message);
    }
  });
  messagesShown = turn.catch(() => {});
  return turn;
}
