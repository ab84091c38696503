// Loads the page in Debian's chromium as a phone (portrait, touch, device pixel ratio 2), lets
// the game run, and reports what a player would see: the page's message, the canvas's pixels,
// the frame times, and a screenshot; then opens it once more without WebGL 2.
//   node tools/web-check.js URL SCREENSHOT.png
// Fails on a page error, an abort, a message on the page, or a canvas without the display's
// pixels. playwright-core comes from npm (tools/web-check.sh installs it).
'use strict';
const { chromium } = require('playwright-core');

const [url, screenshot] = process.argv.slice(2);
const kSettleMs = 3000;   // loading and the first frames
const kMeasureMs = 3000;  // frame times are taken over this long

function fail(text) {
  console.error('web-check: ' + text);
  process.exitCode = 1;
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // swiftshader: WebGL 2 in software, since a headless machine has no GPU.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const page = await browser.newPage({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const problems = [];
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/favicon/.test(message.location().url)) {
      problems.push('console error: ' + message.text());
    }
    if (/^\[(error|warning)\]/.test(message.text())) console.log('game: ' + message.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(kSettleMs);

  // The engine's frame (inside emscripten's main loop) and the time between animation frames.
  const times = await page.evaluate((ms) => new Promise((resolve) => {
    const work = [], gaps = [];
    const run = Browser.mainLoop.runIter;
    Browser.mainLoop.runIter = function(func) {
      const start = performance.now();
      run.call(this, func);
      work.push(performance.now() - start);
    };
    let last = 0;
    const tick = (now) => { if (last) gaps.push(now - last); last = now; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    setTimeout(() => { Browser.mainLoop.runIter = run; resolve({ work, gaps }); }, ms);
  }), kMeasureMs);
  const mean = (list) => list.reduce((a, b) => a + b, 0) / Math.max(list.length, 1);
  const sorted = times.work.slice().sort((a, b) => a - b);
  console.log(`frames: ${times.work.length} in ${kMeasureMs} ms; engine frame mean ` +
    `${mean(times.work).toFixed(2)} ms, median ${(sorted[sorted.length >> 1] || 0).toFixed(2)} ms; ` +
    `between animation frames ${mean(times.gaps).toFixed(2)} ms`);
  if (times.work.length === 0) problems.push('no frame ran');

  const state = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { message: document.getElementById('message').textContent, width: canvas.width,
             height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight,
             ratio: window.devicePixelRatio };
  });
  console.log(`canvas: ${state.width}x${state.height} pixels for ${state.cssWidth}x${state.cssHeight} ` +
    `points at ratio ${state.ratio}`);
  if (state.message) problems.push('the page says: ' + state.message);
  if (state.width !== Math.round(state.cssWidth * state.ratio)) {
    problems.push('the canvas does not have the display\'s pixels');
  }
  await page.screenshot({ path: screenshot });
  console.log('screenshot: ' + screenshot);

  // A phone's browser holds audio back until a gesture and the first tap starts it. Headless
  // chromium starts it at once, even with --autoplay-policy=user-gesture-required, so this only
  // shows that sound runs after the tap.
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext) ?
    Module.SDL2.audioContext.state : 'none');
  const before = await audio();
  // A finger's tap lasts about a tenth of a second. Playwright's own tap lifts the finger at
  // once, and a touch that begins and ends inside one frame never reaches the game as begun.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 206, y: 700, id: 1 }] });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(500);
  const after = await audio();
  console.log(`audio: ${before} before the first tap, ${after} after it`);
  if (after !== 'running') problems.push('audio is ' + after + ' after a tap');

  // Turned to landscape, the canvas follows with the display's pixels.
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForTimeout(1000);
  const turned = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  console.log(`landscape canvas: ${turned.width}x${turned.height}`);
  if (turned.width !== 915 * state.ratio || turned.height !== 412 * state.ratio) {
    problems.push('the canvas did not follow the turn to landscape');
  }
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-landscape.png') });

  // The home folder outlives the page: a preferences file written into it and synced back
  // (what the store's flush does) is there when the page loads again, before the game's first
  // frame reads it.
  const written = await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile(shambleHome + '/preferences.json',
      '{\n  "version": 1,\n  "entries": {\n    "webCheck": {"int": 7}\n  }\n}\n');
    FS.syncfs(false, (error) => resolve(error ? String(error) : ''));
  }));
  if (written) problems.push('the home folder did not sync: ' + written);
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  const kept = await page.evaluate(() => FS.analyzePath(shambleHome + '/preferences.json').exists);
  const fresh = lines.some((line) => /Preferences: no .* yet/.test(line));
  const broken = lines.filter((line) => /Preferences: .*(skipped|kept it as)/.test(line));
  console.log(`reload: preferences file ${kept ? 'kept' : 'gone'}, the game ${fresh ? 'started fresh' : 'read it'}`);
  if (!kept || fresh) problems.push('the preferences did not survive a reload');
  broken.forEach((line) => problems.push('after the reload: ' + line));
  await browser.close();

  // Without WebGL 2 the page says so instead of starting.
  const without = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox', '--disable-webgl2'],
  });
  const bare = await without.newPage();
  await bare.goto(url);
  const said = await bare.textContent('#message');
  console.log('without WebGL 2: ' + said);
  if (!/WebGL 2/.test(said)) problems.push('without WebGL 2 the page says: ' + said);
  await without.close();
  problems.forEach(fail);
})().catch((error) => fail(error.stack || String(error)));
