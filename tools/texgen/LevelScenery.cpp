/*
 * Gives each of the sixteen levels its scenery, with one function per level writing into a
 * cBackgroundDescription. That scenery is a land style, water rings, rivers, roads and where the
 * towns cluster. Style builders return a cLandStyle with colours, a tree kind and counts of field
 * blocks, forests and towns. Each level function starts from one of these styles, adjusts it, then
 * assigns water rings and lines in canvas coordinates, replacing any that were there.
 * AddLevelScenery picks the function by level index and always sets a terrain seed from that
 * index.
 */
#include "LevelScenery.h"

#include <cmath>
#include <iterator>

namespace texgen
{
namespace
{

using tRing = std::vector<cPoint2>;

// A rough ellipse for lakes and islets.
tRing Blob(double cx, double cy, double rx, double ry)
{
    tRing ring;
    // No randomness is involved. The wobble cycles 0.88, 1.0, 1.12 because (i*7) % 3 runs 0, 1, 2
    // and repeats, so every blob has the same ten-point shape, stretched by rx and ry.
    for (int i = 0; i < 10; ++i)
    {
        const double a = i * 2 * M_PI / 10, wobble = 1 + 0.12 * ((i * 7) % 3 - 1);
        ring.push_back({cx + std::cos(a) * rx * wobble, cy + std::sin(a) * ry * wobble});
    }
    return ring;
}

cLandStyle Mediterranean()
{
    // Fields not set here keep cLandStyle's defaults. This style sets colours, the umbrella pine
    // and forest counts, but leaves field blocks and towns at their defaults.
    cLandStyle s;
    s.dry = Rgb(0xC8C27A);
    s.lush = Rgb(0x9AAE5A);
    s.deep = Rgb(0x6E8C44);
    s.crops = {Rgb(0xD8C27A), Rgb(0xB9B05E), Rgb(0x8FA04E), Rgb(0xC89A62), Rgb(0xE0D08E)};
    s.roofs = {Rgb(0xC8553D), Rgb(0xD9774A), Rgb(0xE8E4DA), Rgb(0xB4472F), Rgb(0xF2EDE0)};
    s.airfield = Rgb(0xA8C270);
    s.tree = eTree::UmbrellaPine;
    s.forests = 7;
    s.treesPerForest = 60;
    return s;
}

cLandStyle Tropical()
{
    cLandStyle s;
    s.dry = Rgb(0x7DC05A);
    s.lush = Rgb(0x4FA244);
    s.deep = Rgb(0x2F7D3A);
    s.crops = {Rgb(0x8FD46A), Rgb(0x6CC25A), Rgb(0xA6DC74), Rgb(0x5DB552)};
    s.roofs = {Rgb(0xB8643A), Rgb(0xD08A4E), Rgb(0x8E5A3A), Rgb(0xE0D2B4)};
    s.airfield = Rgb(0x78C060);
    s.tree = eTree::Palm;
    s.fieldBlocks = 10;
    s.forests = 12;
    // Only this style and Winter set sea colours.
    s.sea = Rgb(0x35C0D0);
    s.deepSea = Rgb(0x1C86B8);
    return s;
}

cLandStyle City()
{
    cLandStyle s;
    s.dry = Rgb(0xA3B676);
    s.lush = Rgb(0x77A058);
    s.deep = Rgb(0x5E8A4C);
    s.roofs = {Rgb(0x9AA2AC), Rgb(0xB7BCC2), Rgb(0x8A7E74), Rgb(0xC8C2B8), Rgb(0xA05A46), Rgb(0x6E7680)};
    // City styles have few field blocks, many towns with many houses each, and four random roads.
    s.fieldBlocks = 2;
    s.forests = 8;
    s.treesPerForest = 60;
    s.towns = 9;
    s.housesPerTown = 55;
    s.randomRoads = 4;
    return s;
}

cLandStyle Farmland()
{
    // Only the counts change here; every colour and the tree kind stay at cLandStyle's defaults.
    cLandStyle s;
    s.fieldBlocks = 15;
    s.forests = 6;
    s.treesPerForest = 60;
    s.towns = 3;
    s.housesPerTown = 30;
    return s;
}

cLandStyle Woodland(eTree tree)
{
    // The tree kind comes from the caller: Berlin and Stockholm pass pines, and Frankfurt passes
    // broadleaf trees.
    cLandStyle s;
    s.dry = Rgb(0x86AE5A);
    s.lush = Rgb(0x4E8A40);
    s.deep = Rgb(0x2F6A34);
    s.tree = tree;
    s.fieldBlocks = 3;
    s.forests = 22;
    s.treesPerForest = 140;
    s.towns = 3;
    s.housesPerTown = 35;
    return s;
}

cLandStyle Winter()
{
    cLandStyle s;
    s.dry = Rgb(0xF4F7FA);
    s.lush = Rgb(0xE2E9EF);
    s.deep = Rgb(0xC9D4DC);
    s.crops = {Rgb(0xF8FAFC), Rgb(0xE6ECF0), Rgb(0xD8E0E4)};
    s.roofs = {Rgb(0x8E4A3A), Rgb(0x6E7A86), Rgb(0x9A6A4A)};
    s.airfield = Rgb(0xE8EEF2);
    s.tree = eTree::Birch;
    // Together with the snow flag, all the ground colours are near-white and the sea is a pale
    // grey-blue.
    s.snow = true;
    s.fieldBlocks = 8;
    s.forests = 16;
    s.treesPerForest = 120;
    s.sea = Rgb(0xBFD9E8);
    s.deepSea = Rgb(0x9DBFD6);
    return s;
}

cLandStyle Polder()
{
    cLandStyle s;
    s.dry = Rgb(0x8CC060);
    s.lush = Rgb(0x6EB04E);
    s.deep = Rgb(0x5AA046);
    // Tulip and grass strips.
    s.crops = {Rgb(0xE0443A), Rgb(0xF2D03A), Rgb(0xE878B0), Rgb(0x7FBE52), Rgb(0xF29A3A)};
    s.roofs = {Rgb(0xA8503A), Rgb(0x8A3E2E), Rgb(0xC8C2B8)};
    s.fieldBlocks = 12;
    s.forests = 4;
    s.treesPerForest = 40;
    return s;
}

void Antalya(cBackgroundDescription& d)
{
    d.land = Mediterranean();
    d.land.hills = {60, 40};
    d.land.hillRadius = 430;
    d.land.townCentre = {980, 260};
    d.land.townSpread = 260;
    // One ring cuts off the lower-right corner, running from (1410, 300) round to (860, 810).
    d.water = {{{1410, 300}, {1260, 340}, {1130, 430}, {1020, 560}, {930, 660}, {860, 810}, {1410, 810}}};
}

void Bali(cBackgroundDescription& d)
{
    d.land = Tropical();
    // There are three rings: a coast strip along the bottom, closed through (1410, 810) and (-40,
    // 810), and two small islets shaped by Blob.
    d.water = {{{-40, 690},
                {250, 684},
                {520, 712},
                {800, 700},
                {1060, 668},
                {1250, 690},
                {1410, 676},
                {1410, 810},
                {-40, 810}},
               Blob(1160, 742, 26, 12),
               Blob(140, 748, 20, 9)};
    d.land.townCentre = {1100, 420};
    d.land.townSpread = 200;
}

void NewYork(cBackgroundDescription& d)
{
    d.land = City();
    d.land.townCentre = {200, 120};
    d.land.townSpread = 260;
    // The ring runs down the right side, along the bottom and back up beyond the top, leaving land
    // in the upper left around the town centre at (200, 120).
    d.water = {{{1260, -40},
                {1250, 180},
                {1280, 380},
                {1250, 560},
                {1210, 690},
                {1060, 728},
                {860, 722},
                {680, 710},
                {460, 740},
                {220, 732},
                {-40, 745},
                {-40, 810},
                {1410, 810},
                {1410, -40}}};
    d.roads = {{{{-20, 330}, {120, 300}, {220, 200}, {260, 60}, {280, -20}}, true}};
}

void Tokyo(cBackgroundDescription& d)
{
    d.land = City();
    d.land.townCentre = {90, 90};
    d.land.townSpread = 140;
    // There are no field blocks here, since the only land outside the water rings is the
    // north-west corner and the enclosed island.
    d.land.fieldBlocks = 0;
    // The sea all around, the mainland in the north-west corner and the airport island as a hole.
    d.water = {
        {{300, -40}, {1410, -40}, {1410, 810}, {-40, 810}, {-40, 360}, {110, 330}, {230, 210}, {270, 80}},
        {{310, 170},
         {700, 160},
         {1060, 185},
         {1100, 350},
         {1070, 530},
         {930, 640},
         {620, 680},
         {340, 660},
         {300, 420}}};
}

void Barcelona(cBackgroundDescription& d)
{
    d.land = Mediterranean();
    d.land.towns = 7;
    d.land.housesPerTown = 50;
    d.land.townCentre = {180, 160};
    d.land.townSpread = 220;
    d.water = {{{1260, -40},
                {1230, 200},
                {1190, 400},
                {1200, 600},
                {1100, 712},
                {900, 742},
                {600, 748},
                {300, 730},
                {-40, 742},
                {-40, 810},
                {1410, 810},
                {1410, -40}}};
}

void Bergamo(cBackgroundDescription& d)
{
    d.land = Farmland();
    // The hill point's y of -80 lies above the top edge of the picture.
    d.land.hills = {380, -80};
    d.land.hillRadius = 430;
    d.land.townCentre = {300, 620};
    d.land.townSpread = 200;
    // Each river is a polyline followed by one number. Bergamo's number is 22, Hamburg's is 90,
    // London's 40 and each of Amsterdam's is 10.
    d.rivers = {{{{-40, 560}, {200, 600}, {420, 680}, {700, 700}, {1000, 660}, {1410, 700}}, 22}};
}

void Berlin(cBackgroundDescription& d)
{
    d.land = Woodland(eTree::Pine);
    // Woodland's 22 forests drop to 16 here, and its 3 towns rise to 7.
    d.land.forests = 16;
    d.land.towns = 7;
    d.land.housesPerTown = 50;
    d.land.townCentre = {640, 110};
    d.land.townSpread = 330;
    // Three lakes along the bottom, all with Blob's shape at different sizes.
    d.water = {Blob(230, 680, 130, 50), Blob(1060, 700, 150, 45), Blob(640, 735, 70, 30)};
}

void Frankfurt(cBackgroundDescription& d)
{
    d.land = Woodland(eTree::Broadleaf);
    // One random road is added on top of the two fixed ones below, which cross the picture
    // east–west and north–south, each starting outside the edge.
    d.land.randomRoads = 1;
    d.roads = {{{{-20, 80}, {300, 100}, {700, 70}, {1000, 100}, {1390, 80}}, true},
               {{{180, -20}, {190, 90}, {150, 300}, {170, 560}, {120, 790}}, true}};
    d.water = {Blob(240, 660, 60, 30)};
}

void Hamburg(cBackgroundDescription& d)
{
    d.land = City();
    d.land.towns = 6;
    d.land.townCentre = {1150, 250};
    d.land.townSpread = 250;
    d.rivers = {
        {{{1410, 470}, {1240, 540}, {1100, 640}, {920, 700}, {700, 730}, {400, 712}, {-40, 730}}, 90}};
}

void Copenhagen(cBackgroundDescription& d)
{
    d.land = Farmland();
    d.land.towns = 5;
    d.land.townCentre = {200, 650};
    d.land.townSpread = 220;
    // A sea strip down the right side from x of about 1100, plus an islet in it.
    d.water = {{{1110, -40}, {1070, 200}, {1120, 420}, {1080, 600}, {1130, 810}, {1410, 810}, {1410, -40}},
               Blob(1270, 520, 45, 70)};
}

void London(cBackgroundDescription& d)
{
    d.land = City();
    d.land.towns = 8;
    d.land.townCentre = {1150, 420};
    d.land.townSpread = 260;
    // Two four-cornered water rings sit on the west side, above a river that crosses the whole
    // width.
    d.water = {{{80, 330}, {250, 318}, {262, 430}, {92, 442}},
               {{70, 500}, {240, 505}, {236, 600}, {66, 596}}};
    d.rivers = {{{{-40, 700}, {200, 686}, {400, 728}, {650, 700}, {900, 738}, {1150, 690}, {1410, 722}}, 40}};
}

void Paris(cBackgroundDescription& d)
{
    d.land = Farmland();
    d.land.fieldBlocks = 18;
    d.land.towns = 6;
    d.land.housesPerTown = 50;
    d.land.townCentre = {1200, 640};
    d.land.townSpread = 200;
    d.roads = {{{{-20, 720}, {300, 740}, {700, 730}, {1000, 745}, {1390, 720}}, true}};
}

void Roma(cBackgroundDescription& d)
{
    d.land = Mediterranean();
    d.land.forests = 12;
    d.land.treesPerForest = 70;
    d.land.townCentre = {1100, 560};
    d.land.townSpread = 220;
    // A strip of sea runs down the left edge, reaching from (-40, -40) to (-40, 810).
    d.water = {{{-40, -40}, {130, -40}, {150, 200}, {110, 400}, {160, 600}, {120, 810}, {-40, 810}}};
}

void Stockholm(cBackgroundDescription& d)
{
    d.land = Woodland(eTree::Pine);
    // These greens are darker than Woodland's own.
    d.land.deep = Rgb(0x24552C);
    d.land.lush = Rgb(0x3E7A3A);
    d.land.townCentre = {1000, 300};
    d.land.townSpread = 200;
    // A coast runs along the bottom and up the right side, with five Blob islets, some of them
    // inside the sea ring.
    d.water = {{{-40, 650},
                {120, 655},
                {250, 700},
                {420, 702},
                {560, 722},
                {720, 712},
                {900, 718},
                {1090, 702},
                {1130, 620},
                {1180, 500},
                {1280, 430},
                {1410, 420},
                {1410, 810},
                {-40, 810}},
               Blob(150, 735, 30, 14),
               Blob(1260, 560, 40, 26),
               Blob(1330, 690, 26, 18),
               Blob(1180, 700, 22, 14),
               Blob(700, 752, 34, 10)};
}

void Moscow(cBackgroundDescription& d)
{
    d.land = Winter();
    d.land.townCentre = {1000, 560};
    d.land.townSpread = 220;
    d.water = {Blob(760, 640, 90, 40)};
}

void Amsterdam(cBackgroundDescription& d)
{
    d.land = Polder();
    d.land.townCentre = {700, 720};
    d.land.townSpread = 120;
    // A strip of water runs along the left edge, met by three straight two-point lines: one along
    // y = 100, one down x = 1300 and a short one along y = 738.
    d.water = {{{-40, -40}, {100, -40}, {120, 200}, {90, 420}, {130, 600}, {100, 810}, {-40, 810}}};
    d.rivers = {
        {{{100, 100}, {1410, 100}}, 10}, {{{1300, 100}, {1300, 810}}, 10}, {{{100, 738}, {470, 738}}, 10}};
}

} // namespace

void AddLevelScenery(int level, cBackgroundDescription& description)
{
    // The table is indexed by level, so entry 0 serves level00.ini. It has sixteen entries,
    // matching kLevelCount.
    static void (*const kScenery[])(cBackgroundDescription&) = {
        Antalya, Bali,       NewYork, Tokyo, Barcelona, Bergamo,   Berlin, Frankfurt,
        Hamburg, Copenhagen, London,  Paris, Roma,      Stockholm, Moscow, Amsterdam};
    // An index outside the table adds no scenery, but the seed is still set below.
    if (level >= 0 && level < static_cast<int>(std::size(kScenery)))
        kScenery[level](description);
    // Seeds step by 77 from 1000: level 0 gets 1000 and level 3 gets 1231.
    description.terrainSeed = 1000 + static_cast<std::uint32_t>(level) * 77;
}

} // namespace texgen
