// The page: the drawn faceplate with a button over every key, the display
// overlay, the keyboard's hot keys, the menu and the tape, on the engine in
// WebAssembly (calculator.js).
import { localeSeparator, startCalculator } from './calculator.js';

const $ = (id) => document.getElementById(id);
const kFlashMs = 500;

function fail(message) {
  const box = $('failure');
  box.textContent = message;
  box.hidden = false;
}

async function main() {
  const layout = await (await fetch('layout.json')).json();
  const calc = await startCalculator({ separator: localeSeparator(navigator.language) });
  let model = calc.model();

  // ---- The faceplate, scaled to the space the page leaves it ----
  const plate = $('faceplate');
  // Every position is in the desktop window's client area, where the picture
  // stands a little in from the corner.
  const [photoLeft, photoTop] = layout.photoAt;
  const width = layout.width + photoLeft;
  const height = layout.height + photoTop;
  plate.style.width = `${width}px`;
  plate.style.height = `${height}px`;
  const picture = $('picture');
  picture.width = layout.width;
  picture.height = layout.height;
  picture.style.left = `${photoLeft}px`;
  picture.style.top = `${photoTop}px`;
  const fit = () => {
    const stage = $('stage');
    const scale = Math.min(stage.clientWidth / width, stage.clientHeight / height);
    const left = Math.max(0, (stage.clientWidth - width * scale) / 2);
    plate.style.transform = `translate(${left}px, 0) scale(${scale})`;
  };
  new ResizeObserver(fit).observe($('stage'));

  const place = (element, [left, top, width, height]) => {
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    if (width !== undefined) element.style.width = `${width}px`;
    if (height !== undefined) element.style.height = `${height}px`;
  };
  layout.fields.forEach((field, i) => {
    const element = $(`field${i}`);
    place(element, field.rect);
    element.style.textAlign = field.align;
    element.style.fontSize = `${field.px}px`;
    element.classList.add(field.face);
  });
  for (const name of ['memory', 'expMinus', 'warning']) {
    const element = $(name.toLowerCase());
    element.src = layout[name].picture;
    place(element, layout[name].at);
  }

  const keyButtons = layout.keys.map((key, index) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.key = String(index);
    place(button, key.click);
    button.addEventListener('click', () => press(index));
    $('keys').append(button);
    return button;
  });

  const showModel = () => {
    model = calc.model();
    $('model').value = model;
    const [one, two] = layout.pictures[model];
    picture.src = one;
    picture.srcset = `${one} 1x, ${two} 2x`;
    layout.captions[model].slice(0, keyButtons.length).forEach((caption, index) => {
      const button = keyButtons[index];
      button.hidden = !caption.visible;
      const name = caption.caption || `Key ${index}`;
      button.setAttribute('aria-label', name);
      button.textContent = name;
      button.title = caption.second ? `${name} (Conv: ${caption.second})` : name;
    });
  };

  // ---- The display ----
  let pauseTimer = null;
  let pending = null;
  // The segment faces when they load, else Arial's kind for every field, as
  // the desktop does when a display face is missing.
  const segments = (await Promise.all([document.fonts.load('20px "JL Seven"'), document.fonts.load('20px "JL Fourteen"')]))
    .every((faces) => faces.length > 0);
  layout.fields.forEach((field, i) => {
    $(`field${i}`).classList.toggle(field.face, segments);
    $(`field${i}`).classList.toggle('arial', !segments || field.face === 'arial');
  });
  const showFields = (fields) => {
    const [left, main, fraction, annunciators] = fields;
    $('field0').textContent = left;
    // The segment face has no raised minus: its place stays dark ("!" is the
    // face's blank digit) and the exponent-minus picture shows instead.
    $('field1').textContent = segments ? main.replace(/\u00af/g, '!') : main;
    $('expminus').hidden = !(segments && main.includes('\u00af'));
    // Numerator, bar and denominator stacked as on the calculator.
    const f = fraction.padEnd(6, ' ');
    let middle = f.slice(2, 4);
    if (middle === '//' || middle === ' /') middle = '--';
    $('field2').textContent = `${f.slice(0, 2)}\n${middle}\n${f.slice(4, 6)}`;
    // The seven-segment face has no degree mark.
    const mark = f.replace(/--|\s/g, '');
    const degree = mark === '\u00b0' || mark === '\u00ba';
    $('field2').classList.toggle('dseg7', segments && !degree);
    $('field2').classList.toggle('arial', !segments || degree);
    $('field3').textContent = annunciators;
    fields.forEach((text, i) => {
      $(`field${i}`).dataset.text = text;
    });
  };
  const showFinal = (state) => {
    showFields(state.fields);
    $('memory').hidden = !state.memory;
    $('warning').hidden = !state.warning;
    $('display').setAttribute('aria-label', state.reading);
  };
  // A key's message pauses are shown in turn for their time, then the
  // display the key ended with; the next key cuts them short.
  const finishPause = () => {
    clearTimeout(pauseTimer);
    pauseTimer = null;
    if (pending) showFinal(pending);
    pending = null;
    $('display').dataset.pausing = 'false';
  };
  const show = (state) => {
    finishPause();
    const pauses = [...state.pauses];
    const next = () => {
      const pause = pauses.shift();
      if (!pause) {
        $('display').dataset.pausing = 'false';
        pauseTimer = null;
        pending = null;
        showFinal(state);
        return;
      }
      showFields(pause.fields);
      pauseTimer = setTimeout(next, pause.ms);
    };
    pending = state;
    $('display').dataset.pausing = String(pauses.length > 0);
    next();
    if (state.flash >= 0 && state.flash < layout.keys.length) flash(state.flash, state.yellow);
    if (state.tapeFrom >= 0) showTape(state.tapeFrom);
  };

  const flash = (key, yellow) => {
    const outline = document.createElement('div');
    outline.className = yellow ? 'flash yellow' : 'flash';
    place(outline, layout.keys[key].outline);
    plate.append(outline);
    setTimeout(() => outline.remove(), kFlashMs);
  };

  const press = (key) => {
    finishPause();
    show(calc.press(key));
  };

  // ---- The keyboard's hot keys ----
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.target.closest('select, input, textarea')) return;
    let code = null;
    if (event.key === 'Enter') code = 13;
    else if (event.key === 'Backspace') code = 8;
    else if (event.key.length === 1) code = event.key.charCodeAt(0);
    const keys = code === null ? undefined : layout.typed[model][String(code)];
    if (!keys) return;
    event.preventDefault();
    for (const key of keys) press(key);
  });

  // ---- The menu ----
  $('model').addEventListener('change', () => {
    finishPause();
    show(calc.chooseModel($('model').value));
    showModel();
  });
  $('reset').addEventListener('click', () => {
    if (!confirm('Reset the calculator? Every stored value and setting goes back to its default.')) return;
    finishPause();
    show(calc.reset());
  });
  $('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(calc.copyText(!segments));
    } catch (error) {
      fail(`Copy is not allowed here: ${error.message}`);
    }
  });
  $('paste').addEventListener('click', async () => {
    try {
      const text = await navigator.clipboard.readText();
      finishPause();
      show(calc.paste(text));
    } catch (error) {
      fail(`Paste is not allowed here: ${error.message}`);
    }
  });

  // ---- The tape ----
  const tapeBody = $('tape-rows').tBodies[0];
  const showTape = (from) => {
    while (tapeBody.rows.length > from) tapeBody.deleteRow(-1);
    for (const [value, unit, label, prefix, align] of calc.tapeRows(from)) {
      const row = tapeBody.insertRow();
      // Shown as the desktop's grid: prefix, value, unit, label.
      for (const [text, column] of [[prefix, 3], [value, 0], [unit, 1], [label, 2]]) {
        const cell = row.insertCell();
        cell.textContent = text;
        if (align[column] === '1') cell.className = 'right';
      }
    }
    const tape = $('tape');
    tape.scrollTop = tape.scrollHeight;
  };
  $('tape-toggle').addEventListener('click', () => {
    const tape = $('tape');
    tape.hidden = !tape.hidden;
    $('tape-toggle').setAttribute('aria-expanded', String(!tape.hidden));
    fit();
  });
  $('tape-clear').addEventListener('click', () => {
    calc.clearTape();
    showTape(0);
  });
  $('tape-save').addEventListener('click', () => {
    const blob = new Blob([calc.tapeFile()], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'tape.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  $('tape-load').addEventListener('click', () => $('tape-file').click());
  $('tape-file').addEventListener('change', async () => {
    const file = $('tape-file').files[0];
    $('tape-file').value = '';
    if (!file) return;
    const error = calc.loadTape(new Uint8Array(await file.arrayBuffer()));
    $('tape-error').textContent = error ? `The tape was not loaded: ${error}` : '';
    $('tape-error').hidden = !error;
    showTape(0);
  });

  showModel();
  showFinal(calc.state());
  showTape(0);
  fit();
  document.body.dataset.ready = 'true';
  // Offline: the service worker keeps every file of the site.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

main().catch((error) => fail(`The calculator could not start: ${error.message}`));
