// Builds a switching-apparatus drawer from the input bytes (any int, and
// scales among them 0, NaN, infinities and huge values), places it and draws
// it, whole and routine by routine, on a small image.
#include "fuzzcommon.h"

#include "cschtableka_state.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A size near the drawer's default, or at the int range's ends, without
// overflowing there.
int saturatedSum(int a, int b)
{
    // The sum is made in a wider type because signed int overflow is undefined: INT_MAX + 26 fits
    // in long long and is then cut back to INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum);
}


// Hands out the input front to back from one shared position. The order of calls thus decides
// which bytes feed which setting, and a call added in the middle shifts the meaning of all later
// bytes in stored inputs.
class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte()
    {
        // Past the end it yields zeros, so even an empty input builds a complete drawer: number()
        // then gives -8, rotation() 0, scale() 0 and colour() an invalid colour.
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    int raw()
    {
        // The first byte read becomes the highest: FF FF FF FE makes 0xFFFFFFFE, which memcpy
        // carries over bit for bit as -2.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        int out;
        std::memcpy(&out, &v, sizeof out);
        return out;
    }
    // Small numbers most of the time, so that drawings happen; any int else.
    int number()
    {
        // Kinds 0 to 159 give -8 to 31 from this one byte; 160 to 199 take a second byte and give
        // -300 to 720 in steps of 4; the rest take four more bytes.
        const uint8_t kind = byte();
        if (kind < 160)
            return int(kind % 40) - 8;
        if (kind < 200)
            return int(byte()) * 4 - 300;
        return raw();
    }
    int rotation()
    {
        static const int angles[] = {0, 90, -90, 180, -180, 270, -270, 360, 45};
        const uint8_t kind = byte();
        // A kind of 10 gives 10 % 9 = 1, hence 90. In the table 45 is the one angle that is no
        // quarter turn; kinds from 240 up give any int.
        return kind < 240 ? angles[kind % 9] : raw();
    }
    float scale()
    {
        static const float special[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                        1e30f, 1e-30f, 0.3f, 0.45f, 0.5f, 0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 1e6f};
        const uint8_t kind = byte();
        // 224 is 14 times 16, so the sixteen values come up equally often. Higher kinds use four
        // raw bytes as the float's bit pattern, which can be a NaN as well.
        if (kind < 224)
            return special[kind % 16];
        const int bits = raw();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    QColor colour()
    {
        const uint8_t kind = byte();
        // An invalid colour uses up just this byte. Kinds 16 to 31 give a fully transparent
        // colour, which is still valid, and the others an opaque one.
        if (kind < 16)
            return QColor();
        return QColor(byte(), byte(), byte(), kind < 32 ? 0 : 255);
    }
    QString text()
    {
        static const char* const texts[] = {"", "off", "control", "Off", "voltage-class", "square", "rhomb",
                                            "circle", "disconnect_circle_line", "VN", "solid", "cross",
                                            "diag_30", "arrow-up", "arrow-down", "12", "-7", "99999999999", "x"};
        // The count follows the array, so 20 picks 20 % 19 = 1, "off". Adding a text changes what
        // stored inputs select.
        return QString::fromLatin1(texts[byte() % (sizeof texts / sizeof texts[0])]);
    }

private:
    // Borrowed from the caller, not owned; the object must not outlive the input buffer.
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void fill(CSchTableKA_State& d, Bytes& in)
{
    d.kaType = in.number();
    d.elementType = in.number();
    d.positionState = in.text();
    d.maskValue = in.number();
    d.crossValue = in.number();
    d.widthCrossBase = in.number();
    d.widthFrameBase = in.number();
    d.widthFrameMode = in.number();
    d.colorFill = in.colour();
    d.colorFrame = in.colour();
    d.colorCross = in.colour();
    d.flagAColor = in.colour();
    d.flagA = in.byte() & 1;
    d.setColorFillSelectionKA(in.colour(), in.byte() & 1);
    d.setBorderSelectionKA(in.colour(), in.number(), in.byte() & 1);
    d.setSlidingSelectionKA(in.colour(), in.number(), in.byte() & 1);
    d.setWidthSelection(in.number());
    d.heigthCross = in.number();
    d.size = in.number();
    d.diametr = in.number();
    d.setDistance(in.number());
    d.mirror = in.byte() & 1;
    KAStyles_struct o;
    // The style record comes after the plain fields, so it corrects values already set, and before
    // the scales and the size.
    if (in.byte() & 1) {
        o.mask = in.text();
        o.cross = in.text();
        o.colorCross = in.text();
        o.colorCrossColor = in.colour();
        o.widthCross = in.text();
        o.size = in.text();
        d.correctFromKAStyles(&o);
    }
    d.setElementScale(in.scale());
    d.setSchemeScale(in.scale());
    // The offsets move the common small numbers to usable sizes: -8 becomes 18 wide and 14 high.
    d.setSize(saturatedSum(in.number(), 26), saturatedSum(in.number(), 22));
    d.setStateLeftTop(in.number(), in.number(), 0, 0);
    d.setRotation(in.rotation());
    // Comes last so that the raw centre replaces whatever the placing and turning calls left
    // there. An exhausted input also takes this branch, since byte() gives 0, and gets the centre
    // 0, 0.
    if (in.byte() < 32) {
        d.centerX = in.raw();
        d.centerY = in.raw();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    Bytes in(data, size);
    CSchTableKA_State d;
    fill(d, in);

    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    d.drawState(&p);
    d.drawTrolleys(&p, in.number());

    // Every routine on its own, with the points and kinds from the input.
    int x1 = in.number(), y1 = in.number(), x2 = in.number(), y2 = in.number();
    const int kind = in.number();
    d.drawSlidingSwitch(&p);
    d.drawGroundDisconnector(&p);
    d.drawFakeCIMSwitch(&p);
    d.drawMaskSquare(&p);
    d.drawMaskCircle(&p);
    d.drawMaskRectangle(&p);
    d.drawMaskHexagonCylinder(&p);
    d.drawMaskRhombVN(&p);
    d.drawMaskDisconnectLines(&p);
    d.drawMaskDisconnectLine_Cross(&p);
    d.drawMaskDisconnectCircleLine(&p);
    d.drawMaskDisconnectCircleLine_Ground(&p);
    // The points go in by address, so a routine may move them, and the calls below use whatever
    // values they then hold.
    d.drawCrossCross(&p, &x1, &y1, &x2, &y2);
    // Null stands for the coordinate pair that is not passed: y here, x in the _Ground call below.
    d.drawCrossLongitudial(&p, &x1, nullptr, &x2, nullptr);
    d.drawCrossDiag30(&p, &x1, &y1, &x2, &y2);
    d.drawCrossDiag30_Ground(&p, nullptr, &y1, nullptr, &y2);
    d.drawCrossArrowUp(&p);
    d.drawCrossArrowDown(&p);
    // The lowest bit of kind chooses between 4 and 5, for negative kinds too: -7 & 1 is 1, which
    // gives 5.
    d.drawArrow_UpDown(&p, x1, y1, x2, y2, 4 + (kind & 1));
    d.drawDisconnectorCircuitBreaker(&p, kind, x1, y1, x2, y2);
    d.drawDisconnectorCircuitBreaker_30(&p, x1, y1, x2, y2);
    d.drawDisconnectorFuse(&p, kind, x1, y1, x2, y2);
    d.drawArrow(&p, kind);
    d.drawArrow_398(&p, kind);
    d.drawArrowCross(&p);
    d.drawState(nullptr);
    // Local copies are passed by address, so the turned coordinates do not overwrite the drawer's
    // own scales.
    float fx = d.elementScale;
    float fy = d.schemeScale;
    d.rotateCoor(&fx, &fy, fx, fy, d.rotation);
    d.getLineWidthFromScale(d.widthFrame);
    p.end();
    return 0;
}
