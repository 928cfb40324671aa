/*
 * Reads window properties and geometry, and sends input and close requests, over the xcb
 * connection that Qt owns. Methods that talk to the server fetch connection() first and give an
 * empty or false result when it is null. The property readers go through property(), which turns
 * the name into an atom, and check type and format before they cast the data. press() finds key
 * codes through KeyMap and passes them to fake(), where type() and click() end as well; typeKey()
 * and requestClose() send events instead and flush them.
 */
#include "X11Window.h"

#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace kiv::test {
namespace {

// The connection stays Qt's property, so nothing here may disconnect it.
xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// xcb allocates replies with malloc. The deleter is a function pointer, so each Reply has to be
// given &std::free when it is made.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The 0 lets the server create an atom for a name it does not know, so XCB_ATOM_NONE comes back
// only when the request itself fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The first 0 keeps the property in place after reading. The limit of 4096 counts 32-bit units, so
// up to 16384 bytes arrive and a longer value is cut. A property that is not set still gives a
// reply, with type XCB_ATOM_NONE; a null reply means the request failed, as for a window that is
// gone.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window,
                                         const char* name) {
    return {xcb_get_property_reply(
                c,
                xcb_get_property(c, 0, window, atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                nullptr),
            &std::free};
}

xcb_window_t root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The keyboard map: the keysyms of each key code, unshifted first.
struct KeyMap {
    // The members are initialised in the order they are declared, and the request for reply needs
    // setup and count. Key codes 8 to 255, for example, make a count of 248, which still fits the
    // request's 8 bits.
    explicit KeyMap(xcb_connection_t* c)
        : setup(xcb_get_setup(c)), count(setup->max_keycode - setup->min_keycode + 1),
          reply(
              xcb_get_keyboard_mapping_reply(
                  c,
                  xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
                  nullptr),
              &std::free) {}

    // The key and whether it needs Shift.
    std::optional<std::pair<xcb_keycode_t, bool>> find(quint32 keysym) const {
        if (!reply) {
            return std::nullopt;
        }
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perCode = reply->keysyms_per_keycode;
        // All keys are searched unshifted before any is searched shifted, so a key that gives the
        // keysym without Shift wins.
        for (const int column : {0, 1}) {
            for (int i = 0; i < count && column < perCode; ++i) {
                // The table holds perCode keysyms for one key after another. With perCode 4 and
                // min_keycode 8, a match at index 121 is i = 30 in column 1: key code 38 with
                // Shift.
                if (syms[i * perCode + column] == keysym) {
                    return std::pair{static_cast<xcb_keycode_t>(setup->min_keycode + i),
                                     column == 1};
                }
            }
        }
        return std::nullopt;
    }

    const xcb_setup_t* setup;
    int count;
    Reply<xcb_get_keyboard_mapping_reply_t> reply;
};

// XTEST's FakeInput, as the protocol lays it out.
struct FakeInput {
    // xcb_send_request fills in the opcodes and the length, so fake() leaves these three at zero.
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint8_t type;
    std::uint8_t detail;
    std::uint8_t pad0[2];
    std::uint32_t time;
    xcb_window_t root;
    std::uint8_t pad1[8];
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint8_t pad2[7];
    std::uint8_t deviceid;
};
// The struct goes to the server as raw bytes, so padding added by the compiler would shift the
// fields.
static_assert(sizeof(FakeInput) == 36);

// libxcb stores the extension's id in this object and looks it up by that, so it must be writable
// and outlive the requests.
xcb_extension_t xtest = {"XTEST", 0};

// Sends one input event and waits for the server's verdict, so successive calls take effect in
// order.
bool fake(xcb_connection_t* c, std::uint8_t type, std::uint8_t detail, QPoint at = {}) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xtest);
    if (extension == nullptr || !extension->present) {
        return false;
    }
    static const xcb_protocol_request_t request = {2, &xtest, 2 /* FakeInput */, 1};
    FakeInput out{};
    out.type = type;
    out.detail = detail;
    out.time = XCB_CURRENT_TIME;
    // Only a motion needs the root window, which its coordinates are relative to.
    out.root = type == XCB_MOTION_NOTIFY ? root(c) : xcb_window_t{XCB_WINDOW_NONE};
    out.rootX = static_cast<std::int16_t>(at.x());
    out.rootY = static_cast<std::int16_t>(at.y());
    // xcb_send_request uses the two entries before the pointer it is given, hence four entries and
    // parts + 2. The last one is for padding, empty because 36 is a multiple of 4.
    iovec parts[4];
    parts[2].iov_base = &out;
    parts[2].iov_len = sizeof(out);
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    // Checked, so that an error comes back through xcb_request_check and not through the event
    // queue that Qt reads.
    const unsigned int sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &request);
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(c, {sequence}), &std::free);
    return error == nullptr;
}

constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kControlL = 0xffe3;

} // namespace

bool X11Window::onX11() {
    return connection() != nullptr;
}

bool X11Window::windowManagerRunning() {
    xcb_connection_t* c = connection();
    return c != nullptr && X11Window(root(c)).window("_NET_SUPPORTING_WM_CHECK").has_value();
}

std::optional<QString> X11Window::text(const char* name) const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    const auto reply = property(c, static_cast<xcb_window_t>(window_), name);
    // Any type with 8-bit data is accepted, so STRING and UTF8_STRING both pass. The length is
    // explicit, so the zero bytes between the parts of WM_CLASS stay in the text.
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8) {
        return std::nullopt;
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

std::optional<WId> X11Window::window(const char* name) const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    const auto reply = property(c, static_cast<xcb_window_t>(window_), name);
    // The length is in bytes: 4 is one window id, and an empty property is refused before the
    // read.
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QStringList X11Window::atoms(const char* name) const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return {};
    }
    const auto reply = property(c, static_cast<xcb_window_t>(window_), name);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return {};
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    QStringList names;
    // Each name costs a round trip to the server; an atom whose name cannot be fetched is left
    // out.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        const Reply<xcb_get_atom_name_reply_t> atomName(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr), &std::free);
        if (atomName) {
            names << QString::fromLatin1(xcb_get_atom_name_name(atomName.get()),
                                         xcb_get_atom_name_name_length(atomName.get()));
        }
    }
    return names;
}

QList<quint32> X11Window::numbers(const char* name) const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return {};
    }
    const auto reply = property(c, static_cast<xcb_window_t>(window_), name);
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // Format 32 arrives as packed 32-bit values, so 20 bytes give five numbers.
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<QRect> X11Window::frame() const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    auto outer = static_cast<xcb_window_t>(window_);
    // Climbs until the parent is the root. Without a manager that reparents windows this ends at
    // the window itself; the root, which has no parent, ends it too.
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr), &std::free);
        if (!tree) {
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        outer = tree->parent;
    }
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr), &std::free);
    if (!geometry) {
        return std::nullopt;
    }
    // The border, if the manager draws one with the server, is part of the frame.
    const int border = geometry->border_width;
    // The position is relative to the root and marks the border's outer corner, while the size
    // leaves the border out: a width of 300 with a border of 1 gives 302.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

void X11Window::typeKey(quint32 keysym, quint16 state) const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr),
        &std::free);
    if (!map) {
        return;
    }
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    std::optional<xcb_keycode_t> code;
    for (int i = 0; i < count && !code; ++i) {
        // Only the unshifted column is compared, so a keysym that needs Shift is not found and
        // nothing is sent.
        if (syms[i * perCode] == keysym) {
            code = static_cast<xcb_keycode_t>(setup->min_keycode + i);
        }
    }
    if (!code) {
        return;
    }
    for (const std::uint8_t type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = *code;
        event.time = XCB_CURRENT_TIME;
        event.root = root(c);
        event.event = static_cast<xcb_window_t>(window_);
        event.child = XCB_WINDOW_NONE;
        event.state = state;
        event.same_screen = 1;
        // The 0 stops the event from propagating to ancestor windows.
        xcb_send_event(c, 0, static_cast<xcb_window_t>(window_),
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                             : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&event));
    }
    // No reply is awaited here, so without the flush the events could stay in the output buffer.
    xcb_flush(c);
}

// Holds the modifiers, presses and releases the key, then lets the modifiers go in reverse order.
// Bits of state other than Shift (1) and kControl (4) have no effect.
bool X11Window::press(quint32 keysym, quint16 state) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return false;
    }
    const KeyMap map(c);
    const auto key = map.find(keysym);
    QList<xcb_keycode_t> held;
    for (const auto& [mask, modifier] : {std::pair{quint16{1}, kShiftL}, {kControl, kControlL}}) {
        // Shift is held when state asks for it or when the keysym was found only in the shifted
        // column.
        const bool wanted = (state & mask) != 0 || (mask == 1 && key && key->second);
        if (const auto code = map.find(modifier); wanted && code) {
            held << code->first;
        }
    }
    // Checked before the first event, so an unknown keysym leaves no modifier pressed.
    if (!key) {
        return false;
    }
    bool ok = true;
    for (const xcb_keycode_t code : held) {
        // fake() stands before ok so that it runs even after a failure; the releases below rely on
        // the same order to let go of every held key.
        ok = fake(c, XCB_KEY_PRESS, code) && ok;
    }
    ok = fake(c, XCB_KEY_PRESS, key->first) && fake(c, XCB_KEY_RELEASE, key->first) && ok;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        ok = fake(c, XCB_KEY_RELEASE, *it) && ok;
    }
    return ok;
}

bool X11Window::type(const QString& text) {
    for (const QChar ch : text) {
        // For printable ASCII the keysym equals the character code, so it goes to press() as it
        // is. Characters before a failing one stay typed.
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e || !press(ch.unicode())) {
            return false;
        }
    }
    return true;
}

bool X11Window::click(const QPoint& global) {
    xcb_connection_t* c = connection();
    // The pointer moves first, since the button acts where the pointer is; detail 0 makes the
    // motion absolute.
    return c != nullptr && fake(c, XCB_MOTION_NOTIFY, 0, global) && fake(c, XCB_BUTTON_PRESS, 1) &&
           fake(c, XCB_BUTTON_RELEASE, 1);
}

void X11Window::requestClose() const {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window_);
    event.type = atom(c, "_NET_CLOSE_WINDOW");
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = 2; // asked for by the user, as from a pager
    // The message goes to the root window, where the manager listens with these masks;
    // event.window says which window to close.
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace kiv::test
