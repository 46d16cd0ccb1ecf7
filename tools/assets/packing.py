"""Packs rectangles into pages."""

import math

import numpy as np


def pack(sizes, max_side):
    """Returns (page, x, y) for each (width, height), and each page's size.

    A rectangle larger than `max_side` makes its page that large.
    """
    waiting = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    places, pages = [None] * len(sizes), []
    while waiting:
        area = sum(sizes[i][0] * sizes[i][1] for i in waiting)
        width = max(min(max_side, int(math.sqrt(area) * 1.1)), *(sizes[i][0] for i in waiting))
        height = max(max_side, *(sizes[i][1] for i in waiting))
        skyline = np.zeros(width, np.int32)
        left_over = []
        for i in waiting:
            x, y = _lowest_place(skyline, sizes[i][0])
            if y + sizes[i][1] > height:
                left_over.append(i)
                continue
            skyline[x:x + sizes[i][0]] = y + sizes[i][1]
            places[i] = (len(pages), x, y)
        pages.append((int(np.flatnonzero(skyline)[-1]) + 1, int(skyline.max())))
        waiting = left_over
    return places, pages


def _lowest_place(skyline, width):
    steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1).tolist()]
    y, x = min((int(skyline[x:x + width].max()), x) for x in steps if x + width <= len(skyline))
    return x, y
