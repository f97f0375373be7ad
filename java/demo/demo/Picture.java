package demo;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.geom.Path2D;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * The picture of a conversation: the microphone's waveform, the captured voice's waveform on
 * the same scale, and the echo return loss enhancement over time, on one time axis, with the
 * conversation's phases shaded behind them. Drawn with the JDK's own imaging.
 */
final class Picture {
  static final int WIDTH = 1500, HEIGHT = 1000;
  private static final int LEFT = 90, RIGHT = 30, TOP = 60, GAP = 55, BOTTOM = 60;
  private static final Color[] PHASE_COLOURS = {
    new Color(0xdbe9f7), new Color(0xdff2dc), new Color(0xfbe5cf)};
  private static final Color WAVE = new Color(0x2c5d8f), CAPTURED = new Color(0x2e7d32),
      ERLE = new Color(0xc0392b), GRID = new Color(0xd0d0d0), TEXT = new Color(0x222222);

  private final Graphics2D g;
  private final double seconds;
  private final int plotWidth = WIDTH - LEFT - RIGHT;
  private final int panelHeight = (HEIGHT - TOP - BOTTOM - 2 * GAP) / 3;

  private Picture(Graphics2D g, double seconds) {
    this.g = g;
    this.seconds = seconds;
  }

  static void write(Path file, Analysis a) throws IOException {
    BufferedImage image = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
    Graphics2D g = image.createGraphics();
    try {
      g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
      g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING,
          RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
      g.setColor(Color.WHITE);
      g.fillRect(0, 0, WIDTH, HEIGHT);
      new Picture(g, a.timeline.endS).draw(a);
    } finally {
      g.dispose();
    }
    ImageIO.write(image, "png", file.toFile());
  }

  private void draw(Analysis a) {
    g.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 18));
    g.setColor(TEXT);
    g.drawString("Voice chat on the simulated FMOD: what the microphone heard, what the capture"
        + " path sent, and how much echo it removed", LEFT, 32);

    double scale = amplitudeScale(a.microphone, a.captured);
    int top = TOP;
    phases(a.timeline, top, true);
    waveform(a.microphone, a.rate, top, scale, WAVE,
        "Microphone (" + a.rate / 1000 + " kHz): the far talker's echo, the near talker, room"
            + " noise");
    top += panelHeight + GAP;
    phases(a.timeline, top, false);
    waveform(a.captured, a.rate, top, scale, CAPTURED,
        "Captured voice sent to Java: echo cancelled, gain controlled");
    top += panelHeight + GAP;
    phases(a.timeline, top, false);
    erle(a.erle, top);
    summary(top, String.format(java.util.Locale.ROOT,
        "ERLE in the first second of far speech %s dB, from %.0f s of far speech on %s dB;"
            + " %d captured samples at full scale",
        Report.fmt(a.erleFirstSecondDb), Analysis.SETTLED_AFTER_S, Report.fmt(a.erleSettledDb),
        a.clippedSamples));
    timeAxis(top + panelHeight);
  }

  private int x(double s) {
    return LEFT + (int) Math.round(s / seconds * plotWidth);
  }

  private void phases(Timeline timeline, int top, boolean labelled) {
    List<Timeline.Span> phases = timeline.phases();
    for (int p = 0; p < phases.size(); p++) band(phases.get(p), PHASE_COLOURS[p], top, labelled);
    band(timeline.farAgain(), PHASE_COLOURS[0], top, labelled);
  }

  private void band(Timeline.Span span, Color colour, int top, boolean labelled) {
    int from = x(span.fromS());
    int to = x(span.toS());
    g.setColor(colour);
    g.fillRect(from, top, Math.max(1, to - from), panelHeight);
    if (labelled) {
      g.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 13));
      g.setColor(TEXT);
      g.drawString(span.name(), from + 4, top + 16);
    }
  }

  /** Full scale, or less when both signals stay well below it, so that both are readable. */
  private static double amplitudeScale(short[] microphone, short[] captured) {
    int peak = 1;
    for (short s : microphone) peak = Math.max(peak, Math.abs(s));
    for (short s : captured) peak = Math.max(peak, Math.abs(s));
    double fraction = peak / Levels.FULL_SCALE;
    for (double scale : new double[] {0.05, 0.1, 0.2, 0.25, 0.5}) {
      if (fraction <= scale) return scale;
    }
    return 1.0;
  }

  private void waveform(short[] x, int rate, int top, double scale, Color colour, String title) {
    frame(top, title);
    int middle = top + panelHeight / 2;
    double perPixel = seconds * rate / plotWidth;
    g.setColor(colour);
    for (int px = 0; px < plotWidth; px++) {
      int from = (int) (px * perPixel);
      int to = Math.min(x.length, (int) ((px + 1) * perPixel));
      if (from >= to) continue;
      int low = Short.MAX_VALUE, high = Short.MIN_VALUE;
      for (int i = from; i < to; i++) {
        low = Math.min(low, x[i]);
        high = Math.max(high, x[i]);
      }
      g.drawLine(LEFT + px, y(middle, high, scale), LEFT + px, y(middle, low, scale));
    }
    valueAxis(top, new double[] {-scale, -scale / 2, 0, scale / 2, scale},
        v -> (int) Math.round(middle - v / scale * (panelHeight / 2.0)), "%.2f",
        "amplitude (full scale 1)");
  }

  private int y(int middle, int sample, double scale) {
    double value = Math.max(-1, Math.min(1, sample / Levels.FULL_SCALE / scale));
    return (int) Math.round(middle - value * (panelHeight / 2.0 - 1));
  }

  private void erle(List<Erle.Window> windows, int top) {
    frame(top, "Echo return loss enhancement while the far talker speaks alone, per 0.5 s"
        + " window: 10 log10(microphone energy / captured energy)");
    double highest = 50;
    for (Erle.Window w : windows) {
      if (w.measured()) highest = Math.max(highest, Math.ceil(w.erleDb() / 10) * 10);
    }
    double lowest = 0;
    for (Erle.Window w : windows) {
      if (w.measured()) lowest = Math.min(lowest, Math.floor(w.erleDb() / 10) * 10);
    }
    double low = lowest, high = highest;
    java.util.function.DoubleToIntFunction y =
        v -> (int) Math.round(top + panelHeight - (v - low) / (high - low) * panelHeight);
    double[] ticks = new double[(int) ((high - low) / 10) + 1];
    for (int i = 0; i < ticks.length; i++) ticks[i] = low + 10 * i;
    valueAxis(top, ticks, y, "%.0f", "ERLE (dB)");

    g.setColor(ERLE);
    g.setStroke(new BasicStroke(2f));
    Path2D line = new Path2D.Double();
    boolean drawing = false;
    for (Erle.Window w : windows) {
      if (!w.measured()) {
        drawing = false;
        continue;
      }
      double px = x((w.fromS() + w.toS()) / 2);
      double py = y.applyAsInt(w.erleDb());
      if (drawing) {
        line.lineTo(px, py);
      } else {
        line.moveTo(px, py);
      }
      drawing = true;
      g.fillOval((int) px - 4, (int) py - 4, 8, 8);
    }
    g.draw(line);
    g.setStroke(new BasicStroke(1f));
  }

  private void summary(int top, String text) {
    g.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 13));
    FontMetrics metrics = g.getFontMetrics();
    int width = metrics.stringWidth(text) + 16;
    int left = LEFT + plotWidth - width - 10;
    g.setColor(Color.WHITE);
    g.fillRect(left, top + 10, width, 24);
    g.setColor(TEXT);
    g.drawRect(left, top + 10, width, 24);
    g.drawString(text, left + 8, top + 27);
  }

  private void frame(int top, String title) {
    g.setColor(GRID);
    for (double s = 0; s <= seconds; s += tickStep()) {
      g.drawLine(x(s), top, x(s), top + panelHeight);
    }
    g.setColor(TEXT);
    g.drawRect(LEFT, top, plotWidth, panelHeight);
    g.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 14));
    g.drawString(title, LEFT, top - 8);
  }

  private void valueAxis(int top, double[] values, java.util.function.DoubleToIntFunction y,
      String format, String label) {
    g.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 12));
    FontMetrics metrics = g.getFontMetrics();
    for (double v : values) {
      int at = y.applyAsInt(v);
      g.setColor(GRID);
      g.drawLine(LEFT, at, LEFT + plotWidth, at);
      g.setColor(TEXT);
      g.drawLine(LEFT - 5, at, LEFT, at);
      String text = String.format(java.util.Locale.ROOT, format, v);
      g.drawString(text, LEFT - 8 - metrics.stringWidth(text), at + 4);
    }
    Graphics2D turned = (Graphics2D) g.create();
    turned.rotate(-Math.PI / 2);
    turned.drawString(label, -(top + panelHeight / 2 + metrics.stringWidth(label) / 2), 20);
    turned.dispose();
    g.drawRect(LEFT, top, plotWidth, panelHeight);
  }

  private double tickStep() {
    return seconds > 40 ? 5 : seconds > 15 ? 2 : 1;
  }

  private void timeAxis(int bottom) {
    g.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 12));
    FontMetrics metrics = g.getFontMetrics();
    g.setColor(TEXT);
    for (double s = 0; s <= seconds; s += tickStep()) {
      String text = String.format(java.util.Locale.ROOT, "%.0f", s);
      g.drawLine(x(s), bottom, x(s), bottom + 5);
      g.drawString(text, x(s) - metrics.stringWidth(text) / 2, bottom + 20);
    }
    String label = "time (s of simulated time from the start of recording)";
    g.drawString(label, LEFT + plotWidth / 2 - metrics.stringWidth(label) / 2, bottom + 40);
  }
}
