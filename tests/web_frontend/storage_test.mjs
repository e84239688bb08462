// The web page's storage (src/frontends/web/page/storage.js) against stand-ins for the browser: a memory file
// system like Emscripten's, an IndexedDB whose transactions commit whole or not at all (and can be made to fail or
// to never finish, as when the page is killed), and a localStorage. Run with `node --test`.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const YamikinStorage = require('../../src/frontends/web/page/storage.js');

const FOLDER = '/yamikin';
const text = (bytes) => new TextDecoder().decode(bytes);
const bytesOf = (s) => new TextEncoder().encode(s);
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

// The file system calls the game's writes go through (write, rename, unlink), over a map of paths.
class MemoryFs {
  constructor() { this.files = new Map(); }
  mkdirTree() {}
  readFile(path) {
    if (!this.files.has(path)) throw Object.assign(new Error('no such file'), { errno: 44 });
    return this.files.get(path);
  }
  writeFile(path, bytes) { this.files.set(path, bytes); }
  write(stream, bytes) { this.files.set(stream.path, bytes); return bytes.length; }
  rename(from, to) { this.files.set(to, this.readFile(from)); this.files.delete(from); }
  unlink(path) { this.readFile(path); this.files.delete(path); }
  // A whole write as the game makes it: a temporary file, then a rename over the old one.
  writeWhole(name, content) {
    const temp = `${FOLDER}/${name}.tmp-ab12cd`;
    this.write({ path: temp }, bytesOf(content));
    this.rename(temp, `${FOLDER}/${name}`);
  }
}

// Records survive the page: one FakeDb per browser profile, opened by each page's storage.
class FakeDb {
  constructor() {
    this.records = new Map();
    this.transactions = 0;
    this.failNext = 0;      // transactions to abort (a full disk)
    this.hangNext = 0;      // transactions held before their commit (the page is gone first), until released
    this.held = [];
  }
  release() {
    for (const commit of this.held.splice(0)) commit();
  }
  factory() {
    const db = this;
    return {
      open() {
        const request = {};
        setTimeout(() => {
          request.result = db.connection();
          if (!db.created) {
            db.created = true;
            request.onupgradeneeded && request.onupgradeneeded();
          }
          request.onsuccess();
        }, 0);
        return request;
      },
    };
  }
  connection() {
    const db = this;
    return {
      createObjectStore() {},
      transaction(stores, mode) {
        const ops = [];
        const tx = { error: null };
        const store = {
          put(value, key) { ops.push(['put', key, value]); },
          delete(key) { ops.push(['delete', key]); },
          openCursor() {
            const request = {};
            const entries = [...db.records.entries()];
            let i = 0;
            const next = () => setTimeout(() => {
              request.result = i < entries.length
                ? { key: entries[i][0], value: entries[i][1], continue() { ++i; next(); } } : null;
              request.onsuccess();
              if (!request.result) setTimeout(() => tx.oncomplete && tx.oncomplete(), 0);
            }, 0);
            next();
            return request;
          },
        };
        tx.objectStore = () => store;
        tx.commit = () => {};
        if (mode === 'readwrite') {
          db.transactions++;
          const fail = db.failNext > 0 && db.failNext--;
          const hang = !fail && db.hangNext > 0 && db.hangNext--;
          const finish = () => {
            if (fail) {
              tx.error = { name: 'QuotaExceededError' };
              tx.onabort && tx.onabort();
              return;
            }
            for (const [op, key, value] of ops) {
              if (op === 'put') db.records.set(key, value); else db.records.delete(key);
            }
            tx.oncomplete && tx.oncomplete();
          };
          if (hang) db.held.push(finish); else setTimeout(finish, 1);
        }
        return tx;
      },
    };
  }
  textOf(name) {
    const value = this.records.get(`yamikin/files/${name}`);
    return value === undefined ? undefined : text(value);
  }
}

class FakeLocalStorage {
  constructor() { this.items = new Map(); }
  get length() { return this.items.size; }
  key(i) { return [...this.items.keys()][i]; }
  getItem(k) { return this.items.has(k) ? this.items.get(k) : null; }
  setItem(k, v) { this.items.set(k, String(v)); }
  removeItem(k) { this.items.delete(k); }
}

// One page of the game: its own memory file system over the profile's storage.
function page({ db = new FakeDb(), local = new FakeLocalStorage(), noDb = false, noLocal = false } = {}) {
  const fs = new MemoryFs();
  const said = [];
  const storage = YamikinStorage({
    fs: () => fs,
    folder: FOLDER,
    indexedDB: noDb ? undefined : db.factory(),
    localStorage: () => { if (noLocal) throw new Error('SecurityError'); return local; },
    say: (kind) => said.push(kind),
    warn: () => {},
    now: () => 1,
  });
  return { fs, storage, said, db, local };
}

test('a frame\'s writes reach the database whole, in one transaction, without temporaries or the lock', async () => {
  const p = page();
  await p.storage.load();
  p.fs.writeWhole('settings.json', '{"money":1}');
  p.fs.writeWhole('save.json', '{"keys":[]}');
  p.fs.write({ path: `${FOLDER}/instance.lock` }, bytesOf('123'));
  assert.equal(await p.storage.flush(), true);
  assert.equal(p.db.transactions, 1);
  assert.deepEqual([...p.db.records.keys()].sort(), ['yamikin/files/save.json', 'yamikin/files/settings.json']);
  assert.equal(p.db.textOf('settings.json'), '{"money":1}');

  // The next page starts from what was committed.
  const next = page({ db: p.db });
  await next.storage.load();
  assert.equal(text(next.fs.readFile(`${FOLDER}/settings.json`)), '{"money":1}');
  assert.equal(next.storage.status.mode, 'indexeddb');
});

test('a page gone before its commit leaves every file old; after the commit every file is new', async () => {
  const p = page();
  await p.storage.load();
  p.fs.writeWhole('settings.json', 'old settings');
  p.fs.writeWhole('save.json', 'old save');
  await p.storage.flush();

  p.db.hangNext = 1;
  p.fs.writeWhole('settings.json', 'new settings');
  p.fs.writeWhole('save.json', 'new save');
  await settle();
  const reloaded = page({ db: p.db });
  await reloaded.storage.load();
  assert.equal(text(reloaded.fs.readFile(`${FOLDER}/settings.json`)), 'old settings');
  assert.equal(text(reloaded.fs.readFile(`${FOLDER}/save.json`)), 'old save');

  // Once the first page's transaction commits, both files are new; a change meanwhile follows it.
  p.fs.writeWhole('save.json', 'newer save');
  const flushed = p.storage.flush();
  p.db.release();
  assert.equal(await flushed, true);
  assert.equal(p.db.textOf('settings.json'), 'new settings');
  assert.equal(p.db.textOf('save.json'), 'newer save');
});

test('a full disk keeps the last good save, is said once, and the files are copied once there is room', async () => {
  const p = page();
  await p.storage.load();
  p.fs.writeWhole('save.json', 'good');
  await p.storage.flush();

  p.db.failNext = 2;
  p.fs.writeWhole('save.json', 'better');
  assert.equal(await p.storage.flush(), false);
  p.fs.writeWhole('save.json', 'best');
  assert.equal(await p.storage.flush(), false);
  assert.equal(p.db.textOf('save.json'), 'good');
  assert.deepEqual(p.said, ['saveFailed'], 'said, and only once');
  assert.equal(p.storage.status.failures, 2);

  assert.equal(await p.storage.flush(), true);
  assert.equal(p.db.textOf('save.json'), 'best');
  assert.equal(p.storage.status.pending, 0);
});

test('what a closing page wrote last comes back from the journal, and the journal never overrides newer records',
  async () => {
    const local = new FakeLocalStorage();
    const p = page({ local });
    await p.storage.load();
    p.db.hangNext = 1;
    p.fs.writeWhole('save.json', 'written while closing');
    p.storage.journal();  // pagehide
    await settle();
    assert.equal(p.db.textOf('save.json'), undefined);

    const next = page({ db: p.db, local });
    await next.storage.load();
    assert.equal(text(next.fs.readFile(`${FOLDER}/save.json`)), 'written while closing');
    await next.storage.flush();
    assert.equal(p.db.textOf('save.json'), 'written while closing');
    assert.equal(local.length, 0, 'the journal is emptied once the database holds the files');

    // A file deleted while closing stays deleted.
    next.db.hangNext = 1;
    next.fs.unlink(`${FOLDER}/save.json`);
    next.storage.journal();
    await settle();
    const third = page({ db: p.db, local });
    await third.storage.load();
    assert.throws(() => third.fs.readFile(`${FOLDER}/save.json`));
  });

test('without IndexedDB the files go to localStorage under our own keys; without either the game runs in memory',
  async () => {
    const local = new FakeLocalStorage();
    local.setItem('another-game/save', 'theirs');
    const p = page({ local, noDb: true });
    await p.storage.load();
    p.fs.writeWhole('save.json', 'ours');
    assert.equal(await p.storage.flush(), true);
    assert.equal(local.getItem('yamikin/files/save.json'), 'ours');
    assert.equal(local.getItem('another-game/save'), 'theirs');
    const next = page({ local, noDb: true });
    await next.storage.load();
    assert.equal(text(next.fs.readFile(`${FOLDER}/save.json`)), 'ours');
    assert.equal(next.storage.status.mode, 'localstorage');

    const bare = page({ noDb: true, noLocal: true });
    await bare.storage.load();
    bare.fs.writeWhole('save.json', 'kept in memory');
    await bare.storage.flush();
    assert.equal(bare.storage.status.mode, 'memory');
    assert.deepEqual(bare.said, ['noStorage']);
    assert.equal(text(bare.fs.readFile(`${FOLDER}/save.json`)), 'kept in memory');
  });

test('a record that is not a file is left out and said; a broken file the game puts aside is kept', async () => {
  const db = new FakeDb();
  db.created = true;
  db.records.set('yamikin/files/settings.json', { not: 'bytes' });
  db.records.set('yamikin/files/save.json', bytesOf('{broken'));
  const p = page({ db });
  await p.storage.load();
  assert.throws(() => p.fs.readFile(`${FOLDER}/settings.json`));
  assert.deepEqual(p.said, ['brokenRecord']);

  // The game's store moves its broken file aside and starts afresh: both names end up in the database.
  p.fs.rename(`${FOLDER}/save.json`, `${FOLDER}/save.json.broken-1`);
  p.fs.writeWhole('save.json', '{"keys":[],"values":[]}');
  await p.storage.flush();
  assert.equal(db.textOf('save.json.broken-1'), '{broken');
  assert.equal(db.textOf('save.json'), '{"keys":[],"values":[]}');
  assert.deepEqual(p.said, ['brokenRecord', 'brokenSave']);
});
