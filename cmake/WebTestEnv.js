// Emscripten gives a program a made-up environment (HOME=/home/web_user and little else).
// The canary's tests run under node on the real file system, so they get node's real
// environment instead: ctest's variables, SHAMBLE_HOME, XDG_CONFIG_HOME and XDG_DATA_HOME
// then mean the same on the web as on the desktop.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  Object.assign(ENV, process.env);
});
