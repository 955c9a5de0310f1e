// What only a desktop needs. On a phone it does nothing.
#pragma once

class QCoreApplication;

namespace app {

/// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit, so that the game is saved.
void quitOnSignals(QCoreApplication& application);

/// Has the C library give the memory of a freed picture straight back to the system. Call it before anything else.
void keepHeapSmall();
/// Also gives back the gaps that smaller things have left.
void trimHeap();

} // namespace app
