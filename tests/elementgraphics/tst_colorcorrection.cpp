/*
 * Checks the colour arithmetic of CSvgColorPaintingProperties through its static functions, with
 * no object or shared state. Most tests are tables: a _data slot lists inputs and expected
 * colours, and the slot of the same name calls the function and compares. The numbers are worked
 * out in HSV, where greys isolate the value and saturated colours show what happens to hue and
 * saturation. Results are compared as RGBA, because QColor's own comparison treats an HSV colour
 * and an RGB colour as different. The last test feeds NaN, infinities and the integer limits to
 * the same functions.
 */
#include "csvgcolorpaintingproperties.h"

#include <QtTest>

#include <functional>
#include <limits>

using P = CSvgColorPaintingProperties;

namespace {

// A grey has saturation 0, so scaling the saturation leaves it alone and a row with greys tests
// the value by itself.
QColor grey(int v)
{
    return QColor(v, v, v);
}

// Hue is in degrees, the other parts run from 0 to 255. Parts out of range would give an invalid
// colour.
QColor hsv(int h, int s, int v, int a = 255)
{
    QColor c;
    c.setHsv(h, s, v, a);
    return c;
}

using Unary = std::function<QColor(const QColor&)>;
using Binary = std::function<QColor(const QColor&, const QColor&)>;

} // namespace

// QTest keeps row values by meta type, so the function types must be declared before they can
// serve as columns. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Unary)
Q_DECLARE_METATYPE(Binary)

// Colour distance, brightness tests and the lighter/darker families.
class TestColorCorrection : public QObject
{
    Q_OBJECT

private slots:
    void similarity();
    void variants_data();
    void variants();
    void byBackground_data();
    void byBackground();
    void correctBrightness_data();
    void correctBrightness();
    void brightnessSteps_data();
    void brightnessSteps();
    void brightness2_data();
    void brightness2();
    void contrast_data();
    void contrast();
    void guardedConversions();
};

void TestColorCorrection::similarity()
{
    const QColor black(0, 0, 0);
    const QColor clearBlack(0, 0, 0, 0);
    QVERIFY(P::isSimilarColors(black, black, 0));
    // Alpha counts in the distance, which is a sum of squares: opaque against clear black gives
    // 255 * 255 = 65025, more than 65000.
    QVERIFY(!P::isSimilarColors(black, clearBlack, 65000));
    QVERIFY(P::isSimilarColors(black, clearBlack, 255 * 255));
    // The limit is inclusive: 1 + 4 + 9 = 14 is similar at 14 and not at 13.
    QVERIFY(P::isSimilarColors(QColor(0, 0, 0), QColor(1, 2, 3), 14));
    QVERIFY(!P::isSimilarColors(QColor(0, 0, 0), QColor(1, 2, 3), 13));

    // Luma sums fall just below the integer for greys 127 and 128.
    QVERIFY(!P::isSimilarBrightness(grey(127), grey(128), 1));
    // Here the limit is exclusive. Grey 127 counts as 126 and grey 128 as 127, so the difference
    // of 1 needs a limit of 2. Grey 129 stays 129, which makes the next pair differ by 2 and need
    // 3.
    QVERIFY(P::isSimilarBrightness(grey(127), grey(128), 2));
    QVERIFY(!P::isSimilarBrightness(grey(128), grey(129), 2));
    QVERIFY(P::isSimilarBrightness(grey(128), grey(129), 3));
    // With an exclusive limit of 0 even two equal colours are not similar.
    QVERIFY(!P::isSimilarBrightness(grey(255), grey(255), 0));
}

// The functions are wrapped in Unary explicitly because QTest checks the type of a value against
// its column.
void TestColorCorrection::variants_data()
{
    QTest::addColumn<Unary>("op");
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("out");

    // The expected numbers fit a lift of dark values before the factor: values below 32 count as
    // 64, and 32 to 63 as 96. With the factor 1.7 black gives 64 * 1.7 = 108.8, cut to 108, and 40
    // gives 96 * 1.7 = 163.2, cut to 163.
    QTest::addRow("lighter black") << Unary(P::getOstrelLighterColor) << grey(0) << grey(108);
    QTest::addRow("lighter v40") << Unary(P::getOstrelLighterColor) << grey(40) << grey(163);
    // 150 * 1.7 is exactly 255 and the saturation is divided by 3. The next row gives 256.7, which
    // must be capped and not rejected as out of range.
    QTest::addRow("lighter v150 exact") << Unary(P::getOstrelLighterColor) << hsv(200, 90, 150)
                                        << hsv(200, 30, 255);
    QTest::addRow("lighter v151 capped") << Unary(P::getOstrelLighterColor) << hsv(200, 90, 151)
                                         << hsv(200, 30, 255);
    QTest::addRow("lighter v100") << Unary(P::getOstrelLighterColor) << hsv(10, 100, 100)
                                  << hsv(10, 33, 170);
    // The factor is 1.5 here and the saturation is halved: 31 counts as 64 and gives 96, while 201
    // / 2 is cut to 100.
    QTest::addRow("lighter_2 v31") << Unary(P::getOstrelLighterColor_2) << hsv(0, 201, 31) << hsv(0, 100, 96);
    QTest::addRow("lighter_2 v63") << Unary(P::getOstrelLighterColor_2) << grey(63) << grey(144);
    // The result drops at the end of the lifted range: 63 counts as 96 and gives 144, but 64 is
    // taken as it is and gives 96.
    QTest::addRow("lighter_2 v64") << Unary(P::getOstrelLighterColor_2) << grey(64) << grey(96);
    // The factor is 2.5: 64 * 2.5 = 160, 96 * 2.5 = 240, and 101 * 2.5 = 252.5 is cut to 252.
    QTest::addRow("lighter_3 black") << Unary(P::getOstrelLighterColor_3) << grey(0) << grey(160);
    QTest::addRow("lighter_3 v32") << Unary(P::getOstrelLighterColor_3) << grey(32) << grey(240);
    QTest::addRow("lighter_3 v101") << Unary(P::getOstrelLighterColor_3) << grey(101) << grey(252);
    QTest::addRow("lighter_4 black") << Unary(P::getOstrelLighterColor_4) << grey(0) << grey(240);
    QTest::addRow("lighter_4 v50") << Unary(P::getOstrelLighterColor_4) << grey(50) << grey(255);
    QTest::addRow("lighter_Style black") << Unary(P::getOstrelLighterColor_Style) << grey(0) << grey(80);
    QTest::addRow("lighter_Style keeps s") << Unary(P::getOstrelLighterColor_Style) << hsv(120, 77, 40)
                                           << hsv(120, 77, 180);
    // The darker rows fit a division of the value, cut to an integer: 255 / 1.7 = 150, 255 / 1.4 =
    // 182, 255 / 3 = 85, 255 / 5 = 51 and 255 / 1.2 = 212.
    QTest::addRow("darker white") << Unary(P::getOstrelDarkerColor) << grey(255) << grey(150);
    QTest::addRow("darker_2 white") << Unary(P::getOstrelDarkerColor_2) << grey(255) << grey(182);
    QTest::addRow("darker_3 white") << Unary(P::getOstrelDarkerColor_3) << grey(255) << grey(85);
    QTest::addRow("darker_4 white") << Unary(P::getOstrelDarkerColor_4) << grey(255) << grey(51);
    QTest::addRow("darker_Style white") << Unary(P::getOstrelDarkerColor_Style) << grey(255) << grey(212);
    // The style variant raises the saturation while it darkens, so 200 reaches the cap of 255; the
    // value is 120 / 1.2 = 100.
    QTest::addRow("darker_Style s capped") << Unary(P::getOstrelDarkerColor_Style) << hsv(30, 200, 120)
                                           << hsv(30, 255, 100);
    QTest::addRow("darker keeps s and hue") << Unary(P::getOstrelDarkerColor) << hsv(300, 180, 170)
                                            << hsv(300, 180, 100);
    // The value 77 is kept, hue and saturation are dropped, and the alpha of 10 becomes opaque.
    QTest::addRow("black-white") << Unary(P::getBlackWhiteColor) << hsv(45, 200, 77, 10) << grey(77);
    QTest::addRow("semi-transparent in") << Unary(P::getOstrelDarkerColor_4) << QColor(255, 255, 255, 30)
                                         << grey(51);
}

void TestColorCorrection::variants()
{
    QFETCH(Unary, op);
    QFETCH(QColor, in);
    QFETCH(QColor, out);
    const QColor r = op(in);
    // Validity is tested separately because an invalid QColor reads as opaque black and could
    // match a black expectation.
    QVERIFY(r.isValid());
    QCOMPARE(r.rgba(), out.rgba());
    QCOMPARE(r.alpha(), 255);
}

void TestColorCorrection::byBackground_data()
{
    QTest::addColumn<Binary>("op");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("out");

    // The alpha of 100 shows that the plain function hands the colour back untouched for
    // backgrounds from 96 to 192, both included. Outside that range the result is opaque.
    const QColor half(10, 200, 30, 100);
    QTest::addRow("plain 96 unchanged") << Binary(P::getCorrectedFromBkgColor) << half << grey(96) << half;
    QTest::addRow("plain 192 unchanged") << Binary(P::getCorrectedFromBkgColor) << half << grey(192) << half;
    QTest::addRow("plain 95 lighter") << Binary(P::getCorrectedFromBkgColor) << half << grey(95)
                                      << P::getOstrelLighterColor(half);
    QTest::addRow("plain 193 darker") << Binary(P::getCorrectedFromBkgColor) << half << grey(193)
                                      << P::getOstrelDarkerColor(half);
    // The composite function works the other way round from the plain one: a background of 128
    // lightens the colour and one of 127 darkens it.
    QTest::addRow("composite 128 lighter") << Binary(P::getCorrectedFromBkgColor_Composite) << grey(0)
                                           << grey(128) << grey(108);
    QTest::addRow("composite 127 darker") << Binary(P::getCorrectedFromBkgColor_Composite) << grey(255)
                                          << grey(127) << grey(150);
    // In this function 129 is the first background that darkens and 128 still lightens.
    QTest::addRow("_2 129 darker") << Binary(P::getCorrectedFromBkgColor_2) << grey(255) << grey(129)
                                   << grey(182);
    QTest::addRow("_2 128 lighter") << Binary(P::getCorrectedFromBkgColor_2) << grey(0) << grey(128)
                                    << grey(96);
    QTest::addRow("_3 white bkg") << Binary(P::getCorrectedFromBkgColor_3) << grey(255) << grey(255)
                                  << grey(85);
    // Black divided by 5 stays black on white. On black it is lightened to 240, so the pair shows
    // that the background makes the choice.
    QTest::addRow("_4 black on white") << Binary(P::getCorrectedFromBkgColor_4) << grey(0) << grey(255)
                                       << grey(0);
    QTest::addRow("_4 black on black") << Binary(P::getCorrectedFromBkgColor_4) << grey(0) << grey(0)
                                       << grey(240);
    QTest::addRow("_4 keeps hue") << Binary(P::getCorrectedFromBkgColor_4) << hsv(200, 100, 200)
                                  << QColor(255, 255, 0) << hsv(200, 100, 40);
    QTest::addRow("_Style dark bkg") << Binary(P::getCorrectedFromBkgColor_Style) << grey(0) << grey(10)
                                     << grey(80);
}

void TestColorCorrection::byBackground()
{
    QFETCH(Binary, op);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(QColor, out);
    QCOMPARE(op(colour, background).rgba(), out.rgba());
}

void TestColorCorrection::correctBrightness_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("add");
    QTest::addColumn<float>("divisor");
    QTest::addColumn<QColor>("out");

    // The value becomes v * factor + add, here 100 * 1.5 + 10 = 160, and the saturation is divided
    // by the divisor: 100 / 2 = 50.
    QTest::addRow("brighten") << hsv(10, 100, 100) << 1.5f << 10 << 2.0f << hsv(10, 50, 160);
    QTest::addRow("capped") << hsv(10, 100, 200) << 2.0f << 0 << 1.0f << hsv(10, 100, 255);
    // When the result is darker the divisor is ignored, so the saturation stays 100 although the
    // divisor is 2.
    QTest::addRow("darken keeps s") << hsv(10, 100, 200) << 0.5f << 0 << 2.0f << hsv(10, 100, 100);
    QTest::addRow("negative add keeps s") << hsv(10, 100, 200) << 1.0f << -50 << 2.0f << hsv(10, 100, 150);
    QTest::addRow("zero divisor keeps s") << hsv(10, 100, 100) << 1.0f << 0 << 0.0f << hsv(10, 100, 100);
    // 10 - 50 is below zero, and the result is an invalid colour, not black. The upper end
    // differs: there the value is capped at 255.
    QTest::addRow("below zero invalid") << hsv(10, 100, 10) << 1.0f << -50 << 1.0f << QColor();
}

void TestColorCorrection::correctBrightness()
{
    QFETCH(QColor, in);
    QFETCH(float, factor);
    QFETCH(int, add);
    QFETCH(float, divisor);
    QFETCH(QColor, out);
    const QColor r = P::getCorrectBrightness(in, factor, add, divisor);
    QCOMPARE(r.isValid(), out.isValid());
    if (out.isValid())
        QCOMPARE(r.rgba(), out.rgba());
}

void TestColorCorrection::brightnessSteps_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("out");

    // step 30: bands on a bright background end at 30, 62 and 94.
    QTest::addRow("dark bkg adds") << hsv(10, 100, 100) << grey(128) << 30 << hsv(10, 100, 130);
    QTest::addRow("dark bkg clamps") << hsv(10, 100, 222) << grey(0) << 60 << hsv(10, 100, 255);
    // From a value of 223 on, the step is not added. The saturation is lowered instead: 131 / 1.3
    // is cut to 100.
    QTest::addRow("dark bkg bright colour") << hsv(10, 131, 223) << grey(0) << 30 << hsv(10, 100, 223);
    // Above step + 64 the full step is taken off: 95 - 30 = 65. At 94 the next band begins, which
    // takes two thirds: 94 - 20 = 74.
    QTest::addRow("top band") << hsv(10, 100, 95) << grey(255) << 30 << hsv(10, 100, 65);
    QTest::addRow("edge step+64") << hsv(10, 100, 94) << grey(255) << 30 << hsv(10, 100, 74);
    QTest::addRow("two thirds") << hsv(10, 100, 63) << grey(255) << 30 << hsv(10, 100, 43);
    // From step + 32 down half the step is taken off: 62 - 15 = 47.
    QTest::addRow("edge step+32") << hsv(10, 100, 62) << grey(255) << 30 << hsv(10, 100, 47);
    QTest::addRow("half") << hsv(10, 100, 31) << grey(255) << 30 << hsv(10, 100, 16);
    // At or below the step a third is taken off, 30 - 10 = 20, and the saturation grows by the
    // factor 1.3 to 130. The next row clamps both ends: 5 - 10 gives 0 and 250 * 1.3 gives 255.
    QTest::addRow("lowest band") << hsv(10, 100, 30) << grey(255) << 30 << hsv(10, 130, 20);
    QTest::addRow("lowest clamps s") << hsv(10, 250, 5) << grey(255) << 30 << hsv(10, 255, 0);
}

void TestColorCorrection::brightnessSteps()
{
    QFETCH(QColor, in);
    QFETCH(QColor, background);
    QFETCH(int, step);
    QFETCH(QColor, out);
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness(in, background, step).rgba(), out.rgba());
}

void TestColorCorrection::brightness2_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("out");

    QTest::addRow("grey darker") << grey(100) << grey(200) << 40 << grey(60);
    QTest::addRow("grey darker floor") << grey(20) << grey(200) << 40 << grey(0);
    QTest::addRow("grey brighter") << grey(200) << grey(100) << 40 << grey(240);
    QTest::addRow("grey brighter cap") << grey(240) << grey(100) << 40 << grey(255);
    // For colours that are not grey the step is split by the luma weights 0.299, 0.587 and 0.114:
    // 200 - 29.9 gives 170, 100 - 58.7 gives 41, and 10 - 11.4 stops at 0.
    QTest::addRow("saturated darker") << QColor(200, 100, 10) << grey(250) << 100 << QColor(170, 41, 0);
    QTest::addRow("saturated brighter") << QColor(200, 100, 10) << grey(0) << 100 << QColor(229, 158, 21);
    // Taking off a negative step raises red to 250 + 29.9, past 255, and the result is invalid,
    // not capped.
    QTest::addRow("negative step invalid") << QColor(250, 100, 10) << grey(255) << -100 << QColor();
}

void TestColorCorrection::brightness2()
{
    QFETCH(QColor, in);
    QFETCH(QColor, background);
    QFETCH(int, step);
    QFETCH(QColor, out);
    const QColor r = P::getCorrectedFromBkgColor_Brightness_2(in, background, step);
    QCOMPARE(r.isValid(), out.isValid());
    if (out.isValid())
        QCOMPARE(r.rgba(), out.rgba());
}

void TestColorCorrection::contrast_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QColor>("out");

    QTest::addRow("far apart") << QColor(0, 0, 0) << grey(255) << false << QColor(0, 0, 0);
    // The expectation is computed with the function that should be chosen, so the row pins the
    // choice of variant; the numbers themselves are covered by the tables above.
    QTest::addRow("same brightness grey") << grey(200) << grey(210) << true
                                          << P::getCorrectedFromBkgColor_3(grey(200), grey(210));
    // The lumas are about 145 and 150, too close to read, but the colour has a hue and so gets the
    // style variant where the grey got _3.
    QTest::addRow("same brightness hue") << QColor(250, 100, 100) << QColor(150, 150, 150) << true
                                         << P::getCorrectedFromBkgColor_Style(QColor(250, 100, 100),
                                                                              QColor(150, 150, 150));
    // Brightness apart but close in colour: a strongly saturated background gives black,
    // a mildly saturated one the style variant.
    QTest::addRow("saturated bkg black") << QColor(255, 200, 0) << QColor(255, 0, 0) << true
                                         << QColor(0, 0, 0);
    QTest::addRow("mild bkg style") << QColor(200, 40, 150) << QColor(200, 150, 150) << true
                                    << P::getCorrectedFromBkgColor_Style(QColor(200, 40, 150),
                                                                         QColor(200, 150, 150));
}

void TestColorCorrection::contrast()
{
    QFETCH(QColor, in);
    QFETCH(QColor, background);
    QFETCH(bool, changed);
    QFETCH(QColor, out);
    // The flag starts with the opposite of the expected value, so a call that does not write it
    // fails.
    bool flag = !changed;
    QCOMPARE(P::getCorrectedContrast(in, background, &flag).rgba(), out.rgba());
    QCOMPARE(flag, changed);
    QCOMPARE(P::getCorrectedContrast(in, background, nullptr).rgba(), out.rgba());
}

void TestColorCorrection::guardedConversions()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QColor c = hsv(10, 100, 100);
    // A NaN factor leaves the colour as it was, and a NaN divisor below leaves the saturation as
    // it was.
    QCOMPARE(P::getCorrectBrightness(c, nan, 0, 1.0f).rgba(), c.rgba());
    QCOMPARE(P::getCorrectBrightness(c, inf, 0, 2.0f).rgba(), hsv(10, 50, 255).rgba());
    QCOMPARE(P::getCorrectBrightness(c, 1.0f, 0, nan).rgba(), c.rgba());
    // The sum would overflow an int; the value must end at the cap of 255.
    QCOMPARE(P::getCorrectBrightness(c, 1.0f, std::numeric_limits<int>::max(), 1.0f).rgba(),
             hsv(10, 100, 255).rgba());
    QVERIFY(!P::getCorrectBrightness(c, -inf, 0, 1.0f).isValid());

    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness(c, grey(0), big).rgba(), hsv(10, 100, 255).rgba());
    // With the largest step, step + 32 and step + 64 do not fit an int. The colour must still land
    // in the lowest band: value 0 and saturation 130.
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness(c, grey(255), big).rgba(), hsv(10, 130, 0).rgba());
    // Subtracting the smallest int would overflow as well; the expected outcome is the cap of 255
    // with the saturation unchanged.
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness(c, grey(255), small).rgba(), hsv(10, 100, 255).rgba());
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness_2(grey(10), grey(255), big).rgba(), grey(0).rgba());
    QCOMPARE(P::getCorrectedFromBkgColor_Brightness_2(QColor(200, 100, 10), grey(0), big).rgba(),
             QColor(255, 255, 255).rgba());
    QVERIFY(!P::getCorrectedFromBkgColor_Brightness_2(QColor(200, 100, 10), grey(255), small).isValid());
}

// QColor arithmetic needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestColorCorrection)
#include "tst_colorcorrection.moc"
