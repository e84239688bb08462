// The page around the game: the one-game-per-browser lock, the stored files, the canvas's size and safe area, the
// pointer, visibility and online state, and the hook tests read (window.yamikin, see docs/web.md).
'use strict';

(function () {
  var DATA_FOLDER = '/yamikin';
  var ASSETS = '/assets';
  var LOCK_NAME = 'yamikin/game';
  var DB_NAME = 'yamikin';
  var DB_STORE = 'files';
  var KEY_PREFIX = 'yamikin/';
  var RETRY_MS = 5000;

  var TEXT = {
    elsewhere: 'このゲームは別のタブで開かれています。\nそのタブを閉じてから、このページを読み込み直してください。',
    noStorage: 'この環境では進み具合を保存できません（プライベートブラウズなど）。遊べますが、閉じると進み具合は残りません。',
    saveFailed: '進み具合を保存できませんでした（空き容量の不足など）。最後に保存できた進み具合は残っています。',
    brokenRecord: '保存データの一部が読めなかったため、その部分は使わずに始めます。',
    failed: 'ゲームを始められませんでした。',
  };

  var pageStarted = performance.now();
  var readyResolve;
  var hook = {
    state: 'loading',     // loading | running | elsewhere | failed | closed
    firstFrameMs: null,   // from the page's navigation start to the first drawn frame
    ready: new Promise(function (resolve) { readyResolve = resolve; }),
    frameMs: function () { return Module._yk_frame_ms ? Module._yk_frame_ms() : 0; },
    frames: function () { return Module._yk_frames ? Module._yk_frames() : 0; },
    dump: function () {
      if (hook.state !== 'running') return null;
      return JSON.parse(Module.UTF8ToString(Module._yk_dump()));
    },
    // Where the centre of the object at `path` is on the page ({x, y} in CSS pixels of the viewport, the point the
    // headless driver's `press` touches), or null while it is not drawn.
    pointOf: function (path) {
      if (hook.state !== 'running') return null;
      var text = Module.ccall('yk_point_of', 'string', ['string'], [path]);
      if (!text) return null;
      var xy = text.split(' ').map(Number);
      var r = canvas.getBoundingClientRect();
      return {x: r.left + xy[0] * r.width / Math.max(1, canvas.width),
              y: r.top + xy[1] * r.height / Math.max(1, canvas.height)};
    },
    storage: {mode: 'none', pending: 0, lastCommitMs: null, failures: 0},
    // Writes what the game has written so far to the browser's storage; resolves once it is committed.
    flush: function () { return storage.flush(); },
    problems: [],
    // The page's sound: null before the first touch made the audio context.
    audio: function () {
      var a = Module.yamikinAudio;
      if (!a || !a.context) return null;
      return {state: a.context.state, song: a.playing, musicGain: a.music.gain.value,
              effectsGain: a.effects.gain.value, effectsPlayed: a.played};
    },
  };
  window.yamikin = hook;

  var noticeTimer = 0;
  var said = {};
  // Says a problem on the page once per kind, over the game for a few seconds.
  function notice(kind, text) {
    if (said[kind]) return;
    said[kind] = true;
    hook.problems.push(kind);
    var box = document.getElementById('notice');
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { box.hidden = true; }, 8000);
  }

  function block(text) {
    document.getElementById('blocker-text').innerText = text;
    document.getElementById('blocker').hidden = false;
  }

  // ---- Storage ---------------------------------------------------------------------------------------------------
  // The data folder lives in the page's memory file system; the browser's storage mirrors it. The game writes every
  // file whole (a temporary file renamed over the old one), so a file's path only ever holds a complete content.
  // Each change is copied into IndexedDB in one transaction holding every file changed since the last copy;
  // IndexedDB commits a transaction whole or not at all, so a reload at any instant finds each file's old or new
  // content, never a torn one. Temporaries and the folder lock are never copied.
  var storage = {
    db: null,
    dirty: new Map(),      // name -> generation of its latest change
    generation: 0,
    inFlight: null,        // the promise of the transaction running now
    again: false,
    retryTimer: 0,

    worthKeeping: function (path) {
      if (path.indexOf(DATA_FOLDER + '/') !== 0) return null;
      var name = path.substring(DATA_FOLDER.length + 1);
      if (name === '' || name.indexOf('/') >= 0) return null;
      if (name.indexOf('.tmp-') >= 0 || name === 'instance.lock') return null;
      return name;
    },
    changed: function (path) {
      var name = storage.worthKeeping(path);
      if (name === null) return;
      storage.dirty.set(name, ++storage.generation);
      hook.storage.pending = storage.dirty.size;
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
          if (!window.indexedDB) return resolve(null);
          request = indexedDB.open(DB_NAME, 1);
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
        localStorage.setItem(probe, '1');
        localStorage.removeItem(probe);
        return true;
      } catch (e) {
        return false;
      }
    },

    // Fills the data folder from the browser's storage.
    load: function () {
      Module.FS.mkdirTree(DATA_FOLDER);
      return storage.open().then(function (db) {
        if (db) {
          storage.db = db;
          hook.storage.mode = 'indexeddb';
          return storage.readAll(db).then(storage.replayJournal);
        }
        if (storage.localStorageWorks()) {
          hook.storage.mode = 'localstorage';
          for (var i = 0; i < localStorage.length; ++i) {
            var key = localStorage.key(i);
            if (key.indexOf(KEY_PREFIX + 'files/') !== 0) continue;
            storage.place(key.substring((KEY_PREFIX + 'files/').length), localStorage.getItem(key));
          }
          return;
        }
        hook.storage.mode = 'memory';
        notice('noStorage', TEXT.noStorage);
      }).then(function () {
        // A file written in place, a temporary renamed over a file, a file deleted: the file system's own calls,
        // which every write of the game goes through, tell the mirror what changed.
        var fs = Module.FS;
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
          notice('noStorage', TEXT.noStorage);
          resolve();
        };
      });
    },
    place: function (name, value) {
      if (storage.worthKeeping(DATA_FOLDER + '/' + name) === null) return;
      var bytes = null;
      if (value instanceof Uint8Array) bytes = value;
      else if (value instanceof ArrayBuffer) bytes = new Uint8Array(value);
      else if (typeof value === 'string') bytes = new TextEncoder().encode(value);
      if (bytes === null) {
        console.warn('storage: the record "' + name + '" is not a file; left out');
        notice('brokenRecord', TEXT.brokenRecord);
        return;
      }
      Module.FS.writeFile(DATA_FOLDER + '/' + name, bytes);
    },

    // Copies every changed file in one transaction; resolves with whether the last copy was committed.
    commit: function () {
      if (storage.inFlight) {
        storage.again = true;
        return storage.inFlight;
      }
      if (storage.dirty.size === 0 || hook.storage.mode === 'memory' || hook.storage.mode === 'none') {
        return Promise.resolve(storage.dirty.size === 0);
      }
      // Every file is read now, between frames, so each is whole and all are from the same moment.
      var batch = [];
      storage.dirty.forEach(function (generation, name) {
        var bytes = null;
        try { bytes = Module.FS.readFile(DATA_FOLDER + '/' + name); } catch (e) { bytes = null; }
        batch.push({name: name, bytes: bytes, generation: generation});
      });
      var run = hook.storage.mode === 'indexeddb' ? storage.commitToDb(batch) : storage.commitToLocal(batch);
      storage.inFlight = run.then(function (ok) {
        storage.inFlight = null;
        if (ok) {
          batch.forEach(function (item) {
            if (storage.dirty.get(item.name) === item.generation) storage.dirty.delete(item.name);
            // The record is now at least as new as any journal entry of the file.
            if (hook.storage.mode === 'indexeddb') storage.forget(item.name);
          });
          hook.storage.lastCommitMs = performance.now();
        } else {
          hook.storage.failures++;
          notice('saveFailed', TEXT.saveFailed);
          clearTimeout(storage.retryTimer);
          storage.retryTimer = setTimeout(storage.schedule, RETRY_MS);
        }
        hook.storage.pending = storage.dirty.size;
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
          console.warn('storage: cannot write: ' + e);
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
          console.warn('storage: the files were not written (' + (tx.error ? tx.error.name : 'aborted') +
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
          if (item.bytes === null) localStorage.removeItem(key);
          else localStorage.setItem(key, decoder.decode(item.bytes));
        });
        return Promise.resolve(true);
      } catch (e) {
        console.warn('storage: the files were not written (' + e.name + ')');
        return Promise.resolve(false);
      }
    },
    // The journal: a page that goes away (a reload, a closed tab) cannot count on a transaction it starts then
    // being committed, so the files it wrote last are also put in localStorage, whose writes are done when the call
    // returns, one key per file (each replaced whole). The next start takes them over the records and copies them
    // into the database; an entry goes once the database holds that file as new.
    journal: function () {
      if (hook.storage.mode !== 'indexeddb' || storage.dirty.size === 0) return;
      var decoder = new TextDecoder();
      storage.dirty.forEach(function (generation, name) {
        var key = KEY_PREFIX + 'journal/' + name;
        try {
          var bytes = Module.FS.readFile(DATA_FOLDER + '/' + name);
          localStorage.setItem(key, decoder.decode(bytes));
        } catch (e) {
          if (e && e.name === 'QuotaExceededError') console.warn('storage: no room to note "' + name + '"');
          else if (e && e.errno) localStorage.setItem(key + '#deleted', '1');
        }
      });
    },
    replayJournal: function () {
      var keys = [];
      try {
        for (var i = 0; i < localStorage.length; ++i) {
          var key = localStorage.key(i);
          if (key.indexOf(KEY_PREFIX + 'journal/') === 0) keys.push(key);
        }
      } catch (e) {
        return;
      }
      keys.forEach(function (key) {
        var name = key.substring((KEY_PREFIX + 'journal/').length);
        if (/#deleted$/.test(name)) {
          name = name.replace(/#deleted$/, '');
          try { Module.FS.unlink(DATA_FOLDER + '/' + name); } catch (e) { /* not there */ }
        } else {
          storage.place(name, localStorage.getItem(key));
        }
        storage.dirty.set(name, ++storage.generation);
      });
      if (keys.length > 0) storage.schedule();
    },
    forget: function (name) {
      try {
        localStorage.removeItem(KEY_PREFIX + 'journal/' + name);
        localStorage.removeItem(KEY_PREFIX + 'journal/' + name + '#deleted');
      } catch (e) { /* no localStorage: there is no journal either */ }
    },
    flush: function () {
      var before = storage.inFlight || Promise.resolve();
      return before.then(function () { return storage.commit(); });
    },
  };

  // ---- One game per browser ---------------------------------------------------------------------------------------
  // A Web Lock held for the page's whole life; where the page has none (plain http on a LAN address), tabs of the
  // game ask each other on a broadcast channel instead.
  function takeLock(start) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request(LOCK_NAME, {ifAvailable: true}, function (lock) {
        if (!lock) {
          elsewhere();
          return undefined;
        }
        start();
        return new Promise(function () {});  // held until the page goes
      });
      return;
    }
    if (!window.BroadcastChannel) {
      start();
      return;
    }
    var channel = new BroadcastChannel(LOCK_NAME);
    var answered = false;
    channel.onmessage = function (e) {
      if (e.data === 'here') answered = true;
      if (e.data === 'who' && hook.state === 'running') channel.postMessage('here');
    };
    channel.postMessage('who');
    setTimeout(function () {
      if (answered) elsewhere();
      else start();
    }, 250);
  }

  function elsewhere() {
    hook.state = 'elsewhere';
    block(TEXT.elsewhere);
    readyResolve(hook);
  }

  // ---- Canvas, safe area, input ----------------------------------------------------------------------------------
  var canvas = document.getElementById('game');

  function fitCanvas() {
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    var h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w) canvas.width = w;
    if (canvas.height !== h) canvas.height = h;
    if (hook.state !== 'running') return;
    var probe = getComputedStyle(document.getElementById('safe-probe'));
    Module._yk_safe_insets(parseFloat(probe.paddingLeft) * dpr || 0, parseFloat(probe.paddingTop) * dpr || 0,
                           parseFloat(probe.paddingRight) * dpr || 0, parseFloat(probe.paddingBottom) * dpr || 0);
  }

  function canvasPoint(e) {
    var r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / Math.max(1, r.width),
            (e.clientY - r.top) * canvas.height / Math.max(1, r.height)];
  }

  // The first pointer down is the game's one pointer until it is lifted; other fingers are not heard.
  var pointerId = null;
  function listenToPointer() {
    canvas.addEventListener('pointerdown', function (e) {
      Module._yk_unlock_audio();
      if (pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      pointerId = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* a pointer already gone */ }
      var p = canvasPoint(e);
      Module._yk_pointer(1, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (pointerId !== null && e.pointerId !== pointerId) return;
      if (pointerId === null && e.pointerType !== 'mouse') return;
      var p = canvasPoint(e);
      Module._yk_pointer(0, p[0], p[1]);
    });
    var lift = function (e) {
      if (e.pointerId !== pointerId) return;
      Module._yk_unlock_audio();
      pointerId = null;
      var p = canvasPoint(e);
      Module._yk_pointer(2, p[0], p[1]);
      // A lifted finger hovers over nothing.
      if (e.pointerType !== 'mouse') Module._yk_pointer(3, p[0], p[1]);
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== pointerId) return;
      pointerId = null;
      var p = canvasPoint(e);
      Module._yk_pointer(3, p[0], p[1]);
    });
    canvas.addEventListener('pointerleave', function (e) {
      if (pointerId === null && e.pointerType === 'mouse') {
        var p = canvasPoint(e);
        Module._yk_pointer(3, p[0], p[1]);
      }
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  }

  function listenToPage() {
    window.addEventListener('resize', fitCanvas);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fitCanvas);
    document.addEventListener('visibilitychange', function () {
      if (hook.state !== 'running') return;
      Module._yk_visibility(document.hidden ? 1 : 0);
      // The pause wrote the stores: into the browser's storage before the page may be dropped.
      if (document.hidden) storage.commit();
    });
    window.addEventListener('pagehide', function () {
      if (hook.state !== 'running') return;
      hook.state = 'closed';
      Module._yk_quit();
      storage.journal();
      storage.commit();
    });
    // A page brought back from the browser's cache had quit its game: it starts afresh.
    window.addEventListener('pageshow', function (e) {
      if (e.persisted) location.reload();
    });
    var online = function () { Module._yk_online(navigator.onLine ? 1 : 0); };
    window.addEventListener('online', online);
    window.addEventListener('offline', online);
    online();
  }

  // ---- Start ------------------------------------------------------------------------------------------------------
  // The fonts first: text is laid out once and kept, so it must be measured with the face it is drawn in.
  function fontsLoaded() {
    if (!document.fonts || !document.fonts.load) return Promise.resolve();
    var faces = Promise.all([document.fonts.load('400 32px "Noto Sans CJK JP"', '闇金屋'),
                             document.fonts.load('700 32px "Noto Sans CJK JP"', '闇金屋')]);
    var timeout = new Promise(function (resolve) { setTimeout(resolve, 4000); });
    return Promise.race([faces, timeout]).catch(function () {});
  }

  function start() {
    var persisted = window.isSecureContext && navigator.storage && navigator.storage.persist
      ? navigator.storage.persist().catch(function () { return false; }) : Promise.resolve(false);
    Promise.all([storage.load(), fontsLoaded(), persisted]).then(function (results) {
      hook.storage.persistent = results[2] === true;
      fitCanvas();
      var status = Module.ccall('yk_start', 'number', ['string', 'string', 'number'],
                                [DATA_FOLDER, ASSETS, pageStarted]);
      if (status !== 0) {
        hook.state = 'failed';
        block(TEXT.failed);
        readyResolve(hook);
        return;
      }
      hook.state = 'running';
      listenToPointer();
      listenToPage();
      fitCanvas();
    });
  }

  window.Module = {
    canvas: canvas,
    noInitialRun: false,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onRuntimeInitialized: function () { takeLock(start); },
    // Called by the game (yk_page_*).
    yamikinLog: function (level, text) {
      if (level >= 2) console.error(text);
      else if (level === 1) console.warn(text);
      else console.log(text);
    },
    yamikinFirstFrame: function () {
      hook.firstFrameMs = performance.now();
      readyResolve(hook);
    },
    yamikinProblem: function (text) {
      hook.problems.push(text);
      notice('problem:' + text, TEXT.failed + '\n' + text);
    },
  };
})();
