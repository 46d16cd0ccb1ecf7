"""Packs rectangles into pages."""

import math

import numpy as np

# The share of a page that packing can be relied on to fill.
PAGE_FILL = 0.9


def pack(sizes, max_side):
    """Returns (page, x, y) for each (width, height), and each page's size.

    A rectangle larger than `max_side` makes its page that large. When one page is not enough, the
    largest rectangles move on: they are few, so a frame seldom has to switch between pages.
    """
    waiting = list(range(len(sizes)))
    places, pages = [None] * len(sizes), []
    while waiting:
        waiting, left_over = _split_off_largest(waiting, sizes, PAGE_FILL * max_side**2)
        waiting.sort(key=lambda i: (-sizes[i][1], -sizes[i][0]))
        area = sum(sizes[i][0] * sizes[i][1] for i in waiting)
        width = max(min(max_side, int(math.sqrt(area) * 1.1)), *(sizes[i][0] for i in waiting))
        height = max(max_side, *(sizes[i][1] for i in waiting))
        skyline = np.zeros(width, np.int32)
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


def _split_off_largest(indices, sizes, budget):
    """Returns the smallest rectangles whose areas fit the budget (one at least), and the rest."""
    by_area = sorted(indices, key=lambda i: (sizes[i][0] * sizes[i][1], i))
    totals = np.cumsum([sizes[i][0] * sizes[i][1] for i in by_area])
    kept = max(1, int(np.searchsorted(totals, budget, side="right")))
    return by_area[:kept], by_area[kept:]


def _lowest_place(skyline, width):
    steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1).tolist()]
    y, x = min((int(skyline[x:x + width].max()), x) for x in steps if x + width <= len(skyline))
    return x, y
