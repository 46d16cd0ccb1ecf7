"""Lists the functions that a recorded frame ran, in the order the frame first calls them.

Reads callgrind's output, written with --demangle=no, and walks the calls depth first from the
function named on the command line. Only functions of the program itself are listed: the linker
lays those out in this order, so that a frame's code shares as few cache lines and pages as it can.
"""
import re
import sys
from collections import defaultdict


def read_calls(path):
    # Callgrind names a function or an object file once, then by its number.
    names = {}
    calls = defaultdict(list)
    object_of = {}
    current_object = current = None
    call_object = None

    def expand(kind, text):
        match = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not match:
            return text
        key = (kind, match.group(1))
        if match.group(2) is not None:
            names[key] = match.group(2)
        return names[key]

    with open(path) as lines:
        for line in lines:
            line = line.rstrip("\n")
            key, _, value = line.partition("=")
            if key == "ob":
                current_object = expand("ob", value)
            elif key == "fn":
                current = expand("fn", value)
                object_of.setdefault(current, current_object)
            elif key == "cob":
                call_object = expand("ob", value)
            elif key == "cfn":
                callee = expand("fn", value)
                object_of.setdefault(callee, call_object or current_object)
                call_object = None
                if callee not in calls[current]:
                    calls[current].append(callee)
    return calls, object_of


def main():
    path, root, program = sys.argv[1:4]
    calls, object_of = read_calls(path)
    starts = [name for name in object_of if name.startswith(root)]
    if not starts:
        sys.exit(f"{root} was not recorded")
    seen, order, stack = set(), [], [starts[0]]
    while stack:
        name = stack.pop()
        if name in seen:
            continue
        seen.add(name)
        # Recursion shows as name'2 and so on; the function is the same.
        base = re.sub(r"'\d+$", "", name)
        if object_of.get(name, "").endswith(program) and base not in order:
            order.append(base)
        stack.extend(reversed(calls.get(name, [])))
    print("\n".join(order))


if __name__ == "__main__":
    main()
