// What the process holds in memory, against a process that shows only an empty SDL window.
#pragma once

namespace hearthmere {

/// Opens an empty window with a renderer, draws it and closes it again, and remembers the memory that the
/// process held then. Call it first of all.
void NoteEmptyWindow();
/// The memory in use now, and the most there ever was, less what the empty window needed; in MiB.
double ResidentAboveEmptyWindow();
double PeakAboveEmptyWindow();
double ResidentMiB();

}  // namespace hearthmere
