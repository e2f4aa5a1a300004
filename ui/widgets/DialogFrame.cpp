/*
 * Shows a dialog's frame with only a close button, or none, by writing the Motif window hints on
 * its native X11 window. SetNoBorderIcons marks a window through a property. The application-wide
 * filter reads that mark at each dialog's Show event and calls ApplyBorderIcons. ApplyBorderIcons
 * does nothing off X11 or for widgets that are not top-level.
 */
#include "ui/widgets/DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace quor {
namespace {

constexpr const char* kNoBorderIcons = "quorNoBorderIcons";

// The Motif hint fields that window managers read.
constexpr std::uint32_t kHintFunctions = 1, kHintDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4, kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

} // namespace

void SetNoBorderIcons(QWidget* window) {
    window->setProperty(kNoBorderIcons, true);
}

void ApplyBorderIcons(QWidget* window, bool closeButton) {
    if (QGuiApplication::platformName() != "xcb" || !window->isWindow()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    // xcb allocates the reply and it is freed at the end; a null reply leaves the frame unchanged.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    if (!atom) return;
    // The flags mark only the functions and decorations fields as set. Without a close button this
    // gives functions 4 (move only) and decorations 10 (border and title).
    const std::array<std::uint32_t, 5> hints = {
        kHintFunctions | kHintDecorations,
        kFunctionMove | (closeButton ? kFunctionClose : 0u),
        kDecorBorder | kDecorTitle | (closeButton ? kDecorMenu : 0u),
        0,
        0,
    };
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                        atom->atom, 32, hints.size(), hints.data());
    // Flushing sends the hints to the server before the window is mapped.
    xcb_flush(c);
    std::free(atom);
}

bool DialogFrameFilter::eventFilter(QObject* watched, QEvent* event) {
    // The native window exists at the show event and is mapped just after it.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
            ApplyBorderIcons(dialog, !dialog->property(kNoBorderIcons).toBool());
    return QObject::eventFilter(watched, event);
}

} // namespace quor
