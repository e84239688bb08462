// The canvas side of the web front end: the functions canvas_calls.h declares, drawing on the page's 2D canvas.
// Pictures (shapes painted by the game, emoji, image files) are kept here by number as canvases or bitmaps.
mergeInto(LibraryManager.library, {
  $YK: {
    canvas: null,
    ctx: null,
    // Made in init: the library's objects are copied into the program as source, which keeps no Map.
    pictures: null,        // id -> {image, width, height, tinted: Map(tint -> canvas)}
    emojiIds: null,        // cluster -> id
    images: null,          // path -> {state: 'loading'|'ready'|'failed', id}
    fonts: null,           // pixel size and weight -> CSS font
    nextId: 1 << 24,       // ids the page gives out, far above the game's own
    fontFamily: '"Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Yu Gothic", sans-serif',
    emojiFamily: '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif',
    font: function(px, bold) {
      var key = px * 2 + (bold ? 1 : 0);
      var f = YK.fonts.get(key);
      if (!f) {
        f = (bold ? 'bold ' : '') + px + 'px ' + YK.fontFamily;
        YK.fonts.set(key, f);
      }
      return f;
    },
    colours: null,         // 0xRRGGBB -> CSS colour
    rgb: function(c) {
      var s = YK.colours.get(c);
      if (s === undefined) {
        s = 'rgb(' + ((c >> 16) & 255) + ',' + ((c >> 8) & 255) + ',' + (c & 255) + ')';
        YK.colours.set(c, s);
      }
      return s;
    },
    // The context's font as last set, so a run of text in one size does not make the canvas parse it again;
    // forgotten wherever a restore may have put another back.
    currentFont: null,
    setFont: function(f) {
      if (YK.currentFont !== f) {
        YK.ctx.font = f;
        YK.currentFont = f;
      }
    },
    init: function() {
      if (YK.ctx) return;
      YK.pictures = new Map();
      YK.emojiIds = new Map();
      YK.images = new Map();
      YK.fonts = new Map();
      YK.colours = new Map();
      YK.canvas = Module['canvas'] || document.getElementById('game');
      YK.ctx = YK.canvas.getContext('2d', {alpha: false});
      YK.ctx.imageSmoothingEnabled = true;
      YK.ctx.imageSmoothingQuality = 'medium';
    },
    // Places the context so the quad's rectangle is (0, 0, w, h), turned and mirrored as it says.
    place: function(x, y, w, h, angle, cx, cy, flip) {
      var ctx = YK.ctx;
      if (angle !== 0) {
        ctx.translate(x + cx, y + cy);
        ctx.rotate(angle * Math.PI / 180);
        ctx.translate(-cx, -cy);
      } else {
        ctx.translate(x, y);
      }
      if (flip & 1) { ctx.translate(w, 0); ctx.scale(-1, 1); }
      if (flip & 2) { ctx.translate(0, h); ctx.scale(1, -1); }
    },
    // The picture multiplied by a colour (a locked item's grey), made once per colour.
    tinted: function(p, tint) {
      if (tint === 0xFFFFFF) return p.image;
      var t = p.tinted.get(tint);
      if (t) return t;
      t = document.createElement('canvas');
      t.width = p.width;
      t.height = p.height;
      var c = t.getContext('2d');
      c.drawImage(p.image, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = YK.rgb(tint);
      c.fillRect(0, 0, p.width, p.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(p.image, 0, 0);
      p.tinted.set(tint, t);
      return t;
    },
    add: function(id, image, width, height) {
      YK.pictures.set(id, {image: image, width: width, height: height, tinted: new Map()});
    },
  },

  yk_canvas_width__deps: ['$YK'],
  yk_canvas_width: function() { YK.init(); return YK.canvas.width; },
  yk_canvas_height__deps: ['$YK'],
  yk_canvas_height: function() { YK.init(); return YK.canvas.height; },

  yk_begin_frame__deps: ['$YK'],
  yk_begin_frame: function(bars, screen, x, y, w, h) {
    YK.init();
    var ctx = YK.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = YK.rgb(bars);
    ctx.fillRect(0, 0, YK.canvas.width, YK.canvas.height);
    ctx.fillStyle = YK.rgb(screen);
    ctx.fillRect(x, y, w, h);
    ctx.save();  // the clip's level
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.lineJoin = 'round';
  },
  yk_end_frame__deps: ['$YK'],
  yk_end_frame: function() {
    YK.ctx.restore();
    YK.currentFont = null;
    YK.ctx.globalAlpha = 1;
  },
  yk_set_clip__deps: ['$YK'],
  yk_set_clip: function(x, y, w, h) {
    var ctx = YK.ctx;
    ctx.restore();
    YK.currentFont = null;
    ctx.save();
    if (w >= 0) {
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    }
  },
  yk_fill_quad__deps: ['$YK'],
  yk_fill_quad: function(x, y, w, h, angle, cx, cy, flip, rgb, alpha) {
    var ctx = YK.ctx;
    ctx.globalAlpha = alpha;
    ctx.fillStyle = YK.rgb(rgb);
    if (angle === 0) {
      ctx.fillRect(x, y, w, h);
      return;
    }
    ctx.save();
    YK.place(x, y, w, h, angle, cx, cy, flip);
    ctx.fillRect(0, 0, w, h);
    ctx.restore();
  },
  yk_make_picture__deps: ['$YK'],
  yk_make_picture: function(id, width, height, pixels) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var c = canvas.getContext('2d');
    var data = c.createImageData(width, height);
    var out = data.data;
    var src = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    for (var i = 0, o = 0; i < src.length; ++i, o += 4) {
      var p = src[i];
      out[o] = (p >>> 16) & 255;
      out[o + 1] = (p >>> 8) & 255;
      out[o + 2] = p & 255;
      out[o + 3] = p >>> 24;
    }
    c.putImageData(data, 0, 0);
    YK.add(id, canvas, width, height);
  },
  yk_drop_picture__deps: ['$YK'],
  yk_drop_picture: function(id) { YK.pictures.delete(id); },

  yk_emoji_picture__deps: ['$YK'],
  yk_emoji_picture: function(text, length, px, widthOut, heightOut) {
    YK.init();
    var cluster = UTF8ToString(text, length);
    var key = cluster + '@' + px;
    var id = YK.emojiIds.get(key);
    if (id === undefined) {
      // Drawn once per size step with the colour emoji font, then scaled wherever it is shown.
      var canvas = document.createElement('canvas');
      var c = canvas.getContext('2d');
      c.font = px + 'px ' + YK.emojiFamily;
      var width = Math.max(1, Math.ceil(c.measureText(cluster).width));
      canvas.width = width + 4;
      canvas.height = Math.ceil(px * 1.17) + 4;
      c = canvas.getContext('2d');
      c.font = px + 'px ' + YK.emojiFamily;
      c.textBaseline = 'middle';
      c.textAlign = 'center';
      c.fillText(cluster, canvas.width / 2, canvas.height / 2);
      id = YK.nextId++;
      YK.add(id, canvas, canvas.width, canvas.height);
      YK.emojiIds.set(key, id);
    }
    var p = YK.pictures.get(id);
    HEAP32[widthOut >> 2] = p.width;
    HEAP32[heightOut >> 2] = p.height;
    return id;
  },

  yk_image_picture__deps: ['$YK'],
  yk_image_picture: function(pathPtr, widthOut, heightOut) {
    var path = UTF8ToString(pathPtr);
    var entry = YK.images.get(path);
    if (!entry) {
      entry = {state: 'loading', id: -1};
      YK.images.set(path, entry);
      try {
        var bytes = FS.readFile(path);
        createImageBitmap(new Blob([bytes])).then(function(bitmap) {
          entry.id = YK.nextId++;
          YK.add(entry.id, bitmap, bitmap.width, bitmap.height);
          entry.state = 'ready';
        }, function(e) {
          entry.state = 'failed';
          console.warn('sprites: cannot decode picture ' + path + ': ' + e);
        });
      } catch (e) {
        entry.state = 'failed';
        console.warn('sprites: cannot read picture ' + path + ': ' + e);
      }
    }
    if (entry.state !== 'ready') return -1;
    var p = YK.pictures.get(entry.id);
    HEAP32[widthOut >> 2] = p.width;
    HEAP32[heightOut >> 2] = p.height;
    return entry.id;
  },

  yk_draw_picture__deps: ['$YK'],
  yk_draw_picture: function(id, sx, sy, sw, sh, x, y, w, h, angle, cx, cy, flip, tint, alpha) {
    var p = YK.pictures.get(id);
    if (!p) return;
    var ctx = YK.ctx;
    ctx.globalAlpha = alpha;
    var image = YK.tinted(p, tint);
    if (angle === 0 && flip === 0) {
      ctx.drawImage(image, sx, sy, sw, sh, x, y, w, h);
      return;
    }
    ctx.save();
    YK.place(x, y, w, h, angle, cx, cy, flip);
    ctx.drawImage(image, sx, sy, sw, sh, 0, 0, w, h);
    ctx.restore();
  },
  yk_draw_picture_radial__deps: ['$YK'],
  yk_draw_picture_radial: function(id, x, y, w, h, angle, cx, cy, flip, tint, alpha, amount, counter) {
    var p = YK.pictures.get(id);
    if (!p) return;
    var ctx = YK.ctx;
    ctx.save();
    ctx.globalAlpha = alpha;
    YK.place(x, y, w, h, angle, cx, cy, flip);
    var start = -Math.PI / 2;
    var sweep = amount * 2 * Math.PI;
    ctx.beginPath();
    ctx.moveTo(w / 2, h / 2);
    ctx.arc(w / 2, h / 2, w + h, start, counter ? start - sweep : start + sweep, !!counter);
    ctx.closePath();
    ctx.clip();
    ctx.drawImage(YK.tinted(p, tint), 0, 0, p.width, p.height, 0, 0, w, h);
    ctx.restore();
  },

  yk_measure_text__deps: ['$YK'],
  yk_measure_text: function(text, length, px, bold) {
    YK.init();
    YK.setFont(YK.font(px, bold));
    return YK.ctx.measureText(UTF8ToString(text, length)).width;
  },
  yk_draw_text__deps: ['$YK'],
  yk_draw_text: function(text, length, px, bold, x, baseline, fill, outlinePx, outline, outlineAlpha, alpha, angle,
                         cx, cy) {
    var ctx = YK.ctx;
    var s = UTF8ToString(text, length);
    var turned = angle !== 0;
    if (turned) {
      ctx.save();
      ctx.translate(cx, cy);
      ctx.rotate(angle * Math.PI / 180);
      ctx.translate(-cx, -cy);
    }
    YK.setFont(YK.font(px, bold));
    if (outlinePx > 0) {
      ctx.globalAlpha = alpha * outlineAlpha;
      ctx.strokeStyle = YK.rgb(outline);
      ctx.lineWidth = outlinePx * 2;
      ctx.strokeText(s, x, baseline);
    }
    ctx.globalAlpha = alpha;
    ctx.fillStyle = YK.rgb(fill);
    ctx.fillText(s, x, baseline);
    if (turned) {
      ctx.restore();
      YK.currentFont = null;
    }
  },
});
// What the game tells the page (page.js): its log, its first drawn frame, a problem to show.
mergeInto(LibraryManager.library, {
  yk_page_log: function(level, text) { Module['yamikinLog'](level, UTF8ToString(text)); },
  yk_page_first_frame: function(ms) { Module['yamikinFirstFrame'](ms); },
  yk_page_problem: function(text) { Module['yamikinProblem'](UTF8ToString(text)); },
});
