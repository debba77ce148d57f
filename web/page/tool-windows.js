// The page's small windows (the room volume window and the two help windows): dialogs that do not
// block the page, each opened beside the control that opens it, kept inside the screen, brought
// to the front when opened again, closed with Escape or their close button, and giving the focus
// back to the control that was focused when they opened.

const windowGap = 2;  // px between the opening control and its window, and at the screen's edge
let frontLayer = 1;

// Places `dialog` (shown, positioned absolutely in the document) under `anchor`, its left edge
// at the anchor's, moved left as far as needed to stay on the screen; above the anchor where the
// screen has no room for it below but has above; where it has room on neither side, as low as the
// screen shows it whole.
function placeBeside(dialog, anchor) {
  const around = anchor.getBoundingClientRect();
  const size = dialog.getBoundingClientRect();
  const screenWidth = document.documentElement.clientWidth;
  const screenHeight = document.documentElement.clientHeight;
  const left = Math.max(windowGap, Math.min(around.left, screenWidth - size.width - windowGap));
  const below = around.bottom + windowGap;
  const above = around.top - windowGap - size.height;
  const lowest = screenHeight - windowGap - size.height;
  let top = below;
  if (below > lowest) top = above >= windowGap ? above : Math.max(windowGap, lowest);
  dialog.style.left = `${left + window.scrollX}px`;
  dialog.style.top = `${top + window.scrollY}px`;
}

// Makes `dialog` a small window opened by `anchor`. Returns the function that opens it: shown
// beside the anchor, or, already open, only brought to the front; the focus then goes to
// `focusTarget()` (default: the window itself). While open, it follows its anchor when the page's
// layout changes (the screen turned or resized).
function makeToolWindow(dialog, anchor, focusTarget = () => dialog) {
  let opener = null;
  const follow = () => placeBeside(dialog, anchor);
  dialog.addEventListener('close', () => {
    window.removeEventListener('resize', follow);
    if (opener?.isConnected) opener.focus();
    opener = null;
  });
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') dialog.close();
  });
  dialog.querySelector('.close').addEventListener('click', () => dialog.close());
  return () => {
    if (!dialog.open) {
      opener = document.activeElement;
      // Showing focuses the window where it stands before it is placed, which would scroll the
      // page there: the page stays where the user had it.
      const [x, y] = [window.scrollX, window.scrollY];
      dialog.show();
      window.scrollTo(x, y);
      placeBeside(dialog, anchor);
      window.addEventListener('resize', follow);
    }
    dialog.style.zIndex = String(++frontLayer);
    focusTarget().focus();
  };
}
