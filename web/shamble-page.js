// The page's side of the game: checks for WebGL 2, sets up the emscripten module on the canvas,
// reports loading and failures on the page, then loads the program (index.js).
(function() {
  var canvas = document.getElementById('canvas');
  var message = document.getElementById('message');
  var status = document.getElementById('status');
  var progress = document.getElementById('progress');

  function show(text, isError) {
    status.textContent = text;
    progress.style.display = 'none';
    message.className = isError ? 'error' : '';
    message.style.display = text ? 'flex' : 'none';
  }

  // emscripten reports the download as "Downloading data... (got/total)": a bar and a percentage
  // say more to a player than bytes do.
  function loading(text) {
    var bytes = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (!bytes || +bytes[2] <= 0) {
      show(text ? 'Loading…' : '', false);
      return;
    }
    var percent = Math.min(100, Math.floor(100 * +bytes[1] / +bytes[2]));
    show('Loading… ' + percent + ' %', false);
    progress.style.display = 'block';
    progress.firstElementChild.style.width = percent + '%';
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    show('Shamble needs WebGL 2, which this browser does not offer or has turned off. ' +
         'Try a current Chrome, Firefox or Safari, or turn on hardware acceleration.', true);
    return;
  }

  // The browser's menu on a long press would steal the finger from the game.
  canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  // A lost context leaves a frozen picture; saying so beats a silent page.
  canvas.addEventListener('webglcontextlost', function(event) {
    event.preventDefault();
    show('The graphics context was lost. Reload the page to play on.', true);
  });

  // The levels are played across the screen. Browsers let a page lock the orientation only in
  // full screen and only from a gesture, so the button asks for both in that order.
  var button = document.getElementById('fullscreen');
  var page = document.documentElement;
  var canFill = !!(page.requestFullscreen || page.webkitRequestFullscreen);
  function filled() { return !!(document.fullscreenElement || document.webkitFullscreenElement); }
  function showButton() { button.style.display = canFill && !filled() ? 'block' : 'none'; }
  button.addEventListener('click', function() {
    var request = page.requestFullscreen ? page.requestFullscreen({ navigationUI: 'hide' })
                                         : page.webkitRequestFullscreen();
    Promise.resolve(request).then(function() {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function(why) {
      // A desktop browser or one without the lock: the "turn your phone" card still says it.
      console.log('shamble: no landscape lock: ' + why);
    });
    canvas.focus();
  });
  // Where the button goes follows the screen the game shows, so it never lies over a control.
  var placeFor = { MainMenu: 'menu', Languages: 'corner', Settings: 'corner', Customise: 'corner' };
  setInterval(function() {
    if (!window.Module || !Module.calledRun || !Module.ccall) return;
    var state = JSON.parse(Module.ccall('shamble_state', 'string', [], []));
    var place = state && state.scene ? placeFor[state.scene.name] || '' : '';
    if (button.className !== place) button.className = place;
  }, 250);
  document.addEventListener('fullscreenchange', showButton);
  document.addEventListener('webkitfullscreenchange', showButton);
  showButton();

  window.Module = {
    canvas: canvas,
    arguments: [],
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    setStatus: loading,
    monitorRunDependencies: function(left) { if (left === 0) show('', false); },
    onRuntimeInitialized: function() { show('', false); },
    onAbort: function(what) { show('Shamble stopped: ' + what, true); },
  };

  var script = document.createElement('script');
  script.src = 'index.js';
  script.onerror = function() { show('The game could not be loaded (index.js).', true); };
  document.body.appendChild(script);
})();
