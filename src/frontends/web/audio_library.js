// Web Audio for the game's synthesised clips (web_audio.cpp): one looping music source and overlapping effects,
// each channel through its own gain, so a muted music keeps its place and comes back where it would be.
mergeInto(LibraryManager.library, {
  $YKAudio: {
    context: null,
    music: null, effects: null,
    songs: [], clips: [],
    playing: -1, source: null,
    // The page's audio context, made and resumed from inside a touch (browsers allow sound only from one).
    unlock: function() {
      if (!YKAudio.context) {
        var AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return 0;
        YKAudio.context = new AC();
        YKAudio.music = YKAudio.context.createGain();
        YKAudio.effects = YKAudio.context.createGain();
        YKAudio.music.connect(YKAudio.context.destination);
        YKAudio.effects.connect(YKAudio.context.destination);
        YKAudio.played = 0;
        Module['yamikinAudio'] = YKAudio;
      }
      if (YKAudio.context.state !== 'running') YKAudio.context.resume();
      return YKAudio.context.sampleRate;
    },
    suspend: function() {
      if (YKAudio.context && YKAudio.context.state === 'running') YKAudio.context.suspend();
    },
    resume: function() {
      if (YKAudio.context && YKAudio.context.state === 'suspended') YKAudio.context.resume();
    },
  },
  yk_audio_clip__deps: ['$YKAudio'],
  yk_audio_clip: function(kind, number, samples, length, rate, loops) {
    var ctx = YKAudio.context;
    if (!ctx) return;
    var buffer = ctx.createBuffer(1, Math.max(1, length), rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + length));
    (kind === 0 ? YKAudio.songs : YKAudio.clips)[number] = buffer;
  },
  yk_audio_music__deps: ['$YKAudio'],
  yk_audio_music: function(song) {
    var ctx = YKAudio.context;
    if (!ctx || song === YKAudio.playing) return;
    if (YKAudio.source) {
      YKAudio.source.stop();
      YKAudio.source = null;
    }
    YKAudio.playing = song;
    if (song < 0 || !YKAudio.songs[song]) return;
    var source = ctx.createBufferSource();
    source.buffer = YKAudio.songs[song];
    source.loop = true;
    source.connect(YKAudio.music);
    source.start();
    YKAudio.source = source;
  },
  yk_audio_effect__deps: ['$YKAudio'],
  yk_audio_effect: function(effect) {
    var ctx = YKAudio.context;
    if (!ctx || !YKAudio.clips[effect] || ctx.state !== 'running') return;
    var source = ctx.createBufferSource();
    source.buffer = YKAudio.clips[effect];
    source.connect(YKAudio.effects);
    source.start();
    YKAudio.played++;
  },
  yk_audio_levels__deps: ['$YKAudio'],
  yk_audio_levels: function(music, effects) {
    if (!YKAudio.context) return;
    YKAudio.music.gain.value = music;
    YKAudio.effects.gain.value = effects;
  },
});
mergeInto(LibraryManager.library, {
  yk_audio_start__deps: ['$YKAudio'],
  yk_audio_start: function() { return YKAudio.unlock(); },
  yk_audio_pause__deps: ['$YKAudio'],
  yk_audio_pause: function(paused) {
    if (paused) YKAudio.suspend(); else YKAudio.resume();
  },
});
