"""Reads the real window's pixels from the X server and sends it input through the server's test
extension, from this process, so that a change on screen can be timed against the event sent."""

import ctypes
import os

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")

_ALL_PLANES = (1 << 64) - 1
_Z_PIXMAP = 2
_LEFT_BUTTON = 1


class _Image(ctypes.Structure):
    """The head of Xlib's XImage, as far as the pixels."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_Image)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_ulong)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]


class Display:
    """One connection to the display that DISPLAY names, and a window on it."""

    def __init__(self, window):
        self._display = _x11.XOpenDisplay(os.environ["DISPLAY"].encode())
        if not self._display:
            raise RuntimeError("the display cannot be opened")
        self._root = _x11.XDefaultRootWindow(self._display)
        self._window = int(window)

    def close(self):
        _x11.XCloseDisplay(self._display)

    def pixels(self, x, y, width, height):
        """The window's pixels in that rectangle, as the server holds them now: three bytes each,
        without the fourth that the server leaves undefined."""
        image = _x11.XGetImage(self._display, self._window, x, y, width, height, _ALL_PLANES,
                               _Z_PIXMAP)
        if not image:
            raise RuntimeError("the window cannot be read")
        try:
            row = image.contents.bytes_per_line
            found = bytearray(ctypes.string_at(image.contents.data, row * height))
            del found[3::4]
            return bytes(found)
        finally:
            _x11.XFree(image.contents.data)
            _x11.XFree(image)

    def move(self, x, y):
        """Puts the pointer on that point of the window."""
        root_x, root_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        _x11.XTranslateCoordinates(self._display, self._window, self._root, x, y,
                                   ctypes.byref(root_x), ctypes.byref(root_y), ctypes.byref(child))
        _xtst.XTestFakeMotionEvent(self._display, -1, root_x.value, root_y.value, 0)
        _x11.XSync(self._display, 0)

    def press(self, held):
        """Presses or lets go of the left button; the server has the event once this returns."""
        _xtst.XTestFakeButtonEvent(self._display, _LEFT_BUTTON, int(held), 0)
        _x11.XSync(self._display, 0)
