// The browser edition's tests: the site of build/web/site (scripts/web-site)
// served here and driven in headless Chromium by clicking the page's key
// buttons, compared with the key player of the desktop build. Prints the
// benchmark figures at the end; they are reported, not asserted.
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const site = join(root, 'build/web/site');
const keyPlayerProgram = join(root, 'build/default/src/cli/joistline-keys');
const layoutTool = join(root, 'build/default/tools/web_layout/joistline-web-layout');
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const storeName = (key) => `joistline-web_231_big/Settings/${key}`;

// ---- The site, served as a web server would ----
const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg', '.gif': 'image/gif', '.png': 'image/png', '.ttf': 'font/ttf', '.txt': 'text/plain',
};
const served = [];   // the files served, in order
function serve() {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(site, path));
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    served.push(file);
    response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// ---- The key player and the user guide ----
function keyPlayer(model, tokens, extra = []) {
  const out = execFileSync(keyPlayerProgram, ['--model', model, '--trace', ...extra, ...tokens], { encoding: 'utf8' });
  return out.replace(/\n$/, '').split('\n').map((line) => line.split('\t'));
}
function keysOf(model, tokens) {
  const keys = JSON.parse(execFileSync(layoutTool, ['--tokens', model, ...tokens], { encoding: 'utf8' }));
  keys.forEach((k, i) => {
    if (!k) throw new Error(`the token ${tokens[i]} presses no key on ${model}`);
  });
  return keys;
}
// The guide's worked examples: ```keys [MODEL] blocks of "keys -> display" steps.
function guideExamples() {
  const text = readFileSync(join(root, 'docs/guide/user_guide.md'), 'utf8');
  const examples = [];
  const block = /^```keys( K\d+)?\n([\s\S]*?)^```/gm;
  for (let match; (match = block.exec(text)); ) {
    const steps = match[2].trim().split('\n').map((line) => line.split('->')[0].trim().split(/\s+/));
    examples.push({ model: (match[1] ?? ' K217').trim(), steps, line: text.slice(0, match.index).split('\n').length });
  }
  return examples;
}

// ---- The page ----
async function open(browser, url, { viewport = { width: 390, height: 844 }, fresh = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.goto(url);
  if (fresh) {
    await page.evaluate(() => localStorage.clear());
    await page.reload();
  }
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return page;
}
async function settled(page) {
  await page.waitForFunction(() => document.getElementById('display').dataset.pausing !== 'true', { timeout: 5000 });
}
async function click(page, keys) {
  for (const key of keys.flat()) await page.click(`#keys button[data-key="${key}"]`);
  await settled(page);
}
async function shown(page) {
  return page.evaluate(() => ({
    fields: [0, 1, 2, 3].map((i) => document.getElementById(`field${i}`).dataset.text ?? ''),
    reading: document.getElementById('display').getAttribute('aria-label'),
  }));
}
async function chooseModel(page, model) {
  await page.select('#model', model);
  await settled(page);
}
function sameAsKeyPlayer(actual, line, what) {
  const expected = { fields: line.slice(1, 5), reading: line[5] };
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    throw new Error(`${what}: the page shows ${JSON.stringify(actual)}, the key player ${JSON.stringify(expected)}`);
  }
}
async function tapeRows(page) {
  return page.$$eval('#tape-rows tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

// ---- The tests ----
const tests = [];
const test = (name, body) => tests.push({ name, body });
const figures = [];

test('every worked example of the user guide, clicked on the page, shows what the key player shows', async ({ browser, url }) => {
  const page = await open(browser, url);
  let steps = 0;
  for (const example of guideExamples()) {
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    if (example.model !== 'K217') await chooseModel(page, example.model);
    const lines = keyPlayer(example.model, example.steps.flat());
    let token = 0;
    for (const step of example.steps) {
      await click(page, keysOf(example.model, step));
      token += step.length;
      sameAsKeyPlayer(await shown(page), lines[token - 1], `user_guide.md line ${example.line}, ${step.join(' ')}`);
      steps += 1;
    }
  }
  if (steps < 25) throw new Error(`only ${steps} steps found in the guide`);
  await page.close();
});

test('5 / 0 = shows MATH on both models, and the next key works', async ({ browser, url }) => {
  const page = await open(browser, url);
  for (const model of ['K217', 'K394']) {
    await chooseModel(page, model);
    await click(page, keysOf(model, ['on/c', 'on/c']));
    const tokens = ['5', '/', '0', '='];
    await click(page, keysOf(model, tokens));
    const after = await shown(page);
    if (!after.fields.join(' ').includes('MATH')) throw new Error(`${model}: 5 / 0 = shows ${JSON.stringify(after)}`);
    const more = ['on/c', '7', '+', '8', '='];
    await click(page, keysOf(model, more));
    const lines = keyPlayer(model, [...tokens, ...more]);
    sameAsKeyPlayer(await shown(page), lines.at(-1), `${model}: after MATH`);
    if (lines.at(-1)[2].trim() !== '15.') throw new Error(`${model}: the key player shows ${lines.at(-1)[2]}`);
  }
  await page.close();
});

test('the keyboard presses the hot keys, the key flashes, and the display reads the panel', async ({ browser, url }) => {
  const page = await open(browser, url);
  await page.keyboard.type('12+8');
  await page.keyboard.press('Enter');
  await settled(page);
  const line = keyPlayer('K217', ['12', '+', '8', '=']).at(-1);
  sameAsKeyPlayer(await shown(page), line, 'typed 12+8 Enter');
  await click(page, keysOf('K217', ['5']));
  if ((await page.$$('.flash:not(.yellow)')).length === 0) throw new Error('no white flash after 5');
  await click(page, keysOf('K217', ['conv']));
  if ((await page.$$('.flash.yellow')).length === 0) throw new Error('no yellow flash after Conv');
  await new Promise((done) => setTimeout(done, 700));
  if ((await page.$$('.flash')).length !== 0) throw new Error('the flash outline stays after 500 ms');
  const role = await page.$eval('#display', (d) => d.getAttribute('role'));
  if (role !== 'status') throw new Error(`the display's role is ${role}`);
  await page.close();
});

test('Copy puts the shown value on the clipboard as the window does, and Paste keys it back', async ({ browser, url }) => {
  await browser.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await open(browser, url);
  const cases = [
    { keys: ['1', '2', '.', '5'], copied: '12.5 ' },
    { keys: ['5', 'feet', '6', 'inch', '3', '\\', '8', '='], copied: '5- 6 3/8' },
  ];
  for (const c of cases) {
    await click(page, keysOf('K217', ['on/c', 'on/c', ...c.keys]));
    const before = await shown(page);
    await page.click('#copy');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    if (copied !== c.copied) throw new Error(`${c.keys.join(' ')}: Copy gave ${JSON.stringify(copied)}, not ${JSON.stringify(c.copied)}`);
    await click(page, keysOf('K217', ['on/c', 'on/c']));
    await page.click('#paste');
    await page.waitForFunction((text) => document.getElementById('field1').dataset.text === text, { timeout: 5000 }, before.fields[1]);
    const line = keyPlayer('K217', ['on/c'], ['--paste', copied]).at(-1);
    sameAsKeyPlayer(await shown(page), line, `Paste of ${JSON.stringify(copied)}`);
  }
  await page.close();
});

test('the decimal separator is the browser language\'s', async ({ browser, url }) => {
  for (const [language, separator] of [['de-DE', ','], ['en-US', '.']]) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((l) => Object.defineProperty(navigator, 'language', { get: () => l }), language);
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    const tokens = ['1', '.', '5', '+', '2', '='];
    await click(page, keysOf('K217', tokens));
    const line = keyPlayer('K217', tokens, ['--decimal-separator', separator]).at(-1);
    sameAsKeyPlayer(await shown(page), line, language);
    if (!line[2].includes(`3${separator}5`)) throw new Error(`${language}: the key player shows ${line[2]}`);
    await page.close();
  }
});

test('a tape saved in the page is the key player\'s file, loads back, and a damaged file is refused', async ({ browser, url, scratch }) => {
  const tokens = ['5', 'feet', '6', 'inch', '+', '2', 'feet', '=', 'x', '3', '=', '5', '/', '0', '='];
  const page = await open(browser, url);
  await page.click('#tape-toggle');
  await click(page, keysOf('K217', tokens));
  const rows = await tapeRows(page);
  const downloads = join(scratch, 'downloads');
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: browser.id });
  await page.click('#tape-save');
  const saved = join(downloads, 'tape.txt');
  for (let i = 0; i < 100 && !existsSync(saved); ++i) await new Promise((done) => setTimeout(done, 100));
  const desktop = join(scratch, 'desktop-tape.txt');
  keyPlayer('K217', tokens, ['--save-tape', desktop]);
  // Every line alike but the date and time, the third line from the end.
  const lines = (bytes) => bytes.toString('latin1').split('\r\n');
  const a = lines(readFileSync(saved));
  const b = lines(readFileSync(desktop));
  if (a.length !== b.length || a.length < 5) throw new Error(`${a.length} lines in the page's file, ${b.length} in the key player's`);
  const dated = a.length - 3;
  a.forEach((line, i) => {
    if (i !== dated && line !== b[i]) throw new Error(`line ${i + 1}: page ${JSON.stringify(line)}, key player ${JSON.stringify(b[i])}`);
  });
  if (!/\d/.test(a[dated])) throw new Error(`no date in ${JSON.stringify(a[dated])}`);

  await page.click('#tape-clear');
  if ((await tapeRows(page)).length !== 1) throw new Error('Clear Tape left rows');
  const input = await page.$('#tape-file');
  await input.uploadFile(saved);
  await page.waitForFunction((count) => document.querySelectorAll('#tape-rows tr').length >= count, {}, rows.length);
  const loaded = await tapeRows(page);
  if (JSON.stringify(loaded.slice(0, rows.length).map((r) => r[1].trim())) !== JSON.stringify(rows.map((r) => r[1].trim()))) {
    throw new Error(`loaded back ${JSON.stringify(loaded)}, saved ${JSON.stringify(rows)}`);
  }
  if (!(await page.$eval('#tape-error', (e) => e.hidden))) throw new Error('an error shown for a good file');

  // A damaged file: its first line gone. Nothing is loaded and why is shown.
  const damaged = join(scratch, 'damaged.txt');
  writeFileSync(damaged, Buffer.from(a.slice(1).join('\r\n'), 'latin1'));
  let refused = false;
  try {
    execFileSync(keyPlayerProgram, ['--load-tape', damaged], { stdio: 'pipe' });
  } catch {
    refused = true;
  }
  if (!refused) throw new Error('the key player loads the damaged file: it is no damage');
  const before = await tapeRows(page);
  await (await page.$('#tape-file')).uploadFile(damaged);
  await page.waitForFunction(() => !document.getElementById('tape-error').hidden, { timeout: 5000 });
  if (JSON.stringify(await tapeRows(page)) !== JSON.stringify(before)) throw new Error('a damaged file changed the tape');
  await page.close();
});

test('the model and a stored value survive a reload, kept under the settings file\'s keys', async ({ browser, url, scratch }) => {
  const page = await open(browser, url);
  await chooseModel(page, 'K394');
  const tokens = ['2', '0', 'inch', 'store', '5'];
  await click(page, keysOf('K394', tokens));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  if ((await page.$eval('#model', (s) => s.value)) !== 'K394') throw new Error('the model is not kept');
  await click(page, keysOf('K394', ['on/c', 'rcl', '5']));
  const ini = join(scratch, 'settings.ini');
  keyPlayer('K394', tokens, ['--settings', ini]);
  const recalled = keyPlayer('K394', ['on/c', 'rcl', '5'], ['--settings', ini]).at(-1);
  sameAsKeyPlayer(await shown(page), recalled, 'Rcl 5 after a reload');
  // Every key=value of the settings file is in the page's storage alike.
  const stored = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  let compared = 0;
  for (const line of readFileSync(ini, 'utf8').split(/\r?\n/)) {
    const at = line.indexOf('=');
    if (at < 0 || line.startsWith('[')) continue;
    const [key, value] = [line.slice(0, at), line.slice(at + 1)];
    if (key.startsWith('M') && /^M[123]/.test(key)) continue;   // memory, written as the run stops
    if (stored[storeName(key)] !== value) throw new Error(`${key}: the page keeps ${JSON.stringify(stored[storeName(key)])}, the file ${JSON.stringify(value)}`);
    compared += 1;
  }
  if (compared < 20) throw new Error(`only ${compared} settings compared`);
  await page.close();
});

test('offline: the page works from the service worker\'s cache with the server gone', async ({ browser, url, server }) => {
  const page = await open(browser, url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    }
  });
  // The server gone, its kept-alive connections with it.
  const closed = new Promise((done) => server.close(done));
  server.closeAllConnections();
  await closed;
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await click(page, keysOf('K217', ['3', '+', '4', '=']));
  const main = (await shown(page)).fields[1].trim();
  if (main !== '7.') throw new Error(`offline 3 + 4 = shows ${main}`);
  await page.close();
});

// ---- Figures ----
async function measure(browser, url) {
  served.length = 0;
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  const start = performance.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  figures.push(`navigation to a working calculator: ${(performance.now() - start).toFixed(0)} ms (local server, no cache)`);
  // What the page fetched up to the service worker's registration, which
  // comes once the calculator works and then fetches the rest.
  const worker = served.findIndex((file) => file.endsWith('/sw.js'));
  const first = [...new Set(worker < 0 ? served : served.slice(0, worker))];
  if (process.env.JOISTLINE_WEB_LIST) console.log(first.map((f) => f.slice(site.length)).join(' '));
  const bytes = first.reduce((sum, file) => sum + statSync(file).size, 0);
  figures.push(`first download: ${(bytes / 1024).toFixed(0)} KiB in ${first.length} files, requested before the calculator works ` +
               `(at 390 x 844; the service worker then fetches the rest of the site for offline use)`);
  const perKey = await page.evaluate(async () => {
    const { startCalculator } = await import('./calculator.js');
    const memory = new Map();
    const calc = await startCalculator({
      store: { read: (n) => memory.get(n) ?? null, write: (n, v) => memory.set(n, v) },
      clock: { date: () => '1/2/2026', time: () => '3:04:05 PM' },
    });
    // The native benchmark's chained arithmetic (bench/key_cycle_bench.cpp):
    // on/c 2 + 3 x 4 = = - 1.5 / 2 =
    const keys = [41, 2, 11, 3, 13, 4, 14, 14, 10, 1, 15, 5, 12, 2, 14];
    const rounds = 15000;
    const start = performance.now();
    for (let i = 0; i < rounds; ++i) calc.press(keys[i % keys.length]);
    return (performance.now() - start) / rounds;
  });
  figures.push(`key cycle in WebAssembly (page, chained arithmetic with tape rows, each key's state read back as JSON): ${(perKey * 1000).toFixed(1)} µs per key`);
  // The picture of the page for the README: a worked example with the tape.
  await page.click('#tape-toggle');
  await click(page, keysOf('K217', '5 feet 6 inch 3 \\ 8 + 2 feet 7 inch 1 \\ 2 ='.split(' ')));
  await new Promise((done) => setTimeout(done, 700));   // the flashes gone
  await page.screenshot({ path: join(root, 'build/web/screenshot-390x844.png') });
  await page.close();
}

const scratch = mkdtempSync(join(tmpdir(), 'joistline-web-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', `--user-data-dir=${join(scratch, 'profile')}`],
});
let failures = 0;
try {
  for (const { name, body } of tests) {
    const server = await serve();
    const url = `http://127.0.0.1:${server.address().port}/`;
    // Every test in a browser context of its own: its own storage and cache.
    const context = await browser.createBrowserContext();
    const started = performance.now();
    let timer;
    try {
      // A test that hangs fails after two minutes instead of stalling the run.
      const limit = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error('no end after 120 s')), 120000);
      });
      await Promise.race([body({ browser: context, url, server, scratch }), limit]);
      console.log(`ok   ${name} (${((performance.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failures += 1;
      console.log(`FAIL ${name}\n     ${error.stack ?? error}`);
    } finally {
      clearTimeout(timer);
      await context.close();
      if (server.listening) server.close();
      server.closeAllConnections();
    }
  }
  const server = await serve();
  const context = await browser.createBrowserContext();
  await measure(context, `http://127.0.0.1:${server.address().port}/`);
  await context.close();
  server.close();
  for (const line of figures) console.log(`figure: ${line}`);
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
console.log(failures ? `${failures} of ${tests.length} browser tests failed` : `all ${tests.length} browser tests passed`);
process.exit(failures ? 1 : 0);
