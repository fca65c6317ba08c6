// Contacts, marks, arrows and trolley chevrons, call by call: one table per
// routine, with the base drawer of kadrawer_testutil.h (centre (13, 11),
// es = ss = 1, size 6, contact length 4, widths 1; contact red, frame blue,
// fill yellow).
#include "kadrawer_testutil.h"

#include <QtTest>

namespace {

// Runs each drawing routine of CSchTableKA_State against a recording painter and compares the text
// of the recorded calls with a literal. A slot ending in _data fills a table, and the slot of the
// same name without the suffix fetches one row, hands its setup text and a lambda to logOf, and
// compares. The contact tables go through contactLog instead, which also appends the end points
// the routine wrote. Comparison is on exact text, so call order, vertex order and spacing all
// count. The shared columns come last: a table with a column of its own adds it first and streams
// its value first.
void addColumns()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
}

// A contact routine's log, followed by the end points it wrote (from 0s).
QString contactLog(const QString& setup, int which)
{
    // The zeros show whether the routine wrote anything: a routine that returns early leaves them,
    // and the log then ends in "=> 0,0,0,0".
    int v[4] = {0, 0, 0, 0};
    // v is captured by reference because it is read again after logOf has run the lambda, while
    // which is a plain copy.
    const QString log = logOf(setup, [&v, which](CSchTableKA_State& s, QPainter* p) {
        switch (which) {
        case 1:
            s.drawCrossCross(p, v, v + 1, v + 2, v + 3);
            break;
        case 2:
            s.drawCrossLongitudial(p, v, v + 1, v + 2, v + 3);
            break;
        case 3:
            s.drawCrossDiag30(p, v, v + 1, v + 2, v + 3);
            break;
        // Numbers other than 1 to 3 land here; the tables use 4 for the earthing contact.
        default:
            s.drawCrossDiag30_Ground(p, v, v + 1, v + 2, v + 3);
            break;
        }
    });
    // The log goes in first, so a log containing text such as %2 would be taken for a placeholder
    // by the next arg call. The log formats used here contain no percent sign.
    return QStringLiteral("%1 => %2,%3,%4,%5").arg(log).arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table purely
// by the _data suffix, so both have to be renamed together. contactAntialiasing has no table and
// runs once.
class TestKADrawerContacts : public QObject
{
    Q_OBJECT

private slots:
    // Lengths are half lengths on both sides of the centre: hc=5 gives 13 - 5 = 8 to 13 + 5 = 18.
    // Over a square the size counts instead, with 4 at size 6 and 6 at size 9. pos=off moves the
    // contact by 8, to the left when upright (centre x 13 - 8 = 5, so 0 to 10) and downwards on a
    // quarter turn (centre y 11 + 8 = 19, so 14 to 24).
    void straight_data()
    {
        QTest::addColumn<int>("routine");
        addColumns();
        const char* const pen = "pen 1c #ff0000; ";
        // Serves the rows with the plain one-wide red pen; rows with another pen or with an empty
        // log call addRow directly.
        auto row = [pen](const char* name, int routine, const char* setup, const char* rest) {
            // addRow takes a printf-style format, so the name goes through "%s" and a percent sign
            // in it stays harmless. The + binds tighter than <<, which joins pen and rest into one
            // value before it is streamed into the last column.
            QTest::addRow("%s", name) << routine << QString::fromLatin1(setup) << QString::fromLatin1(pen) + QLatin1String(rest);
        };
        row("cross over a square", 1, "mask=1", "line 9,11,17,11 => 9,11,17,11");
        row("cross over a square of size 9 stays inside", 1, "mask=1 size=9", "line 7,11,19,11 => 7,11,19,11");
        // Literals can be streamed into a QString column, since Qt Test converts const char* to
        // QString. The wide pen also shortens the line: the half length falls from 4 to 3, giving
        // 10 to 16.
        QTest::addRow("cross over a square, wide pen") << 1 << "mask=1 wc=3"
                                                       << "pen 3c #ff0000; line 10,11,16,11 => 10,11,16,11";
        row("cross over a square, scaled", 1, "mask=1 es=1.5", "line 7,11,19,11 => 7,11,19,11");
        row("cross takes its length", 1, "mask=8 hc=5", "line 8,11,18,11 => 8,11,18,11");
        row("cross quarter", 1, "mask=8 hc=5 rot=90", "line 13,6,13,16 => 13,6,13,16");
        row("cross off", 1, "mask=8 hc=5 pos=off", "line 0,11,10,11 => 0,11,10,11");
        row("cross off quarter", 1, "mask=8 hc=5 pos=off rot=-90", "line 13,14,13,24 => 13,14,13,24");
        // The same ss=0.4 that suppresses the contact over a square or a VN below still draws with
        // mask=8, so the size limit depends on the mask.
        row("cross zoomed out over bars", 1, "mask=8 ss=0.4", "line 9,11,17,11 => 9,11,17,11");
        row("longitudinal", 2, "mask=8 hc=5", "line 13,6,13,16 => 13,6,13,16");
        row("longitudinal quarter", 2, "mask=8 hc=5 rot=270", "line 8,11,18,11 => 8,11,18,11");
        row("longitudinal off quarter", 2, "mask=8 hc=5 rot=90 pos=off", "line 8,19,18,19 => 8,19,18,19");
        row("longitudinal control unshifted", 2, "mask=8 hc=5 pos=control", "line 13,6,13,16 => 13,6,13,16");
        // With mask=17 the pen follows wf and not wc: wf=3 gives 3 at full scale, but at ss=0.5
        // the next row falls back to the contact width and gives 1.
        QTest::addRow("solid takes the frame width") << 2 << "mask=17 wf=3" << "pen 3c #ff0000; line 13,7,13,15 => 13,7,13,15";
        QTest::addRow("solid zoomed out: width case of the contact") << 2 << "mask=17 wf=3 ss=0.5"
                                                                      << "pen 1c #ff0000; line 13,7,13,15 => 13,7,13,15";
        // The text before the arrow is empty, so not even a pen may be set before the routine
        // gives up. The rhomb row shows that es and ss count together: 0.5 x 0.9 = 0.45 is too
        // small although neither factor alone goes below 0.5.
        QTest::addRow("square too small: nothing") << 1 << "mask=1 ss=0.4" << " => 0,0,0,0";
        QTest::addRow("rhomb too small: nothing") << 2 << "mask=3 es=0.5 ss=0.9" << " => 0,0,0,0";
        QTest::addRow("VN too small: nothing") << 1 << "mask=16 ss=0.4" << " => 0,0,0,0";
    }

    void straight()
    {
        // QFETCH looks a column up by the variable's name and checks its type, so these
        // declarations have to match the addColumn calls exactly.
        QFETCH(int, routine);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(contactLog(setup, routine), expected);
    }

    // The contact pen: width from the contact width, with the zoom case.
    void contactPen_data()
    {
        // Zooming out scales and rounds: 2 x 0.4 = 0.8 becomes 1 and 3 x 0.6 = 1.8 becomes 2.
        // Zooming in is not a plain product, as width 2 at ss=2 gives 3 and not 4. A width of 0
        // still yields a pen of 1.
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("pen");
        QTest::addRow("thin") << 1 << "mask=8" << "pen 1c #ff0000";
        QTest::addRow("thin zoomed out") << 1 << "mask=8 ss=0.9" << "pen 1c #ff0000";
        QTest::addRow("thin zoom 2") << 1 << "mask=8 ss=2" << "pen 2c #ff0000";
        QTest::addRow("wide zoom 0.4 is 1") << 1 << "mask=8 wc=2 ss=0.4" << "pen 1c #ff0000";
        QTest::addRow("wide zoom 0.6") << 2 << "mask=8 wc=3 ss=0.6" << "pen 2c #ff0000";
        QTest::addRow("wide zoom 2") << 2 << "mask=8 wc=2 ss=2" << "pen 3c #ff0000";
        QTest::addRow("none") << 1 << "mask=8 wc=0" << "pen 1c #ff0000";
        QTest::addRow("none zoomed out") << 1 << "mask=8 wc=0 ss=0.3" << "pen 1c #ff0000";
        // The slanted contacts come out wider than the straight ones when zoomed in: with wc=1 and
        // ss=2, routine 1 has pen 2 and routine 3 has pen 3. Routine 4 at ss=0.9 stays at 1, so
        // the addition does not show there.
        QTest::addRow("slanted adds 0.5") << 3 << "mask=8 wc=2 es=1.25" << "pen 3c #ff0000";
        QTest::addRow("slanted zoom 2") << 3 << "mask=8 ss=2" << "pen 3c #ff0000";
        QTest::addRow("slanted earthing thin zoomed out") << 4 << "mask=8 ss=0.9" << "pen 1c #ff0000";
    }

    void contactPen()
    {
        QFETCH(int, routine);
        QFETCH(QString, setup);
        QFETCH(QString, pen);
        // Only the text before the first "; " is kept, which is the pen call. Lines and end points
        // are dropped, so a change of geometry does not fail this test.
        QCOMPARE(contactLog(setup, routine).section(QStringLiteral("; "), 0, 0), pen);
    }

    // The line starts 6 from the centre on the axis and its tip lies 5 beyond the centre and 5
    // aside when hc=5. At rot=0 that is (13, 11 + 6) to (13 - 5, 11 - 5), or 13,17 to 8,6.
    // Mirroring changes only the sideways sign, so the tip moves to 18,6; rot=180 turns both
    // points about the centre.
    void diag30_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* rest) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QStringLiteral("pen 1c #ff0000; ") + QLatin1String(rest);
        };
        row("0", "mask=8 hc=5", "line 13,17,8,6 => 13,17,8,6");
        row("0 mirrored", "mask=8 hc=5 m=1", "line 13,17,18,6 => 13,17,18,6");
        row("45 as 0", "mask=8 hc=5 rot=45", "line 13,17,8,6 => 13,17,8,6");
        row("180", "mask=8 hc=5 rot=180", "line 13,5,18,16 => 13,5,18,16");
        row("-180 mirrored", "mask=8 hc=5 rot=-180 m=1", "line 13,5,8,16 => 13,5,8,16");
        row("-90", "mask=8 hc=5 rot=-90", "line 19,11,9,16 => 19,11,9,16");
        row("270 mirrored", "mask=8 hc=5 rot=270 m=1", "line 19,11,9,6 => 19,11,9,6");
        row("90", "mask=8 hc=5 rot=90", "line 7,11,17,6 => 7,11,17,6");
        row("-270 mirrored", "mask=8 hc=5 rot=-270 m=1", "line 7,11,17,16 => 7,11,17,16");
        // With mask=9 a second line runs 3 outwards from the start point, for example 13,17 to
        // 13,20. The reported end points remain those of the slanted line, so a caller that uses
        // them does not see the extension.
        row("one line extends at 0", "mask=9 hc=5", "line 13,17,8,6; line 13,17,13,20 => 13,17,8,6");
        row("one line extends at 180", "mask=9 hc=5 rot=180", "line 13,5,18,16; line 13,5,13,2 => 13,5,18,16");
        row("one line extends at -90", "mask=9 hc=5 rot=-90", "line 19,11,9,16; line 19,11,22,11 => 19,11,9,16");
        row("one line extends at 90", "mask=9 hc=5 rot=90", "line 7,11,17,6; line 7,11,4,11 => 7,11,17,6");
        // With mask=10 the tip is pulled back by 3 along the axis while the start stays: y goes
        // from 6 to 9 at rot=0, and x from 9 to 12 at rot=-90.
        row("circle-line offset at 0", "mask=10 hc=5", "line 13,17,8,9 => 13,17,8,9");
        row("circle-line offset at -90", "mask=10 hc=5 rot=-90", "line 19,11,12,16 => 19,11,12,16");
        row("circle-line offset at 90", "mask=10 hc=5 rot=90", "line 7,11,14,6 => 7,11,14,6");
        // The tip lies 4 from the centre in both directions although hc=5, so over a square the
        // length comes from the size here as well.
        row("square takes the size", "mask=1 hc=5", "line 13,17,9,7 => 13,17,9,7");
        // All x values are 8 less than in the first row. On the quarter turn y grows by 8 instead,
        // from 11 to 19 and from 6 to 14, and the reported end points move with the line.
        row("off", "mask=8 hc=5 pos=off", "line 5,17,0,6 => 5,17,0,6");
        row("off quarter", "mask=8 hc=5 pos=off rot=90", "line 7,19,17,14 => 7,19,17,14");
    }

    void diag30()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        // 3 selects drawCrossDiag30 in contactLog.
        QCOMPARE(contactLog(setup, 3), expected);
    }

    // The earthing contact starts on the opposite side from drawCrossDiag30 and only 5 from the
    // centre: 13,6 to 8,16 at rot=0 with hc=5. The stub of 3 outwards from the start, 13,6 to
    // 13,3, is drawn with mask=8 too and does not need mask=9.
    void diag30Ground_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* rest) {
            QTest::addRow("%s", name) << QString::fromLatin1(setup) << QStringLiteral("pen 1c #ff0000; ") + QLatin1String(rest);
        };
        row("0", "mask=8 hc=5", "line 13,6,8,16; line 13,6,13,3 => 13,6,8,16");
        row("0 mirrored", "mask=8 hc=5 m=1", "line 13,6,18,16; line 13,6,13,3 => 13,6,18,16");
        row("360", "mask=8 hc=5 rot=360", "line 13,6,8,16; line 13,6,13,3 => 13,6,8,16");
        row("45 as 0", "mask=8 hc=5 rot=45", "line 13,6,8,16; line 13,6,13,3 => 13,6,8,16");
        row("180", "mask=8 hc=5 rot=180", "line 13,16,18,6; line 13,16,13,19 => 13,16,18,6");
        row("180 mirrored", "mask=8 hc=5 rot=180 m=1", "line 13,16,8,6; line 13,16,13,19 => 13,16,8,6");
        row("90", "mask=8 hc=5 rot=90", "line 19,11,9,6; line 19,11,22,11 => 19,11,9,6");
        row("-270 mirrored", "mask=8 hc=5 rot=-270 m=1", "line 19,11,9,16; line 19,11,22,11 => 19,11,9,16");
        row("-90", "mask=8 hc=5 rot=-90", "line 7,11,17,16; line 7,11,4,11 => 7,11,17,16");
        row("270 mirrored", "mask=8 hc=5 rot=270 m=1", "line 7,11,17,6; line 7,11,4,11 => 7,11,17,6");
        row("circle-line offset at 90", "mask=10 hc=5 rot=90", "line 19,11,12,6; line 19,11,22,11 => 19,11,12,6");
        // Equal to the first row although pos=off is set; the other slanted contact would have
        // moved by 8.
        row("never shifted", "mask=8 hc=5 pos=off", "line 13,6,8,16; line 13,6,13,3 => 13,6,8,16");
    }

    void diag30Ground()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(contactLog(setup, 4), expected);
    }

    // The slanted contacts switch antialiasing off and leave it off; the
    // straight ones leave the host's setting.
    void contactAntialiasing()
    {
        // logOf is not used because the hint has to be set before the routine and read back after
        // it on the same painter.
        for (int routine = 1; routine <= 4; ++routine) {
            CSchTableKA_State d;
            applySetup(d, QStringLiteral("mask=8"));
            RecordingPaintDevice dev;
            QPainter p(&dev);
            // Switched on first, since a routine that turns it off could not be told from one that
            // leaves it alone if it started off.
            p.setRenderHint(QPainter::Antialiasing, true);
            // Left unset because the end points are only written to here and never compared.
            int v[4];
            if (routine == 1)
                d.drawCrossCross(&p, v, v + 1, v + 2, v + 3);
            else if (routine == 2)
                d.drawCrossLongitudial(&p, v, v + 1, v + 2, v + 3);
            else if (routine == 3)
                d.drawCrossDiag30(&p, v, v + 1, v + 2, v + 3);
            else
                d.drawCrossDiag30_Ground(&p, v, v + 1, v + 2, v + 3);
            const bool slanted = routine >= 3;
            // Has to be asked before end(), as the hint belongs to the painter's active state.
            QCOMPARE(p.testRenderHint(QPainter::Antialiasing), !slanted);
            p.end();
            // The first recorded call is checked as well, because the final hint alone would also
            // pass if a slanted routine switched antialiasing off only after drawing.
            QCOMPARE(dev.calls().first().antialiased(), !slanted);
        }
    }

    void arrowContacts_data()
    {
        QTest::addColumn<int>("direction");
        addColumns();
        // The fill is x, y, width, height, so 9,10,8,2 covers 9 to 17 by 10 to 12, and the four
        // lines outline the same box. The head follows on the bar's end: base at x = 17, tip at 17
        // + 4 = 21, half width 4 around y = 11.
        const QString bar = QStringLiteral(
            "fill 9,10,8,2 #ffff00; pen 1 #0000ff; line 9,10,17,10; line 17,10,17,12; line 9,12,17,12; "
            "line 9,10,9,12; pen 1 #0000ff miter; brush #ffff00; ");
        QTest::addRow("up at 0") << 4 << "" << bar + "poly 21,11 17,7 17,15";
        QTest::addRow("down at 0") << 5 << "" << bar + "poly 5,11 9,7 9,15";
        QTest::addRow("not shifted") << 4 << "pos=off" << bar + "poly 21,11 17,7 17,15";
        QTest::addRow("fill is not the selection") << 4 << "fsel=1" << bar + "poly 21,11 17,7 17,15";
        QTest::addRow("up at 90")
            << 4 << "rot=90"
            << "fill 12,7,2,8 #ffff00; pen 1 #0000ff; line 12,7,14,7; line 14,7,14,15; line 12,15,14,15; "
               "line 12,7,12,15; pen 1 #0000ff miter; brush #ffff00; poly 13,3 9,7 17,7";
        // wfm=0 removes only the filled bar; its outline stays and the head still gets the yellow
        // brush.
        QTest::addRow("frame mode 0: no fill")
            << 5 << "wfm=0"
            << "pen 1 #0000ff; line 9,10,17,10; line 17,10,17,12; line 9,12,17,12; line 9,10,9,12; "
               "pen 1 #0000ff miter; brush #ffff00; poly 5,11 9,7 9,15";
        // The head shrinks with es, from 4 to 2 in both length and half width (17 + 2 = 19, 11 - 2
        // = 9), while the bar keeps 1 on either side of the axis.
        QTest::addRow("half width at least 1")
            << 4 << "es=0.5 hc=8 wc=3"
            << "fill 9,10,8,2 #ffff00; pen 1 #0000ff; line 9,10,17,10; line 17,10,17,12; line 9,12,17,12; "
               "line 9,10,9,12; pen 1 #0000ff miter; brush #ffff00; poly 19,11 17,9 17,13";
    }

    void arrowContacts()
    {
        QFETCH(int, direction);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup,
                       [direction](CSchTableKA_State& s, QPainter* p) {
                           if (direction == 4)
                               s.drawCrossArrowUp(p);
                           else
                               s.drawCrossArrowDown(p);
                       }),
                 expected);
    }

    void arrowhead_data()
    {
        QTest::addColumn<int>("direction");
        addColumns();
        // The heads sit on the box 9,10 to 17,12 that arrowhead() passes in, with the tip 4
        // outside it: 17 + 4 = 21, 9 - 4 = 5, 10 - 4 = 6 and 12 + 4 = 16.
        const QString right = QStringLiteral("poly 21,11 17,7 17,15");
        const QString left = QStringLiteral("poly 5,11 9,7 9,15");
        const QString up = QStringLiteral("poly 13,6 9,10 17,10");
        const QString down = QStringLiteral("poly 13,16 9,12 17,12");
        const struct
        {
            const char* rot;
            // The pointers refer to the four strings above, which must outlive the loop that
            // dereferences them. Mirroring and swapping directions 4 and 5 both reverse the head,
            // so doing both gives the plain one again.
            const QString* heads[4]; // 4 plain, 5 plain, 4 mirrored, 5 mirrored
        } rows[] = {
            {"0", {&right, &left, &left, &right}},     {"45", {&right, &left, &left, &right}},
            {"180", {&left, &right, &right, &left}},   {"-180", {&left, &right, &right, &left}},
            {"90", {&up, &down, &down, &up}},          {"-270", {&up, &down, &down, &up}},
            {"-90", {&down, &up, &up, &down}},         {"270", {&down, &up, &up, &down}},
        };
        for (const auto& r : rows) {
            // i runs through the heads in table order: the remainder picks direction 4 or 5 and
            // the upper half is mirrored, so i = 3 is direction 5 mirrored. Eight rotations give
            // 32 rows.
            for (int i = 0; i < 4; ++i) {
                const int direction = 4 + i % 2;
                const bool m = i >= 2;
                QTest::addRow("%s, direction %d%s", r.rot, direction, m ? ", mirrored" : "")
                    << direction << QStringLiteral("rot=%1 m=%2").arg(r.rot).arg(int(m))
                    << QStringLiteral("pen 1 #0000ff miter; brush #ffff00; ") + *r.heads[i];
            }
        }
        QTest::addRow("wide") << 4 << "wc=3" << "pen 3 #0000ff miter; brush #ffff00; " + right;
        // Expects an empty log, so an unknown direction must not even set the pen or the brush.
        QTest::addRow("unknown direction") << 3 << "" << "";
    }

    void arrowhead()
    {
        QFETCH(int, direction);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        // The box is the same for all rotations; rot and m choose only the side on which the head
        // is put.
        QCOMPARE(logOf(setup, [direction](CSchTableKA_State& s, QPainter* p) { s.drawArrow_UpDown(p, 9, 10, 17, 12, direction); }),
                 expected);
    }

    // The mark is a short line parallel to the contact. At rot=0 it lies 2 from the horizontal
    // contact, at y = 11 - 2 = 9, and is 3 long, from x = 15 to 12. Mirroring puts it on the other
    // side at y = 13. At rot=180 the distance is 1 (y = 10) on the same side for both settings, so
    // the cases are not plain rotations of each other.
    void breakerMark_data()
    {
        QTest::addColumn<QLine>("contact");
        addColumns();
        const QLine h(9, 11, 17, 11);
        const QLine v(13, 7, 13, 15);
        auto row = [](const char* name, const QLine& c, const char* setup, const char* line) {
            // size=12 is added here, so the two rows written without this helper have to state
            // their own size or do without it.
            QTest::addRow("%s", name) << c << QStringLiteral("size=12 ") + QLatin1String(setup)
                                      << QStringLiteral("pen 4 #0000ff; ") + QLatin1String(line);
        };
        row("0 horizontal", h, "", "line 15,9,12,9");
        row("0 horizontal mirrored", h, "m=1", "line 15,13,12,13");
        row("0 vertical", v, "", "line 11,9,11,12");
        row("0 vertical mirrored", v, "m=1", "line 15,9,15,12");
        row("45 as 0", h, "rot=45", "line 15,9,12,9");
        row("180 horizontal", h, "rot=180", "line 15,10,12,10");
        row("180 horizontal mirrored", h, "rot=-180 m=1", "line 11,10,14,10");
        row("180 vertical", v, "rot=180", "line 15,13,15,10");
        row("180 vertical mirrored", v, "rot=180 m=1", "line 11,13,11,10");
        row("90 horizontal as 0", h, "rot=90", "line 15,9,12,9");
        row("90 horizontal mirrored as 0", h, "rot=-270 m=1", "line 15,13,12,13");
        row("90 vertical", v, "rot=90", "line 12,9,12,12");
        row("90 vertical mirrored", v, "rot=90 m=1", "line 12,13,12,10");
        row("-90 horizontal", h, "rot=-90", "line 11,13,14,13");
        row("-90 horizontal mirrored", h, "rot=270 m=1", "line 11,9,14,9");
        row("-90 vertical", v, "rot=-90", "line 15,13,15,10");
        row("-90 vertical mirrored", v, "rot=270 m=1", "line 15,9,15,12");
        QTest::addRow("zoomed out") << h << "size=12 ss=0.5" << "pen 2 #0000ff; line 16,10,13,10";
        // A contact of no length is still marked. Its x values are equal, so it is handled like
        // the vertical one: 2 to the left and 2 down from the start, which is -2,2. The mark is 1
        // long here, at the base size, rather than 3.
        QTest::addRow("zero contact") << QLine(0, 0, 0, 0) << "" << "pen 4 #0000ff; line -2,2,-2,3";
    }

    void breakerMark()
    {
        QFETCH(QLine, contact);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup,
                       [contact](CSchTableKA_State& s, QPainter* p) {
                           s.drawDisconnectorCircuitBreaker(p, 1, contact.x1(), contact.y1(), contact.x2(), contact.y2());
                       }),
                 expected);
    }

    void breakerMark30_data()
    {
        QTest::addColumn<QLine>("knife");
        addColumns();
        auto row = [](const char* name, const QLine& k, const char* setup, const char* line) {
            // An empty line text means that nothing is drawn, so the pen prefix is dropped too and
            // the expected log is empty.
            QTest::addRow("%s", name) << k << QString::fromLatin1(setup)
                                      << (*line ? QStringLiteral("pen 4 #0000ff; ") + QLatin1String(line) : QString());
        };
        // The knife is what drawCrossDiag30 reports for hc=5 at the same rotation, here 13,17 to
        // 8,6. The rows also pass the opposite lean, because the side of the tip selects a
        // different mark: tip left gives 9,11 to 8,8, tip right gives 13,19 to 14,18.
        row("0, tip left", QLine(13, 17, 8, 6), "", "line 9,11,8,8");
        row("0, tip right", QLine(13, 17, 18, 6), "", "line 13,19,14,18");
        row("0 mirrored, tip right", QLine(13, 17, 18, 6), "m=1", "line 17,11,18,8");
        row("0 mirrored, tip left", QLine(18, 17, 13, 6), "m=1", "line 18,19,17,18");
        row("360", QLine(13, 17, 8, 6), "rot=360", "line 9,11,8,8");
        row("180, tip right", QLine(13, 5, 18, 16), "rot=180", "line 18,14,17,11");
        row("180, tip left", QLine(13, 5, 8, 16), "rot=180", "line 12,4,13,3");
        row("-180 mirrored, tip left", QLine(13, 5, 8, 16), "rot=-180 m=1", "line 8,14,9,11");
        row("-180 mirrored, tip right", QLine(13, 5, 18, 16), "rot=-180 m=1", "line 14,4,13,3");
        row("-90, tip below", QLine(19, 11, 9, 16), "rot=-90", "line 9,18,11,17");
        row("-90, tip above", QLine(19, 11, 9, 6), "rot=-90", "line 11,11,9,8");
        row("270 mirrored, tip below", QLine(19, 11, 9, 16), "rot=270 m=1", "line 19,9,19,11");
        row("270 mirrored, tip above", QLine(19, 11, 9, 6), "rot=270 m=1", "line 9,4,13,6");
        row("90, tip above", QLine(7, 11, 17, 6), "rot=90", "line 17,4,14,6");
        row("90, tip below", QLine(7, 11, 17, 16), "rot=90", "line 8,16,7,14");
        row("-270 mirrored, tip above", QLine(7, 11, 17, 6), "rot=-270 m=1", "line 7,13,8,11");
        row("-270 mirrored, tip below", QLine(7, 11, 17, 16), "rot=-270 m=1", "line 17,18,14,16");
        // Unlike drawDisconnectorCircuitBreaker, which takes 45 as 0, this routine has no fallback
        // for a rotation it does not know.
        row("45 draws nothing", QLine(13, 17, 8, 6), "rot=45", "");
    }

    void breakerMark30()
    {
        QFETCH(QLine, knife);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup,
                       [knife](CSchTableKA_State& s, QPainter* p) {
                           s.drawDisconnectorCircuitBreaker_30(p, knife.x1(), knife.y1(), knife.x2(), knife.y2());
                       }),
                 expected);
    }

    void fuse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QLine>("contact");
        addColumns();
        const char* const pen = "pen 1 #0000ff; ";
        auto row = [pen](const char* name, int kind, const QLine& c, const char* setup, const char* lines) {
            QTest::addRow("%s", name) << kind << c << QString::fromLatin1(setup) << QString::fromLatin1(pen) + QLatin1String(lines);
        };
        row("straight horizontal", 1, QLine(9, 11, 17, 11), "",
            "line 9,14,17,14; line 9,8,17,8; line 9,14,9,8; line 17,14,17,8");
        row("straight vertical", 1, QLine(13, 7, 13, 15), "rot=90",
            "line 10,7,10,15; line 16,7,16,15; line 10,7,16,7; line 10,15,16,15");
        // The long sides are the knife moved by (-5, +5) and (+5, -5): 13,17 to 8,6 becomes 8,22
        // to 3,11 and 18,12 to 13,1. The lean comes from the points passed in, which is why
        // mirroring and rot=180 share this text.
        const char* const slanted = "line 8,22,3,11; line 18,12,13,1; line 8,22,18,12; line 3,11,13,1";
        row("slanted 0", 2, QLine(13, 17, 8, 6), "", slanted);
        row("slanted 0 mirrored keeps its lean", 2, QLine(13, 17, 8, 6), "m=1", slanted);
        row("slanted 180", 2, QLine(13, 17, 8, 6), "rot=180", slanted);
        // On a quarter turn the two offsets have equal signs, (+5, +5) and (-5, -5), so 7,11
        // becomes 12,16 and 2,6.
        const char* const turned = "line 12,16,22,11; line 2,6,12,1; line 12,16,2,6; line 22,11,12,1";
        row("slanted 90", 2, QLine(7, 11, 17, 6), "rot=90", turned);
        row("slanted 270", 2, QLine(7, 11, 17, 6), "rot=270", turned);
        row("slanted -90 as 270", 2, QLine(7, 11, 17, 6), "rot=-90", turned);
        row("slanted -270 as 90", 2, QLine(7, 11, 17, 6), "rot=-270", turned);
        // The contact is a null QLine, yet the rectangle lies around 13,11, so this kind takes its
        // position from the drawer and ignores the end points.
        QTest::addRow("any other kind: the rectangle mask")
            << 0 << QLine() << ""
            << "pen 1c #0000ff; line 13,1,13,5; line 13,17,13,21; fill 10,5,6,12 #ffff00; line 10,5,16,5; "
               "line 16,5,16,17; line 10,17,16,17; line 10,5,10,17";
    }

    void fuse()
    {
        QFETCH(int, kind);
        QFETCH(QLine, contact);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup,
                       [kind, contact](CSchTableKA_State& s, QPainter* p) {
                           s.drawDisconnectorFuse(p, kind, contact.x1(), contact.y1(), contact.x2(), contact.y2());
                       }),
                 expected);
    }

    // With hc=8 the shaft takes 4 and the head another 4: from 13 to 9, then a tip at 5, with half
    // width 2. Kind 2 starts where kind 1 ends, at 13 - 8 = 5. The pen is the contact width plus
    // 1.
    void arrow_data()
    {
        QTest::addColumn<int>("kind");
        addColumns();
        const char* const pen = "pen 2 #0000ff miter; ";
        auto row = [pen](const char* name, int kind, const char* setup, const char* rest) {
            QTest::addRow("%s", name) << kind << QStringLiteral("hc=8 ") + QLatin1String(setup)
                                      << QString::fromLatin1(pen) + QLatin1String(rest);
        };
        row("0 left", 1, "", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        row("0 left beyond the knife", 2, "", "line 5,11,1,11; brush #0000ff; poly 1,9 -3,11 1,13");
        row("0 mirrored right", 1, "m=1", "line 13,11,17,11; brush #0000ff; poly 17,9 21,11 17,13");
        row("360 as 0", 1, "rot=360", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        row("180 right", 1, "rot=180", "line 13,11,17,11; brush #0000ff; poly 17,9 21,11 17,13");
        row("180 mirrored left", 1, "rot=180 m=1", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        row("-180 mirrored left", 1, "rot=-180 m=1", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        row("-90 down", 1, "rot=-90", "line 13,11,13,15; brush #0000ff; poly 11,15 13,19 15,15");
        row("270 down beyond", 2, "rot=270", "line 13,19,13,23; brush #0000ff; poly 11,23 13,27 15,23");
        // Upward heads list their corners from right to left and downward ones from left to right.
        // The outline is the same, but the text comparison depends on that order.
        row("-90 mirrored up", 1, "rot=-90 m=1", "line 13,11,13,7; brush #0000ff; poly 15,7 13,3 11,7");
        row("90 up", 1, "rot=90", "line 13,11,13,7; brush #0000ff; poly 15,7 13,3 11,7");
        row("-270 mirrored down", 1, "rot=-270 m=1", "line 13,11,13,15; brush #0000ff; poly 11,15 13,19 15,15");
        row("-180 right", 1, "rot=-180", "line 13,11,17,11; brush #0000ff; poly 17,9 21,11 17,13");
        row("45 as 0", 1, "rot=45", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        row("90 mirrored down", 1, "rot=90 m=1", "line 13,11,13,15; brush #0000ff; poly 11,15 13,19 15,15");
        row("-90 mirrored up beyond", 2, "rot=-90 m=1", "line 13,3,13,-1; brush #0000ff; poly 15,-1 13,-5 11,-1");
        row("not shifted", 1, "pos=off", "line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13");
        QTest::addRow("width from contact width + 1")
            << 1 << "hc=8 wc=2" << "pen 3 #0000ff miter; line 13,11,9,11; brush #0000ff; poly 9,9 5,11 9,13";
    }

    void arrow()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [kind](CSchTableKA_State& s, QPainter* p) { s.drawArrow(p, kind); }), expected);
    }

    // These arrows point the opposite way from drawArrow at the same rotation, and the shaft runs
    // 10 through to the tip, 13 to 23, with the head laid over its last 4. Kind 2 is the same
    // arrow moved back by 4, from 9 to 19.
    void arrow398_data()
    {
        QTest::addColumn<int>("kind");
        addColumns();
        auto row = [](const char* name, int kind, const char* setup, const char* rest) {
            QTest::addRow("%s", name) << kind << QStringLiteral("hc=8 ") + QLatin1String(setup)
                                      << QStringLiteral("pen 2 #0000ff miter; ") + QLatin1String(rest);
        };
        row("0 right", 1, "", "line 13,11,23,11; brush #0000ff; poly 19,9 23,11 19,13");
        row("0 right beside the knife", 2, "", "line 9,11,19,11; brush #0000ff; poly 15,9 19,11 15,13");
        row("0 mirrored left", 1, "m=1", "line 13,11,3,11; brush #0000ff; poly 7,9 3,11 7,13");
        row("0 mirrored left beside", 2, "m=1", "line 17,11,7,11; brush #0000ff; poly 11,9 7,11 11,13");
        row("180 left", 1, "rot=180", "line 13,11,3,11; brush #0000ff; poly 7,9 3,11 7,13");
        row("-180 mirrored right", 1, "rot=-180 m=1", "line 13,11,23,11; brush #0000ff; poly 19,9 23,11 19,13");
        row("45 right", 1, "rot=45", "line 13,11,23,11; brush #0000ff; poly 19,9 23,11 19,13");
        row("90 down", 1, "rot=90", "line 13,11,13,21; brush #0000ff; poly 11,17 13,21 15,17");
        row("-270 down beside", 2, "rot=-270", "line 13,7,13,17; brush #0000ff; poly 11,13 13,17 15,13");
        row("90 mirrored up", 1, "rot=90 m=1", "line 13,11,13,1; brush #0000ff; poly 11,5 13,1 15,5");
        row("-90 up", 1, "rot=-90", "line 13,11,13,1; brush #0000ff; poly 11,5 13,1 15,5");
        row("270 mirrored down", 1, "rot=270 m=1", "line 13,11,13,21; brush #0000ff; poly 11,17 13,21 15,17");
        row("180 left beside", 2, "rot=180", "line 17,11,7,11; brush #0000ff; poly 11,9 7,11 11,13");
        row("-90 up beside", 2, "rot=-90", "line 13,15,13,5; brush #0000ff; poly 11,9 13,5 15,9");
    }

    void arrow398()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [kind](CSchTableKA_State& s, QPainter* p) { s.drawArrow_398(p, kind); }), expected);
    }

    // The arrow starts 10 beside the centre, at 13 - 10 = 3, and runs 8 along its direction: shaft
    // from y = 11 to 15, tip at 19. Mirroring moves it to the other side, x = 23, but does not
    // reverse the direction.
    void arrowCross_data()
    {
        addColumns();
        auto row = [](const char* name, const char* setup, const char* rest) {
            QTest::addRow("%s", name) << QStringLiteral("hc=8 ") + QLatin1String(setup)
                                      << QStringLiteral("pen 2 #0000ff miter; ") + QLatin1String(rest);
        };
        row("0", "", "line 3,11,3,15; brush #0000ff; poly 1,15 3,19 5,15");
        row("0 mirrored", "m=1", "line 23,11,23,15; brush #0000ff; poly 21,15 23,19 25,15");
        row("45 as 0", "rot=45", "line 3,11,3,15; brush #0000ff; poly 1,15 3,19 5,15");
        row("180", "rot=180", "line 23,11,23,7; brush #0000ff; poly 21,7 23,3 25,7");
        row("-180 mirrored", "rot=-180 m=1", "line 3,11,3,7; brush #0000ff; poly 1,7 3,3 5,7");
        row("90", "rot=90", "line 13,21,17,21; brush #0000ff; poly 17,19 21,21 17,23");
        row("-270 mirrored", "rot=-270 m=1", "line 13,1,17,1; brush #0000ff; poly 17,-1 21,1 17,3");
        row("-90", "rot=-90", "line 13,1,9,1; brush #0000ff; poly 9,-1 5,1 9,3");
        row("270 mirrored", "rot=270 m=1", "line 13,21,9,21; brush #0000ff; poly 9,19 5,21 9,23");
    }

    void arrowCross()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawArrowCross(p); }), expected);
    }

    // A chevron is two lines meeting at a tip, with arms reaching 4 along and 4 across. Kind 3 has
    // its tips 5 from the centre pointing outwards, so a half turn leaves the text unchanged. Kind
    // 2 points both the same way with tips 7 apart, at y = 9 and 16, and turning it by 180 moves
    // them to 6 and 13.
    void trolleys_data()
    {
        QTest::addColumn<int>("kind");
        addColumns();
        const char* const pen = "pen 1 #0000ff; ";
        auto row = [pen](const char* name, int kind, const char* setup, const char* lines) {
            QTest::addRow("%s", name) << kind << QString::fromLatin1(setup) << QString::fromLatin1(pen) + QLatin1String(lines);
        };
        const char* const ends = "line 13,16,9,12; line 13,16,17,12; line 13,6,9,10; line 13,6,17,10";
        row("both ends 0", 3, "", ends);
        row("both ends 360", 3, "rot=360", ends);
        row("both ends 180", 3, "rot=-180", ends);
        const char* const endsTurned = "line 8,11,12,7; line 8,11,12,15; line 18,11,14,7; line 18,11,14,15";
        row("both ends 90", 3, "rot=90", endsTurned);
        row("both ends -90", 3, "rot=270", endsTurned);
        row("same way 0", 2, "", "line 9,5,13,9; line 17,5,13,9; line 9,12,13,16; line 17,12,13,16");
        row("same way 180", 2, "rot=180", "line 9,10,13,6; line 17,10,13,6; line 9,17,13,13; line 17,17,13,13");
        row("same way 90", 2, "rot=-270", "line 11,7,7,11; line 11,15,7,11; line 18,7,14,11; line 18,15,14,11");
        row("same way -90", 2, "rot=-90", "line 15,7,19,11; line 15,15,19,11; line 8,7,12,11; line 8,15,12,11");
        // The kinds 1, 0, 7 and 5 in these rows all give the pair with tips 4 apart, at y = 15 and
        // 11, so the routine does not reject a number other than 2 or 3.
        row("centre 0", 1, "", "line 9,11,13,15; line 17,11,13,15; line 9,7,13,11; line 17,7,13,11");
        row("centre 180", 0, "rot=180", "line 9,11,13,7; line 17,11,13,7; line 9,15,13,11; line 17,15,13,11");
        row("centre 90", 7, "rot=90", "line 13,7,9,11; line 13,15,9,11; line 17,7,13,11; line 17,15,13,11");
        row("centre -90", 5, "rot=-90", "line 13,7,17,11; line 13,15,17,11; line 9,7,13,11; line 9,15,13,11");
        row("not shifted", 3, "pos=off", ends);
        // Here 45 is not taken as 0, and no pen is set either.
        QTest::addRow("45 draws nothing") << 3 << "rot=45" << "";
        QTest::addRow("es x ss 0.45 draws nothing") << 3 << "ss=0.45" << "";
        // 0.5 is still drawn while 0.45 above is not. The width is damped strongly when zoomed
        // out: wf=9 gives pen 2, where scaling alone would give 4.5.
        QTest::addRow("es x ss 0.5: square root of the width")
            << 3 << "ss=0.5 wf=9" << "pen 2 #0000ff; " + QString::fromLatin1(ends);
        QTest::addRow("selection: its colour, frame width + 1")
            << 3 << "bsel=1 wf=2" << "pen 3 #ff00ff; " + QString::fromLatin1(ends);
        // The frame #f0f000 is close to the yellow fill and would hardly show, so the pen becomes
        // #303000. The last row keeps the same frame over black, which shows that nearness to the
        // fill decides and not the frame's own brightness.
        QTest::addRow("frame like a light fill: darker")
            << 3 << "frame=#f0f000" << "pen 1 #303000; " + QString::fromLatin1(ends);
        QTest::addRow("frame like a dark fill: lighter")
            << 3 << "frame=#202000 fill=#101000" << "pen 1 #ffff80; " + QString::fromLatin1(ends);
        QTest::addRow("frame unlike the fill: kept")
            << 3 << "frame=#f0f000 fill=#000000" << "pen 1 #f0f000; " + QString::fromLatin1(ends);
    }

    void trolleys()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [kind](CSchTableKA_State& s, QPainter* p) { s.drawTrolleys(p, kind); }), expected);
    }
};

// The .moc include has to stay in this file, after the class: the class is defined in a .cpp, and
// the meta-object code generated for it needs the full definition.
QTEST_MAIN(TestKADrawerContacts)
#include "tst_kadrawer_contacts.moc"
