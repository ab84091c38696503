// Loads a level in Debian's chromium as a phone (portrait, touch, device pixel ratio 2) and
// plays it as a player would: a tap to start, one finger holding the joystick while another
// taps fire, read back through the game's exported state (shamble_state); a preference set
// through the game's store is there after a reload. Reports the frame times, the canvas's
// pixels and screenshots; then opens the page once more without WebGL 2.
//   node tools/web-check.js URL SCREENSHOT.png
// Fails on a page error, an abort, a message on the page, a canvas without the display's
// pixels, a player that did not move or fire, or a lost preference. playwright-core comes from
// npm (tools/web-check.sh installs it).
'use strict';
const { chromium } = require('playwright-core');

const [base, screenshot] = process.argv.slice(2);
// Opened straight from the address, the level misses what the main menu sets before it, and its
// zombies would kill a player who stands still for the frame measurement.
const url = base + '?scene=CombatTest&set=MainMenu.ControlMode=Touch&set=MainMenu.joystickSize=0.3' +
  '&set=Player.HP=100000';
const kSettleMs = 3000;   // loading and the first frames
const kMeasureMs = 3000;  // frame times are taken over this long
const kPhone = { width: 412, height: 915 };
// Touch zones in screen fractions from the bottom-left: the joystick of size 0.3 is the lower
// left 0.3 x 0.45 with its centre at (0.15, 0.225); fire is right of 0.8 and below 0.3.
const kJoystickRight = { x: 0.27, y: 0.225 };
const kFire = { x: 0.9, y: 0.15 };
const kPreference = { key: 'joystick', value: 0.35 };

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
  const page = await browser.newPage({ viewport: kPhone, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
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
  // Fingers through the DevTools protocol: each call lists the fingers on the glass, and a
  // finger missing from the list has been lifted. Playwright's own tap lifts at once; a real
  // one lasts about a tenth of a second.
  const cdp = await page.context().newCDPSession(page);
  const finger = (id, at) => ({ id, x: at.x * kPhone.width, y: (1 - at.y) * kPhone.height });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [finger(1, { x: 0.5, y: 0.6 })]);
  await page.waitForTimeout(120);
  await touch('touchEnd', []);
  await page.waitForTimeout(500);
  const after = await audio();
  console.log(`audio: ${before} before the first tap, ${after} after it`);
  if (after !== 'running') problems.push('audio is ' + after + ' after a tap');

  // One finger holds the joystick to the right while another taps fire three times.
  const gameState = () => page.evaluate(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])));
  const rounds = (s) => s.statics['PlayerShooting.curMagazine'] + s.statics['PlayerShooting.curAmmo'];
  const start = await gameState();
  const joystick = finger(2, kJoystickRight);
  await touch('touchStart', [joystick]);
  for (let tap = 0; tap < 3; ++tap) {
    await page.waitForTimeout(300);
    await touch('touchStart', [joystick, finger(3 + tap, kFire)]);
    await page.waitForTimeout(120);
    await touch('touchMove', [joystick]);
  }
  await page.waitForTimeout(300);
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-play.png') });
  const held = await gameState();
  await touch('touchEnd', []);
  const [x0, y0] = start.statics['Player.Player_Pos'];
  const [x1, y1] = held.statics['Player.Player_Pos'];
  const fired = rounds(start) - rounds(held);
  console.log(`play (${held.scene.name}, frame ${start.frame} to ${held.frame}): the player walked from ` +
    `(${x0.toFixed(2)}, ${y0.toFixed(2)}) to (${x1.toFixed(2)}, ${y1.toFixed(2)}), ${fired} rounds fired`);
  if (held.scene.name !== 'CombatTest') problems.push('the level left for ' + held.scene.name);
  if (!(x1 - x0 > 0.3)) problems.push('the joystick did not move the player to the right');
  if (!(fired > 0)) problems.push('the fire button fired nothing while the joystick was held');

  // Turned to landscape, the canvas follows with the display's pixels.
  await page.setViewportSize({ width: kPhone.height, height: kPhone.width });
  await page.waitForTimeout(1000);
  const turned = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  console.log(`landscape canvas: ${turned.width}x${turned.height}`);
  if (turned.width !== kPhone.height * state.ratio || turned.height !== kPhone.width * state.ratio) {
    problems.push('the canvas did not follow the turn to landscape');
  }
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-landscape.png') });

  // A preference set through the game's store: its flush writes the home folder, which goes
  // back to IndexedDB, and the game reads it again when the page loads anew, before its first
  // frame.
  const stored = await page.evaluate((p) =>
    Module.ccall('shamble_set_preference', 'number', ['string', 'string'], [p.key, JSON.stringify(p.value)]),
    kPreference);
  if (stored !== 1) problems.push('the game did not store the preference');
  await page.waitForFunction(() => !Module.shambleSyncing, null, { timeout: 10000 });
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  const again = await gameState();
  const kept = again.preferences[kPreference.key];
  const fresh = lines.some((line) => /Preferences: no .* yet/.test(line));
  const broken = lines.filter((line) => /Preferences: .*(skipped|kept it as)/.test(line));
  console.log(`reload: preference ${kPreference.key} = ${kept}, the game ${fresh ? 'started fresh' : 'read its store'}`);
  if (fresh || typeof kept !== 'number' || Math.abs(kept - kPreference.value) > 1e-6) {
    problems.push('the preference did not survive a reload');
  }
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
