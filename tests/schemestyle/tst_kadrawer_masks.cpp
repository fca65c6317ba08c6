// The nine mask routines, call by call: one table per routine. Unless a row
// says otherwise the drawer is centred at (13, 11), es = ss = 1, size 6,
// contact length 4, diameter 2, both widths 1, frame mode 2, lead distance
// 2, frame blue, fill yellow (kadrawer_testutil.h).
#include "kadrawer_testutil.h"

#include <QtTest>

namespace {

// Has to run at the start of a _data function, before its first addRow. The column names must
// match the QFETCH names in the test functions.
void addColumns()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
}

// Sides of the default square in drawing order: top, right, bottom, left. They come from the
// centre (13, 11) and size 6: x from 7 to 19, y from 5 to 17.
const char* const kSquareFrame = "line 7,5,19,5; line 19,5,19,17; line 7,17,19,17; line 7,5,7,17";

// Adds no separators, so before has to end with "; " and after has to begin with it. Usable only
// where centre and size keep their defaults; rows that shift or scale the square spell out its
// sides.
QString squareLog(const char* before, const char* after = "")
{
    return QString::fromLatin1(before) + QLatin1String(kSquareFrame) + QString::fromLatin1(after);
}

} // namespace

// Each routine has a _data function with rows of setup and expected log, and a test function that
// compares the log as one string. The order of calls and changes of pen, brush and antialiasing
// therefore count as much as coordinates. A "c" after the pen width marks a cosmetic pen, which Qt
// does not scale.
class TestKADrawerMasks : public QObject
{
    Q_OBJECT

private slots:
    void square_data()
    {
        addColumns();
        // The fill comes first and the frame over it, then the leads. With distance 2 a lead is 3
        // long and starts at the side: 5 - 3 = 2 above and 17 + 3 = 20 below.
        QTest::addRow("vertical") << "" << squareLog("fill 7,5,12,12 #ffff00; pen 1c #0000ff; ",
                                                  "; line 13,2,13,5; line 13,17,13,20");
        QTest::addRow("quarter") << "rot=90" << squareLog("fill 7,5,12,12 #ffff00; pen 1c #0000ff; ",
                                                       "; line 4,11,7,11; line 19,11,22,11");
        // The off position moves an upright square 8 to the left: the centre goes from 13 to 5,
        // and the left side to 5 - 6 = -1. After the quarter turn in the next row the move is 8
        // down instead, so the top side is at 19 - 6 = 13.
        QTest::addRow("vertical off")
            << "pos=off"
            << "fill -1,5,12,12 #ffff00; pen 1c #0000ff; line -1,5,11,5; line 11,5,11,17; line -1,17,11,17; "
               "line -1,5,-1,17; line 5,2,5,5; line 5,17,5,20";
        QTest::addRow("quarter off")
            << "rot=-90 pos=off"
            << "fill 7,13,12,12 #ffff00; pen 1c #0000ff; line 7,13,19,13; line 19,13,19,25; line 7,25,19,25; "
               "line 7,13,7,25; line 4,19,7,19; line 19,19,22,19";
        QTest::addRow("control is not shifted") << "pos=control"
                                                << squareLog("fill 7,5,12,12 #ffff00; pen 1c #0000ff; ",
                                                          "; line 13,2,13,5; line 13,17,13,20");
        // At scale 0.5 the half side grows from 6 to 8, giving 13 - 8 = 5 and a width of 16. The
        // leads keep their length of 3 and start from the grown side.
        QTest::addRow("zoomed out grows")
            << "ss=0.5"
            << "fill 5,3,16,16 #ffff00; pen 1c #0000ff; line 5,3,21,3; line 21,3,21,19; line 5,19,21,19; "
               "line 5,3,5,19; line 13,0,13,3; line 13,19,13,22";
        // At scale 0.3 a visible fill is enough to show the square and the frame is left out. A
        // transparent fill would leave only the leads, so the next row keeps the frame, with a pen
        // that is no longer cosmetic.
        QTest::addRow("filled below the threshold: fill and leads")
            << "ss=0.3" << "fill 5,3,16,16 #ffff00; pen 1c #0000ff; line 13,0,13,3; line 13,19,13,22";
        QTest::addRow("transparent below the threshold: frame, ordinary pen")
            << "ss=0.3 fill=transparent"
            << "fill 5,3,16,16 #00000000; pen 1 #0000ff; line 5,3,21,3; line 21,3,21,19; line 5,19,21,19; "
               "line 5,3,5,19; line 13,0,13,3; line 13,19,13,22";
        QTest::addRow("fill selection") << "fsel=1" << squareLog("fill 7,5,12,12 #00ffff; pen 1c #0000ff; ",
                                                              "; line 13,2,13,5; line 13,17,13,20");
        QTest::addRow("distance 3") << "dist=3" << squareLog("fill 7,5,12,12 #ffff00; pen 1c #0000ff; ",
                                                          "; line 13,-2,13,5; line 13,17,13,24");
        QTest::addRow("distance 1 has no leads") << "dist=1" << squareLog("fill 7,5,12,12 #ffff00; pen 1c #0000ff; ");
        // The strokes lie between fill and frame and use a green pen of width 3, so the frame pen
        // has to be set after them. Their ends stay 1 inside the sides: 5 + 1 = 6 and 19 - 1 = 18.
        QTest::addRow("marking strokes")
            << "flagA=1"
            << squareLog("fill 7,5,12,12 #ffff00; pen 3 #00ff00; line 13,6,18,11; line 8,11,13,16; pen 1c #0000ff; ",
                      "; line 13,2,13,5; line 13,17,13,20");
        // The border is drawn before the fill and reaches one further than the frame on the right
        // and below, to 20 and 18. Left and top coincide with the frame, which is drawn over them
        // later.
        QTest::addRow("selection border")
            << "bsel=1"
            << squareLog("pen 1c #ff00ff; line 7,5,20,5; line 20,5,20,18; line 7,18,20,18; line 7,5,7,18; "
                      "fill 7,5,12,12 #ffff00; pen 1c #0000ff; ",
                      "; line 13,2,13,5; line 13,17,13,20");
        // No green pen appears in this log: with a selection border active, the strokes are drawn
        // with the border pen that is already set.
        QTest::addRow("marking strokes take the selection pen")
            << "bsel=1 flagA=1"
            << squareLog("pen 1c #ff00ff; line 7,5,20,5; line 20,5,20,18; line 7,18,20,18; line 7,5,7,18; "
                      "fill 7,5,12,12 #ffff00; line 13,6,18,11; line 8,11,13,16; pen 1c #0000ff; ",
                      "; line 13,2,13,5; line 13,17,13,20");
        // Size 6 at element scale 2 gives a half side of 12, so the fill starts at 13 - 12 = 1 and
        // 11 - 12 = -1. The border now lies 2 outside on all four sides, and the leads double to
        // 6.
        QTest::addRow("zoomed and scaled with border")
            << "es=2 ss=2 bsel=2"
            << "pen 4c #ff00ff; line -1,-3,27,-3; line 27,-3,27,25; line -1,25,27,25; line -1,-3,-1,25; "
               "fill 1,-1,24,24 #ffff00; pen 3c #0000ff; line 1,-1,25,-1; line 25,-1,25,23; line 1,23,25,23; "
               "line 1,-1,1,23; line 13,-7,13,-1; line 13,23,13,29";
        // Growth applies to the border too: around the grown square from (5, 3) to (21, 19) it
        // lies 1 outside at the left and top and 2 outside at the right and below.
        QTest::addRow("border zoomed out") << "ss=0.5 bsel=3 wfm=0"
                                           << "pen 1 #ff00ff; line 4,2,23,2; line 23,2,23,21; line 4,21,23,21; line 4,2,4,21";
        // Frame mode 0 drops fill, frame, strokes and leads but keeps the selection border, so a
        // selected element can still be seen. Without a border the expected log is empty, as in
        // the next row.
        QTest::addRow("frame mode 0: border only")
            << "wfm=0 bsel=1" << "pen 1c #ff00ff; line 7,5,20,5; line 20,5,20,18; line 7,18,20,18; line 7,5,7,18";
        QTest::addRow("frame mode 0: nothing else") << "wfm=0 flagA=1" << "";
    }

    // Calls the mask routine directly rather than through drawState, so no underlay, contact or
    // mark gets into the log. The other test functions of this kind do the same.
    void square()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskSquare(p); }), expected);
    }

    void circle_data()
    {
        addColumns();
        // The radius is the contact length 4, not the size, but the leads start at the size: the
        // circle's top is at 11 - 4 = 7 and the lead ends at 11 - 6 = 5. Antialiasing goes off
        // before the leads, which keeps them sharp.
        QTest::addRow("vertical")
            << "" << "aa on; pen 1 #0000ff; brush #ffff00; ellipse 9,7,8,8; aa off; line 13,2,13,5; line 13,17,13,20";
        QTest::addRow("quarter")
            << "rot=-270"
            << "aa on; pen 1 #0000ff; brush #ffff00; ellipse 9,7,8,8; aa off; line 4,11,7,11; line 19,11,22,11";
        QTest::addRow("not shifted") << "pos=off"
                                     << "aa on; pen 1 #0000ff; brush #ffff00; ellipse 9,7,8,8; aa off; line 13,2,13,5; "
                                        "line 13,17,13,20";
        // The brush is switched off explicitly, which leaves the circle as an outline, and the
        // leads are omitted as well.
        QTest::addRow("frame mode 0: outline only") << "wfm=0" << "aa on; pen 1 #0000ff; brush none; ellipse 9,7,8,8";
        // Without leads nothing is drawn after the circle, so the log has no "aa off"; the
        // antialiasing test below checks the state that is left.
        QTest::addRow("fill selection")
            << "fsel=1 dist=1" << "aa on; pen 1 #0000ff; brush #00ffff; ellipse 9,7,8,8";
        // The radius keeps its fraction: 3 * 1.5 = 4.5, so the ellipse starts at 13 - 4.5 = 8.5
        // and is 9 wide. The leads start at the scaled size, 6 * 1.5 = 9, that is at 11 - 9 = 2
        // and 11 + 9 = 20.
        QTest::addRow("radius unscaled by truncation, leads from the size")
            << "es=1.5 hc=3"
            << "aa on; pen 1 #0000ff; brush #ffff00; ellipse 8.5,6.5,9,9; aa off; line 13,-2,13,2; line 13,20,13,24";
        QTest::addRow("zoom gives no bonus") << "ss=3 dist=1 wf=2" << "aa on; pen 2 #0000ff; brush #ffff00; ellipse 9,7,8,8";
    }

    void circle()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskCircle(p); }), expected);
    }

    void rectangle_data()
    {
        addColumns();
        // Half as wide as the square: 3 to each side of X 13, but the full 6 above and below Y 11.
        // The leads are 4 long here, against 3 for the square.
        const QString frame = QStringLiteral("line 10,5,16,5; line 16,5,16,17; line 10,17,16,17; line 10,5,10,17");
        const QString leads = QStringLiteral("line 13,1,13,5; line 13,17,13,21");
        QTest::addRow("vertical") << "" << "pen 1c #0000ff; " + leads + "; fill 10,5,6,12 #ffff00; " + frame;
        QTest::addRow("quarter")
            << "rot=90"
            << "pen 1c #0000ff; line 3,11,7,11; line 19,11,23,11; fill 7,8,12,6 #ffff00; line 7,8,19,8; "
               "line 19,8,19,14; line 7,14,19,14; line 7,8,7,14";
        QTest::addRow("not shifted") << "pos=off" << "pen 1c #0000ff; " + leads + "; fill 10,5,6,12 #ffff00; " + frame;
        // Here the frame already goes at exactly 0.5, where the square still has one, and the
        // rectangle does not grow. As with the square, a transparent fill keeps the frame.
        QTest::addRow("at the threshold: no frame")
            << "ss=0.5" << "pen 1 #0000ff; " + leads + "; fill 10,5,6,12 #ffff00";
        QTest::addRow("transparent at the threshold: frame")
            << "ss=0.5 fill=transparent" << "pen 1 #0000ff; " + leads + "; fill 10,5,6,12 #00000000; " + frame;
        // The fill that is really painted decides. The selection colour is visible although the
        // own fill is transparent, so no frame is needed.
        QTest::addRow("selected fill is what the threshold sees")
            << "ss=0.5 fill=transparent fsel=1" << "pen 1 #0000ff; " + leads + "; fill 10,5,6,12 #00ffff";
        QTest::addRow("frame mode 0: leads and frame") << "wfm=0" << "pen 1c #0000ff; " + leads + "; " + frame;
        // In frame mode 0 no fill is painted, so the test goes by the own fill and ignores the
        // selection. A transparent own fill therefore brings the frame back, unlike in the row
        // with fill selection above.
        QTest::addRow("frame mode 0 tests the own fill")
            << "wfm=0 ss=0.5 fill=transparent fsel=1" << "pen 1 #0000ff; " + leads + "; " + frame;
        // The border comes after the leads and before the fill, so the frame pen is needed twice:
        // once for the leads and again for the frame.
        QTest::addRow("selection border")
            << "bsel=1"
            << "pen 1c #0000ff; " + leads
                   + "; pen 1c #ff00ff; line 10,5,17,5; line 17,5,17,18; line 10,18,17,18; line 10,5,10,18; "
                     "fill 10,5,6,12 #ffff00; pen 1c #0000ff; "
                   + frame;
        QTest::addRow("zoomed border")
            << "ss=2 bsel=2"
            << "pen 2c #0000ff; " + leads
                   + "; pen 4c #ff00ff; line 9,4,17,4; line 17,4,17,18; line 9,18,17,18; line 9,4,9,18; "
                     "fill 10,5,6,12 #ffff00; pen 2c #0000ff; "
                   + frame;
        QTest::addRow("distance 1 has no leads") << "dist=1" << "fill 10,5,6,12 #ffff00; pen 1c #0000ff; " + frame;
        // The half width 3 * 1.5 = 4.5 is cut to 4, giving x from 9 to 17, while the half height
        // is exactly 9, giving y from 2 to 20.
        QTest::addRow("distance 3") << "dist=3 es=1.5"
                                    << "pen 1c #0000ff; line 13,-7,13,2; line 13,20,13,29; fill 9,2,8,18 #ffff00; "
                                       "line 9,2,17,2; line 17,2,17,20; line 9,20,17,20; line 9,2,9,20";
    }

    void rectangle()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskRectangle(p); }), expected);
    }

    void hexagonCylinder_data()
    {
        addColumns();
        // The routine reads the mask value for the shape: 7 has half width 6 with tips 9 from the
        // centre, 6 has half width 3 with tips 8 from it. The leads start at the tips, and the
        // polygon repeats its first point to close the outline.
        QTest::addRow("hexagon") << "mask=7"
                                 << "pen 1c #0000ff; line 13,-2,13,2; line 13,20,13,24; brush #ffff00; "
                                    "poly 13,2 7,5 7,17 13,20 19,17 19,5 13,2";
        QTest::addRow("cylinder") << "mask=6"
                                  << "pen 1c #0000ff; line 13,-1,13,3; line 13,19,13,23; brush #ffff00; "
                                     "poly 13,3 10,5 10,17 13,19 16,17 16,5 13,3";
        QTest::addRow("cylinder quarter") << "mask=6 rot=270"
                                          << "pen 1c #0000ff; line 1,11,5,11; line 21,11,25,11; brush #ffff00; "
                                             "poly 5,11 7,8 19,8 21,11 19,14 7,14 5,11";
        QTest::addRow("hexagon quarter") << "mask=7 rot=90 dist=1"
                                         << "pen 1c #0000ff; brush #ffff00; poly 4,11 7,5 19,5 22,11 19,17 7,17 4,11";
        // Unlike the square, this mask keeps its leads in frame mode 0 and drops only the body.
        QTest::addRow("frame mode 0: leads only") << "mask=6 wfm=0" << "pen 1c #0000ff; line 13,-1,13,3; line 13,19,13,23";
        // The border is a plain rectangle around the tips, from Y 2 to 20 + 1 = 21. The frame pen
        // must be set again after it, or the outline would take the selection colour.
        QTest::addRow("border, then the frame pen again")
            << "mask=7 bsel=1 dist=1 fsel=1"
            << "pen 1c #ff00ff; line 7,2,20,2; line 20,2,20,21; line 7,21,20,21; line 7,2,7,21; pen 1c #0000ff; "
               "brush #00ffff; poly 13,2 7,5 7,17 13,20 19,17 19,5 13,2";
        QTest::addRow("zoom bonus") << "mask=6 ss=3 dist=1"
                                    << "pen 3c #0000ff; brush #ffff00; poly 13,3 10,5 10,17 13,19 16,17 16,5 13,3";
    }

    void hexagonCylinder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskHexagonCylinder(p); }), expected);
    }

    void rhombVN_data()
    {
        addColumns();
        // The body is filled before the frame pen is set, which is why a width-0 black pen stands
        // in front of the polygon. The four sides are then drawn over its edge as separate lines.
        const QString body = QStringLiteral("pen 0c #000000; brush #ffff00; poly 7,11 13,5 19,11 13,17 7,11; ");
        const QString sides = QStringLiteral("line 7,11,13,5; line 13,5,19,11; line 19,11,13,17; line 13,17,7,11");
        QTest::addRow("rhomb") << "mask=3" << body + "pen 1c #0000ff; " + sides + "; line 13,3,13,5; line 13,17,13,19";
        // Mask 16 adds two bars through the upper and lower tips, each as wide as the rhomb. After
        // a quarter turn they pass through the left and right tips, at X 7 and 19.
        QTest::addRow("VN") << "mask=16"
                            << body + "pen 1c #0000ff; " + sides
                                   + "; line 13,3,13,5; line 13,17,13,19; line 7,5,19,5; line 7,17,19,17";
        QTest::addRow("VN quarter") << "mask=16 rot=-90"
                                    << body + "pen 1c #0000ff; " + sides
                                           + "; line 5,11,7,11; line 19,11,21,11; line 7,5,7,17; line 19,5,19,17";
        QTest::addRow("not shifted") << "mask=3 pos=off dist=1" << body + "pen 1c #0000ff; " + sides;
        QTest::addRow("zoomed out between 0.5 and 1: width 1")
            << "mask=3 wf=3 ss=0.8 dist=1" << body + "pen 1c #0000ff; " + sides;
        // 1 + 1.5 = 2.5 is cut to pen width 2. In the row above, a scale between 0.5 and 1 goes
        // the other way and brings a width of 3 down to 1.
        QTest::addRow("zoom 2: width plus 1.5") << "mask=3 ss=2 dist=1" << body + "pen 2c #0000ff; " + sides;
        // The rhomb grows by 1 at this scale, to half width 7, where the square grows by 2. At 0.3
        // it reaches 8 and loses its sides if filled.
        QTest::addRow("zoom 0.5 grows, ordinary width 1")
            << "mask=3 ss=0.5 dist=1"
            << "pen 0c #000000; brush #ffff00; poly 6,11 13,4 20,11 13,18 6,11; pen 1 #0000ff; line 6,11,13,4; "
               "line 13,4,20,11; line 20,11,13,18; line 13,18,6,11";
        QTest::addRow("filled below the threshold: no sides")
            << "mask=3 ss=0.3"
            << "pen 0c #000000; brush #ffff00; poly 5,11 13,3 21,11 13,19 5,11; pen 1 #0000ff; line 13,1,13,3; "
               "line 13,19,13,21";
        // The border follows the rhomb's own outline, with the right and lower tips moved out by
        // 1. It lies over the body and under the sides, so it stays visible beyond the frame.
        QTest::addRow("selection border")
            << "mask=3 bsel=1 dist=1"
            << body + "pen 1c #ff00ff; line 7,11,13,5; line 13,5,20,11; line 20,11,13,18; line 13,18,7,11; "
                      "pen 1c #0000ff; " + sides;
        QTest::addRow("frame mode 0: border only")
            << "mask=16 wfm=0 bsel=2"
            << "pen 2c #ff00ff; line 6,11,13,4; line 13,4,21,11; line 21,11,13,19; line 13,19,6,11";
        QTest::addRow("frame mode 0: nothing else") << "mask=16 wfm=0" << "";
    }

    void rhombVN()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskRhombVN(p); }), expected);
    }

    void disconnectLines_data()
    {
        addColumns();
        const char* const pen = "pen 1c #0000ff; ";
        // Puts the common pen in front, so rows with another pen, or with nothing drawn, call
        // addRow directly. The name is passed through "%s" because addRow treats its first
        // argument as a printf format.
        auto row = [pen](const char* name, const char* setup, const char* lines) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QString::fromLatin1(pen) + QLatin1String(lines);
        };
        // Bars lie 9 from the centre, at 11 - 9 = 2 and 11 + 9 = 20, and reach 3 to each side of X
        // 13. Earthing draws the same two bars in reverse order.
        row("two bars 0", "mask=8", "line 10,2,16,2; line 10,20,16,20");
        row("two bars 360 earthing", "mask=8 ka=5 rot=360", "line 10,20,16,20; line 10,2,16,2");
        // Mask 9 draws just the first bar of that order, so the end it lands on depends on
        // rotation and earthing together: top at 0, bottom at 0 with earthing, and the other way
        // round at 180.
        row("one bar 0", "mask=9", "line 10,2,16,2");
        row("one bar 0 earthing", "mask=9 ka=5", "line 10,20,16,20");
        row("one bar 180", "mask=9 rot=180", "line 10,20,16,20");
        row("one bar -180 earthing", "mask=9 ka=5 rot=-180", "line 10,2,16,2");
        row("one bar 90", "mask=9 rot=90", "line 22,8,22,14");
        row("one bar -270 earthing", "mask=9 ka=5 rot=-270", "line 4,8,4,14");
        row("one bar -90", "mask=9 rot=-90", "line 4,8,4,14");
        row("one bar 270 earthing", "mask=9 ka=5 rot=270", "line 22,8,22,14");
        row("two bars 90", "mask=8 rot=90", "line 22,8,22,14; line 4,8,4,14");
        row("solid draws both bars", "mask=17 ka=4", "line 10,2,16,2; line 10,20,16,20");
        row("shifted off", "mask=8 pos=off", "line 2,2,8,2; line 2,20,8,20");
        row("shifted off quarter", "mask=8 pos=off rot=-90", "line 4,16,4,22; line 22,16,22,22");
        row("frame mode 0 draws all", "mask=8 wfm=0", "line 10,2,16,2; line 10,20,16,20");
        // Leads appear here at distance 3, while the rows at the default distance 2 have none.
        // They run outwards from the bars, from 2 to -1 and from 20 to 23.
        row("distance 3 leads", "mask=8 dist=3",
            "line 10,2,16,2; line 10,20,16,20; line 13,-1,13,2; line 13,20,13,23");
        row("distance 3 leads quarter", "mask=9 dist=3 rot=90", "line 22,8,22,14; line 1,11,4,11; line 22,11,25,11");
        // The bars need a multiple of a quarter turn. At 45 degrees no bar is drawn, but the leads
        // do not depend on that and fall back to the vertical, as the next row shows.
        QTest::addRow("45 draws no bar") << "mask=8 rot=45" << "";
        QTest::addRow("45 still draws leads") << "mask=8 rot=45 dist=3"
                                              << "pen 1c #0000ff; line 13,-1,13,2; line 13,20,13,23";
        // The border is one rectangle without a brush over the whole extent, 18 x 18 around the
        // centre, even when mask 9 draws a single bar.
        QTest::addRow("selection border")
            << "mask=9 bsel=1" << "pen 1c #ff00ff; brush none; rect 4,2,18,18; pen 1c #0000ff; line 10,2,16,2";
        QTest::addRow("zoomed border and frame")
            << "mask=9 bsel=2 ss=2" << "pen 4c #ff00ff; brush none; rect 4,2,18,18; pen 2c #0000ff; line 10,2,16,2";
        QTest::addRow("thin zoomed out") << "mask=9 ss=0.5" << "pen 1c #0000ff; line 10,2,16,2";
        QTest::addRow("wide zoomed out") << "mask=9 wf=3 ss=0.5" << "pen 1c #0000ff; line 10,2,16,2";
        QTest::addRow("wide") << "mask=9 wf=3" << "pen 3c #0000ff; line 10,2,16,2";
    }

    void disconnectLines()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectLines(p); }), expected);
    }

    void lineCross_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* lines) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QStringLiteral("pen 1c #0000ff; ") + QLatin1String(lines);
        };
        // The cross is centred where the first bar would be, at (13, 2), and its strokes reach 3
        // each way, so y runs from -1 to 5. Mask 15 adds the bar at the opposite end, and both
        // move together with the rotation.
        row("cross 0", "mask=14", "line 10,-1,16,5; line 10,5,16,-1");
        row("cross and bar 0", "mask=15", "line 10,-1,16,5; line 10,5,16,-1; line 10,20,16,20");
        row("cross and bar 360", "mask=15 rot=360", "line 10,-1,16,5; line 10,5,16,-1; line 10,20,16,20");
        row("cross and bar 180", "mask=15 rot=-180", "line 10,17,16,23; line 10,23,16,17; line 10,2,16,2");
        row("cross and bar 90", "mask=15 rot=90", "line 19,8,25,14; line 19,14,25,8; line 4,8,4,14");
        row("cross and bar -90", "mask=15 rot=270", "line 1,8,7,14; line 1,14,7,8; line 22,8,22,14");
        // An angle that is not a quarter turn still gets the cross, placed as at 0, but loses the
        // bar.
        row("45: cross on top, no bar", "mask=15 rot=45", "line 10,-1,16,5; line 10,5,16,-1");
        row("shifted off", "mask=14 pos=off", "line 2,-1,8,5; line 2,5,8,-1");
        row("leads", "mask=14 dist=3", "line 10,-1,16,5; line 10,5,16,-1; line 13,-1,13,2; line 13,20,13,23");
    }

    void lineCross()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectLine_Cross(p); }), expected);
    }

    void circleLine_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* log) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QString::fromLatin1(log);
        };
        // For mask 10 the bar is at one end and a white circle at the other. Its centre is (13,
        // 18) with radius 2, so its edge just reaches Y 20, where a bar would lie. Mask 11 swaps
        // the two ends.
        row("10 at 0", "mask=10", "pen 1c #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4");
        row("11 at 0", "mask=11", "pen 1c #0000ff; line 10,20,16,20; aa on; brush #ffffff; ellipse 11,2,4,4");
        // The two circles are not placed alike: the first lies inside its bar, with centre Y 18,
        // while the second is centred on its bar at Y 2. Masks 12 and 13 use the fill colour
        // instead of white; 13 has the same circles and no bars.
        row("12 at 0", "mask=12",
            "pen 1c #0000ff; line 10,2,16,2; line 10,20,16,20; aa on; brush #ffff00; ellipse 11,16,4,4; "
            "ellipse 11,0,4,4");
        row("13 at 0: no bar", "mask=13", "aa on; pen 1c #0000ff; brush #ffff00; ellipse 11,16,4,4; ellipse 11,0,4,4");
        row("10 at 180", "mask=10 rot=180", "pen 1c #0000ff; line 10,20,16,20; aa on; brush #ffffff; ellipse 11,2,4,4");
        row("12 at 180", "mask=12 rot=-180",
            "pen 1c #0000ff; line 10,20,16,20; line 10,2,16,2; aa on; brush #ffff00; ellipse 11,2,4,4; "
            "ellipse 11,18,4,4");
        row("10 at 90", "mask=10 rot=90", "pen 1c #0000ff; line 22,8,22,14; aa on; brush #ffffff; ellipse 4,9,4,4");
        row("11 at -270", "mask=11 rot=-270", "pen 1c #0000ff; line 4,8,4,14; aa on; brush #ffffff; ellipse 18,9,4,4");
        row("12 at 90", "mask=12 rot=90",
            "pen 1c #0000ff; line 4,8,4,14; line 22,8,22,14; aa on; brush #ffff00; ellipse 4,9,4,4; "
            "ellipse 20,9,4,4");
        row("11 at -90", "mask=11 rot=-90", "pen 1c #0000ff; line 22,8,22,14; aa on; brush #ffffff; ellipse 4,9,4,4");
        row("13 at 270", "mask=13 rot=270", "aa on; pen 1c #0000ff; brush #ffff00; ellipse 18,9,4,4; ellipse 2,9,4,4");
        // Unlike the plain bars, which vanish at 45 degrees, this routine treats such an angle as
        // 0.
        row("45 as 0", "mask=10 rot=45", "pen 1c #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4");
        row("11 at 180", "mask=11 rot=180", "pen 1c #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4");
        row("13 at -180", "mask=13 rot=-180", "aa on; pen 1c #0000ff; brush #ffff00; ellipse 11,2,4,4; ellipse 11,18,4,4");
        row("10 at -90", "mask=10 rot=-90", "pen 1c #0000ff; line 4,8,4,14; aa on; brush #ffffff; ellipse 18,9,4,4");
        row("12 at 270", "mask=12 rot=270",
            "pen 1c #0000ff; line 4,8,4,14; line 22,8,22,14; aa on; brush #ffff00; ellipse 18,9,4,4; "
            "ellipse 2,9,4,4");
        row("13 at -270", "mask=13 rot=-270", "aa on; pen 1c #0000ff; brush #ffff00; ellipse 4,9,4,4; ellipse 20,9,4,4");
        // The circles ignore both the off position and the fill selection: the coordinates and the
        // yellow brush are those of the plain mask 12 row.
        row("not shifted, fill selection unused", "mask=12 pos=off fsel=1",
            "pen 1c #0000ff; line 10,2,16,2; line 10,20,16,20; aa on; brush #ffff00; ellipse 11,16,4,4; "
            "ellipse 11,0,4,4");
        row("leads", "mask=10 dist=3",
            "pen 1c #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4; aa off; line 13,-2,13,1; "
            "line 13,21,13,24");
        row("leads quarter", "mask=10 dist=3 rot=-90",
            "pen 1c #0000ff; line 4,8,4,14; aa on; brush #ffffff; ellipse 18,9,4,4; aa off; line 0,11,3,11; "
            "line 23,11,26,11");
        // The border is centred on the given point, 20 - 9 = 11 and 30 - 9 = 21, and is drawn
        // before antialiasing goes on.
        row("selection border centred", "mask=13 bsel=1 X=20 Y=30 pos=off",
            "pen 1c #ff00ff; brush none; rect 11,21,18,18; aa on; pen 1c #0000ff; brush #ffff00; ellipse 18,35,4,4; "
            "ellipse 18,19,4,4");
        row("wide zoomed far out: width 1", "mask=13 wf=3 ss=0.4",
            "aa on; pen 1c #0000ff; brush #ffff00; ellipse 11,16,4,4; ellipse 11,0,4,4");
        // 2 + 1.5 = 3.5 is cut to pen width 3.
        row("zoom 2 adds 1.5", "mask=13 wf=2 ss=2",
            "aa on; pen 3c #0000ff; brush #ffff00; ellipse 11,16,4,4; ellipse 11,0,4,4");
        // The radius is 3 * 1.25 = 3.75, so the ellipse is 7.5 wide and starts at 13 - 3.75 =
        // 9.25. The circle centres stay on whole coordinates, Y 19 and 1.
        row("radius scaled, not truncated", "mask=13 es=1.25 diam=3",
            "aa on; pen 1c #0000ff; brush #ffff00; ellipse 9.25,15.25,7.5,7.5; ellipse 9.25,-2.75,7.5,7.5");
    }

    void circleLine()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectCircleLine(p); }), expected);
    }

    void circleLineGround_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* log) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QString::fromLatin1(log);
        };
        // At 0 the earthing form is upside down compared with the other circle routine: bar below,
        // circle above. Its pen is not cosmetic, so these logs show "pen 1" without the c.
        row("10 at 0", "mask=10 ka=5", "pen 1 #0000ff; line 10,20,16,20; aa on; brush #ffffff; ellipse 11,2,4,4");
        // Mask 11 means something else here: a filled circle without a bar, where the other
        // routine draws a white circle and a bar. Masks 12 and 13 have two circles and no bars.
        row("11 at 0: no bar, fill", "mask=11 ka=5", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 11,2,4,4");
        row("12 at 360", "mask=12 ka=8 rot=360", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 11,2,4,4; ellipse 11,18,4,4");
        row("10 at 90", "mask=10 ka=5 rot=90", "pen 1 #0000ff; line 4,8,4,14; aa on; brush #ffffff; ellipse 18,9,4,4");
        row("13 at -90", "mask=13 ka=5 rot=-90", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 4,9,4,4; ellipse 20,9,4,4");
        row("10 at 180", "mask=10 ka=5 rot=180", "pen 1 #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4");
        row("12 at 90", "mask=12 ka=5 rot=90", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 18,9,4,4; ellipse 2,9,4,4");
        row("10 at 270", "mask=10 ka=5 rot=270", "pen 1 #0000ff; line 22,8,22,14; aa on; brush #ffffff; ellipse 4,9,4,4");
        row("12 at -180", "mask=12 ka=8 rot=-180", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 11,16,4,4; ellipse 11,0,4,4");
        // An odd angle falls into the 180 case here, not into the 0 case as in the other circle
        // routine.
        row("10 at 45 as 180", "mask=10 ka=5 rot=45", "pen 1 #0000ff; line 10,2,16,2; aa on; brush #ffffff; ellipse 11,16,4,4");
        row("no thin-line adjustments", "mask=11 ka=5 wf=3 ss=0.4", "aa on; pen 1 #0000ff; brush #ffff00; ellipse 11,2,4,4");
        row("no zoom bonus", "mask=11 ka=5 wf=2 ss=2", "aa on; pen 2 #0000ff; brush #ffff00; ellipse 11,2,4,4");
        row("leads", "mask=11 ka=5 dist=4",
            "aa on; pen 1 #0000ff; brush #ffff00; ellipse 11,2,4,4; aa off; line 13,-6,13,1; line 13,21,13,28");
    }

    void circleLineGround()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectCircleLine_Ground(p); }),
                 expected);
    }

    // The circle masks switch antialiasing on for each circle and off after
    // it; the other masks leave the host's setting alone. (A width-0 pen is
    // reported cosmetic by Qt: "pen 0c" above is the rhomb's fresh pen.)
    void antialiasing_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("hostOn");
        QTest::addColumn<QString>("expected"); // per call: a (antialiased) or - ; then the state left
        // Mask 12 makes four calls, two bars and then two circles. The bars follow the host's
        // setting and the circles are antialiased, hence "--aa". Afterwards the hint is off even
        // if the host had it on, as the next row shows.
        QTest::addRow("circle-line, host off") << 12 << false << "--aa; off";
        QTest::addRow("circle-line, host on: bars as the host has it") << 12 << true << "aaaa; off";
        QTest::addRow("circle, host on") << 4 << true << "a--; off";
        // Seven calls: one fill, four sides and two leads. The rhomb has seven as well, with a
        // polygon in place of the fill.
        QTest::addRow("square keeps it on") << 1 << true << "aaaaaaa; on";
        QTest::addRow("square keeps it off") << 1 << false << "-------; off";
        QTest::addRow("rhomb keeps it on") << 3 << true << "aaaaaaa; on";
    }

    void antialiasing()
    {
        QFETCH(int, mask);
        QFETCH(bool, hostOn);
        QFETCH(QString, expected);
        CSchTableKA_State d;
        applySetup(d, QStringLiteral("mask=%1").arg(mask));
        RecordingPaintDevice dev;
        QPainter p(&dev);
        p.setRenderHint(QPainter::Antialiasing, hostOn);
        // Goes straight to the routine, since drawState could add calls of its own to the count.
        // Mask 3 takes the final branch, so a new mask in the table needs its own branch here.
        if (mask == 12)
            d.drawMaskDisconnectCircleLine(&p);
        else if (mask == 4)
            d.drawMaskCircle(&p);
        else if (mask == 1)
            d.drawMaskSquare(&p);
        else
            d.drawMaskRhombVN(&p);
        QString actual;
        for (const RecordedCall& c : dev.calls())
            actual += c.antialiased() ? 'a' : '-';
        // The hint has to be read before p.end(), because it belongs to the active painter.
        actual += QStringLiteral("; ") + (p.testRenderHint(QPainter::Antialiasing) ? "on" : "off");
        p.end();
        QCOMPARE(actual, expected);
    }
};

// This file has its own main too, so it cannot be linked into one program with another QTEST_MAIN
// file.
QTEST_MAIN(TestKADrawerMasks)
#include "tst_kadrawer_masks.moc"
