// The PC speaker through the page's audio: one square-wave oscillator for
// each tone. The speaker only ever holds a steady square wave between two
// port writes, which is what an oscillator plays, band-limited, on the
// audio thread without any samples to feed; a short ramp at each start and
// stop keeps clicks out as the native synthesiser's fades do.
const RAMP_S = 0.002;

export class Speaker {
  constructor(volume = 0.3) {
    this.volume = volume;
    this.muted = false;
    this.ctx = null;
    this.hz = 0;
    this.tone = null;
  }

  // Browsers let audio start only after a gesture: the first key or click.
  start() {
    if (!this.ctx) {
      this.ctx = new AudioContext();
      this.gain = this.ctx.createGain();
      this.gain.gain.value = this.muted ? 0 : 1;
      this.analyser = this.ctx.createAnalyser();
      this.analyser.fftSize = 8192;
      this.gain.connect(this.analyser);
      this.analyser.connect(this.ctx.destination);
      if (this.hz) this.set(this.hz);
    }
    if (this.ctx.state === "suspended") this.ctx.resume();
  }

  setMuted(muted) {
    this.muted = muted;
    if (!this.gain) return;
    this.gain.gain.cancelScheduledValues(0);
    this.gain.gain.value = muted ? 0 : 1;
  }

  set(hz) {
    this.hz = hz;
    if (!this.ctx) return;
    const now = this.ctx.currentTime;
    if (this.tone) {
      const { osc, env } = this.tone;
      env.gain.setValueAtTime(env.gain.value, now);
      env.gain.linearRampToValueAtTime(0, now + RAMP_S);
      osc.stop(now + RAMP_S);
      this.tone = null;
    }
    if (hz <= 0) return;
    const osc = this.ctx.createOscillator();
    osc.type = "square";
    osc.frequency.value = hz;
    const env = this.ctx.createGain();
    env.gain.setValueAtTime(0, now);
    env.gain.linearRampToValueAtTime(this.volume, now + RAMP_S);
    osc.connect(env).connect(this.gain);
    osc.start(now);
    this.tone = { osc, env };
  }

  // The console's bell: a short tone of its own beside the speaker's.
  bell() {
    if (!this.ctx) return;
    const now = this.ctx.currentTime;
    const osc = this.ctx.createOscillator();
    osc.type = "square";
    osc.frequency.value = 800;
    const env = this.ctx.createGain();
    env.gain.setValueAtTime(this.volume, now);
    env.gain.linearRampToValueAtTime(0, now + 0.1);
    osc.connect(env).connect(this.gain);
    osc.start(now);
    osc.stop(now + 0.1);
  }

  // The strongest frequency sounding now, in Hz (0 when silent): for the
  // page's tests and anyone curious.
  measuredHz() {
    if (!this.analyser) return 0;
    const bins = new Float32Array(this.analyser.frequencyBinCount);
    this.analyser.getFloatFrequencyData(bins);
    let best = 0;
    for (let i = 1; i < bins.length; ++i) if (bins[i] > bins[best]) best = i;
    if (bins[best] < -90 || best + 1 >= bins.length) return 0;
    // The peak between the bins, from a parabola through the three.
    const [a, b, c] = [bins[best - 1], bins[best], bins[best + 1]];
    const shift = (0.5 * (a - c)) / (a - 2 * b + c || 1);
    return ((best + shift) * this.ctx.sampleRate) / this.analyser.fftSize;
  }
}
