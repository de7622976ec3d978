#pragma once

// Called just before and just after the application object is made: Qt connects to the
// display there, and without one it would print a page about platform plug-ins and
// abort. Instead the program says in one line that there is no display and ends with
// status 1. What Qt tells while it connects is held back and, once it has connected,
// passed on as usual.
void BeginDisplayConnection();
void EndDisplayConnection();
