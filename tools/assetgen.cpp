// Draws the program's built-in pictures and its icon. Everything comes from fixed seeds and the
// program's own generator, so every run writes the same bytes.
//
//   quelgen-assetgen <output folder>
//
// writes splash.jpg (360 x 240), world_map.jpg (800 x 600, about 250 KB), quelgen.svg and the icon as
// quelgen-48.png, quelgen-96.png and quelgen-256.png.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// xorshift64*: tiny, fast and identical everywhere.
class Rng {
public:
    // A state of zero would stay zero under the shifts and xors, so a zero seed is replaced by a
    // nonzero constant.
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result
    // lies in [0, 1) and never reaches 1.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // For a positive n the result runs from 0 to n - 1, because uniform() stays below 1.
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    // Each draw moves this on, so adding or dropping one draw changes everything drawn later from
    // the same generator.
    std::uint64_t state_;
};

// A stateless mixer, used here as a hash: inputs that differ in one bit give unrelated results,
// and the same input gives the same result in whatever order it is asked for.
std::uint64_t splitmix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Value noise: random values on an integer lattice, blended with a quintic fade.
double lattice(int ix, int iy, std::uint32_t seed) {
    // Going through 32 unsigned bits stops a negative iy from spreading its sign over the half
    // that holds ix. Each pair (ix, iy) thus has a key of its own.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32) | static_cast<std::uint32_t>(iy);
    // The seed is hashed before the xor. Used raw, seed 1 would merely swap neighbouring rows of
    // the pattern of seed 0.
    return static_cast<double>(splitmix(key ^ splitmix(seed)) >> 11) * (1.0 / 9007199254740992.0);
}

// Slope and curvature are zero at 0 and 1, so neighbouring lattice cells join without a visible
// crease. fade(0.5) is 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Gives 0 up to e0, 1 from e1 on and an S-curve between them; e0 and e1 must differ. For example,
// smoothstep(2, 5, 3.5) has t = 0.5 and returns 0.5.
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

double valueNoise(double x, double y, std::uint32_t seed) {
    // floor() rather than a plain cast, which rounds towards zero: -0.3 must fall in cell -1 at
    // offset 0.7, or the cells either side of zero would overlap.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal sum of octaves, normalised to [0, 1].
double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5) {
    double sum = 0.0, amp = 1.0, norm = 0.0, freq = 1.0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed. With a shared one the octaves would repeat the same
        // lattice values at different sizes, which shows most near the origin.
        sum += amp * valueNoise(x * freq, y * freq, seed + static_cast<std::uint32_t>(o) * 101u);
        norm += amp;
        amp *= gain;
        freq *= 2.0;
    }
    // Dividing by the summed weights keeps the range fixed whatever the number of octaves: three
    // octaves at gain 0.5 weigh 1 + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

// Channels on a scale of 0 to 255, held as doubles. Shading and grain may push them outside that
// range; toQRgb() rounds and clamps them at the end.
struct Rgb {
    double r, g, b;
};

Rgb mixRgb(Rgb a, Rgb b, double t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}
Rgb scaleRgb(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
QRgb toQRgb(Rgb c) {
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}
QColor toColor(Rgb c, int alpha = 255) {
    QColor col = QColor::fromRgb(toQRgb(c));
    col.setAlpha(alpha);
    return col;
}

QFont serifFont(double pixelSize, bool bold, bool italic = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    // The second family is the fallback when the first is not installed. Text measurements depend
    // on which one is found, so the drawing code measures outlines instead of assuming widths.
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text with a light halo so it reads on any terrain.
void haloText(QPainter& p, QPointF baseline, const QString& text, const QFont& font, QColor ink, QColor halo,
              double haloWidth) {
    QPainterPath path;
    path.addText(baseline, font, text);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the outline and the fill then covers its inner half, so a haloWidth
    // of 3.5 shows about 1.75 pixels around the letters. Drawn the other way round, the halo would
    // eat into them.
    p.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
    p.restore();
}

QByteArray encode(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default in place, which is what the PNG calls ask
    // for.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        std::fprintf(stderr, "cannot encode %s: %s\n", format, qPrintable(writer.errorString()));
    return bytes;
}

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // A short write counts as a failure too. Truncating first keeps the tail of a longer old file
    // from surviving behind the new bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%-16s %8lld bytes\n", qPrintable(name), static_cast<long long>(bytes.size()));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Splash banner: dusk over mountain ranges, a castle on a crag.

constexpr int splashW = 360;
constexpr int splashH = 240;

// Ridge line of one mountain range: sharp crests from folded noise.
double ridge(double x, std::uint32_t seed, double scale) {
    // Holding y at 0.5 takes a one-dimensional slice through the two-dimensional noise; a larger
    // scale stretches the mountains sideways.
    const double n = fbm(x / scale, 0.5, 5, seed, 0.55);
    // Folding around 0.5 turns each crossing of that value into a crest: n = 0.5 gives 1, n = 0.4
    // gives 0.8, and n = 0 or 1 gives 0.
    return 1.0 - std::fabs(2.0 * n - 1.0);
}

// tops holds one y per column and needs splashW + 1 entries, so that the last point lies on the
// right edge and the side closes vertically. The path runs through both bottom corners, so the
// fill reaches the foot of the picture.
QPainterPath rangePath(const std::vector<double>& tops) {
    QPainterPath path;
    path.moveTo(0, splashH);
    for (std::size_t x = 0; x < tops.size(); ++x)
        path.lineTo(static_cast<double>(x), tops[x]);
    path.lineTo(splashW, splashH);
    path.closeSubpath();
    return path;
}

// baseY is the ground the castle stands on; y grows downwards, so subtracting from it goes up. The
// painter's pen and brush are changed and not put back, with the pen left at none.
void drawCastle(QPainter& p, double cx, double baseY, QColor stone, QColor light) {
    QPainterPath body;
    auto crenellated = [&](double left, double top, double width, double bottom, int merlons) {
        QPainterPath part;
        part.moveTo(left, bottom);
        part.lineTo(left, top);
        // n merlons have n - 1 gaps of the same width between them: the curtain wall's 9 merlons
        // make 17 steps of 68 / 17 = 4 pixels.
        const double step = width / (2 * merlons - 1);
        for (int i = 0; i < 2 * merlons - 1; ++i) {
            const double x0 = left + i * step;
            // Odd steps are the gaps, cut 2.5 down from the top; even steps are the merlons and
            // need no points of their own.
            if (i % 2 == 1) {
                part.lineTo(x0, top);
                part.lineTo(x0, top + 2.5);
                part.lineTo(x0 + step, top + 2.5);
                part.lineTo(x0 + step, top);
            }
        }
        part.lineTo(left + width, top);
        part.lineTo(left + width, bottom);
        part.closeSubpath();
        return part;
    };
    auto spire = [&](double left, double top, double width, double bottom, double roof) {
        QPainterPath part;
        part.moveTo(left, bottom);
        part.lineTo(left, top);
        // The roof starts 1.5 outside the wall on both sides, which gives the tower its eaves.
        part.lineTo(left - 1.5, top);
        part.lineTo(left + width / 2.0, top - roof);
        part.lineTo(left + width + 1.5, top);
        part.lineTo(left + width, top);
        part.lineTo(left + width, bottom);
        part.closeSubpath();
        return part;
    };
    // The parts reach 5 below the ground line, so no gap shows above uneven rock.
    const double b = baseY + 5;
    body.addPath(crenellated(cx - 34, baseY - 14, 68, b, 9)); // curtain wall
    body.addPath(crenellated(cx - 12, baseY - 38, 24, b, 4)); // keep
    body.addPath(spire(cx - 40, baseY - 30, 10, b, 14));      // west tower
    body.addPath(spire(cx + 30, baseY - 26, 9, b, 12));       // east tower
    body.addPath(spire(cx - 3.5, baseY - 52, 7, b, 12));      // watch tower on the keep
    // The parts overlap, and the default odd-even rule would leave holes where two of them meet.
    // Winding fill keeps them solid because they are all outlined in the same direction;
    // simplified() then merges them, so no inner edges show.
    body.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(body.simplified());

    // Pennant on the watch tower.
    const double poleTop = baseY - 52 - 12 - 9;
    p.setPen(QPen(stone, 0.9));
    // The pole begins at the tip of the watch tower's roof: 52 up to the eaves plus 12 for the
    // roof is 64 above the ground. It rises 9 more.
    p.drawLine(QPointF(cx, baseY - 64), QPointF(cx, poleTop));
    QPainterPath flag;
    flag.moveTo(cx + 0.4, poleTop);
    flag.cubicTo(cx + 5, poleTop - 1.5, cx + 8, poleTop + 2.0, cx + 13, poleTop + 1.2);
    flag.lineTo(cx + 0.4, poleTop + 4.2);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 34, 40));
    p.drawPath(flag);

    // Lit windows.
    p.setBrush(light);
    const std::array<QPointF, 9> windows = {
        QPointF(cx - 6, baseY - 30), QPointF(cx + 3, baseY - 30),  QPointF(cx - 6, baseY - 21),
        QPointF(cx + 3, baseY - 21), QPointF(cx - 36, baseY - 22), QPointF(cx + 33, baseY - 18),
        QPointF(cx - 1, baseY - 44), QPointF(cx - 22, baseY - 7),  QPointF(cx + 18, baseY - 7)};
    for (const QPointF& w : windows)
        p.drawRoundedRect(QRectF(w, QSizeF(2.2, 3.4)), 1.0, 1.0);
    // The gradient's radius equals that of the ellipse below, so the light fades to nothing
    // exactly at the edge and leaves no visible rim.
    QRadialGradient glow(QPointF(cx, baseY - 24), 46);
    glow.setColorAt(0.0, QColor(255, 190, 110, 38));
    glow.setColorAt(1.0, QColor(255, 190, 110, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(cx, baseY - 24), 46, 46);
}

void drawPine(QPainter& p, double x, double baseY, double h, QColor c) {
    QPainterPath tree;
    const double w = h * 0.38;
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts lower, ends lower and is wider than the one above. With h = 20, w is
        // 7.6: the top tier spans 20 to 8.8 above the ground with a half width of 4.2, and the
        // bottom one 10.4 to 2.4 with 7.5.
        const double top = baseY - h + tier * h * 0.24;
        const double bottom = baseY - h * 0.12 - (2 - tier) * h * 0.16;
        const double half = w * (0.55 + 0.22 * tier);
        tree.moveTo(x, top);
        tree.lineTo(x + half, bottom);
        tree.lineTo(x - half, bottom);
        tree.closeSubpath();
    }
    tree.addRect(QRectF(x - 0.7, baseY - h * 0.2, 1.4, h * 0.2 + 1));
    tree.setFillRule(Qt::WindingFill);
    // Only the brush is set here, so the caller must have switched the pen off to avoid an
    // outline.
    p.setBrush(c);
    p.drawPath(tree);
}

// Paints from back to front, each layer covering part of the earlier ones, so the order of the
// blocks is part of the picture. Stars, clouds and pines draw in turn from one generator; a change
// in an early block also moves what comes later.
QImage drawSplash() {
    QImage img(splashW, splashH, QImage::Format_RGB32);
    Rng rng(0x51554C4D4152ull); // "QULMAR"

    // Sky: night blue above, violet, then the warm band of sunset at the horizon.
    const Rgb zenith{22, 26, 64}, middle{92, 72, 132}, horizon{246, 172, 112};
    const QPointF sun(184, 127);
    for (int y = 0; y < splashH; ++y) {
        // t reaches 1 at row 150; the clamp in smoothstep() gives the rows below it the plain
        // horizon colour.
        const double t = static_cast<double>(y) / 150.0;
        const Rgb base = t < 0.55 ? mixRgb(zenith, middle, smoothstep(0.0, 0.55, t))
                                  : mixRgb(middle, horizon, smoothstep(0.55, 1.0, t));
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < splashW; ++x) {
            // Stretching the vertical distance by 1.6 makes the glow wider than it is high. At a
            // distance of 60 the share of glow is 0.75 / e, about 0.28.
            const double d = std::hypot(x - sun.x(), (y - sun.y()) * 1.6);
            const double glow = std::exp(-d / 60.0) * 0.75;
            line[x] = toQRgb(mixRgb(base, Rgb{255, 214, 150}, glow));
        }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Stars, fading out towards the lit horizon.
    for (int i = 0; i < 110; ++i) {
        // The power crowds the stars towards the top: a draw of 0.5 lands at about y = 33 instead
        // of 50.
        const double x = rng.range(0, splashW), y = std::pow(rng.uniform(), 1.6) * 100.0;
        const double r = rng.range(0.35, 0.95);
        const int alpha = static_cast<int>(255 * (1.0 - y / 105.0) * rng.range(0.45, 1.0));
        p.setBrush(QColor(255, 250, 235, std::clamp(alpha, 0, 255)));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // Sun disc, half sunk behind the far range.
    p.setBrush(QColor(255, 236, 190));
    p.drawEllipse(sun, 12.0, 12.0);

    // Long thin clouds lit from below.
    for (int i = 0; i < 7; ++i) {
        const double cx = rng.range(20, 340), cy = rng.range(80, 125);
        const double w = rng.range(40, 95), h = rng.range(2.5, 5.0);
        // A round gradient squashed to a thin ellipse: with w = 80 and h = 4 the vertical scale is
        // 0.05. The two translations hold the centre in place, and save and restore stop the
        // scaling from adding up over the clouds.
        QRadialGradient g(QPointF(cx, cy), w);
        g.setColorAt(0.0, QColor(255, 196, 150, 120));
        g.setColorAt(1.0, QColor(255, 196, 150, 0));
        p.setBrush(g);
        p.save();
        p.translate(cx, cy);
        p.scale(1.0, h / w);
        p.translate(-cx, -cy);
        p.drawEllipse(QPointF(cx, cy), w, w);
        p.restore();
    }

    // Four ranges, far to near: paler and bluer with distance.
    struct Range {
        // base is the y of the foot of the range, amp the greatest height above it and scale the
        // width of its features. The farthest range thus has no peak above 176 - 74 = 102.
        double base, amp, scale;
        std::uint32_t seed;
        Rgb colour;
    };
    // The order is the drawing order, and the loop also goes by position: the first two get a lit
    // crest, and the third carries the castle.
    const std::array<Range, 4> ranges = {{{176, 74, 46, 7, {176, 128, 166}},
                                          {194, 56, 38, 19, {118, 86, 136}},
                                          {214, 38, 34, 23, {62, 50, 90}},
                                          {236, 20, 30, 31, {28, 24, 46}}}};
    const double castleX = 104;
    double castleBase = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const Range& r = ranges[i];
        std::vector<double> tops(splashW + 1);
        for (int x = 0; x <= splashW; ++x) {
            double h = r.amp * ridge(x, r.seed, r.scale);
            if (i == 2) // the flat-topped crag the castle stands on
            {
                // The plateau reaches 42 pixels either side of the castle, where off is 0 and crag
                // is 1. Beyond that it falls away in a bell curve: at 57 pixels off is 15, crag is
                // about 0.37 and the rock is about 35 high.
                const double off = std::max(0.0, std::fabs(x - castleX) - 42.0);
                const double crag = std::exp(-std::pow(off / 15.0, 2.0));
                // The maximum lets the natural ridge show wherever it is higher than the crag. The
                // roughness is at most 1.5 pixels either way on the plateau and has a larger
                // factor on the slopes.
                h = std::max(h, 96.0 * crag + crag * (3.0 + 0.6 * off) * (ridge(x, 99, 6.0) - 0.5));
            }
            tops[static_cast<std::size_t>(x)] = r.base - h;
        }
        // This is 214 - 96 + 2 = 120, two pixels below the level top of the crag, enough to cover
        // its roughness of 1.5.
        if (i == 2)
            castleBase = r.base - 96.0 + 2.0;

        QLinearGradient fill(0, r.base - r.amp, 0, splashH);
        fill.setColorAt(0.0, toColor(r.colour));
        fill.setColorAt(1.0, toColor(mixRgb(r.colour, Rgb{12, 10, 24}, 0.55)));
        p.setBrush(fill);
        p.drawPath(rangePath(tops));

        // Sunlit crest on the far ranges.
        if (i < 2) {
            QPainterPath crest;
            crest.moveTo(0, tops[0]);
            for (int x = 1; x <= splashW; ++x)
                crest.lineTo(x, tops[static_cast<std::size_t>(x)]);
            // The crest is an open line; with a brush still set, drawPath() would fill it as an
            // area. The pen goes back to none afterwards because the fills that follow rely on it.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 205, 160, i == 0 ? 150 : 90), 1.0));
            p.drawPath(crest);
            p.setPen(Qt::NoPen);
        }
        if (i == 2)
            drawCastle(p, castleX, castleBase, QColor(34, 28, 52), QColor(255, 204, 120));

        // Mist settling in the valleys in front of each range.
        if (i + 1 < ranges.size()) {
            // The mist thickens downwards from just above this range's foot and gets fainter
            // towards the viewer, with a peak alpha of 70, 55 and 40. The next range is painted
            // over its lower part.
            const double mistTop = r.base - 8, mistBottom = ranges[i + 1].base - ranges[i + 1].amp * 0.2;
            QLinearGradient mist(0, mistTop, 0, mistBottom);
            mist.setColorAt(0.0, QColor(230, 170, 160, 0));
            mist.setColorAt(1.0, QColor(230, 170, 160, 70 - 15 * static_cast<int>(i)));
            p.setBrush(mist);
            p.drawRect(QRectF(0, mistTop, splashW, mistBottom - mistTop + 12));
        }
    }

    // Dark pine wood along the bottom edge.
    for (int i = 0; i < 44; ++i) {
        const double x = rng.range(-5, splashW + 5);
        // Drops about seven in ten of the trees near the castle so that it stays in view. The
        // extra draw happens only there, and a dropped tree draws no height.
        if (std::fabs(x - castleX) < 50 && rng.uniform() < 0.7)
            continue;
        // The trees stand two pixels below the picture, so the ends of their trunks are cut off by
        // the edge.
        drawPine(p, x, splashH + 2, rng.range(14, 30), QColor(14, 14, 26));
    }

    // Three birds heading home.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 60, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    const std::array<QPointF, 3> birds = {QPointF(236, 84), QPointF(248, 91), QPointF(227, 93)};
    for (const QPointF& b : birds) {
        QPainterPath v;
        v.moveTo(b.x() - 3.5, b.y() - 1.5);
        v.quadTo(b.x() - 1.5, b.y() - 2.0, b.x(), b.y());
        v.quadTo(b.x() + 1.5, b.y() - 2.0, b.x() + 3.5, b.y() - 1.5);
        p.drawPath(v);
    }

    // Soft vignette.
    QRadialGradient vignette(QPointF(splashW / 2.0, splashH / 2.0), splashW * 0.72);
    // The middle stays clear out to 60% of the radius of about 259 pixels. The corners are about
    // 216 away, which gives them an alpha of roughly 53, so the full 90 lies outside the picture.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(vignette);
    p.drawRect(img.rect());
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------------
// Colour world map: a continent from a warped value-noise heightmap.

constexpr int mapW = 800;
constexpr int mapH = 600;

// Parallel arrays with one entry per pixel, stored row by row at y * mapW + x. makeTerrain() fills
// them, and the drawing code only reads them.
struct Terrain {
    std::vector<double> height; // raw height
    std::vector<double> level;  // land: 0 at the coast .. 1 at the highest peak; sea: negative depth
    std::vector<double> moisture;
    std::vector<double> coastDistance; // distance to the other side of the coast line, in pixels
    double at(const std::vector<double>& v, int x, int y) const {
        // Coordinates off the map are pulled to the nearest edge pixel, so callers can ask for
        // neighbours at the border without checks of their own.
        return v[static_cast<std::size_t>(std::clamp(y, 0, mapH - 1) * mapW + std::clamp(x, 0, mapW - 1))];
    }
    bool land(int x, int y) const { return at(level, x, y) >= 0.0; }
};

// The steps build on one another: heights give the levels, the signs of the levels give the coast,
// and the coast gives the distances. Land levels are reshaped afterwards, which is harmless to the
// distances because no level changes sign.
Terrain makeTerrain() {
    Terrain t;
    const std::size_t n = static_cast<std::size_t>(mapW) * mapH;
    t.height.resize(n);
    t.level.resize(n);
    t.moisture.resize(n);
    for (int y = 0; y < mapH; ++y) {
        for (int x = 0; x < mapW; ++x) {
            // The point is shifted by up to 35 pixels either way before the noise is read, which
            // bends the coasts and ridges. The offsets and the other seed make the y shift
            // independent of the x shift.
            const double wx = x + 70.0 * (fbm(x / 160.0, y / 160.0, 3, 11) - 0.5);
            const double wy = y + 70.0 * (fbm(x / 160.0 + 31.7, y / 160.0 + 17.3, 3, 12) - 0.5);
            const double noise = fbm(wx / 150.0, wy / 150.0, 8, 1, 0.52);
            const double dx = (x - 400.0) / 345.0, dy = (y - 310.0) / 250.0;
            // The mask is 1 in the middle of an ellipse and 0 from 1.08 of its radii outwards, so
            // high ground gathers in the centre and the sea towards the edges.
            const double mask = 1.0 - smoothstep(0.30, 1.08, std::sqrt(dx * dx + dy * dy));
            const std::size_t i = static_cast<std::size_t>(y) * mapW + x;
            t.height[i] = noise * 0.85 + mask * 0.55;
            t.moisture[i] = fbm(x / 110.0 + 100.0, y / 110.0 + 50.0, 5, 77);
        }
    }
    // Sea level by share of land, so the continent keeps its size whatever the noise does.
    std::vector<double> sorted = t.height;
    std::sort(sorted.begin(), sorted.end());
    // With 480000 pixels this is the entry at 268800 in rising order, so 56% of the map lies below
    // sea level and about 44% is land.
    const double sea = sorted[n * 56 / 100];
    // Uses the height that 240 pixels exceed instead of the very highest, so a single spike does
    // not squash the scale. deep likewise leaves out the lowest 2%; values beyond either end are
    // clamped below.
    const double peak = sorted[n - 1 - n / 2000];
    const double deep = sorted[n / 50];
    for (std::size_t i = 0; i < n; ++i) {
        const double h = t.height[i];
        t.level[i] = h >= sea ? clamp01((h - sea) / (peak - sea)) : -clamp01((sea - h) / (sea - deep));
    }

    // Chamfer distance to the coast line (on both sides of it).
    t.coastDistance.assign(n, 1e9);
    for (int y = 0; y < mapH; ++y)
        for (int x = 0; x < mapW; ++x) {
            // A pixel with a direct neighbour of the other kind starts at 0.5, as the coast line
            // runs midway between the two.
            const bool l = t.land(x, y);
            if ((x > 0 && t.land(x - 1, y) != l) || (x + 1 < mapW && t.land(x + 1, y) != l) ||
                (y > 0 && t.land(x, y - 1) != l) || (y + 1 < mapH && t.land(x, y + 1) != l))
                t.coastDistance[static_cast<std::size_t>(y) * mapW + x] = 0.5;
        }
    auto relax = [&](int x, int y, int dx, int dy, double w) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= mapW || ny >= mapH)
            return;
        double& here = t.coastDistance[static_cast<std::size_t>(y) * mapW + x];
        // The distance can only shrink: it is replaced when the way through the neighbour is
        // shorter. Starting from 1e9 lets any real distance win.
        here = std::min(here, t.coastDistance[static_cast<std::size_t>(ny) * mapW + nx] + w);
    };
    const double diag = std::sqrt(2.0);
    // Going down and to the right, this pass uses the left and upper neighbours, which are already
    // up to date. The second pass runs the opposite way for the other four, so between them
    // distances spread in all directions. Three pixels straight out from a coast pixel gives 0.5 +
    // 3 = 3.5.
    for (int y = 0; y < mapH; ++y)
        for (int x = 0; x < mapW; ++x) {
            relax(x, y, -1, 0, 1.0);
            relax(x, y, 0, -1, 1.0);
            relax(x, y, -1, -1, diag);
            relax(x, y, 1, -1, diag);
        }
    for (int y = mapH - 1; y >= 0; --y)
        for (int x = mapW - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1.0);
            relax(x, y, 0, 1, 1.0);
            relax(x, y, 1, 1, diag);
            relax(x, y, -1, 1, diag);
        }

    // Most of the land is lowland; only the cores of the high ground become mountains.
    for (double& v : t.level)
        if (v >= 0.0)
            v = std::pow(v, 1.7);
    // Only the very highest peaks reach the top of the scale.
    std::vector<double> landLevels;
    // Collected after the power above, so the cut is taken on the reshaped values; a level of 0.5
    // has become about 0.31 by then.
    for (const double v : t.level)
        if (v >= 0.0)
            landLevels.push_back(v);
    std::sort(landLevels.begin(), landLevels.end());
    // About one land pixel in 400 lies above this value and is clamped to 1. The list cannot be
    // empty, because sea level was chosen as a share of the pixels.
    const double top = landLevels[landLevels.size() - 1 - landLevels.size() / 400];
    for (double& v : t.level)
        if (v >= 0.0)
            v = clamp01(v / top);
    return t;
}

// shore is the distance to the coast in pixels. The colour goes by height band, starting from a
// lowland colour set by moisture and shore; forest reports whether the woods tint was mixed in.
Rgb landColour(double level, double moisture, double shore, bool& forest) {
    const Rgb sand{214, 198, 150}, meadow{134, 162, 96}, dryMeadow{182, 178, 122}, woods{66, 110, 62},
        hills{132, 132, 90}, rock{128, 112, 96}, highRock{150, 144, 140}, snow{244, 244, 248};
    forest = false;
    Rgb low = mixRgb(dryMeadow, meadow, smoothstep(0.30, 0.55, moisture));
    if (moisture > 0.56 && level < 0.52) {
        forest = true;
        low = mixRgb(low, woods, smoothstep(0.56, 0.60, moisture));
    }
    // Pure sand up to 2 pixels from the coast, none from 5 on. This comes after the woods so that
    // beaches stay free of them.
    low = mixRgb(sand, low, smoothstep(2.0, 5.0, shore));
    // The blend in the next band starts at this same 0.34 with a share of 0, so the colours meet
    // without a step.
    if (level < 0.34)
        return low;
    if (level < 0.55)
        return mixRgb(low, hills, smoothstep(0.34, 0.55, level));
    if (level < 0.80)
        return mixRgb(hills, rock, smoothstep(0.50, 0.70, level));
    if (level < 0.93)
        return mixRgb(rock, highRock, smoothstep(0.80, 0.93, level));
    // Between 0.93 and 0.95 this is still bare high rock; snow sets in above that and is complete
    // at 0.995.
    return mixRgb(highRock, snow, smoothstep(0.95, 0.995, level));
}

struct Kingdom {
    const char* name;
    double fx, fy; // wished position, as a share of the map
};

// Nearest inland lowland spot to the wished position.
QPointF findSite(const Terrain& t, double fx, double fy) {
    // Searches rings of growing radius, 2 pixels apart, in 64 directions and takes the first fit,
    // so the result is nearest to within the ring spacing. Shares of 0.30 and 0.36 aim at about
    // (240, 216).
    const int cx = static_cast<int>(fx * mapW), cy = static_cast<int>(fy * mapH);
    for (int r = 0; r < 200; r += 2)
        for (int a = 0; a < 64; ++a) {
            const double angle = a * 2.0 * std::numbers::pi / 64.0;
            const int x = cx + static_cast<int>(std::lround(r * std::cos(angle)));
            const int y = cy + static_cast<int>(std::lround(r * std::sin(angle)));
            // The margins leave room for the symbol and the name under it, with more on the right.
            if (x < 40 || y < 40 || x >= mapW - 60 || y >= mapH - 40)
                continue;
            const double level = t.at(t.level, x, y);
            if (level > 0.05 && level < 0.40 && t.at(t.coastDistance, x, y) > 14)
                return QPointF(x, y);
        }
    // Nothing suitable within about 200 pixels: the wished position is used as it is, whatever the
    // ground there.
    return QPointF(cx, cy);
}

// Walks from pixel to pixel to the lowest of the eight neighbours until it meets the sea. Each
// step goes strictly downhill, so the course cannot circle. An empty result means that no usable
// river starts here.
std::vector<QPointF> traceRiver(const Terrain& t, const std::vector<double>& smooth, QPoint from) {
    std::vector<QPointF> points;
    QPoint at = from;
    for (int step = 0; step < 900; ++step) {
        // The point is stored before the land test, so a finished course ends on its first sea
        // pixel and the river touches the water.
        points.emplace_back(at);
        if (!t.land(at.x(), at.y()))
            return points;
        QPoint best = at;
        double bestH = t.at(smooth, at.x(), at.y());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const double h = t.at(smooth, at.x() + dx, at.y() + dy);
                if (h < bestH) {
                    bestH = h;
                    best = QPoint(at.x() + dx, at.y() + dy);
                }
            }
        if (best == at)
            return {}; // a hollow without outlet: no river
        at = best;
    }
    // Courses that have not reached the sea after 900 steps are dropped as well.
    return {};
}

void drawRivers(QPainter& p, const Terrain& t, Rng& rng) {
    // Descend on a smoothed copy so rivers ignore the fine detail.
    std::vector<double> smooth(t.height.size());
    const int r = 4;
    for (int y = 0; y < mapH; ++y)
        for (int x = 0; x < mapW; ++x) {
            double sum = 0;
            int count = 0;
            // Averages 25 samples, every second pixel of a 9 by 9 square.
            for (int dy = -r; dy <= r; dy += 2)
                for (int dx = -r; dx <= r; dx += 2) {
                    sum += t.at(t.height, x + dx, y + dy);
                    ++count;
                }
            // The minute tilt gives neighbours of equal height a definite order; without it a flat
            // patch would end the descent as a hollow.
            smooth[static_cast<std::size_t>(y) * mapW + x] = sum / count + (x * 1e-9 + y * 1e-10);
        }
    std::vector<QPoint> sources;
    for (int tries = 0; tries < 4000 && sources.size() < 14; ++tries) {
        const QPoint s(40 + rng.below(mapW - 100), 40 + rng.below(mapH - 80));
        const double level = t.at(t.level, s.x(), s.y());
        // Rivers rise in high hills, neither in the lowland nor on the highest peaks.
        if (level < 0.45 || level > 0.75)
            continue;
        bool crowded = false;
        for (const QPoint& o : sources)
            crowded = crowded || (s - o).manhattanLength() < 90;
        if (crowded)
            continue;
        const std::vector<QPointF> course = traceRiver(t, smooth, s);
        // Also catches the empty course of a failed descent.
        if (course.size() < 60)
            continue;
        // Recorded only once the river is accepted, so failed attempts neither count towards the
        // 14 nor block their surroundings.
        sources.push_back(s);
        // Smooth the stair-stepped course and widen it towards the mouth.
        std::vector<QPointF> pts;
        for (std::size_t i = 0; i < course.size(); i += 5) {
            QPointF sum(0, 0);
            int count = 0;
            // Averages up to four points on either side of every fifth one; the window is cut at
            // the ends, so i = 0 averages points 0 to 4.
            for (std::size_t j = (i >= 4 ? i - 4 : 0); j <= std::min(course.size() - 1, i + 4); ++j, ++count)
                sum += course[j];
            pts.push_back(sum / count);
        }
        // The averaged points stop short of the real end, so the exact mouth is added to carry the
        // line into the sea.
        pts.push_back(course.back());
        for (std::size_t i = 1; i < pts.size(); ++i) {
            // Each segment has its own pen, since one path cannot change width: the line grows
            // from about 0.7 to nearly 2.6.
            const double share = static_cast<double>(i) / pts.size();
            p.setPen(QPen(QColor(62, 112, 170, 230), 0.7 + 1.9 * share, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(pts[i - 1], pts[i]);
        }
    }
}

void drawTrees(QPainter& p, const Terrain& t, Rng& rng) {
    const int step = 7;
    for (int gy = 0; gy < mapH; gy += step)
        for (int gx = (gy / step % 2) * step / 2; gx < mapW; gx += step) {
            const double x = gx + rng.range(0, step), y = gy + rng.range(0, step);
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            const double level = t.at(t.level, ix, iy), moisture = t.at(t.moisture, ix, iy);
            // The limits are a little stricter than those for the woods tint in landColour()
            // (moisture 0.56, level 0.52), so trees stand only on ground coloured as forest, and
            // clear of the shore.
            if (level < 0.03 || level > 0.5 || moisture < 0.575 || t.at(t.coastDistance, ix, iy) < 4)
                continue;
            const double rad = rng.range(1.9, 2.7);
            p.setPen(Qt::NoPen);
            // Three discs make a tree: a dark one shifted down and right as the shadow, the crown,
            // and a small highlight up and to the left.
            p.setBrush(QColor(34, 66, 36, 210));
            p.drawEllipse(QPointF(x + 0.6, y + 0.7), rad, rad);
            p.setBrush(QColor(82, 128, 70, 230));
            p.drawEllipse(QPointF(x, y), rad * 0.85, rad * 0.85);
            p.setBrush(QColor(130, 170, 100, 200));
            p.drawEllipse(QPointF(x - rad * 0.3, y - rad * 0.3), rad * 0.35, rad * 0.35);
        }
}

void drawCapital(QPainter& p, QPointF at) {
    QPainterPath keep;
    const double x = at.x(), y = at.y();
    keep.moveTo(x - 6, y + 5);
    keep.lineTo(x - 6, y - 5);
    for (int i = 0; i < 3; ++i) {
        const double l = x - 6 + i * 4.8;
        keep.lineTo(l, y - 8);
        keep.lineTo(l + 2.4, y - 8);
        keep.lineTo(l + 2.4, y - 5);
        keep.lineTo(l + 4.8, y - 5);
    }
    keep.lineTo(x + 6, y - 8);
    keep.lineTo(x + 6, y + 5);
    keep.closeSubpath();
    // The outline is first drawn wide and pale, then narrow and dark with the fill. About 0.65
    // pixels of the pale line remain outside and set the keep off from the terrain.
    p.setPen(QPen(QColor(250, 240, 215), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(keep);
    p.setPen(QPen(QColor(70, 30, 25), 0.9));
    p.setBrush(QColor(160, 36, 36));
    p.drawPath(keep);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 25, 20));
    p.drawRect(QRectF(x - 1.2, y + 0.5, 2.4, 4.5));
}

void drawCompass(QPainter& p, QPointF c, double r) {
    const QColor ink(70, 50, 35), paper(244, 234, 208);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(244, 234, 208, 170));
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.56, r * 0.56);
    for (int i = 0; i < 8; ++i) {
        // Point 0 is turned to -90 degrees, which is straight up because y grows downwards. Even
        // points are the long main directions, odd ones the short diagonals between them.
        const double a = i * std::numbers::pi / 4.0 - std::numbers::pi / 2.0;
        const double len = (i % 2 == 0) ? r : r * 0.55, w = (i % 2 == 0) ? r * 0.16 : r * 0.12;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
        const QPointF left =
            c + QPointF(std::cos(a - std::numbers::pi / 2), std::sin(a - std::numbers::pi / 2)) * w;
        const QPointF right =
            c + QPointF(std::cos(a + std::numbers::pi / 2), std::sin(a + std::numbers::pi / 2)) * w;
        // Each point is split along its axis into a dark and a light half, which makes it look
        // raised.
        QPainterPath half1, half2;
        half1.moveTo(c);
        half1.lineTo(tip);
        half1.lineTo(left);
        half1.closeSubpath();
        half2.moveTo(c);
        half2.lineTo(tip);
        half2.lineTo(right);
        half2.closeSubpath();
        p.setPen(QPen(ink, 0.8));
        p.setBrush(ink);
        p.drawPath(half1);
        p.setBrush(paper);
        p.drawPath(half2);
    }
    const QFont font = serifFont(15, true);
    QPainterPath n;
    n.addText(0, 0, font, QStringLiteral("N"));
    const QRectF box = n.boundingRect();
    // Subtracting box.left() takes out the space a glyph has before its outline, so the visible
    // letter is centred rather than its text cell.
    haloText(p, QPointF(c.x() - box.width() / 2.0 - box.left(), c.y() - r - 4), QStringLiteral("N"), font,
             ink, paper, 3.0);
}

void drawCartouche(QPainter& p, QRectF box, const QString& title) {
    const QColor ink(76, 48, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(box.translated(2.5, 3), 6, 6);
    QLinearGradient parchment(box.topLeft(), box.bottomRight());
    parchment.setColorAt(0.0, QColor(246, 236, 206));
    parchment.setColorAt(1.0, QColor(226, 206, 164));
    p.setBrush(parchment);
    p.setPen(QPen(ink, 2.0));
    p.drawRoundedRect(box, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.8));
    p.drawRoundedRect(box.adjusted(4, 4, -4, -4), 4, 4);

    const QFont font = serifFont(38, true, true);
    QPainterPath text;
    text.addText(0, 0, font, title);
    const QRectF tb = text.boundingRect();
    // The title is centred by its drawn outline. With the baseline at 0, tb.top() is negative, so
    // subtracting it moves the baseline down by the height of the letters.
    const QPointF origin(box.center().x() - tb.width() / 2.0 - tb.left(),
                         box.center().y() - tb.height() / 2.0 - tb.top());
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(text.translated(origin));
    // A flourish either side of the title.
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double midY = box.center().y() + 3;
    // side is -1 for the left and 1 for the right; multiplying the x offsets by it mirrors the
    // curve.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = box.center().x() + side * (tb.width() / 2.0 + 8);
        QPainterPath f;
        f.moveTo(x0, midY);
        f.cubicTo(x0 + side * 6, midY - 7, x0 + side * 12, midY + 5, x0 + side * 18, midY - 2);
        p.drawPath(f);
        p.drawEllipse(QPointF(x0 + side * 20, midY - 3), 1.5, 1.5);
    }
}

// Colours the pixels first and then paints over them: rivers, trees, grid lines, capitals with
// their names, title, compass and frame. The paper grain has a generator of its own, so its one
// draw per pixel does not affect where rivers and trees go.
QImage drawWorldMap() {
    const Terrain t = makeTerrain();
    QImage img(mapW, mapH, QImage::Format_RGB32);
    Rng grain(0x4D41505F47524149ull);

    const Rgb shallow{132, 184, 206}, deep{36, 76, 130}, coastInk{78, 60, 42};
    for (int y = 0; y < mapH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < mapW; ++x) {
            const double level = t.at(t.level, x, y);
            const double dist = t.at(t.coastDistance, x, y);
            Rgb c;
            if (level >= 0.0) {
                bool forest = false;
                c = landColour(level, t.at(t.moisture, x, y), dist, forest);
                // Hill shading, light from the north-west.
                const double gx = t.at(t.height, x + 1, y) - t.at(t.height, x - 1, y);
                const double gy = t.at(t.height, x, y + 1) - t.at(t.height, x, y - 1);
                // Relief is weighted by height, from 0.3 at the coast to 1.8 from level 0.6 up, so
                // plains stay calm and mountains stand out.
                const double relief = 0.3 + 1.5 * smoothstep(0.0, 0.6, level);
                // The clamp keeps steep spots from turning black or glaring. At a weight of 1.8, a
                // slope sum of 0.002 gives a factor of about 0.85.
                c = scaleRgb(c, std::clamp(1.0 - 42.0 * relief * (gx + gy), 0.6, 1.3));
                // Coast pixels have a distance of 0.5 and the row behind them about 1.5, so this
                // makes one dark pixel and a faint second one. The sea side inks its own coast
                // pixel below.
                if (dist < 1.2)
                    c = mixRgb(c, coastInk, 0.85);
                else if (dist < 2.2)
                    c = mixRgb(c, coastInk, 0.25);
            } else {
                // The power darkens the water quickly near the coast: a depth of 0.1 counts as
                // 0.2.
                const double depth = std::pow(-level, 0.7);
                c = mixRgb(shallow, deep, depth);
                // Old-style ripple lines following the coast.
                for (const double ring : {5.0, 10.0, 16.0}) {
                    // A ring fades out within 0.9 pixels of its distance, and the rings get weaker
                    // outwards: 0.36, 0.27 and about 0.16 at full strength.
                    const double k = std::max(0.0, 1.0 - std::fabs(dist - ring) / 0.9);
                    c = mixRgb(c, Rgb{230, 240, 240}, k * (0.45 - ring * 0.018));
                }
                if (dist < 1.2)
                    c = mixRgb(c, coastInk, 0.8);
            }
            // Paper grain.
            const double g = (grain.uniform() - 0.5) * 14.0;
            // The grain shifts the channels by up to 7 together, blue a little less, so it changes
            // brightness more than hue.
            c = Rgb{c.r + g, c.g + g, c.b + g * 0.8};
            line[x] = toQRgb(c);
        }
    }

    // Opened only after the loop above has finished writing straight into the scan lines.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x51554C4C4D4150ull);
    drawRivers(p, t, rng);
    drawTrees(p, t, rng);

    // Faint latitude and longitude lines.
    p.setPen(QPen(QColor(60, 50, 40, 38), 0.8, Qt::DashLine));
    for (int x = 100; x < mapW; x += 100)
        p.drawLine(QPointF(x, 0), QPointF(x, mapH));
    for (int y = 100; y < mapH; y += 100)
        p.drawLine(QPointF(0, y), QPointF(mapW, y));

    const std::array<Kingdom, 4> kingdoms = {
        {{"Pistir", 0.30, 0.36}, {"Deidaidro", 0.64, 0.30}, {"Noca", 0.36, 0.68}, {"Gofam", 0.66, 0.66}}};
    const QFont labelFont = serifFont(19, true);
    const QColor labelInk(72, 26, 20), labelHalo(248, 240, 218, 230);
    for (const Kingdom& k : kingdoms) {
        const QPointF site = findSite(t, k.fx, k.fy);
        drawCapital(p, site);
        const QString name = QString::fromLatin1(k.name);
        QPainterPath measure;
        measure.addText(0, 0, labelFont, name);
        // Measured from the outline, so the name can be centred under the symbol whichever font
        // was found.
        const double w = measure.boundingRect().width();
        haloText(p, QPointF(site.x() - w / 2.0, site.y() + 24), name, labelFont, labelInk, labelHalo, 3.5);
    }

    drawCartouche(p, QRectF(26, 22, 224, 64), QStringLiteral("Quellmar"));
    drawCompass(p, QPointF(640, 530), 40);

    // Frame; the rightmost strip may be cut off by the window, so nothing important lives there.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 48, 32), 4.0));
    p.drawRect(QRectF(2, 2, mapW - 4, mapH - 4));
    p.setPen(QPen(QColor(70, 48, 32), 1.0));
    // The half-pixel offset puts the one-pixel line on pixel centres, which keeps it sharp under
    // antialiasing.
    p.drawRect(QRectF(8.5, 8.5, mapW - 17, mapH - 17));
    p.end();
    return img;
}

// Quality whose file size comes closest to the target.
QByteArray encodeNearSize(const QImage& img, qsizetype target, int& chosenQuality) {
    // Encodes the picture at all 41 qualities from 60 to 100 and keeps the closest result, going
    // by measured sizes rather than a guess from the quality number.
    QByteArray best;
    for (int q = 60; q <= 100; ++q) {
        QByteArray bytes = encode(img, "jpg", q);
        // The first result is taken unconditionally, which also sets chosenQuality. After that
        // only a strictly smaller gap wins, so a tie keeps the lower quality.
        if (best.isEmpty() || std::llabs(static_cast<long long>(bytes.size() - target)) <
                                  std::llabs(static_cast<long long>(best.size() - target))) {
            best = bytes;
            chosenQuality = q;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Icon: a blue shield with a golden Q. The same shapes go into the SVG and the 48 px PNG.

struct IconGradient {
    // Start and end points in the icon's own 48 by 48 units, the same space as the path data.
    double x1, y1, x2, y2;
    QColor from, to;
};

// A gradient takes precedence over fill, and both writers follow that order. The gradient is only
// pointed at, not owned, so it must outlive the shape; the constants below do.
struct IconShape {
    const char* id;
    const char* path; // SVG path data; absolute M, L, C, Q and Z only
    QColor fill;      // invalid: gradient or none
    const IconGradient* gradient;
    QColor stroke; // invalid: none
    double strokeWidth;
};

const IconGradient shieldGradient{24, 4, 24, 45, QColor(0x3b, 0x6c, 0xc4), QColor(0x14, 0x2a, 0x66)};
const IconGradient shineGradient{24, 6, 24, 26, QColor(255, 255, 255, 90), QColor(255, 255, 255, 0)};

// Drawn in this order, each shape over those before it. The id also names the gradient in the SVG,
// so it must be unique.
const std::array<IconShape, 4> iconShapes = {{
    {"shield", "M 6 5 L 42 5 L 42 21 C 42 32 35 40 24 45 C 13 40 6 32 6 21 Z", QColor(), &shieldGradient,
     QColor(0xd8, 0xb0, 0x48), 2.5},
    {"shine", "M 9 8 L 39 8 L 39 19 C 30 23 18 23 9 19 Z", QColor(), &shineGradient, QColor(), 0},
    {"ring",
     "M 24 12 C 30.1 12 34.5 16.7 34.5 22.5 C 34.5 28.3 30.1 33 24 33 C 17.9 33 13.5 28.3 13.5 22.5 "
     "C 13.5 16.7 17.9 12 24 12 Z",
     QColor(), nullptr, QColor(0xf2, 0xcf, 0x66), 4.0},
    {"tail", "M 25.5 27.5 L 33 36", QColor(), nullptr, QColor(0xf2, 0xcf, 0x66), 4.2},
}};

// Understands just the form used in the table above: letters and numbers separated by spaces, with
// a command letter before each set of numbers. Tokens it does not know are skipped, and a command
// with too few numbers would read past the list.
QPainterPath parsePath(const char* data) {
    QPainterPath path;
    QString text = QString::fromLatin1(data);
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype i = 0;
    auto num = [&]() { return tokens.at(i++).toDouble(); };
    while (i < tokens.size()) {
        const QString cmd = tokens.at(i++);
        if (cmd == QLatin1String("M")) {
            // num() moves the index on, so order matters. Separate variables are initialised from
            // left to right, whereas calls written as function arguments could run in any order.
            const double x = num(), y = num();
            path.moveTo(x, y);
        } else if (cmd == QLatin1String("L")) {
            const double x = num(), y = num();
            path.lineTo(x, y);
        } else if (cmd == QLatin1String("C")) {
            const double x1 = num(), y1 = num(), x2 = num(), y2 = num(), x = num(), y = num();
            path.cubicTo(x1, y1, x2, y2, x, y);
        } else if (cmd == QLatin1String("Q")) {
            const double x1 = num(), y1 = num(), x = num(), y = num();
            path.quadTo(x1, y1, x, y);
        } else if (cmd == QLatin1String("Z")) {
            path.closeSubpath();
        }
    }
    return path;
}

QString svgColour(const QColor& c) {
    // This form leaves out the alpha, which svgOpacity() supplies as a separate attribute.
    return c.name(QColor::HexRgb);
}

QString svgOpacity(const char* attribute, const QColor& c) {
    // Opaque colours need no attribute. An alpha of 90 gives 90 / 255, written as 0.353.
    if (c.alpha() == 255)
        return QString();
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute)).arg(c.alphaF(), 0, 'f', 3);
}

QByteArray iconSvg() {
    QString out;
    QTextStream s(&out);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
      << "  <title>quelGen</title>\n  <defs>\n";
    // The gradients come first, in a pass of their own, under names such as shield-fill; the
    // second pass refers to them by those names.
    for (const IconShape& shape : iconShapes) {
        if (!shape.gradient)
            continue;
        const IconGradient& g = *shape.gradient;
        s << "    <linearGradient id=\"" << shape.id << "-fill\" gradientUnits=\"userSpaceOnUse\" x1=\""
          << g.x1 << "\" y1=\"" << g.y1 << "\" x2=\"" << g.x2 << "\" y2=\"" << g.y2 << "\">\n"
          << "      <stop offset=\"0\" stop-color=\"" << svgColour(g.from) << "\""
          << svgOpacity("stop-opacity", g.from) << "/>\n"
          << "      <stop offset=\"1\" stop-color=\"" << svgColour(g.to) << "\""
          << svgOpacity("stop-opacity", g.to) << "/>\n"
          << "    </linearGradient>\n";
    }
    s << "  </defs>\n";
    for (const IconShape& shape : iconShapes) {
        s << "  <path id=\"" << shape.id << "\" d=\"" << shape.path << "\"";
        if (shape.gradient)
            s << " fill=\"url(#" << shape.id << "-fill)\"";
        else if (shape.fill.isValid())
            s << " fill=\"" << svgColour(shape.fill) << "\"" << svgOpacity("fill-opacity", shape.fill);
        else
            s << " fill=\"none\"";
        if (shape.stroke.isValid())
            s << " stroke=\"" << svgColour(shape.stroke) << "\" stroke-width=\"" << shape.strokeWidth
              << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        s << "/>\n";
    }
    s << "</svg>\n";
    // Makes sure the stream has passed everything on to the string before it is converted.
    s.flush();
    return out.toUtf8();
}

QImage iconImage(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the area around the shield must be cleared
    // explicitly.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes stay in 48-unit coordinates and the painter enlarges them, pen widths and
    // gradients included: at 96 pixels the factor is 2 and the shield's 2.5 border becomes 5.
    p.scale(size / 48.0, size / 48.0);
    for (const IconShape& shape : iconShapes) {
        const QPainterPath path = parsePath(shape.path);
        if (shape.gradient) {
            const IconGradient& g = *shape.gradient;
            QLinearGradient lg(g.x1, g.y1, g.x2, g.y2);
            lg.setColorAt(0, g.from);
            lg.setColorAt(1, g.to);
            p.setBrush(lg);
        } else if (shape.fill.isValid()) {
            p.setBrush(shape.fill);
        } else {
            p.setBrush(Qt::NoBrush);
        }
        if (shape.stroke.isValid())
            p.setPen(QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(path);
    }
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    // Lets the tool run without a display, while a platform set by the user is kept. It must
    // happen before the application object is created, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name counts as the first argument. Exit code 2 means wrong usage, 1 a folder or
    // file that could not be written, and 0 success.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "quelgen-assetgen");
        return 2;
    }
    QDir dir(args.at(1));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }

    bool ok = writeFile(dir, QStringLiteral("splash.jpg"), encode(drawSplash(), "jpg", 92));
    int quality = 0;
    // writeFile() stands to the left of &&, here and below, so the remaining files are still
    // written after an earlier failure, and ok remembers it.
    ok = writeFile(dir, QStringLiteral("world_map.jpg"),
                   encodeNearSize(drawWorldMap(), 250 * 1000, quality)) &&
         ok;
    std::printf("world map JPEG quality %d\n", quality);
    ok = writeFile(dir, QStringLiteral("quelgen.svg"), iconSvg()) && ok;
    // The larger pixmaps keep the window icon sharp at scale 2 without Qt's SVG plugin.
    for (int size : {48, 96, 256})
        ok = writeFile(dir, QStringLiteral("quelgen-%1.png").arg(size), encode(iconImage(size), "png", -1)) &&
             ok;
    return ok ? 0 : 1;
}
