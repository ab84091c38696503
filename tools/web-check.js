// Plays the web build in Debian's chromium as a phone player would (portrait, touch, device
// pixel ratio 2): the page opens on the language screen, a tap on OK leads to the main menu,
// a tap on Play there starts level 1 "Tutorial", which waits under the "turn your phone" card
// until the phone is turned to landscape; there one finger holds the joystick towards the first
// zombie while another taps fire,
// all read back through the game's exported state (shamble_state). A preference set through the
// game's store is there after a reload. Reports the frame times of the tutorial, the canvas's
// pixels and screenshots; then opens the page once more without WebGL 2.
//   node tools/web-check.js URL SCREENSHOT.png
// Fails on a page error, an abort, a message on the page, a canvas without the display's
// pixels, a tap that does not reach the menu or start the tutorial, a player that did not walk or
// fire, a lost preference, or a watched rewarded ad that does not pay 680. playwright-core comes
// from npm (tools/web-check.sh installs it).
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const [url, screenshot] = process.argv.slice(2);
const kLevel = 'Tutorial';
const kLevelFile = path.join(__dirname, '..', 'data', 'scenes', kLevel + '.json');
const kSettleMs = 2000;      // the first frames of a scene
const kMeasureMs = 3000;     // frame times are taken over this long
const kWalkLimitMs = 30000;  // swiftshader's slow frames make the walk take this long at most
const kPhone = { width: 412, height: 915 };
// Fire is right of 0.8 and below 0.3 of the screen, in fractions from the bottom-left.
const kFire = { x: 0.9, y: 0.15 };
const kPreference = { key: 'joystick', value: 0.35 };

function fail(text) {
  console.error('web-check: ' + text);
  process.exitCode = 1;
}

// The level's enemies as its file places them: [{ name, at: [x, y] }].
// An instance of a template (a scene converted from its map) takes the template's tag.
function LevelEnemies() {
  const scene = JSON.parse(fs.readFileSync(kLevelFile, 'utf8'));
  const templateTag = (name) => {
    const file = path.join(__dirname, '..', 'data', 'templates', name + '.json');
    return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')).tag : undefined;
  };
  const tag = (o) => o.tag || (o.template ? templateTag(o.template) : undefined);
  return (scene.objects || []).filter((o) => tag(o) === 'Enemy' && Array.isArray(o.position))
    .map((o) => ({ name: o.name, at: o.position }));
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
const point = (p) => `(${p[0].toFixed(2)}, ${p[1].toFixed(2)})`;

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
  const gameState = () => page.evaluate(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])));
  const running = () => page.waitForFunction(() => window.Module && Module.calledRun &&
    Module.ccall('shamble_state', 'string', [], []) !== 'null', null, { timeout: 60000 });
  const asked = Date.now();
  await page.goto(url);
  await running();
  // The first frame the main loop ran, from the moment the page was asked for (the download, the
  // compile of the wasm, the start and the first scene included).
  await page.waitForFunction(() => window.Browser && Browser.mainLoop && Browser.mainLoop.currentFrameNumber >= 1,
    null, { timeout: 60000 }).catch(() => {});
  console.log(`first frame: ${Date.now() - asked} ms after the page was asked for`);
  await page.waitForTimeout(kSettleMs);

  // Fingers through the DevTools protocol: a touchStart presses the fingers of its list that
  // are not down yet, a touchEnd lifts the fingers it lists (a finger merely left out of a
  // touchMove stays on the glass). Playwright's own tap lifts at once; a real one lasts about a
  // tenth of a second.
  const cdp = await page.context().newCDPSession(page);
  let view = { ...kPhone };  // the viewport now: the phone is turned during the check
  const finger = (id, at) => ({ id, x: at.x * view.width, y: (1 - at.y) * view.height });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (id, at, others = []) => {
    const tip = finger(id, at);
    await touch('touchStart', [...others, tip]);
    await page.waitForTimeout(120);
    await touch('touchEnd', [tip]);
  };
  const fingersDown = () => page.evaluate(() => window.fingersDown);
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    window.fingersDown = 0;
    for (const type of ['touchstart', 'touchend', 'touchcancel']) {
      canvas.addEventListener(type, (event) => { window.fingersDown = event.touches.length; });
    }
  });

  // Scene 0 is the main menu, which sends a new run to the language screen at once; it waits
  // for the player there. OK (centred low on the screen) leads back to the main menu, which sets
  // the touch controls the level reads.
  const scene = (name) => page.waitForFunction((n) => JSON.parse(Module.ccall('shamble_state', 'string', [], [])).scene.name === n,
    name, { timeout: 15000 }).catch(() => {});
  const languages = await gameState();
  console.log(`start: scene ${languages.scene.index} "${languages.scene.name}"`);
  if (languages.scene.name !== 'Languages') problems.push(`the page opened "${languages.scene.name}", not the language screen`);
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-start.png') });
  await tap(1, { x: 0.5, y: 0.17 });
  await scene('MainMenu');
  await page.waitForTimeout(kSettleMs);
  const menu = await gameState();
  console.log(`tap on OK: scene ${menu.scene.index} "${menu.scene.name}", control mode ` +
    `${menu.statics['MainMenu.ControlMode']}, joystick size ${menu.statics['MainMenu.joystickSize']}`);
  if (menu.scene.name !== 'MainMenu') problems.push(`the tap on OK opened "${menu.scene.name}", not the main menu`);
  if (menu.statics['MainMenu.ControlMode'] !== 'Touch') problems.push('the main menu did not set touch control');
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-menu.png') });

  // A phone's browser holds audio back until a gesture and the first tap starts it. Headless
  // chromium starts it at once, even with --autoplay-policy=user-gesture-required, so this only
  // shows that sound runs after the tap.
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext) ?
    Module.SDL2.audioContext.state : 'none');
  const audioBefore = await audio();
  // Play, the menu's lower right corner.
  await tap(1, { x: 0.9, y: 0.1 });
  await scene(kLevel);
  const level = await gameState();
  console.log(`tap on Play: scene ${level.scene.index} "${level.scene.name}"`);
  if (level.scene.name !== kLevel) problems.push(`the tap on Play opened "${level.scene.name}", not "${kLevel}"`);
  const audioAfter = await audio();
  console.log(`audio: ${audioBefore} before the first tap, ${audioAfter} after it`);
  if (audioAfter !== 'running') problems.push('audio is ' + audioAfter + ' after a tap');
  await page.waitForTimeout(kSettleMs);

  // Upright, the level waits under the card; turned to landscape, it plays.
  const upright = await gameState();
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-turn.png') });
  console.log(`upright in ${kLevel}: ${upright.paused ? 'waits under the turn card' : 'plays on'}`);
  if (!upright.paused) problems.push('held upright, the level did not wait under the turn card');
  view = { width: kPhone.height, height: kPhone.width };
  await page.setViewportSize(view);
  await page.waitForTimeout(1000);
  const across = await gameState();
  console.log(`turned to landscape: ${across.paused ? 'still waits' : 'plays'}`);
  if (across.paused) problems.push('turned to landscape, the level still waits');

  // The engine's frame (inside emscripten's main loop) and the time between animation frames,
  // in the tutorial's first room.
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
  const median = (list) => list.slice().sort((a, b) => a - b)[list.length >> 1] || 0;
  console.log(`frames of ${kLevel}: ${times.work.length} in ${kMeasureMs} ms; engine frame median ` +
    `${median(times.work).toFixed(2)} ms, mean ${mean(times.work).toFixed(2)} ms; between animation ` +
    `frames median ${median(times.gaps).toFixed(2)} ms, mean ${mean(times.gaps).toFixed(2)} ms`);
  if (times.work.length === 0) problems.push('no frame ran');

  const canvas = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { message: document.getElementById('message').textContent, width: canvas.width,
             height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight,
             ratio: window.devicePixelRatio };
  });
  console.log(`canvas: ${canvas.width}x${canvas.height} pixels for ${canvas.cssWidth}x${canvas.cssHeight} ` +
    `points at ratio ${canvas.ratio}`);
  if (canvas.message) problems.push('the page says: ' + canvas.message);
  if (canvas.width !== Math.round(canvas.cssWidth * canvas.ratio)) {
    problems.push('the canvas does not have the display\'s pixels');
  }
  await page.screenshot({ path: screenshot });
  console.log('screenshot: ' + screenshot);

  // The first zombie is the level's enemy nearest to where the player stands. The joystick's
  // zone is the lower left s x 1.5 s of the screen (s its size) and the player walks along the
  // finger's offset from the zone's centre, so the finger is put towards the zombie. Its room
  // lies beyond the aim's reach, so the player walks until the gun has a target: in touch
  // control the fire button fires nothing without one.
  const start = await gameState();
  const from = start.statics['Player.Player_Pos'];
  const enemies = LevelEnemies().sort((a, b) => distance(a.at, from) - distance(b.at, from));
  if (enemies.length === 0) throw new Error(`${kLevelFile} has no object tagged Enemy`);
  const zombie = enemies[0];
  const size = start.statics['MainMenu.joystickSize'];
  const way = [(zombie.at[0] - from[0]) / distance(zombie.at, from), (zombie.at[1] - from[1]) / distance(zombie.at, from)];
  const joystick = finger(2, { x: size * (0.5 + 0.4 * way[0]), y: size * (0.75 + 0.4 * way[1]) });
  const rounds = (s) => s.statics['PlayerShooting.curMagazine'] + s.statics['PlayerShooting.curAmmo'];
  const walkStart = Date.now();
  await touch('touchStart', [joystick]);
  await page.waitForFunction(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])).statics['PlayerAIM.HasTarget'],
    null, { timeout: kWalkLimitMs, polling: 100 }).catch(() => {});
  const aimed = await gameState();
  const walkMs = Date.now() - walkStart;
  for (let shot = 0; shot < 3; ++shot) {
    await tap(3 + shot, kFire, [joystick]);
    await page.waitForTimeout(300);
  }
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-play.png') });
  const held = await gameState();
  const heldFingers = await fingersDown();
  await touch('touchEnd', [joystick]);
  const to = held.statics['Player.Player_Pos'];
  const fired = rounds(start) - rounds(held);
  console.log(`walk towards ${zombie.name} at ${point(zombie.at)}: ${walkMs} ms (frames ${start.frame} to ` +
    `${aimed.frame}) until the gun had a target (${aimed.statics['PlayerAIM.HasTarget']}); the player went from ` +
    `${point(from)} to ${point(to)}, ${fired} rounds fired, health ${held.statics['Player.curHP']}`);
  if (held.scene.name !== kLevel) problems.push('the level left for ' + held.scene.name);
  if (!aimed.statics['PlayerAIM.HasTarget']) problems.push(`no target in ${kWalkLimitMs} ms of walking`);
  if (!(distance(to, zombie.at) < distance(from, zombie.at) - 1)) {
    problems.push('the joystick did not move the player towards ' + zombie.name);
  }
  if (!(fired > 0)) problems.push('the fire button fired nothing while the joystick was held');
  // Only the joystick's finger may still be down, or fire was held rather than tapped.
  if (heldFingers !== 1) problems.push(`${heldFingers} fingers on the glass after the taps on fire, not 1`);
  if (await fingersDown() !== 0) problems.push('a finger stayed on the glass');

  // Turned upright again, the canvas follows with the display's pixels and the level waits.
  view = { ...kPhone };
  await page.setViewportSize(view);
  await page.waitForTimeout(1000);
  const turned = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  const back = await gameState();
  console.log(`upright canvas: ${turned.width}x${turned.height}; the level ${back.paused ? 'waits' : 'plays'}`);
  if (turned.width !== kPhone.width * canvas.ratio || turned.height !== kPhone.height * canvas.ratio) {
    problems.push('the canvas did not follow the turn back upright');
  }
  if (!back.paused) problems.push('turned upright again, the level did not wait');

  // The full-screen button asks for full screen and then for landscape (recorded here: a
  // headless browser has no orientation to lock).
  await page.evaluate(() => {
    window.lockedTo = [];
    if (screen.orientation) screen.orientation.lock = (to) => { window.lockedTo.push(to); return Promise.resolve(); };
  });
  const offered = await page.isVisible('#fullscreen');
  if (offered) await page.tap('#fullscreen');
  await page.waitForTimeout(500);
  const locked = await page.evaluate(() => ({ to: window.lockedTo, full: !!document.fullscreenElement }));
  console.log(`full-screen button: ${offered ? 'shown' : 'missing'}; full screen ${locked.full}, ` +
    `orientation asked ${JSON.stringify(locked.to)}`);
  if (!offered) problems.push('no full-screen button on the page');
  if (!locked.to.includes('landscape')) problems.push('the full-screen button did not ask for landscape');
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-upright.png') });

  // A preference set through the game's store: its flush writes the home folder, which goes
  // back to IndexedDB, and the game reads it again when the page loads anew, before its first
  // frame; the main menu takes the joystick size from it before it sends the page on to the
  // language screen.
  const stored = await page.evaluate((p) =>
    Module.ccall('shamble_set_preference', 'number', ['string', 'string'], [p.key, JSON.stringify(p.value)]),
    kPreference);
  if (stored !== 1) problems.push('the game did not store the preference');
  await page.waitForFunction(() => !Module.shambleSyncing, null, { timeout: 10000 });
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.reload();
  await running();
  await page.waitForTimeout(500);
  const again = await gameState();
  const kept = again.preferences[kPreference.key];
  const used = again.statics['MainMenu.joystickSize'];
  const fresh = lines.some((line) => /Preferences: no .* yet/.test(line));
  const broken = lines.filter((line) => /Preferences: .*(skipped|kept it as)/.test(line));
  console.log(`reload: scene ${again.scene.index}, preference ${kPreference.key} = ${kept}, joystick size ` +
    `${used}, the game ${fresh ? 'started fresh' : 'read its store'}`);
  const near = (v) => typeof v === 'number' && Math.abs(v - kPreference.value) < 1e-6;
  if (fresh || !near(kept)) problems.push('the preference did not survive a reload');
  if (!near(used)) problems.push('the main menu did not take the stored joystick size');
  broken.forEach((line) => problems.push('after the reload: ' + line));

  // A rewarded house ad, watched in the ads' test scene: a tap on "Watch an ad for 680" (64% of
  // the way up), the card's five seconds, Escape; the money rises by exactly 680 and is stored.
  await page.setViewportSize(kPhone);
  await page.goto(url + '?scene=AdsTest');
  await running();
  await page.waitForTimeout(kSettleMs);
  const before = await gameState();
  await tap(9, { x: 0.5, y: 0.64 });
  await page.waitForTimeout(6500);
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-ad.png') });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(1000);
  const watched = await gameState();
  const rise = watched.statics['MainMenu.MONEY'] - before.statics['MainMenu.MONEY'];
  console.log(`rewarded ad: scene "${watched.scene.name}", money ${before.statics['MainMenu.MONEY']} -> ` +
    `${watched.statics['MainMenu.MONEY']}, stored ${watched.preferences.money}`);
  if (watched.scene.name !== 'AdsTest') problems.push('the page did not open the ads\' test scene');
  if (rise !== 680) problems.push(`a watched rewarded ad raised the money by ${rise}, not 680`);
  if (watched.preferences.money !== watched.statics['MainMenu.MONEY']) problems.push('the reward was not stored');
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
