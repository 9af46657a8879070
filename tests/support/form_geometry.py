#!/usr/bin/env python3
"""Prints the form's inside size, then each named control's centre, from the Qt Designer form:
"Form1 688 453", "Button1 100 60", a line each."""
import sys
import xml.etree.ElementTree as ElementTree


def main(form_file, names):
    form = ElementTree.parse(form_file).getroot().find("widget")
    rect = form.find("property[@name='geometry']/rect")
    print("Form1", rect.findtext("width"), rect.findtext("height"))
    for name in names:
        rect = form.find(f".//widget[@name='{name}']/property[@name='geometry']/rect")
        x, y, width, height = (int(rect.findtext(key)) for key in ("x", "y", "width", "height"))
        print(name, x + width // 2, y + height // 2)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
