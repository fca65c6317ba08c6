// The switching-apparatus drawer as an object: defaults, setters, overrides,
// centre and rotation, line widths, the three underlays, and what every
// routine does with a null painter, unusable scales and numbers beyond any
// drawing.
#include "cschtableka_breaker.h"
#include "cschtableka_library.h"
#include "cschtableka_state.h"

#include "kadrawer_testutil.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Routine = std::function<void(CSchTableKA_State&, QPainter*)>;

// Every drawing routine, called the way drawState calls it.
QVector<QPair<const char*, Routine>> allRoutines()
{
    // The names are more than labels: later tests select routines by comparing these strings, for
    // instance by the prefix "drawDisconnector", so a renamed entry changes which checks apply to
    // it. The lambdas give the routines one common signature; those that write back contact ends
    // get four throwaway ints, and the marks get fixed points close to the default centre.
    return {
        {"drawState", [](CSchTableKA_State& s, QPainter* p) { s.drawState(p); }},
        {"drawSlidingSwitch", [](CSchTableKA_State& s, QPainter* p) { s.drawSlidingSwitch(p); }},
        {"drawGroundDisconnector", [](CSchTableKA_State& s, QPainter* p) { s.drawGroundDisconnector(p); }},
        {"drawFakeCIMSwitch", [](CSchTableKA_State& s, QPainter* p) { s.drawFakeCIMSwitch(p); }},
        {"drawMaskSquare", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskSquare(p); }},
        {"drawMaskCircle", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskCircle(p); }},
        {"drawMaskRectangle", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskRectangle(p); }},
        {"drawMaskHexagonCylinder", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskHexagonCylinder(p); }},
        {"drawMaskRhombVN", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskRhombVN(p); }},
        {"drawMaskDisconnectLines", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectLines(p); }},
        {"drawMaskDisconnectLine_Cross", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectLine_Cross(p); }},
        {"drawMaskDisconnectCircleLine", [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectCircleLine(p); }},
        {"drawMaskDisconnectCircleLine_Ground",
         [](CSchTableKA_State& s, QPainter* p) { s.drawMaskDisconnectCircleLine_Ground(p); }},
        {"drawCrossCross", [](CSchTableKA_State& s, QPainter* p) { int v[4] = {}; s.drawCrossCross(p, v, v + 1, v + 2, v + 3); }},
        {"drawCrossLongitudial",
         [](CSchTableKA_State& s, QPainter* p) { int v[4] = {}; s.drawCrossLongitudial(p, v, v + 1, v + 2, v + 3); }},
        {"drawCrossDiag30", [](CSchTableKA_State& s, QPainter* p) { int v[4] = {}; s.drawCrossDiag30(p, v, v + 1, v + 2, v + 3); }},
        {"drawCrossDiag30_Ground",
         [](CSchTableKA_State& s, QPainter* p) { int v[4] = {}; s.drawCrossDiag30_Ground(p, v, v + 1, v + 2, v + 3); }},
        {"drawCrossArrowUp", [](CSchTableKA_State& s, QPainter* p) { s.drawCrossArrowUp(p); }},
        {"drawCrossArrowDown", [](CSchTableKA_State& s, QPainter* p) { s.drawCrossArrowDown(p); }},
        {"drawArrow_UpDown", [](CSchTableKA_State& s, QPainter* p) { s.drawArrow_UpDown(p, 9, 9, 17, 13, 4); }},
        {"drawDisconnectorCircuitBreaker",
         [](CSchTableKA_State& s, QPainter* p) { s.drawDisconnectorCircuitBreaker(p, 1, 9, 11, 17, 11); }},
        {"drawDisconnectorCircuitBreaker_30",
         [](CSchTableKA_State& s, QPainter* p) { s.drawDisconnectorCircuitBreaker_30(p, 13, 17, 9, 7); }},
        {"drawDisconnectorFuse", [](CSchTableKA_State& s, QPainter* p) { s.drawDisconnectorFuse(p, 1, 9, 11, 17, 11); }},
        {"drawArrow", [](CSchTableKA_State& s, QPainter* p) { s.drawArrow(p, 1); }},
        {"drawArrow_398", [](CSchTableKA_State& s, QPainter* p) { s.drawArrow_398(p, 1); }},
        {"drawArrowCross", [](CSchTableKA_State& s, QPainter* p) { s.drawArrowCross(p); }},
        {"drawTrolleys", [](CSchTableKA_State& s, QPainter* p) { s.drawTrolleys(p, 3); }},
    };
}

// Every routine draws something with these fields, so "draws nothing" below
// is a real difference.
const char* const kDrawsEverything = "ka=2 et=21 mask=1 cross=1";

} // namespace

// Qt Test runs the private slots in declaration order and takes a slot named X_data as the row
// table for X. The drawing tests compare text: logOf turns a setup string into a recorded list of
// pens and lines, so a changed coordinate, colour or drawing order shows up as a string
// difference.
class TestKADrawer : public QObject
{
    Q_OBJECT

private slots:
    // A new drawer has neutral values, with a few that are not zero: element type -1, distance 2
    // and both scales 1. The colours start out invalid rather than black.
    void construction()
    {
        CSchTableKA_State d;
        QCOMPARE(d.kaType, 0);
        QCOMPARE(d.elementType, -1);
        QCOMPARE(d.distance, 2);
        QCOMPARE(d.elementScale, 1.0f);
        QCOMPARE(d.schemeScale, 1.0f);
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(0, 0));
        QVERIFY(!d.colorFill.isValid() && !d.colorFrame.isValid() && !d.colorCross.isValid());
        QVERIFY(!d.fillSelectionColor.isValid() && !d.borderSelectionColor.isValid());
        QVERIFY(!d.slidingSelectionColor.isValid() && !d.flagAColor.isValid());
        QVERIFY(d.stateName.isEmpty() && d.positionState.isEmpty());
        QVERIFY(!d.mirror && !d.flagA && !d.fillSelectionOn && !d.borderSelectionOn && !d.slidingSelectionOn);
        // One stray non-zero field is enough to move the sum away from 0, so the integer fields
        // are checked in groups.
        QCOMPARE(d.size + d.diametr + d.widthCross + d.widthFrame + d.widthFrameMode + d.heigthCross, 0);
        QCOMPARE(d.width + d.height + d.drawWidth + d.drawHeight + d.left + d.top + d.rotation, 0);
    }

    void initDefaultKeepsZoomAndStyle()
    {
        // The fields touched here get values other than their defaults, so each check below tells
        // a reset from a field that was left alone.
        CSchTableKA_State d;
        d.setSchemeScale(2.0f);
        d.setElementScale(3.0f);
        d.setSize(26, 52);
        d.setRotation(90);
        d.setStateLeftTop(4, 4, 0, 0);
        d.mirror = true;
        d.size = 9;
        d.initDefault();
        // The zoom of 2 survives while the element scale goes from 3 back to 1: initDefault resets
        // what belongs to the element, not the view. The style value size = 9 survives as well.
        QCOMPARE(d.schemeScale, 2.0f);
        QCOMPARE(d.elementScale, 1.0f);
        QCOMPARE(d.rotation, 0);
        QVERIFY(!d.mirror);
        QCOMPARE(d.size, 9);
        QCOMPARE(QPoint(d.left, d.top), QPoint(0, 0));
        // centre from the drawn box of the last rotation (52 x 26)
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(26, 13));
    }

    void setStyleKACopiesTheTypedValues()
    {
        // setDefaultOn fills the record, then two fields get values of their own, 7 and 3, so that
        // a mix-up with neighbouring fields holding 0, 1, 4 or 6 would be noticed.
        Style_TableKA_struct record;
        CSchTableKA_Breaker::setDefaultOn(&record);
        record.widthFrameMode = 7;
        record.diametrValue = 3;
        CSchTableKA_State d;
        d.setSize(26, 22);
        d.setStateLeftTop(5, 6, 0, 0);
        // Taken after the offsets are set and before the style is applied. setStyleKA puts left
        // and top back to 0 but leaves the centre as it was, so the two disagree until the centre
        // is computed again.
        const QPoint centre(d.centerX, d.centerY);
        d.setStyleKA(&record);
        QCOMPARE(d.kaType, 1);
        QCOMPARE(d.elementType, 1);
        QCOMPARE(d.stateName, QStringLiteral("on"));
        QCOMPARE(d.maskValue, 1);
        QCOMPARE(d.crossValue, 0);
        QCOMPARE(d.widthCross, 1);
        // The base widths are a second copy of the record's widths. Overrides change the working
        // width and leave the base, and setWidthSelection starts from the base.
        QCOMPARE(d.widthCrossBase, 1);
        QCOMPARE(d.heigthCross, 4);
        QCOMPARE(d.widthFrame, 1);
        QCOMPARE(d.widthFrameBase, 1);
        QCOMPARE(d.widthFrameMode, 7);
        QCOMPARE(d.colorFill, QColor(255, 0, 0));
        QCOMPARE(d.colorFrame, QColor(255, 0, 0));
        QCOMPARE(d.colorCross, QColor(255, 0, 0));
        QCOMPARE(d.colorFillVoltageClass, 0);
        QCOMPARE(d.colorFrameVoltageClass, 1);
        QCOMPARE(d.colorCrossVoltageClass, 1);
        QCOMPARE(d.size, 6);
        QCOMPARE(d.diametr, 3);
        QCOMPARE(QPoint(d.left, d.top), QPoint(0, 0));
        QCOMPARE(QPoint(d.centerX, d.centerY), centre); // the caller recomputes it

        // A null record or null override set is a no-op: the element type stays at -1 and the mask
        // at 0, the values from construction.
        CSchTableKA_State untouched;
        untouched.setStyleKA(nullptr);
        untouched.correctFromKAStyles(nullptr);
        QCOMPARE(untouched.elementType, -1);
        QCOMPARE(untouched.maskValue, 0);
    }

    void overrides_data()
    {
        // The expected text starts with a tag for the group of fields printed, then their values:
        // colour and voltage-class flag, or the two contact widths followed by the two frame
        // widths.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the changed fields after the override

        QTest::addRow("contact colour") << "colorCross" << "#00ff00" << "cross #00ff00 0";
        // The text "voltage-class" raises the flag to 1 and keeps the colour already there, here
        // the red from the setup. A different text takes the override's ready-made colour and
        // gives flag 0.
        QTest::addRow("contact voltage class keeps the colour") << "colorCross" << "voltage-class" << "cross #ff0000 1";
        QTest::addRow("voltage class is case-sensitive") << "colorCross" << "Voltage-Class" << "cross #00ff00 0";
        // The text is not parsed as a colour: "red" still yields #00ff00, because the colour comes
        // from the separate colour field of the override. The text "x" in the fill row shows the
        // same.
        QTest::addRow("frame colour") << "colorFrame" << "red" << "frame #00ff00 0";
        QTest::addRow("frame voltage class") << "colorFrame" << "voltage-class" << "frame #0000ff 1";
        QTest::addRow("fill voltage class") << "colorFill" << "voltage-class" << "fill #ffff00 1";
        QTest::addRow("fill colour") << "colorFill" << "x" << "fill #00ff00 0";
        QTest::addRow("mask") << "mask" << "rhomb" << "mask 3";
        // Mask names are matched with their case, and an unmatched name falls back to 1, not to
        // the previous mask 8. An unmatched contact form falls back to 0 in the same way.
        QTest::addRow("mask in another case is a square") << "mask" << "None" << "mask 1";
        QTest::addRow("contact form") << "cross" << "diag_30" << "contact 3";
        QTest::addRow("contact form in another case is none") << "cross" << "Cross" << "contact 0";
        // The order is contact width, contact base, frame width, frame base. The 5 lands in the
        // contact width alone, and both bases stay at 1.
        QTest::addRow("contact width") << "widthCross" << "5" << "widths 5 1 1 1";
        QTest::addRow("frame width") << "widthFrame" << "4" << "widths 1 1 4 1";
        // Text that fails to convert gives 0 instead of keeping the old 6. The next row gets 0 for
        // the same reason: 99999999999 is above 2147483647, the largest int.
        QTest::addRow("not a number") << "size" << "six" << "size 0";
        QTest::addRow("number beyond int") << "diametr" << "99999999999" << "diametr 0";
        // A negative number is a valid conversion and is stored as it is; this step does no
        // clamping.
        QTest::addRow("contact length") << "heigthCross" << "-7" << "length -7";
        // Empty text means "not overridden", so the 6 from the setup remains. That is different
        // from text that is present but unreadable, which gives 0.
        QTest::addRow("empty overrides nothing") << "size" << "" << "size 6";
    }

    void overrides()
    {
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CSchTableKA_State d;
        applySetup(d, QString());
        d.colorCrossVoltageClass = d.colorFrameVoltageClass = d.colorFillVoltageClass = 1;
        // Colour rows start with the three flags at 0, so a 1 in their expected text can come only
        // from the override.
        if (member.startsWith(QLatin1String("color")))
            d.colorCrossVoltageClass = d.colorFrameVoltageClass = d.colorFillVoltageClass = 0;
        // Start values that differ from the expected results of the mask and contact rows (3 or 1,
        // and 3 or 0), so a skipped override cannot pass unnoticed.
        d.maskValue = 8;
        d.crossValue = 2;
        // Colour and text are separate fields. The three colours are filled in for each row, but
        // just the member named by the row gets a text, and it is the text that decides whether an
        // override takes place.
        KAStyles_struct o;
        const QColor given(0, 255, 0);
        o.colorCrossColor = o.colorFrameColor = o.colorFillColor = given;
        if (member == "colorCross") o.colorCross = text;
        else if (member == "colorFrame") o.colorFrame = text;
        else if (member == "colorFill") o.colorFill = text;
        else if (member == "mask") o.mask = text;
        else if (member == "cross") o.cross = text;
        else if (member == "widthCross") o.widthCross = text;
        else if (member == "widthFrame") o.widthFrame = text;
        else if (member == "size") o.size = text;
        else if (member == "diametr") o.diametr = text;
        else if (member == "heigthCross") o.heigthCross = text;
        d.correctFromKAStyles(&o);
        QString actual;
        // Prints the fields that belong to the overridden member. The width rows print contact and
        // frame together, so a value that ends up in the wrong one, or in a base, shows.
        if (member == "colorCross") actual = QStringLiteral("cross %1 %2").arg(d.colorCross.name()).arg(d.colorCrossVoltageClass);
        else if (member == "colorFrame") actual = QStringLiteral("frame %1 %2").arg(d.colorFrame.name()).arg(d.colorFrameVoltageClass);
        else if (member == "colorFill") actual = QStringLiteral("fill %1 %2").arg(d.colorFill.name()).arg(d.colorFillVoltageClass);
        else if (member == "mask") actual = QStringLiteral("mask %1").arg(d.maskValue);
        else if (member == "cross") actual = QStringLiteral("contact %1").arg(d.crossValue);
        else if (member.startsWith(QLatin1String("width")))
            actual = QStringLiteral("widths %1 %2 %3 %4").arg(d.widthCross).arg(d.widthCrossBase).arg(d.widthFrame).arg(d.widthFrameBase);
        else if (member == "size") actual = QStringLiteral("size %1").arg(d.size);
        else if (member == "diametr") actual = QStringLiteral("diametr %1").arg(d.diametr);
        else actual = QStringLiteral("length %1").arg(d.heigthCross);
        QCOMPARE(actual, expected);
    }

    // A width selection replaces an overridden width; it is not added on top of it.
    void widthSelectionStartsFromTheRecord()
    {
        CSchTableKA_State d;
        applySetup(d, QString());
        KAStyles_struct o;
        o.widthCross = QStringLiteral("5");
        o.widthFrame = QStringLiteral("5");
        d.correctFromKAStyles(&o);
        // The record's width is 1 and the override made it 5. The selection gives 1 + 2 = 3, not 5
        // + 2 = 7, which shows that the sum starts from the base.
        d.setWidthSelection(2);
        QCOMPARE(d.widthCross, 3);
        QCOMPARE(d.widthFrame, 3);
        // sums beyond int saturate instead of overflowing
        d.widthCrossBase = std::numeric_limits<int>::max();
        // The frame base sits at the other end of int, so one call covers both cases: the contact
        // sum 2147483647 + 2147483647 is held at the maximum, while the frame sum -2147483648 +
        // 2147483647 fits and gives -1.
        d.widthFrameBase = std::numeric_limits<int>::min();
        d.setWidthSelection(std::numeric_limits<int>::max());
        QCOMPARE(d.widthCross, std::numeric_limits<int>::max());
        QCOMPARE(d.widthFrame, -1);
        // The lower end is held too: the minimum added to the minimum stays at the minimum instead
        // of wrapping round to 0.
        d.setWidthSelection(std::numeric_limits<int>::min());
        QCOMPARE(d.widthFrame, std::numeric_limits<int>::min());
    }

    void selectionsAndSetters()
    {
        CSchTableKA_State d;
        // Each selection has its own colour and on flag; the border and sliding ones also carry a
        // width. Widths 3 and 4 differ so that a swap between the two would be caught.
        d.setColorFillSelectionKA(kFillSel, true);
        d.setBorderSelectionKA(kBorderSel, 3, true);
        d.setSlidingSelectionKA(kSlidingSel, 4, true);
        d.setDistance(5);
        d.setElementType(23);
        d.setElementScale(1.5f);
        d.setSchemeScale(0.5f);
        d.setSize(30, 40);
        QCOMPARE(d.fillSelectionColor, kFillSel);
        QVERIFY(d.fillSelectionOn && d.borderSelectionOn && d.slidingSelectionOn);
        QCOMPARE(d.borderSelectionColor, kBorderSel);
        QCOMPARE(d.borderSelectionWidth, 3);
        QCOMPARE(d.slidingSelectionColor, kSlidingSel);
        QCOMPARE(d.slidingSelectionWidth, 4);
        QCOMPARE(d.distance, 5);
        QCOMPARE(d.elementType, 23);
        QCOMPARE(d.elementScale, 1.5f);
        QCOMPARE(d.schemeScale, 0.5f);
        QCOMPARE(QSize(d.width, d.height), QSize(30, 40));
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(0, 0)); // setSize leaves the centre
        d.setColorFillSelectionKA(QColor(), false);
        QVERIFY(!d.fillSelectionOn);
        // clear() does not bring the lead distance back to its default of 2; the 5 set above
        // stays.
        d.clear();
        QCOMPARE(d.distance, 5);
    }

    void rotation_data()
    {
        // Expected centre and drawn box after setRotation. The centre is half the drawn box plus
        // the left and top offsets, which turn with the element, plus a shift along the axis for
        // the earthing types.
        QTest::addColumn<QString>("setup"); // type, box, left, top, scale
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QSize>("drawn");

        QTest::addRow("0") << "26 22 0 0 1 0" << 0 << QPoint(13, 11) << QSize(26, 22);
        // A quarter turn swaps the box: 26 x 52 is drawn as 52 x 26, so the centre is (26, 13).
        QTest::addRow("90") << "26 52 0 0 1 0" << 90 << QPoint(26, 13) << QSize(52, 26);
        QTest::addRow("-270 as 90") << "26 52 0 0 1 0" << -270 << QPoint(26, 13) << QSize(52, 26);
        QTest::addRow("left at 0 moves right") << "26 22 10 0 1 0" << 0 << QPoint(23, 11) << QSize(26, 22);
        // The offset turns with the element. The drawn box is 22 x 26 with its middle at (11, 13),
        // and left = 10 now adds to y: 13 + 10 = 23. At -90 it is subtracted: 13 - 10 = 3.
        QTest::addRow("left at 90 moves down") << "26 22 10 0 1 0" << 90 << QPoint(11, 23) << QSize(22, 26);
        QTest::addRow("left at -90 moves up") << "26 22 10 0 1 0" << -90 << QPoint(11, 3) << QSize(22, 26);
        QTest::addRow("270 as -90") << "26 22 10 0 1 0" << 270 << QPoint(11, 3) << QSize(22, 26);
        // A half turn keeps the box and reverses the offsets: 13 - 10 = 3 here, and 11 - 5 = 6 for
        // top in the next row.
        QTest::addRow("left at 180 moves left") << "26 22 10 0 1 0" << 180 << QPoint(3, 11) << QSize(26, 22);
        QTest::addRow("top at -180") << "26 22 0 5 1 0" << -180 << QPoint(13, 6) << QSize(26, 22);
        // An angle that is no multiple of 90 is treated like 0 for box and offsets: 13 + 10 = 23
        // and 11 + 5 = 16.
        QTest::addRow("45 unrotated") << "26 22 10 5 1 0" << 45 << QPoint(23, 16) << QSize(26, 22);
        // Halving is integer division: 25 / 2 = 12 and 21 / 2 = 10.
        QTest::addRow("odd box truncates") << "25 21 0 0 1 0" << 0 << QPoint(12, 10) << QSize(25, 21);
        // Earthing types move the centre 6 units along their axis: 44 / 2 + 6 = 28. The direction
        // follows the rotation: 22 - 6 = 16 at 180 and at 90, 22 + 6 = 28 at -90. Types 5 and 8
        // behave alike here.
        QTest::addRow("earthing 0") << "26 44 0 0 1 5" << 0 << QPoint(13, 28) << QSize(26, 44);
        QTest::addRow("earthing 360") << "26 44 0 0 1 5" << 360 << QPoint(13, 28) << QSize(26, 44);
        QTest::addRow("earthing 180") << "26 44 0 0 1 5" << 180 << QPoint(13, 16) << QSize(26, 44);
        QTest::addRow("earthing 90") << "26 44 0 0 1 8" << 90 << QPoint(16, 13) << QSize(44, 26);
        QTest::addRow("earthing -90") << "26 44 0 0 1 5" << -90 << QPoint(28, 13) << QSize(44, 26);
        // Without a right-angle direction there is no axis to shift along, so the centre stays at
        // 44 / 2 = 22.
        QTest::addRow("earthing 45 unshifted") << "26 44 0 0 1 5" << 45 << QPoint(13, 22) << QSize(26, 44);
        // The shift grows with the element scale while the box does not: 6 * 1.5 = 9, and 22 + 9 =
        // 31.
        QTest::addRow("earthing scale 1.5") << "26 44 0 0 1.5 8" << 0 << QPoint(13, 31) << QSize(26, 44);
    }

    void rotation()
    {
        QFETCH(QString, setup);
        QFETCH(int, rotation);
        QFETCH(QPoint, centre);
        QFETCH(QSize, drawn);
        // The parts are read as width, height, left, top, element scale and element type, in that
        // order.
        const QStringList v = setup.split(' ');
        CSchTableKA_State d;
        d.setSize(v[0].toInt(), v[1].toInt());
        d.setElementScale(v[4].toFloat());
        d.setElementType(v[5].toInt());
        // The last two arguments are 99 here and 0 in the other tests; the expected centres do not
        // depend on them.
        d.setStateLeftTop(v[2].toInt(), v[3].toInt(), 99, 99);
        // This has to come after the size, scale, type and offsets, because setRotation computes
        // the centre and the drawn box from them, and setSize alone leaves the centre where it
        // was.
        d.setRotation(rotation);
        QCOMPARE(d.rotation, rotation);
        QCOMPARE(QPoint(d.centerX, d.centerY), centre);
        QCOMPARE(QSize(d.drawWidth, d.drawHeight), drawn);
    }

    // Offsets and scales whose centre would fall outside the accepted range. That range is
    // narrower than int: at 90 degrees the smallest left would give 13 - 2147483648, which still
    // fits in an int, yet it is refused too.
    void rotationKeepsTheCentreBeyondAnyDrawing_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<float>("scale");
        QTest::addRow("left near int's end") << std::numeric_limits<int>::max() << 1.0f;
        QTest::addRow("left at int's start") << std::numeric_limits<int>::min() << 1.0f;
        QTest::addRow("NaN scale of an earthing switch") << 0 << std::numeric_limits<float>::quiet_NaN();
        QTest::addRow("infinite scale") << 0 << std::numeric_limits<float>::infinity();
        QTest::addRow("huge scale") << 0 << 1e30f;
    }

    void rotationKeepsTheCentreBeyondAnyDrawing()
    {
        QFETCH(int, left);
        QFETCH(float, scale);
        CSchTableKA_State d;
        // An earthing type brings the scale into the centre through its shift, so a NaN, infinite
        // or huge scale really reaches the calculation.
        d.setElementType(5);
        d.setSize(26, 44);
        d.setRotation(0);
        // A known good centre, 22 + 6 = 28, set up first so there is something to keep.
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(13, 28));
        d.setElementScale(scale);
        d.setStateLeftTop(left, 0, 0, 0);
        d.setRotation(90);
        // The centre is kept as a pair. With an unusable left the x for 90 degrees would still be
        // a plain 16, but it is not taken over either. The drawn box does follow the rotation, so
        // it is swapped to 44 x 26.
        QCOMPARE(QPoint(d.centerX, d.centerY), QPoint(13, 28));
        QCOMPARE(QSize(d.drawWidth, d.drawHeight), QSize(44, 26));
    }

    void rotateCoor_data()
    {
        // A quarter turn swaps the coordinates; at -90 the old x is also measured from the far end
        // of the 20 unit side: 20 - 3 = 17.
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("expected");
        // the point (3, 5) of a 20 x 10 box
        QTest::addRow("0") << 0 << QPointF(3, 5);
        QTest::addRow("360") << 360 << QPointF(3, 5);
        QTest::addRow("-90") << -90 << QPointF(5, 17);
        QTest::addRow("270") << 270 << QPointF(5, 17);
        QTest::addRow("90") << 90 << QPointF(5, 3);
        QTest::addRow("-270") << -270 << QPointF(5, 3);
        // A half turn mirrors x, 20 - 3 = 17, and leaves y at 5; the point is not mirrored in both
        // directions.
        QTest::addRow("180") << 180 << QPointF(17, 5);
        QTest::addRow("-180") << -180 << QPointF(17, 5);
        QTest::addRow("45") << 45 << QPointF(3, 5);
    }

    void rotateCoor()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, expected);
        CSchTableKA_State d;
        float x = 3.0f;
        float y = 5.0f;
        // The coordinates are passed by pointer and changed in place.
        d.rotateCoor(&x, &y, 20.0f, 10.0f, rotation);
        QCOMPARE(QPointF(x, y), expected);
        // With either pointer null nothing is written, not even through the valid one; the
        // comparison below would otherwise see a second rotation of x or y.
        d.rotateCoor(nullptr, &y, 20.0f, 10.0f, rotation);
        d.rotateCoor(&x, nullptr, 20.0f, 10.0f, rotation);
        QCOMPARE(QPointF(x, y), expected);
    }

    void lineWidthFromScale_data()
    {
        // Arguments are the style width, the element scale and the zoom. The result is a float, so
        // 3 * 1.5 stays 4.5 here; the routines that build pens from such a width drop the
        // fraction.
        QTest::addColumn<int>("w");
        QTest::addColumn<float>("es");
        QTest::addColumn<float>("ss");
        QTest::addColumn<float>("expected");
        QTest::addRow("1 at 1") << 1 << 1.0f << 1.0f << 1.0f;
        QTest::addRow("3 at 1") << 3 << 1.0f << 1.0f << 3.0f;
        QTest::addRow("scaled") << 3 << 1.5f << 1.0f << 4.5f;
        // A zoom below 1 thins the line, but less than in proportion: width 2 at zoom 0.5 gives
        // 1.25, not 1. The result does not fall below 1, as the next row shows.
        QTest::addRow("zoomed out") << 2 << 1.0f << 0.5f << 1.25f;
        QTest::addRow("zoomed out, at least 1") << 1 << 1.0f << 0.5f << 1.0f;
        QTest::addRow("zoomed in changes nothing") << 3 << 1.0f << 2.0f << 3.0f;
        QTest::addRow("0 gives 1") << 0 << 1.0f << 1.0f << 1.0f;
        QTest::addRow("negative gives 1") << -4 << 1.0f << 1.0f << 1.0f;
        // Zoom 0 gives the plain width back, so it does not count as a zoom below 1.
        QTest::addRow("zoom 0 is not zoomed out") << 3 << 1.0f << 0.0f << 3.0f;
    }

    void lineWidthFromScale()
    {
        QFETCH(int, w);
        QFETCH(float, es);
        QFETCH(float, ss);
        QFETCH(float, expected);
        CSchTableKA_State d;
        d.setElementScale(es);
        d.setSchemeScale(ss);
        QCOMPARE(d.getLineWidthFromScale(w), expected);
    }

    void slidingSwitch_data()
    {
        // The expected text is the complete log: the pen first, where "c" marks a cosmetic one,
        // then the lines in drawing order. Reordering the calls in the routine therefore breaks
        // these rows as well.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // box 26 x 52: a = 6, b = 12, f = 12, d = 3
        QTest::addRow("vertical")
            << "Y=26"
            << "pen 1c #0000ff; line 13,11,13,17; line 13,8,10,11; line 13,8,16,11; line 13,2,10,5; line 13,2,16,5; "
               "line 13,35,13,41; line 10,41,13,44; line 16,41,13,44; line 13,50,10,47; line 13,50,16,47";
        // Off moves the inner stems and arrowheads 8 units sideways, from x = 13 to x = 5. The
        // outer arrowheads at y = 2 and y = 50 stay on the axis.
        QTest::addRow("vertical off")
            << "Y=26 pos=off"
            << "pen 1c #0000ff; line 5,11,5,17; line 5,8,2,11; line 5,8,8,11; line 13,2,10,5; line 13,2,16,5; "
               "line 5,35,5,41; line 2,41,5,44; line 8,41,5,44; line 13,50,10,47; line 13,50,16,47";
        // Control keeps the inner parts on the axis but turns their arrowheads round: the upper
        // tip is at (13, 11) instead of (13, 8). The rotation of 180 uses the upright layout.
        QTest::addRow("vertical control")
            << "Y=26 pos=control rot=180"
            << "pen 1c #0000ff; line 13,11,13,17; line 10,8,13,11; line 16,8,13,11; line 13,2,10,5; line 13,2,16,5; "
               "line 13,35,13,41; line 13,41,10,44; line 13,41,16,44; line 13,50,10,47; line 13,50,16,47";
        // Position names are compared with their case, so "Off" does not count as off, and a
        // rotation of 45 uses the upright layout: the log equals that of the first row.
        QTest::addRow("unknown position draws as empty")
            << "Y=26 pos=Off rot=45"
            << "pen 1c #0000ff; line 13,11,13,17; line 13,8,10,11; line 13,8,16,11; line 13,2,10,5; line 13,2,16,5; "
               "line 13,35,13,41; line 10,41,13,44; line 16,41,13,44; line 13,50,10,47; line 13,50,16,47";
        // The same figure with x and y exchanged around (26, 13).
        QTest::addRow("quarter")
            << "X=26 Y=13 rot=90"
            << "pen 1c #0000ff; line 11,13,17,13; line 11,10,8,13; line 11,16,8,13; line 5,10,2,13; line 5,16,2,13; "
               "line 35,13,41,13; line 41,10,44,13; line 41,16,44,13; line 47,10,50,13; line 47,16,50,13";
        // On a quarter turn the off shift goes down, from y = 13 to y = 21, again with the outer
        // arrowheads left on the axis.
        QTest::addRow("quarter off")
            << "X=26 Y=13 rot=270 pos=off"
            << "pen 1c #0000ff; line 11,21,17,21; line 11,18,8,21; line 11,24,8,21; line 5,10,2,13; line 5,16,2,13; "
               "line 35,21,41,21; line 41,18,44,21; line 41,24,44,21; line 47,10,50,13; line 47,16,50,13";
        QTest::addRow("quarter control")
            << "X=26 Y=13 rot=-90 pos=control"
            << "pen 1c #0000ff; line 11,13,17,13; line 8,10,11,13; line 8,16,11,13; line 5,10,2,13; line 5,16,2,13; "
               "line 35,13,41,13; line 44,10,41,13; line 44,16,41,13; line 47,10,50,13; line 47,16,50,13";
        QTest::addRow("frame mode 0 draws nothing") << "Y=26 wfm=0" << "";
    }

    void slidingSwitch()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawSlidingSwitch(p); }), expected);
    }

    void groundDisconnector_data()
    {
        // The leads start 10 units either side of the centre: 28 - 10 = 18 and 28 + 10 = 38. One
        // runs to the box edge at 44, the other towards three bars of falling length, 12, 8 and 4.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // box 26 x 44; lengths from the box edge
        QTest::addRow("0") << "H=44 Y=28"
                           << "pen 1c #0000ff; line 13,18,13,13; line 13,38,13,44; line 7,12,19,12; line 9,9,17,9; "
                              "line 11,6,15,6";
        // X is set one unit off the box's middle, so the log shows that the figure follows the
        // centre across its axis. The leads start at 26 and 6, 10 either side of y = 16, and the
        // bars lie on the opposite side.
        QTest::addRow("180") << "H=44 rot=180 X=12"
                             << "pen 1c #0000ff; line 12,26,12,31; line 12,6,12,0; line 6,32,18,32; line 8,35,16,35; "
                                "line 10,38,14,38";
        QTest::addRow("-90") << "H=44 rot=-90 X=28 Y=13"
                             << "pen 1c #0000ff; line 18,13,13,13; line 38,13,44,13; line 12,7,12,19; line 9,9,9,17; "
                                "line 6,11,6,15";
        QTest::addRow("90") << "H=44 rot=90 X=16 Y=12"
                            << "pen 1c #0000ff; line 26,12,31,12; line 6,12,0,12; line 32,6,32,18; line 35,8,35,16; "
                               "line 38,10,38,14";
        // The setup uses es=1.5, and every length is truncated by itself: 13 * 1.5 = 19.5 becomes
        // 19 and 9 * 1.5 = 13.5 becomes 13, while 12 and 6 give exactly 18 and 9. Rounding once at
        // the end would move the lines.
        QTest::addRow("scale 2 truncates each length")
            << "H=88 es=1.5"
            << "pen 1c #0000ff; line 13,27,13,19; line 13,57,13,66; line 4,18,22,18; line 7,13,19,13; "
               "line 10,9,16,9";
        // This routine compares the angle as given, so 360 is not taken as 0, although setRotation
        // places the centre for 360 just as for 0.
        QTest::addRow("360 draws nothing") << "H=44 rot=360" << "";
        QTest::addRow("45 draws nothing") << "H=44 rot=45" << "";
        QTest::addRow("frame mode is not consulted")
            << "H=44 wfm=0"
            << "pen 1c #0000ff; line 13,18,13,13; line 13,38,13,44; line 7,12,19,12; line 9,9,17,9; "
               "line 11,6,15,6";
    }

    void groundDisconnector()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawGroundDisconnector(p); }), expected);
    }

    void fakeCIMSwitch_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // One line reaching 9 units either side of the centre (13, 11), in the contact colour and
        // with a pen that is not cosmetic.
        QTest::addRow("vertical") << "" << "pen 1 #ff0000; line 13,2,13,20";
        QTest::addRow("quarter") << "rot=90" << "pen 1 #ff0000; line 4,11,22,11";
        // Off shifts the line by 8 units: x from 13 to 5 when upright, y from 11 to 19 on a
        // quarter turn.
        QTest::addRow("vertical off") << "pos=off" << "pen 1 #ff0000; line 5,2,5,20";
        QTest::addRow("quarter off") << "rot=-270 pos=off" << "pen 1 #ff0000; line 4,19,22,19";
        // Length and width are truncated separately: 9 * 1.5 = 13.5 gives 13, so the line runs
        // from 11 - 13 = -2 to 24, and 3 * 1.5 = 4.5 gives a pen of 4.
        QTest::addRow("scaled") << "es=1.5 wc=3" << "pen 4 #ff0000; line 13,-2,13,24";
    }

    void fakeCIMSwitch()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QCOMPARE(logOf(setup, [](CSchTableKA_State& s, QPainter* p) { s.drawFakeCIMSwitch(p); }), expected);
    }

    // Pens of the underlays: width, zoom bonus, cosmetic or not, selection.
    void underlayPens_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("pen");
        // Zooming in thickens the underlay pen: width 1 becomes 2 at zoom 2 and 3 at zoom 3.
        // Zooming out does not take it below 1.
        QTest::addRow("sliding zoom 2 bonus") << "sliding" << "Y=26 ss=2" << "pen 2c #0000ff";
        QTest::addRow("sliding zoom 3 bonus") << "sliding" << "Y=26 ss=3" << "pen 3c #0000ff";
        QTest::addRow("sliding zoomed out") << "sliding" << "Y=26 ss=0.4" << "pen 1c #0000ff";
        QTest::addRow("sliding scaled width") << "sliding" << "Y=26 wf=3 es=1.5" << "pen 4c #0000ff";
        // A sliding selection replaces both colour and width: 2 is used, not the frame width 5.
        // The zoom bonus still applies on top, so the next row gives 3.
        QTest::addRow("sliding selection") << "sliding" << "Y=26 ssel=2 wf=5" << "pen 2c #808080";
        QTest::addRow("sliding selection zoomed") << "sliding" << "Y=26 ssel=2 ss=2" << "pen 3c #808080";
        QTest::addRow("earthing zoom 2") << "ground" << "H=44" " ss=2" << "pen 2c #0000ff";
        QTest::addRow("earthing thin zoomed out") << "ground" << "H=44 ss=0.4" << "pen 1c #0000ff";
        // In this row the pen is no longer cosmetic, though its width is the same 1 as in the row
        // above; the style width and the zoom decide that together.
        QTest::addRow("earthing wide zoomed out") << "ground" << "H=44 wf=2 ss=0.5" << "pen 1 #0000ff";
        QTest::addRow("earthing wide zoomed 0.8") << "ground" << "H=44 wf=3 ss=0.8" << "pen 2c #0000ff";
        // No zoom bonus in this routine: 3 stays 3 at zoom 2. Zooming out still thins the line.
        QTest::addRow("fake CIM ignores zoom") << "fakecim" << "wc=3 ss=2" << "pen 3 #ff0000";
        QTest::addRow("fake CIM zoomed out") << "fakecim" << "wc=3 ss=0.5" << "pen 1 #ff0000";
    }

    void underlayPens()
    {
        QFETCH(QString, routine);
        QFETCH(QString, setup);
        QFETCH(QString, pen);
        const QString log = logOf(setup, [&routine](CSchTableKA_State& s, QPainter* p) {
            if (routine == "sliding")
                s.drawSlidingSwitch(p);
            else if (routine == "ground")
                s.drawGroundDisconnector(p);
            else
                s.drawFakeCIMSwitch(p);
        });
        // The log's entries are joined by "; " and the pen comes first, so the first section is
        // the pen alone.
        QCOMPARE(log.section(QStringLiteral("; "), 0, 0), pen);
    }

    void nullPainterDrawsNothing()
    {
        CSchTableKA_State d;
        // The setup is one with which the routines do draw, so the null painter is the sole reason
        // for doing nothing.
        applySetup(d, QLatin1String(kDrawsEverything));
        for (const auto& r : allRoutines())
            r.second(d, nullptr);
        // Four sevens add up to 28; the contact ends must keep the caller's values when there is
        // no painter.
        int v[4] = {7, 7, 7, 7};
        d.drawCrossCross(nullptr, v, v + 1, v + 2, v + 3);
        QCOMPARE(v[0] + v[1] + v[2] + v[3], 28);
    }

    void unusableScalesDrawNothing_data()
    {
        // Setups are appended to a base with which the routines draw. The second column says who
        // must leave the log empty; routines outside it are still run and have to get through the
        // values, but their output is not judged.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("empty"); // "all", "routines" (all but drawState), "drawState", "" (none)
        QTest::addRow("element scale 0") << "es=0" << "all";
        QTest::addRow("element scale negative") << "es=-1" << "all";
        QTest::addRow("element scale NaN") << "es=nan" << "all";
        QTest::addRow("element scale infinite") << "es=inf" << "all";
        QTest::addRow("zoom 0") << "ss=0" << "all";
        QTest::addRow("zoom negative") << "ss=-2" << "all";
        QTest::addRow("zoom NaN") << "ss=nan" << "all";
        QTest::addRow("zoom infinite") << "ss=inf" << "all";
        QTest::addRow("element scale huge") << "es=1e30" << "all";
        // drawState still draws the breaker mark at the contact's ends, (0, 0) and (0, 0)
        QTest::addRow("centre at int's end") << "X=2147483647 Y=-2147483648" << "routines";
        // Only drawState is judged here, because among the single routines there are some whose
        // figure does not depend on these sizes.
        QTest::addRow("size beyond any drawing") << "size=2147483647 hc=2147483647 diam=2147483647" << "drawState";
        QTest::addRow("sizes at int's start") << "size=-2147483648 hc=-2147483648 diam=-2147483648" << "drawState";
        // No empty log is demanded: the row checks that extreme widths pass through the arithmetic
        // of the routines.
        QTest::addRow("widths at int's end") << "wc=2147483647 wf=2147483647 bsel=2147483647" << "";
        QTest::addRow("lead distance at int's end") << "dist=2147483647" << "";
        QTest::addRow("lead distance at int's start") << "dist=-2147483648" << "";
    }

    void unusableScalesDrawNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QString, empty);
        for (const auto& r : allRoutines()) {
            // the marks take their points from the caller: put them out of range too
            Routine draw = r.second;
            // These routines get their points as arguments, so moving the centre in the setup does
            // not affect the points they are called with.
            if (QByteArray(r.first).startsWith("drawDisconnector") || QByteArray(r.first) == "drawArrow_UpDown") {
                // Just the row that starts with X moves the centre; the other rows keep the
                // ordinary points from the table.
                if (setup.startsWith('X')) {
                    draw = [name = QByteArray(r.first)](CSchTableKA_State& s, QPainter* p) {
                        // The largest int is used with its negative, since -2147483647 still fits
                        // in an int; negating the smallest int would overflow.
                        const int big = std::numeric_limits<int>::max();
                        if (name == "drawArrow_UpDown")
                            s.drawArrow_UpDown(p, big, 0, big, 0, 4);
                        else if (name == "drawDisconnectorCircuitBreaker")
                            s.drawDisconnectorCircuitBreaker(p, 1, big, 0, -big, 0);
                        else if (name == "drawDisconnectorCircuitBreaker_30")
                            s.drawDisconnectorCircuitBreaker_30(p, big, 0, -big, 1);
                        else
                            s.drawDisconnectorFuse(p, 2, big, 0, -big, 0);
                    };
                }
            }
            // with the base setup, each routine does draw
            QVERIFY2(!logOf(QLatin1String(kDrawsEverything), r.second).isEmpty(), r.first);
            // The row's keys come after the base setup, so a key given in both relies on the later
            // one taking effect.
            const QString log = logOf(QLatin1String(kDrawsEverything) + QLatin1Char(' ') + setup, draw);
            // Wrapping the literal in QByteArray makes this a comparison of the text; two plain
            // char pointers would be compared by address.
            const bool isDrawState = r.first == QByteArray("drawState");
            const bool check = empty == QLatin1String("all") || (empty == QLatin1String("routines") && !isDrawState)
                               || (empty == QLatin1String("drawState") && isDrawState);
            if (!check)
                continue;
            QVERIFY2(log.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(r.first, log)));
        }
    }

    // Frame mode 0 switches parts off only in the routines that say so
    // (withdrawable part, square, circle, rectangle, hexagon, rhomb, arrow
    // bar); every other routine draws the same with it.
    void frameModeZero_data()
    {
        QTest::addColumn<QByteArray>("routine");
        QTest::addColumn<bool>("consulted");
        // The names must match those in allRoutines() letter for letter. A routine missing from
        // this list is expected to draw the same with frame mode 0.
        const QByteArray consulting[] = {"drawState", "drawSlidingSwitch", "drawMaskSquare", "drawMaskCircle",
                                         "drawMaskRectangle", "drawMaskHexagonCylinder", "drawMaskRhombVN",
                                         "drawCrossArrowUp", "drawCrossArrowDown"};
        // Rows are built from the routine table, so a routine added there gets a row here without
        // further work.
        for (const auto& r : allRoutines()) {
            const QByteArray name(r.first);
            const bool consulted = std::find(std::begin(consulting), std::end(consulting), name) != std::end(consulting);
            QTest::addRow("%s", r.first) << name << consulted;
        }
    }

    void frameModeZero()
    {
        QFETCH(QByteArray, routine);
        QFETCH(bool, consulted);
        // The row carries just the name, so the callable is looked up again in the table.
        for (const auto& r : allRoutines()) {
            if (routine != r.first)
                continue;
            // The string ends in "mask=" so that the loop can append the value. The base setup
            // already holds mask=1, so this later key has to win.
            const QString setup = QLatin1String(kDrawsEverything) + QStringLiteral(" Y=26 H=52 mask=");
            for (const char* mask : {"1", "2", "3", "4", "7", "8", "12"}) {
                const QString on = logOf(setup + QLatin1String(mask), r.second);
                const QString off = logOf(setup + QLatin1String(mask) + QStringLiteral(" wfm=0"), r.second);
                // A routine that ignores frame mode must give the same log for each of the masks.
                // For one that consults it, a difference is demanded with mask 1 alone, since with
                // other masks the switched-off part need not be drawn at all.
                if (!consulted)
                    QCOMPARE(off, on);
                else if (mask == QByteArray("1"))
                    QVERIFY(off != on);
            }
        }
    }

    void penWidthsStayInQPensRange()
    {
        auto square = [](CSchTableKA_State& s, QPainter* p) { s.drawMaskSquare(p); };
        // 32767 is the last width that is drawn; the full log holds more than the pen, hence
        // contains(). One unit more and the routine draws nothing, rather than clamping the width.
        QVERIFY(logOf(QStringLiteral("wf=32767"), square).contains(QLatin1String("pen 32767c #0000ff")));
        QCOMPARE(logOf(QStringLiteral("wf=32768"), square), QString());
        auto trolleys = [](CSchTableKA_State& s, QPainter* p) { s.drawTrolleys(p, 3); };
        QCOMPARE(logOf(QStringLiteral("wf=40000"), trolleys), QString());
    }

    void contactLeavesTheEndsWhenItDrawsNothing()
    {
        CSchTableKA_State d;
        // The size is far too large for a contact to be drawn, so both contact routines must leave
        // the four ends at 1 to 4. A caller can therefore not take the ends as set after every
        // call.
        applySetup(d, QStringLiteral("size=2147483647 mask=1"));
        // The device is declared before the painter, so it is destroyed after it and outlives the
        // painting.
        RecordingPaintDevice dev;
        QPainter p(&dev);
        int v[4] = {1, 2, 3, 4};
        d.drawCrossCross(&p, v, v + 1, v + 2, v + 3);
        d.drawCrossDiag30(&p, v, v + 1, v + 2, v + 3);
        QCOMPARE(QVector<int>(v, v + 4), QVector<int>({1, 2, 3, 4}));
        QVERIFY(dev.calls().isEmpty());
        // null out-pointers: drawn, nothing written
        applySetup(d, QString());
        // The null first and third pointers are skipped one by one and do not stop the drawing:
        // the second and fourth ints receive 11, the centre's y, while 1 and 3 keep their old
        // values.
        d.drawCrossCross(&p, nullptr, v + 1, nullptr, v + 3);
        p.end();
        QCOMPARE(QVector<int>(v, v + 4), QVector<int>({1, 11, 3, 11}));
        // One call in total: the two oversized contacts above left no trace, and this contact was
        // drawn in spite of the null pointers.
        QCOMPARE(dev.calls().size(), 1);
    }
};

// Supplies main() and runs the slots. The Q_OBJECT class is defined in a .cpp, so the output of
// moc has to be included below, after the class; without it the class's meta-object would be
// undefined at link time.
QTEST_MAIN(TestKADrawer)
#include "tst_kadrawer.moc"
