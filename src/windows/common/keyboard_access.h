// Keyboard and screen-reader access for every window of the program besides
// the calculator window: each button, check box, option, tab and labelled
// field gets a mnemonic of its own (Alt and the underlined character), and a
// label standing on the line just left of a field names that field.
#pragma once

class QObject;
class QWidget;

namespace jl {

// Gives `window` its mnemonics and label buddies. Captions that carry a
// mnemonic keep it; the others get the first letter or digit that no other
// control of the window uses, preferring the starts of words. Running it
// again changes nothing.
void GiveKeyboardAccess(QWidget* window);

// While `owner` lives, every window of the application gets
// GiveKeyboardAccess when it or a part of it is shown; menus and main windows
// (the calculator window, whose keys are typed) excepted.
void GiveKeyboardAccessToEveryWindow(QObject* owner);

}  // namespace jl
