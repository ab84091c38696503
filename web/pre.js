// Linked with --pre-js: runs before the program. Where the program finds its files, its
// arguments from the page's address, and the browser's persistent storage under the home
// folder, loaded before main() runs and written back whenever the store flushes.
var shambleHome = '/home/shamble';

Module.arguments = Module.arguments || [];
(function() {
  var query = new URLSearchParams(window.location.search);
  if (query.has('scene')) Module.arguments.push('--scene', query.get('scene'));
  // ?set=MainMenu.ControlMode=Touch, as often as wanted: a level opened straight from the
  // address misses what the menu before it would have set.
  query.getAll('set').forEach(function(value) { Module.arguments.push('--set', value); });
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  ENV.SHAMBLE_HOME = shambleHome;
  ENV.SHAMBLE_DATA = '/data';
  ENV.SHAMBLE_ART = '/art';
  FS.mkdirTree(shambleHome);
  FS.mount(IDBFS, {}, shambleHome);
  // main() and so the first frame wait for this dependency.
  addRunDependency('shamble-storage');
  FS.syncfs(true, function(error) {
    if (error) console.warn('shamble: the saved preferences could not be read:', error);
    removeRunDependency('shamble-storage');
  });
});

// The store writes whole files atomically (a temporary and a rename) and then calls this. A
// sync that is still running gets one more after it, so the last write always reaches
// IndexedDB.
Module.shambleSyncing = false;
Module.shambleSyncAgain = false;
Module.shamblePersist = function() {
  if (Module.shambleSyncing) {
    Module.shambleSyncAgain = true;
    return;
  }
  Module.shambleSyncing = true;
  FS.syncfs(false, function(error) {
    if (error) console.warn('shamble: the preferences could not be saved:', error);
    Module.shambleSyncing = false;
    if (Module.shambleSyncAgain) {
      Module.shambleSyncAgain = false;
      Module.shamblePersist();
    }
  });
};
