// The browser test of the web build: serves build-web/site/ on localhost, drives Debian's chromium headless
// through the DevTools protocol, and plays a first visit: the page loads, the logo and then the profile screen
// show (pixels of the canvas read back), a profile is typed, the main menu follows, the page is reloaded and
// the profile is still there. Prints the figures: load time to the first frame, frames per second on the menu
// and in a level. Screenshots go to build-web/browser-test/.
//   node --experimental-websocket scripts/web-test.mjs [site folder]     (or scripts/web.sh --test)
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

const site = resolve(process.argv[2] ?? 'build-web/site');
const shots = resolve(site, '../browser-test');
mkdirSync(shots, { recursive: true });
// Node's own WebSocket client where it has one, otherwise the ws package (Debian's node-ws, on NODE_PATH).
const WebSocketClient = globalThis.WebSocket ?? createRequire(import.meta.url)('ws');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function fail(message) {
  throw new Error(message);
}

// ---- the site, served as a web server would ----
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
function serve() {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
    try {
      const body = readFileSync(join(site, name.replace(/\.\./g, '')));
      response.writeHead(200, { 'Content-Type': types[extname(name)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

// ---- chromium and the DevTools protocol ----
async function launchBrowser(profile) {
  const browser = spawn('chromium', ['--headless=new', '--no-sandbox', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, '--window-size=1366,900', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--no-first-run', '--mute-audio', 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  const address = await new Promise((r, j) => {
    const timer = setTimeout(() => j(new Error(`chromium did not start:\n${log}`)), 30000);
    browser.stderr.on('data', (d) => {
      log += d;
      const m = log.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) { clearTimeout(timer); r(m[1]); }
    });
  });
  const port = new URL(address).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = targets.find((t) => t.type === 'page');
  return { browser, page: await connect(page.webSocketDebuggerUrl) };
}

async function connect(url) {
  const socket = new WebSocketClient(url);
  await new Promise((r, j) => { socket.onopen = r; socket.onerror = j; });
  let next = 0;
  const waiting = new Map();
  const listeners = [];
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id !== undefined) {
      const { resolve: ok, reject } = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else ok(message.result);
    } else {
      listeners.forEach((l) => l(message));
    }
  };
  const send = (method, params = {}) => new Promise((ok, reject) => {
    const id = ++next;
    waiting.set(id, { resolve: ok, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });
  return { send, listeners, close: () => socket.close() };
}

async function evaluate(page, expression) {
  const { result, exceptionDetails } = await page.send('Runtime.evaluate',
    { expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) fail(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

async function waitFor(page, expression, seconds, what) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(200)) {
    if (await evaluate(page, expression)) return;
  }
  fail(`${what} did not happen within ${seconds} s`);
}

// ---- the canvas as the player sees it: a screenshot of its rectangle, decoded ----
function decodePng(buffer) {
  let width = 0; let height = 0; const idat = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') { width = data.readUInt32BE(0); height = data.readUInt32BE(4); }
    if (type === 'IDAT') idat.push(data);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * 4; const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= 4 ? pixels[y * stride + x - 4] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y > 0 ? pixels[(y - 1) * stride + x - 4] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      pixels[y * stride + x] = (v + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
  }
  return { width, height, pixels };
}

async function canvasShot(page, name) {
  const rect = await evaluate(page, `(() => { const r = canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`);
  const { data } = await page.send('Page.captureScreenshot', { format: 'png', clip: { ...rect, scale: 1 } });
  const png = Buffer.from(data, 'base64');
  writeFileSync(join(shots, `${name}.png`), png);
  return { ...decodePng(png), rect };
}

// How many distinct colours (coarsely) a picture has: a blank or one-colour canvas has one or two.
function colourCount(shot) {
  const colours = new Set();
  for (let i = 0; i < shot.pixels.length; i += 4 * 7) {
    colours.add((shot.pixels[i] >> 4) << 8 | (shot.pixels[i + 1] >> 4) << 4 | shot.pixels[i + 2] >> 4);
  }
  return colours.size;
}

// The share of pixels (sampled) that differ clearly between two pictures of the same size, in the middle of
// the screen, where the menus' boxes are (the background behind them stays).
function difference(a, b) {
  let differing = 0; let sampled = 0;
  for (let y = Math.floor(a.height * 0.25); y < a.height * 0.75; y += 3) {
    for (let x = Math.floor(a.width * 0.35); x < a.width * 0.65; x += 3, sampled++) {
      const i = (y * a.width + x) * 4;
      const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
        Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
      if (d > 48) differing++;
    }
  }
  return differing / sampled;
}

// Screenshots until one passes `test` (screens change after fades, whose length depends on the frame rate);
// the last one taken when none does within `seconds`.
async function shotUntil(page, name, seconds, test) {
  let shot;
  for (const end = Date.now() + seconds * 1000; ; await sleep(500)) {
    shot = await canvasShot(page, name);
    if (test(shot) || Date.now() > end) return shot;
  }
}

// ---- input at the game's own coordinates (1366 x 768), scaled to the canvas on the page ----
async function click(page, rect, x, y) {
  const at = { x: rect.x + x * rect.width / 1366, y: rect.y + y * rect.height / 768 };
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at });
  await sleep(150);
  await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at, button: 'left', clickCount: 1 });
  await sleep(80);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at, button: 'left', clickCount: 1 });
  await sleep(250);
}

const keyCodes = { Enter: 13, Escape: 27, Space: 32 };
async function press(page, key) {
  const code = keyCodes[key];
  const text = key === 'Enter' ? '\r' : key === 'Space' ? ' ' : undefined;
  await page.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key: key === 'Space' ? ' ' : key,
    code: key, windowsVirtualKeyCode: code, text });
  await sleep(60);
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code: key, windowsVirtualKeyCode: code });
  await sleep(150);
}

async function type(page, text) {
  for (const c of text) {
    const upper = c.toUpperCase();
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: c, text: c,
      code: /\d/.test(c) ? `Digit${c}` : `Key${upper}`, windowsVirtualKeyCode: upper.charCodeAt(0) });
    await sleep(40);
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: c,
      code: /\d/.test(c) ? `Digit${c}` : `Key${upper}`, windowsVirtualKeyCode: upper.charCodeAt(0) });
    await sleep(80);
  }
}

// Frames the game presented (each waits for one animation frame of the page) over `seconds`, and the median
// of the game's own time in them.
async function frameFigures(page, seconds) {
  const [frames, works] = await evaluate(page, '[window.gameFrames.length, window.gameWork.length]');
  await sleep(seconds * 1000);
  const times = await evaluate(page, `window.gameFrames.slice(${frames})`);
  const work = (await evaluate(page, `window.gameWork.slice(${works})`)).sort((a, b) => a - b);
  const fps = (times.length - 1) / ((times[times.length - 1] - times[0]) / 1000);
  return `${fps.toFixed(1)} frames per second, the game's own work ${work[work.length >> 1].toFixed(1)} ms a frame (median)`;
}

// ---- the visit ----
const savePath = '/home/web_user/.local/share/Aerovinta/gamedata.dat';
async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'aerovinta-chromium-'));
  const { browser, page } = await launchBrowser(profile);
  const errors = [];
  const console_ = [];
  page.listeners.push((m) => {
    if (m.method === 'Runtime.exceptionThrown') errors.push(m.params.exceptionDetails.exception?.description);
    if (m.method === 'Runtime.consoleAPICalled') {
      console_.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
    }
  });
  try {
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    // The game's frames, counted where it hands each to the browser: its animation-frame requests.
    // Beside them, the game's own time in each frame: from its resumption to its next request.
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `window.gameFrames = [];
      window.gameWork = []; let resumed = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => {
        if (resumed) window.gameWork.push(performance.now() - resumed);
        return request((t) => { resumed = performance.now(); window.gameFrames.push(resumed); f(t); });
      };` });

    const started = Date.now();
    await page.send('Page.navigate', { url });
    await waitFor(page, 'window.gameFrames && window.gameFrames.length > 0', 120, 'the first frame');
    const firstFrame = await evaluate(page, 'window.gameFrames[0]');
    console.log(`Site: ${['index.html', 'aerovinta.js', 'aerovinta.wasm', 'aerovinta.data']
      .map((f) => `${f} ${(readFileSync(join(site, f)).length / 1024).toFixed(0)} KiB`).join(', ')}`);
    console.log(`First frame ${(firstFrame / 1000).toFixed(2)} s after navigation (${((Date.now() - started) / 1000).toFixed(1)} s by the test's clock)`);

    await sleep(1500);
    const logo = await canvasShot(page, '1-logo');
    if (colourCount(logo) < 8) fail(`the logo does not show: ${colourCount(logo)} colours on the canvas`);
    // Skipping the logo leads a first visit to the profile screen.
    await press(page, 'Space');
    const profiles = await shotUntil(page, '2-profiles', 20, (shot) => difference(logo, shot) >= 0.2);
    if (difference(logo, profiles) < 0.2) fail('the profile screen does not follow the logo');

    // "(create profile)", a name, Enter, then OK: the main menu.
    await click(page, profiles.rect, 672, 358);
    await sleep(500);
    await type(page, 'Pilot');
    await press(page, 'Enter');
    await sleep(500);
    await click(page, profiles.rect, 709, 600);
    const menu = await shotUntil(page, '3-menu', 20, (shot) => difference(profiles, shot) >= 0.03);
    if (difference(profiles, menu) < 0.03) fail(`the main menu does not follow the profile (${difference(profiles, menu).toFixed(3)})`);
    await waitFor(page, `FS.analyzePath('${savePath}').exists`, 10, 'the save file');
    const saved = await evaluate(page, `Array.from(FS.readFile('${savePath}'))`);
    // The copy to the browser's storage ends on its own; the page reports it.
    await sleep(1000);
    console.log(`Menu: ${await frameFigures(page, 5)}`);

    // Reloaded: the save file comes back from the browser's storage.
    await evaluate(page, 'window.reloading = true');
    await page.send('Page.reload');
    await waitFor(page, '!window.reloading && window.gameFrames && window.gameFrames.length > 0', 120,
      'the first frame after reload');
    await waitFor(page, `FS.analyzePath('${savePath}').exists`, 10, 'the save file after reload');
    const reloaded = await evaluate(page, `Array.from(FS.readFile('${savePath}'))`);
    if (JSON.stringify(saved) !== JSON.stringify(reloaded)) fail('the save file changed across the reload');
    await sleep(1500);
    await press(page, 'Space');
    const menuAgain = await shotUntil(page, '4-menu-after-reload', 20, (shot) => difference(menu, shot) <= 0.02);
    if (difference(menu, menuAgain) > 0.02) fail('after the reload the game does not open on the main menu');
    console.log('The profile outlives the reload');

    // A level: New game, Easy, the first airport (twice), the welcome box's OK.
    for (const [x, y, wait] of [[673, 357, 1500], [672, 356, 3500], [510, 555, 1000], [510, 555, 3500],
      [677, 486, 800], [683, 418, 800], [228, 440, 800]]) {
      await click(page, menuAgain.rect, x, y);
      await sleep(wait);
    }
    await type(page, '3');
    await sleep(15000);
    await canvasShot(page, '5-level');
    console.log(`Level: ${await frameFigures(page, 5)}`);
    if (errors.length > 0) fail(`the page threw: ${errors.join('\n')}`);
    console.log(`Browser test passed; screenshots in ${shots}`);
  } catch (error) {
    // What the page said, and what it showed, tell why.
    console.error(console_.concat(errors).slice(-30).join('\n'));
    const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(shots, 'failure.png'), Buffer.from(data, 'base64'));
    throw error;
  } finally {
    page.close();
    browser.kill();
    server.close();
    await sleep(500);
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => { console.error(`web test: ${error.message}`); process.exit(1); });
