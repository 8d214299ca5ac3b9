// The browser build in Debian's chromium: the first frame against the desktop's, a tap that
// opens a game, the save across a reload, a pinch that zooms the room. Prints the figures too.
//   node browser_test.mjs PAGE_DIR DESKTOP_SCREENSHOT FRAMES NOW
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageArg, desktopShot, framesArg, now] = process.argv.slice(2);
const pageDir = path.resolve(pageArg);
const FRAMES = Number(framesArg);
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

const server = http.createServer((req, res) => {
  const name = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
  const file = path.join(pageDir, name || 'index.html');
  if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
  fs.createReadStream(file).pipe(res);
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/index.html`;

const browser = await puppeteer.launch({
  executablePath: process.env.WENLO_CHROMIUM || '/usr/bin/chromium', headless: 'new',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required']});
const sleep = ms => new Promise(r => setTimeout(r, ms));
let failures = 0;
const started = Date.now();
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  if (!ok) failures++;
}

async function open(query, viewport) {
  const page = await browser.newPage();
  page.logs = [];
  page.on('console', m => page.logs.push(m.text()));
  page.on('pageerror', e => page.logs.push('page error: ' + e.message));
  await page.setViewport(viewport);
  await page.goto(`${base}?now=${now}${query}`);
  await page.waitForFunction('Module.wenloFrames >= 2', {timeout: 30000}).catch(e => { throw new Error(e.message + ': ' + page.logs.join(' / ')); });
  return page;
}
const find = (page, name) =>
  page.evaluate(n => JSON.parse(Module.ccall('wenlo_describe_object', 'string', ['string'], [n])), name);
// Taps each bubble once its text has faded in (0.4 s of game time; a slow machine takes longer)
// until none is left, at most `most` times.
async function tapThroughBubbles(page, most) {
  for (let i = 0; i < most; i++) {
    await sleep(550);
    const b = await find(page, 'TutorialBubble');
    if (!b || !b.active) return;
    await page.touchscreen.tap(b.x, b.y);
  }
  await sleep(600);
}

// Differences per pixel between two PNGs of the same size, measured in a page.
async function compare(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = src => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const pixels = img => {
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    if (ia.width !== ib.width || ia.height !== ib.height) return {size: `${ia.width}x${ia.height} vs ${ib.width}x${ib.height}`};
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      const d = Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2]));
      sum += d;
      if (d > 48) far++;
    }
    return {mean: sum / (pa.length / 4), far: far / (pa.length / 4)};
  }, 'data:image/png;base64,' + pngA.toString('base64'), 'data:image/png;base64,' + pngB.toString('base64'));
}

const phone = {width: 375, height: 667, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
try {
  // 1. The first frames at the reference size, stepped as the desktop's off-screen run steps them.
  const loadStart = Date.now();
  const first = await open(`&fixed=1&frames=${FRAMES}`, {width: 750, height: 1334, deviceScaleFactor: 1});
  await first.waitForFunction(`Module.wenloFrames >= ${FRAMES}`, {timeout: 60000});
  const firstFrameMs = await first.evaluate('Module.wenloFirstFrameMs');
  const webShot = await first.screenshot({clip: {x: 0, y: 0, width: 750, height: 1334}});
  fs.writeFileSync(path.join(pageDir, 'browser-first-frames.png'), webShot);
  const diff = await compare(first, webShot, fs.readFileSync(desktopShot));
  console.log(`first frames against the desktop: ${JSON.stringify(diff)}`);
  check(diff.mean !== undefined && diff.mean < 6 && diff.far < 0.02,
        'the room\'s first frames match the desktop\'s off-screen screenshot of the same start');
  check(!first.logs.some(l => /error|abort/i.test(l)), 'the start logs no error');
  await first.close();

  // 2. A tap on a care object opens its game; the room then scrolls to the candle and a tap opens it.
  const page = await open('', phone);
  // A first start asks for the privacy consent before anything else, as a new player sees it.
  await sleep(1500);
  const accept = await find(page, 'Accept Button');
  if (accept && accept.active) {
    await page.touchscreen.tap(accept.x, accept.y);
    await sleep(800);
  }
  await tapThroughBubbles(page, 16);
  check(!(await find(page, 'TutorialBubble')).active, 'taps move through the welcome');
  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
      {type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
  // The welcome may leave the room scrolled either way: drag towards the candle when it is not
  // in view, along the wall above the furniture.
  const candleBefore = await find(page, 'Candle Button');
  if (!(candleBefore.x > 20 && candleBefore.x < phone.width - 20)) {
    const step = candleBefore.x < 0 ? 15 : -15;
    const startX = step > 0 ? 60 : phone.width - 60;
    await touch('touchStart', [[startX, 120]]);
    for (let i = 1; i <= 16; i++) { await touch('touchMove', [[startX + i * step, 120]]); await sleep(30); }
    await touch('touchEnd', []);
    await sleep(1200);
  }
  const candle = await find(page, 'Candle Button');
  check(candle.x > 0 && candle.x < phone.width, 'a drag scrolls the candle into view');
  const closed = await find(page, 'CandleInteraction');
  await page.touchscreen.tap(candle.x, candle.y);
  await sleep(800);
  const opened = await find(page, 'CandleInteraction');
  check(!(closed && closed.active) && opened && opened.active, 'a tap on the candle opens its game');

  // Typing: the candle's intention opens a text field; the page's text area takes the keys.
  await tapThroughBubbles(page, 6);
  const intention = await find(page, 'CandleIntentionButton');
  if (intention && intention.active) await page.touchscreen.tap(intention.x, intention.y);
  await sleep(900);
  const focused = await page.evaluate("document.activeElement && document.activeElement.id");
  // A frame apart, as fingers are: the game reads one frame's keys before its typed text.
  await page.keyboard.type('Calm', {delay: 120});
  await sleep(200);
  await page.keyboard.press('Backspace');
  await sleep(300);
  const typed = await page.evaluate(() => {
    const text = Module.ccall('wenlo_describe_text', 'string', ['string'], ['TextInputFieldText']);
    return text;
  });
  check(focused === 'keyboard' && typed === 'Cal', `typing on the page reaches the text field ("${typed}")`);

  // 3. The save survives a reload: no first-run welcome the second time.
  page.logs = [];
  await page.reload();
  await page.waitForFunction('Module.wenloFrames >= 10', {timeout: 60000});
  check(await page.evaluate("FS.readdir('/data').includes('gameState.dat')"), 'the save is in IndexedDB after a reload');
  check(!page.logs.some(l => l.includes('FirstInit')), 'the reloaded game carries on from the save');

  // 4. A pinch zooms the room.
  await sleep(800);
  await tapThroughBubbles(page, 6);
  const before = await find(page, 'Room');
  await touch('touchStart', [[150, 400], [225, 400]]);
  for (let i = 1; i <= 8; i++) { await touch('touchMove', [[150 - i * 12, 400], [225 + i * 12, 400]]); await sleep(30); }
  await touch('touchEnd', []);
  await sleep(600);
  const after = await find(page, 'Room');
  console.log(`room width before and after the pinch: ${before.width} ${after.width}`);
  check(after.width > before.width * 1.1, 'a pinch zooms the room');

  // The figures: a few seconds of frames at the phone's size.
  const frames0 = await page.evaluate('Module.wenloFrames'), spent0 = await page.evaluate('Module.wenloFrameMs');
  const t0 = Date.now();
  await sleep(2000);
  const frames = (await page.evaluate('Module.wenloFrames')) - frames0;
  const spent = (await page.evaluate('Module.wenloFrameMs')) - spent0;
  console.log(`figures: load to first frame ${Math.round(firstFrameMs)} ms (page opened in ${Date.now() - loadStart} ms ` +
              `before), ${frames} frames in ${Date.now() - t0} ms, ${(spent / frames).toFixed(2)} ms of main thread a frame`);
  await page.screenshot({path: path.join(pageDir, 'browser-phone.png')});
} catch (e) {
  console.log('FAIL ' + e.message);
  failures++;
} finally {
  await browser.close();
  server.close();
}
process.exit(failures ? 1 : 0);
