#!/usr/bin/python3
"""Stands in for the accessibility bus launcher on the session bus, and answers where the bus is late.

Owns org.a11y.Bus, says at once that accessibility is on, and answers GetAddress with the address
given only after the given milliseconds, as a launcher on a loaded machine can. Writes "ready" once
it owns the name. Runs until it is stopped.
"""

import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACES = Gio.DBusNodeInfo.new_for_xml("""<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>""").interfaces


def main():
    address, delay = sys.argv[1], int(sys.argv[2])

    def answer_late(invocation):
        invocation.return_value(GLib.Variant("(s)", (address,)))
        return False

    def call(_connection, _sender, _path, _interface, _method, _parameters, invocation):
        GLib.timeout_add(delay, answer_late, invocation)

    def get_property(_connection, _sender, _path, _interface, _name):
        return GLib.Variant("b", True)

    def acquired(connection, _name):
        for interface in INTERFACES:
            connection.register_object("/org/a11y/bus", interface, call, get_property, None)
        print("ready", flush=True)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, acquired,
                     None, lambda *_: sys.exit("could not own org.a11y.Bus"))
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
