#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine with the caller's Qt settings (the tests'
# platform and screens): Wine keeps QT_* variables from Windows programs
# unless they come as WINEQT_*.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$name=$(printenv "$name")"
done
exec wine "$@"
