// A player ready for a fever, as bench/window_bench.sh seeds one: past the tutorial, six mats holding a million
// units each (so none runs out), every sales reward had (no announcement stops the taps). The files go into the
// page's IndexedDB as the page keeps its data folder (docs/web.md), before the game's page first loads.
const settings = `{
"saleBoxNum": {"t":"int","v":6},
"tutrialNum": {"t":"int","v":4},
"reviewed": {"t":"int","v":1},
"rewardedItemList": {"t":"string","v":"{\\"list\\":[${Array.from({ length: 96 }, (_, i) => i).join(',')}]}"}
}
`;
const mats = [0, 5, 10, 15, 20, 25].map((id) => ({ itemId: id, itemNum: 1000000 }));
const save = JSON.stringify({ keys: ['saleBoxItemDatas'], values: [JSON.stringify({ target: mats })] });

export const feverFiles = { 'settings.json': settings, 'Kurogane Works.yamikin.savedata.json': save };

// Writes the files on the page's origin (from a plain file of it, so the game does not start meanwhile), then opens
// the game.
export async function seedFeverPlayer(page, url) {
  // A plain text page makes the browser ask for the site's icon, which the game's page itself never does.
  await page.route('**/favicon.ico', (route) => route.fulfill({ status: 204 }));
  await page.goto(new URL('fonts/OFL.txt', url).href);
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const open = indexedDB.open('yamikin', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['files'], 'readwrite');
      for (const [name, text] of Object.entries(files)) {
        tx.objectStore('files').put(new TextEncoder().encode(text), `yamikin/files/${name}`);
      }
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), feverFiles);
  await page.unroute('**/favicon.ico');
  await page.goto(url);
}
