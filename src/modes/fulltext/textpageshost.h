#pragma once

class Form1;

namespace fulltext {

class TextPages;

// Creates the full-text and recall pages on the main window and joins them to the other
// subsystems: their procedures by name, the window layout's placers, the lesson session,
// the sound's read watcher, the delay timers and the menu holder's items. Run before the
// study modes are created, which host the two page panels.
TextPages *attachTextPages(Form1 &form);

} // namespace fulltext
