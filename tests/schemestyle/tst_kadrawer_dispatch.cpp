// drawState: which routines it calls for an element type, apparatus type,
// mask and contact (compared with the routines called one by one on the same
// drawer), and whole drawings of built-in records checked pixel by pixel.
#include "cschtableka_library.h"
#include "cschtableka_state.h"

#include "kadrawer_testutil.h"

#include <QImage>
#include <QtTest>

namespace {

// Calls the named routines in order, as drawState would: a contact hands its
// end points (from 0s) to the marks after it.
void callRoutines(CSchTableKA_State& s, QPainter* p, const QStringList& names)
{
    // drawCrossCross, drawCrossLongitudial and the two Diag30 routines fill these through
    // pointers, and the fuse and breaker marks read them. "solidline" passes null pointers and
    // leaves them alone, so the conductor line of mask 17 hands no end points to a later mark.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // List order is call order, so a contact name has to stand before the mark that uses its end
    // points. An unknown name ends the program through qFatal; otherwise a misspelt name would
    // just leave its calls out of the expected log.
    for (const QString& n : names) {
        if (n == "sliding") s.drawSlidingSwitch(p);
        else if (n == "fakecim") s.drawFakeCIMSwitch(p);
        else if (n == "ground") s.drawGroundDisconnector(p);
        else if (n == "square") s.drawMaskSquare(p);
        else if (n == "circle") s.drawMaskCircle(p);
        else if (n == "rectangle") s.drawMaskRectangle(p);
        else if (n == "hexagon") s.drawMaskHexagonCylinder(p);
        else if (n == "rhomb") s.drawMaskRhombVN(p);
        else if (n == "lines") s.drawMaskDisconnectLines(p);
        else if (n == "linecross") s.drawMaskDisconnectLine_Cross(p);
        else if (n == "circleline") s.drawMaskDisconnectCircleLine(p);
        else if (n == "circlelineground") s.drawMaskDisconnectCircleLine_Ground(p);
        else if (n == "solidline") s.drawCrossLongitudial(p, nullptr, nullptr, nullptr, nullptr);
        else if (n == "cross") s.drawCrossCross(p, &x1, &y1, &x2, &y2);
        else if (n == "longitudinal") s.drawCrossLongitudial(p, &x1, &y1, &x2, &y2);
        else if (n == "diag") s.drawCrossDiag30(p, &x1, &y1, &x2, &y2);
        else if (n == "diagground") s.drawCrossDiag30_Ground(p, &x1, &y1, &x2, &y2);
        else if (n == "arrowup") s.drawCrossArrowUp(p);
        else if (n == "arrowdown") s.drawCrossArrowDown(p);
        else if (n == "fuse1") s.drawDisconnectorFuse(p, 1, x1, y1, x2, y2);
        else if (n == "fuse2") s.drawDisconnectorFuse(p, 2, x1, y1, x2, y2);
        else if (n == "breaker") s.drawDisconnectorCircuitBreaker(p, 1, x1, y1, x2, y2);
        else if (n == "breaker30") s.drawDisconnectorCircuitBreaker_30(p, x1, y1, x2, y2);
        else if (n == "arrow1") s.drawArrow(p, 1);
        else if (n == "arrow2") s.drawArrow(p, 2);
        else if (n == "arrow398_1") s.drawArrow_398(p, 1);
        else if (n == "arrow398_2") s.drawArrow_398(p, 2);
        else if (n == "arrowcross") s.drawArrowCross(p);
        else qFatal("unknown routine %s", qPrintable(n));
    }
}

// The built-in record of a set in a state, drawn as the editor's preview
// draws it (48 x 48, scales 1, voltage-class colours purple) at a rotation.
QImage drawBuiltIn(const char* set, int state, int rotation)
{
    // The table is a local that lives until the function returns, so the record pointer is used
    // only while its table exists.
    CSchTableKA_Library table;
    Style_TableKA_struct* record = table.getStyleTableKA(QLatin1String(set), state);
    QImage image(48, 48, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. White makes the background testable and is one of the
    // three colours the final scan accepts.
    image.fill(Qt::white);
    // A null image reports that no record was found; builtInPixels checks isNull before it reads a
    // pixel.
    if (!record)
        return QImage();
    CSchTableKA_State d;
    // The record goes in first: this is the one call that receives it, and the voltage-class flags
    // tested below are read back from the drawer.
    d.setStyleKA(record);
    d.setSize(48, 48);
    d.setElementScale(1.0f);
    d.setSchemeScale(1.0f);
    d.setRotation(rotation);
    d.mirror = false;
    d.setDistance(2);
    const QColor voltageClass(128, 0, 128);
    // A colour is replaced only where its flag is set. A flagged part comes out purple, the letter
    // p of the pixel table, while an unflagged part keeps the colour it had, which is how red can
    // appear.
    if (d.colorCrossVoltageClass)
        d.colorCross = voltageClass;
    if (d.colorFrameVoltageClass)
        d.colorFrame = voltageClass;
    if (d.colorFillVoltageClass)
        d.colorFill = voltageClass;
    QPainter p(&image);
    d.drawState(&p);
    // Painting ends before the image is returned, so that no painter is still active on it.
    p.end();
    return image;
}

} // namespace

// The dispatch rows compare two logs of painter calls and so need no coordinates. The pixel rows
// cover what equal logs cannot show: a routine that draws the wrong thing does so in both runs and
// would still compare equal.
class TestKADrawerDispatch : public QObject
{
    Q_OBJECT

private slots:
    // setup holds key=value pairs for the drawer, and routines holds names known to callRoutines,
    // separated by spaces and in the expected order. An empty routines string means that nothing
    // may be drawn.
    void dispatch_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("routines");

        // underlay by element type
        QTest::addRow("et 20: withdrawable part") << "et=20 mask=1" << "sliding square";
        QTest::addRow("et 21") << "et=21 mask=1 Y=26" << "sliding square";
        // The list can be empty although mask 1 is set, because the square routine too draws
        // nothing in frame mode 0 when there is no selection border.
        QTest::addRow("et 21, frame mode 0 leaves the connectors out") << "et=21 mask=1 wfm=0" << "";
        QTest::addRow("et 22") << "et=22 mask=8" << "sliding lines";
        QTest::addRow("et 4: connectors and conductor") << "et=4 ka=4 mask=17 Y=26" << "sliding fakecim solidline lines";
        // The earthing rows use height 44 with centre Y 28, the same centre that
        // recordTypeSelectsTheUnderlay gets from setSize(26, 44) for an earthing record.
        QTest::addRow("et 5: earthing") << "et=5 ka=5 mask=8 H=44 Y=28" << "ground lines";
        QTest::addRow("et 8: earthing") << "et=8 ka=8 mask=8 H=44 Y=28" << "ground lines";
        QTest::addRow("et 23: none") << "et=23 mask=2" << "rectangle";
        QTest::addRow("et -1: none") << "et=-1 mask=1" << "square";

        // mask by code
        QTest::addRow("mask 0 draws none, contact still") << "mask=0 cross=1" << "cross";
        // Codes 3 and 16, 6 and 7, 8 and 9, and 14 and 15 share a routine in pairs, so the routine
        // has to tell them apart from the mask value. For 10 to 13 the apparatus type decides: the
        // rows with ka 3 and 7 expect circleline, those with 5 and 8 circlelineground.
        QTest::addRow("mask 1") << "mask=1" << "square";
        QTest::addRow("mask 2") << "mask=2" << "rectangle";
        QTest::addRow("mask 3") << "mask=3" << "rhomb";
        QTest::addRow("mask 4") << "mask=4" << "circle";
        QTest::addRow("mask 5 draws none") << "mask=5 cross=2" << "longitudinal";
        QTest::addRow("mask 6") << "mask=6" << "hexagon";
        QTest::addRow("mask 7") << "mask=7" << "hexagon";
        QTest::addRow("mask 8") << "mask=8" << "lines";
        QTest::addRow("mask 9") << "mask=9" << "lines";
        QTest::addRow("mask 10") << "mask=10 ka=3" << "circleline";
        QTest::addRow("mask 11 earthing") << "mask=11 ka=5" << "circlelineground";
        QTest::addRow("mask 12 short-circuiting") << "mask=12 ka=8" << "circlelineground";
        QTest::addRow("mask 13") << "mask=13 ka=7" << "circleline";
        QTest::addRow("mask 14") << "mask=14" << "linecross";
        QTest::addRow("mask 15") << "mask=15" << "linecross";
        QTest::addRow("mask 16") << "mask=16" << "rhomb";
        // Mask 17 draws a longitudinal line of its own before the bars. That line is part of the
        // mask, so a contact code still adds its contact afterwards, as the next row shows.
        QTest::addRow("mask 17: contact line, then bars") << "mask=17" << "solidline lines";
        QTest::addRow("mask 17, then its own cross") << "mask=17 cross=1" << "solidline lines cross";
        QTest::addRow("mask 18 draws none") << "mask=18 cross=1" << "cross";
        QTest::addRow("mask -1 draws none") << "mask=-1" << "";

        // contact by code
        QTest::addRow("contact 1") << "mask=8 cross=1" << "lines cross";
        QTest::addRow("contact 2") << "mask=8 cross=2" << "lines longitudinal";
        // The slanted contact has a separate earthing form for ka 5 and 8. Of these two, ka 8 also
        // gets an arrow mark after the contact.
        QTest::addRow("contact 3") << "mask=8 cross=3 ka=3" << "lines diag";
        QTest::addRow("contact 3 earthing") << "mask=8 cross=3 ka=5" << "lines diagground";
        QTest::addRow("contact 3 short-circuiting") << "mask=8 cross=3 ka=8" << "lines diagground arrow398_2";
        // ka 2 and ka 7 add marks to contacts 1 to 3 in the rows below; here they show that
        // contacts 4 to 6 get none.
        QTest::addRow("contact 4, no marks") << "mask=8 cross=4 ka=2" << "lines arrowup";
        QTest::addRow("contact 5, no marks") << "mask=8 cross=5 ka=7" << "lines arrowdown";
        QTest::addRow("contact 6 draws none") << "mask=8 cross=6 ka=2" << "lines";

        // marks by apparatus type, element type and contact
        QTest::addRow("ka 7, cross, fuse element") << "ka=7 et=23 cross=1" << "cross fuse1";
        // For ka 7 the element type can override the usual arrow. Type 23 gives a fuse, with
        // argument 1 for contacts 1 and 2 and argument 2 for the slanted one; type 24 gives no
        // mark; type 2 changes only the longitudinal contact, to a breaker mark.
        QTest::addRow("ka 7, cross, et 24") << "ka=7 et=24 cross=1" << "cross";
        QTest::addRow("ka 7, cross") << "ka=7 et=7 cross=1" << "cross arrowcross";
        QTest::addRow("ka 7, cross, et 2") << "ka=7 et=2 cross=1" << "cross arrowcross";
        QTest::addRow("ka 7, longitudinal, fuse element") << "ka=7 et=23 cross=2" << "longitudinal fuse1";
        QTest::addRow("ka 7, longitudinal, et 2: breaker mark") << "ka=7 et=2 cross=2" << "longitudinal breaker";
        QTest::addRow("ka 7, longitudinal, et 24") << "ka=7 et=24 cross=2" << "longitudinal";
        QTest::addRow("ka 7, longitudinal") << "ka=7 et=7 cross=2" << "longitudinal arrow1";
        QTest::addRow("ka 7, slanted, fuse element") << "ka=7 et=23 cross=3" << "diag fuse2";
        QTest::addRow("ka 7, slanted, et 24") << "ka=7 et=24 cross=3" << "diag";
        QTest::addRow("ka 7, slanted, et 2") << "ka=7 et=2 cross=3" << "diag arrow2";
        QTest::addRow("ka 7, slanted") << "ka=7 cross=3" << "diag arrow2";
        // ka 2 uses one breaker routine for contacts 1 and 2 and another for the slanted contact.
        // Mirroring and a quarter turn do not change that choice.
        QTest::addRow("ka 2, cross") << "ka=2 cross=1" << "cross breaker";
        QTest::addRow("ka 2, longitudinal") << "ka=2 cross=2" << "longitudinal breaker";
        QTest::addRow("ka 2, slanted") << "ka=2 cross=3" << "diag breaker30";
        QTest::addRow("ka 2, slanted, mirrored at 90") << "ka=2 cross=3 m=1 rot=90" << "diag breaker30";
        QTest::addRow("ka 8, cross") << "ka=8 cross=1" << "cross arrowcross";
        QTest::addRow("ka 8, longitudinal") << "ka=8 cross=2" << "longitudinal arrow398_1";
        QTest::addRow("ka 1, no marks") << "ka=1 cross=1 mask=1" << "square cross";
        QTest::addRow("ka 3, no marks") << "ka=3 cross=2" << "longitudinal";
        // At scale 0.4 the contact leaves the end points at 0, and callRoutines passes those zeros
        // on to the breaker mark. drawState must start from zeros as well for the two logs to
        // agree.
        QTest::addRow("ka 2, contact not drawn: marks at (0, 0)")
            << "ka=2 mask=1 cross=1 ss=0.4" << "square cross breaker";
        QTest::addRow("ka 2, contact 0: nothing more") << "ka=2 cross=0 mask=8" << "lines";
        // Combines conditions tested singly above. Type 21 is neither 23, 24 nor 2, so ka 7 with a
        // slanted contact ends in the usual arrow2.
        QTest::addRow("everything, quarter turn, withdrawn")
            << "et=21 ka=7 mask=9 cross=3 rot=-90 pos=off m=1 dist=3" << "sliding lines diag arrow2";
    }

    // Both logs start from the same setup string, one going through drawState and the other
    // through callRoutines. They record painter calls, not routine names, so order and coordinates
    // count, while a call that paints nothing leaves no trace.
    void dispatch()
    {
        QFETCH(QString, setup);
        QFETCH(QString, routines);
        const QString actual = logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawState(p); });
        // Without SkipEmptyParts an empty string would split into one empty name, and callRoutines
        // would stop the program on it.
        const QString expected = logOf(setup, [&routines](CSchTableKA_State& s, QPainter* p) {
            callRoutines(s, p, routines.split(' ', Qt::SkipEmptyParts));
        });
        QCOMPARE(actual, expected);
        // Two empty logs are equal, so a row that names routines must also prove that something
        // was drawn. Rows with an empty list are exempt.
        if (!routines.isEmpty())
            QVERIFY(!actual.isEmpty());
    }

    void drawStateChangesNoField()
    {
        CSchTableKA_State d;
        // Uses the off position, a quarter turn, mask 17, a slanted contact and a mark, so that
        // drawing passes through code that shifts the centre or switches pens and colours. A shift
        // written back to the drawer would show up in centerX or centerY.
        applySetup(d, QStringLiteral("et=21 ka=7 mask=17 cross=3 rot=90 pos=off"));
        const CSchTableKA_State before = d;
        RecordingPaintDevice dev;
        QPainter p(&dev);
        d.drawState(&p);
        d.drawTrolleys(&p, 3);
        p.end();
        QCOMPARE(d.centerX, before.centerX);
        QCOMPARE(d.centerY, before.centerY);
        QCOMPARE(d.elementType, before.elementType);
        QCOMPARE(d.maskValue, before.maskValue);
        QCOMPARE(d.crossValue, before.crossValue);
        QCOMPARE(d.widthCross, before.widthCross);
        QCOMPARE(d.colorFrame, before.colorFrame);
    }

    // The type of the record picks the underlay when the host sets no
    // element type of its own.
    void recordTypeSelectsTheUnderlay()
    {
        CSchTableKA_Library table;
        // No element type is set on the drawer here, so the record alone has to select the
        // earthing underlay.
        Style_TableKA_struct* record = table.getStyleTableKA(QStringLiteral("GroundDisconnector"), 2);
        QVERIFY(record);
        CSchTableKA_State d;
        d.setStyleKA(record);
        d.setSize(26, 44);
        d.setRotation(0);
        // The centre is not the plain middle of 26 x 44, which would be (13, 22), but lies 6
        // lower. The coordinates in the log checks below all build on Y = 28.
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(13, 28));
        RecordingPaintDevice dev;
        QPainter p(&dev);
        d.drawState(&p);
        p.end();
        // The checks pin both ends of the log and leave the middle open. At the end come the mask
        // bars at 28 + 9 = 37 and 28 - 9 = 19, lower bar first as for earthing, then the contact
        // from 13 - 6 to 13 + 6 at Y 28.
        const QString log = drawLog(dev);
        // earth bars first, then the bars of the mask and the open contact
        QVERIFY2(log.startsWith(QLatin1String("pen 1c #ff0000; line 13,18,13,13; line 13,38,13,44; line 7,12,19,12")),
                 qPrintable(log));
        QVERIFY2(log.endsWith(QLatin1String("line 10,37,16,37; line 10,19,16,19; line 7,28,19,28")), qPrintable(log));
    }

    void builtInPixels_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("rotation");
        // x, y, colour letter: w white, p purple (voltage class), r red
        QTest::addColumn<QString>("pixels");
        // These points hold at every rotation tested, since the square has its sides at 24 - 6 =
        // 18 and 24 + 6 = 30 whichever way it is turned. (19,19) is fill, (24,18) frame, and
        // (17,17) lies just outside.
        const QString breakerCommon =
            QStringLiteral("24,24 r; 19,19 r; 29,29 r; 24,18 p; 24,30 p; 18,24 p; 30,24 p; 31,31 w; 17,17 w; 5,5 w; 42,42 w");
        // Only the leads tell the rotations apart: upright they make (24,16) and (24,32) purple,
        // after a quarter turn (16,24) and (32,24). A half turn gives the same picture, so 0 and
        // 180 share one list.
        const QString breakerVertical = QStringLiteral("; 24,16 p; 24,32 p; 16,24 w; 32,24 w; 24,13 w");
        const QString breakerQuarter = QStringLiteral("; 16,24 p; 32,24 p; 24,16 w; 24,32 w; 13,24 w");
        QTest::addRow("On_Breaker 0") << QByteArray("Breaker") << 1 << 0 << breakerCommon + breakerVertical;
        QTest::addRow("On_Breaker 90") << QByteArray("Breaker") << 1 << 90 << breakerCommon + breakerQuarter;
        QTest::addRow("On_Breaker 180") << QByteArray("Breaker") << 1 << 180 << breakerCommon + breakerVertical;
        QTest::addRow("On_Breaker 270") << QByteArray("Breaker") << 1 << 270 << breakerCommon + breakerQuarter;
        // The bars lie 9 from the centre, at Y 15 and 33, and the contact crosses at Y 24. White
        // points between them and beyond the bars show that nothing joins or extends them. The
        // quarter list has the same points with x and y swapped.
        const QString disconnectorVertical =
            QStringLiteral("22,15 p; 26,15 p; 22,33 p; 26,33 p; 20,24 p; 28,24 p; 24,24 p; 24,20 w; 24,28 w; 15,24 w; "
                           "24,12 w; 24,36 w; 31,24 w");
        const QString disconnectorQuarter =
            QStringLiteral("15,22 p; 15,26 p; 33,22 p; 33,26 p; 24,20 p; 24,28 p; 24,24 p; 20,24 w; 28,24 w; 24,15 w; "
                           "12,24 w; 36,24 w; 24,31 w");
        QTest::addRow("Off_Disconnector 0") << QByteArray("Disconnector") << 2 << 0 << disconnectorVertical;
        QTest::addRow("Off_Disconnector 90") << QByteArray("Disconnector") << 2 << 90 << disconnectorQuarter;
        QTest::addRow("Off_Disconnector 180") << QByteArray("Disconnector") << 2 << 180 << disconnectorVertical;
        QTest::addRow("Off_Disconnector 270") << QByteArray("Disconnector") << 2 << 270 << disconnectorQuarter;
    }

    void builtInPixels()
    {
        QFETCH(QByteArray, set);
        QFETCH(int, state);
        QFETCH(int, rotation);
        QFETCH(QString, pixels);
        const QImage image = drawBuiltIn(set.constData(), state, rotation);
        QVERIFY(!image.isNull());
        // An item such as "24,18 p" splits at the space into position and colour letter. A letter
        // other than w or p is taken as red.
        for (const QString& item : pixels.split(QStringLiteral("; "))) {
            const QStringList parts = item.split(' ');
            const QStringList xy = parts[0].split(',');
            const QPoint at(xy[0].toInt(), xy[1].toInt());
            const QColor expected = parts[1] == "w" ? QColor(Qt::white)
                                    : parts[1] == "p" ? QColor(128, 0, 128)
                                                      : QColor(255, 0, 0);
            QVERIFY2(image.pixelColor(at) == expected,
                     qPrintable(QStringLiteral("%1: %2, expected %3")
                                    .arg(parts[0], image.pixelColor(at).name(), expected.name())));
        }
        // nothing but the three colours: every routine here draws unantialiased
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c == QColor(Qt::white) || c == QColor(128, 0, 128) || c == QColor(255, 0, 0),
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
            }
        }
    }
};

// QTEST_MAIN gives the file its own main, so it has to be built as a separate test program. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestKADrawerDispatch)
#include "tst_kadrawer_dispatch.moc"
