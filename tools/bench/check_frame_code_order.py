"""Checks that programs lay a frame's code out as cmake/frame_code_order.txt lists it.

Fails when the list has gone stale, naming functions that the program no longer has, or when the
linker did not follow it.
"""
import subprocess
import sys

# Functions move and get renamed between two recordings of the order; past this share, record it
# again with tools/bench/order_frame_code.sh.
LEAST_FOUND = 0.9


def check(program, listed):
    symbols = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True,
                             text=True).stdout
    address = {}
    for line in symbols.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            address.setdefault(fields[2], int(fields[0], 16))
    found = [name for name in listed if name in address]
    share = len(found) / len(listed)
    print(f"{len(found)} of {len(listed)} listed functions are in {program}")
    if share < LEAST_FOUND:
        sys.exit(f"{program}: the list is stale: record it again with tools/bench/order_frame_code.sh")
    out_of_order = [b for a, b in zip(found, found[1:]) if address[b] <= address[a]]
    if out_of_order:
        sys.exit(f"{program}: {len(out_of_order)} functions are out of the listed order, the first "
                 f"{out_of_order[0]}: the linker did not follow the list")


def main():
    *programs, order_file = sys.argv[1:]
    listed = [line.strip() for line in open(order_file) if line.strip()]
    for program in programs:
        check(program, listed)


if __name__ == "__main__":
    main()
