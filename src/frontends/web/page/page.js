// The page around the game: the one-game-per-browser lock, the stored files, the canvas's size and safe area, the
// pointer, visibility and online state, and the hook tests read (window.yamikin, see docs/web.md).
'use strict';

(function () {
  var DATA_FOLDER = '/yamikin';
  var ASSETS = '/assets';
  var LOCK_NAME = 'yamikin/game';

  var TEXT = {
    elsewhere: 'このゲームは別のタブで開かれています。\nそのタブを閉じてから、このページを読み込み直してください。',
    noStorage: 'この環境では進み具合を保存できません（プライベートブラウズなど）。遊べますが、閉じると進み具合は残りません。',
    saveFailed: '進み具合を保存できませんでした（空き容量の不足など）。最後に保存できた進み具合は残っています。',
    brokenRecord: '保存データの一部が読めなかったため、その部分は使わずに始めます。',
    brokenSave: '保存データが壊れていたため、読めない部分を除いて続けます（壊れたデータは別に残してあります）。',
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
    flush: function () { return storage ? storage.flush() : Promise.resolve(false); },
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

  // ---- Storage (storage.js) ---------------------------------------------------------------------------------------
  var storage = null;
  function makeStorage() {
    storage = YamikinStorage({
      fs: function () { return Module.FS; },
      folder: DATA_FOLDER,
      indexedDB: window.indexedDB,
      localStorage: function () { return window.localStorage; },
      say: function (kind) { notice(kind, TEXT[kind]); },
      warn: function (text) { console.warn(text); },
      now: function () { return performance.now(); },
    });
    hook.storage = storage.status;
  }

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
    // A frame like the last is not drawn again, so a canvas the browser gave back blank is drawn anew.
    canvas.addEventListener('contextrestored', function () { Module._yk_redraw(); });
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
    makeStorage();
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
