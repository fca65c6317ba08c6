#ifndef TARVEKKACODES_P_H
#define TARVEKKACODES_P_H

#include <QLatin1String>

// The codes of the switching-apparatus table and drawer by name. Records and
// the drawer keep them in public int fields (the values files and hosts see);
// code compares and switches go through these enumerations, converting at
// the switch.
namespace TarvekKA {

// Mask forms, the body of the apparatus (`maskValue`).
enum class Mask : int {
    None = 0,
    Square = 1,
    Rectangle = 2,
    Rhomb = 3,
    Circle = 4,
    Triangle = 5,
    Cylinder = 6,
    Hexagon = 7,
    DisconnectLines = 8,
    DisconnectOneLine = 9,
    DisconnectCircleLine = 10,
    DisconnectCircleLine2 = 11,
    DisconnectCircle1 = 12,
    DisconnectCircle2 = 13,
    DisconnectCross = 14,
    DisconnectLineCross = 15,
    VN = 16,
    Solid = 17,
};
constexpr int kMaskCount = 18;

// Contact forms (`crossValue`).
enum class Contact : int {
    None = 0,
    Cross = 1,
    Longitudinal = 2,
    Diag30 = 3,
    ArrowUp = 4,
    ArrowDown = 5,
};
constexpr int kContactCount = 6;

// Apparatus types (`type` of a record, `kaType` of the drawer); rows of
// the set-name table, then the breaker kinds from 30 on.
enum class ApparatusType : int {
    None = 0,
    Breaker = 1,
    CircuitBreaker = 2,
    Disconnector = 3,
    FakeCIMSwitch = 4,
    GroundDisconnector = 5,
    LoadBreakSwitch = 6,
    ProtectedSwitch = 7,
    ShortCircuitingSwitch = 8,
    Starter = 9,
    FirstBreakerKind = 30,
};

// The element types the drawer tells apart (`elementType`). A drawer whose
// host sets none draws with its record's apparatus type, so the low codes
// are the apparatus types'; the three withdrawable-part types from 20 on
// share their underlay.
enum class ElementType : int {
    CircuitBreaker = 2,
    FakeCIMSwitch = 4,
    GroundDisconnector = 5,
    ShortCircuitingSwitch = 8,
    WithdrawablePart20 = 20,
    WithdrawablePart21 = 21,
    WithdrawablePart22 = 22,
    // A protected switch drawn with its fuse body, or with no mark at all.
    FusedSwitch = 23,
    UnmarkedSwitch = 24,
};

// The texts of the forms, by code; the texts compare exactly.
constexpr const char* kMaskTexts[kMaskCount] = {
    "none",           "square",                  "rectangle",           "rhomb",
    "circle",         "triangle",                "cylinder",            "hexagon",
    "disconnect_lines", "disconnect_one_line",   "disconnect_circle_line", "disconnect_circle_line_2",
    "disconnect_circle_1", "disconnect_circle_2", "disconnect_cross",    "disconnect_line_cross",
    "VN",             "solid"};
constexpr const char* kContactTexts[kContactCount] = {"none",    "cross",    "longitudinal",
                                                      "diag_30", "arrow-up", "arrow-down"};

inline QLatin1String text(Mask mask)
{
    return QLatin1String(kMaskTexts[int(mask)]);
}

inline QLatin1String text(Contact contact)
{
    return QLatin1String(kContactTexts[int(contact)]);
}

} // namespace TarvekKA

#endif // TARVEKKACODES_P_H
