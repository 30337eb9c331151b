// The "Beauty Scenes": 29 portrait landscapes, each a short recipe for the
// layered landscape painter, drawn at 512 x 768.

#include "Landscape.h"
#include "Pictures.h"

using namespace art;

namespace {

constexpr int kW = 512, kH = 768;

using Recipe = void (*)(Landscape &);

// 1. Alpine lake on a clear morning
void alpineLake(Landscape &L)
{
  L.sky({hex("#4f86d0"), hex("#8dbbe8"), hex("#d8e8f2"), hex("#f6eedd")}, 380);
  L.sun(QPointF(390, 120), 22, hex("#fff6d8"), hex("#fff1c4"), 190);
  L.clouds(4, 90, 230, 110, 190, hex("#ffffff"), hex("#c9d6e8"), 0.95);
  auto far = L.ridged(372, 210, 0.0055, 11, 300, 0.55);
  L.mountains(far, hex("#7b93bd"), hex("#a9bfd8"), QColor(40, 55, 110, 95), -1, 250, hex("#f4f7fb"), hex("#7f98c6"));
  auto mid = L.rolling(392, 40, 0.01, 12);
  L.hills(mid, hex("#5f8a7a"), hex("#476e64"));
  L.pines(mid, hex("#2f5a4c"), 7, 18, 34, 6);
  L.reflect(404, hex("#3d7296"), 0.3, 1.4);
  L.ripples(406, 560, hex("#e8f2fb"), 140, 0.35);
  auto shore = L.rolling(600, 50, 0.006, 13);
  L.hills(shore, hex("#8bbf5a"), hex("#4f8a3a"), hex("#c8e890"), 6);
  L.pineTree(QPointF(20, L.at(shore, 20) + 14), 250, hex("#1d4a3a"));
  L.pineTree(QPointF(75, L.at(shore, 75) + 12), 170, hex("#245442"));
  L.pineTree(QPointF(470, L.at(shore, 470) + 14), 210, hex("#1f4c3c"));
  L.pineTree(QPointF(425, L.at(shore, 425) + 10), 120, hex("#2a5a46"));
  L.grass(620, 770, {hex("#5c9a3c"), hex("#77b04a"), hex("#4a8232"), hex("#8cc458")}, 900, 8, 34);
  L.flowers(shore, 768, {hex("#ffffff"), hex("#f7d54a"), hex("#c98ad8"), hex("#f08a8a")}, 160, 1.5, 6);
}

// 2. Sunset over the sea with cliffs
void seaSunset(Landscape &L)
{
  L.sky({hex("#2d2a5e"), hex("#7a3f7a"), hex("#e0666a"), hex("#ffb36b"), hex("#ffe3a3")}, 430);
  L.streaks(14, 180, 400, hex("#ff9a7a"), 0.55, 1.2);
  L.streaks(8, 120, 260, hex("#b05a8a"), 0.5, 1.5);
  L.sun(QPointF(250, 428), 44, hex("#fff2c0"), hex("#ffb060"), 260);
  L.sea(432, kH, hex("#f2a06c"), hex("#3a2f5a"), hex("#ffd2a0"));
  L.glitter(434, 720, 250, 120, hex("#ffe2a8"), 420);
  Landscape::Profile cliff(size_t(kW + 1));
  for (int x = 0; x <= kW; ++x) {
    const double t = x / double(kW);
    cliff[size_t(x)] = t < 0.2 ? 360 + 40 * t + 18 * fbm1(x * 0.05, 3, 21) : 368 + 900 * (t - 0.2) + 14 * fbm1(x * 0.05, 3, 21);
  }
  L.hills(cliff, hex("#3a2746"), hex("#1e1530"), hex("#d0708a"), 4);
  L.pines(cliff, hex("#22182e"), 16, 30, 60, 4, -10, 110);
  // a rocky shore in the foreground
  auto rocks = L.rolling(735, 25, 0.008, 22);
  L.hills(rocks, hex("#2a1e36"), hex("#181224"), hex("#a0607a"), 3);
  L.birds(5, QRectF(300, 200, 150, 80), hex("#3a2746"), 1.0);
}

// 3. Spring meadow and rolling hills
void springHills(Landscape &L)
{
  L.sky({hex("#5ea4e8"), hex("#a6d2f4"), hex("#e8f4fa")}, 360);
  L.clouds(6, 80, 300, 120, 220, hex("#ffffff"), hex("#cfdcec"));
  auto h1 = L.rolling(360, 50, 0.005, 31);
  L.hills(h1, hex("#a9cf8a"), hex("#8fbd73"));
  L.roundTrees(h1, hex("#6fa55a"), hex("#8cc06a"), 40, 5, 8, 4);
  auto h2 = L.rolling(440, 60, 0.004, 32);
  L.hills(h2, hex("#8cc75e"), hex("#6aac46"), hex("#d4f0a0"), 5);
  L.roundTrees(h2, hex("#4f8f3e"), hex("#79b552"), 90, 10, 16, 6, 280, 460);
  auto h3 = L.rolling(540, 55, 0.003, 33);
  L.hills(h3, hex("#7cbc4c"), hex("#4e9234"), hex("#c6ec88"), 6);
  L.roundTree(QPointF(110, L.at(h3, 110) + 6), 190, 62, hex("#3f8a3a"), hex("#68b04a"), hex("#5b3e2a"));
  L.grass(560, 770, {hex("#5ca23a"), hex("#7cbf4a"), hex("#4a8a30"), hex("#9ad060")}, 900, 8, 36);
  L.flowers(h3, 768, {hex("#ffffff"), hex("#ffe04a"), hex("#ff8aa0"), hex("#b48ae8"), hex("#ff6a4a")}, 320, 1.5, 8);
  L.birds(3, QRectF(200, 140, 160, 60), hex("#4a5a70"), 0.9);
}

// 4. Starry night with the Milky Way over mountains
void starryNight(Landscape &L)
{
  L.sky({hex("#050a1e"), hex("#0c1840"), hex("#1d2f66"), hex("#3b4a80")}, 520);
  L.milkyWay(QPointF(-40, 620), QPointF(560, 40), 160, hex("#b8c4ff"));
  L.stars(900, 560, 1.0);
  auto far = L.ridged(520, 170, 0.006, 41, 180, 0.4);
  L.mountains(far, hex("#24305a"), hex("#2e3a66"), QColor(5, 10, 30, 90), 1);
  auto near = L.rolling(610, 40, 0.007, 42);
  L.hills(near, hex("#121a34"), hex("#0a1024"));
  L.pines(near, hex("#070c1c"), 14, 40, 90, 6);
  L.pineTree(QPointF(450, 780), 320, hex("#050914"));
  L.pineTree(QPointF(60, 780), 260, hex("#060a16"));
}

// 5. Autumn woods above a misty valley
void autumnValley(Landscape &L)
{
  L.sky({hex("#9ec3e0"), hex("#f2d9b8"), hex("#f7c68c")}, 330);
  L.sun(QPointF(140, 250), 30, hex("#fff3d0"), hex("#ffcf80"), 220);
  auto far = L.rolling(330, 60, 0.006, 51);
  L.hills(far, hex("#b6a7b8"), hex("#cbb7b5"));
  L.mist(360, 60, hex("#fbe8d6"), 0.8);
  auto mid = L.rolling(420, 60, 0.005, 52);
  L.hills(mid, hex("#c07a48"), hex("#a0603a"));
  L.roundTrees(mid, hex("#d9823a"), hex("#f0a850"), 11, 8, 13, 8, -20, 1e9, 1.5);
  L.roundTrees(mid, hex("#c8602e"), hex("#e8904a"), 14, 8, 12, 16, -20, 1e9, 1.5);
  L.roundTrees(mid, hex("#e0902e"), hex("#f4b450"), 14, 9, 13, 26, -20, 1e9, 1.5);
  L.mist(450, 50, hex("#fbe3cc"), 0.6);
  auto near = L.rolling(540, 70, 0.004, 53);
  L.hills(near, hex("#b5542e"), hex("#7a3420"));
  L.roundTrees(near, hex("#c4452a"), hex("#e8703a"), 20, 16, 24, 14, -20, 1e9, 1.5);
  L.roundTrees(near, hex("#e3a12e"), hex("#f7c94a"), 24, 18, 26, 34, -20, 1e9, 1.5);
  L.roundTrees(near, hex("#b8402a"), hex("#e06a3a"), 30, 20, 28, 60, -20, 1e9, 1.5);
  L.roundTrees(near, hex("#d8702a"), hex("#f09a40"), 28, 22, 30, 92, -20, 1e9, 1.5);
  L.roundTrees(near, hex("#a8382a"), hex("#d0603a"), 30, 24, 32, 126, -20, 1e9, 1.5);
  auto ground = L.rolling(690, 20, 0.01, 54);
  L.hills(ground, hex("#8a4a24"), hex("#5a2e18"));
  L.grass(690, 770, {hex("#c6872e"), hex("#a56424"), hex("#e0a040"), hex("#8a5a20")}, 500, 8, 26);
}

// 6. Snowy pine forest in winter
void winterForest(Landscape &L)
{
  L.sky({hex("#8fb2d8"), hex("#c4d8ec"), hex("#eef3f8")}, 420);
  L.sun(QPointF(330, 300), 26, hex("#fffaf0"), hex("#fff6e0"), 180);
  auto far = L.ridged(400, 120, 0.006, 61, 340, 0.3);
  L.mountains(far, hex("#e6eef8"), hex("#d4e0ee"), QColor(90, 120, 170, 70), -1);
  auto mid = L.rolling(470, 30, 0.008, 62);
  L.hills(mid, hex("#dfe8f2"), hex("#cfdbe8"));
  L.pines(mid, hex("#5a7a8a"), 10, 30, 60, 6, -20, 1e9, hex("#eef4fa"));
  auto near = L.rolling(600, 40, 0.005, 63);
  L.hills(near, hex("#f8fbff"), hex("#dce6f2"), hex("#ffffff"), 4);
  L.pines(near, hex("#2e5a5a"), 60, 150, 240, 10, -30, 140, hex("#f4f8fc"));
  L.pines(near, hex("#2b5555"), 60, 130, 200, 10, 380, 560, hex("#f4f8fc"));
  L.snowfall(500, 0.85);
}

// 7. Lavender rows at sunset with a lone tree
void lavender(Landscape &L)
{
  L.sky({hex("#4a4a8c"), hex("#b273a6"), hex("#f59c7a"), hex("#ffd99a")}, 400);
  L.sun(QPointF(300, 385), 34, hex("#fff0c0"), hex("#ffc080"), 230);
  auto hills = L.rolling(400, 25, 0.006, 71);
  L.hills(hills, hex("#7a5e8e"), hex("#6b5484"));
  L.rows(QPointF(256, 330), 420, 770, 34, hex("#7d5bb8"), hex("#3e6a3a"), hex("#a47ee0"), 1.5);
  L.roundTree(QPointF(400, 425), 70, 24, hex("#3a3a5a"), hex("#50507a"), hex("#2a2840"));
  L.birds(4, QRectF(120, 160, 120, 70), hex("#3c335c"), 1.0);
}

// 8. Dawn mist over layered hills
void dawnLayers(Landscape &L)
{
  L.sky({hex("#f7d9c4"), hex("#fbe7d6"), hex("#fff3e4")}, 360);
  L.sun(QPointF(256, 330), 40, hex("#fffaf0"), hex("#ffd8b0"), 260);
  const QColor cols[] = {hex("#e6b7b0"), hex("#d39aa0"), hex("#b57d92"), hex("#8e5f80"), hex("#6a4668"), hex("#4a3050")};
  for (int i = 0; i < 6; ++i) {
    auto pr = L.rolling(340 + i * 70, 40 + i * 8, 0.004 + i * 0.0007, uint32_t(81 + i));
    L.hills(pr, cols[i], mix(cols[i], hex("#fff3e4"), 0.25));
    if (i >= 3)
      L.pines(pr, darker(cols[i], 0.15), 12 + i * 3, 12 + i * 6, 26 + i * 10, 4);
    L.mist(340 + i * 70 + 30, 40, hex("#fff0e6"), 0.55);
  }
  L.birds(5, QRectF(300, 180, 140, 60), hex("#7a5070"), 1.0);
}

// 9. Desert dunes at dusk under a crescent moon
void dunes(Landscape &L)
{
  L.sky({hex("#1f2a5a"), hex("#5a4a88"), hex("#d88a7a"), hex("#f6c18a")}, 420);
  L.stars(120, 250, 0.7);
  L.moon(QPointF(370, 150), 26, 0.55, hex("#fff4d0"), 110);
  const QColor sand[] = {hex("#c98a6a"), hex("#d99a62"), hex("#e6aa5e"), hex("#f0b864")};
  for (int i = 0; i < 4; ++i) {
    Landscape::Profile pr(size_t(kW + 1));
    for (int x = 0; x <= kW; ++x)
      pr[size_t(x)] = 420 + i * 95 - (50 + i * 10) * std::pow(0.5 + 0.5 * std::sin(x * (0.012 - i * 0.002) + i * 1.7), 1.6);
    L.hills(pr, sand[i], darker(sand[i], 0.25));
    // the shaded lee sides, darkest where the slope is steepest
    L.p.save();
    L.p.setClipPath(L.below(pr), Qt::IntersectClip);
    L.p.setPen(Qt::NoPen);
    for (int x = 0; x < kW; x += 2) {
      const double slope = pr[size_t(x + 2)] - pr[size_t(x)];
      if (slope <= 0)
        continue;
      const double a = clamp01(slope * 0.6) * 0.45;
      L.p.fillRect(QRectF(x, pr[size_t(x)] - 1, 2.2, 160),
                   vgrad(pr[size_t(x)], pr[size_t(x)] + 160, QColor(110, 50, 70, int(255 * a)), QColor(110, 50, 70, 0)));
    }
    L.p.restore();
  }
}

// 10. Tropical beach with a palm
void tropicalBeach(Landscape &L)
{
  L.sky({hex("#2e8ee0"), hex("#7cc4f4"), hex("#dff2fb")}, 400);
  L.sun(QPointF(410, 110), 26, hex("#fffbe8"), hex("#fff4c0"), 200);
  L.clouds(4, 250, 380, 100, 170, hex("#ffffff"), hex("#c8e0f2"));
  L.sea(400, 620, hex("#7fd8e0"), hex("#1aa3b8"), hex("#e8fbff"));
  auto beach = L.rolling(560, 30, 0.004, 101);
  for (auto &v : beach)
    v += 0;
  L.shore(beach, hex("#f6e2b0"), hex("#e8c88a"), hex("#ffffff"));
  L.palm(QPointF(110, 700), 420, 0.35, hex("#8a6a44"), hex("#3f9a4a"));
  L.palm(QPointF(60, 730), 300, 0.2, hex("#7a5a3a"), hex("#358a40"));
  L.sailboat(QPointF(380, 440), 50, hex("#ffffff"), hex("#d05a4a"));
}

// 11. Summer wheat field with poppies
void wheat(Landscape &L)
{
  L.sky({hex("#3f86d6"), hex("#8cc0ee"), hex("#e6f1f8")}, 420);
  L.clouds(5, 120, 360, 150, 260, hex("#ffffff"), hex("#c4d2e6"));
  auto far = L.rolling(420, 20, 0.008, 111);
  L.hills(far, hex("#86a86a"), hex("#7a9c5e"));
  L.roundTrees(far, hex("#4e7a44"), hex("#6a9a54"), 60, 6, 10, 3, 0, 220);
  L.rows(QPointF(256, 380), 430, 770, 40, hex("#e8b84a"), hex("#c99a38"), hex("#f6d27a"), 1.2);
  L.grass(560, 770, {hex("#e6b44a"), hex("#f2c862"), hex("#c89436"), hex("#fad77e")}, 700, 14, 60);
  L.flowers(L.flat(470), 768, {hex("#e0302a"), hex("#f04a36"), hex("#d82a2a")}, 140, 1.5, 9);
}

// 12. Northern lights over a mountain lake
void aurora(Landscape &L)
{
  L.sky({hex("#040c1c"), hex("#0a2038"), hex("#143a52"), hex("#1e4a5e")}, 460);
  L.stars(500, 450, 0.9);
  L.aurora(60, 420, hex("#4cf2a0"), hex("#7a6ae8"));
  auto far = L.ridged(440, 150, 0.006, 121, 260, 0.4);
  L.mountains(far, hex("#5a8294"), hex("#2e4c5c"), QColor(0, 10, 20, 110), 1, 330, hex("#b8e4dc"), hex("#4a7a90"));
  auto shore = L.rolling(470, 12, 0.01, 122);
  L.hills(shore, hex("#0e1e28"), hex("#0a1820"));
  L.pines(shore, hex("#07131a"), 9, 20, 42, 4);
  L.reflect(478, hex("#0a2030"), 0.35, 1.2);
  L.ripples(480, 640, hex("#7ae8c0"), 80, 0.2);
  auto near = L.rolling(660, 30, 0.006, 123);
  L.hills(near, hex("#0c1820"), hex("#060e14"));
  L.pines(near, hex("#040a0e"), 90, 150, 260, 8, -40, 80);
  L.pines(near, hex("#040a0e"), 90, 120, 200, 8, 470, 560);
}

// 13. Misty pine forest
void mistyForest(Landscape &L)
{
  L.sky({hex("#b9ccd2"), hex("#d8e2e2"), hex("#eef0ea")}, 400);
  const QColor cols[] = {hex("#a9bcbe"), hex("#8aa4a6"), hex("#6a8a8a"), hex("#4a6c6c"), hex("#2e4e4e")};
  for (int i = 0; i < 5; ++i) {
    auto pr = L.rolling(330 + i * 95, 50, 0.005, uint32_t(131 + i));
    L.hills(pr, cols[i], cols[i]);
    L.pines(pr, cols[i], 8 + i * 4, 30 + i * 14, 60 + i * 24, 8);
    L.mist(330 + i * 95 + 40, 50, hex("#eef2ee"), 0.7);
  }
  L.birds(3, QRectF(140, 150, 180, 60), hex("#5a6a6a"), 1.0);
}

// 14. Lighthouse on the cliffs
void lighthouseCoast(Landscape &L)
{
  L.sky({hex("#3a8ed8"), hex("#8ec6ee"), hex("#e4f2f8")}, 420);
  L.clouds(5, 80, 300, 130, 220, hex("#ffffff"), hex("#c6d6ea"));
  L.sea(420, kH, hex("#8ccbe0"), hex("#1f5f8a"), hex("#e8f6ff"));
  Landscape::Profile cliff(size_t(kW + 1));
  for (int x = 0; x <= kW; ++x) {
    const double t = x / double(kW);
    cliff[size_t(x)] = t < 0.55 ? 470 + 60 * t + 10 * fbm1(x * 0.04, 3, 141) : 503 + 900 * (t - 0.55) * (t - 0.55) * 4 + 10 * fbm1(x * 0.04, 3, 141);
  }
  L.hills(cliff, hex("#7fb05a"), hex("#5a8a42"));
  // rock face under the grass
  Landscape::Profile face(size_t(kW + 1));
  for (int x = 0; x <= kW; ++x)
    face[size_t(x)] = cliff[size_t(x)] + 16;
  L.p.save();
  L.p.setClipPath(L.below(face));
  L.p.fillRect(QRectF(0, 0, kW, kH), vgrad(470, kH, hex("#b8a48a"), hex("#6a5a4a")));
  for (int i = 0; i < 40; ++i) {
    L.p.setPen(QPen(QColor(70, 55, 45, 90), 2));
    const double x = L.rng.range(0, 300);
    L.p.drawLine(QPointF(x, L.rng.range(500, 760)), QPointF(x + L.rng.range(-10, 10), L.rng.range(560, 800)));
  }
  L.p.restore();
  L.lighthouse(QPointF(140, L.at(cliff, 140) + 4), 190);
  L.cottage(QPointF(210, L.at(cliff, 210) + 6), 46, hex("#f4efe6"), hex("#5a6a80"), false);
  L.sailboat(QPointF(400, 470), 40, hex("#ffffff"), hex("#2a4a70"));
  L.birds(4, QRectF(250, 200, 160, 80), hex("#ffffff"), 1.0);
  L.grass(480, 560, {hex("#6a9a48"), hex("#8abb5a")}, 120, 5, 12);
}

// 15. Full moon over a still lake
void moonLake(Landscape &L)
{
  L.sky({hex("#0a1230"), hex("#1c2c5c"), hex("#3a4c80"), hex("#5a6a98")}, 430);
  L.stars(300, 400, 0.8);
  L.moon(QPointF(300, 200), 42, 0, hex("#fdf6e0"), 240);
  auto far = L.rolling(420, 60, 0.005, 151);
  L.hills(far, hex("#2a3a66"), hex("#24345c"));
  auto shore = L.rolling(440, 10, 0.012, 152);
  L.hills(shore, hex("#141e3c"), hex("#101830"));
  L.pines(shore, hex("#0c1430"), 10, 18, 40, 4);
  L.reflect(448, hex("#16224a"), 0.3, 1.0);
  L.glitter(452, 700, 300, 60, hex("#fff4d0"), 200);
  auto near = L.rolling(690, 20, 0.01, 153);
  L.hills(near, hex("#0c1228"), hex("#060a18"));
  L.grass(690, 770, {hex("#0e1630"), hex("#141e3c")}, 300, 20, 70);
  L.rowboat(QPointF(160, 620), 90, hex("#3a2a28"));
}

// 16. Cherry blossom over green hills
void cherryBlossom(Landscape &L)
{
  L.sky({hex("#8ec2ec"), hex("#cfe4f4"), hex("#f6f0f0")}, 420);
  L.clouds(3, 250, 360, 120, 180, hex("#ffffff"), hex("#d8e2ee"), 0.9);
  auto far = L.ridged(420, 110, 0.005, 161, 330, 0.3);
  L.mountains(far, hex("#a8bcd8"), hex("#c8d6e8"), QColor(80, 100, 150, 60), -1, 360, hex("#f8fafc"), hex("#aabcda"));
  auto h1 = L.rolling(480, 40, 0.005, 162);
  L.hills(h1, hex("#9cc97c"), hex("#84b866"));
  L.roundTrees(h1, hex("#f0a8c0"), hex("#f8c8d8"), 45, 7, 11, 4);
  auto h2 = L.rolling(600, 50, 0.004, 163);
  L.hills(h2, hex("#7ab85a"), hex("#5a9a42"), hex("#c8ec98"), 5);
  L.grass(600, 770, {hex("#6aa84a"), hex("#86c05c")}, 600, 8, 28);
  L.flowers(h2, 768, {hex("#ffffff"), hex("#ffd0e0"), hex("#ffe87a")}, 150, 1.5, 6);
  L.blossomBranch(QPointF(-20, 60), QPointF(330, 170), hex("#4a3030"), hex("#f6a6c2"), 170);
  L.blossomBranch(QPointF(540, 250), QPointF(380, 300), hex("#4a3030"), hex("#f6a6c2"), 50);
}

// 17. Red rock canyon at sunset
void canyon(Landscape &L)
{
  L.sky({hex("#3a5aa0"), hex("#d87a6a"), hex("#ffb870"), hex("#ffe0a0")}, 380);
  L.sun(QPointF(120, 350), 30, hex("#fff0c0"), hex("#ffb060"), 220);
  auto mesa = [&](double baseY, double top, double x0, double x1, QColor c) {
    Landscape::Profile pr(size_t(kW + 1));
    for (int x = 0; x <= kW; ++x) {
      const double inTop = smooth((x - x0) / 20.0) * smooth((x1 - x) / 20.0);
      pr[size_t(x)] = lerp(baseY, top, inTop) + 4 * fbm1(x * 0.05, 2, uint32_t(x0));
    }
    L.mountains(pr, c, darker(c, 0.2), QColor(80, 20, 40, 90), -1);
  };
  mesa(420, 300, 30, 180, hex("#c4705a"));
  mesa(430, 270, 320, 470, hex("#b86048"));
  auto mid = L.rolling(470, 40, 0.008, 171);
  L.mountains(mid, hex("#c0583a"), hex("#9a4430"), QColor(70, 20, 30, 90), -1);
  auto near = L.rolling(600, 60, 0.006, 172);
  L.mountains(near, hex("#a84a30"), hex("#6a2a1e"), QColor(60, 10, 20, 100), -1);
  L.grass(640, 770, {hex("#8a7a3a"), hex("#a08a44"), hex("#6a5a2a")}, 200, 6, 22);
  L.birds(2, QRectF(260, 160, 100, 60), hex("#4a2a3a"), 1.2);
}

// 18. River winding through a green valley
void riverValley(Landscape &L)
{
  L.sky({hex("#5a9ce0"), hex("#a8d0f0"), hex("#eef6fa")}, 340);
  L.clouds(5, 70, 260, 120, 200, hex("#ffffff"), hex("#ccd8ea"));
  auto far = L.ridged(340, 120, 0.006, 181, 150, 0.3);
  L.mountains(far, hex("#8aa4c4"), hex("#b0c4da"), QColor(50, 70, 120, 70), 1, 270, hex("#f4f7fb"), hex("#8ea5cc"));
  auto h1 = L.rolling(380, 30, 0.006, 182);
  L.hills(h1, hex("#78a868"), hex("#6a9a5a"));
  L.pines(h1, hex("#3e6a4a"), 8, 14, 26, 4);
  auto valley = L.rolling(420, 30, 0.004, 183);
  L.hills(valley, hex("#8cc466"), hex("#5a9a40"));
  // river
  QPainterPath river;
  const double xs[] = {250, 300, 200, 330, 180, 300};
  std::vector<QPointF> left, right;
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    const double y = 415 + (kH - 415) * t * t;
    const double w = 4 + 200 * t * t;
    left.emplace_back(xs[i] - w / 2, y);
    right.emplace_back(xs[i] + w / 2, y);
  }
  river = smoothOpen(left);
  auto rp = smoothOpen(std::vector<QPointF>(right.rbegin(), right.rend()));
  river.connectPath(rp);
  river.closeSubpath();
  L.p.setPen(Qt::NoPen);
  L.p.setBrush(vgrad(415, kH, hex("#d0e8f6"), hex("#3f88b8")));
  L.p.drawPath(river);
  L.p.setPen(QPen(QColor(255, 255, 255, 120), 2));
  L.p.setBrush(Qt::NoBrush);
  L.p.drawPath(river);
  L.roundTrees(L.flat(520), hex("#3e7e3a"), hex("#5a9e4a"), 80, 10, 16, 0, 360, 520);
  L.roundTrees(L.flat(600), hex("#3a783a"), hex("#58984a"), 90, 16, 24, 0, -10, 110);
  L.grass(680, 770, {hex("#5a9a3a"), hex("#7ab64a")}, 300, 10, 30);
}

// 19. Golden sunrise over the sea
void seaSunrise(Landscape &L)
{
  L.sky({hex("#6a8ac0"), hex("#c6a8c0"), hex("#ffc890"), hex("#fff0c0")}, 420);
  L.sun(QPointF(300, 405), 34, hex("#fffbe0"), hex("#ffd080"), 300);
  L.clouds(5, 150, 340, 140, 240, hex("#ffe8c8"), hex("#c8909a"), 0.9);
  L.sea(420, kH, hex("#f6d8a8"), hex("#3a5a8a"), hex("#fff0d0"));
  L.glitter(422, 760, 300, 110, hex("#fff4d0"), 500);
  auto rocks = L.rolling(720, 40, 0.006, 191);
  L.hills(rocks, hex("#3a3040"), hex("#24202c"));
  L.birds(4, QRectF(80, 220, 140, 80), hex("#4a3a4a"), 1.0);
}

// 20. Twilight mountains with the evening star
void twilight(Landscape &L)
{
  L.sky({hex("#1a1848"), hex("#4a3a80"), hex("#a068a0"), hex("#f0a098")}, 470);
  L.stars(160, 300, 0.7);
  L.moon(QPointF(120, 160), 22, 0.6, hex("#fff6d8"), 90);
  L.glow(QPointF(380, 120), 14, hex("#ffffff"), 1.5);
  auto far = L.ridged(460, 200, 0.005, 201, 300, 0.5);
  L.mountains(far, hex("#6a5a9a"), hex("#8a6aa0"), QColor(30, 20, 60, 90), -1, 320, hex("#d8c8e8"), hex("#8070b0"));
  auto mid = L.ridged(540, 120, 0.007, 202);
  L.mountains(mid, hex("#4a3a78"), hex("#5a4480"), QColor(20, 10, 40, 90), -1);
  auto near = L.rolling(650, 40, 0.006, 203);
  L.hills(near, hex("#2a2050"), hex("#1a1438"));
  L.pines(near, hex("#141030"), 16, 40, 90, 6);
  L.cottage(QPointF(300, L.at(near, 300) + 8), 50, hex("#3a3060"), hex("#241c40"), true);
}

// 21. Birch grove in late summer
void birchGrove(Landscape &L)
{
  L.sky({hex("#a8d0e8"), hex("#dcecdc"), hex("#f0f4e0")}, 400);
  auto far = L.rolling(420, 30, 0.008, 211);
  L.hills(far, hex("#a8c890"), hex("#98b880"));
  L.roundTrees(far, hex("#8ab870"), hex("#a8d088"), 20, 10, 16, 6);
  auto ground = L.rolling(560, 20, 0.006, 212);
  L.hills(ground, hex("#9ccc6a"), hex("#5a9a3a"));
  const double xs[] = {60, 170, 250, 380, 460};
  const double ws[] = {26, 18, 14, 22, 30};
  for (int i = 0; i < 5; ++i)
    L.birch(xs[i], -10, L.at(ground, xs[i]) + 40 + i * 8, ws[i]);
  // leafy canopy at the top
  L.p.setPen(Qt::NoPen);
  for (int i = 0; i < 260; ++i) {
    const QPointF c(L.rng.range(-20, kW + 20), L.rng.range(-20, 170) * L.rng.range(0.4, 1.0));
    L.p.setBrush(alpha(mix(hex("#6aa84a"), hex("#c8e070"), L.rng.uni()), 0.85));
    L.p.save();
    L.p.translate(c);
    L.p.rotate(L.rng.range(0, 360));
    L.p.drawPath(leafPath(14, 6, 0.4, 0.8));
    L.p.restore();
  }
  L.grass(560, 770, {hex("#6aa84a"), hex("#8cc05a"), hex("#4a8a34")}, 900, 10, 44);
  L.flowers(ground, 768, {hex("#ffffff"), hex("#ffe04a"), hex("#8a9aff")}, 120, 1.5, 6);
}

// 22. Patchwork farmland
void farmland(Landscape &L)
{
  L.sky({hex("#4a8ed8"), hex("#9ccaf0"), hex("#eaf4fa")}, 300);
  L.clouds(4, 60, 230, 120, 200, hex("#ffffff"), hex("#cad8ea"));
  const QColor fields[] = {hex("#a6cc6a"), hex("#e8cc6a"), hex("#7ab65a"), hex("#c8de82"), hex("#d8b060"), hex("#8cc06a"),
                           hex("#b8d67a"), hex("#e0c070")};
  for (int i = 0; i < 6; ++i) {
    auto pr = L.rolling(300 + i * 80, 35, 0.004 + i * 0.0005, uint32_t(221 + i));
    L.hills(pr, fields[i], darker(fields[i], 0.08));
    // field borders: hedges running down the hill
    L.p.save();
    L.p.setClipPath(L.below(pr));
    for (int k = 0; k < 3; ++k) {
      const double x0 = L.rng.range(0, kW);
      const QColor c = fields[(i + k + 3) % 8];
      QPainterPath patch;
      patch.moveTo(x0, L.at(pr, x0));
      patch.lineTo(x0 + L.rng.range(60, 140), L.at(pr, x0) - 10);
      patch.lineTo(x0 + L.rng.range(80, 200), kH);
      patch.lineTo(x0 - L.rng.range(0, 40), kH);
      patch.closeSubpath();
      L.p.setPen(QPen(hex("#4a7a3a"), 2.5));
      L.p.setBrush(c);
      L.p.drawPath(patch);
    }
    L.p.restore();
    L.roundTrees(pr, hex("#3e7a3a"), hex("#5a9a4a"), 70 + i * 10, 4 + i, 7 + i * 1.5, 3);
  }
  L.cottage(QPointF(330, 520), 44, hex("#f6f0e4"), hex("#b84a3a"), false);
}

// 23. High peaks under a clear sky
void highPeaks(Landscape &L)
{
  L.sky({hex("#1d5fb8"), hex("#4f90dc"), hex("#a8cdf0")}, 500);
  auto far = L.ridged(520, 270, 0.0045, 231, 240, 0.45);
  L.mountains(far, hex("#7a8aa8"), hex("#9aaac4"), QColor(20, 40, 90, 90), -1, 340, hex("#ffffff"), hex("#7a94c8"));
  auto mid = L.ridged(600, 180, 0.006, 232, 420, 0.3);
  L.mountains(mid, hex("#5a6a80"), hex("#6a7a8a"), QColor(20, 30, 60, 90), -1, 470, hex("#f0f4fa"), hex("#7a8aaa"));
  auto near = L.rolling(690, 40, 0.006, 233);
  L.hills(near, hex("#6a8a4a"), hex("#4a6a38"));
  L.pines(near, hex("#2a4a30"), 18, 40, 90, 6);
  L.birds(2, QRectF(100, 120, 150, 60), hex("#2a3a5a"), 1.3);
}

// 24. Tulip fields and a windmill
void tulips(Landscape &L)
{
  L.sky({hex("#4a90e0"), hex("#9ccdf2"), hex("#eef6fa")}, 420);
  L.clouds(5, 70, 330, 130, 220, hex("#ffffff"), hex("#c8d8ec"));
  auto far = L.flat(430);
  L.hills(far, hex("#8cbf64"), hex("#7aae58"));
  L.roundTrees(L.flat(432), hex("#4a8a44"), hex("#68a656"), 45, 5, 9, 0, 300, 520);
  L.windmill(QPointF(150, 440), 170, hex("#8a5a44"), hex("#f4ecdc"));
  const QColor colours[] = {hex("#e8303a"), hex("#ffd23a"), hex("#f06aa0"), hex("#ff8a2a"), hex("#ffffff"), hex("#a04ad0")};
  const double vy = 390;
  for (int band = 0; band < 6; ++band) {
    // each band is a wedge of rows in one colour
    L.p.save();
    QPainterPath wedge;
    const double spread = kW * 3.2;
    const double u0 = -spread / 2 + spread * band / 6 + kW / 2;
    const double u1 = -spread / 2 + spread * (band + 1) / 6 + kW / 2;
    wedge.moveTo(256, vy);
    wedge.lineTo(u0, kH + 400 * 0);
    wedge.lineTo(u1, kH);
    wedge.closeSubpath();
    QPainterPath field;
    field.addRect(QRectF(0, 440, kW, kH));
    L.p.setClipPath(field.intersected(wedge));
    L.rows(QPointF(256, vy), 440, kH, 30, colours[band], hex("#3f7a34"), lighter(colours[band], 0.2), 1.6);
    L.p.restore();
  }
}

// 25. Rainbow after rain over a meadow
void rainbowMeadow(Landscape &L)
{
  L.sky({hex("#6a7e96"), hex("#9fb6c8"), hex("#e6eef0")}, 420);
  L.clouds(4, 40, 160, 200, 300, hex("#d8dee6"), hex("#6a7684"), 0.95);
  L.rainbow(QPointF(300, 520), 300, 36, 0.55);
  auto far = L.rolling(430, 40, 0.006, 251);
  L.hills(far, hex("#7aa46a"), hex("#6a945a"));
  L.roundTrees(far, hex("#4e8044"), hex("#6a9c56"), 50, 6, 10, 4);
  auto near = L.rolling(540, 50, 0.004, 252);
  L.hills(near, hex("#86c060"), hex("#5a9a42"), hex("#d0f0a0"), 5);
  L.grass(550, 770, {hex("#5a9a3a"), hex("#7ab84a"), hex("#98cc62")}, 800, 10, 40);
  L.flowers(near, 768, {hex("#ffffff"), hex("#ffe04a"), hex("#b48ae8")}, 200, 1.5, 7);
}

// 26. Foggy lake at dawn with a jetty
void foggyJetty(Landscape &L)
{
  L.sky({hex("#c8ccd8"), hex("#e8e0dc"), hex("#f6ece2")}, 400);
  L.sun(QPointF(330, 330), 28, hex("#fffaf0"), hex("#ffe0c8"), 200);
  auto far = L.rolling(390, 30, 0.006, 261);
  L.hills(far, hex("#a8aab8"), hex("#b0b2be"));
  L.pines(far, hex("#9a9cac"), 8, 16, 34, 4);
  L.mist(395, 40, hex("#f4ece4"), 0.9);
  L.reflect(402, hex("#c8c6cc"), 0.35, 0.8);
  L.mist(430, 50, hex("#f4ece4"), 0.6);
  L.ripples(405, 760, hex("#ffffff"), 100, 0.25);
  L.pier(140, 512, 600, 60, hex("#5a4a40"));
  L.rowboat(QPointF(90, 650), 110, hex("#7a4a3a"));
  L.grass(700, 770, {hex("#5a6a50"), hex("#4a5a44")}, 160, 20, 80);
}

// 27. Savannah at golden hour
void savannah(Landscape &L)
{
  L.sky({hex("#f0a050"), hex("#ffc870"), hex("#ffe6a8")}, 460);
  L.sun(QPointF(300, 420), 50, hex("#fff6d0"), hex("#ffb050"), 300);
  auto far = L.rolling(460, 25, 0.005, 271);
  L.hills(far, hex("#c98a4a"), hex("#b87a40"));
  auto near = L.rolling(560, 30, 0.004, 272);
  L.hills(near, hex("#d8a048"), hex("#a06a2a"));
  L.acacia(QPointF(160, L.at(near, 160) + 4), 200, hex("#3a2418"));
  L.acacia(QPointF(430, L.at(far, 430) + 4), 60, hex("#6a3a24"));
  L.grass(560, 770, {hex("#c89040"), hex("#e0a850"), hex("#a87030")}, 700, 10, 50);
  L.birds(5, QRectF(320, 250, 140, 60), hex("#5a3018"), 1.0);
}

// 28. A fjord between steep cliffs
void fjord(Landscape &L)
{
  L.sky({hex("#5a8cc8"), hex("#a4c6e6"), hex("#e8f0f4")}, 380);
  L.clouds(3, 120, 300, 140, 220, hex("#ffffff"), hex("#c8d4e4"));
  auto back = L.ridged(390, 160, 0.006, 281, 256, 0.4);
  L.mountains(back, hex("#8aa0bc"), hex("#a8bccc"), QColor(40, 60, 100, 70), -1, 270, hex("#f4f8fc"), hex("#8ea6c8"));
  Landscape::Profile left(size_t(kW + 1)), right(size_t(kW + 1));
  for (int x = 0; x <= kW; ++x) {
    left[size_t(x)] = 160 + std::pow(x / 200.0, 2.2) * 280 + 12 * fbm1(x * 0.03, 3, 282);
    right[size_t(x)] = 160 + std::pow((kW - x) / 200.0, 2.2) * 280 + 12 * fbm1(x * 0.03, 3, 283);
  }
  L.mountains(left, hex("#4a6a5a"), hex("#3a5448"), QColor(10, 30, 30, 80), 1);
  L.mountains(right, hex("#52705e"), hex("#3e584a"), QColor(10, 30, 30, 80), 1);
  L.pines(left, hex("#2e4a3c"), 9, 12, 24, 6, 0, 150);
  L.pines(right, hex("#32503f"), 9, 12, 24, 6, 360, 512);
  L.reflect(420, hex("#3a6a80"), 0.35, 1.0);
  L.ripples(422, 760, hex("#e8f4fa"), 120, 0.3);
  L.sailboat(QPointF(260, 470), 36, hex("#ffffff"), hex("#a03a3a"));
}

// 29. Island at sunset with a sailing boat
void islandSunset(Landscape &L)
{
  L.sky({hex("#3a2a6a"), hex("#a04a7a"), hex("#f0786a"), hex("#ffc080")}, 450);
  L.streaks(10, 200, 420, hex("#ffb08a"), 0.5, 1.4);
  L.sun(QPointF(340, 440), 36, hex("#fff0c0"), hex("#ff9a60"), 240);
  L.sea(450, kH, hex("#f0987a"), hex("#2a2450"), hex("#ffc8a0"));
  L.glitter(452, 760, 340, 100, hex("#ffd8a8"), 350);
  Landscape::Profile isle(size_t(kW + 1));
  for (int x = 0; x <= kW; ++x) {
    const double d = (x - 130) / 110.0;
    isle[size_t(x)] = 452 - 60 * std::exp(-d * d * 2) + 2 * fbm1(x * 0.08, 2, 291);
  }
  L.p.save();
  L.p.setClipRect(QRectF(0, 0, kW, 453));
  L.hills(isle, hex("#2a1a3a"), hex("#2a1a3a"));
  L.palm(QPointF(110, 410), 90, 0.2, hex("#2a1a3a"), hex("#2a1a3a"));
  L.palm(QPointF(150, 420), 70, -0.25, hex("#2a1a3a"), hex("#2a1a3a"));
  L.p.restore();
  L.sailboat(QPointF(260, 520), 70, hex("#3a2440"), hex("#2a1a30"));
  L.birds(4, QRectF(320, 220, 140, 70), hex("#3a2440"), 1.0);
}

struct SceneDef {
  Recipe recipe;
  uint64_t seed;
};

const SceneDef kScenes[] = {
  {alpineLake, 1001},    {seaSunset, 1002},  {springHills, 1003}, {starryNight, 1004}, {autumnValley, 1005},
  {winterForest, 1006},  {lavender, 1007},   {dawnLayers, 1008},  {dunes, 1009},       {tropicalBeach, 1010},
  {wheat, 1011},         {aurora, 1012},     {mistyForest, 1013}, {lighthouseCoast, 1014}, {moonLake, 1015},
  {cherryBlossom, 1016}, {canyon, 1017},     {riverValley, 1018}, {seaSunrise, 1019},  {twilight, 1020},
  {birchGrove, 1021},    {farmland, 1022},   {highPeaks, 1023},   {tulips, 1024},      {rainbowMeadow, 1025},
  {foggyJetty, 1026},    {savannah, 1027},   {fjord, 1028},       {islandSunset, 1029},
};

} // namespace

std::vector<Picture> scenePictures()
{
  std::vector<Picture> out;
  int n = 0;
  for (const SceneDef &def : kScenes) {
    ++n;
    out.push_back({QStringLiteral("scenes/nicepic%1.jpg").arg(n), [def] {
                     Landscape L(kW, kH, def.seed);
                     def.recipe(L);
                     return L.finish();
                   }});
  }
  return out;
}
