// Our INI file format for QSettings: every value is plain text. QSettings
// keeps the locking and the atomic replacement of the file; this reader and
// writer only turn lines into keys and text and back, and never decode a
// value as a serialised object.
#pragma once

#include <QSettings>

namespace jl {

// The format, registered with QSettings on first use (file extension "ini").
//
// Reading: "[Section]" lines open a section, whose name compares without
// regard to case ("[settings]" is "[Settings]"); "key=value" lines give a key
// and its text, with blanks around both trimmed; a value in double quotes
// keeps its blanks and may carry \" \\ \n \r escapes. Keys may carry %XX
// escapes. A byte-order mark, comment lines (";" or "#"), lines without "=",
// sections and keys holding "/" or "\" (the store's own separators) and
// damaged bytes are passed over: a damaged file still reads, and what
// could be read is kept. Lines in UTF-8 or, failing that, Latin-1.
//
// Writing: UTF-8, one "[Section]" per section, keys as they are (a "%",
// "=" or a line break in a key as %XX), values as they are unless blanks at
// either end, a leading quote, a backslash or a line break call for quotes.
QSettings::Format PlainIniFormat();

// The one spelling of a section: first letter upper case, the rest lower.
QString IniSectionName(QString name);

}  // namespace jl
