// The engine in WebAssembly as the page uses it: starts the module on the
// page's storage, clock and decimal separator and wraps the browser entry's
// C functions (src/web/browser_entry.cpp).
import createJoistline from './joistline.js';

// The storage a setting is kept in: localStorage when the browser has one,
// else a map for the run.
export function localStore() {
  const memory = new Map();
  let storage = null;
  try {
    storage = globalThis.localStorage ?? null;
  } catch {
    storage = null;
  }
  return {
    read: (name) => (storage ? storage.getItem(name) : memory.get(name) ?? null),
    write: (name, value) => {
      if (!storage) {
        memory.set(name, value);
        return;
      }
      try {
        storage.setItem(name, value);
      } catch {
        // A full or refused store: the value stays in effect for the run.
      }
    },
  };
}

// The user's short date and time, as the tape file's date line has them;
// narrow and no-break spaces become plain ones (the file is Latin-1).
export function localClock() {
  const plain = (text) => text.replace(/[\u00a0\u202f]/g, ' ');
  return {
    date: () => plain(new Date().toLocaleDateString()),
    time: () => plain(new Date().toLocaleTimeString()),
  };
}

// The locale's decimal separator: one ASCII punctuation mark, else ".".
export function localeSeparator(locale) {
  const text = (1.5).toLocaleString(locale);
  const mark = text.length === 3 ? text[1] : '.';
  return /^[!-~]$/.test(mark) && !/[0-9A-Za-z\-\/^_*$"]/.test(mark) ? mark : '.';
}

export async function startCalculator({ store = localStore(), clock = localClock(), separator = '.', programName = 'joistline-web' } = {}) {
  const module = await createJoistline({ jlStore: store, jlClock: clock });
  const call = (name, ret, types, args) => module.ccall(name, ret, types, args);
  const json = (name, types = [], args = []) => JSON.parse(call(name, 'string', types, args));
  call('jl_start', null, ['string', 'number'], [programName, separator.charCodeAt(0)]);
  return {
    press: (key) => {
      call('jl_press', null, ['number'], [key]);
      return json('jl_state');
    },
    state: () => json('jl_state'),
    chooseModel: (code) => {
      call('jl_choose_model', null, ['string'], [code]);
      return json('jl_state');
    },
    model: () => call('jl_model', 'string', [], []),
    reset: () => {
      call('jl_reset', null, [], []);
      return json('jl_state');
    },
    paste: (text) => {
      call('jl_paste', null, ['string'], [text]);
      return json('jl_state');
    },
    // The text Copy puts on the clipboard; `capitals` when the main digits are
    // shown in the Arial-style face.
    copyText: (capitals) => call('jl_copy_text', 'string', ['number'], [capitals ? 1 : 0]),
    tapeRows: (from = 0) => json('jl_tape_rows', ['number'], [from]),
    clearTape: () => call('jl_clear_tape', null, [], []),
    // The tape file's bytes exactly as the desktop writes them.
    tapeFile: () => {
      const at = call('jl_tape_file', 'number', [], []);
      const size = call('jl_answer_size', 'number', [], []);
      return module.HEAPU8.slice(at, at + size);
    },
    // A tape file's bytes into the tape, whole or not at all: "" or why not.
    loadTape: (bytes) => {
      const at = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, at);
      try {
        return call('jl_load_tape', 'string', ['number', 'number'], [at, bytes.length]);
      } finally {
        module._free(at);
      }
    },
  };
}
