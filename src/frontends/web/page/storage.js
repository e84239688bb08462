// The browser's storage for the game's data folder (see docs/web.md, "Storage"): the folder lives in the page's
// memory file system; IndexedDB mirrors it, one transaction per change, with a localStorage journal for what a
// closing page wrote last, and localStorage alone or memory alone where the browser has less. Made by page.js with
// the page's own objects; tests/web_frontend/storage_test.mjs makes it with stand-ins.
//
//   var storage = YamikinStorage({fs: () => Module.FS, folder: '/yamikin', indexedDB: window.indexedDB,
//                                 localStorage: () => window.localStorage, say: kind => ..., warn: console.warn,
//                                 now: () => performance.now()});
//   storage.load().then(startTheGame);   // fills the folder, then watches the file system's writes
//   storage.flush();                     // a promise of whether everything written so far is committed
//   storage.journal();                   // from pagehide: what is not committed yet, into the journal
'use strict';

// The data folder lives in the page's memory file system; the browser's storage mirrors it. The game writes every
// file whole (a temporary file renamed over the old one), so a file's path only ever holds a complete content.
// Each change is copied into IndexedDB in one transaction holding every file changed since the last copy;
// IndexedDB commits a transaction whole or not at all, so a reload at any instant finds each file's old or new
// content, never a torn one. Temporaries and the folder lock are never copied.
function YamikinStorage(env) {
  var folder = env.folder;
  var DB_NAME = 'yamikin';
  var DB_STORE = 'files';
  var KEY_PREFIX = 'yamikin/';
  var RETRY_MS = 5000;
  // What the page's hook shows of the storage.
  var status = {mode: 'none', pending: 0, lastCommitMs: null, failures: 0};
  // Each kind of problem is told to the player once a page.
  var said = {};
  function say(kind) {
    if (said[kind]) return;
    said[kind] = true;
    env.say(kind);
  }

  var storage = {
    db: null,
    dirty: new Map(),      // name -> generation of its latest change
    generation: 0,
    inFlight: null,        // the promise of the transaction running now
    again: false,
    retryTimer: 0,

    worthKeeping: function (path) {
      if (path.indexOf(folder + '/') !== 0) return null;
      var name = path.substring(folder.length + 1);
      if (name === '' || name.indexOf('/') >= 0) return null;
      if (name.indexOf('.tmp-') >= 0 || name === 'instance.lock') return null;
      return name;
    },
    changed: function (path) {
      var name = storage.worthKeeping(path);
      if (name === null) return;
      storage.dirty.set(name, ++storage.generation);
      status.pending = storage.dirty.size;
      storage.schedule();
    },
    // After the frame that wrote: every file of that frame goes in one transaction.
    schedule: function () {
      if (storage.scheduled) return;
      storage.scheduled = true;
      Promise.resolve().then(function () {
        storage.scheduled = false;
        storage.commit();
      });
    },

    open: function () {
      return new Promise(function (resolve) {
        var request;
        try {
          if (!env.indexedDB) return resolve(null);
          request = env.indexedDB.open(DB_NAME, 1);
        } catch (e) {
          return resolve(null);
        }
        request.onupgradeneeded = function () { request.result.createObjectStore(DB_STORE); };
        request.onsuccess = function () { resolve(request.result); };
        request.onerror = function (e) { e.preventDefault(); resolve(null); };
        request.onblocked = function () { resolve(null); };
      });
    },
    localStorageWorks: function () {
      try {
        var probe = KEY_PREFIX + 'probe';
        env.localStorage().setItem(probe, '1');
        env.localStorage().removeItem(probe);
        return true;
      } catch (e) {
        return false;
      }
    },

    // Fills the data folder from the browser's storage.
    load: function () {
      env.fs().mkdirTree(folder);
      return storage.open().then(function (db) {
        if (db) {
          storage.db = db;
          status.mode = 'indexeddb';
          return storage.readAll(db).then(storage.replayJournal);
        }
        if (storage.localStorageWorks()) {
          status.mode = 'localstorage';
          for (var i = 0; i < env.localStorage().length; ++i) {
            var key = env.localStorage().key(i);
            if (key.indexOf(KEY_PREFIX + 'files/') !== 0) continue;
            storage.place(key.substring((KEY_PREFIX + 'files/').length), env.localStorage().getItem(key));
          }
          return;
        }
        status.mode = 'memory';
        say('noStorage');
      }).then(function () {
        // A file written in place, a temporary renamed over a file, a file deleted: the file system's own calls,
        // which every write of the game goes through, tell the mirror what changed.
        var fs = env.fs();
        var write = fs.write;
        var rename = fs.rename;
        var unlink = fs.unlink;
        fs.write = function (stream) {
          var written = write.apply(fs, arguments);
          if (stream && stream.path) storage.changed(stream.path);
          return written;
        };
        fs.rename = function (from, to) {
          rename.apply(fs, arguments);
          storage.changed(from);
          storage.changed(to);
          // The game keeps a store's broken file aside under this name and starts that store afresh.
          if (String(to).indexOf('.broken-') >= 0) say('brokenSave');
        };
        fs.unlink = function (path) {
          unlink.apply(fs, arguments);
          storage.changed(path);
        };
      });
    },
    readAll: function (db) {
      return new Promise(function (resolve) {
        var tx = db.transaction([DB_STORE], 'readonly');
        var store = tx.objectStore(DB_STORE);
        var request = store.openCursor();
        request.onsuccess = function () {
          var cursor = request.result;
          if (!cursor) return;
          var key = String(cursor.key);
          if (key.indexOf(KEY_PREFIX + 'files/') === 0) {
            storage.place(key.substring((KEY_PREFIX + 'files/').length), cursor.value);
          }
          cursor.continue();
        };
        tx.oncomplete = function () { resolve(); };
        tx.onerror = tx.onabort = function (e) {
          if (e && e.preventDefault) e.preventDefault();
          say('noStorage');
          resolve();
        };
      });
    },
    place: function (name, value) {
      if (storage.worthKeeping(folder + '/' + name) === null) return;
      var bytes = null;
      if (value instanceof Uint8Array) bytes = value;
      else if (value instanceof ArrayBuffer) bytes = new Uint8Array(value);
      else if (typeof value === 'string') bytes = new TextEncoder().encode(value);
      if (bytes === null) {
        env.warn('storage: the record "' + name + '" is not a file; left out');
        say('brokenRecord');
        return;
      }
      env.fs().writeFile(folder + '/' + name, bytes);
    },

    // Copies every changed file in one transaction; resolves with whether the last copy was committed.
    commit: function () {
      if (storage.inFlight) {
        storage.again = true;
        return storage.inFlight;
      }
      if (storage.dirty.size === 0 || status.mode === 'memory' || status.mode === 'none') {
        return Promise.resolve(storage.dirty.size === 0);
      }
      // Every file is read now, between frames, so each is whole and all are from the same moment.
      var batch = [];
      storage.dirty.forEach(function (generation, name) {
        var bytes = null;
        try { bytes = env.fs().readFile(folder + '/' + name); } catch (e) { bytes = null; }
        batch.push({name: name, bytes: bytes, generation: generation});
      });
      var run = status.mode === 'indexeddb' ? storage.commitToDb(batch) : storage.commitToLocal(batch);
      storage.inFlight = run.then(function (ok) {
        storage.inFlight = null;
        if (ok) {
          batch.forEach(function (item) {
            if (storage.dirty.get(item.name) === item.generation) storage.dirty.delete(item.name);
            // The record is now at least as new as any journal entry of the file.
            if (status.mode === 'indexeddb') storage.forget(item.name);
          });
          status.lastCommitMs = env.now();
        } else {
          status.failures++;
          say('saveFailed');
          clearTimeout(storage.retryTimer);
          storage.retryTimer = setTimeout(storage.schedule, RETRY_MS);
        }
        status.pending = storage.dirty.size;
        if (storage.again && ok) {
          storage.again = false;
          return storage.commit();
        }
        storage.again = false;
        return ok;
      });
      return storage.inFlight;
    },
    commitToDb: function (batch) {
      return new Promise(function (resolve) {
        var tx;
        try {
          tx = storage.db.transaction([DB_STORE], 'readwrite');
        } catch (e) {
          env.warn('storage: cannot write: ' + e);
          return resolve(false);
        }
        var store = tx.objectStore(DB_STORE);
        batch.forEach(function (item) {
          var key = KEY_PREFIX + 'files/' + item.name;
          if (item.bytes === null) store.delete(key);
          else store.put(item.bytes, key);
        });
        // Committed at once rather than when the requests' callbacks have run, so a transaction made as the page
        // goes still reaches the disk.
        if (tx.commit) tx.commit();
        // A failing request aborts the whole transaction: nothing of the batch is kept, the stored files stay.
        tx.oncomplete = function () { resolve(true); };
        tx.onabort = function () {
          env.warn('storage: the files were not written (' + (tx.error ? tx.error.name : 'aborted') +
                       '); the stored ones stay as they were');
          resolve(false);
        };
      });
    },
    // One key per file: localStorage replaces a key's value whole.
    commitToLocal: function (batch) {
      try {
        var decoder = new TextDecoder();
        batch.forEach(function (item) {
          var key = KEY_PREFIX + 'files/' + item.name;
          if (item.bytes === null) env.localStorage().removeItem(key);
          else env.localStorage().setItem(key, decoder.decode(item.bytes));
        });
        return Promise.resolve(true);
      } catch (e) {
        env.warn('storage: the files were not written (' + e.name + ')');
        return Promise.resolve(false);
      }
    },
    // The journal: a page that goes away (a reload, a closed tab) cannot count on a transaction it starts then
    // being committed, so the files it wrote last are also put in localStorage, whose writes are done when the call
    // returns, one key per file (each replaced whole). The next start takes them over the records and copies them
    // into the database; an entry goes once the database holds that file as new.
    journal: function () {
      if (status.mode !== 'indexeddb' || storage.dirty.size === 0) return;
      var decoder = new TextDecoder();
      storage.dirty.forEach(function (generation, name) {
        var key = KEY_PREFIX + 'journal/' + name;
        try {
          var bytes = env.fs().readFile(folder + '/' + name);
          env.localStorage().setItem(key, decoder.decode(bytes));
        } catch (e) {
          if (e && e.name === 'QuotaExceededError') env.warn('storage: no room to note "' + name + '"');
          else if (e && e.errno) env.localStorage().setItem(key + '#deleted', '1');
        }
      });
    },
    replayJournal: function () {
      var keys = [];
      try {
        for (var i = 0; i < env.localStorage().length; ++i) {
          var key = env.localStorage().key(i);
          if (key.indexOf(KEY_PREFIX + 'journal/') === 0) keys.push(key);
        }
      } catch (e) {
        return;
      }
      keys.forEach(function (key) {
        var name = key.substring((KEY_PREFIX + 'journal/').length);
        if (/#deleted$/.test(name)) {
          name = name.replace(/#deleted$/, '');
          try { env.fs().unlink(folder + '/' + name); } catch (e) { /* not there */ }
        } else {
          storage.place(name, env.localStorage().getItem(key));
        }
        storage.dirty.set(name, ++storage.generation);
      });
      if (keys.length > 0) storage.schedule();
    },
    forget: function (name) {
      try {
        env.localStorage().removeItem(KEY_PREFIX + 'journal/' + name);
        env.localStorage().removeItem(KEY_PREFIX + 'journal/' + name + '#deleted');
      } catch (e) { /* no localStorage: there is no journal either */ }
    },
    flush: function () {
      var before = storage.inFlight || Promise.resolve();
      return before.then(function () { return storage.commit(); });
    },
  };
  storage.status = status;
  return storage;
}

if (typeof module !== 'undefined') module.exports = YamikinStorage;
