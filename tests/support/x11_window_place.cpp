// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/x11_window_place.h"
#include "tests/support/x11_client_message.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The flags of WM_SIZE_HINTS (ICCCM 4.1.2.3) that ask for a position, and
// where the flags and the position stand among its 32-bit fields.
constexpr std::uint32_t kUserPosition = 1U << 0U;
constexpr std::uint32_t kProgramPosition = 1U << 2U;
constexpr int kFlagsField = 0;
constexpr int kXField = 1;
constexpr int kYField = 2;

// xcb allocates its replies with malloc, so they must go back through free, not delete. A
// unique_ptr skips the deleter for a null reply.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

// A window's own X position counts from its parent, which may be a frame put there by a window
// manager. The place therefore comes from translating the window's corner (0, 0) to the root
// window, and only the size from the geometry. If either request fails the rectangle is empty.
QRect x11ClientGeometry(QWidget *window) {
    xcb_connection_t *connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (geometry == nullptr) {
        return {};
    }
    const Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (place == nullptr) {
        return {};
    }
    return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

std::optional<QPoint> x11RequestedPlace(QWidget *window) {
    xcb_connection_t *connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The length is counted in 32-bit units: kYField + 1 = 3 covers the flags, x and y.
    const Reply<xcb_get_property_reply_t> hints(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, kYField + 1),
                               nullptr));
    // The value's length is in bytes, so three fields need 12. A window without the property has
    // format 0 and ends here.
    if (hints == nullptr || hints->format != 32 ||
        xcb_get_property_value_length(hints.get()) < (kYField + 1) * 4) {
        return std::nullopt;
    }
    const auto *fields = static_cast<const std::uint32_t *>(xcb_get_property_value(hints.get()));
    // Either flag is enough; without both, x and y carry no request even if they are filled in.
    if ((fields[kFlagsField] & (kUserPosition | kProgramPosition)) == 0) {
        return std::nullopt;
    }
    // The fields are read unsigned; the cast brings back negative places, 0xFFFFFFF6 becoming -10.
    return QPoint(static_cast<std::int32_t>(fields[kXField]),
                  static_cast<std::int32_t>(fields[kYField]));
}
