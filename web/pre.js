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
  shambleStore.claim(function(owner) {
    shambleStore.load(owner, function() { removeRunDependency('shamble-storage'); });
  });
});

// The home folder's copy in IndexedDB, in the layout emscripten's IDBFS keeps (one entry per
// path, so what earlier versions stored still loads). Its own sync is not used: it mirrors the
// folder both ways, so after a load that failed (or one bad entry, which fails the whole load)
// the next save deleted every stored entry missing from the folder, and two tabs deleted each
// other's new files. Here a tab writes only what it changed and deletes only what it had and
// removed; a tab that could not read the store, or that is not the only one open, never writes.
var shambleStore = {
  state: 'loading',  // 'ready': this tab keeps the store; 'second' or 'unreadable': it only reads
  known: {},         // path -> the time stamp this tab last read or wrote there
  syncing: false,
  again: false,

  mount: function() { return FS.lookupPath(shambleHome).node.mount; },

  // A line on the page, above the game, for what the player must know about the store.
  note: function(text) {
    var show = function() {
      var line = document.getElementById('store-note');
      if (!line) {
        line = document.createElement('div');
        line.id = 'store-note';
        line.setAttribute('role', 'status');
        line.style.cssText = 'position:fixed;left:0;right:0;top:0;padding:6px 12px;z-index:10;' +
          'background:rgba(60,20,20,0.85);color:#fdd;font:14px sans-serif;text-align:center;pointer-events:none';
        document.body.appendChild(line);
      }
      line.textContent = text;
    };
    if (document.body) show(); else window.addEventListener('DOMContentLoaded', show);
  },

  // Whether this tab is the only one: the first holds a lock for as long as it lives. A page
  // being reloaded lets go of it a moment after the new one asks, so the asking goes on a while.
  claim: function(then) {
    if (!navigator.locks) return then(true);
    var tries = 0;
    var ask = function() {
      navigator.locks.request('shamble-store', { ifAvailable: true }, function(lock) {
        if (lock) {
          then(true);
          return new Promise(function() {});
        }
        if (++tries < 15) setTimeout(ask, 100); else then(false);
        return undefined;
      });
    };
    ask();
  },

  load: function(owner, done) {
    var self = this;
    var attempt = 0;
    var read = function() {
      IDBFS.getRemoteSet(self.mount(), function(error, remote) {
        if (error) {
          // A transient failure gets one more try; then the tab plays from defaults without
          // ever writing, so nothing stored is lost.
          if (++attempt < 2) return setTimeout(read, 300);
          self.state = 'unreadable';
          console.warn('shamble: the saved progress could not be read:', error);
          self.note('Your saved progress could not be read, so this tab saves nothing (what is stored ' +
                    'is kept). Reload the page to try again.');
          return done();
        }
        self.copyIn(remote, function(failure) {
          if (failure) {
            self.state = 'unreadable';
            console.warn('shamble: the saved progress could not be read:', failure);
            self.note('Your saved progress could not be read, so this tab saves nothing (what is stored ' +
                      'is kept). Reload the page to try again.');
          } else if (!owner) {
            self.state = 'second';
            console.warn('shamble: the game is open in another tab; this one saves nothing');
            self.note('Shamble is open in another tab: this tab saves nothing. Close the other tab and ' +
                      'reload this one to play on with your progress saved.');
          } else {
            self.state = 'ready';
          }
          done();
        });
      });
    };
    read();
  },

  // Every stored entry into the home folder, folders first. An entry the folder cannot take (a
  // broken record) is kept aside under "<path>.unreadable-N", as the desktop keeps an unreadable
  // file, and the rest loads.
  copyIn: function(remote, done) {
    var self = this;
    var paths = Object.keys(remote.entries).sort();
    var taken = function(name) { return name in remote.entries || FS.analyzePath(name).exists; };
    var transaction;
    try {
      transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return done(e);
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var failure = null;
    var next = function(i) {
      if (i === paths.length || failure) return;
      var path = paths[i];
      IDBFS.loadRemoteEntry(store, path, function(error, entry) {
        if (error) {
          failure = error;
          return;
        }
        IDBFS.storeLocalEntry(path, entry, function(broken) {
          if (!broken) {
            self.known[path] = remote.entries[path].timestamp.getTime();
            return next(i + 1);
          }
          try { if (FS.analyzePath(path).exists && !FS.isDir(FS.stat(path).mode)) FS.unlink(path); } catch (e) {}
          var n = 1;
          while (taken(path + '.unreadable-' + n)) ++n;
          var aside = path + '.unreadable-' + n;
          remote.entries[aside] = remote.entries[path];
          store.put(entry, aside).onsuccess = function() {
            store.delete(path).onsuccess = function() {
              console.warn('shamble: the stored ' + path + ' could not be read (' + broken + '); kept it as ' + aside);
              next(i + 1);
            };
          };
        });
      });
    };
    transaction.oncomplete = function() { done(failure); };
    transaction.onerror = function(e) {
      failure = failure || (e.target && e.target.error) || 'the store failed';
      e.preventDefault();
    };
    transaction.onabort = function() { done(failure || 'the store was closed'); };
    next(0);
  },

  // Writes what changed in the home folder since this tab last read or wrote it, and deletes
  // what this tab had and no longer has. Nothing it never saw is touched.
  persist: function() {
    var self = this;
    if (self.state !== 'ready') return;
    if (self.syncing) {
      self.again = true;
      return;
    }
    self.syncing = true;
    var finish = function(error) {
      if (error) console.warn('shamble: the preferences could not be saved:', error);
      self.syncing = false;
      if (self.again) {
        self.again = false;
        self.persist();
      }
    };
    IDBFS.getLocalSet(self.mount(), function(error, local) {
      if (error) return finish(error);
      IDBFS.getDB(self.mount().mountpoint, function(error, db) {
        if (error) return finish(error);
        var written = Object.keys(local.entries).filter(function(path) {
          return self.known[path] !== local.entries[path].timestamp.getTime();
        }).sort();
        var removed = Object.keys(self.known).filter(function(path) { return !(path in local.entries); }).sort().reverse();
        if (!written.length && !removed.length) return finish(null);
        var transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        } catch (e) {
          return finish(e);
        }
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        var failure = null;
        var fail = function(e) { failure = failure || e; };
        written.forEach(function(path) {
          IDBFS.loadLocalEntry(path, function(error, entry) {
            if (error) return fail(error);
            IDBFS.storeRemoteEntry(store, path, entry, function(e) { if (e) fail(e); });
          });
        });
        removed.forEach(function(path) {
          IDBFS.removeRemoteEntry(store, path, function(e) { if (e) fail(e); });
        });
        transaction.oncomplete = function() {
          if (!failure) {
            written.forEach(function(path) { self.known[path] = local.entries[path].timestamp.getTime(); });
            removed.forEach(function(path) { delete self.known[path]; });
          }
          finish(failure);
        };
        transaction.onerror = function(e) {
          fail((e.target && e.target.error) || 'the store failed');
          e.preventDefault();
        };
        transaction.onabort = function() { finish(failure || 'the store was closed'); };
      });
    });
  },
};

// The store writes whole files atomically (a temporary and a rename) and then calls this. A
// write that comes while one is running gets one more after it, so the last write always
// reaches IndexedDB.
Module.shambleStore = shambleStore;
Module.shamblePersist = function() { shambleStore.persist(); };
