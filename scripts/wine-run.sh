#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, for ctest (the cross
# build's CMAKE_CROSSCOMPILING_EMULATOR): in the prefix and with the DLL
# folders that scripts/windows-tests.sh sets up, reading nothing.
exec wine "$@" </dev/null
